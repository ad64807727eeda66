#pragma once
// What the TV server writes into the bound TV records. Each operation finds
// the record by its address, changes only what differs and notifies the
// store when it changed something, so the data file keeps it.

#include <QString>

#include <optional>

class DareStore;

namespace TvIslemleri {

// A key and a MAC text that a TV handed out; none leaves the field as it is.
bool ogrenilenleriYaz(DareStore& d, const QString& ip, const std::optional<QString>& anahtar,
                      const std::optional<QString>& mac);
// The record's pairing code. Notifies once the current work is done, so a
// caller may read the record in between.
bool kodYaz(DareStore& d, const QString& ip, const QString& kod);
// The TV app has connected for the record at `ip` from `adres`: the record
// moves to that address unless another record holds it, is marked as having
// run the app, and the event `olay` is written for the station; the store is
// told once. Gives the record's address afterwards.
QString uygulamaBaglandi(DareStore& d, const QString& ip, const QString& adres, const QString& olay,
                         const std::optional<QString>& masaId);

} // namespace TvIslemleri

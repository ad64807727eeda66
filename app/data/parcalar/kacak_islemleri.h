#pragma once
// The consoles and televisions the venue has bound to its stations, as the
// watch for play without an open session and the stations screen use them.

#include "data/dare_store.h"

#include <QList>
#include <QString>

#include <optional>

namespace KacakIslemleri {

// The record of an address, or none.
const AgCihazKaydi* agCihazi(const DareStore& d, const QString& ip);

// The records bound to a station, in list order.
QList<AgCihazKaydi> masaCihazlari(const DareStore& d, const QString& masaId);

// Creates the address's record when it has none (a console or a
// television, by `ps`), takes the non-empty names, the trimmed nickname,
// and binds it to `masaId` (none unbinds it). Another device of the same
// kind bound to that station is unbound, and the station's open alert is
// dropped. Notifies.
void agCihaziKaydet(DareStore& d, const QString& cihazAdi, const QString& ip, const std::optional<QString>& masaId,
                    const QString& model, bool ps, const QString& takmaAd, const QString& uretici);

// Removes every record of the address and notifies.
void agCihaziSil(DareStore& d, const QString& ip);

} // namespace KacakIslemleri

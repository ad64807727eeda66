#pragma once
// What the register keeps about its client stations beside their sessions:
// the out-of-order mark a venue puts on a broken station, and the venue's
// game accounts lent to a table's bill. These change only the store, so a
// station is taken out of use without any agent running.

#include <QString>

#include <optional>

class DareStore;

namespace PcKontrolIslemleri {

// Puts a free station out of use with the trimmed note as its reason.
std::optional<QString> bakimaAl(DareStore& d, const QString& masaId, const QString& not_);
// Back in use; does nothing for a station that was not out of use.
void bakimBitir(DareStore& d, const QString& masaId);

// The name of the table whose open bill holds the account now, or none.
std::optional<QString> oyunHesabiKullanan(const DareStore& d, const QString& hesapId);
// Lends a game account of the venue's register to the station's open bill.
std::optional<QString> oyunHesabiVer(DareStore& d, const QString& masaId, const QString& hesapId);

} // namespace PcKontrolIslemleri

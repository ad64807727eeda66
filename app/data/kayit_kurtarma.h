#pragma once
// Opening saved data that may be damaged. A store document holding none of
// the lists the writer always writes builds an empty venue; it counts only
// when no other copy builds. A settings section that lost its users takes
// them from the newest other copy that still has them; the sample users
// never stand in for the venue's own.

#include "core/json.h"
#include "data/kalici_kayit.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class AppSettings;
class DareStore;

namespace kayit_kurtarma {

// Whether a store document holds at least one of the lists that every
// save writes (an older build's document lacks only later ones).
bool icerikVar(const json::Object& dare);

struct Acilis
{
    std::unique_ptr<DareStore> dare;
    KaliciKayit::Yukleme yukleme;
};

// The keeper's load with the store built from the winner: the first copy
// with content that builds; only when none does, the first that builds at
// all. Nothing when no copy builds.
std::optional<Acilis> yukle(KaliciKayit& kayit);

// For the loaded document: when its settings hold no user, the users of the
// newest other copy that has them ("veri.json", the previous copy, then the
// backups, newest first) are put into `ayarlar`; when no copy has any, no
// user is left and a new manager must be made. The text of the event to
// record; nothing when the document had its own users.
std::optional<QString> kullanicilariTamamla(const KaliciKayit& kayit, const KaliciKayit::Yukleme& yukleme,
                                            AppSettings& ayarlar);

// The manager's notice of a previous run whose close could not put its last
// changes on the disk (its heartbeat's last mark, KaliciKayit::canliOku,
// says since when): which time's changes are missing. Nothing for any other
// mark.
std::optional<QString> kapanisUyarisi(const std::optional<KaliciKayit::CanliIz>& iz);

// Removes the writing copies a stopped run left in the data folder and its
// backups ("….yaziliyor", "veri.gunluk.yeni"): a file only ever takes its
// place by a rename, so a copy that did not get there is never needed. Only
// while no other program uses the folder. The names removed.
QStringList yazmaArtiklariniSil(const QString& klasor);

} // namespace kayit_kurtarma

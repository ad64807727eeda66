#pragma once
// What the main register does for its secondary registers: every action of
// a secondary register's cashier arrives as one command, which runs here on
// the store under that cashier, with the approvals of a right holder, and
// answers with a map that the register's server writes back as JSON.
//
// Replies, sessions and wrong-PIN counts belong to the register's id, never
// to its name: two registers may carry one name, and a name may be edited.

#include "data/ayar_kayitlari.h"
#include "data/dare_store.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace EkDareIslemleri {

// Replies kept per register for repeated requests.
inline constexpr qsizetype cevapSiniri = 300;
// A session ends after this long without a command.
inline constexpr qint64 oturumOmruSn = 12 * 3600;
// Wrong PINs in a row that lock a sign-in or an approver, and for how long.
inline constexpr int pinSiniri = 5;
inline constexpr qint64 pinKilidiSn = 300;

// Runs one command of the paired register `kasa` (id, name, allowed
// tables). A repeated request number gets the first reply unchanged. Errors
// other than refusals propagate, and leave no reply behind.
json::Object ekDareKomut(DareStore& d, const QString& tur, const json::Object& veri, const EkDareCihazi& kasa);
// The same without the reply cache.
json::Object _ekDareKomut(DareStore& d, const QString& tur, const json::Object& veri, const EkDareCihazi& kasa);

// A new session of the user on the register; its token.
QString ekDareOturumAc(DareStore& d, const QString& kullaniciAnahtari, const EkDareCihazi& kasa);

// The active user with that key, or none.
std::optional<Kullanici> _ekDareKullanicisi(const DareStore& d, const QString& anahtar);

struct OnaySecenekleri
{
    // Asks for an approval even from a holder of the right, with this text.
    std::optional<QString> sebep = std::nullopt;
    // Only a manager may do it himself or approve it.
    bool yoneticiGerek = false;
};

struct OnaySonucu
{
    // Who approved; none when the acting user may do it himself.
    std::optional<QString> onaylayan;
    // When set, the command stops and sends this reply.
    std::optional<json::Object> cevap;
};

// Whether the acting user may go ahead, himself or with the approval `onay`
// ({"id", "pin"}) that came with the command.
OnaySonucu _ekDareOnay(DareStore& d, const EkDareCihazi& kasa, const Kullanici& yapan, Yetki yetki,
                       const json::Value& onay, const QString& islem, const OnaySecenekleri& secenek = {});

// The bill of an open session as a secondary register draws it.
json::Object _ekDareHesap(const DareStore& d, const Session& s);

// --- the hall as a secondary register reads it ------------------------------

// Announcements kept for the registers to show once.
inline constexpr qsizetype duyuruSiniri = 20;
// The minute choices a register offers when opening or extending time.
inline constexpr std::array<int, 5> sureSecenekleri{30, 60, 90, 120, 180};

// The status document for a register allowed the tables `izinli` (none:
// every table): the live hall, the venue-wide lists, the announcements and
// the alert keys due now. Reads the store; prunes only stale short-lived
// entries (continue requests of sessions no longer paused, self-closed
// prepaid bills and self-handled member requests past two minutes).
json::Object ekDareDurumu(DareStore& d, const std::optional<QStringList>& izinli);

// The alert keys due at `an` (time up or running out, bills asked for,
// prepaid bills that closed themselves, client-station requests and
// orders, QR requests; member-app requests only for the main register
// itself, `izinli` none; play without a session when `kacak`). Prunes the
// two short-lived lists of entries older than 2 minutes, without notifying.
QStringList uyariAnahtarlari(DareStore& d, const Tarih& an, const std::optional<QSet<QString>>& izinli = std::nullopt,
                             bool kacak = true);

// Queues a one-line text for every secondary register to show once; the
// next status poll carries it, so nobody is notified.
void ekDareDuyur(DareStore& d, const QString& metin);

} // namespace EkDareIslemleri

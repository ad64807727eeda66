#pragma once
// What a player at a client station (a PC or a simulator) asks the register
// through its agent: chat with the cashier, a break while the time runs or
// extra time when it is up, a session on a member's prepaid balance, and a
// staff member's PIN for a protected action at the station. Wrong member
// passwords and staff PINs are counted and locked out step by step. All of
// it lives in the store's memory only; a restart empties it.

#include "core/json.h"
#include "core/sirali_harita.h"
#include "core/tarih.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DareStore;
struct Kullanici;

namespace JovaIstemciIslemleri {

// --- messages ------------------------------------------------------------------

inline constexpr qsizetype enUzunMesaj = 300;
inline constexpr qsizetype enCokMesaj = 50;

// Adds a trimmed message (at most 300 characters, the newest 50 kept) to
// the station's chat; a blank one or one for no station is ignored. Two
// fixed fault texts from a rented machine also queue a report for its firm.
void simMesajEkle(DareStore& d, const QString& masaId, const QString& metin, bool kasadan = false);
// Marks that direction's messages of the station read; notifies when any changed.
void simMesajlariOkundu(DareStore& d, const QString& masaId, bool kasadan);
qint64 simOkunmamis(const DareStore& d, const QString& masaId, bool kasadan);
// Stations with an unread message from the station, in the order their
// chats began.
QStringList simMesajBekleyen(const DareStore& d);
// {"kasadan", "metin", "saat"} per message, oldest first.
json::Array simMesajlariJson(const DareStore& d, const QString& masaId);

// --- breaks and extra time -------------------------------------------------------

// A break request counts only while the session runs, an extra-time
// request only when its planned time is up; each clears the station's
// earlier refusal of that kind.
void simMolaTalep(DareStore& d, const QString& masaId);
void simMolaIptal(DareStore& d, const QString& masaId);
std::optional<QString> simMolaOnayla(DareStore& d, const QString& masaId);
void simMolaReddet(DareStore& d, const QString& masaId);
// The pending requests, after dropping those that no longer apply.
const SiraliHarita<QString, Tarih>& simMolaBekleyen(DareStore& d);
void simEkSureTalep(DareStore& d, const QString& masaId);
void simEkSureIptal(DareStore& d, const QString& masaId);
void simEkSureReddet(DareStore& d, const QString& masaId);
const SiraliHarita<QString, Tarih>& simEkSureBekleyen(DareStore& d);

// --- member login and staff authorisation ---------------------------------------

// Opens a session on the member's prepaid balance; none, or the sentence
// for the player.
std::optional<QString> simUyeGiris(DareStore& d, const QString& masaId, const QString& uyeNo, const QString& sifre);

// Answers whether a user's PIN is the one the station sent.
using Eslesir = std::function<bool(const Kullanici& k)>;
// Allows the action when an active user who is not a cashier has the PIN:
// by `eslesir` when given, else the trimmed PIN checked against the user's
// stored digest. None, "Şifre yanlış." or the lockout sentence.
std::optional<QString> simYetkiliIslem(DareStore& d, const QString& masaId, const QString& pin, const QString& islem,
                                       const Eslesir& eslesir = {});

// The lockout steps of one wrong-try key ("yetkili:<table>", "uye:<table>",
// "uyeNo:<member number>"). A lock that has run out is lifted here, its
// count kept.
bool _simKilitli(DareStore& d, const QString& anahtar, const Tarih& an);
// Counts one wrong try: from the fifth on it locks for 1 minute doubled
// per further try, at most 64 minutes; the lock's length in minutes.
std::optional<qint64> _simYanlis(DareStore& d, const QString& anahtar, const Tarih& an);

// --- fault reports of rented machines -------------------------------------------

// Queues the text for the firm of the active rental on the station, at
// most once per 30 minutes per station and text. Does not notify.
void jovaArizaEkle(DareStore& d, const QString& masaId, const QString& metin, const Tarih& an);

} // namespace JovaIstemciIslemleri

#pragma once
// The commands of the owner's phone app, applied on the store through the
// same operations that the register's own screens use, under the name of
// the venue's manager followed by " · telefon". Each gives nothing when it
// was applied, or the Turkish sentence that tells the owner why not.

#include "core/json.h"

#include <QString>

#include <optional>

class AppSettings;
class DareStore;

namespace UzakKomutlar {

// Sets the doer, applies one command, clears the doer on every path.
std::optional<QString> uzakKomutUygula(DareStore& d, const QString& tur, const json::Object& veri);
// A signed command as the cloud delivers it: marks its id as applied, so it
// is never applied twice, and applies it; the store is told once, refused
// or not (the mark is a change of its own).
std::optional<QString> kaydedipUygula(DareStore& d, const QString& komutId, const QString& tur,
                                      const json::Object& veri);
// The dispatcher; whatever a kind throws becomes "Değişiklik uygulanamadı: …".
std::optional<QString> _uzakKomutUygula(DareStore& d, const QString& tur, const json::Object& veri);
// Changes the settings keys that the phone may change; a users list that
// is not valid refuses the whole command before anything changes.
std::optional<QString> ayarlariUygula(AppSettings& a, const json::Object& ayarlar);

// The text "Yönetici" of the built-in manager record and of the doer when
// no active manager exists.
inline const QString yoneticiAdi = QStringLiteral("Yönetici");
inline const QString telefonEki = QStringLiteral(" · telefon");

} // namespace UzakKomutlar

namespace KampanyaFiyat {

inline const QString gecersiz = QStringLiteral("Kampanya bilgisi geçersiz.");

// One day's campaign: every station kind's hourly rate lowered by
// `indirim` percent from `bas` to `bitis` ("HH:MM") on `tarih`
// ("YYYY-MM-DD"), rounded to whole 5 TL.
std::optional<QString> kampanyaFiyatUygula(DareStore& d, const QString& tarih, qint64 indirim, const QString& bas,
                                           const QString& bitis);
// "HH:MM" to minutes of the day; nothing for anything else.
std::optional<qint64> _dakika(const QString& metin);

} // namespace KampanyaFiyat

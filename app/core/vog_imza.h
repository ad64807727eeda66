#pragma once
// The check of a command that the owner's phone app signed: its Ed25519
// signature over the body text exactly as it arrived, its ids, its target
// register, its age and whether it ran already.
//
// The body is never decoded and re-encoded before the signature check: any
// change of spacing or key order would break a valid signature, and a
// tolerant re-encoding could make an altered body pass.

#include "core/json.h"
#include "core/tarih.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace VogImza {

// What a check gives: the decoded body when the command is accepted, else
// the sentence that refuses it.
struct Karar
{
    std::optional<json::Object> govde;
    QString ret;

    bool kabul() const { return govde.has_value(); }
};

inline const QString imzasiz =
    QStringLiteral("İmzasız komut reddedildi. Zelvanto VOG'yi güncelleyip şifrenle yeniden giriş yap.");
inline const QString taninmiyor =
    QStringLiteral("Bu telefon kasada tanınmıyor. VOG'de çıkış yapıp şifrenle yeniden giriş yap.");
inline const QString imzaGecersiz = QStringLiteral("Komutun imzası doğrulanamadı; uygulanmadı.");
inline const QString okunamadi = QStringLiteral("Komut okunamadı.");
inline const QString kimlikUyusmuyor = QStringLiteral("Komut kimliği uyuşmuyor; uygulanmadı.");
inline const QString baskaKasa = QStringLiteral("Komut bu kasa için değil.");
inline const QString zamanGecersiz = QStringLiteral("Komutun zamanı geçersiz ya da çok eski; uygulanmadı.");
inline const QString zatenUygulandi = QStringLiteral("Bu komut zaten uygulandı.");

// How old or how far ahead a signing time may be.
constexpr qint64 enEskiSn = 604'800;
constexpr qint64 enIleriSn = 3'600;

// The verdict over a command document's decoded fields. `simdi` is the
// register's clock.
Karar komutDogrula(const std::optional<QString>& acikAnahtar, const json::Object& alanlar, const QString& komutId,
                   const QString& cihazId, const std::function<bool(const QString&)>& uygulandiMi,
                   const Tarih& simdi);

// The body decoded, its times restored; an empty map when it is JSON but
// not an object. Throws std::runtime_error when the text is not JSON.
json::Object govdeOku(const QString& govde);

// Restores the times inside a decoded value: an object whose only entry is
// "$zaman" with a text becomes the local ISO-8601 text of that time (the
// text unchanged when it does not parse).
json::Value _coz(const json::Value& v);

// Whether `imza` (base64 of 64 bytes) is a valid Ed25519 signature of the
// UTF-8 bytes of `govde` under `acikAnahtar` (base64 of 32 bytes). Any
// malformed input gives false.
bool dogrula(const QString& govde, const QString& imza, const QString& acikAnahtar);
// The same over raw bytes (benchmarks and the fuzz driver).
bool dogrulaHam(QByteArrayView mesaj, QByteArrayView imza, QByteArrayView anahtar);

// Base64 that admits nothing but the standard alphabet with its padding.
std::optional<QByteArray> base64Coz(const QString& metin);

} // namespace VogImza

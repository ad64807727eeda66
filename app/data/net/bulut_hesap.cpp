// The cloud account: signing in and out, the password-reset mail through
// the maker's account service, and the sentences of the services' errors.

#include "data/net/bulut.h"

#include "core/gunluk.h"
#include "core/saat.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

QString Bulut::hesapHatasi(const QString& kod) const
{
    const QString& destek = _adresler.destekEposta;
    if (kod.startsWith(u"WEAK_PASSWORD"_s))
        return u"Şifre en az 6 karakter olmalı."_s;
    if (kod == u"EMAIL_EXISTS"_s)
        return u"Bu e-posta ile zaten hesap var. \"Giriş yap\"ı kullan."_s;
    if (kod == u"EMAIL_NOT_FOUND"_s || kod == u"INVALID_PASSWORD"_s || kod == u"INVALID_LOGIN_CREDENTIALS"_s)
        return u"E-posta ya da şifre yanlış."_s;
    if (kod == u"INVALID_EMAIL"_s)
        return u"E-posta adresi geçersiz."_s;
    if (kod == u"MISSING_PASSWORD"_s)
        return u"Şifreyi yaz."_s;
    if (kod == u"USER_DISABLED"_s)
        return u"Bu hesap kapatılmış."_s;
    if (kod == u"TOO_MANY_ATTEMPTS_TRY_LATER"_s)
        return u"Çok fazla deneme yapıldı. Biraz sonra tekrar dene."_s;
    if (kod == u"OPERATION_NOT_ALLOWED"_s || kod == u"PASSWORD_LOGIN_DISABLED"_s)
        return u"Şu an giriş yapılamıyor. Biraz sonra tekrar dene ya da "_s + destek + u" adresine yaz."_s;
    if (kod == u"TOKEN_EXPIRED"_s || kod == u"INVALID_REFRESH_TOKEN"_s || kod == u"USER_NOT_FOUND"_s)
        return u"Oturumun süresi doldu. Yeniden giriş yap."_s;
    return u"Bir sorun oluştu. Biraz sonra tekrar dene ya da "_s + destek + u" adresine yaz."_s;
}

void Bulut::_hesapIstegi(const QString& eposta_, const QString& sifre, Bitince bitince)
{
    const QString temiz = eposta_.trimmed();
    json::Object govde;
    govde["email"] = json::str(temiz);
    govde["password"] = json::str(sifre);
    govde["returnSecureToken"] = true;
    _postJson(girisAdresi(), govde, [this, temiz, bitince](const BulutCevap& c) {
        if (c.tur == BulutCevap::Tur::hizmetHatasi) {
            bitince(hesapHatasi(c.metin));
            return;
        }
        if (!c.tamam()) {
            bitince(baglantiYok);
            return;
        }
        const json::Okuyucu o(c.veri);
        ++_hesapNesli;
        uid = json::jStr(o["localId"]);
        eposta = json::jStrN(o["email"]).value_or(temiz);
        idToken = json::jStr(o["idToken"]);
        yenileme = json::jStr(o["refreshToken"]);
        tokenBitisi = saat::simdi().addSecs(json::jIntN(o["expiresIn"]).value_or(3600) - 120);
        yedekHatasi.reset();
        oturumDoldu = false;
        _kaydet();
        Q_EMIT durumDegisti();
        yedekle(false, {});
        canliGonder();
        bitince(std::nullopt);
    });
}

void Bulut::cikisYap()
{
    ++_hesapNesli;
    eposta.reset();
    uid.reset();
    idToken.reset();
    yenileme.reset();
    sonYedek.reset();
    sonOzet.reset();
    yedekHatasi.reset();
    _kaydet();
    Q_EMIT durumDegisti();
}

void Bulut::sifreSifirla(const QString& eposta_, Bitince bitince)
{
    json::Object istek;
    istek["islem"] = "sifre";
    istek["eposta"] = json::str(eposta_.trimmed());
    istek["urun"] = "PS";
    _hesapPostasi(istek, std::move(bitince));
}

void Bulut::_hesapPostasi(const json::Object& istek, Bitince bitince)
{
    const QUrl adres = QUrl::fromEncoded(_adresler.hesapServisi.toUtf8() + "/api/hesap");
    const std::string metin = json::yaz(json::Value(istek));
    _hamGonder("POST", adres, QByteArray(metin.data(), qsizetype(metin.size())), "application/json; charset=utf-8",
               std::nullopt, _zaman.uzunMs, [bitince](const HamCevap& h) {
                   if (h.agHatasi)
                       return bitince(u"İnternete bağlanılamadı."_s);
                   if (h.durum == 200)
                       return bitince(std::nullopt);
                   const std::optional<json::Value> v =
                       json::coz(std::string_view(h.govde.constData(), std::size_t(h.govde.size())));
                   const json::Okuyucu o(v ? *v : json::yok());
                   const QString mesaj = o["mesaj"].is_string() ? json::jStr(o["mesaj"]) : QString();
                   bitince(!mesaj.isEmpty() ? mesaj : u"E-posta şu an gönderilemedi. Biraz sonra yeniden dene."_s);
               });
}

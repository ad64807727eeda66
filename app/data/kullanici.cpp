#include "data/kullanici.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

#include <openssl/crypto.h>
#include <openssl/evp.h>

using namespace Qt::StringLiterals;

namespace {

// A PIN has at most a million values, so no digest makes guessing it from a
// stolen file impossible; the rounds only make each guess cost something
// while a login stays instant (a few milliseconds).
constexpr int pinTuru = 20000;
constexpr int tuzBayt = 16;
constexpr int ozetBayt = 32;
const QString onEk = u"pbkdf2-sha256"_s;

QByteArray turet(const QString& pin, const QByteArray& tuz, int tur)
{
    const QByteArray p = pin.toUtf8();
    QByteArray cikti(ozetBayt, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(p.constData(), int(p.size()), reinterpret_cast<const unsigned char*>(tuz.constData()),
                                     int(tuz.size()), tur, EVP_sha256(), int(cikti.size()),
                                     reinterpret_cast<unsigned char*>(cikti.data()));
    return ok == 1 ? cikti : QByteArray();
}

QString ozetYaz(const QByteArray& tuz, int tur, const QString& pin)
{
    const QByteArray d = turet(pin, tuz, tur);
    if (d.isEmpty())
        return {};
    return onEk % u'$' % QString::number(tur) % u'$' % QString::fromLatin1(tuz.toHex()) % u'$'
        % QString::fromLatin1(d.toHex());
}

int haneSayisi(const QString& pin)
{
    return int(pin.size());
}

} // namespace

QString etiket(Rol r)
{
    switch (r) {
    case Rol::yonetici:
        return u"Yönetici"_s;
    case Rol::mudur:
        return u"Müdür"_s;
    case Rol::kasiyer:
        return u"Kasiyer"_s;
    }
    return {};
}

QString etiket(Yetki y)
{
    switch (y) {
    case Yetki::indirim:
        return u"İndirim yapma"_s;
    case Yetki::ikram:
        return u"İkram yapma"_s;
    case Yetki::ucretsizKapatma:
        return u"Ücretsiz hesap kapatma (memnuniyetsiz müşteri)"_s;
    case Yetki::eksikKapatma:
        return u"Eksik ödemeyle hesap kapatma (onaysız)"_s;
    case Yetki::veresiye:
        return u"Veresiye yazma"_s;
    case Yetki::urunSilme:
        return u"Hesaptan ürün silme / süre düşürme"_s;
    case Yetki::fiyatDegistirme:
        return u"Fiyatı elle değiştirme"_s;
    case Yetki::geriAlma:
        return u"Ödeme geri alma ve iade"_s;
    case Yetki::kasadanGider:
        return u"Kasadan gider girme"_s;
    case Yetki::randevuIptal:
        return u"Randevu iptali ve kapora iadesi"_s;
    case Yetki::kiralamaOnay:
        return u"Kiralama onaylama"_s;
    case Yetki::bakiyeYukleme:
        return u"Müşteri bakiyesi yükleme"_s;
    case Yetki::stokGirisi:
        return u"Stok girişi ve sayım"_s;
    case Yetki::ciroGorme:
        return u"Ciro ve istatistik görme"_s;
    }
    return {};
}

QString etiket(UcretTuru u)
{
    switch (u) {
    case UcretTuru::yok:
        return u"Ücret girilmedi"_s;
    case UcretTuru::saatlik:
        return u"Saatlik"_s;
    case UcretTuru::gunluk:
        return u"Günlük"_s;
    case UcretTuru::aylik:
        return u"Aylık"_s;
    }
    return {};
}

QString pinOzetiYap(const QString& pin)
{
    QByteArray tuz(tuzBayt, '\0');
    QRandomGenerator::system()->generate(tuz.begin(), tuz.end());
    return ozetYaz(tuz, pinTuru, pin);
}

bool pinOzetiEslesir(const QString& ozet, const QString& girilen)
{
    const QStringList p = ozet.split(u'$');
    if (p.size() != 4 || p[0] != onEk)
        return false;
    bool ok = false;
    const int tur = p[1].toInt(&ok);
    // A tampered file must not make one login run for minutes.
    if (!ok || tur < 1 || tur > 10'000'000)
        return false;
    const QByteArray tuz = QByteArray::fromHex(p[2].toLatin1());
    const QByteArray beklenen = QByteArray::fromHex(p[3].toLatin1());
    if (tuz.isEmpty() || beklenen.size() != ozetBayt)
        return false;
    const QByteArray d = turet(girilen, tuz, tur);
    return d.size() == beklenen.size() && CRYPTO_memcmp(d.constData(), beklenen.constData(), std::size_t(d.size())) == 0;
}

bool Kullanici::yapabilir(Yetki y) const
{
    return rol == Rol::yonetici || yetkiler.contains(y);
}

QString Kullanici::anahtar() const
{
    return id.isEmpty() ? ad : id;
}

bool Kullanici::pinDogru(const QString& girilen) const
{
    return pinVar() && pinOzetiEslesir(pinOzeti, girilen);
}

void Kullanici::pinAyarla(const QString& pin)
{
    if (pin.isEmpty()) {
        pinOzeti.clear();
        pinHane = 0;
        return;
    }
    pinOzeti = pinOzetiYap(pin);
    pinHane = haneSayisi(pin);
}

json::Object Kullanici::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ad"] = json::str(ad);
    o["rol"] = json::enumYaz(rol);
    // Never the PIN itself: the data file goes into every backup.
    o["pinOzeti"] = json::str(pinOzeti);
    o["pinHane"] = pinHane;
    o["aktif"] = aktif;
    json::Array y;
    for (Yetki v : yetkiler)
        y.push_back(json::enumYaz(v));
    o["yetkiler"] = std::move(y);
    o["giderLimiti"] = giderLimiti;
    o["ucretTuru"] = json::enumYaz(ucretTuru);
    o["ucret"] = ucret;
    return o;
}

Kullanici Kullanici::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Kullanici k;
    k.id = json::jStr(j["id"]);
    k.ad = json::jStr(j["ad"]);
    k.rol = json::jEnum(j["rol"], Rol::kasiyer);
    const QString ozet = json::jStr(j["pinOzeti"]);
    if (!ozet.isEmpty()) {
        k.pinOzeti = ozet;
        k.pinHane = int(std::clamp<qint64>(json::jInt(j["pinHane"]), 0, 64));
    } else {
        // Files of earlier versions hold the PIN in the clear; it is turned
        // into a digest here and the clear text is never written again.
        k.pinAyarla(json::jStr(j["pin"]));
    }
    k.aktif = json::jBool(j["aktif"], true);
    const auto& adlar = json::EnumAdlari<Yetki>::adlar;
    for (const QString& s : json::jStrs(j["yetkiler"])) {
        for (std::size_t i = 0; i < adlar.size(); ++i) {
            if (s == json::qstr(adlar[i])) {
                const auto y = static_cast<Yetki>(i);
                if (!k.yetkiler.contains(y))
                    k.yetkiler.append(y);
                break;
            }
        }
    }
    k.giderLimiti = json::jInt(j["giderLimiti"]);
    k.ucretTuru = json::jEnum(j["ucretTuru"], UcretTuru::yok);
    k.ucret = json::jInt(j["ucret"]);
    return k;
}

bool pinBaskasindaVar(const QList<Kullanici>& kullanicilar, const QString& pin, const QString& haricAnahtar)
{
    if (pin.isEmpty())
        return false;
    for (const Kullanici& k : kullanicilar) {
        if (k.aktif && k.anahtar() != haricAnahtar && k.pinDogru(pin))
            return true;
    }
    return false;
}

const QList<Kullanici>& ornekKullanicilar()
{
    // Digests are made once per run: each costs a PBKDF2 and every settings
    // object starts with these users.
    static const QList<Kullanici> liste = [] {
        auto yap = [](const QString& id, const QString& ad, Rol rol, QList<Yetki> yetkiler, const QString& pin) {
            Kullanici k;
            k.id = id;
            k.ad = ad;
            k.rol = rol;
            k.yetkiler = std::move(yetkiler);
            k.pinAyarla(pin);
            return k;
        };
        return QList<Kullanici>{
            yap(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"1234"_s),
            yap(u"u2"_s, u"Kerem"_s, Rol::kasiyer,
                {Yetki::ikram, Yetki::stokGirisi, Yetki::bakiyeYukleme, Yetki::veresiye}, u"1111"_s),
            yap(u"u3"_s, u"Selim"_s, Rol::kasiyer, {Yetki::stokGirisi}, u"2222"_s),
        };
    }();
    return liste;
}

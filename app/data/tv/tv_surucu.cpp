#include "data/tv/tv_surucu.h"

#include "data/net/ajan_sunucusu.h"
#include "data/net/udp_soketi.h"
#include "data/tv/lg_surucu.h"
#include "data/tv/samsung_surucu.h"
#include "data/tv/sony_surucu.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::StringLiterals;

const QString TvSurucu::desteklenmiyor = u"Bu TV bu işlemi ağdan desteklemiyor."_s;
const QString TvSurucu::yonetilemiyor = u"Bu TV türü ağdan yönetilemiyor."_s;

// --- brands and levels -------------------------------------------------------------

namespace tv_marka {

QString ad(TvMarka m)
{
    switch (m) {
    case TvMarka::sony: return u"sony"_s;
    case TvMarka::android: return u"android"_s;
    case TvMarka::lg: return u"lg"_s;
    case TvMarka::samsung: return u"samsung"_s;
    case TvMarka::diger: break;
    }
    return u"diger"_s;
}

QString etiket(TvMarka m)
{
    switch (m) {
    case TvMarka::sony: return u"Sony"_s;
    case TvMarka::android: return u"Android / Google TV"_s;
    case TvMarka::lg: return u"LG"_s;
    case TvMarka::samsung: return u"Samsung"_s;
    case TvMarka::diger: break;
    }
    return u"Diğer"_s;
}

QString aciklama(TvMarka m)
{
    switch (m) {
    case TvMarka::sony: return u"Sony Bravia (Android / Google TV)"_s;
    case TvMarka::android:
        return u"Philips, TCL, Xiaomi, Grundig, Beko, Arçelik ve diğer Android / Google TV'ler"_s;
    case TvMarka::lg: return u"LG (webOS)"_s;
    case TvMarka::samsung: return u"Samsung (Tizen)"_s;
    case TvMarka::diger: break;
    }
    return u"VIDAA (Hisense, bazı Vestel), eski ya da tanınmayan TV"_s;
}

std::optional<TvMarka> adindan(const QString& a)
{
    for (const TvMarka m : {TvMarka::sony, TvMarka::android, TvMarka::lg, TvMarka::samsung, TvMarka::diger})
        if (ad(m) == a)
            return m;
    return std::nullopt;
}

TvMarka tahmin(const QString& uretici, const QString& model, const QString& cihazAdi)
{
    const QString s = (uretici + u' ' + model + u' ' + cihazAdi).toLower();
    const auto herhangi = [&s](std::initializer_list<const char16_t*> l) {
        for (const char16_t* k : l)
            if (s.contains(QStringView(k)))
                return true;
        return false;
    };
    if (herhangi({u"sony", u"bravia"}))
        return TvMarka::sony;
    if (herhangi({u"samsung", u"tizen"}))
        return TvMarka::samsung;
    static const QRegularExpression lg(u"\\blg\\b|lg electronics|webos"_s, QRegularExpression::UseUnicodePropertiesOption);
    if (lg.match(s).hasMatch())
        return TvMarka::lg;
    if (herhangi({u"hisense", u"vidaa", u"vestel", u"regal", u"finlux", u"toshiba"}))
        return TvMarka::diger;
    if (!s.contains(u"mstar"_s)
        && herhangi({u"philips", u"tcl", u"xiaomi", u"mi tv", u"grundig", u"beko", u"arçelik", u"arcelik", u"android",
                     u"google", u"nvidia", u"sharp", u"tp vision"}))
        return TvMarka::android;
    return TvMarka::diger;
}

} // namespace tv_marka

namespace tv_seviye {

QString etiket(TvSeviye s)
{
    switch (s) {
    case TvSeviye::tam: return u"Tam"_s;
    case TvSeviye::orta: return u"Orta"_s;
    case TvSeviye::temel: return u"Temel"_s;
    case TvSeviye::yok: break;
    }
    return u"Yalnız kasa"_s;
}

QString aciklama(TvSeviye s)
{
    switch (s) {
    case TvSeviye::tam: return u"Kilit ekranı, kalan süre, uyarı ve oyuna geri dönüş (TV'de QOR-TV uygulaması bağlı)."_s;
    case TvSeviye::orta: return u"Süre bitmeden ekrana uyarı, süre bitince TV'yi kapatma ya da giriş değiştirme."_s;
    case TvSeviye::temel: return u"Süre bitince TV'yi kapatma ve oyuna dönüşte HDMI girişini açma."_s;
    case TvSeviye::yok: break;
    }
    return u"Bu TV ağdan yönetilemiyor; uyarılar sadece kasada çıkar."_s;
}

} // namespace tv_seviye

TvMarka tvMarkasi(const AgCihazKaydi& k)
{
    if (const auto m = tv_marka::adindan(k.tvMarka))
        return *m;
    return tv_marka::tahmin(k.uretici, k.model, k.cihazAdi);
}

TvSeviye tvSeviyesi(const AgCihazKaydi& k, bool uygulamaBagli)
{
    if (uygulamaBagli)
        return TvSeviye::tam;
    switch (tvMarkasi(k)) {
    case TvMarka::lg: return k.tvAnahtar.isEmpty() ? TvSeviye::yok : TvSeviye::orta;
    case TvMarka::samsung:
    case TvMarka::sony: return k.tvAnahtar.isEmpty() ? TvSeviye::yok : TvSeviye::temel;
    case TvMarka::android:
    case TvMarka::diger: break;
    }
    return TvSeviye::yok;
}

// --- the wake -------------------------------------------------------------------

namespace tv {

Sureler& sureler()
{
    static Sureler s;
    return s;
}

Portlar& portlar()
{
    static Portlar p;
    return p;
}

QStringList uyandirmaHedefleri(const QString& ip, const QStringList& yerelAdresler)
{
    QStringList l{u"255.255.255.255"_s};
    const auto ekle = [&l](const QString& a) {
        if (!a.isEmpty() && !l.contains(a))
            l << a;
    };
    static const QRegularExpression dortlu(u"^\\d+\\.\\d+\\.\\d+\\.\\d+$"_s);
    const auto yayin = [](const QString& a) { return a.left(a.lastIndexOf(u'.') + 1) + u"255"_s; };
    ekle(ip);
    if (dortlu.match(ip).hasMatch())
        ekle(yayin(ip));
    for (const QString& a : yerelAdresler) {
        const QHostAddress h(a);
        if (h.protocol() == QAbstractSocket::IPv4Protocol && !h.isLoopback())
            ekle(yayin(a));
    }
    return l;
}

QList<QByteArray> uyandirmaPaketleri(const QString& mac)
{
    QList<QByteArray> l;
    for (const QString& parca : mac.split(u','))
        if (const auto p = JovaSunucu::sihirliPaket(parca))
            l << QByteArray(reinterpret_cast<const char*>(p->constData()), p->size());
    return l;
}

} // namespace tv

namespace {

QStringList arayuzAdresleri()
{
    if (tv::portlar().yerelAdresler)
        return *tv::portlar().yerelAdresler;
    QStringList l;
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            l << a.toString();
    return l;
}

void uyandirmaTuru(std::shared_ptr<UdpSoketi> soket, QStringList hedefler, QList<QByteArray> paketler, int tur,
                   tv::Sonuc bitince)
{
    for (const QString& h : hedefler) {
        const QHostAddress adres(h);
        for (const QByteArray& p : paketler)
            for (const quint16 port : tv::portlar().uyandirma)
                if (!adres.isNull())
                    (void)soket->gonder(p, adres, port);
    }
    QTimer::singleShot(tv::sureler().uyandirmaArasi, [=] {
        if (tur < 3) {
            uyandirmaTuru(soket, hedefler, paketler, tur + 1, bitince);
            return;
        }
        soket->kapat();
        bitince(std::nullopt);
    });
}

} // namespace

void agdanUyandir(const QString& mac, const QString& ip, tv::Sonuc bitince)
{
    const QList<QByteArray> paketler = tv::uyandirmaPaketleri(mac);
    if (paketler.isEmpty()) {
        bitince(u"TV'nin ağ adresi bilinmiyor; bir kez \"Bağlantıyı dene\" yapılmalı."_s);
        return;
    }
    const QStringList hedefler = tv::uyandirmaHedefleri(ip, arayuzAdresleri());
    auto soket = std::make_shared<UdpSoketi>();
    if (!soket->ac()) {
        bitince(u"Açma komutu gönderilemedi."_s);
        return;
    }
    uyandirmaTuru(soket, hedefler, paketler, 1, std::move(bitince));
}

// --- the driver ------------------------------------------------------------------

void TvSurucu::ac(tv::Sonuc bitince)
{
    bitince(desteklenmiyor);
}

void TvSurucu::kapat(tv::Sonuc bitince)
{
    bitince(desteklenmiyor);
}

void TvSurucu::hdmi(int, tv::Sonuc bitince)
{
    bitince(desteklenmiyor);
}

void TvSurucu::uygulamayiAc(tv::Sonuc bitince)
{
    bitince(desteklenmiyor);
}

void TvSurucu::dene(tv::Sonuc bitince)
{
    bitince(yonetilemiyor);
}

void TvSurucu::ondekiUygulama(std::function<void(const std::optional<QString>&)> bitince)
{
    bitince(std::nullopt);
}

void TvSurucu::bildirim(const QString&, tv::Sonuc bitince)
{
    bitince(desteklenmiyor);
}

std::shared_ptr<TvSurucu> TvSurucu::kayittan(const AgCihazKaydi& k, bool eslesme)
{
    const TvMarka m = tvMarkasi(k);
    if (!eslesme && k.tvAnahtar.isEmpty() && (m == TvMarka::lg || m == TvMarka::samsung))
        return std::make_shared<YokSurucu>(k.ip);
    switch (m) {
    case TvMarka::sony: return std::make_shared<SonySurucu>(k.ip, k.tvAnahtar, k.tvMac);
    case TvMarka::lg: return std::make_shared<LgSurucu>(k.ip, k.tvAnahtar, k.tvMac);
    case TvMarka::samsung: return std::make_shared<SamsungSurucu>(k.ip, k.tvAnahtar, k.tvMac);
    case TvMarka::android:
    case TvMarka::diger: break;
    }
    return std::make_shared<YokSurucu>(k.ip);
}

// Quick sales at the counter, buffet products on a bill, counted services
// with quantity tiers, Wi-Fi codes and USB data.

#include "dare_degisiklik_yardim.h"

#include "core/money/money.h"

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace D = DareIslemleri;
namespace E = EkHizmetIslemleri;

namespace {

class DegisiklikSatisTest : public SalonTest
{
};

TEST_F(DegisiklikSatisTest, HizliSatisNumarasiGecmisteKiKapananlarlaSurer)
{
    for (int i = 0; i < 3; ++i) {
        json::Object k;
        k["id"] = json::str(u"A-"_s + QString::number(i));
        k["oyunsuz"] = true;
        d->hesaplar.ekle(k);
    }
    json::Object masali;
    masali["oyunsuz"] = false;
    d->hesaplar.ekle(masali);
    const QString ilk = D::hizliSatisAc(*d);
    ac("ps1");
    const QString ikinci = D::hizliSatisAc(*d);

    EXPECT_EQ(oturum("ps1").station.name, u"PS 1"_s);
    EXPECT_EQ(d->oturumlar.find(ilk)->station.name, u"Hızlı satış 4"_s);
    EXPECT_EQ(d->oturumlar.find(ikinci)->station.name, u"Hızlı satış 5"_s);
    EXPECT_TRUE(ikinci.startsWith(u"hizli-"_s));
    const Session& s = *d->oturumlar.find(ikinci);
    EXPECT_TRUE(s.oyunsuz);
    EXPECT_EQ(s.endedAt, saat14());
    // The third bill of this moment: numbered apart from the other two.
    EXPECT_EQ(s.bill.id(), u"A-"_s + QString::number(saat14().ms()) + u"-3"_s);
    EXPECT_EQ(D::stateOf(*d, ikinci, saat14()), StationState::hesapta);
    EXPECT_EQ(d->stationById(ikinci), nullptr);

    const QList<Session> acik = D::acikHizliSatislar(*d);
    ASSERT_EQ(acik.size(), 2);
    EXPECT_EQ(acik[0].station.id, ilk);
    EXPECT_EQ(acik[1].station.id, ikinci);
}

TEST_F(DegisiklikSatisTest, UrunEkleHerAdedeBirSatirVeTekOlay)
{
    ac("ps1");
    QSignalSpy spy(d.get(), &DareStore::degisti);
    const Product kola = *D::urun(*d, u"kola"_s);
    EXPECT_FALSE(D::urunEkle(*d, u"ps1"_s, kola, u"sağ tık · sipariş ekle"_s, 3));
    EXPECT_EQ(spy.count(), 1);

    const Bill& b = oturum("ps1").bill;
    ASSERT_EQ(b.lines().size(), 3);
    QSet<QString> idler;
    for (const BillLine& l : b.lines()) {
        idler.insert(l.id);
        EXPECT_TRUE(l.id.startsWith(u"kola-"_s));
        EXPECT_EQ(l.kind, LineKind::urun);
        EXPECT_EQ(l.amount, 4500);
        EXPECT_EQ(l.grup, u"kola"_s);
    }
    EXPECT_EQ(idler.size(), 3);
    EXPECT_EQ(olaylar("urun"), QStringList{u"PS 1: 3 × Kola eklendi (135 TL) · sağ tık · sipariş ekle"_s});
    EXPECT_EQ(metin(d->olaylar.back(), "masaId"), u"ps1"_s);

    // A quick sale names no station in the event.
    const QString hizli = D::hizliSatisAc(*d);
    EXPECT_FALSE(D::urunEkle(*d, hizli, kola, u"kasa"_s));
    EXPECT_FALSE(var(d->olaylar.back(), "masaId"));
}

TEST_F(DegisiklikSatisTest, UrunEkleRetleriHicbirSeyDegistirmez)
{
    ac("ps1");
    const Product kola = *D::urun(*d, u"kola"_s);
    const std::string once = belge(*d);
    EXPECT_EQ(D::urunEkle(*d, u"ps2"_s, kola, u"x"_s), u"Açık hesap yok."_s);
    EXPECT_EQ(D::urunEkle(*d, u"ps1"_s, kola, u"x"_s, 0), u"Adet gir."_s);
    // Ten colas in stock.
    EXPECT_TRUE(D::urunEkle(*d, u"ps1"_s, kola, u"x"_s, 11).has_value());
    ayar->paket = Paket::jova;
    EXPECT_TRUE(D::urunEkle(*d, u"ps1"_s, kola, u"x"_s).has_value());
    EXPECT_EQ(belge(*d), once);
}

TEST_F(DegisiklikSatisTest, OdemesiOlanHizliSatisIptalEdilemezWifiKoduGeriDoner)
{
    E::wifiPaketiKaydet(*d, u"  1 saat "_s, 2000, u"w1"_s);
    EXPECT_EQ(E::wifiKodlariEkle(*d, u"w1"_s, u"K1"_s), 1);
    const QString hizli = D::hizliSatisAc(*d);
    const auto [red, kod] = E::wifiSat(*d, hizli, u"w1"_s);
    EXPECT_FALSE(red);
    EXPECT_EQ(kod, u"K1"_s);
    EXPECT_EQ(E::wifiSat(*d, hizli, u"w1"_s).first, u"1 saat paketinde kod kalmadı."_s);

    d->oturumlar.find(hizli)->bill.payAmount(500, PayMethod::nakit);
    D::hizliSatisIptal(*d, hizli);
    EXPECT_TRUE(d->oturumlar.contains(hizli));
    d->oturumlar.find(hizli)->bill.undoPayment(1);

    ac("ps1");
    D::hizliSatisIptal(*d, u"ps1"_s); // a station with play is no quick sale
    EXPECT_TRUE(d->oturumlar.contains(u"ps1"_s));

    D::hizliSatisIptal(*d, hizli);
    EXPECT_FALSE(d->oturumlar.contains(hizli));
    EXPECT_FALSE(d->wifiKodlari[0].lineId);
    EXPECT_FALSE(d->wifiKodlari[0].satis);
    EXPECT_EQ(E::wifiSat(*d, u"ps1"_s, u"w1"_s).second, u"K1"_s);
}

TEST_F(DegisiklikSatisTest, WifiKodlariAyiklanir)
{
    E::wifiPaketiKaydet(*d, u"Gün"_s, 3000, u"w1"_s);
    E::wifiPaketiKaydet(*d, u"Saat"_s, 1000, u"w2"_s);
    EXPECT_EQ(E::wifiKodlariEkle(*d, u"w2"_s, u"A3"_s), 1);
    EXPECT_EQ(E::wifiKodlariEkle(*d, u"w1"_s, u"A1 A2,A2;A3"_s), 2);
    EXPECT_EQ(E::wifiKodlariEkle(*d, u"yok"_s, u"B1"_s), 0);
    ASSERT_EQ(d->wifiKodlari.size(), 3);
    EXPECT_EQ(d->wifiKodlari[1].kod, u"A1"_s);
    EXPECT_EQ(d->wifiKodlari[2].kod, u"A2"_s);

    // Deleting a package keeps its sold codes as history.
    ac("ps1");
    EXPECT_EQ(E::wifiSat(*d, u"ps1"_s, u"w1"_s).second, u"A1"_s);
    E::wifiPaketiSil(*d, u"w1"_s);
    ASSERT_EQ(d->wifiKodlari.size(), 2);
    EXPECT_EQ(d->wifiKodlari[1].kod, u"A1"_s);
}

TEST_F(DegisiklikSatisTest, WifiSatisRetleri)
{
    E::wifiPaketiKaydet(*d, u"Bedava"_s, 0, u"w0"_s);
    E::wifiPaketiKaydet(*d, u"Saat"_s, 1000, u"w1"_s);
    ac("ps1");
    urunSat("ps1", "kola");
    const struct
    {
        const char* masa;
        const char* paket;
        const char* red;
    } durumlar[] = {
        {"ps2", "w1", "Açık hesap yok."},
        {"ps1", "wx", "Paket bulunamadı."},
        {"ps1", "w0", "Bedava için fiyat girilmemiş."},
        {"ps1", "w1", "Saat paketinde kod kalmadı."},
    };
    for (const auto& c : durumlar) {
        const auto [red, kod] = E::wifiSat(*d, q(c.masa), q(c.paket));
        EXPECT_EQ(red, q(c.red)) << c.red;
        EXPECT_FALSE(kod);
    }
    oturum("ps1").bill.payAll(PayMethod::nakit);
    EXPECT_EQ(E::wifiSat(*d, u"ps1"_s, u"w1"_s).first, u"Hesap ödendi."_s);
}

TEST_F(DegisiklikSatisTest, KademeliHizmetOdenmemisSatirlariYenidenFiyatlar)
{
    E::yaziciHizmetiKaydet(*d, u"Çıktı"_s, 200, u"yzc-x"_s, {{50, 100}, {10, 150}});
    ASSERT_EQ(d->yaziciHizmetleri.back().kademeler.first().adet, 10);
    ac("ps1");
    EXPECT_FALSE(E::hizmetSat(*d, u"ps1"_s, u"yzc-x"_s, {.adet = 8}));
    EXPECT_EQ(oturum("ps1").bill.rawTotal(), 1600);
    EXPECT_EQ(E::hizmetAdedi(*d, u"ps1"_s, u"yzc-x"_s), 8);
    EXPECT_EQ(E::hizmetTutari(*d, u"ps1"_s, d->yaziciHizmetleri.back(), 5), 750);

    // The first unit is paid by lines and keeps its price.
    Bill& b = oturum("ps1").bill;
    const QString ilk = b.lines().first().id;
    b.payLines({ilk}, PayMethod::nakit);
    EXPECT_FALSE(E::hizmetSat(*d, u"ps1"_s, u"yzc-x"_s, {.adet = 3}));
    const Bill& sonra = oturum("ps1").bill;
    ASSERT_EQ(sonra.lines().size(), 11);
    EXPECT_EQ(sonra.lines().first().id, ilk);
    EXPECT_EQ(sonra.lines().first().amount, 200);
    for (qsizetype i = 1; i < 11; ++i)
        EXPECT_EQ(sonra.lines()[i].amount, 150);
    EXPECT_TRUE(olaylar("hizmet_fiyat").isEmpty());

    // Ten units still reach the tier; nine put the rest back on the base price.
    EXPECT_FALSE(D::removeOneOfGroup(*d, u"ps1"_s, u"hizmet:yzc-x"_s));
    EXPECT_EQ(oturum("ps1").bill.rawTotal(), 200 + 9 * 150);
    EXPECT_FALSE(D::removeOneOfGroup(*d, u"ps1"_s, u"hizmet:yzc-x"_s));
    EXPECT_EQ(oturum("ps1").bill.rawTotal(), 9 * 200);
}

TEST_F(DegisiklikSatisTest, ElleYazilanHizmetTutari)
{
    E::yaziciHizmetiKaydet(*d, u"Fotokopi"_s, 100, u"yzc-f"_s, {});
    ac("ps1");
    // Equal to the computed total: an ordinary sale.
    EXPECT_FALSE(E::hizmetSat(*d, u"ps1"_s, u"yzc-f"_s, {.adet = 5, .toplam = 500}));
    EXPECT_EQ(oturum("ps1").bill.lines().size(), 5);
    EXPECT_TRUE(olaylar("hizmet_fiyat").isEmpty());

    EXPECT_EQ(E::hizmetSat(*d, u"ps1"_s, u"yzc-f"_s, {.adet = 5, .toplam = 400}),
              u"Tutarı değiştirmek için yetki gerekir."_s);
    EXPECT_EQ(E::hizmetSat(*d, u"ps1"_s, u"yzc-f"_s, {.adet = 5, .toplam = 0, .onaylayan = u"Müdür"_s}),
              u"Tutar gir."_s);

    // An approver who is the acting user is not named.
    EXPECT_FALSE(E::hizmetSat(*d, u"ps1"_s, u"yzc-f"_s, {.adet = 5, .toplam = 400, .onaylayan = u"Kerem"_s}));
    const BillLine l = oturum("ps1").bill.lines().back();
    EXPECT_EQ(l.title, u"Fotokopi · 5 adet"_s);
    EXPECT_EQ(l.detail, u"Elle yazıldı · hesaplanan 5 TL"_s);
    EXPECT_EQ(l.amount, 400);
    EXPECT_TRUE(l.grup->startsWith(u"hizmetElle:"_s));
    EXPECT_EQ(l.grup->mid(11), l.id.section(u'-', 2));
    EXPECT_EQ(olaylar("hizmet_fiyat"), QStringList{u"PS 1: 5 × Fotokopi elle 4 TL yazıldı (hesaplanan 5 TL)"_s});
    EXPECT_FALSE(var(bildirimler("hizmet_fiyat").back(), "onaylayan"));
    EXPECT_EQ(E::hizmetAdedi(*d, u"ps1"_s, u"yzc-f"_s), 5);

    EXPECT_FALSE(E::hizmetSat(*d, u"ps1"_s, u"yzc-f"_s, {.adet = 2, .toplam = 150, .onaylayan = u"Selin"_s}));
    EXPECT_TRUE(olaylar("hizmet_fiyat").last().endsWith(u" · onay: Selin"_s));
    EXPECT_EQ(metin(bildirimler("hizmet_fiyat").back(), "onaylayan"), u"Selin"_s);
}

TEST_F(DegisiklikSatisTest, HizmetSatisRetleri)
{
    E::yaziciHizmetiKaydet(*d, u"Tarama"_s, 0, u"yzc-t"_s, {});
    E::yaziciHizmetiKaydet(*d, u"Çıktı"_s, 200, u"yzc-c"_s, {});
    ac("ps1");
    EXPECT_EQ(E::hizmetSat(*d, u"ps9"_s, u"yzc-c"_s), u"Açık hesap yok."_s);
    EXPECT_EQ(E::hizmetSat(*d, u"ps1"_s, u"yok"_s), u"Hizmet bulunamadı."_s);
    EXPECT_EQ(E::hizmetSat(*d, u"ps1"_s, u"yzc-t"_s), u"Tarama için fiyat girilmemiş."_s);
    EXPECT_EQ(E::hizmetSat(*d, u"ps1"_s, u"yzc-c"_s, {.adet = 0}), u"Adet gir."_s);
    EXPECT_FALSE(E::hizmetSat(*d, u"ps1"_s, u"yzc-c"_s));
    oturum("ps1").bill.payAll(PayMethod::kart);
    EXPECT_EQ(E::hizmetSat(*d, u"ps1"_s, u"yzc-c"_s), u"Hesap ödendi."_s);
}

TEST_F(DegisiklikSatisTest, UsbUcretiKademedenArtisKadar)
{
    UsbTarifesi t;
    t.kademeler = {{499, 500}, {999, 1000}};
    t.mbUcretiAcik = false;
    t.yuvarlama = 0;
    t.ustSinir = 0;
    ayar->usbTarifesi = t;
    ayar->paket = Paket::multi;
    ayar->modulDegistir(Modul::usbUcret, true);
    const QString hizli = D::hizliSatisAc(*d);
    EXPECT_EQ(E::usbSat(*d, hizli, 0), u"MB gir."_s);
    EXPECT_FALSE(E::usbSat(*d, hizli, 400));
    EXPECT_EQ(E::usbTutari(*d, hizli, 200), 500);
    EXPECT_FALSE(E::usbSat(*d, hizli, 200));
    EXPECT_EQ(E::usbMb(*d, hizli), 600);
    EXPECT_EQ(tutarlar(d->oturumlar.find(hizli)->bill), (QList<qint64>{500, 500}));
    EXPECT_EQ(d->oturumlar.find(hizli)->bill.lines().back().detail, u"200 MB"_s);
    EXPECT_EQ(olaylar("usb").last(), d->oturumlar.find(hizli)->station.name + u": 200 MB USB, 5 TL"_s);
}

TEST_F(DegisiklikSatisTest, UsbSatisRetleri)
{
    ayar->paket = Paket::multi;
    ayar->modulDegistir(Modul::usbUcret, true);
    ac("ps1", 60);
    ac("ps2");
    EXPECT_EQ(E::usbSat(*d, u"ps1"_s, 100), u"Süreli oturumda USB ücreti alınmaz (usb salt okunur olsun)."_s);
    ayar->usbTarifesi.sureliKural = UsbSureliKural::kapali;
    EXPECT_EQ(E::usbSat(*d, u"ps1"_s, 100), u"Süreli oturumda USB ücreti alınmaz (usb kullanılmasın)."_s);
    EXPECT_EQ(E::usbSat(*d, u"ps3"_s, 100), u"Açık hesap yok."_s);
    ayar->modulDegistir(Modul::usbUcret, false);
    EXPECT_EQ(E::usbSat(*d, u"ps2"_s, 100), u"USB veri ücreti modülü kapalı."_s);
    EXPECT_TRUE(oturum("ps2").bill.lines().isEmpty());
}

TEST_F(DegisiklikSatisTest, BirFazlaBirEksik)
{
    E::yaziciHizmetiKaydet(*d, u"Çıktı"_s, 200, u"yzc-c"_s, {});
    E::wifiPaketiKaydet(*d, u"Saat"_s, 1000, u"w1"_s);
    E::wifiKodlariEkle(*d, u"w1"_s, u"K1 K2"_s);
    ac("ps1");
    urunSat("ps1", "kola");
    E::hizmetSat(*d, u"ps1"_s, u"yzc-c"_s);
    const QString wifiGrup = E::wifiSat(*d, u"ps1"_s, u"w1"_s).second ? *oturum("ps1").bill.lines().back().grup : QString();

    D::addOneOfGroup(*d, u"ps1"_s, u"kola"_s);
    D::addOneOfGroup(*d, u"ps1"_s, u"hizmet:yzc-c"_s);
    D::addOneOfGroup(*d, u"ps1"_s, wifiGrup);
    EXPECT_EQ(oturum("ps1").bill.rawTotal(), 2 * 4500 + 2 * 200 + 2 * 1000);
    EXPECT_TRUE(olaylar("urun").last().endsWith(u" · adisyonda + düğmesi"_s));

    // Taking the last Wi-Fi line off frees its code.
    EXPECT_FALSE(D::removeOneOfGroup(*d, u"ps1"_s, *oturum("ps1").bill.lines().back().grup));
    EXPECT_EQ(d->wifiKodlari[1].lineId, std::nullopt);
    EXPECT_TRUE(d->wifiKodlari[0].lineId.has_value());
}

} // namespace

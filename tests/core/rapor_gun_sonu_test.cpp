#include "rapor_test_yardim.h"

#include "core/saat.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace rapor_test;
using namespace Qt::StringLiterals;

namespace {

Tarih gunSonuAni(int gun, int saat, int dakika = 0) { return Tarih::yerel(2025, 3, gun, saat, dakika); }

class GunSonuTest : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(gunSonuAni(9, 2)); }
    void TearDown() override { saat::serbest(); }
};

// The expected amounts of the sample day: cash 500 TL opening + 465 TL,
// card 295 TL, transfer 295 TL.
RaporIslemleri::GunKapatma tamSayim()
{
    RaporIslemleri::GunKapatma g;
    g.sayilanNakit = 96500;
    g.sayilanKart = 29500;
    g.sayilanHavale = 29500;
    g.devir = 60000;
    return g;
}

Session acikOturum(const QString& masaId, bool hizli = false)
{
    Session s;
    s.station.id = masaId;
    s.oyunsuz = hizli;
    return s;
}

} // namespace

TEST_F(GunSonuTest, OrnekGunKapanir)
{
    auto d = ornekGun();
    StokHareket p;
    p.tur = StokTuru::personel;
    p.tarih = gunSonuAni(8, 19);
    p.adet = -2;
    p.birimMaliyet = 800;
    p.kasiyer = u"Mehmet"_s;
    d->stokHareketleri.ekle(p);
    d->bildirimler.ekle(json::Object{{"tur", "kacak_oyun"}, {"saat", json::tarihYaz(gunSonuAni(8, 21))}});
    d->bildirimler.ekle(json::Object{{"tur", "kacak_oyun"}, {"saat", json::tarihYaz(gunSonuAni(8, 5))}});
    const qsizetype bildirimSayisi = d->bildirimler.size();
    QSignalSpy sinyal(d.get(), &DareStore::degisti);

    RaporIslemleri::GunKapatma g = tamSayim();
    g.sayilanNakit = 96400;
    g.not_ = u"bozuk para"_s;
    g.beklenenGosterildi = true;
    g.zRaporu = 100000;
    g.sayim.insert(u"200"_s, 4);
    g.sayim.insert(u"100"_s, 1);
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, g), std::nullopt);
    EXPECT_EQ(sinyal.count(), 1);

    ASSERT_EQ(d->gunSonlari.size(), 2);
    const GunSonu& k = d->gunSonlari.back();
    EXPECT_TRUE(k.id.startsWith(u"z"_s));
    EXPECT_EQ(k.baslangic, gunSonuAni(8, 6));
    EXPECT_EQ(k.bitis, gunSonuAni(9, 2).addMs(1));
    EXPECT_EQ(k.kasiyer, d->cashier());
    EXPECT_EQ((std::array{k.beklenenNakit, k.sayilanNakit, k.beklenenKart, k.sayilanKart, k.beklenenHavale,
                          k.sayilanHavale}),
              (std::array<qint64, 6>{96500, 96400, 29500, 29500, 29500, 29500}));
    EXPECT_EQ(k.not_, u"bozuk para"_s);
    EXPECT_EQ(k.sayimYontemi, u"kupur"_s);

    // The summary is the report followed by the count.
    QStringList beklenenAnahtarlar = anahtarlar(RaporIslemleri::rapor(*d, gunSonuAni(8, 6), gunSonuAni(9, 2).addSecs(1)).toJson());
    beklenenAnahtarlar << u"acilis"_s << u"devir"_s << u"sayim"_s << u"sayimYontemi"_s << u"fissizSayisi"_s
                       << u"fissizTutar"_s << u"zRaporu"_s << u"zFark"_s;
    EXPECT_EQ(anahtarlar(k.ozet), beklenenAnahtarlar);
    const json::Okuyucu o(k.ozet);
    EXPECT_EQ(json::jInt(o["ciro"]), 115500);
    EXPECT_EQ(json::jInt(o["acilis"]), 50000);
    EXPECT_EQ(json::jInt(o["devir"]), 60000);
    EXPECT_EQ(json::yaz(o["sayim"]), R"({"200":4,"100":1})");
    EXPECT_EQ(json::jInt(o["fissizSayisi"]), 2);
    EXPECT_EQ(json::jInt(o["fissizTutar"]), 66500 + 5000);
    EXPECT_EQ(json::jInt(o["zFark"]), 100000 + 12500 + 71500 - 128000);

    ASSERT_EQ(d->bildirimler.size(), bildirimSayisi + 1);
    const json::Object& b = d->bildirimler.back();
    EXPECT_EQ(json::jStr(b.at("tur")), u"gun_sonu"_s);
    QStringList yukAnahtarlari = anahtarlar(b);
    yukAnahtarlari.removeFirst(); // tur, saat, yapan come first
    yukAnahtarlari.removeFirst();
    yukAnahtarlari.removeFirst();
    EXPECT_EQ(yukAnahtarlari.join(u','),
              u"ciro,nakit,kart,sayilan,fark,kartFark,havaleFark,toplamFark,not,hesapSayisi,ucretsiz,eksik,gider,"
              "fissizSayisi,fissizTutar,fissizler,zRaporu,zFark,personelMaliyet,personeller,kacakSayisi,"
              "gonderildi,mesaj"_s);
    const json::Okuyucu y(b);
    EXPECT_EQ((std::array{json::jInt(y["ciro"]), json::jInt(y["nakit"]), json::jInt(y["kart"]),
                          json::jInt(y["sayilan"]), json::jInt(y["fark"]), json::jInt(y["kartFark"]),
                          json::jInt(y["havaleFark"]), json::jInt(y["toplamFark"]), json::jInt(y["hesapSayisi"]),
                          json::jInt(y["ucretsiz"]), json::jInt(y["eksik"]), json::jInt(y["gider"])}),
              (std::array<qint64, 12>{115500, 46500, 27500, 96400, -100, 0, 0, -100, 6, 10000, 2500, 7000}));
    EXPECT_EQ(json::jStr(y["not"]), u"bozuk para"_s);
    EXPECT_EQ(json::jStrs(y["fissizler"]), (QStringList{u"PS 1 665 TL"_s, u"Hızlı satış 1 50 TL"_s}));
    EXPECT_EQ(json::jInt(y["personelMaliyet"]), 1600);
    EXPECT_EQ(json::jStrs(y["personeller"]), QStringList{u"Mehmet 16 TL"_s});
    EXPECT_EQ(json::jInt(y["kacakSayisi"]), 1);

    // The next period starts empty, with the carried-over cash.
    const DonemRaporu yeni = RaporIslemleri::donemRaporu(*d);
    EXPECT_EQ(yeni.bas, gunSonuAni(9, 2).addMs(1));
    EXPECT_EQ(yeni.hesapSayisi, 0);
    EXPECT_EQ(RaporIslemleri::acilisNakdi(*d), 60000);
    EXPECT_EQ(RaporIslemleri::beklenenNakit(*d), 60000);
}

TEST_F(GunSonuTest, IlkGunSonuIkiBinYilindanBaslar)
{
    auto d = DareStore::bos();
    d->hesaplar.ekle(tekOdemeli(u"ps1"_s, 5000, PayMethod::nakit, Tarih::yerel(2001, 5, 5, 12)));
    RaporIslemleri::GunKapatma g;
    g.sayilanNakit = 5000;
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, g), std::nullopt);
    EXPECT_EQ(d->gunSonlari.back().baslangic, Tarih::yerel(2000, 1, 1));
    EXPECT_EQ(d->gunSonlari.back().beklenenNakit, 5000);
    EXPECT_EQ(json::jInt(json::Okuyucu(d->gunSonlari.back().ozet)["acilis"]), 0);
}

TEST_F(GunSonuTest, AcikHesaplarSecilenBitisYoksaEngeller)
{
    auto d = ornekGun();
    d->oturumlar.insert(u"ps1"_s, acikOturum(u"ps1"_s));
    d->oturumlar.insert(u"hizli-1"_s, acikOturum(u"hizli-1"_s, true));
    QSignalSpy sinyal(d.get(), &DareStore::degisti);

    EXPECT_EQ(RaporIslemleri::gunuKapat(*d, tamSayim()),
              u"Açık 2 hesap var. Gün sonu almadan önce hesapları kapat."_s);
    EXPECT_EQ(d->gunSonlari.size(), 1);
    EXPECT_EQ(sinyal.count(), 0);

    // With an end chosen before the open bills, the day closes there; the
    // later sales stay for the next period.
    ASSERT_EQ(d->gunSonuBitisiSec(gunSonuAni(8, 14)), std::nullopt);
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, tamSayim()), std::nullopt);
    const GunSonu& k = d->gunSonlari.back();
    EXPECT_EQ(k.bitis, gunSonuAni(8, 14));
    EXPECT_EQ(json::jInt(json::Okuyucu(k.ozet)["hesapSayisi"]), 2);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->bildirimler.back())["bitis"]), u"2025-03-08T14:00:00.000"_s);
    EXPECT_FALSE(d->gunSonuBitisi().has_value());
    EXPECT_EQ(RaporIslemleri::donemRaporu(*d).hesapSayisi, 4);
}

TEST_F(GunSonuTest, SecilenBitisDonemBasindanSonraOlmali)
{
    auto d = ornekGun();
    ASSERT_EQ(d->gunSonuBitisiSec(gunSonuAni(8, 6).addMs(1)), std::nullopt);
    // Another register's day end moved the period start meanwhile.
    GunSonu araya = d->gunSonlari.back();
    araya.id = u"z2"_s;
    araya.bitis = gunSonuAni(8, 6).addMs(1);
    d->gunSonlari.ekle(araya);
    EXPECT_EQ(RaporIslemleri::gunuKapat(*d, tamSayim()), u"Seçilen bitiş son gün sonundan önce. Bitişi yeniden seç."_s);
    EXPECT_EQ(d->gunSonuBitisi(), gunSonuAni(8, 6).addMs(1));
    EXPECT_EQ(d->gunSonlari.size(), 2);

    d->gunSonlari.sil(1);
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, tamSayim()), std::nullopt);
    EXPECT_EQ(d->gunSonlari.back().bitis, gunSonuAni(8, 6).addMs(1));
}

TEST_F(GunSonuTest, FarkAciklamasi)
{
    struct Durum
    {
        const char* ad;
        qint64 nakit, kart, havale;
        QString not_;
        bool gosterildi;
        bool kapanir;
        bool notGider;
    };
    const Durum durumlar[] = {
        {"tutuyor, gösterildi", 96500, 29500, 29500, {}, true, true, false},
        {"nakit eksik, not boşluk", 96400, 29500, 29500, u"   "_s, true, false, false},
        {"nakit eksik, not var", 96400, 29500, 29500, u"bozuk para"_s, true, true, true},
        {"nakit eksik, gösterilmedi", 96400, 29500, 29500, {}, false, true, true},
        {"kart fazla havale eksik", 96500, 30000, 29000, {}, true, false, false},
        {"kart fazla havale eksik, not var", 96500, 30000, 29000, u"POS ertesi gün"_s, true, true, true},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        auto d = ornekGun();
        RaporIslemleri::GunKapatma g = tamSayim();
        g.sayilanNakit = c.nakit;
        g.sayilanKart = c.kart;
        g.sayilanHavale = c.havale;
        g.not_ = c.not_;
        g.beklenenGosterildi = c.gosterildi;
        const auto sonuc = RaporIslemleri::gunuKapat(*d, g);
        if (!c.kapanir) {
            EXPECT_EQ(sonuc, u"Kasada fark var. Günü kapatmak için farkın açıklamasını yaz."_s);
            EXPECT_EQ(d->gunSonlari.size(), 1);
            continue;
        }
        ASSERT_EQ(sonuc, std::nullopt);
        const json::Okuyucu y(d->bildirimler.back());
        EXPECT_EQ(json::jInt(y["fark"]), c.nakit - 96500);
        EXPECT_EQ(json::jInt(y["kartFark"]), c.kart - 29500);
        EXPECT_EQ(json::jInt(y["havaleFark"]), c.havale - 29500);
        EXPECT_EQ(json::jInt(y["toplamFark"]), c.nakit + c.kart + c.havale - 96500 - 59000);
        EXPECT_EQ(y.varMi("not"), c.notGider);
    }
}

TEST_F(GunSonuTest, ZRaporuVeFissizListesi)
{
    auto d = DareStore::bos();
    for (int i = 0; i < 31; ++i) {
        json::Object k = tekOdemeli(u"ps1"_s, 1000, PayMethod::nakit, gunSonuAni(8, 10, i));
        k["fis"] = false;
        if (i == 30)
            k.erase("masa");
        d->hesaplar.ekle(std::move(k));
    }
    RaporIslemleri::GunKapatma g;
    g.sayilanNakit = 31000;
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, g), std::nullopt);
    const json::Okuyucu y(d->bildirimler.back());
    EXPECT_EQ(json::jInt(y["fissizSayisi"]), 31);
    EXPECT_EQ(json::jInt(y["fissizTutar"]), 31000);
    EXPECT_EQ(json::jStrs(y["fissizler"]).size(), 30);
    EXPECT_EQ(json::jStrs(y["fissizler"]).front(), u"PS1 10 TL"_s);
    EXPECT_FALSE(y.varMi("zRaporu"));
    EXPECT_FALSE(y.varMi("zFark"));
    EXPECT_FALSE(y.varMi("personelMaliyet"));
    EXPECT_FALSE(json::Okuyucu(d->gunSonlari.back().ozet).varMi("zFark"));

    // A Z total of 0 is a total given: the whole receipted turnover is
    // missing from it.
    saat::sabitle(gunSonuAni(9, 12));
    d->hesaplar.ekle(tekOdemeli(u"ps2"_s, 4000, PayMethod::kart, gunSonuAni(9, 11)));
    g = {};
    g.sayilanKart = 4000;
    g.zRaporu = 0;
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, g), std::nullopt);
    EXPECT_EQ(json::jInt(json::Okuyucu(d->bildirimler.back())["zFark"]), -4000);
    EXPECT_EQ(json::jInt(json::Okuyucu(d->gunSonlari.back().ozet)["zRaporu"]), 0);
    EXPECT_FALSE(json::Okuyucu(d->gunSonlari.back().ozet).varMi("fissizSayisi"));
}

TEST_F(GunSonuTest, GercekOturumdanGunSonuna)
{
    // A session opened, stopped and closed by the floor's own operations
    // reaches the report and the day end as written.
    namespace D = DareIslemleri;
    auto d = DareStore::bos();
    saat::sabitle(gunSonuAni(8, 14));
    ASSERT_EQ(D::openSession(*d, *d->stationById(u"ps1"_s), 2, std::nullopt, std::nullopt), std::nullopt);
    ASSERT_EQ(D::openSession(*d, *d->stationById(u"ps2"_s), 2, std::nullopt, std::nullopt), std::nullopt);
    saat::sabitle(gunSonuAni(8, 15));
    D::stopForBill(*d, u"ps1"_s);
    d->oturumlar.find(u"ps1"_s)->bill.payAll(PayMethod::nakit);
    D::closeSession(*d, u"ps1"_s);

    const DonemRaporu r = RaporIslemleri::donemRaporu(*d);
    EXPECT_EQ(r.hesapSayisi, 1);
    EXPECT_EQ(r.oyunCirosu, 40000);
    EXPECT_EQ(r.nakit(), 40000);
    EXPECT_EQ(r.oynananDakika, 60);
    EXPECT_EQ(r.saatlikAcilis[14], 1);
    EXPECT_EQ(r.masaGelirleri.find(u"ps1"_s)->dakika, 60);
    EXPECT_EQ(r.masaCirolari.value(u"PS 1"_s), 40000);

    EXPECT_EQ(RaporIslemleri::gunuKapat(*d, {}), u"Açık 1 hesap var. Gün sonu almadan önce hesapları kapat."_s);
    D::stopForBill(*d, u"ps2"_s);
    d->oturumlar.find(u"ps2"_s)->bill.payAll(PayMethod::kart);
    D::closeSession(*d, u"ps2"_s);
    RaporIslemleri::GunKapatma g;
    g.sayilanNakit = 40000;
    g.sayilanKart = 40000;
    g.beklenenGosterildi = true;
    ASSERT_EQ(RaporIslemleri::gunuKapat(*d, g), std::nullopt);
    EXPECT_EQ(json::jInt(json::Okuyucu(d->gunSonlari.back().ozet)["ciro"]), 80000);
}

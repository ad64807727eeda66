#include "rapor_test_yardim.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "ortak/bellek_olcumu.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <random>

using namespace rapor_test;
using namespace Qt::StringLiterals;

namespace {

Tarih donemAni(int gun, int saat, int dakika = 0) { return Tarih::yerel(2025, 3, gun, saat, dakika); }

class DonemRaporuTest : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(donemAni(9, 2)); }
    void TearDown() override { saat::serbest(); }
};

template <typename K, typename V>
std::vector<std::pair<K, V>> donemOgeleri(const SiraliHarita<K, V>& h)
{
    return {h.begin(), h.end()};
}

template <typename E>
std::vector<std::pair<E, qint64>> donemOgeleri(const EnumToplami<E>& h)
{
    return {h.begin(), h.end()};
}

using Sayilar = std::vector<std::pair<QString, qint64>>;
using Yontemler = std::vector<std::pair<PayMethod, qint64>>;

} // namespace

TEST_F(DonemRaporuTest, OrnekGununRaporuRakamRakam)
{
    auto d = ornekGun();
    const DonemRaporu r = RaporIslemleri::donemRaporu(*d);

    EXPECT_EQ(r.bas, donemAni(8, 6));
    EXPECT_EQ(r.son, donemAni(9, 2).addSecs(1));
    EXPECT_EQ(r.hesapSayisi, 6);
    EXPECT_EQ(r.hizliSatisSayisi, 1);
    EXPECT_EQ(r.hesapToplami, 128000);
    EXPECT_EQ(r.oyunCirosu, 120000);
    EXPECT_EQ(r.urunCirosu, 11200);
    EXPECT_EQ(r.digerCiro, -3500);
    EXPECT_EQ(r.indirimToplami, 1500);
    EXPECT_EQ(r.hediyeToplami, 2000);
    EXPECT_EQ(r.yuvarlama, 300);
    EXPECT_EQ(r.ucretsizTutar, 12500);
    EXPECT_EQ(r.ucretsizSayisi, 1);
    EXPECT_EQ(r.eksikTutar, 2500);
    EXPECT_EQ(r.ucretsizIptalSayisi, 1);
    EXPECT_EQ(r.ucretsizOturumSayisi, 1);
    EXPECT_EQ(r.oynananDakika, 90 + 60 + 20 + 90 + 3);

    EXPECT_EQ(donemOgeleri(r.odemeler), (Yontemler{{PayMethod::nakit, 57500}, {PayMethod::kart, 26500},
                                             {PayMethod::havale, 26500}, {PayMethod::veresiye, 5000}}));
    EXPECT_EQ(donemOgeleri(r.yontemNet), (Yontemler{{PayMethod::nakit, 46500}, {PayMethod::kart, 27500},
                                              {PayMethod::havale, 29500}, {PayMethod::veresiye, 5000}}));
    using T = DareHareketTuru;
    EXPECT_EQ(donemOgeleri(r.hareketler),
              (std::vector<std::pair<T, qint64>>{{T::gider, -7000}, {T::digerGelir, 3000}, {T::jeton, 4000},
                                                 {T::tahsilat, 10000}, {T::nakitCikis, -20000},
                                                 {T::depozitoIade, -3000}, {T::kapora, 6000}}));
    ASSERT_EQ(r.dareNet.size(), 2);
    EXPECT_EQ(donemOgeleri(*r.dareNet.find(u"Ana kasa"_s)),
              (Yontemler{{PayMethod::nakit, 46500}, {PayMethod::kart, 21500}, {PayMethod::veresiye, 5000},
                         {PayMethod::havale, 3000}}));
    EXPECT_EQ(donemOgeleri(*r.dareNet.find(u"Ek kasa 1"_s)), (Yontemler{{PayMethod::havale, 26500}, {PayMethod::kart, 6000}}));

    // Expenses are counted positive; credit collections and manual cash stay
    // out of the other incomes.
    EXPECT_EQ(r.giderToplami, 7000);
    EXPECT_EQ(r.digerGelirler(), 3000 + 4000 - 3000 + 6000);
    EXPECT_EQ(r.ciro(), 115500);
    EXPECT_EQ(r.toplamGelir(), 128000 + 10000 - 12500);
    EXPECT_EQ(r.net(), 125500 - 7000);
    EXPECT_EQ(r.nakit(), 46500);
    EXPECT_EQ(r.kart(), 27500);
    EXPECT_EQ(r.havale(), 29500);
    EXPECT_DOUBLE_EQ(r.ortalamaHesap(), 115500.0 / 6);

    EXPECT_EQ(donemOgeleri(r.urunAdetleri), (Sayilar{{u"p1"_s, 4}, {u"p2"_s, 1}}));
    EXPECT_EQ(donemOgeleri(r.urunTutarlari), (Sayilar{{u"p1"_s, 10000}, {u"p2"_s, 1200}}));
    EXPECT_EQ(donemOgeleri(r.oyunDakikalari), (Sayilar{{u"g1"_s, 90}, {u"-"_s, 60}}));
    EXPECT_EQ(donemOgeleri(r.masaCirolari), (Sayilar{{u"PS 1"_s, 66500}, {u"PS 2"_s, 26500}, {u"PS 3"_s, 0}, {u"PS 4"_s, 17500}}));
    EXPECT_EQ(donemOgeleri(r.kasiyerCirolari), (Sayilar{{u"Ayşe"_s, 89000}, {u"Mehmet"_s, 26500}}));
    // The business day runs past midnight; the days are calendar days.
    EXPECT_EQ(r.gunlukCirolar, (QMap<QDate, qint64>{{QDate(2025, 3, 8), 115500}, {QDate(2025, 3, 9), 0}}));
    std::array<qint64, 24> saatler{};
    saatler[0] = saatler[10] = saatler[12] = saatler[15] = saatler[22] = 1;
    EXPECT_EQ(r.saatlikAcilis, saatler);

    ASSERT_EQ(r.eksikler.size(), 1u);
    EXPECT_EQ(json::yaz(r.eksikler[0]),
              R"({"hesap":20000,"alinan":17500,"eksik":2500,"masa":"PS 4","saat":"2025-03-08T23:30:00.000"})");

    // Per table: the rounding goes to the table's other income, the free
    // amounts come off it.
    ASSERT_EQ(r.masaGelirleri.size(), 4);
    const MasaGeliri& ps1 = *r.masaGelirleri.find(u"ps1"_s);
    EXPECT_EQ(ps1.masa, u"PS 1"_s);
    EXPECT_EQ((std::array{ps1.oyun, ps1.urun, ps1.diger, ps1.dakika, ps1.hesapSayisi}),
              (std::array<qint64, 5>{60000, 6200, 300, 90, 1}));
    const MasaGeliri& ps2 = *r.masaGelirleri.find(u"ps2"_s);
    EXPECT_EQ((std::array{ps2.oyun, ps2.diger, ps2.dakika, ps2.hesapSayisi}), (std::array<qint64, 4>{30000, -3500, 63, 2}));
    EXPECT_EQ(r.masaGelirleri.find(u"ps3"_s)->diger, -10000);
    EXPECT_EQ(r.masaGelirleri.find(u"ps4"_s)->diger, -2500);
}

TEST_F(DonemRaporuTest, JsonAnahtarSirasi)
{
    auto d = ornekGun();
    const json::Object o = RaporIslemleri::donemRaporu(*d).toJson();
    EXPECT_EQ(anahtarlar(o).join(u','),
              u"dareNet,bas,son,hesapSayisi,hizliSatisSayisi,hesapToplami,ciro,oyunCirosu,urunCirosu,digerCiro,"
              "ekipmanCirosu,hizmetCirosu,yuvarlama,ucretsizTutar,ucretsizSayisi,ucretsizIptalSayisi,eksikTutar,"
              "odemeler,hareketler,yontemNet,giderToplami,oynananDakika,urunAdetleri"_s);
    EXPECT_EQ(json::yaz(o.at("dareNet")),
              R"({"Ana kasa":{"nakit":46500,"kart":21500,"veresiye":5000,"havale":3000},"Ek kasa 1":{"havale":26500,"kart":6000}})");
    EXPECT_EQ(json::jStr(o.at("bas")), u"2025-03-08T06:00:00.000"_s);
    EXPECT_EQ(json::yaz(o.at("odemeler")), R"({"nakit":57500,"kart":26500,"havale":26500,"veresiye":5000})");
    EXPECT_EQ(json::yaz(o.at("hareketler")),
              R"({"gider":-7000,"digerGelir":3000,"jeton":4000,"tahsilat":10000,"nakitCikis":-20000,"depozitoIade":-3000,"kapora":6000})");
    EXPECT_EQ(json::yaz(o.at("urunAdetleri")), R"({"p1":4,"p2":1})");
    EXPECT_EQ(json::jInt(o.at("ciro")), 115500);

    // One register only: no per-register split.
    auto tek = DareStore::bos();
    tek->hesaplar.ekle(tekOdemeli(u"ps1"_s, 5000, PayMethod::nakit, donemAni(8, 12)));
    EXPECT_FALSE(RaporIslemleri::donemRaporu(*tek).toJson().contains("dareNet"));
}

TEST_F(DonemRaporuTest, BosAralik)
{
    auto d = ornekGun();
    const DonemRaporu r = RaporIslemleri::rapor(*d, donemAni(1, 0), donemAni(2, 0));
    EXPECT_EQ(r.hesapSayisi, 0);
    EXPECT_EQ(r.hesapToplami, 0);
    EXPECT_TRUE(r.odemeler.isEmpty());
    EXPECT_TRUE(r.hareketler.isEmpty());
    EXPECT_TRUE(r.masaGelirleri.isEmpty());
    EXPECT_EQ(r.saatlikAcilis, (std::array<qint64, 24>{}));
    EXPECT_EQ(r.ortalamaHesap(), 0.0);
    // A range that ends where it starts holds nothing either.
    EXPECT_EQ(RaporIslemleri::rapor(*d, donemAni(8, 12), donemAni(8, 12)).hesapSayisi, 0);
}

TEST_F(DonemRaporuTest, AralikBasDahilSonHaric)
{
    auto d = DareStore::bos();
    d->hesaplar.ekle(tekOdemeli(u"ps1"_s, 1000, PayMethod::nakit, donemAni(8, 10)));
    d->hesaplar.ekle(tekOdemeli(u"ps2"_s, 2000, PayMethod::nakit, donemAni(8, 12)));
    d->dareHareketleri.ekle(hareket(DareHareketTuru::jeton, 300, PayMethod::nakit, donemAni(8, 10)));
    d->dareHareketleri.ekle(hareket(DareHareketTuru::jeton, 400, PayMethod::nakit, donemAni(8, 12)));
    const DonemRaporu r = RaporIslemleri::rapor(*d, donemAni(8, 10), donemAni(8, 12));
    EXPECT_EQ(r.hesapToplami, 1000);
    EXPECT_EQ(r.nakit(), 1300);
    const DonemRaporu mikro = RaporIslemleri::rapor(*d, donemAni(8, 10).addUs(1), donemAni(8, 12).addUs(1));
    EXPECT_EQ(mikro.hesapToplami, 2000);
    EXPECT_EQ(mikro.nakit(), 2400);
}

TEST_F(DonemRaporuTest, BozukKayitlarRaporuDurdurmaz)
{
    auto d = DareStore::bos();
    d->hesaplar.ekle(json::Object{
        {"id", "A-1"}, {"closedAt", "2025-03-08T10:00:00.000"}, {"total", "2500"}, {"freeTotal", 12.9},
        {"masaId", "ps1"}, {"masa", 7}, {"cashier", json::Value()},
        {"lines", json::Array{1, json::Object{{"kind", 3}, {"amount", "1500"}, {"id", "indirim-x"}},
                              json::Object{{"kind", "urun"}, {"amount", 1000}, {"grup", 5}}}},
        {"payments", json::Array{"x", json::Object{{"method", "pos"}, {"amount", "2000"}},
                                 json::Object{{"method", "aktarim"}, {"amount", 300}},
                                 json::Object{{"method", "ucretsiz"}, {"amount", 12}}}}});
    // Unreadable closing time: placed at the epoch.
    d->hesaplar.ekle(json::Object{{"id", "A-2"}, {"closedAt", "dün"}, {"total", 999}});

    const DonemRaporu r = RaporIslemleri::rapor(*d, donemAni(8, 0), donemAni(9, 0));
    EXPECT_EQ(r.hesapSayisi, 1);
    EXPECT_EQ(r.hesapToplami, 2500);
    EXPECT_EQ(r.ucretsizTutar, 12);
    EXPECT_EQ(r.digerCiro, 1500);
    EXPECT_EQ(r.indirimToplami, -1500);
    EXPECT_EQ(r.urunCirosu, 1000);
    EXPECT_TRUE(r.urunTutarlari.isEmpty()); // a product id that is no text
    // An unknown method is cash; moved and free amounts are no money taken.
    EXPECT_EQ(donemOgeleri(r.odemeler), (Yontemler{{PayMethod::nakit, 2000}}));
    EXPECT_EQ(donemOgeleri(r.masaCirolari), (Sayilar{{u"7"_s, 2488}}));
    EXPECT_EQ(donemOgeleri(r.kasiyerCirolari), (Sayilar{{QString(), 2488}}));

    EXPECT_EQ(RaporIslemleri::rapor(*d, Tarih::fromUs(0), Tarih::fromUs(1)).hesapToplami, 999);
}

TEST_F(DonemRaporuTest, BirlesenHesapMasalaraDagilir)
{
    // PS 2's bill merged into PS 1's: each table keeps its own lines and
    // minutes, and both starts count in the hours.
    auto d = DareStore::bos();
    Bill b(u"A-1"_s, u"PS 1"_s);
    b.addLine(oyun(40000));
    b.addLine(satir(u"oyun-0~bk1"_s, LineKind::birlesenOyun, 20000));
    b.addLine(satir(u"p1-1-1~bk1"_s, LineKind::urun, 2500, u"p1"_s));
    b.payAll(PayMethod::nakit, {.at = donemAni(8, 14)});
    json::Object k = kapat(b, {.masaId = u"ps1"_s, .masa = u"PS 1"_s, .bas = donemAni(8, 12), .kapanis = donemAni(8, 14)});
    k["oynananDk"] = 120 + 45;
    k["birlesenler"] = json::Array{json::Object{
        {"masaId", "ps2"}, {"masa", "PS 2"}, {"baslangic", json::tarihYaz(donemAni(8, 9, 15))}, {"oynananDk", 45},
        {"kalemler", json::Object{{"oyun", 20000}, {"urun", 2500}}}}};
    d->hesaplar.ekle(std::move(k));

    const DonemRaporu r = RaporIslemleri::rapor(*d, donemAni(8, 0), donemAni(9, 0));
    const MasaGeliri& a = *r.masaGelirleri.find(u"ps1"_s);
    const MasaGeliri& m = *r.masaGelirleri.find(u"ps2"_s);
    EXPECT_EQ((std::array{a.oyun, a.urun, a.dakika, a.hesapSayisi}), (std::array<qint64, 4>{40000, 0, 120, 1}));
    EXPECT_EQ(m.masa, u"PS 2"_s);
    EXPECT_EQ((std::array{m.oyun, m.urun, m.dakika, m.hesapSayisi}), (std::array<qint64, 4>{20000, 2500, 45, 1}));
    EXPECT_EQ(r.oyunCirosu, 60000);
    EXPECT_EQ(r.saatlikAcilis[12], 1);
    EXPECT_EQ(r.saatlikAcilis[9], 1);
    EXPECT_EQ(r.hesapSayisi, 1);
}

TEST_F(DonemRaporuTest, IsGunuGeceYarisiniAsar)
{
    // The business day ends at 06:00: a day's report runs from 06:00 to
    // 06:00 and takes the sales after midnight, not those after 06:00.
    auto d = DareStore::bos();
    d->hesaplar.ekle(tekOdemeli(u"ps1"_s, 10000, PayMethod::nakit, donemAni(8, 23, 30)));
    d->hesaplar.ekle(tekOdemeli(u"ps2"_s, 20000, PayMethod::kart, donemAni(9, 3)));
    d->hesaplar.ekle(tekOdemeli(u"ps3"_s, 40000, PayMethod::nakit, donemAni(9, 5, 59)));
    d->hesaplar.ekle(tekOdemeli(u"ps4"_s, 80000, PayMethod::nakit, donemAni(9, 6)));
    d->dareHareketleri.ekle(hareket(DareHareketTuru::gider, -1000, PayMethod::nakit, donemAni(9, 4)));

    const DonemRaporu r = RaporIslemleri::rapor(*d, donemAni(8, 6), donemAni(9, 6));
    EXPECT_EQ(r.hesapSayisi, 3);
    EXPECT_EQ(r.ciro(), 70000);
    EXPECT_EQ(r.nakit(), 10000 + 40000 - 1000);
    EXPECT_EQ(r.kart(), 20000);
    EXPECT_EQ(r.gunlukCirolar, (QMap<QDate, qint64>{{QDate(2025, 3, 8), 10000}, {QDate(2025, 3, 9), 60000}}));
    EXPECT_EQ(RaporIslemleri::rapor(*d, donemAni(9, 6), donemAni(10, 6)).ciro(), 80000);
}

TEST_F(DonemRaporuTest, BeklenenTutarlar)
{
    auto d = ornekGun();
    EXPECT_EQ(RaporIslemleri::acilisNakdi(*d), 50000);
    EXPECT_EQ(RaporIslemleri::beklenenNakit(*d), 50000 + 46500);
    EXPECT_EQ(RaporIslemleri::gunSonuBeklenenNakit(*d), 50000 + 46500);
    // Card: payments, the deposit return and the secondary register's
    // deposit; the expense paid by card does not lower the POS slip.
    EXPECT_EQ(RaporIslemleri::beklenenKart(*d), 26500 - 3000 + 6000);
    EXPECT_EQ(RaporIslemleri::beklenenHavale(*d), 26500 + 3000);
    EXPECT_EQ(RaporIslemleri::yontemGirisi(*d, PayMethod::veresiye, donemAni(8, 6), donemAni(9, 6)), 5000);

    // Cash taken out lowers the drawer; an expense by card leaves the card
    // takings as they were.
    RaporIslemleri::nakitHareket(*d, u"Patrona"_s, false, 20000);
    RaporIslemleri::dareHareketiEkle(*d, DareHareketTuru::gider, -5000, PayMethod::kart, u"Kırtasiye"_s);
    EXPECT_EQ(RaporIslemleri::beklenenNakit(*d), 96500 - 20000);
    EXPECT_EQ(RaporIslemleri::beklenenKart(*d), 29500);

    // A chosen end cuts the day-end figures but not the drawer of now.
    ASSERT_FALSE(d->gunSonuBitisiSec(donemAni(8, 12)));
    EXPECT_EQ(RaporIslemleri::gunSonuBeklenenNakit(*d), 50000 + 40000 - 5000);
    EXPECT_EQ(RaporIslemleri::beklenenKart(*d), 26500 - 2000 + 2000);
    EXPECT_EQ(RaporIslemleri::beklenenNakit(*d), 76500);
    EXPECT_EQ(RaporIslemleri::gunSonuRaporu(*d).son, donemAni(8, 12));
}

TEST_F(DonemRaporuTest, FissizHesaplar)
{
    auto d = ornekGun();
    const auto l = RaporIslemleri::gunSonuFissiz(*d);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(json::jStr(l[0].at("id")), u"A-1"_s);
    EXPECT_EQ(json::jStr(l[1].at("id")), u"A-3"_s);
    EXPECT_TRUE(RaporIslemleri::fissizHesaplar(*d, donemAni(8, 12), donemAni(8, 14)).empty());
}

TEST_F(DonemRaporuTest, SimulatorSalonuYalnizKiralikMakineleriSayar)
{
    AppSettings ayar;
    ayar.paket = Paket::jova;
    auto d = DareStore::bos();
    d->ayarlar = &ayar;
    d->hesaplar.ekle(tekOdemeli(u"jova_k1"_s, 30000, PayMethod::nakit, donemAni(8, 10)));
    d->hesaplar.ekle(tekOdemeli(u"ps1"_s, 5000, PayMethod::nakit, donemAni(8, 11)));
    d->dareHareketleri.ekle(hareket(DareHareketTuru::gider, -4000, PayMethod::nakit, donemAni(8, 12)));
    d->dareHareketleri.ekle(hareket(DareHareketTuru::nakitCikis, -1000, PayMethod::nakit, donemAni(8, 12)));
    d->dareHareketleri.ekle(hareket(DareHareketTuru::tahsilat, 2000, PayMethod::nakit, donemAni(8, 12)));
    const DonemRaporu r = RaporIslemleri::rapor(*d, donemAni(8, 0), donemAni(9, 0));
    EXPECT_EQ(r.hesapToplami, 30000);
    EXPECT_EQ(r.giderToplami, 0);
    EXPECT_EQ(r.nakit(), 30000 - 1000 + 2000);
}

TEST_F(DonemRaporuTest, SaatGeriAlininceKenardakiHesaplarKaybolmaz)
{
    // The list is in order of closing; a clock put back by an hour leaves a
    // stretch of earlier times after later ones. Every range must still
    // find exactly the records whose closing time lies in it.
    auto d = DareStore::bos();
    std::mt19937 zar(7);
    std::vector<std::pair<Tarih, qint64>> kayitlar;
    Tarih t = donemAni(1, 8);
    for (int i = 0; i < 3000; ++i) {
        t = t.addSecs(std::uniform_int_distribution<int>(30, 900)(zar));
        if (i == 1700)
            t = t.addMins(-60);
        const qint64 tutar = qint64(i + 1) * 500;
        d->hesaplar.ekle(tekOdemeli(u"ps1"_s, tutar, PayMethod::nakit, t));
        kayitlar.emplace_back(t, tutar);
    }
    const Tarih ilk = kayitlar.front().first;
    const qint64 aralik = ilk.usTo(kayitlar.back().first);
    for (int deneme = 0; deneme < 300; ++deneme) {
        Tarih bas = ilk.addUs(std::uniform_int_distribution<qint64>(-Tarih::usGun, aralik)(zar));
        Tarih son = bas.addUs(std::uniform_int_distribution<qint64>(0, aralik / 4)(zar));
        if (deneme < 20) // edges on a record's closing time exactly
            bas = kayitlar[std::size_t(1650 + deneme * 5)].first;
        qint64 beklenen = 0;
        for (const auto& [kapanis, tutar] : kayitlar)
            if (!kapanis.isBefore(bas) && kapanis.isBefore(son))
                beklenen += tutar;
        ASSERT_EQ(RaporIslemleri::rapor(*d, bas, son).hesapToplami, beklenen) << bas.iso().toStdString();
    }
}

namespace {

// What a plain filter over the whole list finds for [bas, son): the count,
// the sum of totals, the card payments and the ids of the bills without
// receipt, in list order.
struct Beklenen
{
    qint64 sayi = 0;
    qint64 toplam = 0;
    qint64 kart = 0;
    QStringList fissiz;
};

Beklenen duzSuzgec(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    Beklenen b;
    for (const json::Object& k : DareIslemleri::hesaplarArasi(d, bas, son)) {
        const json::Okuyucu j(k);
        ++b.sayi;
        b.toplam += json::jInt(j["total"]);
        for (const json::Object& p : json::jMaps(j["payments"]))
            if (json::jStr(json::Okuyucu(p)["method"]) == u"kart"_s)
                b.kart += json::jInt(json::Okuyucu(p)["amount"]);
        if (j["fis"].is_bool() && !j["fis"].get_bool())
            b.fissiz << json::jStr(j["id"]);
    }
    return b;
}

Beklenen raporla(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    const DonemRaporu r = RaporIslemleri::rapor(d, bas, son);
    Beklenen b{r.hesapSayisi, r.hesapToplami, RaporIslemleri::yontemGirisi(d, PayMethod::kart, bas, son), {}};
    for (const json::Object& k : RaporIslemleri::fissizHesaplar(d, bas, son))
        b.fissiz << json::jStr(json::Okuyucu(k)["id"]);
    return b;
}

void donemAyni(const Beklenen& rapor, const Beklenen& duz, const Tarih& bas, const Tarih& son)
{
    const std::string aralik = bas.iso().toStdString() + " – " + son.iso().toStdString();
    ASSERT_EQ(rapor.sayi, duz.sayi) << aralik;
    ASSERT_EQ(rapor.toplam, duz.toplam) << aralik;
    ASSERT_EQ(rapor.kart, duz.kart) << aralik;
    ASSERT_EQ(rapor.fissiz, duz.fissiz) << aralik;
}

json::Object kartliHesap(qint64 no, const Tarih& kapanis)
{
    json::Object k = tekOdemeli(u"ps1"_s, (no + 1) * 100, no % 3 == 0 ? PayMethod::kart : PayMethod::nakit, kapanis);
    k["id"] = json::str(u"H"_s + QString::number(no));
    k["fis"] = no % 5 != 0;
    return k;
}

} // namespace

TEST_F(DonemRaporuTest, SaatBirGunIleriGidipDuzelinceGununHesaplariTamSayilir)
{
    // 300 bills on 10 March, 400 while the register's clock read 11 March,
    // then 300 more on 10 March once it was put right.
    auto d = DareStore::bos();
    qint64 no = 0;
    Tarih t = donemAni(10, 9);
    for (int i = 0; i < 300; ++i)
        d->hesaplar.ekle(kartliHesap(no++, t = t.addSecs(60)));
    for (int i = 0; i < 400; ++i)
        d->hesaplar.ekle(kartliHesap(no++, t.addDays(1).addSecs(i * 20)));
    for (int i = 0; i < 300; ++i)
        d->hesaplar.ekle(kartliHesap(no++, t = t.addSecs(60)));

    const DonemRaporu r = RaporIslemleri::rapor(*d, donemAni(10, 0), donemAni(11, 0));
    EXPECT_EQ(r.hesapSayisi, 600);
    donemAyni(raporla(*d, donemAni(10, 0), donemAni(11, 0)), duzSuzgec(*d, donemAni(10, 0), donemAni(11, 0)), donemAni(10, 0), donemAni(11, 0));
    donemAyni(raporla(*d, donemAni(11, 0), donemAni(12, 0)), duzSuzgec(*d, donemAni(11, 0), donemAni(12, 0)), donemAni(11, 0), donemAni(12, 0));
}

TEST_F(DonemRaporuTest, SaatIleriGeriOynasaDaRaporDuzSuzgecleAyni)
{
    // Lists whose clock jumps forward and back by minutes to days, with a
    // few closing times in other forms; checked against a plain filter over
    // random ranges, also after bills are added, changed and taken out.
    for (unsigned tohum = 1; tohum <= 6; ++tohum) {
        std::mt19937 zar(tohum);
        auto sayi = [&](qint64 alt, qint64 ust) { return std::uniform_int_distribution<qint64>(alt, ust)(zar); };
        auto d = DareStore::bos();
        qint64 no = 0;
        Tarih saatim = donemAni(1, 8);
        qint64 sapmaUs = 0; // how far the register's clock is off
        auto hesapEkle = [&](int adet) {
            for (int i = 0; i < adet; ++i) {
                saatim = saatim.addSecs(sayi(20, 900));
                if (sayi(0, 199) == 0) // the clock is set wrong, or put right
                    sapmaUs = sapmaUs != 0 && sayi(0, 1) == 0 ? 0 : sayi(-3 * Tarih::usGun, 3 * Tarih::usGun);
                const Tarih kapanis = saatim.addUs(sapmaUs);
                json::Object k = kartliHesap(no++, kapanis);
                switch (sayi(0, 99)) {
                case 0: k["closedAt"] = "bozuk"; break;
                case 1: k.erase("closedAt"); break;
                case 2: k["closedAt"] = json::str(kapanis.toUtc().iso()); break;
                default: break;
                }
                d->hesaplar.ekle(std::move(k));
            }
        };
        auto denetle = [&](int kac) {
            const Tarih ilk = donemAni(1, 0);
            const qint64 genislik = ilk.usTo(saatim) + 3 * Tarih::usGun;
            for (int i = 0; i < kac; ++i) {
                const Tarih bas = ilk.addUs(sayi(-Tarih::usGun, genislik));
                const qint64 uzunluk = sayi(0, 2) == 0 ? Tarih::usGun : sayi(0, genislik / 3);
                const Tarih son = bas.addUs(uzunluk);
                donemAyni(raporla(*d, bas, son), duzSuzgec(*d, bas, son), bas, son);
                if (HasFatalFailure())
                    return;
            }
            // The epoch, where unreadable closing times land.
            donemAyni(raporla(*d, Tarih::yerel(1970), Tarih::yerel(1971)), duzSuzgec(*d, Tarih::yerel(1970), Tarih::yerel(1971)),
                 Tarih::yerel(1970), Tarih::yerel(1971));
        };

        hesapEkle(int(sayi(1500, 3000)));
        denetle(60);
        ASSERT_FALSE(HasFatalFailure()) << "tohum " << tohum;

        // One more bill at a time, as the day goes on.
        for (int i = 0; i < 5; ++i) {
            hesapEkle(1);
            denetle(3);
            ASSERT_FALSE(HasFatalFailure()) << "tohum " << tohum;
        }

        // A closing time rewritten in place, far back and far ahead.
        const qsizetype orta = d->hesaplar.size() / 2;
        d->hesaplar.duzenle(orta).duzenle(
            [&](json::Object& o) { o["closedAt"] = json::tarihYaz(donemAni(1, 8).addDays(-20)); });
        d->hesaplar.degistir(orta / 2, kartliHesap(no++, saatim.addDays(10)));
        denetle(20);
        ASSERT_FALSE(HasFatalFailure()) << "tohum " << tohum;
        donemAyni(raporla(*d, donemAni(1, 8).addDays(-21), donemAni(1, 0)), duzSuzgec(*d, donemAni(1, 8).addDays(-21), donemAni(1, 0)),
             donemAni(1, 8).addDays(-21), donemAni(1, 0));

        // Bills taken out from the middle, then more added.
        d->hesaplar.removeIf([&](const KapaliHesap& k) { return json::jStr(k.alan("id")).endsWith(u'7'); });
        hesapEkle(300);
        denetle(20);
        ASSERT_FALSE(HasFatalFailure()) << "tohum " << tohum;
    }
}

namespace {

std::size_t yiginda()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace

TEST_F(DonemRaporuTest, RaporVeFissizlerYalnizTuttuklariKadarBellekTutar)
{
    if (const char* neden = bellek_olcumu::olculemez())
        GTEST_SKIP() << neden;
    // 6,000 bills of about a kilobyte, read on helpers in rounds; one in
    // 150 closed short and without a receipt. The report keeps those
    // bills' shortfalls and the list keeps the bills: what stays held
    // after is theirs, not the memory of the rounds they were read in.
    auto d = DareStore::bos();
    std::size_t tutulanMetin = 0;
    Tarih t = donemAni(1, 8);
    for (int i = 0; i < 6000; ++i) {
        Bill b(u"A-"_s + QString::number(i), u"PS1"_s);
        b.addLine(oyun(10000));
        for (int u = 0; u < 8; ++u)
            b.addLine(urun(u"kola"_s, 2500, u));
        b.payAll(PayMethod::nakit, {.at = t});
        json::Object k = kapat(b, {.masaId = u"ps1"_s, .masa = u"PS 1"_s, .bas = t.addMins(-60), .kapanis = t});
        if (i % 150 == 75) {
            k["eksik"] = json::Object{{"hesap", 30000}, {"alinan", 25000}, {"eksik", 5000}};
            k["fis"] = false;
            tutulanMetin += json::yaz(k).size();
        }
        d->hesaplar.ekle(k);
        t = t.addSecs(240);
    }
    const Tarih bas = donemAni(1, 0), son = t;
    // The helpers and their readers exist before anything is weighed.
    (void)RaporIslemleri::rapor(*d, bas, son);
    (void)RaporIslemleri::fissizHesaplar(*d, bas, son);

    const std::size_t once = yiginda();
    const DonemRaporu r = RaporIslemleri::rapor(*d, bas, son);
    const std::vector<json::Object> fissiz = RaporIslemleri::fissizHesaplar(*d, bas, son);
    const std::size_t tutulan = yiginda() - std::min(once, yiginda());
    ASSERT_EQ(r.eksikler.size(), 40u);
    ASSERT_EQ(fissiz.size(), 40u);
    EXPECT_EQ(fissiz.front(), d->hesaplar[75].nesne());
    // A bill's tree takes a few times its text; the rounds they were read
    // in held all 6,000.
    EXPECT_LT(double(tutulan), 10.0 * double(tutulanMetin))
        << tutulan << " B held for " << tutulanMetin << " B of the bills kept";
}

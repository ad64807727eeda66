// The monthly income of the simulators, the firms' balances and the
// payments made to firms, on a venue with rented machines and its own.

#include "data/parcalar/jova_kira_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "dare_test_yardim.h"
#include "jova_kira_yardim.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using jova_test::Hesap;
using jova_test::hesap;
using jova_test::nesne;
using jova_test::q;
namespace JK = JovaKiraIslemleri;

namespace {

JovaKira odemeKirasi(const char* id, const char* firma, const char* uid, const char* model, json::Value oran,
              std::optional<Tarih> bas, const char* durum = "aktif")
{
    JovaKira k;
    k.id = q(id);
    k.durum = q(durum);
    k.firmaAd = q(firma);
    k.firmaUid = q(uid);
    k.makineAd = u"Makine "_s + q(id);
    k.model = q(model);
    k.oran = std::move(oran);
    k.baslangic = bas;
    return k;
}

class JovaOdeme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(simdi);
        d = std::make_unique<DareStore>(
            std::make_shared<PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            QList<Product>{},
            QList<Station>{dare_test::masa("sim1", "Sim A", "Simülatör"), dare_test::masa("ps1", "PS 1"),
                           dare_test::masa("jova_r1", "Makine r1", "Simülatör"),
                           dare_test::masa("jova_r2", "Makine r2", "Simülatör")});
        ekle(odemeKirasi("r1", "Hız Sim", "f1", "yuzde", std::int64_t(40), Tarih::yerel(2025, 1, 1)));
        ekle(odemeKirasi("r2", "Oyun Ltd", "f2", "sabit", std::int64_t(300000), Tarih::yerel(2025, 2, 15, 11)));
    }
    void TearDown() override { saat::serbest(); }

    void ekle(const JovaKira& k) { d->jovaKiralar.insert(k.id, k); }

    // A firm without a line or a counted payment has no balance: (0, 0).
    JK::SimFirmaBakiyesi bakiye(const QString& anahtar)
    {
        return JK::simFirmaBakiyeleri(*d).value(anahtar, JK::SimFirmaBakiyesi());
    }

    std::vector<SimGelirSatiri> ay(int y, int a) { return JK::simGelirDetayi(*d, Tarih::yerel(y, a, 5)); }

    static QStringList masalar(const std::vector<SimGelirSatiri>& l)
    {
        QStringList m;
        for (const SimGelirSatiri& s : l)
            m << s.masaId;
        return m;
    }

    const Tarih simdi = Tarih::yerel(2025, 3, 10, 14);
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(JovaOdeme, MonthsWithAndWithoutBills)
{
    // March has no bill: the fixed-fee machine and the venue's own simulator
    // still have a line, the percentage machine earned nothing.
    auto mart = ay(2025, 3);
    ASSERT_EQ(masalar(mart), (QStringList{u"jova_r2"_s, u"sim1"_s}));
    EXPECT_EQ(mart[0].firmaPayi, 300000);
    EXPECT_EQ(mart[0].gun, 10); // up to and including today
    EXPECT_EQ(mart[0].firma, u"Oyun Ltd");
    EXPECT_EQ(mart[0].firmaUid, u"f2");
    EXPECT_EQ(mart[0].kiraId, u"r2");
    EXPECT_EQ(mart[0].oranYazi, u"Aylık 3.000 TL");
    EXPECT_EQ(mart[1].oranYazi, u"Salonun makinesi");
    EXPECT_EQ(mart[1].gun, 10);
    EXPECT_EQ(mart[1].detay, SimMasaDetay());

    // February: bills of the rented and the own machine, and of a simulator
    // deleted since, which keeps the name its bills carry.
    d->hesaplar.ekle(hesap({.masaId = "jova_r1", .kapanis = Tarih::yerel(2025, 2, 3, 20),
                            .satirlar = {{"oyun-0", "oyun", 20000}, {"kola-1-0", "urun", 5000}}, .toplam = 25000}));
    d->hesaplar.ekle(hesap({.masaId = "sim1", .kapanis = Tarih::yerel(2025, 2, 4, 20),
                            .satirlar = {{"oyun-0", "oyun", 8000}}, .toplam = 8000}));
    d->hesaplar.ekle(hesap({.masaId = "sim9", .kapanis = Tarih::yerel(2025, 2, 5, 20),
                            .satirlar = {{"oyun-0", "oyun", 9000}}, .toplam = 9000, .masa = "Eski Sim"}));
    d->hesaplar.ekle(hesap({.masaId = "ps1", .kapanis = Tarih::yerel(2025, 2, 5, 21),
                            .satirlar = {{"oyun-0", "oyun", 99000}}, .toplam = 99000, .cihaz = "PS5"}));
    const auto subat = ay(2025, 2);
    ASSERT_EQ(masalar(subat), (QStringList{u"jova_r1"_s, u"sim9"_s, u"sim1"_s, u"jova_r2"_s}));
    EXPECT_EQ(subat[0].firmaPayi, 8000);
    EXPECT_EQ(subat[0].gun, 28);
    EXPECT_EQ(subat[0].detay.bufeVeDiger, 5000);
    EXPECT_EQ(subat[0].toplamKazanc(), 17000);
    EXPECT_EQ(subat[1].ad, u"Eski Sim");
    EXPECT_EQ(subat[1].firma, QString());
    EXPECT_EQ(subat[3].firmaPayi, 150000); // from the 15th: 300000 × 14 / 28
    EXPECT_EQ(subat[3].gun, 14);
    EXPECT_FALSE(subat[0].canli);
}

TEST_F(JovaOdeme, OpenSessionsShowInTheCurrentMonthOnly)
{
    saat::sabitle(simdi.addMins(-25));
    dare_test::oturumAc(*d, "jova_r1", std::nullopt, std::nullopt);
    saat::sabitle(simdi);
    const auto mart = ay(2025, 3);
    ASSERT_EQ(masalar(mart), (QStringList{u"jova_r1"_s, u"jova_r2"_s, u"sim1"_s}));
    EXPECT_EQ(mart[0].canli, std::pair(qint64(25), qint64(0)));
    EXPECT_FALSE(mart[1].canli);
    for (const SimGelirSatiri& s : ay(2025, 2))
        EXPECT_FALSE(s.canli) << s.masaId.toStdString();
}

TEST_F(JovaOdeme, BalancesCoverAtMostSixtyMonthsBack)
{
    d->jovaKiralar.clear();
    d->masalar = {};
    ekle(odemeKirasi("r7", "Eski Firma", "f7", "sabit", std::int64_t(3000), Tarih::yerel(2018, 3, 1)));
    const auto b = JK::simFirmaBakiyeleri(*d);
    ASSERT_EQ(b.keys(), std::vector<QString>{u"f7"_s});
    // 2020-03 … 2025-03: sixty months and the current one.
    EXPECT_EQ(b.find(u"f7"_s)->kazanilan, 61 * 3000);
    EXPECT_EQ(b.find(u"f7"_s)->firma, u"Eski Firma");
}

TEST_F(JovaOdeme, BalancesKeepFirmsApartByAccount)
{
    // Two firms of one name, and a firm that renamed itself.
    d->jovaKiralar.clear();
    d->masalar = {};
    ekle(odemeKirasi("r1", "Sim A.Ş.", "f1", "sabit", std::int64_t(1000), Tarih::yerel(2025, 3, 1)));
    ekle(odemeKirasi("r2", "Sim A.Ş.", "f2", "sabit", std::int64_t(2000), Tarih::yerel(2025, 3, 1)));
    d->jovaBitenler.insert(u"r3"_s, odemeKirasi("r3", "Eski Ad", "f3", "sabit", std::int64_t(500), Tarih::yerel(2025, 3, 1),
                                         "bitti"));
    ekle(odemeKirasi("r4", "Yeni Ad", "f3", "sabit", std::int64_t(700), Tarih::yerel(2025, 3, 1)));
    ASSERT_EQ(JK::simOdemeKaydet(*d, {.firma = u"Sim A.Ş."_s, .firmaUid = u"f2"_s, .tarih = simdi, .tutar = 400}),
              std::nullopt);
    // Recorded without the id: the one account renting as "Yeni Ad".
    ASSERT_EQ(JK::simOdemeKaydet(*d, {.firma = u"Yeni Ad"_s, .tarih = simdi, .tutar = 100}), std::nullopt);

    const auto b = JK::simFirmaBakiyeleri(*d);
    EXPECT_EQ(b.keys(), (std::vector<QString>{u"f1"_s, u"f2"_s, u"f3"_s}));
    EXPECT_EQ(*b.find(u"f1"_s), (JK::SimFirmaBakiyesi{u"Sim A.Ş."_s, 1000, 0}));
    EXPECT_EQ(*b.find(u"f2"_s), (JK::SimFirmaBakiyesi{u"Sim A.Ş."_s, 2000, 400}));
    EXPECT_EQ(*b.find(u"f3"_s), (JK::SimFirmaBakiyesi{u"Yeni Ad"_s, 1200, 100}));
    EXPECT_EQ(JK::simOdemeleriFirma(*d, u"f3"_s).size(), 1u);
}

TEST_F(JovaOdeme, ClosedMonthsAreRenewedWhenTheirBillsOrRentalsChange)
{
    auto kazanilan = [&](const char* firma) { return bakiye(q(firma)).kazanilan; };
    EXPECT_EQ(kazanilan("f1"), 0);
    EXPECT_EQ(kazanilan("f2"), 150000 + 300000);
    // A bill closed into January (the clock was put right).
    d->hesaplar.ekle(hesap({.kapanis = Tarih::yerel(2025, 1, 20, 20), .satirlar = {{"oyun-0", "oyun", 10000}},
                            .toplam = 10000}));
    EXPECT_EQ(kazanilan("f1"), 4000);
    // The last bill taken back (a reopened session).
    d->hesaplar.removeIf([](const KapaliHesap&) { return true; });
    EXPECT_EQ(kazanilan("f1"), 0);
    d->jovaKiralar.find(u"r2"_s)->oran = std::int64_t(280000);
    EXPECT_EQ(kazanilan("f2"), 140000 + 280000);
}

TEST_F(JovaOdeme, RecordingPaymentsAndTheQueue)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    EXPECT_EQ(JK::simOdemeKaydet(*d, {.firma = u"Hız Sim"_s, .tarih = simdi, .tutar = 0}),
              u"Tutar sıfırdan büyük olmalı."_s);
    EXPECT_TRUE(d->simOdemeleri.isEmpty());
    EXPECT_EQ(spy.count(), 0);

    ASSERT_EQ(JK::simOdemeKaydet(*d, {.aciklama = u"  Nakit  "_s, .firma = u"Hız Sim"_s, .firmaUid = u"f1"_s,
                                     .kiraIds = {u"r1"_s}, .makineler = {u"Makine r1"_s}, .onceki = 2000,
                                     .tarih = Tarih::yerel(2025, 3, 5), .toplamPay = 50000, .tutar = 10000}),
              std::nullopt);
    ASSERT_EQ(JK::simOdemeKaydet(*d, {.firma = QString(), .tarih = Tarih::yerel(2025, 3, 7), .tutar = 2550}),
              std::nullopt);
    EXPECT_EQ(spy.count(), 2);
    const json::Object& ilk = d->simOdemeleri[0];
    QStringList anahtarlar;
    for (const auto& kv : ilk)
        anahtarlar << json::qstr(std::string_view(kv.key()));
    EXPECT_EQ(anahtarlar, (QStringList{u"id"_s, u"firma"_s, u"makineler"_s, u"tutar"_s, u"tarih"_s, u"kayit"_s,
                                       u"aciklama"_s, u"kasiyer"_s, u"toplamPay"_s, u"onceki"_s, u"firmaUid"_s,
                                       u"kiraIds"_s, u"durum"_s, u"bulut"_s}));
    EXPECT_TRUE(json::jStr(ilk.at("id")).startsWith(u"so"_s));
    EXPECT_EQ(json::jStr(ilk.at("aciklama")), u"Nakit");
    EXPECT_EQ(json::jStr(d->olaylar[0].at("aciklama")), u"Hız Sim: 100 TL ödeme kaydı (05.03.2025) · Nakit");
    EXPECT_EQ(json::jStr(d->olaylar[1].at("aciklama")), u"Salonun kendi makineleri: 25,50 TL ödeme kaydı (07.03.2025)");
    // Without the firm's account the payment stays local.
    EXPECT_FALSE(d->simOdemeleri[1].contains("durum") || d->simOdemeleri[1].contains("bulut"));

    const auto kuyruk = JK::simOdemeKuyrugu(*d);
    ASSERT_EQ(kuyruk.size(), 1u);
    const QString id = json::jStr(kuyruk[0].at("id"));
    for (int i = 0; i < 2; ++i) {
        JK::simOdemeGonderildi(*d, id);
        EXPECT_TRUE(JK::simOdemeKuyrugu(*d).empty());
    }
    EXPECT_EQ(spy.count(), 4);
    EXPECT_EQ(d->simOdemeleri.size(), 2);
    EXPECT_EQ(bakiye(u"f1"_s).odenen, 10000);

    // Newest date first.
    ASSERT_EQ(JK::simOdemeKaydet(*d, {.firma = u"Hız Sim"_s, .firmaUid = u"f1"_s, .tarih = Tarih::yerel(2025, 3, 9),
                                     .tutar = 500}),
              std::nullopt);
    const auto odemeler = JK::simOdemeleriFirma(*d, u"f1"_s);
    ASSERT_EQ(odemeler.size(), 2u);
    EXPECT_EQ(json::jInt(odemeler[0].at("tutar")), 500);
}

TEST_F(JovaOdeme, TheFirmsAnswerToAPaymentCountsOnce)
{
    ASSERT_EQ(JK::simOdemeKaydet(*d, {.firma = u"Hız Sim"_s, .firmaUid = u"f1"_s, .kiraIds = {u"r1"_s},
                                     .tarih = simdi, .tutar = 10000}),
              std::nullopt);
    const QString id = json::jStr(d->simOdemeleri[0].at("id"));
    auto odenen = [&] { return bakiye(u"f1"_s).odenen; };
    auto cevap = [&](const char* durum, const char* notMetni) {
        json::Object b{{"_id", json::str(id)}, {"kaynak", "salon"}, {"durum", durum}, {"firmaNot", notMetni}};
        b["firmaZaman"] = jovaZamanYaz(simdi.addSecs(-60));
        return b;
    };
    const qsizetype olay = d->olaylar.size();
    EXPECT_TRUE(JK::simOdemeDurumlariUygula(*d, {cevap("itiraz", "Eksik")}));
    EXPECT_FALSE(JK::simOdemeDurumlariUygula(*d, {cevap("itiraz", "Eksik")}));
    EXPECT_EQ(d->olaylar.size(), olay + 1);
    EXPECT_EQ(json::jStr(d->olaylar.back().at("aciklama")), u"Hız Sim: 100 TL ödemeyi kabul etmedi (Eksik)");
    EXPECT_EQ(json::jStr(d->simOdemeleri[0].at("firmaZaman")), json::jStr(json::tarihYaz(simdi.addSecs(-60))));
    EXPECT_EQ(odenen(), 0);
    EXPECT_TRUE(JK::simOdemeDurumlariUygula(*d, {cevap("onaylandi", "")}));
    EXPECT_EQ(json::jStr(d->olaylar.back().at("aciklama")), u"Hız Sim: 100 TL ödemeyi onayladı");
    EXPECT_EQ(odenen(), 10000);
    // Another venue's payment that is not here is ignored.
    EXPECT_FALSE(JK::simOdemeDurumlariUygula(*d, {nesne(R"({"_id": "x", "kaynak": "salon", "durum": "onaylandi"})")}));
}

TEST_F(JovaOdeme, FirmReportedPaymentsCountOnceConfirmed)
{
    auto bildirim = [](const char* id, qint64 tutar) {
        json::Object b{{"_id", id},         {"kaynak", "firma"},  {"durum", "bekliyor"},
                       {"firmaAd", "Hız Sim"}, {"firmaUid", "f1"}, {"kiraIds", json::Array{"r1"}},
                       {"tutar", tutar},    {"aciklama", "Havale"}};
        b["tarih"] = jovaZamanYaz(Tarih::yerel(2025, 3, 8, 9));
        return b;
    };
    auto odenen = [&] { return bakiye(u"f1"_s).odenen; };
    QSignalSpy spy(d.get(), &DareStore::degisti);
    EXPECT_TRUE(JK::simOdemeDurumlariUygula(*d, {bildirim("p1", 50000), bildirim("p2", 7000)}));
    EXPECT_FALSE(JK::simOdemeDurumlariUygula(*d, {bildirim("p1", 50000)}));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(d->simOdemeleri.size(), 2);
    EXPECT_EQ(json::jStr(d->olaylar[0].at("aciklama")), u"Hız Sim: 500 TL ödemeyi aldığını bildirdi");
    EXPECT_EQ(json::jStr(d->simOdemeleri[0].at("tarih")), Tarih::yerel(2025, 3, 8, 9).iso());
    EXPECT_EQ(json::jStr(d->simOdemeleri[0].at("kasiyer")), u"Firma");
    EXPECT_TRUE(JK::simOdemeKuyrugu(*d).empty());
    EXPECT_EQ(JK::jovaFirmaOdemeBekleyen(*d).size(), 2u);
    EXPECT_EQ(odenen(), 0);

    for (int i = 0; i < 2; ++i) {
        JK::jovaFirmaOdemeCevabi(*d, u"p1"_s, true, u"yok sayılır"_s);
        JK::jovaFirmaOdemeCevabi(*d, u"p2"_s, false, u"Hesaba geçmedi"_s);
    }
    EXPECT_EQ(odenen(), 50000);
    EXPECT_EQ(json::jStr(d->simOdemeleri[0].at("durum")), u"onaylandi");
    EXPECT_EQ(json::jStr(d->simOdemeleri[1].at("durum")), u"itiraz");
    EXPECT_EQ(json::jStr(d->simOdemeleri[1].at("firmaNot")), u"Hesaba geçmedi");
    EXPECT_EQ(json::jStr(d->simOdemeleri[1].at("firmaZaman")), simdi.iso());
    EXPECT_TRUE(JK::jovaFirmaOdemeBekleyen(*d).empty());
    EXPECT_EQ(d->olaylar.size(), 2);
    // An answer to an unknown payment records nothing.
    JK::jovaFirmaOdemeCevabi(*d, u"yok"_s, true, QString());
    EXPECT_EQ(d->simOdemeleri.size(), 2);
}

TEST_F(JovaOdeme, FirmReportedPaymentsBelowAKurusAreIgnored)
{
    for (const qint64 tutar : {qint64(0), qint64(-50000)}) {
        json::Object b{{"_id", json::str(u"p"_s + QString::number(tutar))},
                       {"kaynak", "firma"},
                       {"durum", "onaylandi"},
                       {"firmaAd", "Hız Sim"},
                       {"firmaUid", "f1"},
                       {"tutar", tutar}};
        EXPECT_FALSE(JK::simOdemeDurumlariUygula(*d, {b})) << tutar;
    }
    EXPECT_TRUE(d->simOdemeleri.isEmpty());
    EXPECT_TRUE(d->olaylar.isEmpty());
    EXPECT_FALSE(JK::simFirmaBakiyeleri(*d).contains(u"f1"_s));
}

// The owner service's money figures are held to the register's own money
// bound, as every peer's are: a fixed fee of 1.5·10²⁵ a month, a customer
// rate and a firm's payment beyond it. A balance then adds its months
// without wrapping round.
TEST_F(JovaOdeme, TheFirmsFiguresAreHeldToTheMoneyBound)
{
    const qint64 sinir = money::enBuyukTutar;
    d->jovaSalonKodu = u"K7Q2"_s;
    JK::jovaKiralariUygula(*d, {nesne(R"({"_id":"r3","salonKodu":"K7Q2","durum":"bitti","model":"sabit",
        "oran":15092233720368547758080000.5,"musteriUcret":1e30,"baslangic":{"$zaman":"2025-01-01T00:00:00Z"},
        "bitmeZamani":{"$zaman":"2025-02-01T10:00:00+03:00"}})")});
    const JovaKira* k = d->jovaBitenler.find(u"r3"_s);
    ASSERT_TRUE(k);
    EXPECT_EQ(json::yaz(k->oran), std::to_string(sinir));
    EXPECT_EQ(k->musteriUcret, sinir);
    // A stored record beyond the bound reads back within it.
    json::Object kayit = k->toJson();
    kayit["oran"] = -1e300;
    EXPECT_EQ(json::yaz(JovaKira::fromJson(kayit).oran), std::to_string(-sinir));

    // January whole and one day of February's 28, owed from the venue's own
    // machines' account (the rental names no firm).
    EXPECT_EQ(bakiye(QString()).kazanilan, -(sinir + jovaYuvarla(double(sinir) / 28)));

    // A firm's payment up to the bound is taken; one past it is none.
    const auto odeme = [](const char* id, qint64 tutar) {
        return json::Object{{"_id", id}, {"kaynak", "firma"}, {"durum", "onaylandi"}, {"firmaAd", "Hız Sim"},
                            {"firmaUid", "f1"}, {"tutar", tutar}};
    };
    EXPECT_FALSE(JK::simOdemeDurumlariUygula(*d, {odeme("p1", sinir + 1)}));
    EXPECT_TRUE(JK::simOdemeDurumlariUygula(*d, {odeme("p2", sinir)}));
    ASSERT_EQ(d->simOdemeleri.size(), 1);
    EXPECT_EQ(bakiye(u"f1"_s).odenen, sinir);
}

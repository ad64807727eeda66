// A venue's day with timed sessions on a small hall: four consoles, a pool
// table and a rented simulator, 60 TL an hour, 120 TL after 19:00, a
// 30-minute minimum and a 5-minute free-cancel window.

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

Station masa(const char* id, const char* ad, const char* tur = "PS5", const char* alan = "Ana salon")
{
    Station s;
    s.id = q(id);
    s.name = q(ad);
    s.psType = q(tur);
    s.alan = q(alan);
    return s;
}

std::unique_ptr<DareStore> kucukSalon()
{
    PricingSettings t;
    t.defaultHourlyRate = 6000;
    t.minimumMinutes = 30;
    t.ucretsizIptalDakika = 5;
    t.ucretAdimDakika = 1;
    PriceRule aksam;
    aksam.id = q("aksam");
    aksam.name = q("Akşam");
    aksam.hourlyRate = 12000;
    aksam.startMinute = 19 * 60;
    aksam.endMinute = 24 * 60;

    Game fc;
    fc.id = q("fc26");
    fc.name = q("EA FC 26");
    Game tekken;
    tekken.id = q("tekken8");
    tekken.name = q("Tekken 8");
    Product kola;
    kola.id = q("kola");
    kola.name = q("Kola");
    kola.price = 4500;
    Product tost;
    tost.id = q("tost");
    tost.name = q("Tost");
    tost.price = 9500;

    auto d = std::make_unique<DareStore>(
        std::make_shared<const PricingEngine>(QList<PriceRule>{aksam}, t), QList<Game>{fc, tekken},
        QList<Product>{kola, tost},
        QList<Station>{masa("ps1", "PS 1"), masa("ps2", "PS 2"), masa("ps3", "PS 3"), masa("ps4", "PS 4", "PS4"),
                       masa("b1", "Bilardo 1", "Pool", "Bilardo salonu"),
                       masa("jova_r1", "Sim 1", "Simülatör", "Simülatör")},
        q("Kerem"));
    Kol k1;
    k1.id = q("k1");
    k1.ad = q("Mavi");
    k1.masaId = q("ps2");
    Kol k2;
    k2.id = q("k2");
    k2.ad = q("Kırmızı");
    d->kollar.ekle(k1);
    d->kollar.ekle(k2);

    json::Object belge;
    belge["id"] = "r1";
    belge["durum"] = "aktif";
    belge["firmaAd"] = json::str(q("Hız Sim"));
    belge["izinler"] = json::Array{json::str(q("indirim"))};
    d->jovaKiralar.insert(q("r1"), JovaKira::fromJson(belge));
    return d;
}

QStringList olaylar(const DareStore& d)
{
    QStringList l;
    for (const json::Object& o : d.olaylar)
        l << json::jStr(json::Okuyucu(o)["tur"]) + u" | "_s + json::jStr(json::Okuyucu(o)["aciklama"]);
    return l;
}

QStringList anahtarlar(const json::Object& o)
{
    QStringList l;
    for (const auto& kv : o)
        l << q(std::string(kv.key()).c_str());
    return l;
}

QString metni(const json::Value& v) { return json::jStr(v); }

qint64 sayi(const json::Object& o, const char* anahtar) { return json::jInt(json::Okuyucu(o)[anahtar]); }

void urunSat(DareStore& d, const QString& masaId, const QString& urunId, qint64 fiyat)
{
    BillLine l;
    l.id = urunId + u"-"_s + QString::number(++d.satirSayaci);
    l.kind = LineKind::urun;
    l.title = urunId;
    l.amount = fiyat;
    l.grup = urunId;
    d.oturumlar.find(masaId)->bill.addLine(l);
}

QStringList kalemler(const Session& s)
{
    QStringList l;
    for (const BillLine& b : s.bill.lines())
        l << b.id + u" | "_s + b.title + u" | "_s + b.detail + u" | "_s + QString::number(b.amount);
    return l;
}

class OturumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(t0);
        d = kucukSalon();
    }
    void TearDown() override { saat::serbest(); }

    const Station& st(const char* id) const { return *d->stationById(q(id)); }
    Session& os(const char* id) { return *d->oturumlar.find(q(id)); }
    void ac(const char* id, std::optional<qint64> dk, const D::AcilisSecenekleri& o = {})
    {
        ASSERT_EQ(D::openSession(*d, st(id), 2, q("fc26"), dk, o), std::nullopt);
    }

    const Tarih t0 = Tarih::yerel(2025, 3, 10, 14, 0); // a Monday
    std::unique_ptr<DareStore> d;
    AppSettings ayarlar;
};

// --- the three roads ---------------------------------------------------------

TEST_F(OturumTest, OpenExtendPauseResumeStopPayClose)
{
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    ac("ps1", 60, {.kolIds = {q("k1")}, .musteriId = q("m1")});
    EXPECT_TRUE(olaylar(*d).isEmpty()); // an ordinary opening leaves no event
    EXPECT_TRUE(d->bildirimler.isEmpty());
    EXPECT_EQ(d->kollar[0].masaId, q("ps1")); // taken over from PS 2
    EXPECT_EQ(D::stateOf(*d, q("ps1"), t0), StationState::acik);
    EXPECT_EQ(os("ps1").bill.id(), u"A-"_s + QString::number(t0.ms()));
    EXPECT_EQ(os("ps1").bill.title(), q("PS 1"));

    saat::ilerletDk(20);
    D::sureEkle(*d, q("ps1"), 30);
    EXPECT_EQ(os("ps1").plannedMinutes, 90);

    saat::ilerletDk(10); // 14:30
    ASSERT_EQ(D::duraklat(*d, q("ps1")), std::nullopt);
    EXPECT_EQ(D::duraklat(*d, q("ps1")), q("Zaten duraklatıldı."));
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi()), StationState::duraklatildi);

    saat::ilerletDk(15); // 14:45
    ASSERT_EQ(D::devamEt(*d, q("ps1")), std::nullopt);
    // The 15 minutes of pause move the planned end to 15:45.
    EXPECT_EQ(D::stateOf(*d, q("ps1"), Tarih::yerel(2025, 3, 10, 15, 44)), StationState::acik);
    EXPECT_EQ(D::stateOf(*d, q("ps1"), Tarih::yerel(2025, 3, 10, 15, 45)), StationState::doldu);

    saat::ilerletDk(5);
    urunSat(*d, q("ps1"), q("kola"), 4500);
    saat::ilerletDk(10); // 15:00, 45 minutes played
    EXPECT_EQ(D::anlikToplam(*d, q("ps1")), 3000 + 1500 + 4500);

    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi()), StationState::hesapta);
    EXPECT_EQ(kalemler(os("ps1")), (QStringList{
                                       q("kola-1 | kola |  | 4500"),
                                       q("oyun-0 | Oyun · 14:00 – 14:30 | 30 dk × 60 TL/sa | 3000"),
                                       q("oyun-1 | Oyun · 14:45 – 15:00 | 15 dk × 60 TL/sa | 1500"),
                                   }));
    EXPECT_EQ(D::anlikToplam(*d, q("ps1")), 9000);

    os("ps1").bill.payAmount(5000, PayMethod::kart);
    os("ps1").bill.payAll(PayMethod::veresiye, {.musteriId = q("m1")});
    saat::ilerletDk(2);
    const json::Object k = D::closeSession(*d, q("ps1"));
    const json::Okuyucu j(k);

    EXPECT_EQ(anahtarlar(k), (QStringList{q("id"), q("title"), q("closedAt"), q("cashier"), q("rawTotal"),
                                          q("roundingDiff"), q("total"), q("freeTotal"), q("lines"), q("payments"),
                                          q("oyunsuz"), q("masaId"), q("masa"), q("oda"), q("baslangic"), q("bitis"),
                                          q("musteriId"), q("oynananDk"), q("cihaz"), q("kolSayisi"),
                                          q("oyunDakikalari"), q("urunAdetleri")}));
    EXPECT_EQ(json::jInt(j["total"]), 9000);
    EXPECT_EQ(metni(j["cashier"]), q("Kerem"));
    EXPECT_EQ(j["closedAt"], json::tarihYaz(Tarih::yerel(2025, 3, 10, 15, 2)));
    EXPECT_EQ(j["bitis"], json::tarihYaz(Tarih::yerel(2025, 3, 10, 15, 0)));
    EXPECT_EQ(j["baslangic"], json::tarihYaz(t0));
    EXPECT_EQ(metni(j["masaId"]), q("ps1"));
    EXPECT_EQ(metni(j["oda"]), q("Ana salon"));
    EXPECT_EQ(json::jInt(j["oynananDk"]), 45);
    EXPECT_EQ(metni(j["cihaz"]), q("PS5"));
    EXPECT_EQ(json::jInt(j["kolSayisi"]), 2);
    EXPECT_EQ(json::jStrIntMap(j["oyunDakikalari"]), (QMap<QString, qint64>{{q("fc26"), 45}}));
    EXPECT_EQ(json::jStrIntMap(j["urunAdetleri"]), (QMap<QString, qint64>{{q("kola"), 1}}));
    EXPECT_FALSE(json::jBool(j["oyunsuz"]));

    // What closing books and what it leaves alone.
    ASSERT_EQ(d->hesaplar.size(), 1);
    EXPECT_EQ(d->hesaplar.back(), k);
    ASSERT_EQ(d->veresiye.size(), 1);
    const VeresiyeHareket& v = d->veresiye.back();
    EXPECT_EQ(v.tur, HareketTuru::borc);
    EXPECT_EQ(v.tutar, 4000);
    EXPECT_EQ(v.musteriId, q("m1"));
    EXPECT_EQ(v.hesapId, u"A-"_s + QString::number(t0.ms()));
    EXPECT_EQ(v.aciklama, q("PS 1 hesabı"));
    EXPECT_EQ(v.kasiyer, q("Kerem"));
    EXPECT_EQ(v.tarih, Tarih::yerel(2025, 3, 10, 15, 2));
    EXPECT_TRUE(d->bakiye.isEmpty());
    EXPECT_TRUE(d->dareHareketleri.isEmpty()); // bill money never enters the cash ledger
    EXPECT_EQ(olaylar(*d), (QStringList{q("sure | PS 1: +30 dk süre eklendi")}));
    EXPECT_TRUE(d->bildirimler.isEmpty());
    EXPECT_FALSE(d->oturumlar.contains(q("ps1")));
    ASSERT_TRUE(d->sonKapananlar.contains(q("ps1")));
    EXPECT_EQ(d->sonKapananlar.find(q("ps1"))->kayitId, metni(j["id"]));
    EXPECT_EQ(d->sonKapananlar.find(q("ps1"))->zaman, saat::simdi());
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi()), StationState::bos);
    // open, add, pause, continue, stop, close
    EXPECT_EQ(degisti.count(), 6);

    EXPECT_TRUE(D::hesaplarArasi(*d, t0, saat::simdi()).empty());
    EXPECT_EQ(D::hesaplarArasi(*d, saat::simdi(), saat::simdi().addSecs(1)).size(), 1u);
}

TEST_F(OturumTest, PrepaidSessionsRunOutAndCloseThemselves)
{
    ac("ps1", 60, {.onOdeme = 6000, .onOdemeYontem = PayMethod::kart});
    ac("ps2", 60, {.onOdeme = 6000});
    urunSat(*d, q("ps2"), q("kola"), 4500);
    EXPECT_EQ(os("ps1").butce, 6000);
    EXPECT_EQ(os("ps1").onOdemeYontem, PayMethod::kart);

    QSignalSpy degisti(d.get(), &DareStore::degisti);
    saat::ilerletDk(59);
    EXPECT_TRUE(D::onOdemeliBitenleriKapat(*d).isEmpty());
    EXPECT_EQ(degisti.count(), 0);

    saat::ilerletDk(2); // the scan comes a minute late
    const Tarih tarama = saat::simdi();
    const Tarih bitis = t0.addMins(60);
    EXPECT_EQ(D::onOdemeliBitenleriKapat(*d), QStringList{q("PS 1")});

    // PS 1: the time stopped at its planned end, the prepayment paid it all.
    EXPECT_FALSE(d->oturumlar.contains(q("ps1")));
    ASSERT_EQ(d->hesaplar.size(), 1);
    const json::Okuyucu j(d->hesaplar.back());
    EXPECT_EQ(j["bitis"], json::tarihYaz(bitis));
    EXPECT_EQ(j["closedAt"], json::tarihYaz(tarama));
    const std::vector<json::Object> odemeler = json::jMaps(j["payments"]);
    ASSERT_EQ(odemeler.size(), 1u);
    EXPECT_EQ(metni(json::Okuyucu(odemeler[0])["method"]), q("kart"));
    EXPECT_EQ(json::jInt(json::Okuyucu(odemeler[0])["amount"]), 6000);
    EXPECT_EQ(json::Okuyucu(odemeler[0])["at"], json::tarihYaz(bitis));
    EXPECT_EQ(d->onOdemeKapananlar.value(q("ps1")), tarama);

    // PS 2: a product is still owed, so it waits stopped with its play paid.
    Session& ps2 = os("ps2");
    EXPECT_EQ(ps2.endedAt, bitis);
    EXPECT_EQ(ps2.hesapIsteyen, q("Ön ödeme"));
    ASSERT_EQ(ps2.bill.payments().size(), 1);
    EXPECT_EQ(ps2.bill.payments()[0].amount, 6000);
    EXPECT_EQ(ps2.bill.payments()[0].lineIds, QStringList{q("oyun-0")});
    EXPECT_EQ(ps2.bill.remaining(), 4500);
    EXPECT_FALSE(d->onOdemeKapananlar.contains(q("ps2")));

    const QStringList beklenen = {
        q("onodeme | PS 1 60 TL Kart ön ödemeyle açıldı"),
        q("onodeme | PS 2 60 TL Nakit ön ödemeyle açıldı"),
        q("onodeme | PS 1 ön ödemeli süresi bitti, hesap kendiliğinden kapandı"),
        q("onodeme | PS 2 süresi bitti; ürünler ödenmedi, hesap bekliyor"),
    };
    EXPECT_EQ(olaylar(*d), beklenen);
    EXPECT_TRUE(d->dareHareketleri.isEmpty());
    EXPECT_TRUE(d->bildirimler.isEmpty());

    // Later scans leave the waiting bill alone.
    saat::ilerletDk(2);
    EXPECT_TRUE(D::onOdemeliBitenleriKapat(*d).isEmpty());
    EXPECT_EQ(olaylar(*d), beklenen);

    os("ps2").bill.payAll(PayMethod::nakit);
    const json::Object k = D::closeSession(*d, q("ps2"));
    EXPECT_EQ(json::jMaps(json::Okuyucu(k)["payments"]).size(), 2u);
    EXPECT_EQ(json::jInt(json::Okuyucu(k)["total"]), 10500);
    EXPECT_EQ(json::Okuyucu(k)["bitis"], json::tarihYaz(bitis));
}

TEST_F(OturumTest, PausedOrOpenEndedPrepaidSessionsAreNotClosed)
{
    ac("ps1", 60, {.onOdeme = 6000});
    saat::ilerletDk(30);
    ASSERT_EQ(D::duraklat(*d, q("ps1")), std::nullopt);
    ac("ps2", std::nullopt, {.onOdeme = 6000}); // open-ended: the prepayment is not taken
    EXPECT_EQ(os("ps2").onOdeme, std::nullopt);
    saat::ilerletDk(120);
    EXPECT_TRUE(D::onOdemeliBitenleriKapat(*d).isEmpty());
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi()), StationState::duraklatildi);
    EXPECT_FALSE(os("ps1").endedAt);
    EXPECT_FALSE(os("ps2").endedAt);
}

TEST_F(OturumTest, OpenEndedSessionAndTheBudgetCap)
{
    saat::sabitle(Tarih::yerel(2025, 3, 10, 18, 0));
    // Two hours bought for 100 TL; from 19:00 the hour costs 120 TL, so the
    // charge reaches the budget before the planned end.
    ac("ps1", 120, {.butce = 10000});
    // An open-ended session carries no budget; its charge is never capped.
    ac("ps2", std::nullopt, {.butce = 10000});
    EXPECT_EQ(os("ps2").butce, std::nullopt);
    ac("ps3", 60, {.butce = 6000});

    EXPECT_EQ(D::liveCharge(*d, os("ps1"), Tarih::yerel(2025, 3, 10, 18, 50)).amount(), 5000);
    saat::sabitle(Tarih::yerel(2025, 3, 10, 19, 30));
    const PlayCharge c = D::liveCharge(*d, os("ps1"), saat::simdi());
    EXPECT_EQ(c.amount(), 10000);
    EXPECT_EQ(c.adjustment, -2000);
    EXPECT_EQ(D::anlikToplam(*d, q("ps1")), 10000);
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi()), StationState::acik);
    EXPECT_EQ(D::liveCharge(*d, os("ps2"), saat::simdi()).amount(), 12000);

    // PS 3 ran out at 19:00 and is charged no further while timed.
    EXPECT_EQ(D::stateOf(*d, q("ps3"), saat::simdi()), StationState::doldu);
    saat::sabitle(Tarih::yerel(2025, 3, 10, 19, 10));
    EXPECT_EQ(D::anlikToplam(*d, q("ps3")), 6000);
    ASSERT_EQ(D::suresizeGec(*d, q("ps3"), q("tablet")), std::nullopt);
    EXPECT_EQ(olaylar(*d).back(),
              q("sure | PS 3: süresize geçildi (süre 19:00 itibarıyla dolmuştu; aradaki 10 dk hesaba girer) · tablet"));
    EXPECT_EQ(os("ps3").butce, std::nullopt);
    EXPECT_EQ(os("ps3").plannedMinutes, std::nullopt);
    EXPECT_EQ(D::stateOf(*d, q("ps3"), saat::simdi()), StationState::acik);
    saat::sabitle(Tarih::yerel(2025, 3, 10, 19, 30));
    EXPECT_EQ(D::anlikToplam(*d, q("ps3")), 6000 + 6000); // the overrun is charged

    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(kalemler(os("ps1")),
              (QStringList{
                  q("oyun-0 | Oyun · 18:00 – 19:00 | 60 dk × 60 TL/sa | 6000"),
                  q("oyun-1 | Oyun · 19:00 – 19:30 | 30 dk × 120 TL/sa (Akşam) | 6000"),
                  q("oyun-tutar-siniri | Ödenen tutar sınırı | Süre 100 TL tutarına göre açıldı; oyun ücreti ödenen "
                    "tutar kadardır. | -2000"),
              }));
    os("ps1").bill.payAll(PayMethod::nakit);
    EXPECT_EQ(sayi(D::closeSession(*d, q("ps1")), "total"), 10000);

    D::stopForBill(*d, q("ps3"));
    os("ps3").bill.payAll(PayMethod::nakit);
    EXPECT_EQ(sayi(D::closeSession(*d, q("ps3")), "total"), 12000);
}

TEST_F(OturumTest, BudgetReachedAtThePlannedEndIsFilledUp)
{
    // 45 TL's worth of play on a 50 TL budget: stopping at the planned end
    // charges what was paid.
    ac("ps1", 45, {.butce = 5000});
    saat::ilerletDk(45);
    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(kalemler(os("ps1")).last(),
              q("oyun-tutar-siniri | Ödenen tutara tamamlama | Süre 50 TL tutarına göre açıldı; oyun ücreti ödenen "
                "tutar kadardır. | 500"));
    EXPECT_EQ(D::liveCharge(*d, os("ps1"), saat::simdi()).amount(), 5000);

    // Stopped early, only the play is charged.
    ac("ps2", 45, {.butce = 5000});
    saat::ilerletDk(40);
    D::stopForBill(*d, q("ps2"));
    EXPECT_EQ(os("ps2").bill.rawTotal(), 4000);
}

} // namespace

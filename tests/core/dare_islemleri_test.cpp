// A venue's day with timed sessions on a small hall: four consoles, a pool
// table and a rented simulator, 60 TL an hour, 120 TL after 19:00, a
// 30-minute minimum and a 5-minute free-cancel window.

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "dare_test_yardim.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "ortak/metin_yazdir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;

namespace {

using dare_test::masa;
using dare_test::q;
using dare_test::sayi;

std::unique_ptr<DareStore> kucukSalon()
{
    const PricingSettings t = dare_test::temelTarife();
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
    const Product kola = dare_test::urunTanimi("kola", "Kola", 4500);
    const Product tost = dare_test::urunTanimi("tost", "Tost", 9500);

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
    dare_test::kiralikSimulatorEkle(*d);
    return d;
}

QStringList olaylar(const DareStore& d)
{
    QStringList l;
    for (const json::Object& o : d.olaylar)
        l << json::jStr(json::Okuyucu(o)["tur"]) + u" | "_s + json::jStr(json::Okuyucu(o)["aciklama"]);
    return l;
}

QStringList islemAnahtarlari(const json::Object& o)
{
    QStringList l;
    for (const auto& kv : o)
        l << q(std::string(kv.key()).c_str());
    return l;
}

QString islemMetni(const json::Value& v) { return json::jStr(v); }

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
        dare_test::oturumAc(*d, id, q("fc26"), dk, o);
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

    EXPECT_EQ(islemAnahtarlari(k), (QStringList{q("id"), q("title"), q("closedAt"), q("cashier"), q("rawTotal"),
                                          q("roundingDiff"), q("total"), q("freeTotal"), q("lines"), q("payments"),
                                          q("oyunsuz"), q("masaId"), q("masa"), q("oda"), q("baslangic"), q("bitis"),
                                          q("musteriId"), q("oynananDk"), q("cihaz"), q("kolSayisi"),
                                          q("oyunDakikalari"), q("urunAdetleri")}));
    EXPECT_EQ(json::jInt(j["total"]), 9000);
    EXPECT_EQ(islemMetni(j["cashier"]), q("Kerem"));
    EXPECT_EQ(j["closedAt"], json::tarihYaz(Tarih::yerel(2025, 3, 10, 15, 2)));
    EXPECT_EQ(j["bitis"], json::tarihYaz(Tarih::yerel(2025, 3, 10, 15, 0)));
    EXPECT_EQ(j["baslangic"], json::tarihYaz(t0));
    EXPECT_EQ(islemMetni(j["masaId"]), q("ps1"));
    EXPECT_EQ(islemMetni(j["oda"]), q("Ana salon"));
    EXPECT_EQ(json::jInt(j["oynananDk"]), 45);
    EXPECT_EQ(islemMetni(j["cihaz"]), q("PS5"));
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
    EXPECT_EQ(d->sonKapananlar.find(q("ps1"))->kayitId, islemMetni(j["id"]));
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
    // One scan that stopped two clocks and closed one bill is one change.
    EXPECT_EQ(degisti.count(), 1);

    // PS 1: the time stopped at its planned end, the prepayment paid it all.
    EXPECT_FALSE(d->oturumlar.contains(q("ps1")));
    ASSERT_EQ(d->hesaplar.size(), 1);
    const json::Object kayit = d->hesaplar.back().nesne();
    const json::Okuyucu j(kayit);
    EXPECT_EQ(j["bitis"], json::tarihYaz(bitis));
    EXPECT_EQ(j["closedAt"], json::tarihYaz(tarama));
    const std::vector<json::Object> odemeler = json::jMaps(j["payments"]);
    ASSERT_EQ(odemeler.size(), 1u);
    EXPECT_EQ(islemMetni(json::Okuyucu(odemeler[0])["method"]), q("kart"));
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
    EXPECT_EQ(degisti.count(), 1);

    os("ps2").bill.payAll(PayMethod::nakit);
    const json::Object k = D::closeSession(*d, q("ps2"));
    EXPECT_EQ(json::jMaps(json::Okuyucu(k)["payments"]).size(), 2u);
    EXPECT_EQ(json::jInt(json::Okuyucu(k)["total"]), 10500);
    EXPECT_EQ(json::Okuyucu(k)["bitis"], json::tarihYaz(bitis));
}

TEST_F(OturumTest, PrepaymentPaysThePlayPaymentsThatCoveredNoneOfIt)
{
    // PS 1, prepaid, takes in PS 2's bill with its paid cola and unpaid toast.
    ac("ps1", 60, {.onOdeme = 6000, .onOdemeYontem = PayMethod::kart});
    ac("ps2", std::nullopt);
    urunSat(*d, q("ps2"), q("kola"), 4500);
    os("ps2").bill.payLines({os("ps2").bill.lines()[0].id}, PayMethod::nakit);
    urunSat(*d, q("ps2"), q("tost"), 9500);
    // PS 3, prepaid, pays a drink by amount while its time runs.
    ac("ps3", 60, {.onOdeme = 6000});
    urunSat(*d, q("ps3"), q("kola"), 4500);
    saat::ilerletDk(10);
    os("ps3").bill.payAmount(4500, PayMethod::nakit);
    saat::ilerletDk(10);
    ASSERT_EQ(D::hesapBirlestir(*d, q("ps2"), q("ps1")), std::nullopt);
    ASSERT_EQ(os("ps1").birlesenOdemeler.size(), 1);

    saat::ilerletDk(40);
    D::stopForBill(*d, q("ps1"));
    const Bill& b1 = os("ps1").bill;
    ASSERT_EQ(b1.payments().size(), 2);
    EXPECT_TRUE(os("ps1").birlesenOdemeler.contains(b1.payments()[0].no));
    EXPECT_EQ(b1.payments()[0].amount, 4500);
    EXPECT_EQ(b1.payments()[1].method, PayMethod::kart);
    EXPECT_EQ(b1.payments()[1].amount, 6000);
    EXPECT_EQ(b1.payments()[1].lineIds, QStringList{q("oyun-0")});
    // Only PS 2's toast and its 20 minutes, charged as the 30-minute
    // minimum, are left.
    EXPECT_EQ(b1.remaining(), 9500 + 3000);

    // PS 3 runs out; its prepayment pays the play and the bill closes itself.
    EXPECT_EQ(D::onOdemeliBitenleriKapat(*d), QStringList{q("PS 3")});
    const std::vector<json::Object> odemeler = json::jMaps(d->hesaplar.back().nesne()["payments"]);
    ASSERT_EQ(odemeler.size(), 2u);
    EXPECT_EQ(sayi(odemeler[0], "amount"), 4500);
    EXPECT_EQ(sayi(odemeler[1], "amount"), 6000);

    // A payment of an amount taken after the stop covers the play: a
    // prepayment is not laid on top of it.
    ac("ps4", 60);
    saat::ilerletDk(30);
    D::stopForBill(*d, q("ps4"));
    os("ps4").bill.payAmount(3000, PayMethod::nakit);
    os("ps4").onOdeme = 3000;
    D::_onOdemeUygula(os("ps4"));
    EXPECT_EQ(os("ps4").bill.payments().size(), 1);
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

// --- refusals ------------------------------------------------------------------

enum class KartDurumu { bos, calisan, suresiz, duraklamis, hesapta, suresizHesapta, odenmis, hizli, onOdemeli, kisaPlan, kasiyer, kiralik, bakimda };

struct Ret
{
    const char* ad;
    KartDurumu durum;
    std::function<std::optional<QString>(DareStore&, const QString&)> islem;
    const char* cumle;
};

TEST_F(OturumTest, RefusalsChangeNothing)
{
    auto kur = [&](KartDurumu durum) -> QString {
        d = kucukSalon();
        saat::sabitle(t0);
        switch (durum) {
        case KartDurumu::bos:
            return q("ps1");
        case KartDurumu::hizli: {
            Station sahte;
            sahte.id = q("hizli-1");
            sahte.name = q("Hızlı satış 1");
            sahte.psType = q("-");
            sahte.alan = q("-");
            SessionConfig c;
            c.psType = q("-");
            Session s(sahte, t0, c, std::nullopt, true);
            s.endedAt = t0;
            d->oturumlar.insert(sahte.id, s);
            return sahte.id;
        }
        case KartDurumu::kiralik:
            ac("jova_r1", 60);
            return q("jova_r1");
        case KartDurumu::bakimda:
            d->bakimdakilerHam.insert(q("ps1"), q("Kol arızalı"));
            return q("ps1");
        case KartDurumu::suresiz:
        case KartDurumu::suresizHesapta:
            ac("ps1", std::nullopt);
            break;
        case KartDurumu::onOdemeli:
            ac("ps1", 60, {.onOdeme = 6000});
            break;
        case KartDurumu::kisaPlan:
            ac("ps1", 26);
            break;
        default:
            ac("ps1", 60);
        }
        saat::ilerletDk(25);
        if (durum == KartDurumu::duraklamis)
            D::duraklat(*d, q("ps1"));
        if (durum == KartDurumu::hesapta || durum == KartDurumu::suresizHesapta || durum == KartDurumu::odenmis)
            D::stopForBill(*d, q("ps1"));
        if (durum == KartDurumu::odenmis)
            os("ps1").bill.payAmount(500, PayMethod::nakit);
        if (durum == KartDurumu::kasiyer) {
            Kullanici ece;
            ece.ad = q("Ece");
            ece.rol = Rol::kasiyer;
            ece.yetkiler = {Yetki::indirim};
            ayarlar.secili = ece;
            d->ayarlar = &ayarlar;
        }
        return q("ps1");
    };

    const auto azalt = [](qint64 dk) { return [dk](DareStore& s, const QString& id) { return D::sureAzalt(s, id, dk); }; };
    const auto duraklat = [](DareStore& s, const QString& id) { return D::duraklat(s, id); };
    const auto devam = [](DareStore& s, const QString& id) { return D::devamEt(s, id); };
    const auto suresiz = [](DareStore& s, const QString& id) { return D::suresizeGec(s, id); };
    const auto sureli = [](qint64 dk) { return [dk](DareStore& s, const QString& id) { return D::sureliYap(s, id, dk); }; };
    const auto hediye = [](qint64 dk) {
        return [dk](DareStore& s, const QString& id) { return D::hediyeSureVer(s, id, dk, QString()); };
    };
    const auto acilis = [](DareStore& s, const QString& id) { return D::openSession(s, *s.stationById(id), 2, {}, 60); };

    const Ret satirlar[] = {
        {"azalt, masa boş", KartDurumu::bos, azalt(10), "Açık masa yok."},
        {"azalt, hızlı satış", KartDurumu::hizli, azalt(10), "Açık masa yok."},
        {"azalt, süresiz", KartDurumu::suresiz, azalt(10), "Süresiz masadan süre düşülmez."},
        {"azalt, hesapta", KartDurumu::hesapta, azalt(10), "Hesap ekranında; önce \"Süreye devam\" de."},
        {"azalt, 0 dk", KartDurumu::calisan, azalt(0), "Dakika gir."},
        {"azalt, oynanana dayandı", KartDurumu::kisaPlan, azalt(1), "Oynanmış süreden daha geriye gidilemez."},
        {"duraklat, masa boş", KartDurumu::bos, duraklat, "Açık masa yok."},
        {"duraklat, hızlı satış", KartDurumu::hizli, duraklat, "Açık masa yok."},
        {"duraklat, hesapta", KartDurumu::hesapta, duraklat, "Hesap ekranında; önce \"Süreye devam\" de."},
        {"duraklat, zaten", KartDurumu::duraklamis, duraklat, "Zaten duraklatıldı."},
        {"devam, masa boş", KartDurumu::bos, devam, "Açık masa yok."},
        {"devam, hızlı satış", KartDurumu::hizli, devam, "Açık masa yok."},
        {"devam, işliyor", KartDurumu::calisan, devam, "Masa zaten işliyor."},
        {"devam, ödeme alınmış", KartDurumu::odenmis, devam, "Ödeme alınmış hesapta süre devam ettirilemez."},
        {"süresiz, masa boş", KartDurumu::bos, suresiz, "Açık masa yok."},
        {"süresiz, zaten", KartDurumu::suresiz, suresiz, "Masa zaten süresiz."},
        {"süresiz, hesapta", KartDurumu::hesapta, suresiz, "Hesap ekranında; önce \"Devam et\" de."},
        {"süresiz, ön ödemeli", KartDurumu::onOdemeli, suresiz, "Ön ödemeli masa süresize çevrilmez; süre ekle."},
        {"süreli, masa boş", KartDurumu::bos, sureli(60), "Açık masa yok."},
        {"süreli, zaten", KartDurumu::calisan, sureli(60), "Masa zaten süreli; süre ekle ya da düş."},
        {"süreli, hesapta", KartDurumu::suresizHesapta, sureli(60), "Hesap ekranında; önce \"Devam et\" de."},
        {"süreli, oynanandan kısa", KartDurumu::suresiz, sureli(20), "Seçilen süre oynanmış süreden (25 dk) uzun olmalı."},
        {"süreli, oynanana eşit", KartDurumu::suresiz, sureli(25), "Seçilen süre oynanmış süreden (25 dk) uzun olmalı."},
        {"hediye, masa boş", KartDurumu::bos, hediye(10), "Açık masa yok."},
        {"hediye, 0 dk", KartDurumu::calisan, hediye(0), "Dakika gir."},
        {"hediye, kiralık makine", KartDurumu::kiralik, hediye(10),
         "Bu makine Hız Sim firmasından kiralık; firma hediye süre izni vermedi."},
        {"hediye, ikram yetkisi yok", KartDurumu::kasiyer, hediye(10), "Hediye süre vermek için ikram yetkisi gerekir."},
        {"açılış, masa dolu", KartDurumu::calisan, acilis, "Bu masada açık oturum var."},
        {"açılış, masa bakımda", KartDurumu::bakimda, acilis, "Bu masa bakımda."},
    };
    for (const Ret& r : satirlar) {
        SCOPED_TRACE(r.ad);
        const QString id = kur(r.durum);
        const std::string once = json::yaz(d->toJson());
        QSignalSpy degisti(d.get(), &DareStore::degisti);
        EXPECT_EQ(r.islem(*d, id), q(r.cumle));
        EXPECT_EQ(json::yaz(d->toJson()), once);
        EXPECT_EQ(degisti.count(), 0);
        d->ayarlar = nullptr;
    }
}

TEST_F(OturumTest, SilentRefusalsDoNothing)
{
    ac("ps1", std::nullopt);
    ac("ps2", 60);
    saat::ilerletDk(10);
    D::duraklat(*d, q("ps2"));
    const std::string once = json::yaz(d->toJson());
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    D::sureEkle(*d, q("ps1"), 30);  // open-ended
    D::sureEkle(*d, q("ps2"), 0);   // no minutes
    D::sureEkle(*d, q("ps3"), 30);  // no session
    D::changeConfig(*d, q("ps2"), os("ps2").config()->copyWith(4)); // paused
    D::resume(*d, q("ps3"));
    D::emanetEkle(*d, q("ps1"), q("   "));
    D::emanetEkle(*d, q("ps3"), q("Şarj aleti"));
    EXPECT_EQ(json::yaz(d->toJson()), once);
    EXPECT_EQ(degisti.count(), 0);
}

TEST_F(OturumTest, ClosingRefusals)
{
    try {
        D::closeSession(*d, q("ps1"));
        ADD_FAILURE();
    } catch (const BillException& e) {
        EXPECT_EQ(e.metin(), q("Açık oturum yok"));
    }
    ac("ps1", 60);
    urunSat(*d, q("ps1"), q("kola"), 4500);
    saat::ilerletDk(40);
    try {
        D::closeSession(*d, q("ps1"));
        ADD_FAILURE();
    } catch (const BillException& e) {
        EXPECT_EQ(e.metin(), u"Kalan "_s + money::formatTl(8500) + u" · hesap kapanamaz"_s);
    }
    // The session stays, stopped, with its lines.
    ASSERT_TRUE(d->oturumlar.contains(q("ps1")));
    EXPECT_EQ(os("ps1").endedAt, saat::simdi());
    EXPECT_EQ(os("ps1").bill.rawTotal(), 4500 + 4000);
    EXPECT_TRUE(d->hesaplar.isEmpty());
    EXPECT_FALSE(d->sonKapananlar.contains(q("ps1")));
}

// --- opening ---------------------------------------------------------------------

TEST_F(OturumTest, PrepaymentAndBudgetAtOpening)
{
    ac("ps1", 60, {.onOdeme = 20000});
    EXPECT_EQ(os("ps1").butce, 20000);
    EXPECT_EQ(os("ps1").onOdeme, 20000);
    EXPECT_EQ(os("ps1").onOdemeYontem, PayMethod::nakit);
    EXPECT_EQ(olaylar(*d), QStringList{q("onodeme | PS 1 200 TL Nakit ön ödemeyle açıldı")});

    ac("ps2", 60, {.butce = 15000, .onOdeme = 20000});
    EXPECT_EQ(os("ps2").butce, 15000); // a budget given is kept
    EXPECT_EQ(os("ps2").onOdeme, 20000);

    ac("ps3", 60, {.butce = 0});
    EXPECT_EQ(os("ps3").butce, std::nullopt);

    // With the prepayment module off neither the prepayment nor its event.
    ayarlar.modulDegistir(Modul::onOdeme, false);
    d->ayarlar = &ayarlar;
    ac("ps4", 60, {.onOdeme = 20000});
    EXPECT_EQ(os("ps4").onOdeme, std::nullopt);
    EXPECT_EQ(os("ps4").butce, std::nullopt);
    EXPECT_EQ(olaylar(*d).size(), 2);
    EXPECT_TRUE(d->bildirimler.isEmpty());
    d->ayarlar = nullptr;
}

TEST_F(OturumTest, FreeOpening)
{
    ac("ps1", 60, {.onOdeme = 6000, .onaylayan = q("Ayşe"), .ucretsiz = true});
    EXPECT_TRUE(os("ps1").ucretsiz);
    EXPECT_EQ(os("ps1").onOdeme, std::nullopt); // a free session takes no prepayment
    EXPECT_TRUE(olaylar(*d).isEmpty());
    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Okuyucu b(d->bildirimler.back());
    EXPECT_EQ(islemMetni(b["tur"]), q("ucretsiz_oturum"));
    EXPECT_EQ(islemMetni(b["masa"]), q("PS 1"));
    EXPECT_EQ(islemMetni(b["kasiyer"]), q("Kerem"));
    EXPECT_EQ(islemMetni(b["onaylayan"]), q("Ayşe"));

    // The firm renting the simulator did not allow free sessions: it opens paid.
    ac("jova_r1", 60, {.ucretsiz = true});
    EXPECT_FALSE(os("jova_r1").ucretsiz);
    EXPECT_EQ(d->bildirimler.size(), 1);
}

TEST_F(OturumTest, ManualPriceAtOpening)
{
    ac("ps1", 60, {.fiyatOnaylayan = q("Ayşe"), .ozelUcret = 9000});
    EXPECT_EQ(os("ps1").config()->ozelUcret, 9000);
    EXPECT_EQ(olaylar(*d), QStringList{q("fiyat | PS 1 90 TL/sa elle verilen fiyatla açıldı")});
    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Object& b = d->bildirimler.back();
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["tur"]), q("masa_fiyat"));
    EXPECT_EQ(sayi(b, "yeni"), 9000);
    EXPECT_TRUE(json::jBool(json::Okuyucu(b)["acilis"]));
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["onaylayan"]), q("Ayşe"));
    EXPECT_EQ(D::sureTutari(*d, q("ps1"), 30), 4500);

    // A rented machine's price is the firm's, and without the module no one's.
    ac("jova_r1", 60, {.ozelUcret = 9000});
    EXPECT_EQ(os("jova_r1").config()->ozelUcret, std::nullopt);
    ayarlar.modulDegistir(Modul::anlikFiyat, false);
    d->ayarlar = &ayarlar;
    ac("ps2", 60, {.ozelUcret = 9000});
    EXPECT_EQ(os("ps2").config()->ozelUcret, std::nullopt);
    EXPECT_EQ(olaylar(*d).size(), 1);
    EXPECT_EQ(d->bildirimler.size(), 1);
    d->ayarlar = nullptr;
}

TEST_F(OturumTest, ConfigurationControllersAndRequests)
{
    d->simTalepleri.insert(q("ps1"), SimTalep{});
    d->simTalepleri.insert(q("ps2"), SimTalep{});
    ASSERT_EQ(D::openSession(*d, st("ps1"), 3, q("tekken8"), 60,
                             {.cihaz = q("PS4"), .kisiBasi = true, .kolIds = {q("k1"), q("k2"), q("yok")}}),
              std::nullopt);
    const SessionConfig c = *os("ps1").config();
    EXPECT_EQ(c.psType, q("PS4"));
    EXPECT_EQ(c.gameId, q("tekken8"));
    EXPECT_EQ(c.controllers, 3);
    EXPECT_EQ(c.stationId, q("ps1"));
    EXPECT_EQ(c.alan, q("Ana salon"));
    EXPECT_FALSE(c.kisiBasi); // per person only on billiard tables
    EXPECT_EQ(os("ps1").kolIds, (QStringList{q("k1"), q("k2"), q("yok")}));
    EXPECT_EQ(d->kollar[0].masaId, q("ps1"));
    EXPECT_EQ(d->kollar[1].masaId, q("ps1"));
    EXPECT_FALSE(d->simTalepleri.contains(q("ps1")));
    EXPECT_TRUE(d->simTalepleri.contains(q("ps2")));

    BilardoOyuncu a;
    a.ad = q("Ali");
    BilardoOyuncu b;
    b.ad = q("Can");
    const BilardoMac mac(3, bilardoOyunlari(q("Pool")).first(), {a, b});
    ac("b1", std::nullopt, {.bilardo = mac, .kisiBasi = true});
    EXPECT_TRUE(os("b1").config()->kisiBasi);
    EXPECT_TRUE(os("b1").bilardo.has_value());
    ac("ps2", std::nullopt, {.bilardo = mac});
    EXPECT_FALSE(os("ps2").bilardo.has_value());

    // Maintenance counts only while the fault module is on.
    d->bakimdakilerHam.insert(q("ps3"), q("Ekran"));
    ayarlar.modulDegistir(Modul::arizaBakim, false);
    d->ayarlar = &ayarlar;
    ac("ps3", 60);
    d->ayarlar = nullptr;
}

// --- time --------------------------------------------------------------------

TEST_F(OturumTest, MinuteText)
{
    const std::pair<qint64, const char*> satirlar[] = {
        {0, "0 dk"}, {45, "45 dk"}, {59, "59 dk"}, {60, "1 sa"}, {61, "1 sa 1 dk"}, {90, "1 sa 30 dk"}, {120, "2 sa"},
    };
    for (const auto& [dk, yazi] : satirlar)
        EXPECT_EQ(D::_dkYazi(dk), q(yazi)) << dk;
    EXPECT_EQ(D::_saatYazi(Tarih::yerel(2025, 3, 10, 9, 5)), q("09:05"));
}

TEST_F(OturumTest, AddingTimeGrowsTheBudget)
{
    // Half an hour at the hourly rate, rounded up to 5 TL.
    const std::pair<qint64, qint64> satirlar[] = {{6000, 3000}, {7000, 3500}, {7100, 4000}};
    for (const auto& [ucret, artis] : satirlar) {
        SCOPED_TRACE(ucret);
        d = kucukSalon();
        ac("ps1", 60, {.butce = 10000, .ozelUcret = ucret});
        D::sureEkle(*d, q("ps1"), 30);
        EXPECT_EQ(os("ps1").butce, 10000 + artis);
        EXPECT_EQ(os("ps1").plannedMinutes, 90);
    }
    // The rate that applies at the planned end: after 19:00 the evening one.
    d = kucukSalon();
    saat::sabitle(Tarih::yerel(2025, 3, 10, 18, 0));
    ac("ps1", 60, {.butce = 6000});
    D::sureEkle(*d, q("ps1"), 30);
    EXPECT_EQ(os("ps1").butce, 12000);
    // A given amount is taken as it is and named in the event.
    D::sureEkle(*d, q("ps1"), 15, 2000);
    EXPECT_EQ(os("ps1").butce, 14000);
    EXPECT_EQ(os("ps1").plannedMinutes, 105);
    EXPECT_EQ(olaylar(*d).back(), q("sure | PS 1: +15 dk süre eklendi (20 TL)"));
    saat::sabitle(t0);
}

TEST_F(OturumTest, RemovingTimeStopsAtThePlayedMinutes)
{
    ac("ps1", 60, {.butce = 6000});
    saat::ilerletDk(25);
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    ASSERT_EQ(D::sureAzalt(*d, q("ps1"), 50, q("Ayşe")), std::nullopt);
    EXPECT_EQ(os("ps1").plannedMinutes, 26);
    EXPECT_EQ(os("ps1").butce, 6000 - 3500); // 34 minutes at 60 TL, rounded up to 5 TL
    EXPECT_EQ(olaylar(*d), QStringList{q("sure | PS 1: -34 dk süre düşüldü · onaylayan: Ayşe")});
    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Object& b = d->bildirimler.back();
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["tur"]), q("sure_azalt"));
    EXPECT_EQ(sayi(b, "dakika"), 34);
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["onaylayan"]), q("Ayşe"));
    EXPECT_EQ(degisti.count(), 1);
    EXPECT_EQ(D::sureAzalt(*d, q("ps1"), 1), q("Oynanmış süreden daha geriye gidilemez."));

    // The budget never goes below zero.
    ac("ps2", 120, {.butce = 1000});
    ASSERT_EQ(D::sureAzalt(*d, q("ps2"), 60), std::nullopt);
    EXPECT_EQ(os("ps2").butce, 0);
}

TEST_F(OturumTest, TimedAndOpenEnded)
{
    ac("ps1", std::nullopt);
    saat::ilerletDk(25);
    ASSERT_EQ(D::sureliYap(*d, q("ps1"), 60, q("QR")), std::nullopt);
    EXPECT_EQ(os("ps1").plannedMinutes, 60);
    EXPECT_EQ(olaylar(*d).back(), q("sure | PS 1: süreli yapıldı · toplam 1 sa, kalan 35 dk · QR"));

    // Before the planned end no overrun is mentioned.
    ASSERT_EQ(D::suresizeGec(*d, q("ps1")), std::nullopt);
    EXPECT_EQ(olaylar(*d).back(), q("sure | PS 1: süresize geçildi"));
}

TEST_F(OturumTest, StationStates)
{
    EXPECT_EQ(D::stateOf(*d, q("ps1"), t0), StationState::bos);
    EXPECT_EQ(D::stateOf(*d, q("yok"), t0), StationState::bos);
    ac("ps1", 30);
    EXPECT_EQ(D::stateOf(*d, q("ps1"), t0.addMins(29)), StationState::acik);
    EXPECT_EQ(D::stateOf(*d, q("ps1"), t0.addMins(30)), StationState::doldu);
    saat::ilerletDk(20);
    D::duraklat(*d, q("ps1"));
    // A pause moves the end with it: never time up while paused.
    saat::ilerletDk(60);
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi()), StationState::duraklatildi);
    D::devamEt(*d, q("ps1"));
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi().addMins(9)), StationState::acik);
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi().addMins(10)), StationState::doldu);
    D::sureEkle(*d, q("ps1"), 10);
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi().addMins(10)), StationState::acik);
    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(D::stateOf(*d, q("ps1"), saat::simdi()), StationState::hesapta);
}

TEST_F(OturumTest, ContinuingAndTakingBackFromTheBill)
{
    ac("ps1", 60);
    d->simDevamTalepleri.insert(q("ps1"), t0);
    saat::ilerletDk(10);
    D::duraklat(*d, q("ps1"));
    saat::ilerletDk(5);
    ASSERT_EQ(D::devamEt(*d, q("ps1")), std::nullopt);
    EXPECT_FALSE(d->simDevamTalepleri.contains(q("ps1")));
    ASSERT_EQ(os("ps1").phases.size(), 3);
    EXPECT_EQ(os("ps1").phases.last().start, saat::simdi());
    EXPECT_EQ(os("ps1").phases.last().config, os("ps1").phases.first().config);

    Ekipman direksiyon;
    direksiyon.id = q("ekp1");
    direksiyon.ad = q("Direksiyon");
    direksiyon.fiyat = 3000;
    direksiyon.saatlik = true;
    d->ekipmanlar.ekle(direksiyon);
    OturumEkipmani takili;
    takili.id = q("oe1");
    takili.ekipmanId = q("ekp1");
    takili.ad = q("Direksiyon");
    takili.fiyat = 3000;
    takili.saatlik = true;
    takili.bas = t0;
    os("ps1").ekipmanlar.append(takili);
    BillLine birlesen;
    birlesen.id = q("ekipman-oe9~b3");
    birlesen.kind = LineKind::ekipman;
    birlesen.amount = 700;
    os("ps1").bill.addLine(birlesen);

    saat::ilerletDk(25);
    D::stopForBill(*d, q("ps1"));
    os("ps1").hesapIsteyen = q("Ek kasa");
    EXPECT_EQ(os("ps1").bill.lines().size(), 4); // merged line, equipment, two stretches of play
    // Taking back: play and own equipment lines go, the merged line stays.
    saat::ilerletDk(5);
    ASSERT_EQ(D::devamEt(*d, q("ps1")), std::nullopt);
    EXPECT_FALSE(os("ps1").endedAt);
    EXPECT_FALSE(os("ps1").hesapIsteyen);
    EXPECT_EQ(kalemler(os("ps1")), QStringList{q("ekipman-oe9~b3 |  |  | 700")});
    // The minutes between the stop and now count as played.
    EXPECT_EQ(D::liveCharge(*d, os("ps1"), saat::simdi()).minutes, 10 + 25 + 5);

    // Once a payment is on the bill it stays on the bill screen.
    D::stopForBill(*d, q("ps1"));
    os("ps1").bill.payAmount(1000, PayMethod::nakit);
    const std::string once = json::yaz(d->toJson());
    D::resume(*d, q("ps1"));
    EXPECT_EQ(json::yaz(d->toJson()), once);
}

TEST_F(OturumTest, ConfigurationChangesAppendPhases)
{
    ac("ps1", 60);
    saat::ilerletDk(10);
    SessionConfig c = *os("ps1").config();
    c.gameId = q("tekken8");
    D::changeConfig(*d, q("ps1"), c);
    saat::ilerletDk(20);
    D::changeConfig(*d, q("ps1"), c.copyWith(4));
    saat::ilerletDk(15);
    const SiraliHarita<QString, qint64> dk = D::_oyunDakikalari(os("ps1"), saat::simdi());
    std::vector<std::pair<QString, qint64>> l(dk.begin(), dk.end());
    EXPECT_EQ(l, (std::vector<std::pair<QString, qint64>>{{q("fc26"), 10}, {q("tekken8"), 35}}));
    D::stopForBill(*d, q("ps1"));
    os("ps1").bill.payAll(PayMethod::nakit);
    const json::Object k = D::closeSession(*d, q("ps1"));
    EXPECT_EQ(sayi(k, "kolSayisi"), 4);
    EXPECT_EQ(sayi(k, "oynananDk"), 45);
}

TEST_F(OturumTest, Deposits)
{
    ac("ps1", 60);
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    D::emanetEkle(*d, q("ps1"), q("  Şarj aleti "));
    D::emanetEkle(*d, q("ps1"), q("Şarj aleti"));
    D::emanetEkle(*d, q("ps1"), q("Mont"));
    EXPECT_EQ(os("ps1").emanetler, (QStringList{q("Şarj aleti"), q("Mont")}));
    EXPECT_EQ(degisti.count(), 2);
    D::emanetIade(*d, q("ps1"), q("Şarj aleti"));
    D::emanetIade(*d, q("ps1"), q("Yok"));
    D::emanetIade(*d, q("ps9"), q("Mont"));
    EXPECT_EQ(os("ps1").emanetler, QStringList{q("Mont")});
    EXPECT_EQ(degisti.count(), 5);
}

// --- gifts and play lines ------------------------------------------------------

TEST_F(OturumTest, GiftTime)
{
    ac("ps1", 60);
    saat::ilerletDk(10);
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    ASSERT_EQ(D::hediyeSureVer(*d, q("ps1"), 30, q("doğum günü"), q("Ayşe")), std::nullopt);
    EXPECT_EQ(degisti.count(), 1);
    EXPECT_EQ(os("ps1").plannedMinutes, 90);
    const BillLine l = os("ps1").bill.lines().last();
    EXPECT_TRUE(l.id.startsWith(u"hediye-"_s + QString::number(saat::simdi().us()) + u"-"_s)) << l.id.toStdString();
    EXPECT_EQ(l.kind, LineKind::diger);
    EXPECT_EQ(l.title, q("Hediye süre · 30 dk"));
    EXPECT_EQ(l.amount, -3000);
    EXPECT_EQ(l.detail, q("Kerem · onay: Ayşe · doğum günü"));
    EXPECT_TRUE(olaylar(*d).isEmpty());
    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Object& b = d->bildirimler.back();
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["tur"]), q("hediye_sure"));
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["masa"]), q("PS 1"));
    EXPECT_EQ(sayi(b, "dakika"), 30);
    EXPECT_EQ(sayi(b, "tutar"), 3000);
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["kasiyer"]), q("Kerem"));
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["onaylayan"]), q("Ayşe"));

    // A user holding the right needs no approver; an open-ended session
    // keeps no plan; a second gift gets an id of its own.
    Kullanici ece;
    ece.ad = q("Ece");
    ece.yetkiler = {Yetki::ikram};
    ayarlar.secili = ece;
    d->ayarlar = &ayarlar;
    ac("ps2", std::nullopt);
    ASSERT_EQ(D::hediyeSureVer(*d, q("ps2"), 60, QString()), std::nullopt);
    ASSERT_EQ(D::hediyeSureVer(*d, q("ps2"), 10, QString()), std::nullopt);
    EXPECT_EQ(os("ps2").plannedMinutes, std::nullopt);
    ASSERT_EQ(os("ps2").bill.lines().size(), 2);
    EXPECT_NE(os("ps2").bill.lines()[0].id, os("ps2").bill.lines()[1].id);
    EXPECT_EQ(os("ps2").bill.lines()[0].detail, q("Ece"));
    EXPECT_FALSE(d->bildirimler.back().contains("onaylayan"));
    d->ayarlar = nullptr;

    // A free session's gift is worth nothing.
    ac("ps3", 60, {.ucretsiz = true});
    ASSERT_EQ(D::hediyeSureVer(*d, q("ps3"), 30, QString()), std::nullopt);
    EXPECT_EQ(os("ps3").bill.lines().last().amount, 0);
}

TEST_F(OturumTest, GiftsLowerPlayAtMostToNothing)
{
    ac("ps1", std::nullopt);
    ASSERT_EQ(D::hediyeSureVer(*d, q("ps1"), 60, QString(), q("Ayşe")), std::nullopt); // worth 60 TL
    saat::ilerletDk(40); // 40 TL of play
    EXPECT_EQ(D::hediyeFazlasi(os("ps1"), 4000), 2000);
    EXPECT_EQ(D::hediyeFazlasi(os("ps1"), 7000), 0);
    EXPECT_EQ(D::anlikToplam(*d, q("ps1")), 0);
    D::stopForBill(*d, q("ps1"));
    const QStringList l = kalemler(os("ps1"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1], q("oyun-0 | Oyun · 14:00 – 14:40 | 40 dk × 60 TL/sa | 4000"));
    EXPECT_EQ(l[2], q("oyun-hediye-siniri | Hediye süre düzeltmesi | Hediye, oynanan sürenin ücretinden fazla olamaz. | 2000"));
    EXPECT_EQ(os("ps1").bill.rawTotal(), 0);
    EXPECT_EQ(D::anlikToplam(*d, q("ps1")), 0);
}

// A table stopped before its first minute has no play line; a gift given
// then must still come off the play only, or the bill closes below what
// was paid for the products.
TEST_F(OturumTest, AGiftOnATableStoppedBeforeItsFirstMinuteLeavesTheProductsOwed)
{
    ac("ps2", 60);
    os("ps2").aktarmalar.append(Aktarma{saat::simdi(), q("PS 9"), q("PS 2")});
    urunSat(*d, q("ps2"), q("cay"), 3000);
    D::stopForBill(*d, q("ps2"));
    os("ps2").bill.payAll(PayMethod::nakit);
    ASSERT_EQ(D::hediyeSureVer(*d, q("ps2"), 60, QString(), q("Ayşe")), std::nullopt);
    EXPECT_EQ(os("ps2").bill.total(), 3000) << kalemler(os("ps2")).join(u'\n').toStdString();
    EXPECT_EQ(D::anlikToplam(*d, q("ps2")), 3000);
    const json::Object k = D::closeSession(*d, q("ps2"));
    EXPECT_EQ(json::jInt(json::Okuyucu(k)["total"]), 3000);
}

TEST_F(OturumTest, FreeCancelWindow)
{
    ac("ps1", 60);
    Ekipman vr;
    vr.id = q("vr");
    vr.ad = q("VR gözlük");
    vr.fiyat = 5000;
    d->ekipmanlar.ekle(vr);
    OturumEkipmani oe;
    oe.id = q("oe1");
    oe.ekipmanId = q("vr");
    oe.ad = q("VR gözlük");
    oe.fiyat = 5000;
    oe.bas = t0;
    os("ps1").ekipmanlar.append(oe);
    saat::ilerletDk(3);
    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(kalemler(os("ps1")),
              QStringList{q("oyun-iptal | Oyun · 3 dk · ücretsiz iptal | Süre başladıktan sonra ilk 5 dk içinde "
                            "kapatıldı; oyun ücreti alınmaz. | 0")});
    const json::Object k = D::closeSession(*d, q("ps1")); // nothing to pay
    const json::Object iptal = json::jMap(json::Okuyucu(k)["ucretsizIptal"]);
    EXPECT_EQ(sayi(iptal, "dakika"), 3);
    EXPECT_EQ(sayi(iptal, "sinir"), 5);
    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Object& b = d->bildirimler.back();
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["tur"]), q("ucretsiz_iptal"));
    EXPECT_EQ(islemMetni(json::Okuyucu(b)["hesapId"]), islemMetni(json::Okuyucu(k)["id"]));
    EXPECT_EQ(sayi(b, "oynananDakika"), 3);
    EXPECT_EQ(sayi(b, "sinirDakika"), 5);
    EXPECT_EQ(sayi(b, "urunTutari"), 0);

    // A session that was moved pays from the first minute.
    ac("ps2", 60);
    os("ps2").aktarmalar.append(Aktarma{saat::simdi(), q("PS 9"), q("PS 2")});
    saat::ilerletDk(3);
    D::stopForBill(*d, q("ps2"));
    EXPECT_EQ(os("ps2").bill.rawTotal(), 3000);
    os("ps2").bill.payAll(PayMethod::nakit);
    EXPECT_FALSE(D::closeSession(*d, q("ps2")).contains("ucretsizIptal"));
    EXPECT_EQ(d->bildirimler.size(), 1);
}

TEST_F(OturumTest, MinimumAndStepFills)
{
    ac("ps1", 60);
    saat::ilerletDk(7);
    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(kalemler(os("ps1")),
              QStringList{q("oyun-0 | Oyun · 14:00 – 14:07 | 7 dk oynandı · en az 30 dk ücreti alınır · 60 TL/sa | 3000")});

    PricingSettings t = d->engine->settings();
    t.ucretAdimDakika = 15;
    d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), t);
    ac("ps2", 60);
    saat::ilerletDk(37);
    D::stopForBill(*d, q("ps2"));
    EXPECT_EQ(kalemler(os("ps2")),
              QStringList{q("oyun-0 | Oyun · 14:07 – 14:44 | 37 dk oynandı · ücret 15 dakikada bir artar · 60 TL/sa | 4500")});
}

TEST_F(OturumTest, SegmentOfAddedMinutesOnly)
{
    // Seven minutes before the evening rate: the minimum's fill minutes run
    // on into the evening and form a segment of their own.
    saat::sabitle(Tarih::yerel(2025, 3, 10, 18, 53));
    ac("ps1", 60);
    saat::ilerletDk(7);
    D::stopForBill(*d, q("ps1"));
    const QList<BillLine> l = os("ps1").bill.lines();
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].title, q("Oyun · 18:53 – 19:00"));
    EXPECT_EQ(l[1].title, q("En az süre tamamlaması"));
    EXPECT_TRUE(l[1].detail.startsWith(q("0 dk oynandı · en az 30 dk ücreti alınır · 120 TL/sa"))) << l[1].detail.toStdString();
}

TEST_F(OturumTest, MovedSessionNamesItsTables)
{
    saat::sabitle(Tarih::yerel(2025, 3, 10, 20, 0));
    ac("ps2", 120);
    saat::ilerletDk(30);
    // As a move leaves it: the move remembered and a phase on the new table.
    Session& s = os("ps2");
    s.aktarmalar.append(Aktarma{saat::simdi(), q("PS 1"), q("PS 2")});
    SessionConfig c = *s.config();
    c.stationId = q("ps1");
    s.phases.first().config = c;
    c.stationId = q("ps2");
    s.phases.append(SessionPhase{saat::simdi(), c});
    saat::ilerletDk(30);
    D::stopForBill(*d, q("ps2"));
    EXPECT_EQ(kalemler(os("ps2")), (QStringList{
                                       q("oyun-0 | Oyun · PS 1 · 20:00 – 20:30 | 30 dk × 120 TL/sa (Akşam) | 6000"),
                                       q("oyun-1 | Oyun · PS 2 · 20:30 – 21:00 | 30 dk × 120 TL/sa (Akşam) | 6000"),
                                   }));
    os("ps2").bill.payAll(PayMethod::nakit);
    const json::Object k = D::closeSession(*d, q("ps2"));
    const std::vector<json::Object> aktarmalar = json::jMaps(json::Okuyucu(k)["aktarmalar"]);
    ASSERT_EQ(aktarmalar.size(), 1u);
    EXPECT_EQ(islemMetni(json::Okuyucu(aktarmalar[0])["eski"]), q("PS 1"));
    EXPECT_EQ(islemMetni(json::Okuyucu(aktarmalar[0])["yeni"]), q("PS 2"));
    EXPECT_EQ(json::Okuyucu(aktarmalar[0])["saat"], json::tarihYaz(Tarih::yerel(2025, 3, 10, 20, 30)));
}

TEST_F(OturumTest, FreeSessionHasOneZeroPlayLine)
{
    ac("ps1", 60, {.ucretsiz = true});
    ASSERT_EQ(D::hediyeSureVer(*d, q("ps1"), 10, QString(), q("Ayşe")), std::nullopt);
    saat::ilerletDk(40);
    const PlayCharge c = D::liveCharge(*d, os("ps1"), saat::simdi());
    EXPECT_EQ(c.amount(), 0);
    EXPECT_EQ(c.minutes, 40);
    D::stopForBill(*d, q("ps1"));
    const QStringList l = kalemler(os("ps1"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(q("hediye-")));
    EXPECT_EQ(l[1], q("oyun-ucretsiz | Oyun · 40 dk · ücretsiz oturum | Süre ücretsiz açıldı; oyun ücreti alınmaz. | 0"));
    const json::Object k = D::closeSession(*d, q("ps1"));
    EXPECT_TRUE(json::jBool(json::Okuyucu(k)["ucretsizOturum"]));
    EXPECT_EQ(sayi(k, "total"), 0);
}

TEST_F(OturumTest, PlayLinesFreezeOnceTheBillHasItsOwnPayment)
{
    ac("ps1", 60);
    saat::ilerletDk(40);
    D::stopForBill(*d, q("ps1"));
    const Tarih durus = saat::simdi();
    os("ps1").bill.payAmount(1000, PayMethod::nakit);
    const QStringList once = kalemler(os("ps1"));
    os("ps1").butce = 2000; // would add a budget line if the lines were rebuilt
    saat::ilerletDk(10);
    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(kalemler(os("ps1")), once);
    EXPECT_EQ(os("ps1").endedAt, durus);

    // A payment that came with a merged bill does not freeze them.
    ac("ps2", 60);
    BillLine birlesen;
    birlesen.id = q("kola-1~b1");
    birlesen.kind = LineKind::urun;
    birlesen.amount = 4500;
    birlesen.grup = q("kola");
    os("ps2").bill.addLine(birlesen);
    const Payment p = os("ps2").bill.payLines({birlesen.id}, PayMethod::kart);
    os("ps2").birlesenOdemeler.insert(p.no);
    saat::ilerletDk(30);
    D::stopForBill(*d, q("ps2"));
    EXPECT_EQ(os("ps2").bill.rawTotal(), 4500 + 3000);

    // A drink paid while the time still ran: the stop still writes the play.
    ac("ps3", 60);
    BillLine kola;
    kola.id = q("kola-1");
    kola.kind = LineKind::urun;
    kola.amount = 4500;
    os("ps3").bill.addLine(kola);
    os("ps3").bill.payLines({kola.id}, PayMethod::nakit);
    saat::ilerletDk(30);
    D::stopForBill(*d, q("ps3"));
    EXPECT_EQ(os("ps3").bill.rawTotal(), 4500 + 3000);
    EXPECT_EQ(os("ps3").bill.remaining(), os("ps3").bill.total() - 4500);
}

// --- closing -----------------------------------------------------------------

TEST_F(OturumTest, ClosingAQuickSale)
{
    Station sahte;
    sahte.id = q("hizli-1");
    sahte.name = q("Hızlı satış 1");
    sahte.psType = q("-");
    sahte.alan = q("-");
    SessionConfig c;
    c.psType = q("-");
    Session s(sahte, t0, c, std::nullopt, true);
    s.endedAt = t0;
    d->oturumlar.insert(sahte.id, s);
    urunSat(*d, sahte.id, q("kola"), 4500);
    urunSat(*d, sahte.id, q("tost"), 9500);
    urunSat(*d, sahte.id, q("kola"), 4500);
    d->oturumlar.find(sahte.id)->bill.payAll(PayMethod::kart);
    saat::ilerletDk(3);
    const json::Object k = D::closeSession(*d, sahte.id);
    const json::Okuyucu j(k);
    EXPECT_TRUE(json::jBool(j["oyunsuz"]));
    EXPECT_TRUE(j["masaId"].is_null());
    EXPECT_TRUE(j["oda"].is_null());
    EXPECT_EQ(islemMetni(j["masa"]), q("Hızlı satış 1"));
    for (const char* yok : {"oynananDk", "cihaz", "kolSayisi", "oyunDakikalari", "ucretsizIptal"})
        EXPECT_FALSE(k.contains(yok)) << yok;
    EXPECT_EQ(islemAnahtarlari(json::jMap(j["urunAdetleri"])), (QStringList{q("kola"), q("tost")}));
    EXPECT_EQ(json::jStrIntMap(j["urunAdetleri"]), (QMap<QString, qint64>{{q("kola"), 2}, {q("tost"), 1}}));
    EXPECT_EQ(j["bitis"], json::tarihYaz(t0));
    EXPECT_FALSE(d->sonKapananlar.contains(sahte.id));
    // One stock movement per product, tied to the bill.
    ASSERT_EQ(d->stokHareketleri.size(), 2);
    EXPECT_EQ(d->stokHareketleri[0].urunId, q("kola"));
    EXPECT_EQ(d->stokHareketleri[0].adet, -2);
    EXPECT_EQ(d->stokHareketleri[0].ref, islemMetni(j["id"]));
    EXPECT_EQ(d->stokHareketleri[1].adet, -1);
    EXPECT_EQ(DareIslemleri::urun(*d, q("kola"))->stok, -2);
}

TEST_F(OturumTest, ClosingRecordsWhatTheSessionCarried)
{
    Musteri m;
    m.id = q("m1");
    m.ad = q("Can");
    d->musteriler.ekle(m);
    ayarlar.sadakatYuzde = 10;
    ayarlar.modulDegistir(Modul::sadakat, true);
    ayarlar.secili.ad = q("Kerem");
    ayarlar.secili.rol = Rol::yonetici;
    d->ayarlar = &ayarlar;

    ac("ps1", 60, {.musteriId = q("m1")});
    D::emanetEkle(*d, q("ps1"), q("Mont"));
    Session& s = os("ps1");
    json::Object birlesen;
    birlesen["masaId"] = "ps3";
    birlesen["oynananDk"] = 20;
    json::Object dk;
    dk["tekken8"] = 15;
    dk["-"] = "5";
    birlesen["oyunDakikalari"] = dk;
    s.birlesenler.append(birlesen);
    d->simMesajlari.insert(q("ps1"), {});
    saat::ilerletDk(30);
    D::stopForBill(*d, q("ps1"));
    os("ps1").bill.payPart(1000, PayMethod::bakiye, std::nullopt, q("m1"));
    os("ps1").bill.payAll(PayMethod::nakit);
    json::Object eksik;
    eksik["hesap"] = 3000;
    eksik["alinan"] = 2500;
    eksik["eksik"] = 500;
    eksik["odemeNo"] = 2;
    os("ps1").eksikOdemeKaydi = eksik;
    saat::ilerletDk(1);
    const json::Object k = D::closeSession(*d, q("ps1"), {.fisKesildi = false});
    const json::Okuyucu j(k);

    const QStringList tum = islemAnahtarlari(k);
    EXPECT_EQ(tum.mid(tum.indexOf(q("oyunsuz"))),
              (QStringList{q("oyunsuz"), q("emanetler"), q("fis"), q("masaId"), q("masa"), q("oda"), q("eksik"),
                           q("baslangic"), q("bitis"), q("musteriId"), q("oynananDk"), q("cihaz"), q("kolSayisi"),
                           q("oyunDakikalari"), q("birlesenler"), q("urunAdetleri"), q("puanKazanilan")}));
    EXPECT_EQ(json::jStrs(j["emanetler"]), QStringList{q("Mont")});
    EXPECT_FALSE(json::jBool(j["fis"], true));
    EXPECT_EQ(islemAnahtarlari(json::jMap(j["eksik"])), (QStringList{q("hesap"), q("alinan"), q("eksik")}));
    EXPECT_EQ(sayi(k, "oynananDk"), 30 + 20);
    // Games in the order they first appear, this session's before the merged bill's.
    EXPECT_EQ(islemAnahtarlari(json::jMap(j["oyunDakikalari"])), (QStringList{q("fc26"), q("tekken8"), q("-")}));
    EXPECT_EQ(json::jStrIntMap(j["oyunDakikalari"]),
              (QMap<QString, qint64>{{q("fc26"), 30}, {q("tekken8"), 15}, {q("-"), 5}}));
    EXPECT_EQ(json::jMaps(j["birlesenler"]).size(), 1u);
    EXPECT_EQ(sayi(k, "puanKazanilan"), 300); // 10 % of the 30 TL paid
    EXPECT_EQ(d->puanlar.size(), 1);

    ASSERT_EQ(d->bakiye.size(), 1);
    EXPECT_EQ(d->bakiye.back().tur, BakiyeTuru::kullanim);
    EXPECT_EQ(d->bakiye.back().tutar, 1000);
    EXPECT_EQ(d->bakiye.back().hediye, 0);
    EXPECT_EQ(d->bakiye.back().musteriId, q("m1"));
    EXPECT_EQ(d->bakiye.back().hesapId, islemMetni(j["id"]));
    EXPECT_EQ(d->bakiye.back().aciklama, q("PS 1 hesabı"));
    EXPECT_TRUE(d->veresiye.isEmpty());
    EXPECT_FALSE(d->simMesajlari.contains(q("ps1")));
    const SonKapanan* son = d->sonKapananlar.find(q("ps1"));
    ASSERT_TRUE(son);
    EXPECT_EQ(json::jTarih(json::Okuyucu(son->oturum)["endedAt"]), t0.addMins(30));
    const json::Object hesap = json::jMap(json::Okuyucu(son->oturum)["bill"]);
    EXPECT_EQ(json::jMaps(json::Okuyucu(hesap)["payments"]).size(), 2u);

    // A short-payment note whose payment was taken back is not written.
    ac("ps2", 60);
    saat::ilerletDk(30);
    D::stopForBill(*d, q("ps2"));
    os("ps2").bill.payAll(PayMethod::nakit);
    eksik["odemeNo"] = 7;
    os("ps2").eksikOdemeKaydi = eksik;
    EXPECT_FALSE(D::closeSession(*d, q("ps2")).contains("eksik"));
    d->ayarlar = nullptr;
}

TEST_F(OturumTest, ClosingABilliardTableRecordsTheMatch)
{
    BilardoOyuncu a;
    a.ad = q("Ali");
    BilardoOyuncu b;
    b.ad = q("Can");
    ac("b1", std::nullopt, {.bilardo = BilardoMac(3, bilardoOyunlari(q("Pool")).first(), {a, b})});
    os("b1").bilardo->frameKazandi(0);
    saat::ilerletDk(40);
    D::stopForBill(*d, q("b1"));
    os("b1").bill.payAll(PayMethod::nakit);
    const json::Object k = D::closeSession(*d, q("b1"));
    ASSERT_EQ(d->bilardoMaclari.size(), 1);
    const json::Okuyucu m(d->bilardoMaclari.back());
    EXPECT_EQ(islemMetni(m["id"]), islemMetni(json::Okuyucu(k)["id"]) + q("-1"));
    EXPECT_EQ(m["tarih"], json::tarihYaz(saat::simdi()));
    EXPECT_EQ(islemMetni(json::Okuyucu(k)["oda"]), q("Bilardo salonu"));
}

TEST_F(OturumTest, PrepaymentFromTheMemberBalance)
{
    // The prepayment goes on the bill with the session's customer, so a
    // balance or credit prepayment can be taken at all.
    ac("ps1", 60, {.musteriId = q("m1"), .onOdeme = 6000, .onOdemeYontem = PayMethod::bakiye});
    ac("ps2", 60, {.onOdeme = 6000, .onOdemeYontem = PayMethod::bakiye});
    saat::ilerletDk(60);
    D::stopForBill(*d, q("ps1"));
    D::stopForBill(*d, q("ps2"));
    ASSERT_EQ(os("ps1").bill.payments().size(), 1);
    EXPECT_EQ(os("ps1").bill.payments()[0].musteriId, q("m1"));
    EXPECT_TRUE(os("ps1").bill.isFullyPaid());
    // Without a customer the bill is left for the cashier.
    EXPECT_TRUE(os("ps2").bill.payments().isEmpty());
    D::closeSession(*d, q("ps1"));
    ASSERT_EQ(d->bakiye.size(), 1);
    EXPECT_EQ(d->bakiye.back().tutar, 6000);
}

TEST_F(OturumTest, ClosedBillsOfARange)
{
    auto kayit = [&](const char* id, const Tarih& t, const char* masaId) {
        json::Object k;
        k["id"] = id;
        k["closedAt"] = json::tarihYaz(t);
        k["masaId"] = masaId;
        d->hesaplar.ekle(k);
    };
    const Tarih from = Tarih::yerel(2025, 3, 10);
    const Tarih to = Tarih::yerel(2025, 3, 11);
    kayit("A-1", from.addUs(-1), "ps1");
    kayit("A-2", from, "ps1");
    kayit("A-3", to.addUs(-1), "jova_r1");
    kayit("A-4", to, "ps1");
    auto idler = [&] {
        QStringList l;
        for (const json::Object& k : D::hesaplarArasi(*d, from, to))
            l << islemMetni(json::Okuyucu(k)["id"]);
        return l;
    };
    EXPECT_EQ(idler(), (QStringList{q("A-2"), q("A-3")}));
    ayarlar.paket = Paket::jova;
    d->ayarlar = &ayarlar;
    EXPECT_EQ(idler(), QStringList{q("A-3")});
    d->ayarlar = nullptr;
}

TEST_F(OturumTest, RentedMachinePermissions)
{
    auto kira = [&](const char* id, const char* durum, QStringList izinler) {
        json::Object b;
        b["id"] = id;
        b["durum"] = durum;
        b["firmaAd"] = json::str(q("Sim A.Ş."));
        b["izinler"] = json::strsYaz(izinler);
        d->jovaKiralar.insert(q(id), JovaKira::fromJson(b));
    };
    kira("r2", "aktif", {q("ucretsiz")});
    kira("r3", "bekliyor", {});
    kira("r4", "aktif", {});
    const auto yasak = [&](const char* masa, const char* izin) -> std::optional<QString> {
        return JovaKiraIslemleri::jovaYasak(*d, q(masa), q(izin));
    };
    const QString r1 = q("Bu makine Hız Sim firmasından kiralık; firma ");
    EXPECT_EQ(yasak("jova_r1", "indirim"), std::nullopt);
    EXPECT_EQ(yasak("jova_r1", "nakitIndirim"), r1 + q("nakit ödeme indirimi izni vermedi."));
    EXPECT_EQ(yasak("jova_r1", "ucretsizAc"), r1 + q("ücretsiz açma (ücretsiz hesap) izni vermedi."));
    EXPECT_EQ(yasak("jova_r1", "eksik"), r1 + q("eksik ödemeyle kapatma izni vermedi."));
    EXPECT_EQ(yasak("jova_r1", "veresiye"), r1 + q("veresiyeye yazma izni vermedi."));
    EXPECT_EQ(yasak("jova_r1", "ozel"), r1 + q("ozel izni vermedi."));
    // The older "ucretsiz" grants free opening and free closing.
    EXPECT_EQ(yasak("jova_r2", "ucretsizAc"), std::nullopt);
    EXPECT_EQ(yasak("jova_r2", "ucretsizKapat"), std::nullopt);
    EXPECT_EQ(yasak("jova_r4", "indirim"), q("Bu makine Sim A.Ş. firmasından kiralık; firma indirim izni vermedi."));
    EXPECT_EQ(yasak("jova_r3", "indirim"), std::nullopt); // not placed yet
    EXPECT_EQ(yasak("ps1", "indirim"), std::nullopt);
}

} // namespace

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/bos_saat_islemleri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Monday 10 March 2025: the window runs from Monday 10 February to last night.
// Functions, so that they are built after the test main set the time zone.
Tarih simdiAn()
{
    return Tarih::yerel(2025, 3, 10, 10, 0);
}
Tarih bugunAn()
{
    return Tarih::yerel(2025, 3, 10);
}

json::Object bosSaatHesabi(const Tarih& bas, const Tarih& bit, const char* masa = "m1")
{
    json::Object h;
    if (masa)
        h["masaId"] = masa;
    h["baslangic"] = json::str(bas.iso());
    h["bitis"] = json::str(bit.iso());
    h["closedAt"] = json::str(bit.iso());
    return h;
}

std::unique_ptr<DareStore> magaza(int masaSayisi = 1)
{
    QList<Station> masalar;
    for (int i = 1; i <= masaSayisi; ++i) {
        Station s;
        s.id = u"m"_s + QString::number(i);
        masalar << s;
    }
    return std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}),
                                       QList<Game>{}, QList<Product>{}, masalar);
}

class BosSaatTest : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(simdiAn()); }
    void TearDown() override { saat::serbest(); }
};

// Four weeks in which the one table is in use from 8:00 to midnight, with
// quiet stretches: ten minutes an hour from 10 to 14 on Mondays, Tuesdays
// and Saturdays; nothing after 20 on Sundays; a single quiet hour at 15 on
// Wednesdays; exactly a quarter from 10 to 13 on Thursdays.
TEST_F(BosSaatTest, ConstructedMonthGivesGroupedProposalsBestFirst)
{
    auto d = magaza();
    // Two months of older history, busy all day, which must change nothing.
    for (int k = 60; k > 28; --k)
        for (int s = 0; s < 24; s += 2)
            d->hesaplar.ekle(bosSaatHesabi(Tarih::yerel(2025, 3, 10 - k, s), Tarih::yerel(2025, 3, 10 - k, s + 2)));
    for (int k = 28; k >= 1; --k) {
        const Tarih gun = Tarih::yerel(2025, 3, 10 - k);
        const int hg = gun.haftaGunu();
        auto saat = [&](int s, int dk = 0) { return Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), s, dk); };
        auto dolu = [&](int bas, int bit) {
            for (int s = bas; s < bit; ++s)
                d->hesaplar.ekle(bosSaatHesabi(saat(s), saat(s + 1)));
        };
        auto seyrek = [&](int bas, int bit, int dk) {
            for (int s = bas; s < bit; ++s)
                d->hesaplar.ekle(bosSaatHesabi(saat(s), saat(s, dk)));
        };
        if (hg == 1 || hg == 2 || hg == 6) {
            dolu(8, 10);
            seyrek(10, 14, 10);
            dolu(14, 24);
        } else if (hg == 7) {
            dolu(8, 20);
        } else if (hg == 3) {
            dolu(8, 15);
            seyrek(15, 16, 10);
            dolu(16, 24);
        } else if (hg == 4) {
            dolu(8, 10);
            seyrek(10, 13, 15);
            dolu(13, 24);
        } else {
            dolu(8, 24);
        }
    }

    const BosSaatSonucu r = BosSaatIslemleri::bosSaatOnerileri(*d);
    EXPECT_EQ(r.gunSayisi, 28);
    ASSERT_EQ(r.oneriler.size(), 2);

    const BosSaatOnerisi& pazar = r.oneriler[0];
    EXPECT_EQ(pazar.gunler, (std::set<int>{7}));
    EXPECT_EQ(pazar.basSaat, 20);
    EXPECT_EQ(pazar.bitSaat, 24);
    EXPECT_DOUBLE_EQ(pazar.doluluk, 0.0);
    EXPECT_EQ(pazar.indirimYuzdesi, 30);
    EXPECT_EQ(pazar.saatYazisi(), u"20:00–00:00"_s);
    EXPECT_EQ(pazar.gunYazisi(), u"Paz"_s);

    const BosSaatOnerisi& oglen = r.oneriler[1];
    EXPECT_EQ(oglen.gunler, (std::set<int>{1, 2, 6}));
    EXPECT_EQ(oglen.basSaat, 10);
    EXPECT_EQ(oglen.bitSaat, 14);
    EXPECT_NEAR(oglen.doluluk, 10.0 / 60.0, 1e-12);
    EXPECT_EQ(oglen.indirimYuzdesi, 20);
    EXPECT_EQ(oglen.gunYazisi(), u"Pzt, Sal, Cmt"_s);
}

TEST_F(BosSaatTest, TooLittleHistoryGivesNoProposal)
{
    const Tarih simdi = simdiAn();
    const Tarih bugun = bugunAn();
    struct Satir
    {
        const char* ad;
        int masaSayisi;
        std::vector<json::Object> hesaplar;
        int gunSayisi;
    };
    const std::vector<Satir> satirlar = {
        {"no station", 0, {bosSaatHesabi(bugun.addDays(-10), bugun.addDays(-10).addSecs(3600))}, 0},
        {"no bill", 1, {}, 0},
        {"quick sale without table", 1, {bosSaatHesabi(bugun.addDays(-10), bugun.addDays(-10).addSecs(3600), nullptr)}, 0},
        {"bill of today only", 1, {bosSaatHesabi(simdi.addSecs(-7200), simdi)}, 0},
        {"bill ending before the window", 1, {bosSaatHesabi(bugun.addDays(-40), bugun.addDays(-29))}, 0},
        {"five days", 1, {bosSaatHesabi(bugun.addDays(-5).addSecs(3600), bugun.addDays(-5).addSecs(7200))}, 5},
        // Used because it ends inside the window; capped, it adds nothing.
        {"began 40 days ago", 1, {bosSaatHesabi(bugun.addDays(-40), bugun.addDays(-3))}, 28},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        auto d = magaza(s.masaSayisi);
        for (const json::Object& h : s.hesaplar)
            d->hesaplar.ekle(h);
        const BosSaatSonucu r = BosSaatIslemleri::bosSaatOnerileri(*d);
        EXPECT_EQ(r.gunSayisi, s.gunSayisi);
        EXPECT_TRUE(r.oneriler.isEmpty());
    }
}

// Merged bills count like their own; a bill of 13 hours counts its first 12
// only, and a bill running past midnight into today stops there.
TEST_F(BosSaatTest, MergedRecordsCapAndTodaysMidnightShapeTheUsage)
{
    const Tarih bugun = bugunAn();
    auto d = magaza();
    for (int k = 1; k <= 7; ++k) {
        const Tarih gun = bugun.addDays(-k);
        auto saat = [&](int s) { return Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), s); };
        // The table counts as busy from 0 to 12 (13 hours asked), quiet
        // from 12 to 16 through a merged record of 10 minutes an hour,
        // then busy until midnight.
        json::Object ana = bosSaatHesabi(saat(0), saat(13));
        json::Array birlesen;
        for (int s = 12; s < 16; ++s)
            birlesen.push_back(bosSaatHesabi(saat(s), saat(s).addSecs(600)));
        birlesen.push_back(json::Value("bozuk"));
        ana["birlesenler"] = birlesen;
        d->hesaplar.ekle(ana);
        d->hesaplar.ekle(bosSaatHesabi(saat(16), k == 1 ? saat(26) : saat(24)));
    }
    const BosSaatSonucu r = BosSaatIslemleri::bosSaatOnerileri(*d);
    EXPECT_EQ(r.gunSayisi, 7);
    ASSERT_EQ(r.oneriler.size(), 1);
    EXPECT_EQ(r.oneriler[0].basSaat, 12);
    EXPECT_EQ(r.oneriler[0].bitSaat, 16);
    EXPECT_EQ(r.oneriler[0].gunYazisi(), u"Pzt–Paz"_s);
    EXPECT_NEAR(r.oneriler[0].doluluk, 10.0 / 60.0, 1e-12);
}

TEST_F(BosSaatTest, DayAndHourTexts)
{
    struct Satir
    {
        std::set<int> gunler;
        int bas, bit;
        QString gun, saat;
    };
    const Satir satirlar[] = {
        {{1, 2, 3, 4, 5}, 9, 11, u"Pzt–Cum"_s, u"09:00–11:00"_s},
        {{6, 7}, 22, 24, u"Cmt, Paz"_s, u"22:00–00:00"_s},
        {{5, 6, 7}, 0, 2, u"Cum–Paz"_s, u"00:00–02:00"_s},
        {{3, 1, 6}, 14, 17, u"Pzt, Çar, Cmt"_s, u"14:00–17:00"_s},
    };
    for (const Satir& s : satirlar) {
        BosSaatOnerisi o;
        o.gunler = s.gunler;
        o.basSaat = s.bas;
        o.bitSaat = s.bit;
        EXPECT_EQ(o.gunYazisi(), s.gun);
        EXPECT_EQ(o.saatYazisi(), s.saat);
    }
}

} // namespace

// The register's clock was a year behind for a while in the middle of the
// month: a thousand bills closed "a year ago" stand between the first and
// the second fortnight. They played outside the window and change nothing;
// the first fortnight still counts.
TEST_F(BosSaatTest, BillsClosedWhileTheClockWasBackLeaveTheMonthWhole)
{
    auto ay = [](DareStore& d, int ilk, int son) {
        for (int k = ilk; k >= son; --k) {
            const Tarih gun = Tarih::yerel(2025, 3, 10 - k);
            for (int s = 8; s < 24; ++s) {
                const int dk = s >= 10 && s < 14 ? 10 : 60;
                d.hesaplar.ekle(bosSaatHesabi(Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), s),
                                      Tarih::yerel(gun.yil(), gun.ay(), gun.gun(), s, 0).addSecs(dk * 60)));
            }
        }
    };
    auto sirali = magaza();
    ay(*sirali, 28, 1);
    auto geriAlinmis = magaza();
    ay(*geriAlinmis, 28, 15);
    for (int i = 0; i < 1000; ++i) {
        const Tarih bas = Tarih::yerel(2024, 3, 1).addSecs(qint64(i) * 600);
        geriAlinmis->hesaplar.ekle(bosSaatHesabi(bas, bas.addSecs(300)));
    }
    ay(*geriAlinmis, 14, 1);

    const BosSaatSonucu beklenen = BosSaatIslemleri::bosSaatOnerileri(*sirali);
    const BosSaatSonucu r = BosSaatIslemleri::bosSaatOnerileri(*geriAlinmis);
    EXPECT_EQ(beklenen.gunSayisi, 28);
    EXPECT_EQ(r.gunSayisi, 28);
    ASSERT_EQ(r.oneriler.size(), beklenen.oneriler.size());
    ASSERT_FALSE(r.oneriler.isEmpty());
    for (qsizetype i = 0; i < r.oneriler.size(); ++i) {
        EXPECT_EQ(r.oneriler[i].gunYazisi(), beklenen.oneriler[i].gunYazisi());
        EXPECT_EQ(r.oneriler[i].saatYazisi(), beklenen.oneriler[i].saatYazisi());
        EXPECT_DOUBLE_EQ(r.oneriler[i].doluluk, beklenen.oneriler[i].doluluk);
    }
}

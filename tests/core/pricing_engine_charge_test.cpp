// The charge of a session's phases, the price of a length and the minutes a
// budget buys.

#include "core/pricing/pricing_engine.h"

#include <gtest/gtest.h>

namespace {

PriceRule ucretKurali(std::string_view metin)
{
    auto v = json::coz(metin);
    EXPECT_TRUE(v && v->is_object()) << metin;
    return PriceRule::fromJson(v && v->is_object() ? v->get_object() : json::Object());
}

SessionConfig ucretYapisi(int kol = 2)
{
    SessionConfig c;
    c.controllers = kol;
    return c;
}

Tarih ucretAni(int saat, int dakika = 0, int saniye = 0) { return Tarih::yerel(2025, 3, 7, saat, dakika, saniye); }

SessionPhase oyna(const Tarih& t, const SessionConfig& c = ucretYapisi()) { return SessionPhase{t, c}; }
SessionPhase dur(const Tarih& t) { return SessionPhase{t, std::nullopt}; }

// A segment as "minutes@rate=amount[fill]{rule}" so a table row reads at a glance.
std::string ozet(const PlayCharge& c)
{
    QStringList parcalar;
    for (const ChargeSegment& s : c.segments) {
        QString p = QStringLiteral("%1@%2=%3").arg(s.minutes).arg(s.rate).arg(s.amount);
        if (s.fillCount)
            p += QStringLiteral("[%1]").arg(s.fillCount);
        if (s.ruleName)
            p += QStringLiteral("{%1}").arg(*s.ruleName);
        parcalar << p;
    }
    return parcalar.join(QLatin1Char(' ')).toStdString();
}

} // namespace

TEST(PricingCharge, PlayedMinutesFromSeconds)
{
    const PricingEngine e({}, PricingSettings());
    const struct {
        const char* neden;
        QList<SessionPhase> fazlar;
        Tarih son;
        qint64 oynanan;
        qint64 faturalanan;
        const char* parcalar;
    } durumlar[] = {
        {"45:30 rounds up", {oyna(ucretAni(10))}, ucretAni(10, 45, 30), 46, 46, "46@40000=30667"},
        {"12:10 fills up to the minimum", {oyna(ucretAni(10))}, ucretAni(10, 12, 10), 13, 30, "30@40000=20000[17]"},
        {"30 seconds is a minute", {oyna(ucretAni(10))}, ucretAni(10, 0, 30), 1, 30, "30@40000=20000[29]"},
        {"under a second is nothing", {oyna(ucretAni(10))}, ucretAni(10).addMs(900), 0, 0, ""},
        {"both parts get their extra minute, the pause splits",
         {oyna(ucretAni(10)), dur(ucretAni(10, 20, 40)), oyna(ucretAni(10, 30))}, ucretAni(10, 40, 30), 32, 32, "21@40000=14000 11@40000=7333"},
        {"one extra minute due: the later part gets it",
         {oyna(ucretAni(10)), dur(ucretAni(10, 5, 30)), oyna(ucretAni(10, 10))}, ucretAni(10, 15, 30), 11, 30, "5@40000=3333 25@40000=16667[19]"},
        {"phases are sorted by start",
         {oyna(ucretAni(10, 30), ucretYapisi(4)), oyna(ucretAni(10))}, ucretAni(11), 60, 60, "30@40000=20000 30@80000=40000"},
        {"equal starts: the earlier-stored phase lasts no time",
         {oyna(ucretAni(10), ucretYapisi(4)), oyna(ucretAni(10)), oyna(ucretAni(10, 40), ucretYapisi(1))}, ucretAni(11), 60, 60, "40@40000=26667 20@20000=6667"},
        {"a pause of no length splits nothing",
         {oyna(ucretAni(10)), dur(ucretAni(10, 20)), oyna(ucretAni(10, 20))}, ucretAni(10, 50), 50, 50, "50@40000=33333"},
        {"a pause ending the session adds nothing",
         {oyna(ucretAni(10)), dur(ucretAni(10, 40))}, ucretAni(12), 40, 40, "40@40000=26667"},
        {"end before the start", {oyna(ucretAni(10))}, ucretAni(9), 0, 0, ""},
        {"only pauses", {dur(ucretAni(10)), dur(ucretAni(11))}, ucretAni(12), 0, 0, ""},
        {"fill minutes take the last configuration",
         {oyna(ucretAni(10)), oyna(ucretAni(10, 5), ucretYapisi(4))}, ucretAni(10, 10), 10, 30, "5@40000=3333 25@80000=33333[20]"},
    };
    for (const auto& d : durumlar) {
        const PlayCharge c = e.compute(d.fazlar, d.son, false);
        EXPECT_EQ(c.minutes, d.oynanan) << d.neden;
        EXPECT_EQ(c.billedMinutes, d.faturalanan) << d.neden;
        EXPECT_EQ(ozet(c), std::string(d.parcalar)) << d.neden;
        EXPECT_FALSE(c.free) << d.neden;
        EXPECT_EQ(c.adjustment, 0) << d.neden;
    }
    const PlayCharge bos = e.compute({}, ucretAni(12), true);
    EXPECT_FALSE(bos.free);
    EXPECT_TRUE(bos.segments.isEmpty());
    EXPECT_EQ(bos.amount(), 0);
}

TEST(PricingCharge, SegmentTimes)
{
    const PricingEngine e({}, PricingSettings());
    const PlayCharge c = e.compute({oyna(ucretAni(10)), dur(ucretAni(10, 5, 30)), oyna(ucretAni(10, 10))}, ucretAni(10, 15, 30), false);
    ASSERT_EQ(c.segments.size(), 2);
    EXPECT_EQ(c.segments[0].start, ucretAni(10));
    EXPECT_EQ(c.segments[0].end, ucretAni(10, 5));
    EXPECT_EQ(c.segments[1].start, ucretAni(10, 10));
    EXPECT_EQ(c.segments[1].end, ucretAni(10, 35));
    EXPECT_EQ(c.amount(), 20000);
}

TEST(PricingCharge, PauseAlwaysStartsANewSegment)
{
    // The extra minute makes the first part's last minute 10:20 and the
    // second part starts 10:21: a whole minute apart, yet paused between.
    const PricingEngine e({}, PricingSettings());
    const PlayCharge c = e.compute({oyna(ucretAni(10)), dur(ucretAni(10, 20, 40)), oyna(ucretAni(10, 21))}, ucretAni(10, 31), false);
    EXPECT_EQ(ozet(c), std::string("21@40000=14000 10@40000=6667"));
    // The same minutes without the pause join.
    const PlayCharge d = e.compute({oyna(ucretAni(10)), oyna(ucretAni(10, 20, 40)), oyna(ucretAni(10, 21))}, ucretAni(10, 31), false);
    EXPECT_EQ(d.minutes, 31);
    EXPECT_EQ(ozet(d), std::string("31@40000=20667"));
    // A pause followed by a part too short to yield a minute still splits
    // the minutes of the part after it.
    const PlayCharge f = e.compute({oyna(ucretAni(10)), dur(ucretAni(10, 20)), oyna(ucretAni(10, 20, 10)), oyna(ucretAni(10, 20, 30))},
                                   ucretAni(10, 41), false);
    EXPECT_EQ(f.minutes, 41);
    EXPECT_EQ(f.segments.size(), 2);
}

TEST(PricingCharge, MinimumAndStep)
{
    const struct { qint64 asgari, adim, oynanan, faturalanan; bool asgariUygula, adimUygula; } durumlar[] = {
        {30, 15, 31, 45, true, true},  {30, 15, 30, 30, true, true},  {30, 15, 46, 60, true, true},
        {30, 15, 45, 45, true, true},  {30, 15, 1, 30, true, true},   {30, 15, 29, 30, true, true},
        {30, 15, 1, 15, false, true},  {30, 15, 16, 30, false, true}, {30, 15, 31, 31, true, false},
        {30, 15, 5, 5, false, false},  {0, 10, 7, 10, true, true},    {30, 0, 31, 31, true, true},
        {30, -5, 31, 31, true, true},  {-10, 15, 7, 20, true, true},  {30, 1, 31, 31, true, true},
    };
    for (const auto& d : durumlar) {
        PricingSettings s;
        s.minimumMinutes = d.asgari;
        s.ucretAdimDakika = d.adim;
        const PricingEngine e({}, s);
        const PlayCharge c = e.compute({oyna(ucretAni(10))}, ucretAni(10).addMins(d.oynanan), false, d.adimUygula, d.asgariUygula);
        EXPECT_EQ(c.minutes, d.oynanan);
        EXPECT_EQ(c.billedMinutes, d.faturalanan)
            << "asgari " << d.asgari << " adim " << d.adim << " oynanan " << d.oynanan << " " << d.asgariUygula << d.adimUygula;
        qint64 dolgu = 0;
        for (const ChargeSegment& seg : c.segments)
            dolgu += seg.fillCount;
        EXPECT_EQ(dolgu, d.faturalanan - d.oynanan);
    }
}

TEST(PricingCharge, DamagedMinimumIsHeldToAYear)
{
    PricingSettings s;
    s.minimumMinutes = 1000000000000LL;
    const PricingEngine e({}, s);
    const PlayCharge c = e.compute({oyna(ucretAni(10))}, ucretAni(10, 5), false);
    EXPECT_EQ(c.billedMinutes, 366 * 1440);
    EXPECT_EQ(c.amount(), 366 * 24 * 40000);
}

TEST(PricingCharge, FreeCancel)
{
    PricingSettings s;
    s.ucretsizIptalDakika = 5;
    const PricingEngine e({}, s);
    const struct { Tarih son; bool bayrak; bool ucretsiz; qint64 dakika, faturalanan; } durumlar[] = {
        {ucretAni(10, 4, 59), true, true, 5, 0},   {ucretAni(10, 5, 0), true, true, 5, 0},
        {ucretAni(10, 5, 1), true, false, 6, 30},  {ucretAni(10, 4, 59), false, false, 5, 30},
        {ucretAni(10, 0, 0), true, false, 0, 0},
    };
    for (const auto& d : durumlar) {
        const PlayCharge c = e.compute({oyna(ucretAni(10))}, d.son, d.bayrak);
        EXPECT_EQ(c.free, d.ucretsiz) << d.son.iso().toStdString();
        EXPECT_EQ(c.minutes, d.dakika) << d.son.iso().toStdString();
        EXPECT_EQ(c.billedMinutes, d.faturalanan) << d.son.iso().toStdString();
        if (d.ucretsiz) {
            EXPECT_TRUE(c.segments.isEmpty());
        }
    }
    // The window counts played seconds, not the clock: a pause does not use it up.
    const PlayCharge p = e.compute({oyna(ucretAni(10)), dur(ucretAni(10, 3)), oyna(ucretAni(10, 30))}, ucretAni(10, 32), true);
    EXPECT_TRUE(p.free);
}

TEST(PricingCharge, AcrossWindowsSpecialDaysAndPhases)
{
    const QList<PriceRule> kurallar{
        ucretKurali(R"({"id":"gece","name":"Gece","hourlyRate":30000,"startMinute":1320,"endMinute":120})"),
        ucretKurali(R"({"id":"bayram","name":"Bayram","hourlyRate":50000,"specialDayOnly":true})"),
        ucretKurali(R"({"id":"aksam","name":"Akşam","hourlyRate":40000,"startMinute":1080,"endMinute":1320})"),
    };
    const PricingEngine e(kurallar, PricingSettings(), {SpecialDay{Tarih::yerel(2025, 3, 8), QStringLiteral("Bayram")}});
    SessionConfig elle = ucretYapisi();
    elle.ozelUcret = 36000;
    const struct {
        const char* neden;
        QList<SessionPhase> fazlar;
        Tarih son;
        const char* parcalar;
    } durumlar[] = {
        {"same rate, another rule splits", {oyna(ucretAni(17, 50))}, ucretAni(18, 10), "10@40000=6667 20@40000=13333[10]{Akşam}"},
        {"night rule", {oyna(ucretAni(21, 50))}, ucretAni(22, 30), "10@40000=6667{Akşam} 30@30000=15000{Gece}"},
        {"fill minutes priced at their own time", {oyna(ucretAni(21, 40))}, ucretAni(21, 50), "20@40000=13333[10]{Akşam} 10@30000=5000[10]{Gece}"},
        {"midnight into a special day", {oyna(ucretAni(23, 30))}, Tarih::yerel(2025, 3, 8, 0, 30), "30@30000=15000{Gece} 30@50000=25000{Bayram}"},
        {"out of the special day", {oyna(Tarih::yerel(2025, 3, 8, 23, 30))}, Tarih::yerel(2025, 3, 9, 0, 30),
         "30@50000=25000{Bayram} 30@30000=15000{Gece}"},
        {"a change of controllers splits",
         {oyna(ucretAni(14)), oyna(ucretAni(14, 20), ucretYapisi(4)), oyna(ucretAni(14, 40))}, ucretAni(15), "20@40000=13333 20@80000=26667 20@40000=13333"},
        {"same rate, another configuration splits",
         {oyna(ucretAni(14)), oyna(ucretAni(14, 20), ucretYapisi(2).ucretli(40000))}, ucretAni(14, 40), "20@40000=13333 20@40000=13333"},
        {"manual price ignores the rules and their edges", {oyna(ucretAni(21, 30), elle)}, ucretAni(22, 30), "60@36000=36000"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(ozet(e.compute(d.fazlar, d.son, false)), std::string(d.parcalar)) << d.neden;
}

TEST(PricingCharge, FirmRuleMinimumAndStep)
{
    PricingSettings s;
    s.minimumMinutes = 15;
    s.ucretAdimDakika = 5;
    const PricingEngine e({ucretKurali(R"({"id":"jova:k1","name":"Firma","hourlyRate":60000,"stationIds":["jova_k1"],"asgariDakika":60,"adimDakika":10})"),
                           ucretKurali(R"({"id":"jova:k2","name":"Firma 2","hourlyRate":60000,"stationIds":["jova_k2"]})")},
                          s);
    SessionConfig c = ucretYapisi();
    c.stationId = QStringLiteral("jova_k1");
    const struct { qint64 oynanan, faturalanan; } durumlar[] = {{20, 60}, {65, 70}, {60, 60}, {61, 70}};
    for (const auto& d : durumlar)
        EXPECT_EQ(e.compute({oyna(ucretAni(10), c)}, ucretAni(10).addMins(d.oynanan), false).billedMinutes, d.faturalanan) << d.oynanan;
    EXPECT_EQ(ozet(e.compute({oyna(ucretAni(10), c)}, ucretAni(10, 20), false)), std::string("60@60000=60000[40]{Firma}"));
    // Without its own minimum and step, the venue's apply.
    c.stationId = QStringLiteral("jova_k2");
    EXPECT_EQ(e.compute({oyna(ucretAni(10), c)}, ucretAni(10, 16), false).billedMinutes, 20);
    // The session's first station decides, even after a move.
    c.stationId = QStringLiteral("jova_k1");
    SessionConfig baska = ucretYapisi();
    baska.stationId = QStringLiteral("m5");
    EXPECT_EQ(e.compute({oyna(ucretAni(10), c), oyna(ucretAni(10, 10), baska)}, ucretAni(10, 20), false).billedMinutes, 60);
    EXPECT_EQ(e.compute({oyna(ucretAni(10), baska), oyna(ucretAni(10, 10), c)}, ucretAni(10, 20), false).billedMinutes, 20);
}

TEST(PricingCharge, CostForAndMinutesForBudget)
{
    const PricingEngine e({}, PricingSettings());
    const Tarih bas = ucretAni(14);
    EXPECT_EQ(e.costFor(ucretYapisi(), bas, 46), 31000);
    EXPECT_EQ(e.costFor(ucretYapisi(), bas, 1), 20000);
    EXPECT_EQ(e.costFor(ucretYapisi(), bas, 1, true, false), 1000);
    EXPECT_EQ(e.costFor(ucretYapisi(), bas, 60), 40000);
    EXPECT_EQ(e.costFor(ucretYapisi(), bas, 0), 0);
    EXPECT_EQ(e.costFor(ucretYapisi(), bas, -5), 0);

    const struct { qint64 butce; bool ekSure; int dakika; } durumlar[] = {
        {20000, false, 30}, {19999, false, 0}, {10000, true, 15}, {10000000, false, 1440},
        {0, false, 0},      {-5, true, 0},     {20500, false, 30}, {21000, false, 31},
        {960000, false, 1440}, {959999, false, 1439}, {500, true, 0}, {1000, true, 1},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(e.minutesForBudget(ucretYapisi(), bas, d.butce, d.ekSure), d.dakika) << d.butce << " " << d.ekSure;

    // A negative price stays as it is (a firm's odd rate).
    const PricingEngine eksi({ucretKurali(R"({"id":"jova:x","hourlyRate":-6000,"stationIds":["s"]})")}, PricingSettings());
    SessionConfig c = ucretYapisi();
    c.stationId = QStringLiteral("s");
    EXPECT_EQ(eksi.costFor(c, bas, 60), -6000);
    EXPECT_EQ(eksi.minutesForBudget(c, bas, 1), 1440);
}

TEST(PricingCharge, SessionFromAnEpochStartIsPricedOverItsWholeSpan)
{
    // A phase whose start could not be read sits at the epoch: the session
    // spans decades and is still priced, every minute of it in a segment
    // (how long that takes is the pricing benchmark's to tell).
    const PricingEngine e({ucretKurali(R"({"name":"Gece","hourlyRate":30000,"startMinute":1320,"endMinute":120})"),
                           ucretKurali(R"({"name":"Hafta sonu","hourlyRate":45000,"weekdays":[6,7]})")},
                          PricingSettings());
    const PlayCharge c = e.compute({oyna(Tarih())}, ucretAni(10), false);
    EXPECT_EQ(c.minutes, Tarih().minsTo(ucretAni(10)));
    qint64 dakika = 0;
    for (const ChargeSegment& s : c.segments)
        dakika += s.minutes;
    EXPECT_EQ(dakika, c.minutes);
}

TEST(PricingCharge, HugeRatesGiveHugePricesNeverWrap)
{
    // A damaged or hand-edited tariff: 2^62 kuruş an hour. The controller
    // percentage and the minutes multiply it past the range of an amount;
    // the price then stays at the largest amount instead of wrapping round.
    constexpr qint64 taban = qint64(1) << 62;
    constexpr qint64 enBuyuk = std::numeric_limits<qint64>::max();
    PricingSettings s;
    s.defaultHourlyRate = taban;
    const PricingEngine e({}, s);
    const Tarih bas = ucretAni(14);
    const struct { int kol; int dakika; qint64 ucret; qint64 tutar; } durumlar[] = {
        {1, 60, taban / 2, taban / 2},
        {2, 60, taban, taban},
        {2, 1, taban, taban / 2}, // filled up to the 30-minute minimum
        {3, 60, 3 * (taban / 2), 3 * (taban / 2)},
        {4, 60, enBuyuk, enBuyuk},
        {2, 120, taban, enBuyuk},
        {2, 1440, taban, enBuyuk},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.kol << " kol, " << d.dakika << " dk");
        const PlayCharge c = e.compute({oyna(bas, ucretYapisi(d.kol))}, bas.addMins(d.dakika), false);
        ASSERT_EQ(c.segments.size(), 1);
        EXPECT_EQ(c.segments[0].rate, d.ucret);
        EXPECT_EQ(c.segments[0].amount, d.tutar);
        EXPECT_EQ(c.amount(), d.tutar);
        EXPECT_GE(e.costFor(ucretYapisi(d.kol), bas, d.dakika), d.tutar);
    }
    EXPECT_EQ(e.costFor(ucretYapisi(), bas, 60), 4611686018427388000);
    EXPECT_EQ(e.minutesForBudget(ucretYapisi(), bas, 4611686018427388000), 60);
    EXPECT_EQ(e.minutesForBudget(ucretYapisi(), bas, enBuyuk), 1440);

    // Two segments near the top still add up to the largest amount; so do
    // the manual price per person.
    const PlayCharge iki = e.compute({oyna(bas, ucretYapisi(4)), dur(ucretAni(15)), oyna(ucretAni(15, 10), ucretYapisi(4))}, ucretAni(16, 10), false);
    ASSERT_EQ(iki.segments.size(), 2);
    EXPECT_EQ(iki.amount(), enBuyuk);
    SessionConfig kisiBasi = ucretYapisi(4);
    kisiBasi.kisiBasi = true;
    kisiBasi.ozelUcret = taban;
    EXPECT_EQ(e.rateAt(bas, kisiBasi), enBuyuk);
}

// Which rule governs a minute and what hourly rate it gives.

#include "core/pricing/pricing_engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

PriceRule kural(std::string_view metin)
{
    auto v = json::coz(metin);
    EXPECT_TRUE(v && v->is_object()) << metin;
    return PriceRule::fromJson(v && v->is_object() ? v->get_object() : json::Object());
}

SessionConfig yapi(int kol = 2, const QString& tur = QStringLiteral("PS5"))
{
    SessionConfig c;
    c.psType = tur;
    c.controllers = kol;
    return c;
}

// 7 March 2025 is a Friday.
Tarih cuma(int saat, int dakika = 0) { return Tarih::yerel(2025, 3, 7, saat, dakika); }

QString ad(const PriceRule* r) { return r ? r->name : QStringLiteral("<yok>"); }

} // namespace

TEST(PricingRate, NoRulesUsesBaseAndControllerPercent)
{
    const PricingEngine e({}, PricingSettings());
    const struct { int kol; qint64 ucret; } durumlar[] = {{2, 40000}, {1, 20000}, {4, 80000}, {0, 40000}, {3, 60000}, {7, 80000}};
    for (const auto& d : durumlar)
        EXPECT_EQ(e.rateAt(cuma(15), yapi(d.kol)), d.ucret) << d.kol;
    EXPECT_EQ(e.ruleAt(cuma(15), yapi()), nullptr);
}

TEST(PricingRate, SurchargeTables)
{
    PricingSettings s;
    s.kolFarklari = {{4, 1000}};
    s.oyunFarklari = {{QStringLiteral("fifa"), 5000}};
    SessionConfig c = yapi(4);
    c.gameId = QStringLiteral("fifa");
    EXPECT_EQ(PricingEngine({}, s).rateAt(cuma(15), c), 86000);
    s.oyunFarkiOnce = true;
    EXPECT_EQ(PricingEngine({}, s).rateAt(cuma(15), c), 91000);
    s.oyunFarkiOnce = false;

    // A rule for the game carries its own price: no game extra on top.
    const PricingEngine oyunlu({kural(R"({"name":"FIFA","hourlyRate":30000,"gameId":"fifa"})")}, s);
    EXPECT_EQ(oyunlu.rateAt(cuma(15), c), 61000);
    // A rule for a controller count: neither percentage nor controller extra.
    const PricingEngine kollu({kural(R"({"name":"4 kol","hourlyRate":50000,"controllers":4})")}, s);
    EXPECT_EQ(kollu.rateAt(cuma(15), c), 55000);

    // Tables and PCs never take the controller percentage.
    const PricingEngine e({}, s);
    for (const char* tur : {"Pool", "PC", "Simülatör", "Snooker", "Özel bilardo", "Diğer masa"})
        for (int kol : {1, 4})
            EXPECT_EQ(e.rateAt(cuma(15), yapi(kol, QString::fromUtf8(tur))), 40000) << tur << kol;
    // The percentage rounds halves away from zero: 33333 · 150 % = 49999.5.
    PricingSettings t;
    t.defaultHourlyRate = 33333;
    EXPECT_EQ(PricingEngine({}, t).rateAt(cuma(15), yapi(3)), 50000);
    t.defaultHourlyRate = 33331;
    EXPECT_EQ(PricingEngine({}, t).rateAt(cuma(15), yapi(3)), 49997);
}

TEST(PricingRate, RoomsAndTableRules)
{
    PricingSettings s;
    s.alanFarklari = {{QStringLiteral("VIP"), 10000}};
    const PriceRule masaKurali = kural(R"({"name":"Masa 1","hourlyRate":15000,"stationIds":["m1"]})");
    const PricingEngine e({masaKurali}, s);

    SessionConfig vip = yapi();
    vip.alan = QStringLiteral("VIP");
    EXPECT_EQ(PricingEngine({}, s).rateAt(cuma(15), vip), 50000);
    vip.stationId = QStringLiteral("m1");
    // In a surcharged room the table rule is the table's extra on the room's
    // ordinary rate.
    EXPECT_EQ(e.rateAt(cuma(15), vip), 55000);
    EXPECT_EQ(ad(e.ruleAt(cuma(15), vip)), QStringLiteral("Masa 1"));

    SessionConfig salon = yapi();
    salon.alan = QStringLiteral("Salon");
    salon.stationId = QStringLiteral("m1");
    EXPECT_EQ(e.rateAt(cuma(15), salon), 15000);
    EXPECT_EQ(e.rateAt(cuma(15), salon.copyWith(4)), 30000);

    // The surcharged table falls back to the best rule listing no stations.
    const PricingEngine gece({masaKurali, kural(R"({"name":"Gündüz","hourlyRate":30000,"startMinute":600,"endMinute":1200})")}, s);
    EXPECT_EQ(gece.rateAt(cuma(15), vip), 45000);
    EXPECT_EQ(gece.rateAt(cuma(21), vip), 55000);

    // A rule of the room itself: no room extra added.
    const PricingEngine odali({kural(R"({"name":"VIP","hourlyRate":60000,"alan":"VIP"})")}, s);
    SessionConfig v2 = yapi();
    v2.alan = QStringLiteral("VIP");
    EXPECT_EQ(odali.rateAt(cuma(15), v2), 60000);
    v2.alan = QStringLiteral("Salon");
    EXPECT_EQ(odali.rateAt(cuma(15), v2), 40000);
}

TEST(PricingRate, PerPersonAndManualPrices)
{
    PricingSettings s;
    s.kisiBasiUcretleri = {{QStringLiteral("Pool"), 6000}};
    s.alanFarklari = {{QStringLiteral("Salon"), 2000}};
    const PricingEngine e({}, s);
    SessionConfig pool = yapi(3, QStringLiteral("Pool"));
    pool.kisiBasi = true;
    pool.alan = QStringLiteral("Salon");
    const struct { int kisi; qint64 ucret; } kisiler[] = {{3, 20000}, {25, 122000}, {20, 122000}, {0, 8000}, {-4, 8000}};
    for (const auto& d : kisiler)
        EXPECT_EQ(e.rateAt(cuma(15), pool.copyWith(d.kisi)), d.ucret) << d.kisi;

    // A rule's own fee wins over the table's.
    const PricingEngine kuralli({kural(R"({"name":"Pool kişi","hourlyRate":1,"psType":"Pool","kisiBasiUcret":7000})")}, s);
    EXPECT_EQ(kuralli.rateAt(cuma(15), pool), 23000);
    // No fee at all: the standard rate, multiplied by the persons at the end.
    SessionConfig snooker = yapi(3, QStringLiteral("Snooker"));
    snooker.kisiBasi = true;
    EXPECT_EQ(e.rateAt(cuma(15), snooker), 120000);

    SessionConfig elle = yapi();
    elle.ozelUcret = 30000;
    EXPECT_EQ(e.rateAt(cuma(15), elle), 30000);
    elle.kisiBasi = true;
    EXPECT_EQ(e.rateAt(cuma(15), elle.copyWith(25)), 600000);
    elle.ozelUcret = -5000;
    EXPECT_EQ(e.rateAt(cuma(15), elle), 0);
}

TEST(PricingRate, FirmRuleOverridesEverything)
{
    PricingSettings s;
    s.kisiBasiUcretleri = {{QStringLiteral("Simülatör"), 6000}};
    s.alanFarklari = {{QStringLiteral("Sim"), 9000}};
    const QList<PriceRule> kurallar{
        kural(R"({"id":"r1","name":"Sim masası","hourlyRate":10000,"stationIds":["jova_7"]})"),
        kural(R"({"id":"jova:7","name":"Firma","hourlyRate":-2500,"stationIds":["jova_7"]})"),
        kural(R"({"id":"jova:7b","name":"Firma eski","hourlyRate":99000,"stationIds":["jova_7"]})"),
        kural(R"({"id":"o","name":"Bayram","hourlyRate":1000,"specialDayOnly":true})"),
    };
    const PricingEngine e(kurallar, s, {SpecialDay{cuma(0), QStringLiteral("Bayram")}});
    SessionConfig c = yapi(4, QStringLiteral("Simülatör"));
    c.stationId = QStringLiteral("jova_7");
    c.alan = QStringLiteral("Sim");
    for (const Tarih& t : {cuma(3), cuma(15), Tarih::yerel(2025, 3, 9, 23, 59)}) {
        EXPECT_EQ(ad(e.ruleAt(t, c)), QStringLiteral("Firma"));
        EXPECT_EQ(ad(e.ruleAt(t, c, true)), QStringLiteral("Firma"));
        EXPECT_EQ(e.rateAt(t, c), -2500);
        SessionConfig k = c;
        k.kisiBasi = true;
        k.ozelUcret = 50000;
        EXPECT_EQ(e.rateAt(t, k), -2500);
    }
    // Another station only sees the day's rules.
    c.stationId = QStringLiteral("sim2");
    EXPECT_EQ(ad(e.ruleAt(cuma(15), c)), QStringLiteral("Bayram"));
}

TEST(PricingRate, WindowOverMidnightTakesTheEveningsWeekday)
{
    const PricingEngine e({kural(R"({"name":"Cuma gecesi","hourlyRate":30000,"weekdays":[5],"startMinute":1320,"endMinute":120})")},
                          PricingSettings());
    const struct { Tarih t; bool kural; } durumlar[] = {
        {Tarih::yerel(2025, 3, 8, 1, 30), true},       // Saturday 01:30: Friday's night
        {cuma(22), true},                              // Friday 22:00
        {Tarih::yerel(2025, 3, 8, 1, 59, 59), true},   // seconds are ignored
        {cuma(1, 30), false},                          // Thursday's night
        {cuma(21, 59), false},
        {Tarih::yerel(2025, 3, 8, 2, 0), false},       // exclusive end
        {Tarih::yerel(2025, 3, 8, 22, 0), false},      // Saturday evening
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(e.ruleAt(d.t, yapi()) != nullptr, d.kural) << d.t.iso().toStdString();
        EXPECT_EQ(e.rateAt(d.t, yapi()), d.kural ? 30000 : 40000) << d.t.iso().toStdString();
    }

    // A dated night rule is matched by the evening's date after midnight.
    const PricingEngine tarihli({kural(R"({"name":"Yılbaşı","hourlyRate":90000,"tarih":"2025-12-31","startMinute":1200,"endMinute":240})")},
                                PricingSettings());
    EXPECT_EQ(ad(tarihli.ruleAt(Tarih::yerel(2026, 1, 1, 3, 59), yapi())), QStringLiteral("Yılbaşı"));
    EXPECT_EQ(tarihli.ruleAt(Tarih::yerel(2026, 1, 1, 4, 0), yapi()), nullptr);
    EXPECT_EQ(tarihli.ruleAt(Tarih::yerel(2025, 12, 31, 3, 0), yapi()), nullptr);

    // Start equal to end: a whole day, the early hours counted to the evening before.
    const PricingEngine tam({kural(R"({"name":"Cuma","weekdays":[5],"startMinute":600,"endMinute":600})")}, PricingSettings());
    EXPECT_NE(tam.ruleAt(Tarih::yerel(2025, 3, 8, 9, 59), yapi()), nullptr);
    EXPECT_EQ(tam.ruleAt(Tarih::yerel(2025, 3, 8, 10, 0), yapi()), nullptr);
    EXPECT_EQ(tam.ruleAt(cuma(9, 59), yapi()), nullptr);
    EXPECT_EQ(ad(tarihli.ruleAt(Tarih::yerel(2025, 12, 31, 20, 0), yapi())), QStringLiteral("Yılbaşı"));
}

TEST(PricingRate, TieBreaks)
{
    const struct {
        const char* neden;
        std::vector<std::string_view> kurallar;
        const char* kazanan;
    } durumlar[] = {
        {"more specific", {R"({"name":"genel","startMinute":600,"endMinute":1000})", R"({"name":"PS5","psType":"PS5"})"}, "PS5"},
        {"game weighs as controllers, earlier wins",
         {R"({"name":"kol","controllers":2})", R"({"name":"oyun","gameId":"fifa"})"}, "kol"},
        {"shorter window", {R"({"name":"uzun","startMinute":600,"endMinute":1200})", R"({"name":"kisa","startMinute":840,"endMinute":960})"}, "kisa"},
        {"wrapping window length counts over midnight",
         {R"({"name":"gece","startMinute":900,"endMinute":60})", R"({"name":"gunduz","startMinute":480,"endMinute":1320})"}, "gece"},
        {"fewer weekdays", {R"({"name":"hafta","weekdays":[1,2,3,4,5]})", R"({"name":"cuma","weekdays":[5,6]})"}, "cuma"},
        {"all seven days count as no days, empty counts as seven",
         {R"({"name":"bos"})", R"({"name":"yedi","weekdays":[1,2,3,4,5,6,7]})"}, "bos"},
        {"full tie: earlier", {R"({"name":"ilk","hourlyRate":1})", R"({"name":"ikinci","hourlyRate":2})"}, "ilk"},
        {"dated beats any specificity",
         {R"({"name":"masa","stationIds":["m1"],"psType":"PS5","alan":"VIP"})", R"({"name":"tarih","tarih":"2025-03-07"})"}, "tarih"},
        {"a date in another form never matches",
         {R"({"name":"genel"})", R"({"name":"tarih","tarih":"2025-3-7"})", R"({"name":"tarih2","tarih":"02025-03-07"})"}, "genel"},
        {"a window with equal ends is a whole day",
         {R"({"name":"genel"})", R"({"name":"tam","startMinute":600,"endMinute":600})"}, "tam"},
    };
    SessionConfig c = yapi();
    c.gameId = QStringLiteral("fifa");
    c.stationId = QStringLiteral("m1");
    c.alan = QStringLiteral("VIP");
    for (const auto& d : durumlar) {
        QList<PriceRule> kurallar;
        for (auto k : d.kurallar)
            kurallar.append(kural(k));
        const PricingEngine e(kurallar, PricingSettings());
        EXPECT_EQ(ad(e.ruleAt(cuma(15), c)), QString::fromUtf8(d.kazanan)) << d.neden;
    }
}

TEST(PricingRate, SpecialDays)
{
    const QList<PriceRule> kurallar{
        kural(R"({"name":"Gece","hourlyRate":30000,"startMinute":1320,"endMinute":120})"),
        kural(R"({"name":"Bayram gecesi","hourlyRate":50000,"specialDayOnly":true,"startMinute":1320,"endMinute":120})"),
    };
    const PricingEngine e(kurallar, PricingSettings(), {SpecialDay{Tarih::yerel(2025, 4, 23, 18), QStringLiteral("23 Nisan")}});
    EXPECT_TRUE(e.isSpecialDay(Tarih::yerel(2025, 4, 23)));
    EXPECT_FALSE(e.isSpecialDay(Tarih::yerel(2025, 4, 24)));
    // The special-day test always uses the minute's own day: the night that
    // began on the eve is a special-day night after midnight.
    EXPECT_EQ(ad(e.ruleAt(Tarih::yerel(2025, 4, 22, 23, 0), yapi())), QStringLiteral("Gece"));
    EXPECT_EQ(ad(e.ruleAt(Tarih::yerel(2025, 4, 23, 0, 30), yapi())), QStringLiteral("Bayram gecesi"));
    EXPECT_EQ(ad(e.ruleAt(Tarih::yerel(2025, 4, 24, 0, 30), yapi())), QStringLiteral("Gece"));
    // On a special day an ordinary rule never applies, even with nothing else.
    EXPECT_EQ(e.ruleAt(Tarih::yerel(2025, 4, 23, 15, 0), yapi()), nullptr);
    EXPECT_EQ(e.rateAt(Tarih::yerel(2025, 4, 23, 15, 0), yapi()), 40000);
    const PricingEngine sadece({kural(R"({"name":"Her gün","hourlyRate":1000})")}, PricingSettings(),
                               {SpecialDay{Tarih::yerel(2025, 4, 23), QString()}});
    EXPECT_EQ(sadece.rateAt(Tarih::yerel(2025, 4, 23, 15, 0), yapi()), 40000);
}

TEST(PricingRate, MasaHaricSkipsTableRules)
{
    const PricingEngine e({kural(R"({"name":"Masa","stationIds":["m1"]})"), kural(R"({"name":"Genel","hourlyRate":5})")},
                          PricingSettings());
    SessionConfig c = yapi();
    c.stationId = QStringLiteral("m1");
    EXPECT_EQ(ad(e.ruleAt(cuma(15), c)), QStringLiteral("Masa"));
    EXPECT_EQ(ad(e.ruleAt(cuma(15), c, true)), QStringLiteral("Genel"));
}

TEST(PricingRate, DamagedRulesNeverCrash)
{
    // Values a hand-edited file might hold: windows outside the day, odd
    // weekdays, empty lists, negative rates.
    const QList<PriceRule> kurallar{
        kural(R"({"name":"a","hourlyRate":-100,"startMinute":-30,"endMinute":5000})"),
        kural(R"({"name":"b","weekdays":[0,8,-1],"hourlyRate":1})"),
        kural(R"({"name":"c","startMinute":2000,"endMinute":100,"hourlyRate":2})"),
        kural(R"({"name":"d","weekdays":[],"stationIds":[],"hourlyRate":"x"})"),
    };
    const PricingEngine e(kurallar, PricingSettings::fromJson(json::coz(R"({"kolYuzdeleri":5,"ucretAdimDakika":-3})")->get_object()));
    // "a" covers every minute; "c" wraps (2000 ≥ 100), so it matches only
    // before 01:40 and, lasting 100 − 2000 + 1440 = −460 minutes, wins
    // there as the shorter window. "b" names no real weekday.
    EXPECT_EQ(ad(e.ruleAt(cuma(1), yapi())), QStringLiteral("c"));
    EXPECT_EQ(ad(e.ruleAt(cuma(15), yapi())), QStringLiteral("a"));
    EXPECT_EQ(e.rateAt(cuma(15), yapi()), 0);
    EXPECT_EQ(e.rateAt(cuma(1), yapi(4)), 2);
}

TEST(PricingRate, EngineIsSharedAsConst)
{
    std::shared_ptr<const PricingEngine> e = std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings());
    EXPECT_EQ(e->settings().defaultHourlyRate, 40000);
    EXPECT_TRUE(e->rules().isEmpty());
    EXPECT_TRUE(e->specialDays().isEmpty());
}

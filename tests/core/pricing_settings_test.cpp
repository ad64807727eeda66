#include "core/pricing/pricing_settings.h"

#include <gtest/gtest.h>

#include <QHash>

namespace {

json::Object tarifeNesnesi(std::string_view metin)
{
    auto v = json::coz(metin);
    EXPECT_TRUE(v && v->is_object()) << metin;
    return v && v->is_object() ? v->get_object() : json::Object();
}

std::string tarifeYaz(const json::Object& o) { return json::yaz(json::Value(o)); }

} // namespace

TEST(PricingSettings, EmptyMapGivesDefaultsAndWritesBackWithoutOptionalKeys)
{
    const PricingSettings s = PricingSettings::fromJson(json::Object());
    EXPECT_EQ(s.defaultHourlyRate, 40000);
    EXPECT_EQ(s.minimumMinutes, 30);
    EXPECT_EQ(s.ucretAdimDakika, 1);
    EXPECT_EQ(s.ucretsizIptalDakika, 0);
    EXPECT_EQ(s.kolYuzdeleri, (QMap<qint64, qint64>{{1, 50}, {2, 100}, {3, 150}, {4, 200}}));
    EXPECT_TRUE(s.kolFarklari.isEmpty());
    EXPECT_TRUE(s.oyunFarklari.isEmpty());
    EXPECT_TRUE(s.alanFarklari.isEmpty());
    EXPECT_TRUE(s.kisiBasiUcretleri.isEmpty());
    EXPECT_FALSE(s.oyunFarkiOnce);
    EXPECT_EQ(tarifeYaz(s.toJson()),
              R"({"defaultHourlyRate":40000,"minimumMinutes":30,"roundingStep":500,)"
              R"("kolYuzdeleri":{"1":50,"2":100,"3":150,"4":200},"kolFarklari":{},"oyunFarklari":{},)"
              R"("oyunFarkiOnce":false,"alanFarklari":{},"ucretsizIptalDakika":0})");
}

TEST(PricingSettings, RoundTripKeepsEveryTable)
{
    PricingSettings s;
    s.defaultHourlyRate = 35000;
    s.minimumMinutes = 15;
    s.kolYuzdeleri = {{1, 60}, {3, 170}};
    s.kolFarklari = {{4, 1000}};
    s.oyunFarklari = {{QStringLiteral("fifa"), 5000}};
    s.oyunFarkiOnce = true;
    s.alanFarklari = {{QStringLiteral("VIP Oda"), 10000}};
    s.ucretsizIptalDakika = 5;
    s.ucretAdimDakika = 15;
    s.kisiBasiUcretleri = {{QStringLiteral("Pool"), 6000}};
    const json::Object o = s.toJson();
    EXPECT_EQ(json::jInt(json::Okuyucu(o)["ucretAdimDakika"]), 15);
    const PricingSettings g = PricingSettings::fromJson(o);
    EXPECT_EQ(tarifeYaz(g.toJson()), tarifeYaz(o));
    EXPECT_TRUE(g.oyunFarkiOnce);
    EXPECT_EQ(g.kisiBasiUcretleri.value(QStringLiteral("Pool")), 6000);

    // Room surcharges keep the document's order.
    const PricingSettings odalar =
        PricingSettings::fromJson(json::coz(R"({"alanFarklari":{"VIP":10000,"Bahçe":2000,"Loca":"3000"}})")->get_object());
    EXPECT_EQ(json::yaz(json::Value(odalar.toJson()["alanFarklari"])), R"({"VIP":10000,"Bahçe":2000,"Loca":3000})");
}

TEST(PricingSettings, ControllerPercentTable)
{
    // Present but empty stays empty: every count then gives 100.
    const PricingSettings bos = PricingSettings::fromJson(tarifeNesnesi(R"({"kolYuzdeleri":{}})"));
    EXPECT_TRUE(bos.kolYuzdeleri.isEmpty());
    EXPECT_EQ(bos.kolYuzdesi(1), 100);
    EXPECT_EQ(bos.kolYuzdesi(4), 100);
    // Null is read as missing.
    EXPECT_EQ(PricingSettings::fromJson(tarifeNesnesi(R"({"kolYuzdeleri":null})")).kolYuzdeleri.size(), 4);

    const PricingSettings s = PricingSettings::fromJson(tarifeNesnesi(R"({"kolYuzdeleri":{"1":60,"x":5,"3":"170"}})"));
    EXPECT_EQ(s.kolYuzdeleri, (QMap<qint64, qint64>{{1, 60}, {3, 170}}));
    const struct { qint64 kol, yuzde; } durumlar[] = {{0, 100}, {1, 60}, {2, 60}, {3, 170}, {5, 170}, {-1, 100}};
    for (const auto& d : durumlar)
        EXPECT_EQ(s.kolYuzdesi(d.kol), d.yuzde) << d.kol;

    const PricingSettings v;
    const struct { qint64 kol, yuzde; } varsayilan[] = {{0, 100}, {1, 50}, {2, 100}, {3, 150}, {4, 200}, {9, 200}};
    for (const auto& d : varsayilan)
        EXPECT_EQ(v.kolYuzdesi(d.kol), d.yuzde) << d.kol;
}

TEST(PricingSettings, RoundingStepIsNeverReadBack)
{
    const PricingSettings s = PricingSettings::fromJson(tarifeNesnesi(R"({"roundingStep":100,"ucretAdimDakika":"x"})"));
    const json::Object yazilan = s.toJson();
    EXPECT_EQ(json::jInt(json::Okuyucu(yazilan)["roundingStep"]), 500);
    EXPECT_EQ(s.ucretAdimDakika, 1);
}

TEST(PriceRule, WindowAndSpecificity)
{
    const struct {
        const char* json;
        bool pencere;
        bool gecer;
        qint64 uzunluk;
        int ozgulluk;
    } durumlar[] = {
        {R"({"startMinute":1320,"endMinute":120})", true, true, 240, 2},
        {R"({"startMinute":600,"endMinute":600})", true, true, 1440, 2},
        {R"({"startMinute":600,"endMinute":660})", true, false, 60, 2},
        {R"({"startMinute":"600","endMinute":"660.5"})", false, false, 1440, 0},
        {R"({"startMinute":600})", false, false, 1440, 0},
        {R"({"endMinute":600,"startMinute":null})", false, false, 1440, 0},
        {R"({"stationIds":["m1"],"gameId":"fifa"})", false, false, 1440, 36},
        {R"({"weekdays":[1,2,3,4,5,6,7]})", false, false, 1440, 0},
        {R"({"weekdays":[6,7]})", false, false, 1440, 2},
        {R"({"alan":"VIP","psType":"PS5","controllers":4})", false, false, 1440, 28},
        {R"({"stationIds":[],"alan":null,"psType":5})", false, false, 1440, 0},
    };
    for (const auto& d : durumlar) {
        const PriceRule r = PriceRule::fromJson(tarifeNesnesi(d.json));
        EXPECT_EQ(r.hasWindow(), d.pencere) << d.json;
        EXPECT_EQ(r.wrapsMidnight(), d.gecer) << d.json;
        EXPECT_EQ(r.windowLength(), d.uzunluk) << d.json;
        EXPECT_EQ(r.specificity(), d.ozgulluk) << d.json;
    }
}

TEST(PriceRule, JsonRoundTripAndOptionalKeys)
{
    const PriceRule bos = PriceRule::fromJson(json::Object());
    EXPECT_EQ(tarifeYaz(bos.toJson()),
              R"({"id":"","name":"","hourlyRate":0,"weekdays":[],"startMinute":null,"endMinute":null,)"
              R"("specialDayOnly":false,"psType":null,"gameId":null,"controllers":null,"alan":null,"stationIds":[]})");

    const PriceRule r = PriceRule::fromJson(tarifeNesnesi(
        R"({"id":"jova:k7","name":"Sim · Gece","hourlyRate":"30000","weekdays":[5,"6","x",5],)"
        R"("startMinute":1320,"endMinute":120,"specialDayOnly":true,"psType":"Simülatör","gameId":"f1",)"
        R"("controllers":1,"alan":"Üst kat","stationIds":["jova_k7","jova_k7"],"tarih":"2025-03-07",)"
        R"("asgariDakika":60,"adimDakika":10,"kisiBasiUcret":5000})"));
    EXPECT_TRUE(r.firmaKurali());
    EXPECT_EQ(r.hourlyRate, 30000);
    EXPECT_EQ(r.weekdays, (QSet<qint64>{0, 5, 6}));
    EXPECT_EQ(r.stationIds.size(), 1);
    EXPECT_EQ(r.name, QStringLiteral("Sim · Gece"));
    const PriceRule g = PriceRule::fromJson(r.toJson());
    EXPECT_EQ(tarifeYaz(g.toJson()), tarifeYaz(r.toJson()));
    EXPECT_EQ(g.asgariDakika, 60);
    EXPECT_EQ(g.adimDakika, 10);
    EXPECT_EQ(g.kisiBasiUcret, 5000);
    EXPECT_EQ(g.tarih, QStringLiteral("2025-03-07"));
    EXPECT_FALSE(PriceRule::fromJson(tarifeNesnesi(R"({"id":"Jova:x"})")).firmaKurali());
}

TEST(PricingDates, FiyatTarihiAndSpecialDay)
{
    EXPECT_EQ(fiyatTarihi(Tarih::yerel(2025, 3, 7, 23, 59)), QStringLiteral("2025-03-07"));
    EXPECT_EQ(fiyatTarihi(Tarih::yerel(987, 1, 5)), QStringLiteral("987-01-05"));

    const SpecialDay g{Tarih::yerel(2025, 4, 23, 15, 30), QStringLiteral("23 Nisan")};
    EXPECT_TRUE(g.isSameDay(Tarih::yerel(2025, 4, 23)));
    EXPECT_TRUE(g.isSameDay(Tarih::yerel(2025, 4, 23, 23, 59, 59)));
    EXPECT_FALSE(g.isSameDay(Tarih::yerel(2025, 4, 24)));
    EXPECT_FALSE(g.isSameDay(Tarih::yerel(2024, 4, 23, 15, 30)));
    const SpecialDay okunan = SpecialDay::fromJson(g.toJson());
    EXPECT_EQ(okunan.date, g.date);
    EXPECT_EQ(okunan.name, g.name);
    EXPECT_EQ(tarifeYaz(g.toJson()), R"({"date":"2025-04-23T15:30:00.000","name":"23 Nisan"})");
}

TEST(SessionConfig, KeyEqualityAndHash)
{
    SessionConfig a;
    EXPECT_EQ(a.key(), QStringLiteral("PS5|-|2|-|-|-"));
    SessionConfig b = a;
    b.kisiBasi = true;
    EXPECT_EQ(b.key(), QStringLiteral("PS5|-|2|-|-|-|kb"));
    EXPECT_FALSE(a == b);

    SessionConfig c;
    c.psType = QStringLiteral("Pool");
    c.gameId = QStringLiteral("8top");
    c.controllers = 3;
    c.stationId = QStringLiteral("m4");
    c.alan = QStringLiteral("Salon");
    c.ozelUcret = 25000;
    EXPECT_EQ(c.key(), QStringLiteral("Pool|8top|3|m4|Salon|25000"));
    EXPECT_EQ(c.ucretli(std::nullopt).key(), QStringLiteral("Pool|8top|3|m4|Salon|-"));
    EXPECT_EQ(c.copyWith(4).key(), QStringLiteral("Pool|8top|4|m4|Salon|25000"));
    EXPECT_EQ(qHash(c), qHash(SessionConfig::fromJson(c.toJson())));
    EXPECT_TRUE(c == SessionConfig::fromJson(c.toJson()));

    QHash<SessionConfig, int> h;
    h.insert(a, 1);
    h.insert(b, 2);
    EXPECT_EQ(h.value(SessionConfig()), 1);
    EXPECT_EQ(h.size(), 2);
}

TEST(SessionConfig, JsonReadingIsTolerant)
{
    const SessionConfig bos = SessionConfig::fromJson(json::Object());
    EXPECT_EQ(bos.psType, QStringLiteral("PS5"));
    EXPECT_EQ(bos.controllers, 2);
    EXPECT_FALSE(bos.gameId || bos.stationId || bos.alan || bos.ozelUcret || bos.kisiBasi);
    EXPECT_EQ(tarifeYaz(bos.toJson()), R"({"psType":"PS5","gameId":null,"controllers":2,"stationId":null,"alan":null})");

    const SessionConfig c = SessionConfig::fromJson(
        tarifeNesnesi(R"({"psType":"Pool","gameId":7,"controllers":"x","stationId":"m1","ozelUcret":"15000","kisiBasi":"true"})"));
    EXPECT_EQ(c.psType, QStringLiteral("Pool"));
    EXPECT_FALSE(c.gameId);
    EXPECT_EQ(c.controllers, 2);
    EXPECT_EQ(c.ozelUcret, 15000);
    EXPECT_FALSE(c.kisiBasi);

    SessionConfig k = c;
    k.kisiBasi = true;
    EXPECT_EQ(tarifeYaz(k.toJson()),
              R"({"psType":"Pool","gameId":null,"controllers":2,"stationId":"m1","alan":null,"ozelUcret":15000,"kisiBasi":true})");
}

TEST(SessionPhase, JsonFormAndPauses)
{
    SessionPhase p{Tarih::yerel(2025, 1, 2, 10, 0, 0, 0, 5), SessionConfig()};
    EXPECT_EQ(tarifeYaz(p.toJson()),
              R"({"start":"2025-01-02T10:00:00.000005","config":{"psType":"PS5","gameId":null,"controllers":2,"stationId":null,"alan":null}})");
    const SessionPhase g = SessionPhase::fromJson(p.toJson());
    EXPECT_EQ(g.start, p.start);
    ASSERT_TRUE(g.config);
    EXPECT_EQ(*g.config, SessionConfig());

    EXPECT_FALSE(SessionPhase::fromJson(tarifeNesnesi(R"({"start":"2025-01-02T10:20:00"})")).config);
    EXPECT_FALSE(SessionPhase::fromJson(tarifeNesnesi(R"({"start":"2025-01-02T10:20:00","config":null})")).config);
    const SessionPhase tuhaf = SessionPhase::fromJson(tarifeNesnesi(R"({"config":5})"));
    ASSERT_TRUE(tuhaf.config);
    EXPECT_EQ(tuhaf.config->key(), SessionConfig().key());
    EXPECT_EQ(tarifeYaz(SessionPhase{Tarih::yerel(2025, 1, 2, 10), std::nullopt}.toJson()),
              R"({"start":"2025-01-02T10:00:00.000","config":null})");
}

TEST(PlayCharge, AmountAddsAdjustment)
{
    PlayCharge c;
    EXPECT_EQ(c.amount(), 0);
    ChargeSegment a;
    a.minutes = 10;
    a.rate = 40000;
    a.amount = 6667;
    ChargeSegment b = a;
    b.minutes = 30;
    b.rate = 30000;
    b.amount = 15000;
    c.segments = {a, b};
    c.adjustment = -1667;
    EXPECT_EQ(c.amount(), 20000);
}

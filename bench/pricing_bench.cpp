// The floor prices every station every 15 s and reports price thousands of
// sessions: a day-long session of ten phases over a tariff of 200 rules.

#include "core/pricing/pricing_engine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A busy venue's tariff: evening and night windows per weekday, game and
// controller rules, table rules, room rules, dated and special-day rules.
QList<PriceRule> kurallar200(bool hepsiEslesir)
{
    QList<PriceRule> l;
    for (int i = 0; i < 200; ++i) {
        PriceRule r;
        r.id = QStringLiteral("r%1").arg(i);
        r.name = QStringLiteral("Kural %1").arg(i);
        r.hourlyRate = 20000 + 150 * i;
        if (hepsiEslesir) {
            // Every rule matches the session somewhere: 400 window edges a day.
            r.startMinute = (i * 7) % 1440;
            r.endMinute = (i * 7 + 60 + i % 300) % 1440;
            if (i % 3 == 0)
                r.weekdays = {qint64(1 + i % 7), qint64(1 + (i + 2) % 7)};
        } else {
            switch (i % 8) {
            case 0: r.startMinute = 1080 + i % 60; r.endMinute = 1320; r.weekdays = {qint64(1 + i % 7)}; break;
            case 1: r.startMinute = 1320; r.endMinute = 120 + i % 60; break;
            case 2: r.gameId = QStringLiteral("oyun%1").arg(i % 5); break;
            case 3: r.controllers = 1 + i % 4; r.psType = QStringLiteral("PS5"); break;
            case 4: r.stationIds = {QStringLiteral("m%1").arg(i % 30)}; break;
            case 5: r.alan = QStringLiteral("Oda %1").arg(i % 4); r.startMinute = 600; r.endMinute = 1080; break;
            case 6: r.tarih = QStringLiteral("2025-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')); break;
            case 7: r.specialDayOnly = true; r.startMinute = i % 1440; r.endMinute = (i * 3) % 1440; break;
            }
        }
        l.append(r);
    }
    return l;
}

std::shared_ptr<const PricingEngine> motor(bool hepsiEslesir)
{
    PricingSettings s;
    s.kolFarklari = {{4, 1000}};
    s.oyunFarklari = {{QStringLiteral("oyun1"), 5000}, {QStringLiteral("oyun3"), 2500}};
    s.alanFarklari = {{QStringLiteral("Oda 1"), 10000}};
    s.ucretAdimDakika = 15;
    return std::make_shared<const PricingEngine>(kurallar200(hepsiEslesir), s,
                                                 QList<SpecialDay>{SpecialDay{Tarih::yerel(2025, 3, 8), QStringLiteral("Bayram")}});
}

// Ten phases over 24 hours: controller changes, a game change, a manual price
// and two pauses, from Friday 14:00 into a special Saturday.
QList<SessionPhase> fazlar10()
{
    const Tarih bas = Tarih::yerel(2025, 3, 7, 14, 0, 17);
    QList<SessionPhase> f;
    for (int i = 0; i < 10; ++i) {
        SessionConfig c;
        c.controllers = 1 + i % 4;
        c.stationId = QStringLiteral("m%1").arg(i % 3);
        c.alan = QStringLiteral("Oda %1").arg(i % 2);
        if (i % 3 == 1)
            c.gameId = QStringLiteral("oyun%1").arg(i % 5);
        if (i == 6)
            c.ozelUcret = 30000;
        const bool duraklama = i == 3 || i == 7;
        f.append(SessionPhase{bas.addSecs(i * 144 * 60 + 13 * i), duraklama ? std::nullopt : std::optional(c)});
    }
    return f;
}

void hesapla(benchmark::State& state, bool hepsiEslesir)
{
    const auto e = motor(hepsiEslesir);
    const QList<SessionPhase> f = fazlar10();
    const Tarih son = Tarih::yerel(2025, 3, 8, 14, 0, 17);
    for (auto _ : state) {
        PlayCharge c = e->compute(f, son, true);
        benchmark::DoNotOptimize(c);
    }
}

void BM_PricingCompute24h10Phases200Rules(benchmark::State& state) { hesapla(state, false); }
BENCHMARK(BM_PricingCompute24h10Phases200Rules)->Unit(benchmark::kMicrosecond);

// Every rule matches the session, each with its own window edges.
void BM_PricingCompute24hDenseWindows(benchmark::State& state) { hesapla(state, true); }
BENCHMARK(BM_PricingCompute24hDenseWindows)->Unit(benchmark::kMicrosecond);

void BM_PricingMinutesForBudget(benchmark::State& state)
{
    const auto e = motor(false);
    SessionConfig c;
    c.stationId = QStringLiteral("m1");
    const Tarih bas = Tarih::yerel(2025, 3, 7, 20, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(e->minutesForBudget(c, bas, 250000));
}
BENCHMARK(BM_PricingMinutesForBudget)->Unit(benchmark::kMicrosecond);

void BM_PricingRateAt(benchmark::State& state)
{
    const auto e = motor(false);
    SessionConfig c;
    c.stationId = QStringLiteral("m1");
    c.gameId = QStringLiteral("oyun1");
    const Tarih t = Tarih::yerel(2025, 3, 7, 21, 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(e->rateAt(t, c));
}
BENCHMARK(BM_PricingRateAt)->Unit(benchmark::kMicrosecond);

// A phase whose start could not be read sits at the epoch: the session then
// spans decades of night and weekend windows and must still price at once.
void BM_PricingComputeFromADamagedStart(benchmark::State& state)
{
    const auto e = motor(false);
    SessionConfig c;
    c.stationId = QStringLiteral("m1");
    const QList<SessionPhase> f{SessionPhase{Tarih(), c}};
    const Tarih son = Tarih::yerel(2025, 3, 7, 10, 0);
    for (auto _ : state) {
        PlayCharge p = e->compute(f, son, false);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PricingComputeFromADamagedStart)->Unit(benchmark::kMillisecond);

} // namespace

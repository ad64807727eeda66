// Importing a modem's list of Wi-Fi codes into a busy venue's store: 5,000
// codes pasted at once into the three-year store that already holds 50,000
// codes of earlier lists. Every code is checked against all of them.

#include "uc_yillik_store.h"

#include "data/parcalar/dare_islemleri_ek.h"

#include <benchmark/benchmark.h>

namespace {

QString kodListesi(int bas, int adet)
{
    QStringList l;
    l.reserve(adet);
    for (int i = bas; i < bas + adet; ++i)
        l << QStringLiteral("WF-%1").arg(i, 8, 10, QLatin1Char('0'));
    return l.join(QLatin1Char('\n'));
}

DareStore& store()
{
    static std::unique_ptr<DareStore> d = [] {
        auto s = ucYillikStore();
        EkHizmetIslemleri::wifiPaketiKaydet(*s, QStringLiteral("1 saat"), 2000, QStringLiteral("w1"));
        EkHizmetIslemleri::wifiPaketiKaydet(*s, QStringLiteral("Gün boyu"), 5000, QStringLiteral("w2"));
        for (int i = 0; i < 10; ++i)
            EkHizmetIslemleri::wifiKodlariEkle(*s, i % 2 ? QStringLiteral("w2") : QStringLiteral("w1"),
                                              kodListesi(i * 5000, 5000));
        return s;
    }();
    return *d;
}

void BM_WifiKodlariEkle(benchmark::State& state)
{
    DareStore& d = store();
    // Half new, half already there: the duplicates are skipped, not compared pairwise.
    const bool yarisiVar = state.range(0) == 1;
    const QString metin = kodListesi(yarisiVar ? 47'500 : 50'000, 5000);
    int eklenen = 0;
    for (auto _ : state) {
        eklenen = EkHizmetIslemleri::wifiKodlariEkle(d, QStringLiteral("w1"), metin);
        state.PauseTiming();
        d.wifiKodlari.removeIf([](const WifiKodu& k) { return k.kod >= QStringLiteral("WF-00050000"); });
        state.ResumeTiming();
    }
    state.counters["eklenen"] = eklenen;
    state.counters["kod"] = double(d.wifiKodlari.size());
}
BENCHMARK(BM_WifiKodlariEkle)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

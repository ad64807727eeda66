// The store's outgoing documents and the off-peak analysis over a busy
// venue's three years: the analysis walks every closed bill, the live state
// builds the open period's report.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/parcalar/bos_saat_islemleri.h"

#include <benchmark/benchmark.h>

namespace {

// The day after the generated history ends.
Tarih sonGun()
{
    return Tarih::yerel(2023, 11, 1).addDays(1101);
}

// The history with the last day closed, as a venue that takes its day end:
// the open period is today's.
DareStore& store()
{
    static std::unique_ptr<DareStore> d = [] {
        auto s = ucYillikStore();
        GunSonu g;
        g.id = QStringLiteral("z1");
        g.baslangic = Tarih::yerel(2023, 11, 1);
        g.bitis = sonGun();
        s->gunSonlari.ekle(g);
        return s;
    }();
    return *d;
}

void BM_BosSaatOnerileri(benchmark::State& state)
{
    const DareStore& d = store();
    saat::sabitle(sonGun().addSecs(10 * 3600));
    qsizetype oneri = 0;
    for (auto _ : state) {
        BosSaatSonucu r = BosSaatIslemleri::bosSaatOnerileri(d);
        oneri = r.oneriler.size();
        benchmark::DoNotOptimize(r);
    }
    saat::serbest();
    state.counters["oneri"] = double(oneri);
    state.counters["kayit"] = double(d.hesaplar.size());
}
BENCHMARK(BM_BosSaatOnerileri)->Unit(benchmark::kMillisecond);

void BM_CanliDurum(benchmark::State& state)
{
    DareStore& d = store();
    const Tarih an = sonGun().addSecs(10 * 3600);
    saat::sabitle(an);
    for (auto _ : state) {
        json::Object o = d.canliDurum(an);
        benchmark::DoNotOptimize(o);
    }
    saat::serbest();
}
BENCHMARK(BM_CanliDurum)->Unit(benchmark::kMillisecond);

void BM_SimDurumu(benchmark::State& state)
{
    DareStore& d = store();
    const Tarih an = sonGun().addSecs(10 * 3600);
    saat::sabitle(an);
    const QString masaId = d.masalar.front().id;
    for (auto _ : state) {
        json::Object o = d.simDurumu(masaId, an);
        benchmark::DoNotOptimize(o);
    }
    saat::serbest();
}
BENCHMARK(BM_SimDurumu)->Unit(benchmark::kMicrosecond);

} // namespace

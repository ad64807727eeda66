// The store document of a busy venue's three years: writing, reading, and
// what one change costs the event loop when the data file is written.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

DareStore& store()
{
    static std::unique_ptr<DareStore> d = ucYillikStore();
    return *d;
}

const std::string& belgeMetni()
{
    static const std::string s = json::yaz(store().toJson());
    return s;
}

void BM_StoreBelgeYaz(benchmark::State& state)
{
    DareStore& d = store();
    for (auto _ : state) {
        std::string s = json::yaz(d.toJson());
        benchmark::DoNotOptimize(s);
    }
    state.counters["MB"] = double(belgeMetni().size()) / 1e6;
    state.counters["hesap"] = double(d.hesaplar.size());
}
BENCHMARK(BM_StoreBelgeYaz)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StoreBelgeOku(benchmark::State& state)
{
    const std::string& metin = belgeMetni();
    for (auto _ : state) {
        auto v = json::coz(metin);
        auto d = DareStore::fromJson(v->get_object());
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_StoreBelgeOku)->Unit(benchmark::kMillisecond)->Iterations(3);

// The parse alone, as the yardstick of the load.
void BM_StoreBelgeCozumle(benchmark::State& state)
{
    const std::string& metin = belgeMetni();
    for (auto _ : state) {
        auto v = json::coz(metin);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_StoreBelgeCozumle)->Unit(benchmark::kMillisecond)->Iterations(3);

// One closed bill more, then the text pieces of the data file: what a save
// costs the event loop (the writing itself happens off it).
void BM_StoreTekDegisiklikSonrasiMetin(benchmark::State& state)
{
    DareStore& d = store();
    (void)d.metinParcalari(); // every block's text cached once, as after the first save
    int i = 0;
    for (auto _ : state) {
        d.hesaplar.ekle(json::Object{{"id", ++i}, {"total", 5000}});
        IslemKapisi::olayEkle(d, QStringLiteral("kasa"), QStringLiteral("Hesap kapandı"));
        auto parcalar = d.metinParcalari();
        benchmark::DoNotOptimize(parcalar);
    }
}
BENCHMARK(BM_StoreTekDegisiklikSonrasiMetin)->Unit(benchmark::kMillisecond);

void BM_StoreYuklemeBellek(benchmark::State& state)
{
    const std::string& metin = belgeMetni();
    for (auto _ : state) {
        rusage once {};
        getrusage(RUSAGE_SELF, &once);
        auto v = json::coz(metin);
        auto d = DareStore::fromJson(v->get_object());
        v.reset();
        rusage sonra {};
        getrusage(RUSAGE_SELF, &sonra);
        state.counters["tepeRSS_MB"] = double(sonra.ru_maxrss) / 1024.0;
        state.counters["dosya_MB"] = double(metin.size()) / 1e6;
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_StoreYuklemeBellek)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The period report over a busy venue's three years: a month and a year,
// as the statistics screen asks for them, the expected card takings of
// the day end, which walk the same bills for one method, and the status
// bar's figures of a period with no day end.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/parcalar/rapor_islemleri.h"

#include <benchmark/benchmark.h>

namespace {

DareStore& store()
{
    static std::unique_ptr<DareStore> d = ucYillikStore();
    return *d;
}

// The same store read back from its data file, as the program holds it
// after start-up: each record's parts lie together in memory.
DareStore& okunmusStore()
{
    static std::unique_ptr<DareStore> d = [] {
        const auto belge = json::coz(json::yaz(store().toJson()));
        return DareStore::fromJson(belge->get_object());
    }();
    return *d;
}

void raporOlc(benchmark::State& state, const Tarih& bas, const Tarih& son, const DareStore& d = store())
{
    qint64 hesap = 0;
    for (auto _ : state) {
        DonemRaporu r = RaporIslemleri::rapor(d, bas, son);
        hesap = r.hesapSayisi;
        benchmark::DoNotOptimize(r);
    }
    state.counters["hesap"] = double(hesap);
    state.counters["kayit"] = double(d.hesaplar.size());
}

void BM_RaporBirAy(benchmark::State& state)
{
    raporOlc(state, Tarih::yerel(2025, 3, 1), Tarih::yerel(2025, 4, 1));
}
BENCHMARK(BM_RaporBirAy)->Unit(benchmark::kMillisecond);

void BM_RaporBirYil(benchmark::State& state)
{
    raporOlc(state, Tarih::yerel(2025, 1, 1), Tarih::yerel(2026, 1, 1));
}
BENCHMARK(BM_RaporBirYil)->Unit(benchmark::kMillisecond);

void BM_RaporBirYilOkunmusStore(benchmark::State& state)
{
    raporOlc(state, Tarih::yerel(2025, 1, 1), Tarih::yerel(2026, 1, 1), okunmusStore());
}
BENCHMARK(BM_RaporBirYilOkunmusStore)->Unit(benchmark::kMillisecond);

void BM_RaporBirGun(benchmark::State& state)
{
    raporOlc(state, Tarih::yerel(2025, 3, 5), Tarih::yerel(2025, 3, 6));
}
BENCHMARK(BM_RaporBirGun)->Unit(benchmark::kMillisecond);

// A day's report right after start-up, when the index of closing times is
// worked out over the whole list first.
void BM_RaporBirGunTumDizinle(benchmark::State& state)
{
    DareStore& d = store();
    for (auto _ : state) {
        state.PauseTiming();
        d.hesaplar.duzenle(0); // forgets everything worked out from the list
        state.ResumeTiming();
        DonemRaporu r = RaporIslemleri::rapor(d, Tarih::yerel(2025, 3, 5), Tarih::yerel(2025, 3, 6));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RaporBirGunTumDizinle)->Unit(benchmark::kMillisecond);

// A day's report after one more bill was closed: only the last run of the
// index is worked out again.
void BM_RaporBirGunHesapKapandiktanSonra(benchmark::State& state)
{
    DareStore& d = store();
    const qsizetype son = d.hesaplar.size() - 1;
    const KapaliHesap kayit = d.hesaplar[son];
    for (auto _ : state) {
        state.PauseTiming();
        d.hesaplar.degistir(son, kayit);
        state.ResumeTiming();
        DonemRaporu r = RaporIslemleri::rapor(d, Tarih::yerel(2025, 3, 5), Tarih::yerel(2025, 3, 6));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_RaporBirGunHesapKapandiktanSonra)->Unit(benchmark::kMillisecond);

// The clock ran a day ahead for a while and was put right: a stretch of
// bills closed "tomorrow" sits in the middle of the list.
DareStore& kaymisStore()
{
    static std::unique_ptr<DareStore> d = [] {
        auto s = ucYillikStore();
        const qsizetype n = s->hesaplar.size();
        for (qsizetype i = n / 2; i < n / 2 + 400; ++i) {
            s->hesaplar.duzenle(i).duzenle([](json::Object& k) {
                const Tarih t = json::jTarih(json::Okuyucu(k)["closedAt"]);
                k["closedAt"] = json::tarihYaz(t.addDays(1));
            });
        }
        return s;
    }();
    return *d;
}

void BM_RaporBirYilSaatKaymis(benchmark::State& state)
{
    raporOlc(state, Tarih::yerel(2025, 1, 1), Tarih::yerel(2026, 1, 1), kaymisStore());
}
BENCHMARK(BM_RaporBirYilSaatKaymis)->Unit(benchmark::kMillisecond);

// The status bar's day summary on the three years with no day end ever
// taken: the whole store is the period. The full report, as the bar built
// it at every refresh before, and the kept figures after one more bill.
class GunSonuYok
{
public:
    explicit GunSonuYok(const DareStore& d)
    {
        const Tarih son = json::jTarih(d.hesaplar.back().alan("closedAt"));
        saat::sabitle(son.addSecs(3600));
    }
    ~GunSonuYok() { saat::serbest(); }
    GunSonuYok(const GunSonuYok&) = delete;
    GunSonuYok& operator=(const GunSonuYok&) = delete;
};

void BM_DonemRaporuGunSonuYok(benchmark::State& state)
{
    const DareStore& d = okunmusStore();
    const GunSonuYok saatAyari(d);
    qint64 hesap = 0;
    for (auto _ : state) {
        DonemRaporu r = RaporIslemleri::donemRaporu(d);
        hesap = r.hesapSayisi;
        benchmark::DoNotOptimize(r);
    }
    state.counters["hesap"] = double(hesap);
}
BENCHMARK(BM_DonemRaporuGunSonuYok)->Unit(benchmark::kMillisecond);

void BM_DonemOzetiGunSonuYokHesapKapandiktanSonra(benchmark::State& state)
{
    DareStore& d = okunmusStore();
    const GunSonuYok saatAyari(d);
    const qsizetype son = d.hesaplar.size() - 1;
    const KapaliHesap kayit = d.hesaplar[son];
    benchmark::DoNotOptimize(RaporIslemleri::donemOzeti(d));
    const qint64 once = RaporIslemleri::okunanHesapSayisi();
    qint64 hesap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.hesaplar.degistir(son, kayit);
        state.ResumeTiming();
        const RaporIslemleri::DonemOzeti o = RaporIslemleri::donemOzeti(d);
        hesap = o.hesapSayisi;
        benchmark::DoNotOptimize(o);
    }
    state.counters["hesap"] = double(hesap);
    state.counters["okunan"] =
        double(RaporIslemleri::okunanHesapSayisi() - once) / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_DonemOzetiGunSonuYokHesapKapandiktanSonra)->Unit(benchmark::kMicrosecond);

// The first look after start-up: every run of the list is summed once.
void BM_DonemOzetiGunSonuYokIlkBakis(benchmark::State& state)
{
    DareStore& d = okunmusStore();
    const GunSonuYok saatAyari(d);
    for (auto _ : state) {
        state.PauseTiming();
        d.hesaplar.duzenle(0); // forgets everything worked out from the list
        state.ResumeTiming();
        benchmark::DoNotOptimize(RaporIslemleri::donemOzeti(d));
    }
}
BENCHMARK(BM_DonemOzetiGunSonuYokIlkBakis)->Unit(benchmark::kMillisecond);

void BM_RaporYontemGirisiBirAy(benchmark::State& state)
{
    const DareStore& d = store();
    for (auto _ : state) {
        qint64 kart = RaporIslemleri::yontemGirisi(d, PayMethod::kart, Tarih::yerel(2025, 3, 1), Tarih::yerel(2025, 4, 1));
        benchmark::DoNotOptimize(kart);
    }
}
BENCHMARK(BM_RaporYontemGirisiBirAy)->Unit(benchmark::kMillisecond);

} // namespace

// One save of a busy venue through the data-file keeper: the three-year
// store (bench/uc_yillik_store.cpp) written as "veri.json" and loaded back
// the way start-up loads it, then one bill closed (hesap_kapama.h) before
// each save. Measured: the event loop's CPU time for the save (the change
// handed over, the record built, the result taken), the bytes the record
// adds to the log, and the time until it is on the disk.
// The whole day with memory and kernel figures: bench/araclar/kayit_gunu.cpp.

#include "hesap_kapama.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double isParcacigiMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void BM_KaliciKayitHesapKapatip(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString klasor = dir.path() + QStringLiteral("/zelvanto");
    QDir().mkpath(klasor);
    if (ucYillikVeriYaz(klasor)) {
        state.SkipWithError("veri.json yazılamadı");
        return;
    }
    auto kayit = KaliciKayit::ac(klasor);
    std::unique_ptr<DareStore> d;
    if (!kayit->yukle([&d](json::Object& dare) {
            d = DareStore::fromJson(std::move(dare));
            return bool(d);
        })) {
        state.SkipWithError("veri.json okunamadı");
        return;
    }
    AppSettings a;
    d->ayarlar = &a;
    KayitKaynaklari k;
    k.dare = d.get();
    k.ayarlar = &a;
    DareStore* dp = d.get();
    k.dareDegisikligi = [dp] { return dp->degisiklikAl(); };
    k.ayarlarMetni = [&a] { return json::yaz(json::Value(a.toJson())); };
    kayit->bagla(std::move(k));
    // No rewrite of the document during the run: today's backup is there.
    QDir().mkpath(kayit->yedekKlasoru());
    const QString bugun = kayit->yedekKlasoru() + QLatin1Char('/') + saat::simdi().iso().left(10) + QStringLiteral(".json");
    dosya::baglaYaDaKopyala(kayit->dosya(), bugun);
    kayit->sinirlarAyarla(qint64(1) << 40, 1 << 30);

    std::mt19937 rnd(7);
    int no = 0;
    double enCokDongu = 0, ilkDongu = -1, diskToplam = 0;
    const auto kaydet = [&] {
        QEventLoop dongu;
        bool bitti = false;
        const double cpu0 = isParcacigiMs();
        QElapsedTimer t;
        t.start();
        kayit->simdiKaydet([&](const std::optional<QString>&) {
            bitti = true;
            dongu.quit();
        });
        if (!bitti)
            dongu.exec();
        diskToplam += double(t.nsecsElapsed()) / 1e6;
        return isParcacigiMs() - cpu0;
    };
    const qint64 gunluk0 = kayit->gunlukBoyu();
    for (auto _ : state) {
        hesapKapat(*d, rnd, no++);
        const double ms = kaydet();
        if (ilkDongu < 0)
            ilkDongu = ms; // the first save after the start
        enCokDongu = std::max(enCokDongu, ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["olay_dongusu_ilk_ms"] = ilkDongu;
    state.counters["olay_dongusu_en_cok_ms"] = enCokDongu;
    state.counters["diske_ms"] = diskToplam / double(state.iterations());
    state.counters["kayit_KB"] = double(kayit->gunlukBoyu() - gunluk0) / double(state.iterations()) / 1024.0;
    state.counters["hesap"] = double(d->hesaplar.size());
}
BENCHMARK(BM_KaliciKayitHesapKapatip)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

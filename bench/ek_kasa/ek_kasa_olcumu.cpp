// Secondary registers against the main register on the busy venue's three
// years (40 stations).
//   dare_ek_kasa_olcumu
// BM_EkKasaDurumu: building the status document that every register polls
// once a second, for a register allowed every table, with a session open
// on thirty of the forty stations (three products on each, every third one
// stopped for its bill).
// BM_EkKasaYuku: twenty registers, each polling every second and running
// 1,000 commands (whole visits: open, add time, two products, pay and
// close) over loopback, one reply in fifty cut off after its head once its
// command ran, so that the register's own retry runs; counters give the
// commands per second, the slowest reply (a retried one waits a second
// first) and the errors, and the run fails when the store is not
// consistent afterwards.

#include "../uc_yillik_store.h"

#include "../../tests/net/ek_kasa_yuku.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_EkKasaDurumu(benchmark::State& state)
{
    static AppSettings ayar;
    static std::unique_ptr<DareStore> d = [] {
        auto s = ucYillikStore();
        s->ayarlar = &ayar;
        ayar.paket = Paket::multi;
        const QList<Station> masalar = s->gorunenMasalar();
        for (qsizetype i = 0; i < masalar.size() && i < 30; ++i) {
            saat::sabitle(Tarih::yerel(2026, 11, 5, 17, int(i)));
            (void)DareIslemleri::openSession(*s, masalar[i], 2, std::nullopt, i % 2 ? std::optional<qint64>(90) : std::nullopt);
            for (int u = 0; u < 3; ++u)
                (void)DareIslemleri::urunEkle(*s, masalar[i].id, s->urunler[(i + u) % s->urunler.size()], QStringLiteral("kasa"));
            if (i % 3 == 0)
                DareIslemleri::stopForBill(*s, masalar[i].id);
        }
        saat::sabitle(Tarih::yerel(2026, 11, 5, 18, 0));
        return s;
    }();
    if (d->oturumlar.size() < 30)
        state.SkipWithError("sessions did not open");
    for (auto _ : state) {
        json::Object belge = EkDareIslemleri::ekDareDurumu(*d, std::nullopt);
        benchmark::DoNotOptimize(belge);
    }
}
BENCHMARK(BM_EkKasaDurumu)->Unit(benchmark::kMillisecond);

void BM_EkKasaYuku(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<DareStore> d = ucYillikStore();
        AppSettings ayar;
        ayar.paket = Paket::multi;
        d->ayarlar = &ayar;
        QTemporaryDir klasor;
        ek_kasa_yuku::Ayar yuk;
        const ek_kasa_yuku::Sonuc s = ek_kasa_yuku::calistir(*d, ayar, klasor.path(), yuk);
        state.counters["komut"] = double(s.komut);
        state.counters["komut_sn"] = double(s.komut) / s.saniye;
        state.counters["en_yavas_ms"] = double(s.enYavasUs) / 1000.0;
        state.counters["hata"] = double(s.hata);
        state.counters["dusen_cevap"] = double(s.dusen);
        state.counters["sure_sn"] = s.saniye;
        if (s.hata != 0 || !s.sorunlar.isEmpty())
            state.SkipWithError(s.sorunlar.join(QStringLiteral("; ")).toStdString().c_str());
    }
}
BENCHMARK(BM_EkKasaYuku)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    saat::sabitle(Tarih::yerel(2026, 11, 5, 18, 0));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

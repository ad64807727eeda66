// The cost of one save of a busy venue's data: a generated 48 MB document of
// 165,000 closed bills, one piece per bill (argument 1) or one piece per
// 1,000 bills (argument 1000), of which one changes before each save. Measured: the time the event loop spends on the save (taking the
// snapshot, starting the write, taking the result) and the time until the
// new "veri.json" is on the disk.

#include "data/kalici_kayit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int hesapSayisi = 165000;
constexpr std::size_t hedefBoyut = 48u * 1024 * 1024;

std::shared_ptr<const std::string> hesap(int i, int surum)
{
    std::string s;
    if (i > 0)
        s += ',';
    s += "{\"id\":\"h_1700000000000_" + std::to_string(i) + "\",\"istasyon\":\"Masa " + std::to_string(i % 40)
        + "\",\"surum\":" + std::to_string(surum) + ",\"lines\":[";
    // Pad to the average size of a closed bill of the target document.
    const std::size_t hedef = hedefBoyut / hesapSayisi - 4;
    while (s.size() < hedef)
        s += "{\"ad\":\"Çay\",\"adet\":1,\"birimFiyat\":2500},";
    s.back() = ']';
    s += '}';
    return std::make_shared<const std::string>(std::move(s));
}

void BM_KaliciKayitBirDegisiklik(benchmark::State& state)
{
    QTemporaryDir dir;
    auto kayit = KaliciKayit::ac(dir.path() + QStringLiteral("/zelvanto"));
    const int grup = int(state.range(0));
    std::vector<std::shared_ptr<const std::string>> hesaplar;
    const auto grupKur = [&](int g, int surum) {
        std::string metin;
        for (int i = g * grup; i < std::min(hesapSayisi, (g + 1) * grup); ++i)
            metin += *hesap(i, i == g * grup ? surum : 0);
        return std::make_shared<const std::string>(std::move(metin));
    };
    const int grupSayisi = (hesapSayisi + grup - 1) / grup;
    for (int g = 0; g < grupSayisi; ++g)
        hesaplar.push_back(grupKur(g, 0));
    const auto bas = std::make_shared<const std::string>("{\"kapaliHesaplar\":[");
    const auto son = std::make_shared<const std::string>("]}");
    const auto k2 = [&] {
        BelgeMetni b;
        b.parcalar.reserve(hesaplar.size() + 2);
        b.parcalar.push_back(bas);
        b.parcalar.insert(b.parcalar.end(), hesaplar.begin(), hesaplar.end());
        b.parcalar.push_back(son);
        return b;
    };
    KayitKaynaklari k;
    k.dareMetni = k2;
    k.ayarlarMetni = [] { return BelgeMetni::tek("{\"isletmeAdi\":\"Salon\"}"); };
    kayit->bagla(std::move(k));

    // The event loop's share is the CPU time of this thread while the save
    // runs: waiting in the loop for the worker costs none.
    const auto isParcacigiNs = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    };
    QEventLoop dongu;
    QObject::connect(kayit.get(), &KaliciKayit::kayitBitti, &dongu, &QEventLoop::quit);
    double cagriMs = 0;
    const auto kaydet = [&](double& donguMs, double& diskMs) {
        QElapsedTimer t;
        t.start();
        const qint64 cpu0 = isParcacigiNs();
        kayit->simdiKaydet();
        cagriMs = double(t.nsecsElapsed()) / 1e6;
        if (kayit->kaydediliyor())
            dongu.exec();
        donguMs = double(isParcacigiNs() - cpu0) / 1e6;
        diskMs = double(t.nsecsElapsed()) / 1e6;
    };
    double donguMs = 0, diskMs = 0;
    kaydet(donguMs, diskMs); // the first save of a run writes everything once

    int surum = 0;
    double enCokDongu = 0, toplamDisk = 0, enCokCagri = 0;
    for (auto _ : state) {
        const int g = int((surum * 7919L) % grupSayisi);
        hesaplar[std::size_t(g)] = grupKur(g, ++surum);
        kaydet(donguMs, diskMs);
        state.SetIterationTime(donguMs / 1e3);
        enCokDongu = std::max(enCokDongu, donguMs);
        enCokCagri = std::max(enCokCagri, cagriMs);
        toplamDisk += diskMs;
    }
    state.counters["olay_dongusu_en_cok_ms"] = enCokDongu;
    state.counters["cagri_en_cok_ms"] = enCokCagri;
    state.counters["diske_ms"] = toplamDisk / double(state.iterations());
    // The store's own share: handing over its list of pieces.
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 10; ++i)
        benchmark::DoNotOptimize(k2());
    state.counters["kaynak_ms"] = double(t.nsecsElapsed()) / 1e7;
    state.counters["parca"] = double(hesaplar.size());
    state.counters["belge_MB"] = double(kayit->veri().boyut()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_KaliciKayitBirDegisiklik)->Arg(1)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

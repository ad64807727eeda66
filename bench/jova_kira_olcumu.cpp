// The rental accounts on a busy venue's three years with ten rented
// simulators: the income list of a month, as the income screen asks for
// it, and the firms' balances over every month, worked out afresh and
// with the closed months already worked out.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <benchmark/benchmark.h>

namespace {

// Ten of the forty stations become rented simulators from the first day,
// two the venue's own; their bills follow them.
DareStore& store()
{
    static std::unique_ptr<DareStore> d = [] {
        auto s = ucYillikStore();
        QHash<QString, QString> yeniId;
        QList<Station> masalar = s->masalar;
        for (int i = 0; i < 12; ++i) {
            Station& m = masalar[i];
            m.psType = QStringLiteral("Simülatör");
            if (i < 10) {
                const QString kiraId = QStringLiteral("r%1").arg(i + 1);
                yeniId.insert(m.id, QStringLiteral("jova_") + kiraId);
                m.id = QStringLiteral("jova_") + kiraId;
                JovaKira k;
                k.id = kiraId;
                k.durum = QStringLiteral("aktif");
                k.firmaAd = QStringLiteral("Firma %1").arg(i % 4 + 1);
                k.firmaUid = QStringLiteral("f%1").arg(i % 4 + 1);
                k.makineAd = QStringLiteral("Sim %1").arg(i + 1);
                const char* modeller[] = {"yuzde", "sabit", "saatlik"};
                k.model = QString::fromLatin1(modeller[i % 3]);
                k.oran = i % 3 == 0 ? json::Value(37.5) : json::Value(std::int64_t(i % 3 == 1 ? 1500000 : 6000));
                k.baslangic = Tarih::yerel(2023, 11, 1);
                s->jovaKiralar.insert(kiraId, k);
            } else {
                yeniId.insert(m.id, m.id);
            }
        }
        s->masalar = masalar;
        for (KapaliHesap& h : s->hesaplar.hepsiniDuzenle()) {
            const QString masa = json::jStr(h.alan("masaId"));
            const auto it = yeniId.constFind(masa);
            if (it == yeniId.cend())
                continue;
            h.duzenle([&](json::Object& k) {
                k["masaId"] = json::str(*it);
                k["cihaz"] = "Simülatör";
            });
        }
        return s;
    }();
    return *d;
}

// The generated bills run to early November 2026.
const Tarih simdi = Tarih::yerel(2026, 11, 4, 18);

void BM_SimGelirDetayiBuAy(benchmark::State& state)
{
    saat::sabitle(simdi);
    DareStore& d = store();
    std::size_t satir = 0;
    for (auto _ : state) {
        const auto l = JovaKiraIslemleri::simGelirDetayi(d, simdi);
        satir = l.size();
        benchmark::DoNotOptimize(l);
    }
    state.counters["satir"] = double(satir);
    saat::serbest();
}
BENCHMARK(BM_SimGelirDetayiBuAy)->Unit(benchmark::kMillisecond);

// A closed month that was not worked out before.
void BM_SimGelirDetayiGecmisAyIlkKez(benchmark::State& state)
{
    saat::sabitle(simdi);
    DareStore& d = store();
    for (auto _ : state) {
        d.jovaGelirOnbellegi.reset();
        const auto l = JovaKiraIslemleri::simGelirDetayi(d, Tarih::yerel(2026, 6, 10));
        benchmark::DoNotOptimize(l);
    }
    saat::serbest();
}
BENCHMARK(BM_SimGelirDetayiGecmisAyIlkKez)->Unit(benchmark::kMillisecond);

void BM_SimFirmaBakiyeleriIlkKez(benchmark::State& state)
{
    saat::sabitle(simdi);
    DareStore& d = store();
    for (auto _ : state) {
        d.jovaGelirOnbellegi.reset();
        const auto b = JovaKiraIslemleri::simFirmaBakiyeleri(d);
        benchmark::DoNotOptimize(b);
    }
    saat::serbest();
}
BENCHMARK(BM_SimFirmaBakiyeleriIlkKez)->Unit(benchmark::kMillisecond);

// The balance panels redrawn after a bill closed: closed months come from
// what was worked out, the current month is worked out again.
void BM_SimFirmaBakiyeleri(benchmark::State& state)
{
    saat::sabitle(simdi);
    DareStore& d = store();
    JovaKiraIslemleri::simFirmaBakiyeleri(d);
    qint64 firma = 0;
    for (auto _ : state) {
        const auto b = JovaKiraIslemleri::simFirmaBakiyeleri(d);
        firma = b.size();
        benchmark::DoNotOptimize(b);
    }
    state.counters["firma"] = double(firma);
    state.counters["hesap"] = double(d.hesaplar.size());
    saat::serbest();
}
BENCHMARK(BM_SimFirmaBakiyeleri)->Unit(benchmark::kMillisecond);

} // namespace

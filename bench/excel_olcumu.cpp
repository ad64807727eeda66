// The Excel page on a busy venue's three years: a year's report workbook
// (about 55,000 bills) built and written, with the memory the writing adds;
// and a file of 5,000 products or customers read, previewed and imported.

#include "uc_yillik_store.h"

#include "data/excel_aktarim.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace excel_aktarim;

namespace {

DareStore& store()
{
    static std::unique_ptr<DareStore> d = ucYillikStore();
    return *d;
}

long enBuyukBellekKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

void BM_ExcelYilinKitabi(benchmark::State& state)
{
    DareStore& d = store();
    qsizetype satir = 0;
    qsizetype bayt = 0;
    for (auto _ : state) {
        const Sayfalar s = excelSayfalari(d, Tarih::yerel(2025, 1, 1), Tarih::yerel(2026, 1, 1));
        satir = s.find(QStringLiteral("Hesaplar"))->size() - 1;
        const std::optional<QByteArray> b = excelYaz(s);
        bayt = b ? b->size() : -1;
        benchmark::DoNotOptimize(b);
    }
    state.counters["hesap"] = double(satir);
    state.counters["MB"] = double(bayt) / 1e6;
}
BENCHMARK(BM_ExcelYilinKitabi)->Unit(benchmark::kMillisecond)->Iterations(3);

// The writing alone, and how far it raises the process's peak memory above
// the map of values it is given: the rows go to the file, not to a sheet
// held in memory.
void BM_ExcelYilinKitabiYazma(benchmark::State& state)
{
    const Sayfalar s = excelSayfalari(store(), Tarih::yerel(2025, 1, 1), Tarih::yerel(2026, 1, 1));
    const long once = enBuyukBellekKb();
    for (auto _ : state) {
        const std::optional<QByteArray> b = excelYaz(s);
        benchmark::DoNotOptimize(b);
    }
    state.counters["tepeArtisiMB"] = double(enBuyukBellekKb() - once) / 1024.0;
}
BENCHMARK(BM_ExcelYilinKitabiYazma)->Unit(benchmark::kMillisecond)->Iterations(3);

// A file of n rows, one in ten naming a record the store already has.
QByteArray dosya(ExcelTuru tur, int n, const QString& onek)
{
    const DareStore& d = store();
    Sayfalar s = sablon(tur);
    QList<Satir>& satirlar = *s.find(etiket(tur));
    for (int i = 0; i < n; ++i) {
        const QString ad = onek + QString::number(i);
        if (tur == ExcelTuru::urun) {
            const bool var = i % 10 == 0 && i / 10 < d.urunler.size();
            satirlar.append({var ? d.urunler[i / 10].name : ad, QStringLiteral("12,50"), QStringLiteral("İçecek"),
                             QStringLiteral("B") + onek + QString::number(i), qint64(i % 50), qint64(5),
                             QStringLiteral("7,25")});
        } else {
            const bool var = i % 10 == 0 && i / 10 < d.musteriler.size();
            satirlar.append({var ? d.musteriler[i / 10].ad : ad,
                             var ? d.musteriler[i / 10].telefon : QStringLiteral("0555 %1").arg(i, 7, 10, QLatin1Char('0')),
                             QStringLiteral("not")});
        }
    }
    return *excelYaz(s);
}

void onizlemeOlc(benchmark::State& state, ExcelTuru tur)
{
    const QByteArray b = dosya(tur, 5000, QStringLiteral("Yeni "));
    int kayit = 0;
    for (auto _ : state) {
        OkunanSatirlar satirlar;
        excelOku(b, satirlar);
        const ExcelOnizleme o = excelOnizle(store(), tur, satirlar);
        kayit = o.yeni + o.guncel;
        benchmark::DoNotOptimize(o);
    }
    state.counters["kayit"] = kayit;
    state.counters["urun"] = double(store().urunler.size());
    state.counters["musteri"] = double(store().musteriler.size());
}

void BM_ExcelUrunOnizleme5000(benchmark::State& state) { onizlemeOlc(state, ExcelTuru::urun); }
BENCHMARK(BM_ExcelUrunOnizleme5000)->Unit(benchmark::kMillisecond);

void BM_ExcelMusteriOnizleme5000(benchmark::State& state) { onizlemeOlc(state, ExcelTuru::musteri); }
BENCHMARK(BM_ExcelMusteriOnizleme5000)->Unit(benchmark::kMillisecond);

// Reading, previewing and importing into the three-year store: a file of
// new names but for one row in ten that names a record already there.
void iceAktarmaOlc(benchmark::State& state, ExcelTuru tur)
{
    int tur_ = 0;
    int alinan = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QByteArray b = dosya(tur, 5000, QStringLiteral("Tur%1 ").arg(++tur_));
        state.ResumeTiming();
        OkunanSatirlar satirlar;
        excelOku(b, satirlar);
        const ExcelOnizleme o = excelOnizle(store(), tur, satirlar);
        alinan = o.uygula(store()).alinan;
    }
    state.counters["alinan"] = alinan;
}

void BM_ExcelUrunIceAktarma5000(benchmark::State& state) { iceAktarmaOlc(state, ExcelTuru::urun); }
BENCHMARK(BM_ExcelUrunIceAktarma5000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExcelMusteriIceAktarma5000(benchmark::State& state) { iceAktarmaOlc(state, ExcelTuru::musteri); }
BENCHMARK(BM_ExcelMusteriIceAktarma5000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The Excel page on a busy venue's three years: a year's report workbook
// (about 55,000 bills) built and written, with the memory the writing adds;
// a file of 5,000 products or customers read, previewed and imported; a
// product workbook of 100,000 rows imported the way the page does it, with
// the longest stretch the window waits, the release of the finished import
// included; the preview of the same workbook again over the store that
// holds it, as a price update from the same list; and the preview of a
// 100,000-row sheet whose every price is unreadable, opened on the screen.
//
//   QT_QPA_PLATFORM=offscreen dare_excel_olcumu [--benchmark_filter=...]

#include "onizleme_iscisi.h"
#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/excel_aktarim.h"
#include "data/kalici_kayit.h"
#include "data/parcalar/urun_aktarim_islemleri.h"
#include "features/excel/excel_aktarimi.h"
#include "features/excel/onizleme_penceresi.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>

#include <malloc.h>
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

// What the program holds of the heap now, in MB.
double yigindaMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// One turn of the window's event loop, deferred deletions included, timed.
double turMs()
{
    QElapsedTimer t;
    t.start();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(t.nsecsElapsed()) / 1e6;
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

// The three-year store as the program runs it: read from its data file
// (written the way the program writes it) with its keeper attached, and
// today's backup already taken.
struct KayitliStore
{
    QTemporaryDir klasor;
    KayitliDepo depo;
    std::unique_ptr<KaliciKayit>& kayit = depo.kayit;
    std::unique_ptr<DareStore>& d = depo.d;

    std::optional<QString> ac()
    {
        if (const auto hata = ucYillikVeriYaz(klasor.path()))
            return hata;
        if (const auto hata = depo.ac(klasor.path()))
            return hata;
        QDir().mkpath(kayit->yedekKlasoru());
        dosya::baglaYaDaKopyala(kayit->dosya(), kayit->yedekKlasoru() + QLatin1Char('/')
                                                   + saat::simdi().iso().left(10) + QStringLiteral(".json"));
        return std::nullopt;
    }

    // Saves what is pending and waits for it, and for the rewrite it may
    // start, turning the event loop; each turn's length goes to `tur`.
    std::optional<QString> kaydet(const std::function<void(double)>& tur = [](double) {})
    {
        bool bitti = false;
        std::optional<QString> sonuc;
        kayit->simdiKaydet([&](const std::optional<QString>& hata) {
            sonuc = hata;
            bitti = true;
        });
        bekle([&] { return bitti; }, tur);
        bekle([&] { return !kayit->sikistiriliyor(); }, tur);
        return sonuc;
    }

    static void bekle(const std::function<bool()>& kosul, const std::function<void(double)>& tur)
    {
        while (!kosul()) {
            tur(turMs());
            QThread::usleep(200);
        }
    }
};

// A product workbook of n rows (name, price, code, stock) on the three-year
// store with a catalogue of 2,000 products: one row in fifty names a stored
// product (an update), one in a thousand carries a code a stored product
// holds (refused in the preview), the others are new products with a code
// and an opening stock.
// Reading and the preview run on a worker; the import runs as the page runs
// it (ExcelAktarimi on the event loop, a part per turn), and every turn of
// the window's thread is timed: taking the lists, handing the preview to
// the import, each part, and the last turn, which saves the rest, tells the
// store once and lets the import go. The longest step is the longest of
// these. The rows and lookups the import held are given back on a worker:
// `isciBirakmaMs` is how long the worker then still took (what the window
// would wait for if they were freed on it).
// Then the import's save, as the program makes it: the store, read from its
// data file, has its keeper attached; the import's one notice starts the
// keeper's wait, then the save appends the import to the change log, and
// the log, grown past its bound, has the document written anew. Every turn
// of the window's thread until all of that is done is timed too:
// `kayitEnUzunTurMs` is the longest of them, `kayitMs` the time from the
// import's end until the save is on the disk and the rewrite done;
// `aktarimEnUzunTurMs` is the longest turn of the import alone, and
// `enUzunAdimMs` the longest turn of the import and its save together.
void BM_ExcelUrunIceAktarmaBuyuk(benchmark::State& state)
{
    const int n = int(state.range(0));
    double okumaMs = 0, onizlemeMs = 0, uygulamaMs = 0, toplamMs = 0, enUzunMs = 0, sonAdimMs = 0, isciMs = 0;
    double kayitMs = 0, kayitEnUzunMs = 0, aktarimEnUzunMs = 0;
    int adim = 0;
    qint64 alinan = 0, yeniUrun = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KayitliStore ks;
        if (const auto hata = ks.ac()) {
            state.SkipWithError(hata->toStdString().c_str());
            return;
        }
        std::unique_ptr<DareStore>& d = ks.d;
        QList<Product> katalog;
        for (int i = 0; i < 2000; ++i) {
            Product p;
            p.id = QStringLiteral("k%1").arg(i);
            p.name = QStringLiteral("Katalog %1").arg(i);
            p.price = 1000 + i;
            p.kategori = QStringLiteral("Büfe");
            p.barkod = QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
            p.stok = 20;
            katalog << p;
        }
        d->urunler += katalog;
        Q_EMIT d->degisti();
        if (const auto hata = ks.kaydet()) {
            state.SkipWithError(hata->toStdString().c_str());
            return;
        }
        const qsizetype urunOnce = d->urunler.size();
        // Four columns, the price and stock as numbers: 100,000 rows of all
        // seven would pass what the reader unpacks of a sheet.
        Sayfalar s;
        QList<Satir>& satirlar = s[etiket(ExcelTuru::urun)];
        satirlar.append({QStringLiteral("Ad"), QStringLiteral("Fiyat"), QStringLiteral("Barkod"), QStringLiteral("Stok")});
        for (int i = 0; i < n; ++i) {
            const bool var = i % 50 == 0 && i / 50 < katalog.size();
            const QString kod = i % 1000 == 1 ? katalog[(i / 1000) % katalog.size()].barkod
                                              : QStringLiteral("B%1").arg(i);
            satirlar.append({var ? katalog[i / 50].name : QStringLiteral("Yeni ürün %1").arg(i), 12.5, kod, qint64(i % 50)});
        }
        const std::optional<QByteArray> b = excelYaz(s);
        s = {};
        QThreadPool::globalInstance()->waitForDone();
        state.ResumeTiming();

        // On the window's thread: the lists the preview reads.
        QElapsedTimer t;
        t.start();
        const ExcelKaynagi kaynak = excelKaynagi(*d, ExcelTuru::urun);
        enUzunMs = double(t.nsecsElapsed()) / 1e6;
        // On the worker: reading and the preview.
        t.restart();
        OkunanSatirlar okunan;
        if (const std::optional<QString> hata = excelOku(*b, okunan)) {
            state.SkipWithError(hata->toStdString().c_str());
            return;
        }
        okumaMs = double(t.nsecsElapsed()) / 1e6;
        t.restart();
        ExcelOnizleme o = excelOnizle(kaynak, ExcelTuru::urun, okunan);
        okunan = {};
        onizlemeMs = double(t.nsecsElapsed()) / 1e6;

        // On the window's thread, as the page does once the preview is
        // accepted: the import takes the rows, the rest of the preview goes.
        QElapsedTimer hepsi;
        hepsi.start();
        t.restart();
        QPointer<ExcelAktarimi> a = new ExcelAktarimi(*d, std::move(o), nullptr);
        isciyeBirak(std::move(o));
        enUzunMs = std::max(enUzunMs, double(t.nsecsElapsed()) / 1e6);
        QObject::connect(a, &ExcelAktarimi::bitti, [&](const ExcelOnizleme::Sonuc& r) { alinan = r.alinan; });
        adim = 0;
        while (a) {
            sonAdimMs = turMs();
            enUzunMs = std::max(enUzunMs, sonAdimMs);
            ++adim;
        }
        uygulamaMs = double(hepsi.nsecsElapsed()) / 1e6;
        toplamMs = okumaMs + onizlemeMs + uygulamaMs;
        t.restart();
        QThreadPool::globalInstance()->waitForDone();
        isciMs = double(t.nsecsElapsed()) / 1e6;

        aktarimEnUzunMs = enUzunMs;

        // The save the import's notice started, as the window's thread
        // sees it.
        t.restart();
        kayitEnUzunMs = 0;
        bool kaydedildi = false;
        QObject::connect(ks.kayit.get(), &KaliciKayit::kayitBitti, [&] { kaydedildi = true; });
        const auto tur = [&](double ms) { kayitEnUzunMs = std::max(kayitEnUzunMs, ms); };
        KayitliStore::bekle([&] { return kaydedildi; }, tur);
        KayitliStore::bekle([&] { return !ks.kayit->sikistiriliyor(); }, tur);
        kayitMs = double(t.nsecsElapsed()) / 1e6;
        enUzunMs = std::max(enUzunMs, kayitEnUzunMs);
        if (const auto hata = ks.kayit->kayitSorunu()) {
            state.SkipWithError(hata->toStdString().c_str());
            return;
        }

        state.PauseTiming();
        yeniUrun = d->urunler.size() - urunOnce;
        ks.kayit.reset();
        d.reset();
        state.ResumeTiming();
    }
    state.counters["okumaMs"] = okumaMs;
    state.counters["onizlemeMs"] = onizlemeMs;
    state.counters["uygulamaMs"] = uygulamaMs;
    state.counters["toplamMs"] = toplamMs;
    state.counters["enUzunAdimMs"] = enUzunMs;
    state.counters["sonAdimMs"] = sonAdimMs;
    state.counters["isciBirakmaMs"] = isciMs;
    state.counters["aktarimEnUzunTurMs"] = aktarimEnUzunMs;
    state.counters["kayitMs"] = kayitMs;
    state.counters["kayitEnUzunTurMs"] = kayitEnUzunMs;
    state.counters["adim"] = adim;
    state.counters["alinan"] = double(alinan);
    state.counters["yeniUrun"] = double(yeniUrun);
}
BENCHMARK(BM_ExcelUrunIceAktarmaBuyuk)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A product workbook of n rows read and previewed (on the caller's thread,
// as the page's worker does), imported, and then read and previewed again
// over the store that now holds it, as a venue updating its prices from the
// same list does: every row then names a stored product and every code is
// in the store. The three-year store with a catalogue of 2,000 products, the
// workbook as the window bench makes it (`urunKitabi`). `ilkOkumaMs` and
// `ilkOnizlemeMs` are the first reading and preview, `yenidenOkumaMs` and
// `yenidenOnizlemeMs` the second's, `oran` the second reading and preview
// over the first (what the page waits for); `ilkUygulamaMs` and
// `yenidenUygulamaMs` the two imports, each in one go
// (`ExcelOnizleme::uygula`).
void BM_ExcelUrunYenidenOnizleme(benchmark::State& state)
{
    const int n = int(state.range(0));
    double ilkOkumaMs = 0, ilkMs = 0, yenidenOkumaMs = 0, yenidenMs = 0, ilkUygulamaMs = 0, yenidenUygulamaMs = 0;
    int ilkYeni = 0, yenidenGuncel = 0, yenidenHata = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<DareStore> d = ucYillikStore();
        QList<Product> katalog;
        for (int i = 0; i < 2000; ++i) {
            Product p;
            p.id = QStringLiteral("k%1").arg(i);
            p.name = QStringLiteral("Katalog %1").arg(i);
            p.price = 1000 + i;
            p.kategori = QStringLiteral("Büfe");
            p.barkod = QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0'));
            p.stok = 20;
            katalog << p;
        }
        d->urunler += katalog;
        const QByteArray kitap = urunKitabi(katalog, n);
        state.ResumeTiming();

        // The lists the preview reads taken on the window's thread, then
        // reading and the preview as on the worker.
        QElapsedTimer t;
        const auto onizle = [&](ExcelOnizleme& o, double& okumaMs, double& onizlemeMs) -> bool {
            t.restart();
            const ExcelKaynagi kaynak = excelKaynagi(*d, ExcelTuru::urun);
            OkunanSatirlar okunan;
            if (const std::optional<QString> hata = excelOku(kitap, okunan)) {
                state.SkipWithError(hata->toStdString().c_str());
                return false;
            }
            okumaMs = double(t.nsecsElapsed()) / 1e6;
            t.restart();
            o = excelOnizle(kaynak, ExcelTuru::urun, okunan);
            onizlemeMs = double(t.nsecsElapsed()) / 1e6;
            return true;
        };
        ExcelOnizleme ilk;
        if (!onizle(ilk, ilkOkumaMs, ilkMs))
            return;
        ilkYeni = ilk.yeni;
        t.restart();
        (void)ilk.uygula(*d);
        ilkUygulamaMs = double(t.nsecsElapsed()) / 1e6;
        ilk = {};

        ExcelOnizleme yeniden;
        if (!onizle(yeniden, yenidenOkumaMs, yenidenMs))
            return;
        yenidenGuncel = yeniden.guncel;
        yenidenHata = int(yeniden.hatalar.size());
        t.restart();
        (void)yeniden.uygula(*d);
        yenidenUygulamaMs = double(t.nsecsElapsed()) / 1e6;

        state.PauseTiming();
        yeniden = {};
        d.reset();
        state.ResumeTiming();
    }
    state.counters["ilkOkumaMs"] = ilkOkumaMs;
    state.counters["ilkOnizlemeMs"] = ilkMs;
    state.counters["yenidenOkumaMs"] = yenidenOkumaMs;
    state.counters["yenidenOnizlemeMs"] = yenidenMs;
    state.counters["oran"] = ilkOkumaMs + ilkMs > 0 ? (yenidenOkumaMs + yenidenMs) / (ilkOkumaMs + ilkMs) : 0;
    state.counters["ilkUygulamaMs"] = ilkUygulamaMs;
    state.counters["yenidenUygulamaMs"] = yenidenUygulamaMs;
    state.counters["ilkYeni"] = ilkYeni;
    state.counters["yenidenGuncel"] = yenidenGuncel;
    state.counters["yenidenHata"] = yenidenHata;
}
BENCHMARK(BM_ExcelUrunYenidenOnizleme)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The rows of a 100,000-row product import saved one by one on the
// three-year store (its catalogue grows from 6 to 100,006 products), each
// step timed alone: `enUzunAdimUs` is the longest (a lookup step or a row),
// `birMsUstu` how many took over a millisecond. A row's cost should not
// depend on how large the catalogue has grown.
void BM_UrunAktarimiEnUzunSatir(benchmark::State& state)
{
    double enUzunUs = 0, toplamMs = 0;
    int birMsUstu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<DareStore> d = ucYillikStore();
        std::vector<UrunAktarimIslemleri::Satir> satirlar;
        satirlar.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            UrunAktarimIslemleri::Satir r;
            r.satir = i + 2;
            r.urun.name = QStringLiteral("Yeni ürün %1").arg(i);
            r.urun.price = 1250;
            r.urun.barkod = QStringLiteral("B%1").arg(i);
            r.urun.stok = i % 50;
            satirlar.push_back(std::move(r));
        }
        UrunAktarimIslemleri::Aktarim a(*d, std::move(satirlar));
        state.ResumeTiming();
        QElapsedTimer hepsi;
        hepsi.start();
        for (;;) {
            QElapsedTimer t;
            t.start();
            const bool devam = a.adim();
            const double us = double(t.nsecsElapsed()) / 1e3;
            enUzunUs = std::max(enUzunUs, us);
            birMsUstu += us > 1000 ? 1 : 0;
            if (!devam)
                break;
        }
        toplamMs = double(hepsi.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        if (a.bitir().alinan != 100000) {
            state.SkipWithError("satırlar alınmadı");
            return;
        }
        d.reset();
        state.ResumeTiming();
    }
    state.counters["enUzunAdimUs"] = enUzunUs;
    state.counters["birMsUstu"] = birMsUstu;
    state.counters["toplamMs"] = toplamMs;
}
BENCHMARK(BM_UrunAktarimiEnUzunSatir)->Unit(benchmark::kMillisecond)->Iterations(3);

// A product sheet of 100,000 rows whose prices read as no number ("12,5
// lira"): read and previewed (on the worker), then its preview opened on
// the screen and painted, and closed again. `acilisMs` is the window's
// wait to open it, `pencereMB` what the open dialog holds of the heap,
// `onizlemeMB` what the preview itself holds; `kapanisMs` closes the dialog
// and lets the preview go on a worker as the page does.
void BM_ExcelHataliOnizleme(benchmark::State& state)
{
    const int n = int(state.range(0));
    Sayfalar s;
    QList<Satir>& satirlar = s[etiket(ExcelTuru::urun)];
    satirlar.append({QStringLiteral("Ad"), QStringLiteral("Fiyat"), QStringLiteral("Kategori")});
    for (int i = 0; i < n; ++i)
        satirlar.append({QStringLiteral("Ürün %1").arg(i), QStringLiteral("12,5 lira"), QStringLiteral("Büfe")});
    const std::optional<QByteArray> b = excelYaz(s);
    s = {};
    const ExcelKaynagi kaynak = excelKaynagi(store(), ExcelTuru::urun);
    double okumaMs = 0, acilisMs = 0, kapanisMs = 0, pencereMb = 0, onizlemeMb = 0;
    int hata = 0, satir = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const double yiginOnce = yigindaMb();
        auto o = std::make_unique<ExcelOnizleme>();
        {
            OkunanSatirlar okunan;
            if (const std::optional<QString> h = excelOku(*b, okunan)) {
                state.SkipWithError(h->toStdString().c_str());
                return;
            }
            *o = excelOnizle(kaynak, ExcelTuru::urun, okunan);
        }
        okumaMs = double(t.nsecsElapsed()) / 1e6;
        onizlemeMb = yigindaMb() - yiginOnce;
        hata = int(o->hatalar.size());

        const double pencereOnce = yigindaMb();
        t.restart();
        auto* p = new OnizlemePenceresi(nullptr, ExcelTuru::urun, *o);
        p->show();
        QCoreApplication::processEvents();
        acilisMs = double(t.nsecsElapsed()) / 1e6;
        pencereMb = yigindaMb() - pencereOnce;
        satir = int(p->hataSatirlari().size());

        t.restart();
        p->reject();
        delete p;
        isciyeBirak(std::move(*o));
        o.reset();
        QCoreApplication::processEvents();
        kapanisMs = double(t.nsecsElapsed()) / 1e6;
        QThreadPool::globalInstance()->waitForDone();
    }
    state.counters["hata"] = hata;
    state.counters["listelenen"] = satir;
    state.counters["okumaOnizlemeMs"] = okumaMs;
    state.counters["acilisMs"] = acilisMs;
    state.counters["kapanisMs"] = kapanisMs;
    state.counters["pencereMB"] = pencereMb;
    state.counters["onizlemeMB"] = onizlemeMb;
    state.counters["tepeMB"] = double(enBuyukBellekKb()) / 1024.0;
}
BENCHMARK(BM_ExcelHataliOnizleme)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    zelvantoTheme(Parlaklik::acik).uygula();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

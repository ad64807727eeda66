// The memory of a large product import and its save on a busy venue's
// store, in a process of its own so that its peak is the program's alone.
// The folder holds "veri.json" of the generated three-year store
// (dare_yukleme_olcumu uret KLASOR/veri.json); the run works on a second
// name of it in a folder of its own beside it, so the store is left as it
// was.
//
//   QT_QPA_PLATFORM=offscreen dare_aktarim_bellegi KLASOR [SATIR]
//
// The store is read as start-up reads it (kayit_kurtarma::yukle) and the
// keeper attached; a product workbook of SATIR rows (100,000) made as the
// window bench makes it (name, price, code, stock: all but a few are new
// products with an opening stock) is read and previewed on a worker,
// imported as the page imports it (ExcelAktarimi, a part per turn of the
// event loop) and saved as the keeper saves it: the import's notice starts
// the keeper's wait, the save appends the import to the change log, and the
// document is written anew when the log is past its bound or the day has
// no backup yet. The process's resident memory is sampled every 5 ms
// throughout; it prints the kernel's high-water mark (VmHWM) of the load
// and of the import and its save, each over the document's size, and in
// which phase the largest sample fell.

#include "../onizleme_iscisi.h"
#include "../uc_yillik_store.h"

#include "core/json.h"
#include "data/dosya_yazici.h"
#include "data/excel_aktarim.h"
#include "data/kalici_kayit.h"
#include "features/excel/excel_aktarimi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <cstdio>
#include <thread>

using namespace excel_aktarim;
using namespace Qt::StringLiterals;

namespace {

// The kernel's high-water mark of the resident memory, in KiB.
long tepeKb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Sets that mark back to what is resident now.
bool tepeSifirla()
{
    QFile f(u"/proc/self/clear_refs"_s);
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// The resident memory now, in KiB.
long simdikiKb()
{
    QFile f(u"/proc/self/statm"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> alanlar = f.readAll().split(' ');
    return alanlar.size() < 2 ? 0 : alanlar[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// The phase the run is in, read by the sampler.
std::atomic<const char*> g_evre{"yükleme"};

// Samples the resident memory every 5 ms on a thread of its own and keeps
// the largest sample with the phase it fell in.
class Ornekleyici
{
public:
    Ornekleyici()
        : _is([this] {
              while (!_dur.load()) {
                  const long kb = simdikiKb();
                  if (kb > _enCok) {
                      _enCok = kb;
                      _nerede = g_evre.load();
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~Ornekleyici() { durdur(); }
    void durdur()
    {
        _dur = true;
        if (_is.joinable())
            _is.join();
    }
    // Stops; the largest sample and where it fell.
    std::pair<long, const char*> al()
    {
        durdur();
        return {_enCok, _nerede};
    }

private:
    std::atomic<bool> _dur{false};
    long _enCok = 0;
    const char* _nerede = "";
    std::thread _is;
};


void turlar(const std::function<bool()>& bitti)
{
    while (!bitti()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(200);
    }
}

double mib(long kb) { return double(kb) / 1024.0; }

// What the program holds of the heap now (glibc's count), in MiB: beside
// the resident memory it tells what is in use from what the allocator
// keeps of freed blocks.
double yigindaMib()
{
#ifdef __GLIBC__
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1048576.0;
#else
    return 0;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "kullanım: dare_aktarim_bellegi KLASOR [SATIR]\n");
        return 2;
    }
    const QString kaynak = QString::fromLocal8Bit(argv[1]) + u"/veri.json"_s;
    const int satir = argc > 2 ? std::atoi(argv[2]) : 100000;
    if (!QFileInfo::exists(kaynak)) {
        std::fprintf(stderr, "%s yok (dare_yukleme_olcumu uret ile yazın)\n", qPrintable(kaynak));
        return 2;
    }
    // A folder of its own beside the store, on the same disk: the document
    // gets a second name there, which the keeper never writes into (it
    // writes a new file and renames it).
    QTemporaryDir klasor(QFileInfo(kaynak).absolutePath() + u"/aktarim-XXXXXX"_s);
    if (!klasor.isValid() || dosya::baglaYaDaKopyala(kaynak, klasor.path() + u"/veri.json"_s)) {
        std::fprintf(stderr, "çalışma klasörü kurulamadı\n");
        return 1;
    }
    const double belgeMib = double(QFileInfo(kaynak).size()) / 1048576.0;
    const long programKb = simdikiKb();

    Ornekleyici yuklemeOrnegi;
    QElapsedTimer saat;
    saat.start();
    KayitliDepo depo;
    if (const auto hata = depo.ac(klasor.path())) {
        std::fprintf(stderr, "%s\n", qPrintable(*hata));
        return 1;
    }
    std::unique_ptr<KaliciKayit>& kayit = depo.kayit;
    std::unique_ptr<DareStore>& d = depo.d;
    const double yuklemeMs = double(saat.nsecsElapsed()) / 1e6;
    const long yuklemeTepeKb = tepeKb();
    const long yukluKb = simdikiKb();
    yuklemeOrnegi.durdur();
    std::printf("belge %.1f MiB; program önce %.0f MiB\n", belgeMib, mib(programKb));
    std::printf("yükleme %.0f ms: tepe %.0f MiB = %.2f ×, yüklü %.0f MiB = %.2f × (%lld hesap, %lld stok hareketi, %lld "
                "ürün)\n",
                yuklemeMs, mib(yuklemeTepeKb), mib(yuklemeTepeKb) / belgeMib, mib(yukluKb), mib(yukluKb) / belgeMib,
                (long long)d->hesaplar.size(), (long long)d->stokHareketleri.size(), (long long)d->urunler.size());

    // The workbook is the bench's own work, made before the mark is set
    // back; reading it and the preview are the program's.
    const QByteArray b = urunKitabi(d->urunler, satir);
    QThreadPool::globalInstance()->waitForDone();
#ifdef __GLIBC__
    // What making it left free goes back too: the program would not hold it.
    malloc_trim(0);
#endif
    tepeSifirla();
    const long onceKb = simdikiKb();
    std::printf("aktarım öncesi: yerleşik %.0f MiB, yığında %.0f MiB\n", mib(onceKb), yigindaMib());
    Ornekleyici ornek;

    g_evre = "önizleme";
    std::shared_ptr<ExcelOnizleme> onizleme = isciyleOnizle(b, excelKaynagi(*d, ExcelTuru::urun), turlar);
    const long onizlemeTepeKb = tepeKb();
    std::printf("önizleme bitti: yerleşik %.0f MiB, yığında %.0f MiB\n", mib(simdikiKb()), yigindaMib());

    const qsizetype urunOnce = d->urunler.size();
    const qsizetype hareketOnce = d->stokHareketleri.size();
    g_evre = "aktarım";
    saat.restart();
    QPointer<ExcelAktarimi> aktarim = new ExcelAktarimi(*d, std::move(*onizleme), nullptr);
    isciyeBirak(std::move(*onizleme));
    onizleme.reset();
    qint64 alinan = 0;
    bool kaydedildi = false;
    QObject::connect(aktarim, &ExcelAktarimi::bitti, [&](const ExcelOnizleme::Sonuc& s) {
        alinan = s.alinan;
        g_evre = "kayıt";
    });
    QObject::connect(kayit.get(), &KaliciKayit::kayitBitti, [&] {
        if (std::string_view(g_evre.load()) == "kayıt")
            kaydedildi = true;
    });
    QObject::connect(kayit.get(), &KaliciKayit::sikistirmaBitti, [] { g_evre = "yeniden yazım sonrası"; });
    turlar([&] { return !aktarim; });
    const double aktarimMs = double(saat.nsecsElapsed()) / 1e6;
    const long aktarimTepeKb = tepeKb();
    std::printf("aktarım bitti: yerleşik %.0f MiB, yığında %.0f MiB\n", mib(simdikiKb()), yigindaMib());
    saat.restart();
    turlar([&] {
        if (kaydedildi && kayit->sikistiriliyor())
            g_evre = "yeniden yazım";
        return kaydedildi && !kayit->sikistiriliyor();
    });
    const double kayitMs = double(saat.nsecsElapsed()) / 1e6;
    const bool yenidenYazildi = std::string_view(g_evre.load()) == "yeniden yazım sonrası";
    QThreadPool::globalInstance()->waitForDone();
    const long tepe = tepeKb();
    const auto [ornekKb, nerede] = ornek.al();
    const long sonraKb = simdikiKb();
    const double yeniBelgeMib = double(QFileInfo(kayit->dosya()).size()) / 1048576.0;

    std::printf("%d satır: %lld alındı, %lld yeni ürün, %lld yeni stok hareketi; aktarım %.0f ms, kayıt %.0f ms, "
                "günlük %.1f MiB, belge yeniden yazıldı: %s (%.1f MiB)%s\n",
                satir, (long long)alinan, (long long)(d->urunler.size() - urunOnce),
                (long long)(d->stokHareketleri.size() - hareketOnce), aktarimMs, kayitMs,
                double(kayit->gunlukBoyu()) / 1048576.0, yenidenYazildi ? "evet" : "hayır", yeniBelgeMib,
                kayit->kayitSorunu() ? " (kayıt hatası)" : "");
    std::printf("aktarım öncesi %.0f MiB = %.2f ×, sonrası %.0f MiB = %.2f ×\n", mib(onceKb), mib(onceKb) / belgeMib,
                mib(sonraKb), mib(sonraKb) / belgeMib);
    std::printf("tepe (VmHWM): önizleme %.0f MiB, aktarım %.0f MiB, kayıt dahil %.0f MiB = %.2f × belge\n",
                mib(onizlemeTepeKb), mib(aktarimTepeKb), mib(tepe), mib(tepe) / belgeMib);
    std::printf("yığında (kullanılan) %.0f MiB", yigindaMib());
#ifdef __GLIBC__
    malloc_trim(0);
    std::printf("; boş bloklar sisteme verilince yerleşik %.0f MiB", mib(simdikiKb()));
#endif
    std::printf("\n");
    std::printf("en büyük örnek: %.0f MiB, %s sırasında\n", mib(ornekKb), nerede);
    std::printf("TEPE_MIB %.0f ORAN %.2f\n", mib(std::max(tepe, yuklemeTepeKb)),
                mib(std::max(tepe, yuklemeTepeKb)) / belgeMib);

    kayit.reset();
    d.reset();
    return 0;
}

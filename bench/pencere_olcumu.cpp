// The real window on the three-year store: the program started on a data
// folder as it starts (the store read from its file, the keeper, the
// heartbeat and the services attached, the frame with its status bar shown
// at 1280 × 800 on the Excel page), then
//   1. a product workbook of 100,000 rows read and previewed on a worker,
//      imported as the page imports it and saved as the keeper saves it;
//   2. the status bar's 20-second clock tick, five times, on a store whose
//      last day close is a year old (or, with --gun-sonu-yok, that never had
//      one).
// Every turn of the window's thread is timed two ways: a 1 ms heartbeat
// (the longest gap between two of its beats) and every event the loop
// hands out at its top level (the longest, with what received it), that one
// both in wall time and in the CPU the window's thread itself spent on it
// (on a shared core the two part: the thread waits while others run). The
// longest of each phase is printed with where it happened. With --sonra-sn
// the program is left idle that long after the import's save, as a venue
// leaves it, and every long turn of those minutes is listed too.
//
//   QT_QPA_PLATFORM=offscreen dare_pencere_olcumu [--satir N] [--gun-sonu-yok] [--sonra-sn S]

#include "onizleme_iscisi.h"
#include "uc_yillik_store.h"

#include "ortak/sahte_pencere.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dosya_yazici.h"
#include "data/excel_aktarim.h"
#include "data/kalici_kayit.h"
#include "data/kullanici.h"
#include "features/baslangic/baslangic.h"
#include "features/excel/excel_aktarimi.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/tema.h"
#include "platform/host_arayuzu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace excel_aktarim;
using namespace Qt::StringLiterals;

namespace {

QElapsedTimer g_saat;
double simdiMs() { return double(g_saat.nsecsElapsed()) / 1e6; }
// The CPU the calling thread has spent so far.
double isParcacigiMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The phase the run is in, for the longest turn of each.
std::string g_evre = "açılış";

struct EnUzun
{
    double ms = 0;
    std::string nerede;
    void bak(double m, const std::string& n)
    {
        if (m > ms) {
            ms = m;
            nerede = n;
        }
    }
};

std::map<std::string, EnUzun> g_olaylar;   // by phase: the longest event
std::map<std::string, EnUzun> g_olayCpu;   // by phase: the event that took most of the thread's CPU
std::map<std::string, EnUzun> g_kalpAtisi; // by phase: the longest gap between beats
// Every event of 40 ms or more, in order, with the import's part count then.
std::vector<std::string> g_uzunlar;
int g_parca = 0;
// Where the event being handled began, for the import's parts.
double g_olayBasi = 0;
double g_olayBasiCpu = 0;

std::string adi(QObject* o)
{
    if (!o)
        return "?";
    std::string s = o->metaObject()->className();
    if (!o->objectName().isEmpty())
        s += " '" + o->objectName().toStdString() + "'";
    if (auto* t = qobject_cast<QTimer*>(o))
        s += " " + std::to_string(t->interval()) + " ms";
    for (QObject* u = o->parent(); u; u = u->parent())
        if (u->metaObject()->className() != std::string("QWidget")) {
            s += std::string(" içinde ") + u->metaObject()->className();
            break;
        }
    return s;
}

// Times every event the loop hands out at its top level: one event is one
// turn's piece of work, what it starts directly included.
class Uygulama final : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* alan, QEvent* olay) override
    {
        // Only the window's thread is timed; a worker's events go through
        // untouched.
        if (_derinlik > 0 || QThread::currentThread() != thread()) {
            if (QThread::currentThread() != thread())
                return QApplication::notify(alan, olay);
            ++_derinlik;
            const bool r = QApplication::notify(alan, olay);
            --_derinlik;
            return r;
        }
        ++_derinlik;
        const double bas = simdiMs();
        const double basCpu = isParcacigiMs();
        g_olayBasi = bas;
        g_olayBasiCpu = basCpu;
        const int tur = int(olay->type());
        // The receiver may go while it handles the event.
        QPointer<QObject> gozcu(alan);
        const std::string ad = adi(alan);
        const bool r = QApplication::notify(alan, olay);
        const double ms = simdiMs() - bas;
        const double cpu = isParcacigiMs() - basCpu;
        --_derinlik;
        if (ms >= 1.0)
            g_olaylar[g_evre].bak(ms, ad + " olay " + std::to_string(tur));
        if (cpu >= 1.0)
            g_olayCpu[g_evre].bak(cpu, ad + " olay " + std::to_string(tur));
        if (ms >= 40.0 || cpu >= 40.0) {
            char satir[128];
            std::snprintf(satir, sizeof satir, "%8.1f ms (CPU %6.1f ms) %9.1f s  %-10s parça %3d  ", ms, cpu,
                          bas / 1000.0, g_evre.c_str(), g_parca);
            g_uzunlar.push_back(satir + ad + " olay " + std::to_string(tur));
        }
        return r;
    }

private:
    int _derinlik = 0;
};

void dondur(const std::function<bool()>& bitti, int enFazlaMs = 600000)
{
    QElapsedTimer t;
    t.start();
    while (!bitti() && t.elapsed() < enFazlaMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void bekle(int ms)
{
    QElapsedTimer t;
    t.start();
    dondur([&] { return t.elapsed() >= ms; });
}

// The three-year store with a manager, as the program writes it; its last
// day close a year before its last day, or none.
bool veriYaz(const QString& klasor, bool gunSonuYok)
{
    auto d = ucYillikStore();
    if (!gunSonuYok) {
        GunSonu g;
        g.id = u"gs1"_s;
        g.baslangic = Tarih::yerel(2025, 11, 4, 2, 0);
        g.bitis = Tarih::yerel(2025, 11, 5, 2, 0);
        g.kasiyer = u"Deniz"_s;
        d->gunSonlari.ekle(g);
    }
    AppSettings a;
    Kullanici k;
    k.id = u"u1"_s;
    k.ad = u"Deniz"_s;
    k.rol = Rol::yonetici;
    k.pinAyarla(u"1234"_s);
    a.kullanicilar = {k};
    a.secili = k;
    a.sesAcik = false;
    a.sesliUyari = false;
    json::Object belge;
    belge["program"] = "zelvanto PS Dare";
    belge["dare"] = d->toJson();
    belge["ayarlar"] = a.toJson();
    return !dosya::guvenliYaz(klasor + u"/veri.json"_s, json::yaz(belge));
}


void yaz(const char* evre)
{
    const EnUzun o = g_olaylar[evre];
    const EnUzun c = g_olayCpu[evre];
    const EnUzun k = g_kalpAtisi[evre];
    std::printf("  %-28s en uzun olay %8.1f ms  (%s)\n", evre, o.ms, o.nerede.c_str());
    std::printf("  %-28s en çok CPU   %8.1f ms  (%s)\n", "", c.ms, c.nerede.c_str());
    std::printf("  %-28s en uzun kalp atışı arası %8.1f ms\n", "", k.ms);
}

} // namespace

int main(int argc, char** argv)
{
    int satir = 100000;
    bool gunSonuYok = false;
    int sonraSn = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--satir") && i + 1 < argc)
            satir = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--gun-sonu-yok"))
            gunSonuYok = true;
        else if (!std::strcmp(argv[i], "--sonra-sn") && i + 1 < argc)
            sonraSn = std::atoi(argv[++i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir klasor;
    qputenv("XDG_CONFIG_HOME", (klasor.path() + u"/config"_s).toUtf8());
    qunsetenv("ZELVANTO_EK_DARE");
    Uygulama uygulama(argc, argv);
    g_saat.start();

    const QString veri = klasor.path() + u"/veri"_s;
    QDir().mkpath(veri);
    std::printf("üç yıllık kayıt yazılıyor…\n");
    std::fflush(stdout);
    if (!veriYaz(veri, gunSonuYok)) {
        std::fprintf(stderr, "veri.json yazılamadı\n");
        return 1;
    }

    // The start as the program makes it.
    // The window the host gives, shown and let go as the host does.
    SahtePencere pencere({.gorunur = true, .yokEdinceSil = true, .buyuk = false});
    double t0 = simdiMs();
    auto baslangic = std::make_unique<Baslangic>(pencere, veri);
    if (!baslangic->calistir() || baslangic->kok() != Baslangic::Kok::anaKasa) {
        std::fprintf(stderr, "program açılmadı\n");
        return 1;
    }
    pencere.pencere()->resize(1280, 800);
    pencere.pencere()->show();
    QApplication::setActiveWindow(pencere.pencere());
    DareStore& d = *baslangic->dare();
    AppSettings& a = *baslangic->ayarlar();
    a.girisYap(a.kullanicilar.front(), u"1234"_s);
    bekle(300);
    auto* kabuk = pencere.pencere()->findChild<AppShell*>();
    if (!kabuk) {
        std::fprintf(stderr, "çerçeve yok\n");
        return 1;
    }
    kabuk->sec(menu::sirasi(u"Excel"_s));
    bekle(300);
    std::printf("açılış %.0f ms; %lld kapanmış hesap, %lld stok hareketi, %lld ürün\n", simdiMs() - t0,
                (long long)d.hesaplar.size(), (long long)d.stokHareketleri.size(), (long long)d.urunler.size());

    // The heartbeat: a 1 ms timer, the gap between two beats is a turn.
    QTimer kalp;
    kalp.setTimerType(Qt::PreciseTimer);
    kalp.setInterval(1);
    double sonAtis = simdiMs();
    QObject::connect(&kalp, &QTimer::timeout, [&] {
        const double s = simdiMs();
        g_kalpAtisi[g_evre].bak(s - sonAtis, {});
        sonAtis = s;
    });
    kalp.start();

    g_evre = "açılış sonrası";
    bekle(5000);
    g_evre = "boşta";
    bekle(3000);

    // 1. The import. The workbook is made off the clock (the bench's own
    // work, in a phase that is not reported); reading and the preview run
    // on a worker as the page runs them, the lists taken on the window's
    // thread.
    g_evre = "hazırlık";
    const QByteArray b = urunKitabi(d.urunler, satir);
    KaliciKayit* kayit = program::kaliciKayit();
    bekle(500);
    g_evre = "önizleme";
    std::shared_ptr<ExcelOnizleme> onizleme =
        isciyleOnizle(b, excelKaynagi(d, ExcelTuru::urun), [](const std::function<bool()>& bitti) { dondur(bitti); });

    const qsizetype urunOnce = d.urunler.size();
    const qsizetype hareketOnce = d.stokHareketleri.size();
    g_evre = "aktarım";
    const double aktarimBasi = simdiMs();
    QPointer<ExcelAktarimi> aktarim = new ExcelAktarimi(d, std::move(*onizleme), pencere.pencere());
    isciyeBirak(std::move(*onizleme));
    int& parca = g_parca;
    qint64 alinan = 0;
    bool kaydedildi = false;
    // Each part: the rows it saved, its wall time and the thread's CPU, and
    // the catalogue's size when it began.
    struct Parca
    {
        qsizetype satir;
        double ms, cpu;
        qsizetype katalog;
    };
    std::vector<Parca> parcalar;
    qsizetype oncekiYapilan = 0;
    QObject::connect(aktarim, &ExcelAktarimi::ilerledi, [&](qsizetype yapilan, qsizetype) {
        ++parca;
        const qsizetype n = yapilan - oncekiYapilan;
        parcalar.push_back({n, simdiMs() - g_olayBasi, isParcacigiMs() - g_olayBasiCpu, d.urunler.size() - n});
        oncekiYapilan = yapilan;
    });
    QObject::connect(aktarim, &ExcelAktarimi::bitti, [&](const ExcelOnizleme::Sonuc& s) {
        alinan = s.alinan;
        g_evre = "kayıt";
    });
    QObject::connect(kayit, &KaliciKayit::kayitBitti, [&] {
        if (g_evre == "kayıt")
            kaydedildi = true;
    });
    dondur([&] { return !aktarim; });
    const double aktarimMs = simdiMs() - aktarimBasi;
    const double kayitBasi = simdiMs();
    dondur([&] { return kaydedildi && !kayit->sikistiriliyor(); });
    const double kayitMs = simdiMs() - kayitBasi;
    g_evre = "sonrası";
    bekle(1000);
    if (sonraSn > 0) {
        g_evre = "boşta sonra";
        bekle(sonraSn * 1000);
    }
    std::printf("\n%d satır: %lld alındı, %lld yeni ürün, %lld yeni stok hareketi, %d parça; aktarım %.0f ms, kayıt "
                "%.0f ms%s\n",
                satir, (long long)alinan, (long long)(d.urunler.size() - urunOnce),
                (long long)(d.stokHareketleri.size() - hareketOnce), parca, aktarimMs, kayitMs,
                kayit->kayitSorunu() ? " (kayıt hatası)" : "");
    yaz("açılış sonrası");
    yaz("boşta");
    yaz("önizleme");
    yaz("aktarım");
    yaz("kayıt");
    yaz("sonrası");
    if (sonraSn > 0)
        yaz("boşta sonra");

    // The parts: the longest, and the thread's CPU per row while the
    // catalogue is small (the first fifth of the parts) and once it is
    // large (the last fifth but the last part, which also tells the store).
    if (!parcalar.empty()) {
        const auto enUzun = std::max_element(parcalar.begin(), parcalar.end(),
                                             [](const Parca& a, const Parca& b) { return a.ms < b.ms; });
        const auto enCokCpu = std::max_element(parcalar.begin(), parcalar.end(),
                                               [](const Parca& a, const Parca& b) { return a.cpu < b.cpu; });
        const auto satirBasi = [&](std::size_t bas, std::size_t son) {
            double cpu = 0;
            qsizetype n = 0;
            for (std::size_t i = bas; i < son; ++i) {
                cpu += parcalar[i].cpu;
                n += parcalar[i].satir;
            }
            return n > 0 ? cpu * 1000.0 / double(n) : 0.0;
        };
        const std::size_t p = parcalar.size();
        const std::size_t besteBir = std::max<std::size_t>(1, p / 5);
        qsizetype enAz = parcalar.front().satir, enCok = parcalar.front().satir;
        for (const Parca& x : parcalar) {
            enAz = std::min(enAz, x.satir);
            enCok = std::max(enCok, x.satir);
        }
        std::printf("\naktarımın parçaları: %zu, parça başına %lld–%lld satır\n", p, (long long)enAz,
                    (long long)enCok);
        std::printf("  en uzun parça %.1f ms (CPU %.1f ms, %lld satır, katalog %lld ürün)\n", enUzun->ms,
                    enUzun->cpu, (long long)enUzun->satir, (long long)enUzun->katalog);
        std::printf("  en çok CPU    %.1f ms (duvar %.1f ms, %lld satır, katalog %lld ürün)\n", enCokCpu->cpu,
                    enCokCpu->ms, (long long)enCokCpu->satir, (long long)enCokCpu->katalog);
        std::printf("  satır başına CPU: ilk beşte bir %.1f µs (katalog %lld ürüne dek), son beşte bir %.1f µs "
                    "(katalog %lld ürünten)\n",
                    satirBasi(0, besteBir), (long long)parcalar[std::min(besteBir, p - 1)].katalog,
                    satirBasi(p > besteBir + 1 ? p - 1 - besteBir : 0, p > 1 ? p - 1 : p),
                    (long long)parcalar[p > besteBir + 1 ? p - 1 - besteBir : 0].katalog);
    }

    // 2. The status bar's clock tick, fired five times.
    auto* durum = kabuk->findChild<DurumCubugu*>();
    QTimer* saatZamanlayici = nullptr;
    for (QTimer* t : durum ? durum->findChildren<QTimer*>() : QList<QTimer*>())
        if (t->interval() == DurumCubugu::saatMs)
            saatZamanlayici = t;
    if (!saatZamanlayici) {
        std::fprintf(stderr, "durum çubuğunun saati yok\n");
    } else {
        g_evre = "saat tıkı";
        int tik = 0;
        QObject::connect(saatZamanlayici, &QTimer::timeout, [&] {
            if (++tik >= 5)
                saatZamanlayici->setInterval(DurumCubugu::saatMs);
        });
        saatZamanlayici->setInterval(200);
        dondur([&] { return tik >= 5; });
        g_evre = "son";
        std::printf("\ndurum çubuğu (%s): %s\n", gunSonuYok ? "hiç gün sonu yok" : "son gün sonu bir yıl önce",
                    durum->ozetEtiketi()->text().toStdString().c_str());
        yaz("saat tıkı");
    }
    std::printf("\n40 ms ve üstü olaylar, sırayla:\n");
    for (const std::string& u : g_uzunlar)
        std::printf("  %s\n", u.c_str());

    kalp.stop();
    pencere.icerikSil();
    QCoreApplication::processEvents();
    baslangic.reset();
    QThreadPool::globalInstance()->waitForDone();
    return 0;
}

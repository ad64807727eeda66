// The data-file keeper through a busy venue's day, in a process of its own so
// that memory and the bytes the kernel writes are the keeper's alone. The
// folder holds "veri.json" of the generated three-year store
// (dare_yukleme_olcumu uret KLASOR/veri.json).
//   dare_kayit_gunu gun KLASOR [N] [olay]
//                                      load, N bills closed (with "olay": N
//                                      events, no bill) with a save after
//                                      each (1000), then one rewrite of the
//                                      document; figures of every step
//   dare_kayit_gunu gunluk KLASOR MB   load and close bills until the log
//                                      holds MB megabytes, no rewrite
//   dare_kayit_gunu acilis KLASOR      a bare Boost.JSON parse of veri.json
//                                      and start-up's load (document and
//                                      log), one after the other
//   dare_kayit_gunu tetik KLASOR       a busy day with the keeper's own
//                                      triggers (no backup of the day yet,
//                                      quiet spells, the close), on a clock
//                                      run 3,000 times faster: 150 bills in
//                                      523 saves in four rushes with a quiet
//                                      spell between them; bytes written,
//                                      whole rewrites, the event loop's
//                                      longest stall and memory; first the
//                                      same process idle for 15 s, the
//                                      machine's own stalls
//   dare_kayit_gunu masalar KLASOR [yedeksiz]
//                                      the same busy day's triggers with
//                                      tables opened while fewer than 20 are
//                                      open and paid while more than 10 are,
//                                      products put on them, a save after
//                                      each; what was opened, sold and
//                                      closed (and refused or failed), the
//                                      range of tables open in the store,
//                                      whole rewrites, bytes per save and in
//                                      the day. "yedeksiz": the day's backup
//                                      refused all day (its writing copy
//                                      taken by a folder), the waits after a
//                                      failure divided by 3,000 too; the
//                                      backup's tries and what the status
//                                      bar would say
//   dare_kayit_gunu bulut KLASOR       one cloud backup of the data as the
//                                      link takes it, against a fake cloud
//                                      in a child process: the event loop's
//                                      time and stalls, and memory
//   dare_kayit_gunu dokum KLASOR       who holds the memory once loaded: the
//                                      largest lists let go one by one, the
//                                      resident memory after each
// Run it on a copy: it changes the folder.

#include "../hesap_kapama.h"
#include "sahte_bulut.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit.h"
#include "data/net/bulut.h"
#include "data/uzun_listeler.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/islem_kapisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

double tepeMb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_maxrss) / 1024.0;
}

double simdikiMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> alanlar = statm.readAll().split(' ');
    return alanlar.size() < 2 ? 0 : double(alanlar[1].toLongLong()) * 4096.0 / 1048576.0;
}

// Bytes this process had the kernel write to the disk so far.
qint64 yazilanBayt()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& satir : io.readAll().split('\n'))
        if (satir.startsWith("write_bytes:"))
            return satir.mid(12).trimmed().toLongLong();
    return 0;
}

// The resident memory's parts (anonymous, file pages), from /proc.
QByteArray rssParcalari()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray s;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("RssAnon") || satir.startsWith("RssFile"))
            s += satir.simplified() + ' ';
    return s;
}

// This thread's time on a core and time waiting for one (runnable, but the
// system ran others), in ms, from the scheduler's own count.
std::pair<double, double> zamanlayiciMs()
{
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (!f.open(QIODevice::ReadOnly))
        return {0, 0};
    const QList<QByteArray> alanlar = f.readAll().split(' ');
    if (alanlar.size() < 2)
        return {0, 0};
    return {double(alanlar[0].toLongLong()) / 1e6, double(alanlar[1].toLongLong()) / 1e6};
}

double isParcacigiMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The event loop watched by a 1 ms timer. Each gap is split by the
// scheduler's count of the loop thread: its own work (on a core), the time
// it waited for a core the system gave to others (the machine's load, not
// the program), and the rest, in which it slept.
class DonguBekcisi
{
public:
    // esikMs: steps of more work than this are printed with the save they
    // fell in (kayitNo, when set).
    explicit DonguBekcisi(const int* kayitNo = nullptr, double esikMs = 10)
        : _kayitNo(kayitNo), _esikMs(esikMs)
    {
        _bekci.setInterval(1);
        _bekci.setTimerType(Qt::PreciseTimer);
        QObject::connect(&_bekci, &QTimer::timeout, [this] { tik(); });
    }
    void baslat()
    {
        _saat.start();
        _bekci.start();
    }
    void durdur() { _bekci.stop(); }

    double enUzunMs() const { return double(_enUzunUs) / 1000.0; }
    double enUzunKendi = 0, enCokIs = 0;
    int uzunDurus = 0, uzunKendi = 0, uzunIs = 0;

private:
    void tik()
    {
        const qint64 simdi = _saat.nsecsElapsed() / 1000;
        const auto [cpu, sira] = zamanlayiciMs();
        if (_sonUs > 0) {
            const double bosluk = double(simdi - _sonUs - 1000) / 1000.0;
            const double kendi = std::max(0.0, bosluk - (sira - _sonSira));
            _enUzunUs = std::max(_enUzunUs, simdi - _sonUs - 1000);
            enUzunKendi = std::max(enUzunKendi, kendi);
            enCokIs = std::max(enCokIs, cpu - _sonCpu);
            uzunDurus += bosluk > 10;
            uzunKendi += kendi > 10;
            uzunIs += cpu - _sonCpu > 10;
            // When and where a long step ran: the monotonic clock (as a
            // profiler's samples are stamped) and the save it fell in.
            if (cpu - _sonCpu > _esikMs) {
                timespec an{};
                clock_gettime(CLOCK_MONOTONIC, &an);
                std::fprintf(stderr, "uzun adim: %.1f ms is, bitisi %.6f s (monotonik)", cpu - _sonCpu,
                             double(an.tv_sec) + double(an.tv_nsec) / 1e9);
                if (_kayitNo)
                    std::fprintf(stderr, ", %d. kayit sirasinda", *_kayitNo);
                std::fprintf(stderr, "\n");
            }
        }
        _sonUs = simdi;
        _sonCpu = cpu;
        _sonSira = sira;
    }

    const int* _kayitNo;
    double _esikMs;
    QTimer _bekci;
    QElapsedTimer _saat;
    qint64 _sonUs = 0, _enUzunUs = 0;
    double _sonCpu = 0, _sonSira = 0;
};

struct Acilis
{
    std::unique_ptr<KaliciKayit> kayit;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<AppSettings> a;
    double ms = 0;
};

Acilis ac(const QString& klasor)
{
    Acilis s;
    s.kayit = KaliciKayit::ac(klasor);
    QElapsedTimer t;
    t.start();
    // As start-up reads it: the long ledgers become records as the file is read.
    UzunListeler uzun;
    const auto y = s.kayit->yukle(
        [&s, &uzun](json::Object& dare) {
            s.d = DareStore::fromJson(std::move(dare), &uzun);
            return bool(s.d);
        },
        &uzun);
    s.a = std::make_unique<AppSettings>();
    if (y) {
        const json::Okuyucu j(y->belge);
        if (j["ayarlar"].is_object())
            s.a->yukle(j["ayarlar"].get_object());
    }
    s.ms = double(t.nsecsElapsed()) / 1e6;
    if (!s.d)
        return s;
    s.d->ayarlar = s.a.get();
    KayitKaynaklari k;
    DareStore* d = s.d.get();
    AppSettings* a = s.a.get();
    k.dare = d;
    k.ayarlar = a;
    k.dareDegisikligi = [d] { return d->degisiklikAl(); };
    k.ayarlarMetni = [a] { return json::yaz(json::Value(a->toJson())); };
    s.kayit->bagla(std::move(k));
    return s;
}

// Today's backup in place, so that no save of the run starts a rewrite.
void gununYedegi(const KaliciKayit& k)
{
    QDir().mkpath(k.yedekKlasoru());
    const Tarih an = saat::simdi();
    const QString ad = k.yedekKlasoru() + QStringLiteral("/%1-%2-%3.json")
                                               .arg(an.yil(), 4, 10, QChar(u'0'))
                                               .arg(an.ay(), 2, 10, QChar(u'0'))
                                               .arg(an.gun(), 2, 10, QChar(u'0'));
    if (!QFileInfo::exists(ad))
        dosya::baglaYaDaKopyala(k.dosya(), ad);
}

struct KayitOlcusu
{
    double donguMs = 0; // CPU time of the event loop's thread for the save
    double diskMs = 0;  // until the save was reported done
};

// The event loop run for ms milliseconds.
void dongu(int ms)
{
    QEventLoop l;
    QTimer::singleShot(ms, &l, &QEventLoop::quit);
    l.exec();
}

// The save of the close, as the program closes. With nothing left to save
// the answer comes at once, before the loop would run.
void kapanistaKaydet(KaliciKayit& k)
{
    QEventLoop kapanis;
    bool kapandi = false;
    k.kapanistaKaydet([&](const std::optional<QString>& hata) {
        if (hata)
            std::fprintf(stderr, "kapanis hatasi: %s\n", qPrintable(*hata));
        kapandi = true;
        kapanis.quit();
    });
    if (!kapandi)
        kapanis.exec();
}

KayitOlcusu kaydet(KaliciKayit& k)
{
    QEventLoop dongu;
    bool bitti = false;
    const double cpu0 = isParcacigiMs();
    QElapsedTimer t;
    t.start();
    k.simdiKaydet([&](const std::optional<QString>& hata) {
        if (hata)
            std::fprintf(stderr, "kayit hatasi: %s\n", qPrintable(*hata));
        bitti = true;
        dongu.quit();
    });
    if (!bitti)
        dongu.exec();
    return {isParcacigiMs() - cpu0, double(t.nsecsElapsed()) / 1e6};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    if (argc < 3)
        return 2;
    const QString kip = QString::fromUtf8(argv[1]);
    const QString klasor = QString::fromUtf8(argv[2]);
    const double dosyaMb = double(QFileInfo(klasor + QStringLiteral("/veri.json")).size()) / 1048576.0;

    if (kip == QLatin1String("acilis")) {
        // The same file, read once before either is timed.
        { QFile f(klasor + QStringLiteral("/veri.json")); f.open(QIODevice::ReadOnly); f.readAll(); }
        QElapsedTimer t;
        t.start();
        {
            QFile f(klasor + QStringLiteral("/veri.json"));
            if (!f.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray ham = f.readAll();
            boost::json::parse_options secenek;
            secenek.max_depth = 256;
            boost::json::value v = boost::json::parse(std::string_view(ham.constData(), std::size_t(ham.size())), {}, secenek);
            if (!v.is_object())
                return 1;
        }
        const double cozumMs = double(t.nsecsElapsed()) / 1e6;
        const double gunlukMb = double(QFileInfo(klasor + QStringLiteral("/veri.gunluk")).size()) / 1048576.0;
        Acilis a = ac(klasor);
        std::printf("belge %.0f MB, gunluk %.1f MB: yalin cozumleme %.0f ms, acilis yuklemesi %.0f ms, oran %.2f, "
                    "%lld hesap\n",
                    dosyaMb, gunlukMb, cozumMs, a.ms, a.ms / cozumMs, qlonglong(a.d ? a.d->hesaplar.size() : 0));
        return 0;
    }

    if (kip == QLatin1String("sahte")) {
        // The fake cloud for "bulut": its address on the first line; it ends
        // at the next line it reads.
        SahteBulutSunucusu sunucu;
        sunucu.idTokenlari[QStringLiteral("tok")] = QStringLiteral("u1");
        std::printf("%s\n", qPrintable(sunucu.taban()));
        std::fflush(stdout);
        QSocketNotifier girdi(0, QSocketNotifier::Read);
        QObject::connect(&girdi, &QSocketNotifier::activated, &uygulama, &QCoreApplication::quit);
        return uygulama.exec();
    }

    const double once = simdikiMb();
    Acilis a = ac(klasor);
    if (!a.d)
        return 1;
    const double yuklendi = simdikiMb(), yuklemeTepe = tepeMb();
    std::printf("yukleme %.0f ms; bellek yuklenince %.0f MB (%.2f x dosya), yukleme tepesi %.0f MB (%.2f x), "
                "once %.0f MB, dosya %.0f MB\n",
                a.ms, yuklendi, yuklendi / dosyaMb, yuklemeTepe, yuklemeTepe / dosyaMb, once, dosyaMb);
    std::mt19937 rnd(20261214);

    if (kip == QLatin1String("dokum")) {
        // Each list let go, the heap's free pages given back, and the
        // resident memory read again: the difference is what it held.
        const auto olc = [] {
#ifdef __GLIBC__
            malloc_trim(0);
#endif
            return simdikiMb();
        };
        const auto kullanilan = [] {
#ifdef __GLIBC__
            const struct mallinfo2 m = mallinfo2();
            return double(m.uordblks + m.hblkhd) / 1048576.0;
#else
            return 0.0;
#endif
        };
        double onceki = olc();
        std::printf("yuklenmis: %.1f MB (yiginda kullanilan %.1f MB)\n", onceki, kullanilan());
        const auto birak = [&](const char* ad, auto& liste) {
            const qsizetype n = liste.size();
            liste.temizle();
            const double simdi = olc();
            std::printf("%-18s %8lld kayit: %7.1f MB (kayit basina %.0f B); yiginda kalan %.1f MB\n", ad, qlonglong(n),
                        onceki - simdi, n ? (onceki - simdi) * 1048576.0 / double(n) : 0.0, kullanilan());
            onceki = simdi;
        };
        birak("hesaplar", a.d->hesaplar);
        birak("stokHareketleri", a.d->stokHareketleri);
        birak("olaylar", a.d->olaylar);
        birak("dareHareketleri", a.d->dareHareketleri);
        a.kayit.reset();
        std::printf("kayit nesnesi: %.1f MB\n", onceki - olc());
        onceki = olc();
        a.d.reset();
        std::printf("geri kalan depo: %.1f MB; kalan surec %.1f MB (yuklemeden once %.1f MB)\n", onceki - olc(), olc(),
                    once);
        return 0;
    }

    if (kip == QLatin1String("tetik")) {
        // The keeper's own limits with the times divided by 3,000: a quiet
        // spell of 5 min is 100 ms, the 2 h between quiet rewrites 2.4 s.
        constexpr int olcek = 3000;
        a.kayit->sinirlarAyarla(KaliciKayit::varsayilanGunlukSiniri, KaliciKayit::varsayilanSessizlikMs / olcek,
                                KaliciKayit::varsayilanSikistirmaAraligiMs / olcek);
        int yeniden = 0;
        QObject::connect(a.kayit.get(), &KaliciKayit::sikistirmaBitti, [&] { ++yeniden; });
        int kayitNo = -1;
        const double esik = qEnvironmentVariableIsSet("DARE_UZUN_ADIM_MS")
            ? qEnvironmentVariable("DARE_UZUN_ADIM_MS").toDouble()
            : 10.0;
        // First the same process with the same memory, idle for as long as
        // the day takes: what the machine alone does to the loop (on a
        // virtual machine the host may stop the whole guest, and the
        // scheduler counts that as the thread's work).
        {
            DonguBekcisi bos(nullptr, esik);
            bos.baslat();
            dongu(15000);
            bos.durdur();
            std::printf("bostayken (15 s, yalniz saat): olay dongusunun en uzun durusu %.1f ms (10 ms ustu %d kez); "
                        "iki adim arasi en cok is %.1f ms (10 ms ustu %d kez)\n",
                        bos.enUzunMs(), bos.uzunDurus, bos.enCokIs, bos.uzunIs);
        }
        DonguBekcisi bekci(&kayitNo, esik);
        double tepe = simdikiMb();
        QTimer izci;
        QObject::connect(&izci, &QTimer::timeout, [&] { tepe = std::max(tepe, simdikiMb()); });
        izci.start(20);
        bekci.baslat();
        const qint64 io0 = yazilanBayt();
        constexpr int kayitSayisi = 523, hesapSayisi = 150;
        int hesap = 0;
        for (int i = 0; i < kayitSayisi; ++i) {
            kayitNo = i;
            // 150 of the saves close a bill; the others change a little
            // (an event: a session opened, a product added).
            if (hesap < hesapSayisi && (i * hesapSayisi) / kayitSayisi >= hesap)
                hesapKapat(*a.d, rnd, hesap++);
            else
                IslemKapisi::olayEkle(*a.d, QStringLiteral("oturum"), QStringLiteral("Masa %1 açıldı").arg(i % 40 + 1));
            kaydet(*a.kayit);
            dongu(2); // the debounce's wait, shortened
            if (i % 131 == 130)
                dongu(3000); // a quiet hour
        }
        dongu(3000);
        const qint64 io1 = yazilanBayt();
        const int gunIci = yeniden;
        const qint64 gunluk = a.kayit->gunlukBoyu();
        // The close, as the program closes: the save, then the keeper's end.
        // With nothing left to save the answer comes at once, before the
        // loop would run.
        kapanistaKaydet(*a.kayit);
        bekci.durdur();
        izci.stop();
        const bool kapanistaYeniden = a.kayit->sikistiriliyor();
        a.kayit.reset();
        const qint64 io2 = yazilanBayt();
        std::printf("%d kayit, %d hesap: gun icinde %.0f MB yazildi, %d butun yeniden yazma; gunluk %.1f MB; "
                    "kapanista %.1f MB (%s)\n",
                    kayitSayisi, hesap, double(io1 - io0) / 1048576.0, gunIci, double(gunluk) / 1048576.0,
                    double(io2 - io1) / 1048576.0, kapanistaYeniden ? "yeniden yazildi" : "yeniden yazma yok");
        std::printf("olay dongusunun en uzun durusu %.1f ms (10 ms ustu %d kez); cekirdek sirasi haric en uzun %.1f ms "
                    "(10 ms ustu %d kez); iki adim arasi en cok is %.1f ms (10 ms ustu %d kez); bellek tepesi %.0f MB "
                    "(%.2f x dosya)\n",
                    bekci.enUzunMs(), bekci.uzunDurus, bekci.enUzunKendi, bekci.uzunKendi, bekci.enCokIs, bekci.uzunIs,
                    tepe, tepe / dosyaMb);
        return 0;
    }

    if (kip == QLatin1String("masalar")) {
        // The keeper's own limits with the times divided by 3,000, as in
        // "tetik"; the tables' sessions go through the register's own
        // operations, each change saved on its own (the worst case: the
        // debounce would join changes that come within 700 ms).
        constexpr int olcek = 3000;
        a.kayit->sinirlarAyarla(KaliciKayit::varsayilanGunlukSiniri, KaliciKayit::varsayilanSessizlikMs / olcek,
                                KaliciKayit::varsayilanSikistirmaAraligiMs / olcek);
        int yeniden = 0, yedekDenemesi = 0;
        QObject::connect(a.kayit.get(), &KaliciKayit::sikistirmaBitti, [&] { ++yeniden; });
        QObject::connect(a.kayit.get(), &KaliciKayit::yedekBitti, [&] { ++yedekDenemesi; });
        const bool yedeksiz = argc > 3 && QLatin1String(argv[3]) == QLatin1String("yedeksiz");
        QString yedekEngeli;
        if (yedeksiz) {
            const Tarih an = saat::simdi();
            const QString bugun = a.kayit->yedekKlasoru()
                + QStringLiteral("/%1-%2-%3.json")
                      .arg(an.yil(), 4, 10, QChar(u'0'))
                      .arg(an.ay(), 2, 10, QChar(u'0'))
                      .arg(an.gun(), 2, 10, QChar(u'0'));
            QFile::remove(bugun);
            yedekEngeli = bugun + QStringLiteral(".yaziliyor");
            QDir().mkpath(yedekEngeli + QStringLiteral("/engel"));
            a.kayit->yerDenemesiAyarla(KaliciKayit::varsayilanYerDenemeMs / olcek,
                                       KaliciKayit::varsayilanYerSikistirmaMs / olcek);
        }
        DareStore& d = *a.d;
        std::vector<QString> bosMasalar;
        for (const Station& m : d.masalar)
            if (!d.oturumlar.contains(m.id))
                bosMasalar.push_back(m.id);
        std::shuffle(bosMasalar.begin(), bosMasalar.end(), rnd);
        const auto zar = [&rnd](int x, int y) { return std::uniform_int_distribution<int>(x, y)(rnd); };
        // Each open table with the step at which it is due to be paid: a
        // session of 30 to 150 steps; the table most overdue is paid first,
        // so the tables close roughly, not strictly, in the order they
        // opened.
        std::vector<std::pair<QString, int>> acik;
        // Whether a table was opened (the register may refuse it).
        const auto masaAc = [&](int adim) {
            if (bosMasalar.empty())
                return false;
            const QString id = bosMasalar.back();
            bosMasalar.pop_back();
            if (const auto red = DareIslemleri::openSession(d, *d.stationById(id), 2, std::nullopt, std::nullopt)) {
                std::fprintf(stderr, "acilmadi: %s\n", qPrintable(*red));
                return false;
            }
            acik.emplace_back(id, adim + zar(30, 150));
            return true;
        };
        // Whether the table's bill was paid and closed; one that threw
        // stays open and is due again later.
        const auto masaKapat = [&](int adim) {
            const auto ilk = std::min_element(acik.begin(), acik.end(),
                                              [](const auto& x, const auto& y) { return x.second < y.second; });
            const QString id = ilk->first;
            // The clock runs at its own pace here: a table's played time
            // may still be nothing, its last order is on the bill.
            DareIslemleri::urunEkle(d, id, d.urunler.at(zar(0, int(d.urunler.size()) - 1)), QStringLiteral("kasa"));
            DareIslemleri::stopForBill(d, id);
            try {
                d.oturumlar.find(id)->bill.payAll(PayMethod::nakit);
                DareIslemleri::closeSession(d, id);
            } catch (const BillException& e) {
                std::fprintf(stderr, "kapanmadi: %s\n", e.what());
            }
            if (d.oturumlar.contains(id)) {
                ilk->second = adim + zar(30, 150);
                return false;
            }
            acik.erase(ilk);
            bosMasalar.insert(bosMasalar.begin() + zar(0, int(bosMasalar.size())), id);
            return true;
        };
        // The bench's tables open in the store now.
        const auto acikSayisi = [&] {
            return std::size_t(std::count_if(acik.begin(), acik.end(),
                                             [&d](const auto& m) { return d.oturumlar.contains(m.first); }));
        };
        for (int i = 0; i < 15; ++i)
            masaAc(0);
        int acilan = 0, acilmayan = 0, kapanan = 0, kapanmayan = 0, urun = 0, urunReddi = 0;
        std::size_t enAz = acikSayisi(), enCok = enAz;
        std::vector<qint64> kayitBaytlari;
        const qint64 io0 = yazilanBayt();
        constexpr int kayitSayisi = 900;
        for (int i = 0; i < kayitSayisi; ++i) {
            // Every sixth step opens a table and every sixth closes one
            // (within 10 to 20 open), the rest put a product on an open one.
            if (i % 6 == 0 && acik.size() < 20) {
                ++(masaAc(i) ? acilan : acilmayan);
            } else if (i % 6 == 3 && acik.size() > 10) {
                ++(masaKapat(i) ? kapanan : kapanmayan);
            } else {
                const QString& id = acik[std::size_t(zar(0, int(acik.size()) - 1))].first;
                bool eklendi = false;
                for (int deneme = 0; deneme < 8 && !eklendi; ++deneme)
                    eklendi = !DareIslemleri::urunEkle(d, id, d.urunler.at(zar(0, int(d.urunler.size()) - 1)),
                                                       QStringLiteral("kasa"));
                ++(eklendi ? urun : urunReddi);
            }
            enAz = std::min(enAz, acikSayisi());
            enCok = std::max(enCok, acikSayisi());
            const qint64 once = a.kayit->gunlukBoyu();
            const int yenidenOnce = yeniden;
            kaydet(*a.kayit);
            // What this save appended (a rewrite in between starts a new log).
            if (yeniden == yenidenOnce)
                kayitBaytlari.push_back(a.kayit->gunlukBoyu() - once);
            dongu(2);
            if (i % 225 == 224)
                dongu(3000); // a quiet hour
        }
        dongu(3000);
        const qint64 io1 = yazilanBayt();
        const int gunIci = yeniden;
        const qint64 gunluk = a.kayit->gunlukBoyu();
        if (yedeksiz) {
            const std::optional<QString> sorun = a.kayit->kayitSorunu();
            std::printf("gunluk yedek engelli: %d yedek denemesi; durum cubugu: %s\n", yedekDenemesi,
                        sorun ? qPrintable(QStringLiteral("Kayıt hatası: ") + *sorun) : "(sorun yok)");
        }
        kapanistaKaydet(*a.kayit);
        const bool kapanistaYeniden = a.kayit->sikistiriliyor();
        a.kayit.reset();
        const qint64 io2 = yazilanBayt();
        if (!yedekEngeli.isEmpty())
            QDir(yedekEngeli).removeRecursively();
        std::sort(kayitBaytlari.begin(), kayitBaytlari.end());
        qint64 toplam = 0;
        for (const qint64 b : kayitBaytlari)
            toplam += b;
        const auto kb = [](qint64 b) { return double(b) / 1024.0; };
        std::printf("%d kayit (%d masa acildi (%d acilamadi), %d urun eklendi (%d reddedildi), %d hesap kapandi (%d "
                    "kapanamadi); acik masa %zu-%zu): gun icinde %.0f MB yazildi, %d butun yeniden yazma; gunluk %.1f "
                    "MB; kapanista %.1f MB (%s)\n",
                    kayitSayisi, acilan, acilmayan, urun, urunReddi, kapanan, kapanmayan, enAz, enCok,
                    double(io1 - io0) / 1048576.0, gunIci,
                    double(gunluk) / 1048576.0, double(io2 - io1) / 1048576.0,
                    kapanistaYeniden ? "yeniden yazildi" : "yeniden yazma yok");
        if (!kayitBaytlari.empty())
            std::printf("kayit basina gunluge (%zu kayit): ortalama %.1f KB, ortanca %.1f KB, %%99 %.1f KB, en cok %.1f KB\n",
                        kayitBaytlari.size(), kb(toplam) / double(kayitBaytlari.size()),
                        kb(kayitBaytlari[kayitBaytlari.size() / 2]), kb(kayitBaytlari[kayitBaytlari.size() * 99 / 100]),
                        kb(kayitBaytlari.back()));
        return 0;
    }

    if (kip == QLatin1String("bulut")) {
        // The cloud backup as the program takes it: the link asks the keeper
        // for its data (veri() on the event loop), reads it on its worker,
        // and sends the batches to a fake cloud in a process of its own (so
        // that what it keeps is not counted here), while a 1 ms timer watches
        // the loop and the memory is sampled.
        QProcess bulutSureci;
        bulutSureci.start(QCoreApplication::applicationFilePath(), {QStringLiteral("sahte"), klasor});
        if (!bulutSureci.waitForReadyRead(30000))
            return 1;
        const QString taban = QString::fromUtf8(bulutSureci.readLine()).trimmed();
        const BulutAdresleri adresler{taban, taban, taban, SahteBulutSunucusu::projeId, SahteBulutSunucusu::apiAnahtari,
                                      QStringLiteral("destek@ornek.com"), taban, taban};
        double veriMs = 0;
        Bulut b(klasor, [&] {
            const double c0 = isParcacigiMs();
            BelgeMetni m = a.kayit->veri();
            veriMs += isParcacigiMs() - c0;
            return m;
        }, adresler);
        b.cihazId = QStringLiteral("kasa1");
        b.uid = QStringLiteral("u1");
        b.yenileme = QStringLiteral("r");
        b.idToken = QStringLiteral("tok");
        b.tokenBitisi = saat::simdi().addSecs(3600);
        Bulut::Zamanlar z;
        z.baglantiMs = z.kisaMs = z.uzunMs = 300'000;
        b.zamanlariAyarla(z);

        DonguBekcisi bekci;
        double tepe = simdikiMb();
        const QByteArray oncekiParcalar = rssParcalari();
        QByteArray tepeParcalari = oncekiParcalar;
        QTimer izci;
        QObject::connect(&izci, &QTimer::timeout, [&] {
            const double m = simdikiMb();
            if (m > tepe) {
                tepe = m;
                tepeParcalari = rssParcalari();
            }
        });
        izci.start(20);
        bekci.baslat();
        const double cpu0 = isParcacigiMs();
        QElapsedTimer t;
        t.start();
        std::optional<std::optional<QString>> sonuc;
        b.yedekle(true, [&](const std::optional<QString>& s) { sonuc = s; });
        while (!sonuc)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bekci.durdur();
        izci.stop();
        tepe = std::max(tepe, simdikiMb());
        bulutSureci.write("\n");
        bulutSureci.waitForFinished(30000);
        std::printf("bulut yedegi: %s; veri() olay dongusunde %.2f ms; %.0f ms surdu; o sirada olay dongusunun en uzun "
                    "durusu %.1f ms (cekirdek sirasi haric %.1f ms), toplam isi %.1f ms, iki adim arasi en cok %.1f ms; "
                    "bellek tepesi %.0f MB (%.2f x dosya; yuklenince %.2f x)\n",
                    *sonuc ? qPrintable(**sonuc) : "tamam", veriMs, double(t.nsecsElapsed()) / 1e6,
                    bekci.enUzunMs(), bekci.enUzunKendi, isParcacigiMs() - cpu0, bekci.enCokIs, tepe, tepe / dosyaMb,
                    yuklendi / dosyaMb);
        std::printf("tepede: %s(once: %s)\n", tepeParcalari.constData(), oncekiParcalar.constData());
        return 0;
    }

    gununYedegi(*a.kayit);

    if (kip == QLatin1String("gunluk")) {
        const qint64 hedef = qint64(argc > 3 ? std::atof(argv[3]) : 32.0) * 1048576;
        a.kayit->sinirlarAyarla(qint64(1) << 40, 1 << 30);
        int n = 0;
        while (a.kayit->gunlukBoyu() < hedef) {
            hesapKapat(*a.d, rnd, n++);
            kaydet(*a.kayit);
        }
        std::printf("%d kayit, gunluk %.1f MB\n", n, double(a.kayit->gunlukBoyu()) / 1048576.0);
        return 0;
    }
    if (kip != QLatin1String("gun"))
        return 2;

    const int n = argc > 3 ? std::atoi(argv[3]) : 1000;
    // "olay": each change an event, no bill: the rewrite copies the closed
    // bills from the old document as they are.
    const bool olaylar = argc > 4 && QLatin1String(argv[4]) == QLatin1String("olay");
    a.kayit->sinirlarAyarla(qint64(1) << 40, 1 << 30);
    const qint64 io0 = yazilanBayt();
    std::vector<double> dongu;
    double diskToplam = 0, enCokDongu = 0, ilkDongu = 0;
    qint64 enCokBayt = 0, gunlukOnce = a.kayit->gunlukBoyu();
    for (int i = 0; i < n; ++i) {
        if (olaylar)
            IslemKapisi::olayEkle(*a.d, QStringLiteral("oturum"), QStringLiteral("Masa %1 açıldı").arg(i % 40 + 1));
        else
            hesapKapat(*a.d, rnd, i);
        const qint64 b0 = yazilanBayt();
        const KayitOlcusu o = kaydet(*a.kayit);
        enCokBayt = std::max(enCokBayt, yazilanBayt() - b0);
        if (i == 0)
            ilkDongu = o.donguMs;
        dongu.push_back(o.donguMs);
        enCokDongu = std::max(enCokDongu, o.donguMs);
        diskToplam += o.diskMs;
    }
    const qint64 io1 = yazilanBayt();
    const double kayitlarSonra = simdikiMb(), kayitlarTepe = tepeMb();
    const qint64 gunlukSonra = a.kayit->gunlukBoyu();
    const QByteArray oncekiParcalar = rssParcalari();
    std::sort(dongu.begin(), dongu.end());

    // The day's one rewrite, with the memory watched while it runs.
    double sikistirmaTepe = simdikiMb();
    QByteArray tepeParcalari;
    QTimer izci;
    QObject::connect(&izci, &QTimer::timeout, [&] {
        const double m = simdikiMb();
        if (m > sikistirmaTepe) {
            sikistirmaTepe = m;
            tepeParcalari = rssParcalari();
        }
    });
    izci.start(20);
    QEventLoop bekle;
    QElapsedTimer t;
    t.start();
    const double cpu0 = isParcacigiMs();
    a.kayit->sikistir([&](const std::optional<QString>& hata) {
        if (hata)
            std::fprintf(stderr, "sikistirma hatasi: %s\n", qPrintable(*hata));
        bekle.quit();
    });
    const double sikistirmaDongu0 = isParcacigiMs() - cpu0;
    bekle.exec();
    // Everything the loop did meanwhile: the start, the end (the switch
    // to the new document, the records it holds let go) and the watch.
    const double sikistirmaDongu = isParcacigiMs() - cpu0;
    const double sikistirmaMs = double(t.nsecsElapsed()) / 1e6;
    const qint64 io2 = yazilanBayt();

    std::printf("%d kayit: olay dongusu ilk %.2f ms, ortanca %.2f ms, en cok %.2f ms; diske ortalama %.1f ms\n", n, ilkDongu,
                dongu[dongu.size() / 2], enCokDongu, diskToplam / n);
    std::printf("kayit basina: gunluk %.1f KB, cekirdegin yazdigi ortalama %.1f KB, en cok %.1f KB\n",
                double(gunlukSonra - gunlukOnce) / n / 1024.0, double(io1 - io0) / n / 1024.0,
                double(enCokBayt) / 1024.0);
    std::printf("belgenin yeniden yazilmasi: %.0f ms (olay dongusunde baslatma %.2f ms, bitene dek toplam %.2f ms), %.0f MB "
                "yazildi\n",
                sikistirmaMs, sikistirmaDongu0, sikistirmaDongu, double(io2 - io1) / 1048576.0);
    std::printf("gunun toplami: %.0f MB yazildi\n", double(io2 - io0) / 1048576.0);
    std::printf("yeniden yazilirken tepede: %s(kayitlardan sonra: %s)\n", tepeParcalari.constData(), oncekiParcalar.constData());
    std::printf("bellek: kayitlardan sonra %.0f MB (%.2f x; surecin o ana kadarki tepesi %.0f MB, %.2f x), yeniden "
                "yazilirken en cok %.0f MB (%.2f x), surecin tepesi %.0f MB (%.2f x)\n",
                kayitlarSonra, kayitlarSonra / dosyaMb, kayitlarTepe, kayitlarTepe / dosyaMb, sikistirmaTepe,
                sikistirmaTepe / dosyaMb, tepeMb(), tepeMb() / dosyaMb);
    return 0;
}

// The register under a flood from the venue's network.
//   dare_ag_saldirisi_olcumu [connections per port = 2000] [seconds held = 5]
// The agent, TV, pool-tablet and secondary-register servers run on loopback
// with the data-file keeper saving into a temporary folder. A child process
// opens the given number of connections to each port, each from its own
// loopback address (127.x.y.z), sends half a request head on each and holds
// them, then closes them all. Meanwhile the register changes its store every
// second. Printed: the event loop's longest stall (how late a 5 ms timer
// fired), whether the change log kept growing during the attack, the
// connections the servers held, the notices they wrote, and the resident
// memory before, during and after the attack.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit.h"
#include "data/net/ek_dare_sunucusu.h"
#include "data/net/http_sunucusu.h"
#include "data/net/ajan_sunucusu.h"
#include "data/pool/qor_pool.h"
#include "data/tv/qor_tv.h"
#include "data/parcalar/islem_kapisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <optional>
#include <cstdio>
#include <vector>

namespace {

constexpr int portSayisi = 4;

double rssMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> p = f.readAll().split(' ');
    return p.size() > 1 ? double(p[1].toLongLong()) * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

void yukselt()
{
    rlimit r{};
    getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = r.rlim_max;
    setrlimit(RLIMIT_NOFILE, &r);
}

// The attacker: plain sockets, no Qt. Reads the ports, opens the
// connections, says 'A', holds them, closes them, says 'B'.
[[noreturn]] void saldirgan(int oku, int yaz, int adet, int saniye)
{
    yukselt();
    std::array<quint16, portSayisi> portlar{};
    if (read(oku, portlar.data(), sizeof portlar) != ssize_t(sizeof portlar))
        _exit(1);
    std::vector<int> soketler;
    const char yarim[] = "GET / HTTP/1.1\r\nHost: kasa\r\n";
    int adres = 0;
    for (const quint16 port : portlar)
        for (int i = 0; i < adet; ++i, ++adres) {
            const int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            if (s < 0)
                continue;
            sockaddr_in kaynak{};
            kaynak.sin_family = AF_INET;
            kaynak.sin_addr.s_addr = htonl((127u << 24) | quint32(1 + adres / 60000) << 16 | quint32(adres % 60000 + 2));
            bind(s, reinterpret_cast<sockaddr*>(&kaynak), sizeof kaynak);
            sockaddr_in hedef{};
            hedef.sin_family = AF_INET;
            hedef.sin_port = htons(port);
            hedef.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            connect(s, reinterpret_cast<sockaddr*>(&hedef), sizeof hedef);
            soketler.push_back(s);
        }
    // Half a head on each once it is open.
    usleep(300'000);
    for (const int s : soketler)
        (void)send(s, yarim, sizeof yarim - 1, MSG_NOSIGNAL);
    (void)write(yaz, "A", 1);
    sleep(unsigned(saniye));
    for (const int s : soketler)
        close(s);
    (void)write(yaz, "B", 1);
    char c;
    (void)read(oku, &c, 1);
    _exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    const int adet = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int saniye = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    int ileri[2], geri[2];
    if (pipe(ileri) != 0 || pipe(geri) != 0)
        return 1;
    const pid_t cocuk = fork();
    if (cocuk == 0) {
        close(ileri[1]);
        close(geri[0]);
        saldirgan(ileri[0], geri[1], adet, saniye);
    }
    close(ileri[0]);
    close(geri[1]);

    QCoreApplication app(argc, argv);
    const qint64 sinir = http::Sunucu::taniticiSiniriniYukselt();

    QTemporaryDir dir;
    const QString klasor = dir.path() + QStringLiteral("/zelvanto");
    QDir().mkpath(klasor);
    if (ucYillikVeriYaz(klasor))
        return 1;
    auto kayit = KaliciKayit::ac(klasor);
    std::unique_ptr<DareStore> d;
    if (!kayit->yukle([&d](json::Object& dare) {
            d = DareStore::fromJson(std::move(dare));
            return bool(d);
        }))
        return 1;
    AppSettings ayar;
    ayar.paket = Paket::multi;
    for (Modul m : {Modul::simulator, Modul::qorTv, Modul::qorPool, Modul::ekDare})
        ayar.moduller[m] = true;
    d->ayarlar = &ayar;
    KayitKaynaklari k;
    k.dare = d.get();
    k.ayarlar = &ayar;
    DareStore* dp = d.get();
    k.dareDegisikligi = [dp] { return dp->degisiklikAl(); };
    k.ayarlarMetni = [&ayar] { return json::yaz(json::Value(ayar.toJson())); };
    kayit->bagla(std::move(k));

    JovaSunucu jova(*d);
    JovaSunucu::Ag ja;
    ja.adres = QHostAddress::LocalHost;
    ja.port = 0;
    ja.duyuruHedefi = QHostAddress::LocalHost;
    ja.duyuruPortu = 9;
    jova.agAyarla(ja);
    QorTv tv(*d, ayar);
    QorTv::Ag ta;
    ta.adres = QHostAddress::LocalHost;
    ta.port = 0;
    ta.duyuruHedefi = QHostAddress::LocalHost;
    ta.duyuruPortu = 9;
    tv.agAyarla(ta);
    QorPool pool(*d, ayar);
    QorPool::Ag pa;
    pa.adres = QHostAddress::LocalHost;
    pa.port = 0;
    pool.agAyarla(pa);
    EkDareSunucusu ek(*d, ayar);
    EkDareSunucusu::Ag ea;
    ea.adres = QHostAddress::LocalHost;
    ea.port = 0;
    ea.duyuruHedefi = QHostAddress::LocalHost;
    ea.duyuruPortu = 9;
    ek.agAyarla(ea);
    if (!jova.baslat() || !tv.baslat() || !pool.baslat() || !ek.baslat()) {
        std::fprintf(stderr, "bir sunucu açılamadı\n");
        return 1;
    }
    const std::array<http::Sunucu*, portSayisi> sunucular{jova.webSunucusu(), tv.webSunucusu(), pool.webSunucusu(),
                                                         ek.webSunucusu()};
    std::array<quint16, portSayisi> portlar{};
    for (int i = 0; i < portSayisi; ++i)
        portlar[std::size_t(i)] = sunucular[std::size_t(i)]->port();

    // The loop's lateness, and a change at the register every second.
    double enUzun = 0;
    QElapsedTimer nabiz;
    nabiz.start();
    QTimer olcer;
    olcer.setTimerType(Qt::PreciseTimer);
    // Saves the keeper finished (its last save's time moved on).
    int kayitlar = 0;
    std::optional<Tarih> sonKayit = kayit->sonKayit();
    QObject::connect(&olcer, &QTimer::timeout, [&] {
        enUzun = std::max(enUzun, double(nabiz.nsecsElapsed()) / 1e6 - 5.0);
        nabiz.restart();
        if (kayit->sonKayit() != sonKayit) {
            sonKayit = kayit->sonKayit();
            ++kayitlar;
        }
    });
    int degisiklik = 0;
    QTimer degistir;
    QObject::connect(&degistir, &QTimer::timeout, [&] {
        IslemKapisi::olayEkle(*d, QStringLiteral("olcum"), QStringLiteral("değişiklik %1").arg(++degisiklik));
        Q_EMIT d->degisti();
    });

    const auto bekle = [](int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    const auto isaretBekle = [&](char beklenen) {
        for (;;) {
            pollfd p{geri[0], POLLIN, 0};
            if (poll(&p, 1, 0) > 0) {
                char c = 0;
                if (read(geri[0], &c, 1) == 1 && c == beklenen)
                    return;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    };

    olcer.start(5);
    // A change every second: the keeper saves once a change has stood for
    // its debounce (0.7 s), so changes closer together than that are saved
    // only when they pause.
    degistir.start(1000);
    // The first save of the day writes the document anew (for the day's
    // backup) on a worker; the attack starts once that is done.
    bekle(3000);
    while (kayit->sikistiriliyor())
        bekle(100);
    enUzun = 0;
    bekle(3000);
    const double sakin = enUzun;
    const double rss0 = rssMb();
    const qint64 gunluk0 = kayit->gunlukBoyu();

    (void)write(ileri[1], portlar.data(), sizeof portlar);
    enUzun = 0;
    const int kayit0 = kayitlar;
    isaretBekle('A');
    const double acilis = enUzun;
    enUzun = 0;
    bekle(1000);
    const qint64 gunluk1 = kayit->gunlukBoyu();
    const int kayit1 = kayitlar;
    std::array<int, portSayisi> tutulan{};
    for (int i = 0; i < portSayisi; ++i)
        tutulan[std::size_t(i)] = sunucular[std::size_t(i)]->acikBaglanti();
    const double rss1 = rssMb();
    isaretBekle('B');
    const double tutma = enUzun;
    enUzun = 0;
    const qint64 gunluk2 = kayit->gunlukBoyu();
    const int kayit2 = kayitlar;
    // The connections go as the server reads their ends, or at the head's
    // deadline (10 s) and the abort after it (10 s more) for those that the
    // system handed over only once the peer was gone: how long until the
    // last went (none seen for a second).
    QElapsedTimer gidis;
    gidis.start();
    const auto acik = [&] {
        int n = 0;
        for (http::Sunucu* s : sunucular)
            n += s->acikBaglanti();
        return n;
    };
    qint64 gitti = 0;
    while (gidis.elapsed() < 3000 || (gidis.elapsed() - gitti < 1000 && gidis.elapsed() < 40'000)) {
        if (acik() > 0)
            gitti = gidis.elapsed();
        bekle(10);
    }
    const double kapanis = enUzun;
    const double saldiriEnUzun = std::max({acilis, tutma, kapanis});
    const double rss2 = rssMb();
    const int kalan = acik();
    (void)write(ileri[1], "x", 1);
    waitpid(cocuk, nullptr, 0);

    int bildirim = 0;
    for (const auto& o : d->olaylar)
        bildirim += json::jStr(json::Okuyucu(o)["aciklama"]).contains(QStringLiteral("geri çeviriyor")) ? 1 : 0;

    std::printf("tanıtıcı sınırı: %lld; bağlantı: kapı başına %d, %d s\n", static_cast<long long>(sinir), adet,
                saniye);
    std::printf("olay döngüsü en uzun gecikme: saldırıdan önce %.1f ms, saldırıda %.1f ms (açılırken %.1f, tutulurken "
                "%.1f, kapanırken %.1f)\n",
                sakin, saldiriEnUzun, acilis, tutma, kapanis);
    std::printf("değişiklik günlüğü: önce %lld B, saldırıda %lld B, sonunda %lld B\n",
                static_cast<long long>(gunluk0), static_cast<long long>(gunluk1), static_cast<long long>(gunluk2));
    std::printf("saldırıda biten kayıt: ilk saniyede %d, bütününde %d\n", kayit1 - kayit0, kayit2 - kayit0);
    std::printf("tutulan bağlantı (ajan, tv, pool, ek kasa): %d %d %d %d; sonuncusu saldırıdan %lld ms sonra gitti, "
                "kalan %d\n",
                tutulan[0], tutulan[1], tutulan[2], tutulan[3], static_cast<long long>(gitti), kalan);
    std::printf("yazılan bildirim olayı: %d\n", bildirim);
    std::printf("bellek (RSS): önce %.1f MB, saldırıda %.1f MB, sonra %.1f MB\n", rss0, rss1, rss2);
    const bool tamam = saldiriEnUzun <= 100.0 && kayit2 - kayit0 >= saniye - 1 && kalan == 0;
    std::printf("%s\n", tamam ? "TAMAM" : "OLMADI");
    return tamam ? 0 : 2;
}

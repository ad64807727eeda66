// The register under a flood from the venue's network.
//   dare_ag_saldirisi_olcumu [connections per port = 2000] [seconds held = 5]
//                            [seconds of the WebSocket flood = 20]
//                            [seconds of the guessing = 30]
// The agent, TV, pool-tablet and secondary-register servers run on loopback
// with the data-file keeper saving into a temporary folder. A child process
// opens the given number of connections to each port, each from its own
// loopback address (127.x.y.z), sends half a request head on each and holds
// them, then closes them all. Meanwhile the register changes its store every
// second. Printed: the event loop's longest stall (how late a 5 ms timer
// fired), whether the change log kept growing during the attack, the
// connections the servers held, the notices they wrote, and the resident
// memory before, during and after the attack.
//
// Then the venue's own devices under a flood: a paired agent and a paired
// secondary register (one change a second, each over a connection of its
// own) while the child keeps the given number of connections per port open
// from eight addresses (127.0.0.2-9), WebSocket handshakes left unpaired on
// the three WebSocket ports and half heads on the secondary-register port,
// opening a new one for each the register closes. Printed: the register's
// changes answered within 1 s, and whether the agent stayed connected.
//
// Last, guessing: the child sends wrong pairing codes on all four ports from
// changing addresses (127.2.x.y), 200 at a time per port, as fast as they
// are answered. Printed per port: the codes open on it, the guesses sent,
// the wrong codes the register compared and their rate, and the expected
// time to find the first of the open codes at that rate; how long the
// paired agent took to come back with its code, and a new agent and a new
// secondary register (its own client, trying again 2 s after each
// refusal) to pair with a right code, meanwhile and once the guessing
// stopped; and the events written of attempts that waited or were turned
// away, per port.

#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dosya_yazici.h"
#include "data/ek_dare_ayari.h"
#include "data/net/ek_dare_istemci.h"
#include "data/kalici_kayit.h"
#include "data/net/ek_dare_sunucusu.h"
#include "data/net/http_sunucusu.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/net/ajan_sunucusu.h"
#include "data/pool/qor_pool.h"
#include "data/tv/qor_tv.h"
#include "data/parcalar/islem_kapisi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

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
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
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

// The paths of the ports' WebSocket handshakes (none on the last one, the
// secondary registers').
constexpr std::array<const char*, portSayisi> yollar{"/jova", "/tv", "/pool", nullptr};

// One of the attacker's connections.
struct Hat
{
    int fd = -1;
    int kapi = 0;
    int durum = 0; // 0 connecting, 1 waiting for the handshake's answer, 2 said its piece
    char okunan[512];
    int dolu = 0;
};

// The floods after the first: `adet` connections per port kept open for
// `saniye` seconds, each opened again as soon as the register closes it (at
// most 20 a port in each 10 ms). Without `tahmin`: a WebSocket handshake on
// the WebSocket ports, half a head on the other, from eight addresses. With
// it: a wrong pairing code on every connection, from changing addresses;
// `tahminler` counts them per port.
void sel(const std::array<quint16, portSayisi>& portlar, bool tahmin, int adet, int saniye,
         std::array<qint64, portSayisi>& tahminler)
{
    std::vector<Hat> hatlar(std::size_t(adet) * portSayisi);
    std::vector<pollfd> p(hatlar.size());
    quint32 adresNo = 0;
    const auto ac = [&](Hat& h) {
        h.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        h.durum = 0;
        h.dolu = 0;
        if (h.fd < 0)
            return;
        sockaddr_in kaynak{};
        kaynak.sin_family = AF_INET;
        const quint32 n = adresNo++;
        kaynak.sin_addr.s_addr = tahmin ? htonl((127u << 24) | (2u << 16) | ((n / 250) % 250) << 8 | (n % 250 + 1))
                                        : htonl((127u << 24) | (2 + n % 8));
        (void)bind(h.fd, reinterpret_cast<sockaddr*>(&kaynak), sizeof kaynak);
        sockaddr_in hedef{};
        hedef.sin_family = AF_INET;
        hedef.sin_port = htons(portlar[std::size_t(h.kapi)]);
        hedef.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        (void)connect(h.fd, reinterpret_cast<sockaddr*>(&hedef), sizeof hedef);
    };
    const auto kapat = [](Hat& h) {
        if (h.fd >= 0)
            close(h.fd);
        h.fd = -1;
    };
    quint32 kodNo = 0;
    // A wrong code: below 100000, which no device's code is.
    const auto kod = [&kodNo] {
        char k[8];
        std::snprintf(k, sizeof k, "%06u", kodNo++ % 100000);
        return std::string(k);
    };
    const auto gonder = [](const Hat& h, const std::string& m) { (void)send(h.fd, m.data(), m.size(), MSG_NOSIGNAL); };
    const auto ilkParca = [&](Hat& h) {
        const char* yol = yollar[std::size_t(h.kapi)];
        if (yol) {
            gonder(h, std::string("GET ") + yol
                          + " HTTP/1.1\r\nHost: kasa\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
            h.durum = tahmin ? 1 : 2;
        } else if (tahmin) {
            const std::string govde = "{\"kod\":\"" + kod() + "\",\"ad\":\"x\"}";
            gonder(h, "POST /ekkasa/eslestir HTTP/1.1\r\nHost: kasa\r\nContent-Length: " + std::to_string(govde.size())
                          + "\r\n\r\n" + govde);
            ++tahminler[std::size_t(h.kapi)];
            h.durum = 2;
        } else {
            gonder(h, "POST /ekkasa/komut HTTP/1.1\r\nHost: kasa\r\n");
            h.durum = 2;
        }
    };
    // A masked text frame with the hello.
    const auto merhaba = [&](Hat& h) {
        const std::string yuk = "{\"tip\":\"merhaba\",\"kod\":\"" + kod() + "\",\"cihaz\":\"x\"}";
        std::string c;
        c += char(0x81);
        c += char(0x80 | int(yuk.size()));
        const char maske[4] = {0x11, 0x22, 0x33, 0x44};
        c.append(maske, 4);
        for (std::size_t i = 0; i < yuk.size(); ++i)
            c += char(yuk[i] ^ maske[i % 4]);
        gonder(h, c);
        ++tahminler[std::size_t(h.kapi)];
        h.durum = 2;
    };
    for (std::size_t i = 0; i < hatlar.size(); ++i)
        hatlar[i].kapi = int(i / std::size_t(adet));
    std::array<int, portSayisi> acilan{};
    for (Hat& h : hatlar)
        if (acilan[std::size_t(h.kapi)]++ < 200)
            ac(h);
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(saniye);
    while (std::chrono::steady_clock::now() < son) {
        for (std::size_t i = 0; i < hatlar.size(); ++i)
            p[i] = pollfd{hatlar[i].fd, short(hatlar[i].durum == 0 ? POLLOUT : POLLIN), 0};
        (void)poll(p.data(), p.size(), 10);
        for (std::size_t i = 0; i < hatlar.size(); ++i) {
            Hat& h = hatlar[i];
            if (h.fd < 0 || p[i].revents == 0)
                continue;
            if (h.durum == 0 && (p[i].revents & POLLOUT) && !(p[i].revents & (POLLERR | POLLHUP))) {
                ilkParca(h);
                continue;
            }
            char tampon[4096];
            const ssize_t n = (p[i].revents & POLLIN) ? recv(h.fd, tampon, sizeof tampon, 0) : 0;
            if (n <= 0 && !(n < 0 && errno == EAGAIN)) {
                kapat(h);
                continue;
            }
            if (h.durum == 1) {
                const int al = std::min<int>(int(n), int(sizeof h.okunan) - 1 - h.dolu);
                std::memcpy(h.okunan + h.dolu, tampon, std::size_t(std::max(al, 0)));
                h.dolu += std::max(al, 0);
                h.okunan[h.dolu] = 0;
                if (std::strstr(h.okunan, "\r\n\r\n")) {
                    if (std::strncmp(h.okunan, "HTTP/1.1 101", 12) == 0)
                        merhaba(h);
                    else
                        kapat(h);
                }
            }
        }
        // The closed ones are opened again, a few at a time.
        std::array<int, portSayisi> yeni{};
        for (Hat& h : hatlar)
            if (h.fd < 0 && yeni[std::size_t(h.kapi)]++ < 20)
                ac(h);
    }
    for (Hat& h : hatlar)
        kapat(h);
}

// The attacker: plain sockets, no Qt. Reads the ports, opens the
// connections, says 'A', holds them, closes them, says 'B'.
[[noreturn]] void saldirgan(int oku, int yaz, int adet, int saniye, int seliSaniye, int tahminSaniye)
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
    if (read(oku, &c, 1) != 1 || c != '2')
        _exit(0);
    std::array<qint64, portSayisi> sayac{};
    sel(portlar, false, adet, seliSaniye, sayac);
    (void)write(yaz, "C", 1);
    if (read(oku, &c, 1) != 1 || c != '3')
        _exit(0);
    sel(portlar, true, 200, tahminSaniye, sayac);
    (void)write(yaz, sayac.data(), sizeof sayac);
    (void)read(oku, &c, 1);
    _exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    const int adet = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int saniye = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const int seliSaniye = argc > 3 ? std::max(1, atoi(argv[3])) : 20;
    const int tahminSaniye = argc > 4 ? std::max(1, atoi(argv[4])) : 30;
    int ileri[2], geri[2];
    if (pipe(ileri) != 0 || pipe(geri) != 0)
        return 1;
    const pid_t cocuk = fork();
    if (cocuk == 0) {
        close(ileri[1]);
        close(geri[0]);
        saldirgan(ileri[0], geri[1], adet, saniye, seliSaniye, tahminSaniye);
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

    // The venue's own devices: two agent stations, and a secondary register
    // with its table, a product and a manager who signs in on it.
    for (const QString& id : {QStringLiteral("olcum_pc1"), QStringLiteral("olcum_pc2")}) {
        Station s;
        s.id = id;
        s.name = id;
        s.psType = QStringLiteral("PC");
        s.alan = QStringLiteral("Ana salon");
        d->masalar.append(s);
    }
    const QString ajanKodu = d->simKodu(QStringLiteral("olcum_pc1"));
    const QString yeniAjanKodu = d->simKodu(QStringLiteral("olcum_pc2"));
    Station ekMasa;
    ekMasa.id = QStringLiteral("olcum_ps");
    ekMasa.name = QStringLiteral("Ölçüm masası");
    ekMasa.psType = QStringLiteral("PS5");
    d->masalar.append(ekMasa);
    Product cay;
    cay.id = QStringLiteral("olcum_cay");
    cay.name = QStringLiteral("Ölçüm çayı");
    cay.price = 1500;
    cay.stokTakibi = false;
    d->urunler.append(cay);
    Kullanici yonetici;
    yonetici.id = QStringLiteral("olcum_yonetici");
    yonetici.ad = QStringLiteral("Ölçüm");
    yonetici.rol = Rol::yonetici;
    yonetici.pinAyarla(QStringLiteral("4826"));
    ayar.kullanicilar.append(yonetici);
    const QByteArray token = "0123456789abcdef0123456789abcdef";
    EkDareCihazi ekKasa;
    ekKasa.id = QStringLiteral("olcum_kasa");
    ekKasa.ad = QStringLiteral("Ölçüm kasası");
    ekKasa.tokenOzeti = EkDareCihazi::tokenOzetiYap(QString::fromLatin1(token));
    ekKasa.masalar = QStringList{ekMasa.id};
    ayar.ekKasalar.append(ekKasa);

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

    // --- the venue's own devices under a flood of WebSockets -------------
    const QString oturum = EkDareIslemleri::ekDareOturumAc(*d, yonetici.anahtar(), ekKasa);
    // A command of the secondary register over a connection of its own; told
    // its latency and whether it was answered 200 (-1 ms: no answer in 5 s).
    const auto komut = [&](const char* tur, json::Object veri, std::function<void(qint64, bool)> bitince) {
        auto* s = new QTcpSocket;
        auto t = std::make_shared<QElapsedTimer>();
        t->start();
        auto cevap = std::make_shared<QByteArray>();
        auto bitti = std::make_shared<bool>(false);
        const auto son = [s, t, cevap, bitti, bitince](bool zaman) {
            if (*bitti)
                return;
            *bitti = true;
            *cevap += s->readAll();
            bitince(zaman ? -1 : t->elapsed(), cevap->startsWith("HTTP/1.1 200"));
            s->deleteLater();
        };
        veri["oturum"] = json::str(oturum);
        const QByteArray govde =
            QByteArray::fromStdString(json::yaz(json::Object{{"tur", tur}, {"veri", std::move(veri)}}));
        QObject::connect(s, &QTcpSocket::connected, s, [s, govde, &token] {
            s->write("POST /ekkasa/komut HTTP/1.1\r\nHost: kasa\r\nx-token: " + token
                     + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(govde.size())
                     + "\r\n\r\n" + govde);
        });
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, cevap] { *cevap += s->readAll(); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [son] { son(false); });
        QObject::connect(s, &QTcpSocket::errorOccurred, s, [son] { son(false); });
        QTimer::singleShot(5000, s, [son] { son(true); });
        s->connectToHost(QHostAddress::LocalHost, ek.webSunucusu()->port());
    };
    const json::Object masa{{"masa", json::str(ekMasa.id)}};
    bool acildi = false;
    {
        json::Object v = masa;
        v["dakika"] = 60;
        bool bitti = false;
        komut("ac", v, [&](qint64, bool ok) {
            bitti = true;
            acildi = ok;
        });
        while (!bitti)
            bekle(10);
    }
    // The agent pairs with its station's code.
    std::unique_ptr<QWebSocket> ajan;
    bool ajanEslesti = false;
    bool ajanKoptu = false;
    const auto ajanAc = [&](const QString& kod, bool& eslesti, bool& koptu) {
        auto ws = std::make_unique<QWebSocket>();
        eslesti = false;
        koptu = false;
        QObject::connect(ws.get(), &QWebSocket::textMessageReceived, [&eslesti](const QString& m) {
            if (m.contains(QStringLiteral("\"tip\":\"tuz\"")))
                eslesti = true;
        });
        QObject::connect(ws.get(), &QWebSocket::disconnected, [&koptu] { koptu = true; });
        QWebSocket* p = ws.get();
        QObject::connect(ws.get(), &QWebSocket::connected, [p, kod] {
            p->sendTextMessage(QString::fromStdString(
                json::yaz(json::Object{{"tip", "merhaba"}, {"kod", json::str(kod)}, {"cihaz", "Ölçüm"}})));
        });
        ws->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/jova").arg(jova.dinlenenPort())));
        return ws;
    };
    ajan = ajanAc(ajanKodu, ajanEslesti, ajanKoptu);
    {
        QElapsedTimer t;
        t.start();
        while (!ajanEslesti && !ajanKoptu && t.elapsed() < 5000)
            bekle(10);
    }
    const bool ajanBasta = ajanEslesti && !ajanKoptu;

    (void)write(ileri[1], "2", 1);
    int komutSayisi = 0;
    int birSaniyede = 0;
    int cevaplanan = 0;
    int bekleyen = 0;
    qint64 komutEnUzun = 0;
    std::vector<qint64> sureler; // each change's answer in ms, -1 for none
    QTimer ekKasaTik;
    QObject::connect(&ekKasaTik, &QTimer::timeout, [&] {
        ++komutSayisi;
        ++bekleyen;
        json::Object v = masa;
        v["urun"] = json::str(cay.id);
        komut("urun", v, [&](qint64 ms, bool ok) {
            --bekleyen;
            sureler.push_back(ok ? ms : -1);
            if (ms >= 0 && ok) {
                ++cevaplanan;
                birSaniyede += ms <= 1000 ? 1 : 0;
                komutEnUzun = std::max(komutEnUzun, ms);
            }
        });
    });
    enUzun = 0;
    ekKasaTik.start(1000);
    std::array<int, portSayisi> seldeTutulan{};
    QTimer::singleShot(seliSaniye * 500, [&] {
        for (int i = 0; i < portSayisi; ++i)
            seldeTutulan[std::size_t(i)] = sunucular[std::size_t(i)]->acikBaglanti();
    });
    isaretBekle('C');
    ekKasaTik.stop();
    const double selEnUzun = enUzun;
    {
        QElapsedTimer t;
        t.start();
        while (bekleyen > 0 && t.elapsed() < 6000)
            bekle(10);
    }
    const bool ajanKaldi = ajanBasta && !ajanKoptu;

    // --- guessing ----------------------------------------------------------
    const auto yanlislar = [&] {
        return std::array<qint64, portSayisi>{jova.eslesmeSiniri().toplamYanlis(), tv.eslesmeSiniri().toplamYanlis(),
                                              pool.eslesmeSiniri().toplamYanlis(),
                                              ek.eslesmeSiniri().toplamYanlis()};
    };
    bekle(2000);
    const std::array<qint64, portSayisi> yanlis0 = yanlislar();
    std::array<qint64, portSayisi> yanlisYari{};
    (void)write(ileri[1], "3", 1);
    QElapsedTimer tahminSaati;
    tahminSaati.start();
    qint64 yariMs = 0;
    // At 5 s the paired agent leaves and comes back with its code; at 10 s a
    // new agent pairs with its station's code, trying again every 2 s when
    // turned away.
    qint64 geriDonus = -1;
    qint64 yeniEslesme = -1;
    int yeniDeneme = 0;
    bool geriEslesti = false, geriKoptu = false, yeniEslesti = false, yeniKoptu = false;
    std::unique_ptr<QWebSocket> yeniAjan;
    qint64 geriBasi = 0, yeniBasi = 0, yeniSon = 0;
    // A new secondary register pairs with the code the panel shows, through
    // its own client, from 10 s on; refused, it tries again 2 s later.
    EkDareIstemci yeniKasa(EkDareAyari{}, dir.path(), nullptr);
    yeniKasa.korumaAyarla(VeriKoruma(dir.path()));
    const QString ekAdres = QStringLiteral("127.0.0.1:%1").arg(ek.dinlenenPort());
    qint64 kasaEslesme = -1, kasaSon = 0;
    int kasaDeneme = 0;
    bool kasaBekliyor = false;
    QString kasaCevabi;
    const auto kasaDene = [&](qint64 ms) {
        if (kasaEslesme >= 0 || kasaBekliyor || ms - kasaSon < 2000)
            return;
        kasaBekliyor = true;
        ++kasaDeneme;
        yeniKasa.eslestir(ekAdres, ayar.ekDareKoduAl(), QStringLiteral("Yeni kasa"),
                          [&](const std::optional<QString>& h) {
                              kasaBekliyor = false;
                              kasaSon = tahminSaati.elapsed();
                              if (!h)
                                  kasaEslesme = kasaSon;
                              else
                                  kasaCevabi = *h;
                          });
    };
    std::array<qint64, portSayisi> gonderilen{};
    for (;;) {
        const qint64 ms = tahminSaati.elapsed();
        if (!yariMs && ms >= tahminSaniye * 500) {
            yariMs = ms;
            yanlisYari = yanlislar();
        }
        if (geriBasi == 0 && ms >= 5000) {
            ajan->close();
            ajan = ajanAc(ajanKodu, geriEslesti, geriKoptu);
            geriBasi = ms;
        }
        if (geriBasi && geriDonus < 0 && geriEslesti)
            geriDonus = ms - geriBasi;
        if (yeniBasi == 0 && ms >= 10'000)
            yeniBasi = ms;
        if (yeniBasi && yeniEslesme < 0) {
            if (yeniEslesti)
                yeniEslesme = ms - yeniBasi;
            else if ((!yeniAjan || yeniKoptu) && ms - yeniSon >= 2000) {
                yeniAjan = ajanAc(yeniAjanKodu, yeniEslesti, yeniKoptu);
                yeniSon = ms;
                ++yeniDeneme;
            }
        }
        if (yeniBasi)
            kasaDene(ms);
        pollfd p{geri[0], POLLIN, 0};
        if (poll(&p, 1, 0) > 0) {
            if (read(geri[0], gonderilen.data(), sizeof gonderilen) == ssize_t(sizeof gonderilen))
                break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const qint64 tahminMs = tahminSaati.elapsed();
    const std::array<qint64, portSayisi> yanlis1 = yanlislar();
    const bool yeniAjanSelde = yeniEslesme >= 0;
    const bool yeniKasaSelde = kasaEslesme >= 0;
    const int yeniDenemeSelde = yeniDeneme;
    const int kasaDenemeSelde = kasaDeneme;
    (void)write(ileri[1], "x", 1);
    waitpid(cocuk, nullptr, 0);
    // The guessing is over: the new devices keep trying, for two minutes
    // at most.
    for (;;) {
        const qint64 ms = tahminSaati.elapsed();
        if ((yeniEslesme >= 0 && kasaEslesme >= 0) || ms - tahminMs > 120'000)
            break;
        if (yeniEslesme < 0) {
            if (yeniEslesti)
                yeniEslesme = ms - yeniBasi;
            else if ((!yeniAjan || yeniKoptu) && ms - yeniSon >= 2000) {
                yeniAjan = ajanAc(yeniAjanKodu, yeniEslesti, yeniKoptu);
                yeniSon = ms;
                ++yeniDeneme;
            }
        }
        kasaDene(ms);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    int bekletmeOlayi[portSayisi] = {};
    const char* olayTurleri[portSayisi] = {"qor", "qor_tv", "qor_pool", "ekkasa"};
    for (const auto& o : d->olaylar) {
        const json::Okuyucu j(o);
        if (!json::jStr(j["aciklama"]).contains(QStringLiteral("kodu hakkı tükendi")))
            continue;
        for (int i = 0; i < portSayisi; ++i)
            bekletmeOlayi[i] += json::jStr(j["tur"]) == QLatin1String(olayTurleri[i]) ? 1 : 0;
    }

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

    std::printf("\nWebSocket seli: kapı başına %d bağlantı, 8 adresten, %d s; kapanan her biri yeniden açıldı\n", adet,
                seliSaniye);
    std::printf("tutulan bağlantı selin ortasında (ajan, tv, pool, ek kasa): %d %d %d %d\n", seldeTutulan[0],
                seldeTutulan[1], seldeTutulan[2], seldeTutulan[3]);
    const double oran = komutSayisi ? 100.0 * birSaniyede / komutSayisi : 0;
    std::printf("eşleşmiş ek kasa (masa açıldı: %s): %d değişiklikten %d tanesi 1 s içinde cevaplandı (%%%.1f), "
                "cevaplanan %d, en uzun %lld ms\n",
                acildi ? "evet" : "hayır", komutSayisi, birSaniyede, oran, cevaplanan,
                static_cast<long long>(komutEnUzun));
    std::printf("değişikliklerin cevap süreleri (ms):");
    for (const qint64 ms : sureler)
        std::printf(" %lld", static_cast<long long>(ms));
    std::printf("\n");
    std::printf("eşleşmiş ajan: %s\n", !ajanBasta ? "eşleşemedi" : ajanKaldi ? "bağlı kaldı" : "koptu");
    std::printf("olay döngüsü en uzun gecikme selde: %.1f ms\n", selEnUzun);

    std::printf("\nkod tahmini: kapı başına aynı anda 200 bağlantı, değişen adreslerden, %lld ms\n",
                static_cast<long long>(tahminMs));
    const char* adlar[portSayisi] = {"ajan", "tv", "pool", "ek kasa"};
    // Codes a guesser has to go through on average to hit the first of N
    // open codes among C (100000-999999 on the device ports, 000000-999999
    // on the secondary registers'): (C + 1) / (N + 1), N as the port's
    // allowance counts them (at least one).
    const double kodlar[portSayisi] = {900'000, 900'000, 900'000, 1'000'000};
    const qsizetype acikKod[portSayisi] = {jova.eslesmeSiniri().kodSayisi(), tv.eslesmeSiniri().kodSayisi(),
                                           pool.eslesmeSiniri().kodSayisi(), ek.eslesmeSiniri().kodSayisi()};
    for (int i = 0; i < portSayisi; ++i) {
        const auto k = std::size_t(i);
        const qint64 karsilastirilan = yanlis1[k] - yanlis0[k];
        const double ikinciYari = double(yanlis1[k] - yanlisYari[k]) / (double(tahminMs - yariMs) / 1000.0);
        const double deneme = (kodlar[k] + 1) / (double(acikKod[k]) + 1);
        const double gun = ikinciYari > 0 ? deneme / ikinciYari / 86400.0 : 0;
        std::printf("%-8s açık kod %lld, gönderilen tahmin %lld, karşılaştırılan yanlış kod %lld (ilk yarıda %lld, "
                    "ikinci yarıda saniyede %.3f); bu hızla ilk kod ortalama %.0f günde bulunur\n",
                    adlar[i], static_cast<long long>(acikKod[k]), static_cast<long long>(gonderilen[k]),
                    static_cast<long long>(karsilastirilan), static_cast<long long>(yanlisYari[k] - yanlis0[k]),
                    ikinciYari, gun);
    }
    std::printf("tahmin selinde eşleşmiş ajanın koduyla geri dönüşü: %lld ms\n", static_cast<long long>(geriDonus));
    // When a new device paired, from the absolute time of the guessing's
    // clock: after its first try while the guessing lasted, else after the
    // guessing stopped.
    const auto sure = [&](bool selde, qint64 an) {
        if (an < 0)
            return std::string("olmadı");
        return selde ? "ilk denemesinden " + std::to_string(an - yeniBasi) + " ms sonra, selde"
                     : "sel bittikten " + std::to_string(an - tahminMs) + " ms sonra";
    };
    std::printf("tahmin selinde yeni bir ajanın doğru kodla eşleşmesi (10. saniyeden, 2 s arayla): %s "
                "(selde %d deneme, toplam %d)\n",
                sure(yeniAjanSelde, yeniEslesme < 0 ? -1 : yeniBasi + yeniEslesme).c_str(), yeniDenemeSelde,
                yeniDeneme);
    std::printf("tahmin selinde yeni bir ek kasanın kendi istemcisiyle eşleşmesi (10. saniyeden, 2 s arayla): %s "
                "(selde %d deneme, toplam %d; son ret: %s)\n",
                sure(yeniKasaSelde, kasaEslesme).c_str(), kasaDenemeSelde, kasaDeneme,
                kasaCevabi.isEmpty() ? "-" : kasaCevabi.toUtf8().constData());
    std::printf("bekleyen ya da geri çevrilen denemeler için yazılan olay (ajan, tv, pool, ek kasa): %d %d %d %d\n",
                bekletmeOlayi[0], bekletmeOlayi[1], bekletmeOlayi[2], bekletmeOlayi[3]);

    const bool tamam = saldiriEnUzun <= 100.0 && kayit2 - kayit0 >= saniye - 1 && kalan == 0 && acildi
                       && oran >= 95.0 && ajanKaldi && geriDonus >= 0;
    std::printf("%s\n", tamam ? "TAMAM" : "OLMADI");
    return tamam ? 0 : 2;
}

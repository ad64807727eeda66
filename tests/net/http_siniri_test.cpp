// What a hostile peer on the venue's network cannot take from the register
// through the local-network HTTP layer: a body's time, connections beyond
// the caps, WebSockets that never pair, the descriptors the data file needs,
// and the event loop when the system runs out of descriptors. Raw sockets on
// loopback; other loopback addresses (127.0.0.x) stand for other peers.

#include "data/net/http_sunucusu.h"
#include "ortak/kosul_bekle.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using SoketP = std::unique_ptr<QTcpSocket>;

// A connection from the loopback address `kaynak`.
SoketP baglan(quint16 port, const QString& kaynak = u"127.0.0.1"_s)
{
    auto s = std::make_unique<QTcpSocket>();
    s->bind(QHostAddress(kaynak), 0);
    s->connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(s->waitForConnected(2000)) << kaynak.toStdString();
    return s;
}

// Waits until the server closed the connection.
void kapanmasiniBekle(QTcpSocket& s)
{
    kosul_bekle::bekle([&] { return s.state() != QAbstractSocket::ConnectedState; });
}

// What came back on `s` by the time the server closed it.
QByteArray cevap(QTcpSocket& s)
{
    QByteArray c;
    kosul_bekle::bekle([&] {
        c += s.readAll();
        return s.state() != QAbstractSocket::ConnectedState;
    });
    return c + s.readAll();
}

class HttpSiniriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sunucu.yolEkle("GET", "/durum", [](const http::Istek&, const QHostAddress&) {
            return http::Yanit::json(200, R"({"tamam":true})");
        });
        sunucu.yolEkle("POST", "/sonuc", [](const http::Istek& i, const QHostAddress&) {
            return http::Yanit::metin(200, QByteArray::number(i.govde.size()));
        });
        sunucu.webSocketYolu("/ws");
        http::Sunucu::Zamanlar z;
        z.bas = 5s;
        z.parca = 300ms;
        z.govde = 600ms;
        z.eslesme = 300ms;
        z.dinlenme = 200ms;
        sunucu.zamanlariAyarla(z);
        sunucu.tavanlariAyarla({3, 5});
        sunucu.reddiBildir([this](const QString& neden) { bildirimler << neden; });
        ASSERT_TRUE(sunucu.dinle(QHostAddress::LocalHost, 0));
    }

    http::Sunucu sunucu;
    QStringList bildirimler;
};

TEST_F(HttpSiniriTest, ABodyThatTricklesInMeetsTheWholeBodyDeadline)
{
    // One byte every 100 ms never leaves 300 ms of silence, but the whole
    // body has 600 ms.
    // The answer comes while the body is still coming: the server cut it
    // off before the last of its 40 bytes was sent.
    SoketP s = baglan(sunucu.port());
    s->write("POST /sonuc HTTP/1.1\r\nContent-Length: 40\r\n\r\n");
    QByteArray c;
    int gonderilen = 0;
    for (; gonderilen < 40 && s->state() == QAbstractSocket::ConnectedState && c.isEmpty(); ++gonderilen) {
        s->write("x");
        s->flush();
        QTest::qWait(100);
        c += s->readAll();
    }
    c += cevap(*s);
    EXPECT_TRUE(c.startsWith("HTTP/1.1 408 ")) << c.toStdString();
    EXPECT_LT(gonderilen, 40) << "the whole body came before any answer";
}

TEST_F(HttpSiniriTest, ConnectionsBeyondTheCapsAreRefusedAtOnceAndToldOnce)
{
    std::vector<SoketP> acik;
    for (int i = 0; i < 3; ++i)
        acik.push_back(baglan(sunucu.port(), u"127.0.0.2"_s));
    kosul_bekle::bekle([&] { return sunucu.acikBaglanti() == 3; });

    // A fourth from the same address is closed long before the head's 5 s.
    SoketP fazla = baglan(sunucu.port(), u"127.0.0.2"_s);
    kapanmasiniBekle(*fazla);
    EXPECT_EQ(bildirimler.size(), 1);
    EXPECT_TRUE(bildirimler.value(0).contains(u"127.0.0.2"_s)) << bildirimler.value(0).toStdString();

    // Other addresses fill the port; the next is refused, and not told again.
    acik.push_back(baglan(sunucu.port(), u"127.0.0.3"_s));
    acik.push_back(baglan(sunucu.port(), u"127.0.0.4"_s));
    kosul_bekle::bekle([&] { return sunucu.acikBaglanti() == 5; });
    SoketP portFazla = baglan(sunucu.port(), u"127.0.0.5"_s);
    kapanmasiniBekle(*portFazla);
    EXPECT_EQ(bildirimler.size(), 1);
    for (const SoketP& s : acik)
        EXPECT_EQ(s->state(), QAbstractSocket::ConnectedState);

    // One goes; a new peer is served again.
    acik.front()->abort();
    kosul_bekle::bekle([&] { return sunucu.acikBaglanti() == 4; });
    SoketP yeni = baglan(sunucu.port(), u"127.0.0.5"_s);
    yeni->write("GET /durum HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(cevap(*yeni).startsWith("HTTP/1.1 200 "));
}

TEST_F(HttpSiniriTest, AFloodOfConnectionsIsTakenAFewPerTurnOfTheLoop)
{
    // Forty-five connections wait in the listening queue (which holds them)
    // before the loop turns once.
    sunucu.tavanlariAyarla({1000, 1000});
    std::vector<SoketP> bekleyen;
    for (int i = 0; i < 45; ++i)
        bekleyen.push_back(baglan(sunucu.port()));
    QCoreApplication::processEvents();
    EXPECT_LE(sunucu.acikBaglanti(), 30);
    // They are all taken over the next turns.
    kosul_bekle::bekle([&] { return sunucu.acikBaglanti() == 45; });
}

TEST_F(HttpSiniriTest, AWebSocketThatDoesNotPairInTimeIsClosed)
{
    QSignalSpy yeni(&sunucu, &http::Sunucu::yeniBaglanti);
    QWebSocket bekleyen;
    QWebSocket eslesen;
    bekleyen.open(QUrl(u"ws://127.0.0.1:%1/ws"_s.arg(sunucu.port())));
    kosul_bekle::yeniSinyal(yeni);
    eslesen.open(QUrl(u"ws://127.0.0.1:%1/ws"_s.arg(sunucu.port())));
    kosul_bekle::yeniSinyal(yeni);
    // The second one pairs at once.
    http::Sunucu::tanindi(yeni.at(1).at(0).value<QWebSocket*>());
    kosul_bekle::bekle([&] { return eslesen.state() == QAbstractSocket::ConnectedState; });

    kosul_bekle::bekle([&] { return bekleyen.state() == QAbstractSocket::UnconnectedState; });
    QTest::qWait(400);
    EXPECT_EQ(eslesen.state(), QAbstractSocket::ConnectedState);
}

TEST_F(HttpSiniriTest, AServerThatAnswersEveryRequestAlikeAnswersHandshakesAndBodiesToo)
{
    sunucu.digerleri([](const http::Istek&, const QHostAddress&) { return http::Yanit::metin(200, "herkese"); });
    sunucu.yolEkle("GET", "/onbellek", [](const http::Istek&, const QHostAddress&) {
        http::Yanit y = http::Yanit::metin(200, "x");
        y.basliklar.append(qMakePair(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("max-age=60")));
        return y;
    });
    struct Durum
    {
        const char* ad;
        QByteArray istek;
        QByteArray bas;      // how the answer starts
        QByteArray govde;    // its body
        QByteArray onbellek; // its one Cache-Control line
    } const durumlar[] = {
        {"baska yolda el sikisma",
         "GET /baska HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
         "HTTP/1.1 200 ", "herkese", "Cache-Control: no-store\r\n"},
        {"govdeli post", "POST /neresi HTTP/1.1\r\nContent-Length: 1000\r\n\r\n" + QByteArray(1000, 'a'),
         "HTTP/1.1 200 ", "herkese", "Cache-Control: no-store\r\n"},
        {"kendi onbellegi", "GET /onbellek HTTP/1.1\r\n\r\n", "HTTP/1.1 200 ", "x", "Cache-Control: max-age=60\r\n"},
    };
    for (const Durum& d : durumlar) {
        SoketP s = baglan(sunucu.port());
        s->write(d.istek);
        const QByteArray c = cevap(*s);
        EXPECT_TRUE(c.startsWith(d.bas)) << d.ad << ": " << c.toStdString();
        EXPECT_TRUE(c.endsWith("\r\n\r\n" + d.govde)) << d.ad;
        EXPECT_EQ(c.count("Cache-Control"), 1) << d.ad;
        EXPECT_TRUE(c.contains(d.onbellek)) << d.ad;
    }
}

// The process's descriptor limit, lowered for a test and put back after it.
class TaniticiTavani
{
public:
    explicit TaniticiTavani(rlim_t yumusak)
    {
        getrlimit(RLIMIT_NOFILE, &_eski);
        rlimit r = _eski;
        r.rlim_cur = yumusak;
        setrlimit(RLIMIT_NOFILE, &r);
    }
    ~TaniticiTavani() { setrlimit(RLIMIT_NOFILE, &_eski); }

private:
    rlimit _eski{};
};

// The highest descriptor open now.
int enBuyukTanitici()
{
    const int d = ::open("/dev/null", O_RDONLY);
    ::close(d);
    return d;
}

TEST_F(HttpSiniriTest, TheServersLeaveTheProgramItsOwnDescriptors)
{
    // Room for two connections of the servers beside the ones kept back.
    const TaniticiTavani sinir(rlim_t(http::Sunucu::hepsininAcigi() + 2 + http::Sunucu::ayrilanTanitici));
    ASSERT_GE(rlim_t(http::Sunucu::ayrilanTanitici), rlim_t(enBuyukTanitici() + 16));
    SoketP a = baglan(sunucu.port(), u"127.0.0.2"_s);
    SoketP b = baglan(sunucu.port(), u"127.0.0.3"_s);
    kosul_bekle::bekle([&] { return sunucu.acikBaglanti() == 2; });
    SoketP c = baglan(sunucu.port(), u"127.0.0.4"_s);
    kapanmasiniBekle(*c);
    EXPECT_EQ(sunucu.acikBaglanti(), 2);
    EXPECT_EQ(bildirimler.size(), 1);
}

// Descriptors taken to fill the table, closed however the test ends.
struct DoluTanitici : std::vector<int>
{
    ~DoluTanitici() { bosalt(); }
    void bosalt()
    {
        for (const int d : *this)
            ::close(d);
        clear();
    }
};

TEST_F(HttpSiniriTest, OutOfDescriptorsTheServerRestsAndComesBack)
{
    // The client's socket is made first; then every descriptor of a
    // lowered limit is taken, so that the server's accept finds none. (Had
    // the client to take the last free one, anything that opened a file in
    // between would leave it unable to connect at all.)
    auto s = std::make_unique<QTcpSocket>();
    ASSERT_TRUE(s->bind(QHostAddress(u"127.0.0.2"_s), 0));
    std::optional<TaniticiTavani> sinir;
    sinir.emplace(rlim_t(enBuyukTanitici() + 40));
    DoluTanitici dolu;
    for (int d; (d = ::open("/dev/null", O_RDONLY)) >= 0;)
        dolu.push_back(d);
    ASSERT_FALSE(dolu.empty());
    s->connectToHost(QHostAddress::LocalHost, sunucu.port());
    ASSERT_TRUE(s->waitForConnected(2000));
    s->write("GET /durum HTTP/1.1\r\n\r\n");
    kosul_bekle::bekle([&] { return !bildirimler.isEmpty(); });
    EXPECT_TRUE(bildirimler.front().startsWith(u"sistemde boş dosya tanıtıcısı kalmadı"_s))
        << bildirimler.front().toStdString();

    // Not spinning on the failed accept: it is tried again once a rest is
    // over (200 ms here), not as fast as the loop turns.
    const QList<QTcpServer*> dinleyen = sunucu.findChildren<QTcpServer*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(dinleyen.size(), 1);
    QSignalSpy basarisiz(dinleyen.front(), &QTcpServer::acceptError);
    QTest::qWait(1000);
    EXPECT_LE(basarisiz.size(), 10);

    // A descriptor comes free: the waiting peer is served.
    // (The limit goes back up too: under the lowered one the program's own
    // cap leaves the servers nothing.)
    dolu.bosalt();
    sinir.reset();
    const QByteArray c = cevap(*s);
    EXPECT_TRUE(c.startsWith("HTTP/1.1 200 ")) << c.toStdString();
    EXPECT_EQ(bildirimler.size(), 1);
}

// A flood larger than a short listening queue: while the window's thread is
// busy, the system keeps the connections that arrive in the port's queue. A
// connection the full queue drops is tried again by its peer only a second
// or more later, which is what kept a paired register waiting behind a
// flood; so every one of these must be in the queue at once.
TEST_F(HttpSiniriTest, WhileTheLoopIsBusyAFloodWaitsInTheListeningQueueNotDropped)
{
    constexpr int kac = 3000;
    QFile tavan(u"/proc/sys/net/core/somaxconn"_s);
    if (tavan.open(QIODevice::ReadOnly) && tavan.readAll().trimmed().toInt() < kac)
        GTEST_SKIP() << "the system caps listening queues below " << kac;
    rlimit r{};
    getrlimit(RLIMIT_NOFILE, &r);
    if (r.rlim_max != RLIM_INFINITY && r.rlim_max < rlim_t(kac + 256))
        GTEST_SKIP() << "descriptor limit too low for the flood";
    const TaniticiTavani sinir(rlim_t(kac + 256));
    DoluTanitici soketler;
    sockaddr_in hedef{};
    hedef.sin_family = AF_INET;
    hedef.sin_port = htons(sunucu.port());
    hedef.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> bekleyen;
    for (int i = 0; i < kac; ++i) {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(s, 0);
        soketler.push_back(s);
        (void)::connect(s, reinterpret_cast<const sockaddr*>(&hedef), sizeof hedef);
        bekleyen.push_back({s, POLLOUT, 0});
    }
    // No turn of the loop in between: nothing is accepted. A queued
    // connection completes its handshake; a dropped one never does while
    // nothing is accepted, since its retries meet the same full queue. The
    // wait ends once every one is in; its bound only ends a failing run.
    int kurulan = 0;
    for (int tur = 0; tur < 200 && !bekleyen.empty(); ++tur) {
        ::poll(bekleyen.data(), bekleyen.size(), 50);
        std::erase_if(bekleyen, [&](const pollfd& p) {
            if (!(p.revents & (POLLOUT | POLLERR | POLLHUP)))
                return false;
            int hata = 0;
            socklen_t n = sizeof hata;
            ::getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &hata, &n);
            kurulan += hata == 0 ? 1 : 0;
            return true;
        });
    }
    EXPECT_EQ(kurulan, kac);
}

} // namespace

// The local-network HTTP layer: the head reader on hostile input, and the
// server over loopback with raw sockets for exact bytes and a real
// WebSocket client for the handshake that is handed over.

#include "data/net/http_sunucusu.h"
#include "ortak/kosul_bekle.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using http::Okuma;

namespace {

TEST(HttpBasi, HeadsAsATable)
{
    struct Durum
    {
        const char* ad;
        QByteArray veri;
        Okuma durum;
    } const durumlar[] = {
        {"get", "GET /durum?x=1 HTTP/1.1\r\nHost: a\r\n\r\n", Okuma::tamam},
        {"post", "POST /sonuc HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", Okuma::tamam},
        {"eksik", "GET /durum HTTP/1.1\r\nHost: a\r\n", Okuma::eksik},
        {"surumsuz", "GET /durum\r\n\r\n", Okuma::bozuk},
        {"http2", "GET /durum HTTP/2.0\r\n\r\n", Okuma::bozuk},
        {"iki bosluk", "GET  /durum HTTP/1.1\r\n\r\n", Okuma::bozuk},
        {"yontem", "G(T /durum HTTP/1.1\r\n\r\n", Okuma::bozuk},
        {"hedef", "GET durum HTTP/1.1\r\n\r\n", Okuma::bozuk},
        {"katlanmis", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", Okuma::bozuk},
        {"iki nokta yok", "GET / HTTP/1.1\r\nHost\r\n\r\n", Okuma::bozuk},
        {"adda bosluk", "GET / HTTP/1.1\r\nHost : a\r\n\r\n", Okuma::bozuk},
        {"denetim karakteri", "GET / HTTP/1.1\r\nA: b\x01\r\n\r\n", Okuma::bozuk},
        {"iki uzunluk", "POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", Okuma::bozuk},
        {"ayni iki uzunluk", "POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\n", Okuma::tamam},
        {"eksi uzunluk", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", Okuma::bozuk},
        {"dev uzunluk", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", Okuma::bozuk},
        {"parcali", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", Okuma::uzunlukYok},
        {"buyuk govde", "POST / HTTP/1.1\r\nContent-Length: 65537\r\n\r\n", Okuma::govdeBuyuk},
        {"sinirda govde", "POST / HTTP/1.1\r\nContent-Length: 65536\r\n\r\n", Okuma::tamam},
        {"nul yol", "GET /a%00b HTTP/1.1\r\n\r\n", Okuma::bozuk},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(http::basOku(d.veri).durum, d.durum) << d.ad;

    const http::BasSonucu b = http::basOku("GET /kol%20testi?a=1 HTTP/1.1\r\nHOST: x\r\nUpgrade: WebSocket\r\n"
                                           "Connection: keep-alive, Upgrade\r\n\r\n");
    EXPECT_EQ(b.istek.yol, "/kol testi");
    EXPECT_EQ(b.istek.sorgu, "a=1");
    EXPECT_EQ(b.istek.baslik("host"), "x");
    EXPECT_TRUE(b.istek.yukseltme());
}

TEST(HttpBasi, LimitsOfTheHead)
{
    http::Sinirlar s;
    s.basEnFazla = 64;
    s.baslikEnFazla = 2;
    EXPECT_EQ(http::basOku(QByteArray("GET / HTTP/1.1\r\nA: ") + QByteArray(80, 'x'), s).durum, Okuma::basBuyuk);
    EXPECT_EQ(http::basOku("GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\n\r\n", s).durum, Okuma::basBuyuk);
    EXPECT_EQ(http::basOku("GET / HTTP/1.1\r\nA: 1\r\nB: 2\r\n\r\n", s).durum, Okuma::tamam);
}

class HttpSunucuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sunucu.yolEkle("GET", "/durum", [](const http::Istek&, const QHostAddress&) {
            return http::Yanit::json(200, R"({"tamam":true})");
        });
        sunucu.yolEkle("POST", "/sonuc", [this](const http::Istek& i, const QHostAddress&) {
            ++cagri;
            return http::Yanit::metin(200, QByteArray::number(i.govde.size()));
        });
        sunucu.webSocketYolu("/ws");
        sunucu.zamanlariAyarla({std::chrono::milliseconds(400), std::chrono::milliseconds(200)});
        ASSERT_TRUE(sunucu.dinle(QHostAddress::LocalHost, 0));
    }

    // Sends the bytes in pieces and returns all that came back once the
    // server closed the connection.
    QByteArray gonder(const QList<QByteArray>& parcalar, int beklemeMs = 0)
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, sunucu.port());
        EXPECT_TRUE(s.waitForConnected(2000));
        for (const QByteArray& p : parcalar) {
            s.write(p);
            s.flush();
            QTest::qWait(beklemeMs);
        }
        QByteArray cevap;
        kosul_bekle::bekle([&] {
            cevap += s.readAll();
            return s.state() != QAbstractSocket::ConnectedState;
        });
        cevap += s.readAll();
        return cevap;
    }

    http::Sunucu sunucu;
    int cagri = 0;
};

TEST_F(HttpSunucuTest, RoutesAnswerWholeAndClose)
{
    const QByteArray c = gonder({"GET /durum HTTP/1.1\r\nHost: a\r\n\r\n"});
    EXPECT_TRUE(c.startsWith("HTTP/1.1 200 OK\r\n")) << c.toStdString();
    EXPECT_TRUE(c.contains("Connection: close\r\n"));
    EXPECT_TRUE(c.endsWith("\r\n\r\n{\"tamam\":true}"));

    // A head that comes in several pieces.
    EXPECT_TRUE(gonder({"GET /du", "rum HTTP/1.1\r\nHo", "st: a\r\n\r\n"}, 30).startsWith("HTTP/1.1 200"));

    EXPECT_TRUE(gonder({"GET /yok HTTP/1.1\r\n\r\n"}).startsWith("HTTP/1.1 404 "));
    const QByteArray yanlis = gonder({"DELETE /durum HTTP/1.1\r\n\r\n"});
    EXPECT_TRUE(yanlis.startsWith("HTTP/1.1 405 ")) << yanlis.toStdString();
    EXPECT_TRUE(yanlis.contains("Allow: GET\r\n"));
    EXPECT_TRUE(gonder({"BOZUK\r\n\r\n"}).startsWith("HTTP/1.1 400 "));
    EXPECT_TRUE(gonder({"GET / HTTP/1.1\r\nA: " + QByteArray(20'000, 'x')}).startsWith("HTTP/1.1 431 "));
}

TEST_F(HttpSunucuTest, BodiesAreBoundedAndTimed)
{
    const QByteArray tam(65'536, 'a');
    EXPECT_TRUE(gonder({"POST /sonuc HTTP/1.1\r\nContent-Length: 65536\r\n\r\n", tam.first(30'000), tam.sliced(30'000)})
                    .endsWith("\r\n\r\n65536"));
    // One byte over is refused before a byte of the body is read.
    EXPECT_TRUE(gonder({"POST /sonuc HTTP/1.1\r\nContent-Length: 65537\r\n\r\n"}).startsWith("HTTP/1.1 413 "));
    EXPECT_EQ(cagri, 1);
    // A body that stops coming.
    EXPECT_TRUE(gonder({"POST /sonuc HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"}).startsWith("HTTP/1.1 408 "));
    // A head that never ends.
    EXPECT_TRUE(gonder({"GET /durum HTTP/1.1\r\n"}).startsWith("HTTP/1.1 408 "));
    EXPECT_EQ(cagri, 1);
}

TEST_F(HttpSunucuTest, OversizedBodiesReadThroughAndUnknownRoutesToOneHandler)
{
    QList<QByteArray> diger;
    sunucu.digerleri([&](const http::Istek& i, const QHostAddress&) {
        diger << i.yontem + ' ' + i.yol + ' ' + QByteArray::number(i.govde.size()) + (i.govdeTasti ? " tasti" : "");
        return http::Yanit::metin(404, QByteArray());
    });
    sunucu.fazlasiOkunur(true);
    QByteArray tasan;
    sunucu.yolEkle("POST", "/kucuk", [&](const http::Istek& i, const QHostAddress&) {
        tasan = i.govde + (i.govdeTasti ? "|tasti" : "|tam");
        return http::Yanit::metin(400, QByteArray());
    }, 4);
    const QByteArray c = gonder({"POST /kucuk HTTP/1.1\r\nContent-Length: 10\r\n\r\n", "0123", "456789"}, 20);
    EXPECT_TRUE(c.startsWith("HTTP/1.1 400 ")) << c.toStdString();
    EXPECT_EQ(tasan, "0123|tasti");
    EXPECT_TRUE(gonder({"POST /kucuk HTTP/1.1\r\nContent-Length: 4\r\n\r\nabcd"}).startsWith("HTTP/1.1 400 "));
    EXPECT_EQ(tasan, "abcd|tam");

    EXPECT_TRUE(gonder({"GET /yok HTTP/1.1\r\n\r\n"}).startsWith("HTTP/1.1 404 "));
    EXPECT_TRUE(gonder({"DELETE /durum HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc"}).startsWith("HTTP/1.1 404 "));
    EXPECT_EQ(diger, (QList<QByteArray>{"GET /yok 0", "DELETE /durum 0 tasti"}));
    // The server's own limit still refuses before reading.
    EXPECT_TRUE(gonder({"POST /kucuk HTTP/1.1\r\nContent-Length: 70000\r\n\r\n"}).startsWith("HTTP/1.1 413 "));
}

TEST_F(HttpSunucuTest, WebSocketOnItsPathOnly)
{
    QSignalSpy yeni(&sunucu, &http::Sunucu::yeniBaglanti);
    QWebSocket istemci;
    istemci.open(QUrl(u"ws://127.0.0.1:%1/ws"_s.arg(sunucu.port())));
    kosul_bekle::yeniSinyal(yeni);
    auto* ws = yeni.at(0).at(0).value<QWebSocket*>();
    EXPECT_EQ(yeni.at(0).at(1).toByteArray(), "/ws");
    QSignalSpy gelen(ws, &QWebSocket::textMessageReceived);
    kosul_bekle::bekle([&] { return istemci.state() == QAbstractSocket::ConnectedState; });
    istemci.sendTextMessage(u"merhaba"_s);
    kosul_bekle::yeniSinyal(gelen);
    EXPECT_EQ(gelen.at(0).at(0).toString(), u"merhaba"_s);
    delete ws;

    // The same handshake on another path is answered 404.
    const QByteArray c = gonder({"GET /baska HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"});
    EXPECT_TRUE(c.startsWith("HTTP/1.1 404 ")) << c.toStdString();
}

TEST_F(HttpSunucuTest, APeerThatStopsAnsweringPingsIsDropped)
{
    sunucu.nabizAraligiAyarla(std::chrono::milliseconds(100));
    QSignalSpy yeni(&sunucu, &http::Sunucu::yeniBaglanti);
    // A raw peer makes the handshake and then never answers a ping.
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, sunucu.port());
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write("GET /ws HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    kosul_bekle::yeniSinyal(yeni);
    auto* ws = yeni.at(0).at(0).value<QWebSocket*>();
    QSignalSpy koptu(ws, &QWebSocket::disconnected);
    kosul_bekle::yeniSinyal(koptu);

    // A real client answers the pings and stays.
    QWebSocket istemci;
    istemci.open(QUrl(u"ws://127.0.0.1:%1/ws"_s.arg(sunucu.port())));
    kosul_bekle::yeniSinyal(yeni);
    auto* ws2 = yeni.at(1).at(0).value<QWebSocket*>();
    QSignalSpy koptu2(ws2, &QWebSocket::disconnected);
    EXPECT_FALSE(koptu2.wait(600));
}

} // namespace

#include "data/net/duyurucu.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {

TEST(Duyurucu, AnnouncesAtItsRhythmAndSkipsWhenAskedTo)
{
    QUdpSocket dinleyici;
    ASSERT_TRUE(dinleyici.bind(QHostAddress::LocalHost, 0));
    bool sessiz = false;
    ag::Duyurucu d;
    ASSERT_TRUE(d.baslat(QHostAddress::LocalHost, dinleyici.localPort(), std::chrono::milliseconds(50),
                         [&sessiz]() -> std::optional<QByteArray> {
                             if (sessiz)
                                 return std::nullopt;
                             return QByteArray(R"({"zelvanto":1,"salon":"","port":47800})");
                         }));
    // Nothing before the first interval.
    EXPECT_FALSE(dinleyici.hasPendingDatagrams());
    for (int i = 0; i < 200 && !dinleyici.hasPendingDatagrams(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(dinleyici.hasPendingDatagrams());
    EXPECT_EQ(dinleyici.receiveDatagram().data(), R"({"zelvanto":1,"salon":"","port":47800})");

    sessiz = true;
    QTest::qWait(200);
    while (dinleyici.hasPendingDatagrams())
        dinleyici.receiveDatagram();
    QTest::qWait(200);
    EXPECT_FALSE(dinleyici.hasPendingDatagrams());
    d.durdur();
    EXPECT_FALSE(d.calisiyor());
}

TEST(Duyurucu, AddressesLeaveOutLoopbackAndLinkLocal)
{
    for (const bool sadeceIpv4 : {false, true})
        for (const QString& a : ag::adresler(sadeceIpv4)) {
            const QHostAddress h(a);
            EXPECT_FALSE(h.isNull()) << a.toStdString();
            EXPECT_FALSE(h.isLoopback()) << a.toStdString();
            EXPECT_FALSE(h.isLinkLocal()) << a.toStdString();
            if (sadeceIpv4) {
                EXPECT_EQ(h.protocol(), QAbstractSocket::IPv4Protocol);
            }
        }
}

} // namespace

// The venue's own devices on the register's local-network ports, with real
// WebSockets on loopback: a device that comes and goes for ever keeps being
// taken, a port full of connections still takes a paired peer, and a code
// is compared only while the port's allowance of wrong codes has room.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"
#include "data/net/ek_dare_sunucusu.h"
#include "data/net/http_sunucusu.h"
#include "data/pool/qor_pool.h"
#include "data/tv/qor_tv.h"
#include "http_yardim.h"
#include "ortak/kosul_bekle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString tipi(const json::Object& o)
{
    return json::jStr(json::Okuyucu(o)["tip"]);
}

// Runs the loop until `kosul` holds or `ms` pass, waking as events come
// (not in steps of 10 ms: the loops below wait thousands of times).
bool bekle(const std::function<bool()>& kosul, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!kosul()) {
        if (t.elapsed() >= ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// A device of the venue: a WebSocket on one of the ports that keeps what
// it receives.
class Cihaz
{
public:
    Cihaz(quint16 port, const QByteArray& yol)
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& m) {
            if (const auto v = json::coz(m.toStdString()); v && v->is_object())
                gelen.push_back(v->get_object());
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { kapandi = true; });
        ws.open(QUrl(u"ws://127.0.0.1:"_s + QString::number(port) + QString::fromLatin1(yol)));
        baglandi = bekle([this] { return ws.state() == QAbstractSocket::ConnectedState || kapandi; }, 5000) && !kapandi;
    }
    void merhaba(const QString& kod)
    {
        ws.sendTextMessage(QString::fromStdString(
            json::yaz(json::Object{{"tip", "merhaba"}, {"kod", json::str(kod)}, {"cihaz", "Cihaz"}})));
    }
    // Waits for the first message (or the end); its kind, "" for none.
    // With `ms`, at most that long.
    QString ilk(int ms = -1)
    {
        const auto geldi = [this] { return !gelen.empty() || kapandi; };
        if (ms < 0)
            kosul_bekle::bekle(geldi);
        else
            (void)bekle(geldi, ms);
        return gelen.empty() ? QString() : tipi(gelen.front());
    }
    void kapanmasiniBekle()
    {
        kosul_bekle::bekle([this] { return kapandi; });
    }

    QWebSocket ws;
    std::vector<json::Object> gelen;
    bool baglandi = false;
    bool kapandi = false;
};

// A hostile peer at a loopback address of its own: a raw connection that
// makes the WebSocket handshake on `yol` and then says nothing (or, with no
// path, holds half a request head).
class Yabanci
{
public:
    Yabanci(quint16 port, const QString& kaynak, const QByteArray& yol)
    {
        s.bind(QHostAddress(kaynak), 0);
        s.connectToHost(QHostAddress::LocalHost, port);
        if (!s.waitForConnected(2000))
            return;
        if (yol.isEmpty()) {
            s.write("POST /ekkasa/komut HTTP/1.1\r\nHost: kasa\r\n");
            s.flush();
            acik = true;
            return;
        }
        s.write("GET " + yol
                + " HTTP/1.1\r\nHost: kasa\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        s.flush();
        acik = QTest::qWaitFor(
            [this] {
                okunan += s.readAll();
                return okunan.startsWith("HTTP/1.1 101") || s.state() != QAbstractSocket::ConnectedState;
            },
            3000)
               && okunan.startsWith("HTTP/1.1 101");
    }
    bool kapali() const { return s.state() != QAbstractSocket::ConnectedState; }

    QTcpSocket s;
    QByteArray okunan;
    bool acik = false;
};

class YerelAgTest : public ::testing::Test
{
protected:
    // A WebSocket port of the register and what pairing on it looks like.
    struct Kapi
    {
        const char* ad;
        QByteArray yol;
        QString kod;    // a right code
        QString basari; // the first message after a pairing
        std::function<http::Sunucu*()> web;
        std::function<ag::EslesmeSiniri&()> sinir;
    };

    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
            QList<Product>{},
            QList<Station>{dare_test::masa("pc1", "PC 1", "PC"), dare_test::masa("ps1", "PS 1", "PS5"),
                           dare_test::masa("m1", "Masa 1", "Pool")});
        d->ayarlar = &ayar;
        ayar.paket = Paket::multi;
        ayar.isletmeAdi = u"Atlas"_s;
        for (Modul m : {Modul::simulator, Modul::qorTv, Modul::qorPool, Modul::ekDare})
            ayar.moduller[m] = true;
        ayar.ekDareKodu = u"123456"_s;
        d->simKodlari.insert(u"pc1"_s, u"111111"_s);
        AgCihazKaydi tvKaydi;
        tvKaydi.ip = u"10.0.0.11"_s;
        tvKaydi.masaId = u"ps1"_s;
        tvKaydi.tvMarka = u"sony"_s;
        tvKaydi.tvAnahtar = u"psk"_s;
        tvKaydi.tvKod = u"222222"_s;
        d->agCihazlari.ekle(tvKaydi);
        d->poolKodlari.insert(u"m1"_s, u"333333"_s);

        jova = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag ja;
        ja.adres = QHostAddress::LocalHost;
        ja.port = 0;
        ja.duyuruHedefi = QHostAddress::LocalHost;
        ja.duyuruPortu = 9;
        ja.duyuruAraligi = 1h;
        ja.tik = 1h;
        jova->agAyarla(ja);
        tv = std::make_unique<QorTv>(*d, ayar);
        QorTv::Ag ta;
        ta.adres = QHostAddress::LocalHost;
        ta.port = 0;
        ta.duyuruHedefi = QHostAddress::LocalHost;
        ta.duyuruPortu = 9;
        ta.tik = 1h;
        tv->agAyarla(ta);
        pool = std::make_unique<QorPool>(*d, ayar);
        QorPool::Ag pa;
        pa.adres = QHostAddress::LocalHost;
        pa.port = 0;
        pa.tik = 1h;
        pool->agAyarla(pa);
        ek = std::make_unique<EkDareSunucusu>(*d, ayar);
        EkDareSunucusu::Ag ea;
        ea.adres = QHostAddress::LocalHost;
        ea.port = 0;
        ea.duyuruHedefi = QHostAddress::LocalHost;
        ea.duyuruPortu = 9;
        ea.duyuruAraligi = 1h;
        ek->agAyarla(ea);
        ASSERT_TRUE(jova->baslat());
        ASSERT_TRUE(tv->baslat());
        ASSERT_TRUE(pool->baslat());
        ASSERT_TRUE(ek->baslat());
        programdaOnce = http::Sunucu::hepsininAcigi();
    }

    void TearDown() override
    {
        ek.reset();
        pool.reset();
        tv.reset();
        jova.reset();
        saat::serbest();
    }

    std::vector<Kapi> kapilar()
    {
        return {
            {"ajan", "/jova", u"111111"_s, u"tuz"_s, [this] { return jova->webSunucusu(); },
             [this]() -> ag::EslesmeSiniri& { return jova->eslesmeSiniri(); }},
            {"tv", "/tv", u"222222"_s, u"durum"_s, [this] { return tv->webSunucusu(); },
             [this]() -> ag::EslesmeSiniri& { return tv->eslesmeSiniri(); }},
            {"pool", "/pool", u"333333"_s, u"menu"_s, [this] { return pool->webSunucusu(); },
             [this]() -> ag::EslesmeSiniri& { return pool->eslesmeSiniri(); }},
        };
    }

    // A device pairs with the code: whether the pairing's first message came.
    bool eslesir(Cihaz& c, const Kapi& k, const QString& kod)
    {
        if (!c.baglandi)
            return false;
        c.merhaba(kod);
        return c.ilk() == k.basari;
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<JovaSunucu> jova;
    std::unique_ptr<QorTv> tv;
    std::unique_ptr<QorPool> pool;
    std::unique_ptr<EkDareSunucusu> ek;
    int programdaOnce = 0;
};

TEST_F(YerelAgTest, ADeviceThatPairsAndLeavesFiveHundredTimesIsTakenEveryTimeAndGivesItsSlotBack)
{
    for (const Kapi& k : kapilar()) {
        SCOPED_TRACE(k.ad);
        http::Sunucu* web = k.web();
        int alinan = 0;
        for (int i = 0; i < 500 && alinan == i; ++i) {
            Cihaz c(web->port(), k.yol);
            if (!eslesir(c, k, k.kod))
                break;
            ++alinan;
            c.ws.close();
            c.kapanmasiniBekle();
        }
        EXPECT_EQ(alinan, 500);
        kosul_bekle::bekle([&] { return web->acikBaglanti() == 0; });
        EXPECT_EQ(web->adrestekiAcik(QHostAddress::LocalHost), 0);
    }
    kosul_bekle::bekle([&] { return http::Sunucu::hepsininAcigi() == programdaOnce; });
}

TEST_F(YerelAgTest, UpgradesThatEndHoweverTheyEndLeaveTheirPortOpenToARightCode)
{
    for (const Kapi& k : kapilar()) {
        SCOPED_TRACE(k.ad);
        http::Sunucu* web = k.web();
        http::Sunucu::Zamanlar z = web->zamanlar();
        z.eslesme = 50ms;
        web->zamanlariAyarla(z);
        // 256 upgrades in all, in rounds of 64 (the most one address holds):
        // closed by the device, dropped by it, and closed by the pairing
        // deadline.
        for (int tur = 0; tur < 4; ++tur) {
            std::vector<std::unique_ptr<Cihaz>> cihazlar;
            for (int i = 0; i < 64; ++i) {
                cihazlar.push_back(std::make_unique<Cihaz>(web->port(), k.yol));
                ASSERT_TRUE(cihazlar.back()->baglandi) << tur << "/" << i;
            }
            for (auto& c : cihazlar) {
                if (tur == 0)
                    c->ws.close();
                else if (tur == 1)
                    c->ws.abort();
            }
            for (auto& c : cihazlar) {
                if (tur != 1) {
                    c->kapanmasiniBekle();
                }
            }
            kosul_bekle::bekle([&] { return web->acikBaglanti() == 0; });
        }
        z.eslesme = 30s;
        web->zamanlariAyarla(z);
        Cihaz c(web->port(), k.yol);
        EXPECT_TRUE(eslesir(c, k, k.kod));
    }
}

TEST_F(YerelAgTest, APortAtItsCapTakesAPairedPeerByClosingTheOldestUnpairedConnection)
{
    for (const Kapi& k : kapilar()) {
        SCOPED_TRACE(k.ad);
        http::Sunucu* web = k.web();
        web->tavanlariAyarla({64, 4});
        Cihaz eslesmis(web->port(), k.yol);
        ASSERT_TRUE(eslesir(eslesmis, k, k.kod));
        // Three strangers fill the port; a fourth is refused.
        std::vector<std::unique_ptr<Yabanci>> yabancilar;
        for (int i = 2; i <= 4; ++i) {
            yabancilar.push_back(std::make_unique<Yabanci>(web->port(), u"127.0.0."_s + QString::number(i), k.yol));
            ASSERT_TRUE(yabancilar.back()->acik) << i;
        }
        kosul_bekle::bekle([&] { return web->acikBaglanti() == 4; });
        Yabanci fazla(web->port(), u"127.0.0.5"_s, k.yol);
        EXPECT_FALSE(fazla.acik);

        // The paired device's address comes again (the device reconnecting,
        // or another at the same address): taken, and the oldest stranger
        // makes room.
        Cihaz yeni(web->port(), k.yol);
        EXPECT_TRUE(eslesir(yeni, k, k.kod));
        kosul_bekle::bekle([&] { return yabancilar[0]->kapali(); });
        EXPECT_FALSE(yabancilar[1]->kapali());
        EXPECT_FALSE(yabancilar[2]->kapali());
        eslesmis.ws.close();
        yeni.ws.close();
        eslesmis.kapanmasiniBekle();
        yeni.kapanmasiniBekle();
        web->tavanlariAyarla({64, 256});
    }
}

TEST_F(YerelAgTest, APairedSecondaryRegisterIsServedOnAFullPort)
{
    const QByteArray token = "0123456789abcdef0123456789abcdef";
    EkDareCihazi kasa;
    kasa.id = u"e1"_s;
    kasa.ad = u"Bar"_s;
    kasa.tokenOzeti = EkDareCihazi::tokenOzetiYap(QString::fromLatin1(token));
    ayar.ekKasalar = {kasa};
    http::Sunucu* web = ek->webSunucusu();
    const auto durum = [&] {
        return http_test::httpIste(web->port(), "GET /ekkasa/durum HTTP/1.1\r\nHost: kasa\r\nx-token: " + token + "\r\n\r\n")
            .first.left(12);
    };
    // The register is heard from once; then strangers fill the port.
    ASSERT_EQ(durum(), "HTTP/1.1 200");
    web->tavanlariAyarla({64, 3});
    std::vector<std::unique_ptr<Yabanci>> yabancilar;
    for (int i = 2; i <= 4; ++i) {
        yabancilar.push_back(std::make_unique<Yabanci>(web->port(), u"127.0.0."_s + QString::number(i), QByteArray()));
        ASSERT_TRUE(yabancilar.back()->acik) << i;
    }
    kosul_bekle::bekle([&] { return web->acikBaglanti() == 3; });
    Yabanci fazla(web->port(), u"127.0.0.5"_s, QByteArray());
    kosul_bekle::bekle([&] { return fazla.kapali(); });

    EXPECT_EQ(durum(), "HTTP/1.1 200");
    EXPECT_TRUE(yabancilar[0]->kapali());
    EXPECT_FALSE(yabancilar[1]->kapali());
    EXPECT_FALSE(yabancilar[2]->kapali());
}

TEST_F(YerelAgTest, ACodeWaitsForTheAllowanceOfWrongCodesAndAKnownDeviceDoesNot)
{
    for (const Kapi& k : kapilar()) {
        SCOPED_TRACE(k.ad);
        http::Sunucu* web = k.web();
        // A device pairs while the allowance is whole; then guesses from
        // thirty other addresses use the allowance up.
        {
            Cihaz once(web->port(), k.yol);
            ASSERT_TRUE(eslesir(once, k, k.kod));
            once.ws.close();
            once.kapanmasiniBekle();
        }
        for (int i = 0; i < 30; ++i)
            k.sinir().yanlis(u"10.1.1."_s + QString::number(i));

        // A wrong code is not compared while the clock stands: no answer,
        // the connection held past the pairing deadline.
        http::Sunucu::Zamanlar z = web->zamanlar();
        z.eslesme = 300ms;
        web->zamanlariAyarla(z);
        Cihaz tahmin(web->port(), k.yol);
        ASSERT_TRUE(tahmin.baglandi);
        tahmin.merhaba(u"999999"_s);
        QTest::qWait(1200);
        EXPECT_TRUE(tahmin.gelen.empty());
        EXPECT_FALSE(tahmin.kapandi);
        // The same address may not wait twice.
        Cihaz ikinci(web->port(), k.yol);
        ASSERT_TRUE(ikinci.baglandi);
        ikinci.merhaba(u"999998"_s);
        ikinci.kapanmasiniBekle();
        EXPECT_NE(ikinci.ilk(0), k.basari);

        // The device that paired before comes back with its code: taken at
        // once, allowance or not.
        Cihaz geri(web->port(), k.yol);
        EXPECT_TRUE(eslesir(geri, k, k.kod));
        EXPECT_TRUE(tahmin.gelen.empty());

        // Six seconds later one more wrong code is allowed: the waiting one
        // is answered.
        saat::ilerletSn(6);
        tahmin.kapanmasiniBekle();
        EXPECT_NE(tahmin.ilk(0), k.basari);
        z.eslesme = 30s;
        web->zamanlariAyarla(z);
        saat::ilerletSn(600);
    }
}

TEST_F(YerelAgTest, WithTenCodesOnAPortAWrongCodeWaitsTenTimesAsLong)
{
    // Ten stations' codes on each device port: a guess is compared with all
    // ten, so the allowance comes back ten times slower.
    for (int i = 2; i <= 10; ++i) {
        const QString id = u"pc"_s + QString::number(i);
        d->simKodlari.insert(id, QString::number(111111 + i));
        d->poolKodlari.insert(u"m"_s + QString::number(i), QString::number(333333 + i));
        AgCihazKaydi r;
        r.ip = u"10.0.0."_s + QString::number(20 + i);
        r.masaId = u"ps1"_s;
        r.tvMarka = u"sony"_s;
        r.tvAnahtar = u"psk"_s;
        r.tvKod = QString::number(222222 + i);
        d->agCihazlari.ekle(r);
    }
    for (const Kapi& k : kapilar()) {
        SCOPED_TRACE(k.ad);
        http::Sunucu* web = k.web();
        for (int i = 0; i < 30; ++i)
            k.sinir().yanlis(u"10.1.1."_s + QString::number(i));
        Cihaz tahmin(web->port(), k.yol);
        ASSERT_TRUE(tahmin.baglandi);
        tahmin.merhaba(u"999999"_s);
        // One station's interval is not enough.
        saat::ilerletSn(6);
        QTest::qWait(1200);
        EXPECT_TRUE(tahmin.gelen.empty());
        EXPECT_FALSE(tahmin.kapandi);
        saat::ilerletSn(54);
        tahmin.kapanmasiniBekle();
        EXPECT_NE(tahmin.ilk(0), k.basari);
        saat::ilerletSn(3600);
    }
}

} // namespace

// Requests to devices of the venue's network over TLS: a certificate nobody
// vouches for is taken from the device at its own address only. Requests
// still out when the program ends go before the application does.

#include "data/net/ag_cihazi.h"
#include "data/net/ag_istek.h"
#include "core/tek_istek.h"
#include "sahte_bulut.h"
#include "ortak/kosul_bekle.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <thread>

using namespace Qt::StringLiterals;

TEST(AgIstek, UnverifiableCertificateOnlyFromTheDeviceAskedAbout)
{
    SahteBulutSunucusu tls(SahteBulutSunucusu::Tur::https);
    struct Durum
    {
        const char* ad;
        QString kendi;
        bool ulasti;
    } const durumlar[] = {
        {"the device's own address", u"127.0.0.1"_s, true},
        {"another device's address", u"127.0.0.2"_s, false},
        {"no exception", QString(), false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ag_istek::Istek r;
        r.adres = QUrl(tls.taban() + u"/setup"_s);
        r.kendiSertifikasi = d.kendi;
        std::optional<ag_istek::Cevap> c;
        ag_istek::gonder(r, [&](const ag_istek::Cevap& x) { c = x; });
        kosul_bekle::bekle([&] { return c.has_value(); });
        EXPECT_EQ(!c->hata.has_value(), d.ulasti);
        EXPECT_EQ(c->durum != 0, d.ulasti);
    }
}

TEST(AgIstek, RouterOverHttpsTakesItsOwnCertificate)
{
    SahteBulutSunucusu tls(SahteBulutSunucusu::Tur::https);
    MikrotikIstemci::port = tls.port();
    AgCihazi c;
    c.tur = AgCihaziTuru::mikrotik;
    c.adres = u"127.0.0.1"_s;
    c.kullanici = u"admin"_s;
    c.https = true;
    std::optional<std::optional<QString>> r;
    MikrotikIstemci(c, u"x"_s).dene([&](std::optional<QString> s) { r = s; });
    kosul_bekle::bekle([&] { return r.has_value(); });
    MikrotikIstemci::port.reset();
    // The fake is no router: it answers, which is the point.
    ASSERT_TRUE(r->has_value());
    EXPECT_TRUE(r->value().startsWith(u"Ağ cihazı cevap vermedi ("_s)) << r->value().toStdString();
}

namespace {

int agIplikleri()
{
    int n = 0;
    const QString gorevler = u"/proc/self/task/"_s;
    for (const QString& t : QDir(gorevler).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(gorevler + t + u"/comm"_s);
        if (f.open(QIODevice::ReadOnly) && f.readAll().startsWith("QNetworkAccess"))
            ++n;
    }
    return n;
}

// In the child, after main has returned and the application is gone. A
// thread that was told to end may take a moment to leave on a busy machine;
// one nobody ended stays.
void agIplikleriniSay()
{
    int n = agIplikleri();
    for (int i = 0; i < 200 && n > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        n = agIplikleri();
    }
    std::printf("KALAN %d\n", n);
    std::fflush(stdout);
}

} // namespace

// DARE_COCUK_ISTEK: requests of both kinds to a server that takes the
// connection and never answers; the test returns while they are out.
TEST(AgIstekCikis, DISABLED_Cocuk)
{
    if (qEnvironmentVariable("DARE_COCUK_ISTEK").isEmpty())
        GTEST_SKIP();
    std::atexit(agIplikleriniSay);
    static QTcpServer sunucu; // lives on after the application, as a leaked peer would
    ASSERT_TRUE(sunucu.listen(QHostAddress::LocalHost));
    static QList<QTcpSocket*> tutulan;
    QObject::connect(&sunucu, &QTcpServer::newConnection, [] {
        while (QTcpSocket* c = sunucu.nextPendingConnection())
            tutulan << c;
    });
    const QUrl adres(u"http://127.0.0.1:"_s + QString::number(sunucu.serverPort()) + u"/x"_s);
    for (int i = 0; i < 3; ++i)
        tek_istek::gonder("GET", adres, {}, 5000, 5000, [](const tek_istek::Sonuc&) { std::puts("CEVAP"); });
    ag_istek::Istek r;
    r.adres = adres;
    ag_istek::gonder(r, [](const ag_istek::Cevap&) { std::puts("CEVAP"); });
    kosul_bekle::bekle([] { return tutulan.size() == 4; });
}

// A request's client runs a network thread of its own. One still out when
// the program ends used to outlive the application and could deliver an
// event into it while it was torn down (a crash at exit, now and then).
TEST(AgIstekCikis, RequestsStillOutEndBeforeTheApplicationUnanswered)
{
    QProcess cocuk;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(u"DARE_COCUK_ISTEK"_s, u"1"_s);
    cocuk.setProcessEnvironment(ortam);
    cocuk.start(QCoreApplication::applicationFilePath(),
                {u"--gtest_filter=AgIstekCikis.DISABLED_Cocuk"_s, u"--gtest_also_run_disabled_tests"_s});
    ASSERT_TRUE(cocuk.waitForFinished(-1));
    const QByteArray cikti = cocuk.readAllStandardOutput();
    EXPECT_EQ(cocuk.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cocuk.exitCode(), 0) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains("[  PASSED  ] 1 test")) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains("KALAN 0")) << cikti.toStdString();
    EXPECT_FALSE(cikti.contains("CEVAP")) << "nobody is left to take an answer";
}

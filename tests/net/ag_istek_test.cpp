// Requests to devices of the venue's network over TLS: a certificate nobody
// vouches for is taken from the device at its own address only.

#include "data/net/ag_cihazi.h"
#include "data/net/ag_istek.h"
#include "sahte_bulut.h"

#include <QTest>

#include <gtest/gtest.h>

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
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.has_value(); }, 15000));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.has_value(); }, 15000));
    MikrotikIstemci::port.reset();
    // The fake is no router: it answers, which is the point.
    ASSERT_TRUE(r->has_value());
    EXPECT_TRUE(r->value().startsWith(u"Ağ cihazı cevap vermedi ("_s)) << r->value().toStdString();
}

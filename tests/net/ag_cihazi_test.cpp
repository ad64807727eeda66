// What a scanned device is taken for: its kind text, whether it looks like
// a television, why a list hides it, and the order of addresses.

#include "data/net/ag_tarayici.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

ag_tarayici::AgCihazi cihaz(const QString& ip)
{
    ag_tarayici::AgCihazi c;
    c.ip = ip;
    return c;
}

} // namespace

TEST(AgCihazi, KindTextTelevisionGuessAndHidingReason)
{
    const QSet<QString> kendi{u"192.168.1.20"_s};
    struct Durum
    {
        const char* ad;
        ag_tarayici::AgCihazi c;
        bool tv;
        QString ozet;
        std::optional<QString> sebep;
    };
    auto ps = cihaz(u"192.168.1.1"_s);
    ps.psDurumu = u"acik"_s;
    ps.cihazAdi = u"PS5-Salon TV"_s; // a console named like a television stays a console
    auto psUyku = cihaz(u"192.168.1.40"_s);
    psUyku.psDurumu = u"dinlenme"_s;
    auto samsung = cihaz(u"192.168.1.41"_s);
    samsung.tvDurumu = u"bekleme"_s;
    auto sdk = cihaz(u"192.168.1.42"_s);
    sdk.sunucu = u"Linux/9.0 UPnP/1.0 Samsung UPnP SDK/1.0"_s;
    auto dialLg = cihaz(u"192.168.1.43"_s);
    dialLg.servisler = {u"urn:dial-multiscreen-org:service:dial:1"_s};
    dialLg.uretici = u"LG Electronics"_s;
    auto dialBilinmez = cihaz(u"192.168.1.44"_s);
    dialBilinmez.servisler = {u"urn:dial-multiscreen-org:service:dial:1"_s};
    dialBilinmez.uretici = u"Acme"_s;
    auto renderer = cihaz(u"192.168.1.45"_s);
    renderer.servisler = {u"urn:schemas-upnp-org:device:MediaRenderer:1"_s};
    renderer.sunucu = u"Vestel/1.0"_s;
    auto kasa = cihaz(u"192.168.1.20"_s);
    auto gecit = cihaz(u"192.168.1.1"_s);
    auto modem = cihaz(u"192.168.1.2"_s);
    modem.cihazTipi = u"urn:schemas-upnp-org:device:InternetGatewayDevice:1"_s;
    auto tplink = cihaz(u"192.168.1.3"_s);
    tplink.uretici = u"TP-Link"_s;
    auto telefon = cihaz(u"192.168.1.50"_s);
    telefon.model = u"Galaxy S23"_s;
    auto yazici = cihaz(u"192.168.1.60"_s);
    yazici.cihazAdi = u"Ofis yazıcısı"_s;

    const Durum durumlar[] = {
        {"console on", ps, false, u"PlayStation · açık"_s, std::nullopt},
        {"console resting", psUyku, false, u"PlayStation · dinlenme modunda"_s, std::nullopt},
        {"television in standby", samsung, true, u"Akıllı TV · beklemede"_s, std::nullopt},
        {"old Samsung server header", sdk, true, u"Akıllı TV"_s, std::nullopt},
        {"DIAL from a TV maker", dialLg, true, u"Akıllı TV"_s, std::nullopt},
        {"DIAL from anyone else", dialBilinmez, false, u"Diğer cihaz"_s, std::nullopt},
        {"renderer from a TV maker", renderer, true, u"Akıllı TV"_s, std::nullopt},
        {"this register", kasa, false, u"Diğer cihaz"_s, u"bu kasa"_s},
        {"gateway address", gecit, false, u"Diğer cihaz"_s, u"modem"_s},
        {"gateway type", modem, false, u"Diğer cihaz"_s, u"modem"_s},
        {"router maker", tplink, false, u"Diğer cihaz"_s, u"modem"_s},
        {"phone model", telefon, false, u"Diğer cihaz"_s, u"telefon"_s},
        {"anything else", yazici, false, u"Diğer cihaz"_s, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(d.c.tv(), d.tv);
        EXPECT_EQ(d.c.ozet(), d.ozet);
        EXPECT_EQ(d.c.gizlemeSebebi(kendi), d.sebep);
    }
}

TEST(AgCihazi, AddressesSortByTheirNumericValue)
{
    QStringList l{u"192.168.1.30"_s, u"192.168.1.4"_s, u"10.0.0.200"_s, u"192.168.1.200"_s};
    std::sort(l.begin(), l.end(),
              [](const QString& a, const QString& b) { return ag_tarayici::ipSira(a) < ag_tarayici::ipSira(b); });
    EXPECT_EQ(l, (QStringList{u"10.0.0.200"_s, u"192.168.1.4"_s, u"192.168.1.30"_s, u"192.168.1.200"_s}));
    EXPECT_EQ(ag_tarayici::ipSira(u"1.2.x.4"_s), (quint64(1) << 24) + (quint64(2) << 16) + 4);
}

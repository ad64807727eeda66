// The network scan: what it reads from each kind of answer, where the sweep
// sends, and whole scans against fake devices on loopback (an SSDP
// responder, a PlayStation, description and television servers).

#include "data/net/ag_tarayici.h"
#include "data/net/http_sunucusu.h"
#include "ortak/kosul_bekle.h"

#include <QNetworkDatagram>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ag_tarayici::AgCihazi tarayiciCihazi(const QString& ip)
{
    ag_tarayici::AgCihazi c;
    c.ip = ip;
    return c;
}

} // namespace

TEST(AgTaramaOkuma, SearchRequestsAndTheirAnswers)
{
    const QByteArray istek = ag_tarayici::ssdpIstegi(u"ssdp:all"_s);
    EXPECT_EQ(istek.size(), 86 + 8);
    EXPECT_EQ(istek, "M-SEARCH * HTTP/1.1\r\nHOST: 239.255.255.250:1900\r\nMAN: \"ssdp:discover\"\r\nMX: 2\r\n"
                     "ST: ssdp:all\r\n\r\n");
    EXPECT_EQ(ag_tarayici::psIstegi().size(), 59);

    const auto b = ag_tarayici::ssdpBasliklari(
        "HTTP/1.1 200 OK\r\nCACHE-CONTROL: max-age=1800\r\n Location : http://10.0.0.5:8080/a.xml \r\n"
        ":no name\r\nST: urn:first\r\nst: urn:second\r\nSERVER: Linux UPnP/1.0 \xC7\r\n\r\n");
    EXPECT_EQ(b.value(u"location"_s), u"http://10.0.0.5:8080/a.xml"_s);
    EXPECT_EQ(b.value(u"st"_s), u"urn:second"_s);
    EXPECT_EQ(b.value(u"server"_s), u"Linux UPnP/1.0 Ç"_s);
    EXPECT_FALSE(b.contains(QString()));
    EXPECT_FALSE(b.contains(u"http/1.1 200 ok"_s));

    struct Durum
    {
        const char* cevap;
        std::optional<std::pair<QString, QString>> okunan;
    } const durumlar[] = {
        {"HTTP/1.1 200 Ok\nhost-id:1\nhost-name:PS5-Salon \nhost-type:PS5\n", std::pair{u"acik"_s, u"PS5-Salon"_s}},
        {"HTTP/1.1 620 Server Standby\nhost-name:PS4\n", std::pair{u"dinlenme"_s, u"PS4"_s}},
        {"HTTP/1.1 200 Ok\n", std::pair{u"acik"_s, QString()}},
        {"HTTP/1.1 404 Not Found\nhost-name:X\n", std::nullopt},
        {"host-name:X\nHTTP/1.1 200 Ok\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(ag_tarayici::psCevabi(d.cevap), d.okunan) << d.cevap;
}

TEST(AgTaramaOkuma, SweepTargets)
{
    const QStringList l = ag_tarayici::psHedefleri(
        {u"192.168.1.20"_s, u"127.0.0.1"_s, u"169.254.3.4"_s, u"fe80::1"_s, u"10.0.0.5"_s, u"300.1.1.1"_s});
    ASSERT_EQ(l.size(), 1 + 2 * (1 + 253));
    EXPECT_EQ(l[0], u"255.255.255.255"_s);
    EXPECT_EQ(l[1], u"192.168.1.255"_s);
    EXPECT_EQ(l[2], u"192.168.1.1"_s);
    EXPECT_EQ(l[254], u"192.168.1.254"_s);
    EXPECT_EQ(l[255], u"10.0.0.255"_s);
    EXPECT_EQ(l.constLast(), u"10.0.0.254"_s);
    EXPECT_FALSE(l.contains(u"192.168.1.20"_s));
    EXPECT_FALSE(l.contains(u"10.0.0.5"_s));
    EXPECT_EQ(ag_tarayici::psHedefleri({}), QStringList{u"255.255.255.255"_s});
}

TEST(AgTaramaOkuma, DescriptionsAndTelevisionAnswers)
{
    const auto a = ag_tarayici::aciklamaOku(
        u"<root><device><upnp:friendlyName> Salon &amp; Bar </upnp:friendlyName><manufacturer>LG</manufacturer>"
        "<modelName></modelName><deviceType>urn:x:MediaRenderer:1</deviceType></device></root>"_s);
    EXPECT_EQ(a.value(u"friendlyName"_s), u"Salon &amp; Bar"_s);
    EXPECT_EQ(a.value(u"manufacturer"_s), u"LG"_s);
    EXPECT_EQ(a.value(u"modelName"_s), QString());
    EXPECT_EQ(a.value(u"deviceType"_s), u"urn:x:MediaRenderer:1"_s);
    // Letter case of the element's name matters.
    EXPECT_EQ(ag_tarayici::aciklamaOku(u"<FriendlyName>x</FriendlyName>"_s).value(u"friendlyName"_s), QString());

    const QStringList sira = ag_tarayici::aciklamaSirasi(
        {u"http://a/1"_s, u"http://a/2.xml"_s, u"http://a/3"_s, u"http://a/4.xml"_s}, 3);
    EXPECT_EQ(sira, (QStringList{u"http://a/2.xml"_s, u"http://a/4.xml"_s, u"http://a/1"_s}));

    struct Durum
    {
        const char* ad;
        bool samsung;
        const char* govde;
        bool okundu;
        QString cihazAdi, uretici, model, tvDurumu;
    } const durumlar[] = {
        {"samsung on", true, R"({"device":{"name":"[TV] Salon","modelName":"QE55","PowerState":"on"},"name":"x"})",
         true, u"[TV] Salon"_s, u"Samsung"_s, u"QE55"_s, u"acik"_s},
        {"samsung standby", true, R"({"device":{"model":22,"PowerState":"Standby"},"name":"Ust"})", true, u"Ust"_s,
         u"Samsung"_s, u"22"_s, u"bekleme"_s},
        {"samsung no state", true, R"({"device":"broken"})", true, u"eski"_s, u"Samsung"_s, u"eski model"_s, u"acik"_s},
        {"samsung not an object", true, R"(["x"])", false, u"eski"_s, u"eski üretici"_s, u"eski model"_s, {}},
        {"cast", false, R"({"name":"Oturma","device_info":{"manufacturer":"TCL","model_name":"C735"}})", true,
         u"Oturma"_s, u"TCL"_s, u"C735"_s, u"acik"_s},
        {"cast bare", false, R"({})", true, u"eski"_s, u"Google Cast"_s, u"Android / Google TV"_s, u"acik"_s},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ag_tarayici::AgCihazi c = tarayiciCihazi(u"10.0.0.9"_s);
        c.cihazAdi = u"eski"_s;
        c.uretici = u"eski üretici"_s;
        c.model = u"eski model"_s;
        const QString govde = QString::fromUtf8(d.govde);
        EXPECT_EQ(d.samsung ? ag_tarayici::samsungCevabi(c, govde) : ag_tarayici::castCevabi(c, govde), d.okundu);
        EXPECT_EQ(c.cihazAdi, d.cihazAdi);
        EXPECT_EQ(c.uretici, d.uretici);
        EXPECT_EQ(c.model, d.model);
        EXPECT_EQ(c.tvDurumu, d.tvDurumu);
    }
}

TEST(AgTaramaOkuma, EndOfAScanSortsAndRemembersNames)
{
    QHash<QString, ag_tarayici::AgCihazi> bilinen;
    ag_tarayici::AgCihazi diger = tarayiciCihazi(u"192.168.1.30"_s);
    ag_tarayici::AgCihazi tv = tarayiciCihazi(u"192.168.1.4"_s);
    tv.tvDurumu = u"acik"_s;
    tv.cihazAdi = u"Salon TV"_s;
    tv.uretici = u"LG"_s;
    tv.model = u"OLED"_s;
    ag_tarayici::AgCihazi ps = tarayiciCihazi(u"192.168.1.200"_s);
    ps.psDurumu = u"acik"_s;
    ag_tarayici::AgCihazi eskiSamsung = tarayiciCihazi(u"192.168.1.5"_s);
    eskiSamsung.sunucu = u"SHP, UPnP/1.0, Samsung UPnP SDK/1.0"_s;
    QList<ag_tarayici::AgCihazi> l = ag_tarayici::tamamla({diger, tv, ps, eskiSamsung}, bilinen);
    QStringList sira;
    for (const ag_tarayici::AgCihazi& c : l)
        sira << c.ip;
    EXPECT_EQ(sira, (QStringList{u"192.168.1.200"_s, u"192.168.1.4"_s, u"192.168.1.5"_s, u"192.168.1.30"_s}));
    EXPECT_EQ(l[2].cihazAdi, u"Samsung TV"_s);
    EXPECT_EQ(l[2].uretici, u"Samsung (eski model)"_s);

    // The next scan finds the television nameless and in standby: the names
    // come back, its state and services are this scan's.
    ag_tarayici::AgCihazi isimsiz = tarayiciCihazi(u"192.168.1.4"_s);
    isimsiz.tvDurumu = u"bekleme"_s;
    l = ag_tarayici::tamamla({isimsiz}, bilinen);
    EXPECT_EQ(l[0].cihazAdi, u"Salon TV"_s);
    EXPECT_EQ(l[0].uretici, u"LG"_s);
    EXPECT_EQ(l[0].model, u"OLED"_s);
    EXPECT_EQ(l[0].tvDurumu, u"bekleme"_s);
    EXPECT_EQ(l[0].ozet(), u"Akıllı TV · beklemede"_s);
}

namespace {

// A device of the network on loopback: answers SSDP searches and the
// PlayStation request with what the test sets, and serves descriptions and
// the television interfaces over HTTP.
class SahteCihaz
{
public:
    SahteCihaz()
    {
        ssdp.bind(QHostAddress::LocalHost, 0);
        ps.bind(QHostAddress::LocalHost, 0);
        bos.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&ssdp, &QUdpSocket::readyRead, [this] {
            while (ssdp.hasPendingDatagrams()) {
                const QNetworkDatagram d = ssdp.receiveDatagram();
                aramalar << d.data();
                if (!d.data().startsWith("M-SEARCH"))
                    continue;
                for (const QByteArray& c : ssdpCevaplari)
                    ssdp.writeDatagram(c, d.senderAddress(), quint16(d.senderPort()));
            }
        });
        QObject::connect(&ps, &QUdpSocket::readyRead, [this] {
            while (ps.hasPendingDatagrams()) {
                const QNetworkDatagram d = ps.receiveDatagram();
                ++psIstekleri;
                if (!psCevabi.isEmpty())
                    ps.writeDatagram(psCevabi, d.senderAddress(), quint16(d.senderPort()));
            }
        });
        web.fazlasiOkunur(true);
        web.digerleri([this](const http::Istek& i, const QHostAddress&) {
            const QByteArray hedef = i.hedef;
            istenen << QString::fromUtf8(hedef);
            return sayfalar.value(hedef, http::Yanit::metin(404, "yok"));
        });
        web.dinle(QHostAddress::LocalHost, 0);
    }

    QString adres(const char* yol) const
    {
        return u"http://127.0.0.1:"_s + QString::number(web.port()) + QString::fromLatin1(yol);
    }
    QByteArray konum(const char* yol, const char* st = "upnp:rootdevice", const char* sunucu = "Linux/5 UPnP/1.0")
    {
        return "HTTP/1.1 200 OK\r\nST: " + QByteArray(st) + "\r\nSERVER: " + sunucu + "\r\nLOCATION: "
               + adres(yol).toUtf8() + "\r\n\r\n";
    }
    YerelAgTarayici tarayici() const
    {
        YerelAgTarayici::Ayar a;
        a.cokluGrup = u"127.0.0.1"_s;
        a.ssdpPortu = ssdp.localPort();
        a.genelYayin = u"127.0.0.1"_s;
        a.psPortlari = {ps.localPort(), bos.localPort()};
        a.psAraligi = std::chrono::milliseconds(100);
        a.kendiAdresler = QStringList();
        a.samsungPortu = web.port();
        a.castPortu = web.port();
        return YerelAgTarayici(a);
    }
    static std::optional<QList<ag_tarayici::AgCihazi>> tara(YerelAgTarayici& t)
    {
        std::optional<std::optional<QList<ag_tarayici::AgCihazi>>> sonuc;
        t.tara(std::chrono::milliseconds(500), [&](std::optional<QList<ag_tarayici::AgCihazi>> l) { sonuc = l; });
        kosul_bekle::bekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(std::nullopt);
    }

    QUdpSocket ssdp, ps, bos;
    http::Sunucu web;
    QList<QByteArray> ssdpCevaplari;
    QByteArray psCevabi;
    QHash<QByteArray, http::Yanit> sayfalar;
    QList<QByteArray> aramalar;
    int psIstekleri = 0;
    QStringList istenen;
};

http::Yanit xml(const QByteArray& govde)
{
    http::Yanit y = http::Yanit::metin(200, govde);
    y.tur = "text/xml";
    return y;
}

class AgTaramasiTest : public ::testing::Test
{
protected:
    void SetUp() override { YerelAgTarayici::_bilinen().clear(); }
    void TearDown() override { YerelAgTarayici::_bilinen().clear(); }
    SahteCihaz c;
};

} // namespace

TEST_F(AgTaramasiTest, ConsoleAnsweringBothProbesIsOneResult)
{
    c.ssdpCevaplari = {c.konum("/dd", "urn:dial-multiscreen-org:service:dial:1"), c.konum("/dd.xml")};
    c.psCevabi = "HTTP/1.1 200 Ok\nhost-name:PS5-Salon\n";
    c.sayfalar.insert("/dd.xml", xml("<root><friendlyName>PlayStation 5</friendlyName>"
                                     "<manufacturer>Sony Interactive</manufacturer><modelName>CFI-1216A</modelName>"
                                     "</root>"));
    c.sayfalar.insert("/dd", xml("<root><friendlyName>Yanlis</friendlyName></root>"));
    YerelAgTarayici t = c.tarayici();
    const auto l = SahteCihaz::tara(t);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->size(), 1);
    const ag_tarayici::AgCihazi& ps = l->constFirst();
    EXPECT_EQ(ps.ip, u"127.0.0.1"_s);
    EXPECT_EQ(ps.psDurumu, u"acik"_s);
    EXPECT_EQ(ps.cihazAdi, u"PS5-Salon"_s);
    EXPECT_EQ(ps.uretici, u"Sony Interactive"_s);
    EXPECT_EQ(ps.model, u"CFI-1216A"_s);
    EXPECT_EQ(ps.aciklamaAdresi, c.adres("/dd.xml"));
    EXPECT_EQ(ps.servisler, (QStringList{u"urn:dial-multiscreen-org:service:dial:1"_s, u"upnp:rootdevice"_s}));
    // The ".xml" address named it; the other was never fetched.
    EXPECT_EQ(c.istenen, QStringList{u"/dd.xml"_s});
    // Three searches; three passes to every target on both ports.
    EXPECT_EQ(c.aramalar.size(), 3);
    EXPECT_EQ(c.psIstekleri, 3);
}

TEST_F(AgTaramasiTest, NamelessDeviceGoesToTheTelevisionProbes)
{
    c.ssdpCevaplari = {c.konum("/bos"), c.konum("/bos2.xml")};
    c.psCevabi = "HTTP/1.1 404 Nope\nhost-name:Hayir\n";
    c.sayfalar.insert("/bos2.xml", xml("<root><modelName>X</modelName></root>"));
    c.sayfalar.insert("/api/v2/", http::Yanit::json(200, R"({"device":{"name":"Salon TV","PowerState":"standby"}})"));
    YerelAgTarayici t = c.tarayici();
    auto l = SahteCihaz::tara(t);
    ASSERT_TRUE(l);
    ASSERT_EQ(l->size(), 1);
    EXPECT_FALSE(l->constFirst().ps());
    EXPECT_EQ(l->constFirst().aciklamaAdresi, c.adres("/bos"));
    EXPECT_EQ(l->constFirst().cihazAdi, u"Salon TV"_s);
    EXPECT_EQ(l->constFirst().ozet(), u"Akıllı TV · beklemede"_s);
    EXPECT_EQ(c.istenen, (QStringList{u"/bos2.xml"_s, u"/bos"_s, u"/api/v2/"_s}));

    // Next time the Samsung interface is silent: the cast interface answers.
    c.sayfalar.remove("/api/v2/");
    c.sayfalar.insert("/setup/eureka_info?params=name,device_info", http::Yanit::json(200, R"({"name":"Oda"})"));
    l = SahteCihaz::tara(t);
    ASSERT_TRUE(l && l->size() == 1);
    EXPECT_EQ(l->constFirst().cihazAdi, u"Oda"_s);
    EXPECT_EQ(l->constFirst().uretici, u"Google Cast"_s);
}

TEST_F(AgTaramasiTest, WhatADeviceCanMakeTheScannerRead)
{
    // A description too long to be one, and more addresses than a device
    // gets fetched.
    QByteArray uzun = "<root><friendlyName>Dev</friendlyName><manufacturer>Acme</manufacturer>";
    uzun += QByteArray(300 * 1024, ' ') + "</root>";
    c.sayfalar.insert("/uzun.xml", xml(uzun));
    c.ssdpCevaplari.append(c.konum("/uzun.xml"));
    for (int i = 0; i < 12; ++i)
        c.ssdpCevaplari.append(c.konum(QByteArray("/d" + QByteArray::number(i)).constData()));
    YerelAgTarayici t = c.tarayici();
    const auto l = SahteCihaz::tara(t);
    ASSERT_TRUE(l && l->size() == 1);
    EXPECT_EQ(l->constFirst().cihazAdi, QString());
    EXPECT_EQ(l->constFirst().uretici, QString());
    QStringList aciklamalar;
    for (const QString& y : c.istenen)
        if (y.startsWith(u"/d"_s) || y.startsWith(u"/uzun"_s))
            aciklamalar << y;
    EXPECT_EQ(aciklamalar.size(), 8);
    EXPECT_EQ(aciklamalar.constFirst(), u"/uzun.xml"_s);
}

TEST_F(AgTaramasiTest, AScannerThatGoesTakesItsScansWithIt)
{
    c.psCevabi = "HTTP/1.1 200 Ok\nhost-name:PS5-Salon\n";
    auto t = std::make_unique<YerelAgTarayici>(c.tarayici());
    bool cevaplandi = false;
    t->tara(std::chrono::milliseconds(300), [&](std::optional<QList<ag_tarayici::AgCihazi>>) { cevaplandi = true; });
    QTest::qWait(50);
    t.reset();
    QTest::qWait(600);
    EXPECT_FALSE(cevaplandi);
}

// The LG driver against a fake webOS set on loopback: the secure port
// refused and the plain one answering, registration with the prompt and
// the client key, commands answered, refused or left unanswered, the set
// closing the connection, and the connection test learning the MACs.

#include "core/dare_test_yardim.h"
#include "data/tv/lg_surucu.h"
#include "ortak/kosul_bekle.h"

#include <QTcpServer>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using dare_test::q;

namespace {

json::Object lgNesnesi(const char* metin)
{
    return json::coz(metin)->get_object();
}

// A webOS set's second-screen port. It answers the registration as told
// (none: silence) after a prompt frame, and each command from its table
// (missing: silence); everything it receives is kept.
class SahteLg
{
public:
    SahteLg()
    {
        EXPECT_TRUE(sunucu.listen(QHostAddress::LocalHost, 0));
        QTcpServer kapali;
        EXPECT_TRUE(kapali.listen(QHostAddress::LocalHost, 0));
        eski = tv::portlar();
        eskiSure = tv::sureler();
        tv::portlar().lgGuvenli = kapali.serverPort();
        tv::portlar().lgDuz = sunucu.serverPort();
        tv::sureler().lgKayit = std::chrono::milliseconds(300);
        tv::sureler().lgKomut = std::chrono::milliseconds(300);
        tv::sureler().onayBekleme = std::chrono::milliseconds(600);
        QObject::connect(&sunucu, &QWebSocketServer::newConnection, [this] {
            QWebSocket* ws = sunucu.nextPendingConnection();
            QObject::connect(ws, &QWebSocket::textMessageReceived, [this, ws](const QString& m) { gelen(ws, m); });
        });
    }
    ~SahteLg()
    {
        tv::portlar() = eski;
        tv::sureler() = eskiSure;
    }

    void gelen(QWebSocket* ws, const QString& m)
    {
        const json::Object o = json::coz(m.toStdString())->get_object();
        const json::Okuyucu j(o);
        if (json::jStr(j["type"]) == u"register"_s) {
            kayitlar.push_back(o);
            gonder(ws, lgNesnesi(R"({"type":"response","id":"kayit","payload":{"pairingType":"PROMPT"}})"));
            gonder(ws, lgNesnesi(R"({"type":"response","id":"baska","payload":{}})"));
            if (kayit)
                gonder(ws, *kayit);
            return;
        }
        const QString uri = json::jStr(j["uri"]);
        istekler << uri;
        if (uri == kopan) {
            ws->close();
            return;
        }
        const auto it = cevaplar.find(uri);
        if (it == cevaplar.end())
            return;
        json::Object c = it->second;
        c["id"] = j["id"];
        gonder(ws, c);
    }
    static void gonder(QWebSocket* ws, const json::Object& o) { ws->sendTextMessage(QString::fromStdString(json::yaz(o))); }

    QWebSocketServer sunucu{u"lg"_s, QWebSocketServer::NonSecureMode};
    std::optional<json::Object> kayit =
        lgNesnesi(R"({"type":"registered","id":"kayit","payload":{"client-key":"yeni-anahtar"}})");
    std::map<QString, json::Object> cevaplar;
    QString kopan;
    std::vector<json::Object> kayitlar;
    QStringList istekler;
    tv::Portlar eski;
    tv::Sureler eskiSure;
};

std::shared_ptr<LgSurucu> lg(const char* anahtar = "")
{
    return std::make_shared<LgSurucu>(q("127.0.0.1"), q(anahtar), QString());
}

std::optional<QString> lgBekle(const std::function<void(tv::Sonuc)>& is, qint64* sure = nullptr)
{
    std::optional<std::optional<QString>> c;
    QElapsedTimer t;
    t.start();
    is([&](const std::optional<QString>& h) { c = h; });
    kosul_bekle::bekle([&] { return c.has_value(); });
    if (sure)
        *sure = t.elapsed();
    return c.value_or(u"bitmedi"_s);
}

} // namespace

TEST(LgSurucuTest, RegistersOverThePlainPortAndLearnsTheKey)
{
    SahteLg tv;
    tv.cevaplar[q("ssap://system/turnOff")] = lgNesnesi(R"({"type":"response","payload":{"returnValue":true}})");
    const auto s = lg();
    EXPECT_EQ(lgBekle([&](tv::Sonuc b) { s->kapat(b); }), std::nullopt);
    EXPECT_EQ(s->yeniAnahtar, q("yeni-anahtar"));
    EXPECT_EQ(tv.istekler, QStringList{q("ssap://system/turnOff")});
    ASSERT_EQ(tv.kayitlar.size(), 1u);
    const json::Object yuk = json::Okuyucu(tv.kayitlar[0])["payload"].get_object();
    EXPECT_FALSE(yuk.contains("client-key"));
    EXPECT_EQ(json::jStr(json::Okuyucu(yuk)["pairingType"]), q("PROMPT"));
    EXPECT_EQ(json::Okuyucu(yuk)["manifest"], json::Value(LgSurucu::tanitim()));

    // A stored key goes along; the same key handed back is nothing new.
    tv.kayit = lgNesnesi(R"({"type":"registered","id":"kayit","payload":{"client-key":"k1"}})");
    const auto s2 = lg("k1");
    EXPECT_EQ(lgBekle([&](tv::Sonuc b) { s2->kapat(b); }), std::nullopt);
    EXPECT_EQ(json::jStr(json::Okuyucu(json::Okuyucu(tv.kayitlar[1])["payload"].get_object())["client-key"]), q("k1"));
    EXPECT_EQ(s2->yeniAnahtar, std::nullopt);
}

TEST(LgSurucuTest, ExchangeEndsWithTheRightSentence)
{
    struct Durum
    {
        const char* ad;
        const char* anahtar;
        std::optional<const char*> kayit;
        std::optional<const char*> cevap;
        bool kopar;
        QString beklenen;
    } const durumlar[] = {
        {"kayit reddi", "k", R"({"type":"error","id":"kayit","error":"403 denied"})", std::nullopt, false,
         u"TV izin vermedi: 403 denied"_s},
        {"anahtarsiz sessiz", "", std::nullopt, std::nullopt, false, LgSurucu::izinSorusu},
        {"anahtarli sessiz", "k", std::nullopt, std::nullopt, false, u"TV cevap vermedi."_s},
        {"komut sessiz", "k", R"({"type":"registered","id":"kayit","payload":{}})", std::nullopt, false,
         u"TV cevap vermedi."_s},
        {"returnValue false", "k", R"({"type":"registered","id":"kayit","payload":{}})",
         R"({"type":"response","payload":{"returnValue":false,"errorText":"no such input"}})", false,
         u"TV işlemi yapmadı: no such input"_s},
        {"hata", "k", R"({"type":"registered","id":"kayit","payload":{}})",
         R"({"type":"error","error":"401 insufficient permissions","payload":{}})", false,
         u"TV işlemi yapmadı: 401 insufficient permissions"_s},
        {"koptu", "k", R"({"type":"registered","id":"kayit","payload":{}})", std::nullopt, true,
         u"TV bağlantısı koptu."_s},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        SahteLg tv;
        tv.kayit = d.kayit ? std::optional<json::Object>(lgNesnesi(*d.kayit)) : std::nullopt;
        if (d.cevap)
            tv.cevaplar[q("ssap://tv/switchInput")] = lgNesnesi(*d.cevap);
        if (d.kopar)
            tv.kopan = q("ssap://tv/switchInput");
        const auto s = lg(d.anahtar);
        EXPECT_EQ(lgBekle([&](tv::Sonuc b) { s->hdmi(2, b); }), d.beklenen);
    }
}

TEST(LgSurucuTest, RefusedCommandStopsTheRestOfTheExchange)
{
    SahteLg tv;
    tv.cevaplar[q("ssap://a")] = lgNesnesi(R"({"type":"response","payload":{"returnValue":false}})");
    tv.cevaplar[q("ssap://b")] = lgNesnesi(R"({"type":"response","payload":{"returnValue":true}})");
    std::optional<QString> hata = u"-"_s;
    bool bitti = false;
    lg("k")->oturum({{q("ssap://a"), std::nullopt}, {q("ssap://b"), std::nullopt}}, std::nullopt,
                    [&](const json::Array& l, const std::optional<QString>& h) {
                        hata = h;
                        bitti = l.empty();
                    });
    kosul_bekle::bekle([&] { return bitti; });
    EXPECT_EQ(hata, q("TV işlemi yapmadı: "));
    QTest::qWait(100);
    EXPECT_EQ(tv.istekler, QStringList{q("ssap://a")});
}

TEST(LgSurucuTest, UnreachableSetAndTheFirstPairingsLongerWait)
{
    {
        SahteLg tv;
        tv.sunucu.close();
        EXPECT_EQ(lgBekle([&](tv::Sonuc b) { lg("k")->kapat(b); }), LgSurucu::ulasilamadi);
    }
    SahteLg tv;
    tv.kayit.reset();
    qint64 sure = 0;
    EXPECT_EQ(lgBekle([&](tv::Sonuc b) { lg()->dene(b); }, &sure), LgSurucu::izinSorusu);
    EXPECT_GE(sure, 550) << "a first pairing waits the prompt's time, not the registration's";
}

TEST(LgSurucuTest, FrontAppAndConnectionTest)
{
    SahteLg tv;
    tv.cevaplar[q("ssap://com.webos.applicationManager/getForegroundAppInfo")] =
        lgNesnesi(R"({"type":"response","payload":{"returnValue":true,"appId":"com.webos.app.hdmi1"}})");
    tv.cevaplar[q("ssap://com.webos.service.update/getCurrentSWInformation")] =
        lgNesnesi(R"({"type":"response","payload":{"returnValue":true,"device_id":"not-a-mac"}})");
    tv.cevaplar[q("ssap://com.webos.service.connectionmanager/getinfo")] = lgNesnesi(
        R"({"type":"response","payload":{"returnValue":true,"wifiMacAddress":"AA:BB:CC:DD:EE:FF","wiredMacAddress":"yok"}})");
    std::optional<std::optional<QString>> onde;
    lg("k")->ondekiUygulama([&](const std::optional<QString>& id) { onde = id; });
    kosul_bekle::bekle([&] { return onde.has_value(); });
    EXPECT_EQ(*onde, q("com.webos.app.hdmi1"));

    const auto s = lg();
    EXPECT_EQ(lgBekle([&](tv::Sonuc b) { s->dene(b); }), std::nullopt);
    EXPECT_EQ(s->yeniMac, q("aa:bb:cc:dd:ee:ff"));
    EXPECT_EQ(s->yeniAnahtar, q("yeni-anahtar"));
    // The second exchange sent the key learned in the first.
    ASSERT_EQ(tv.kayitlar.size(), 3u);
    EXPECT_EQ(json::jStr(json::Okuyucu(json::Okuyucu(tv.kayitlar[2])["payload"].get_object())["client-key"]),
              q("yeni-anahtar"));

    // A failing command gives no app at all, never an empty id.
    tv.cevaplar[q("ssap://com.webos.applicationManager/getForegroundAppInfo")] =
        lgNesnesi(R"({"type":"error","error":"500"})");
    onde.reset();
    lg("k")->ondekiUygulama([&](const std::optional<QString>& id) { onde = id; });
    kosul_bekle::bekle([&] { return onde.has_value(); });
    EXPECT_EQ(*onde, std::nullopt);
}

// The Samsung driver against a fake Tizen set on loopback (its REST port
// and its remote-control channel on the same plain port, the secure port
// refusing): power by the reported state, the token, the prompt's answers
// and silence, the pause after each key, the app's visibility and the
// connection test.

#include "core/dare_test_yardim.h"
#include "data/net/http_sunucusu.h"
#include "data/tv/samsung_surucu.h"
#include "ortak/kosul_bekle.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>
#include <QWebSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using dare_test::q;

namespace {

class SahteSamsung
{
public:
    SahteSamsung()
    {
        sunucu.webSocketYolu("/api/v2/channels/samsung.remote.control");
        sunucu.yolEkle("GET", "/api/v2/", [this](const http::Istek&, const QHostAddress&) {
            ++bilgiSayisi;
            return http::Yanit::json(200, aciklama);
        });
        sunucu.yolEkle("GET", "/api/v2/applications/ZlvnQorTv0.QorTv", [this](const http::Istek&, const QHostAddress&) {
            ++uygulamaSayisi;
            return http::Yanit::json(uygulamaDurumu, uygulamaCevabi);
        });
        QObject::connect(&sunucu, &http::Sunucu::yeniBaglanti, [this](QWebSocket* ws, const QByteArray&) {
            adresler << ws->requestUrl().toString();
            QObject::connect(ws, &QWebSocket::textMessageReceived, [this](const QString& m) {
                gelen.push_back(json::coz(m.toStdString())->get_object());
            });
            for (const QByteArray& f : olaylar)
                ws->sendTextMessage(QString::fromUtf8(f));
        });
        EXPECT_TRUE(sunucu.dinle(QHostAddress::LocalHost, 0));
        QTcpServer kapali;
        EXPECT_TRUE(kapali.listen(QHostAddress::LocalHost, 0));
        eski = tv::portlar();
        eskiSure = tv::sureler();
        tv::portlar().samsungGuvenli = kapali.serverPort();
        tv::portlar().samsungDuz = sunucu.port();
        tv::sureler().samsungTus = std::chrono::milliseconds(150);
        tv::sureler().samsungBaglanti = std::chrono::milliseconds(300);
        tv::sureler().samsungOnay = std::chrono::milliseconds(300);
        tv::sureler().onayBekleme = std::chrono::milliseconds(600);
    }
    ~SahteSamsung()
    {
        tv::portlar() = eski;
        tv::sureler() = eskiSure;
    }
    QStringList tuslar() const
    {
        QStringList l;
        for (const json::Object& o : gelen)
            l << json::jStr(json::Okuyucu(json::Okuyucu(o)["params"].get_object())["DataOfCmd"]);
        return l;
    }

    http::Sunucu sunucu;
    QByteArray aciklama = R"({"device":{"PowerState":"on","wifiMac":"aa:bb:cc:dd:ee:ff"}})";
    int uygulamaDurumu = 200;
    QByteArray uygulamaCevabi = R"({"visible":true})";
    QList<QByteArray> olaylar{R"({"event":"ms.channel.ready"})",
                              R"({"event":"ms.channel.connect","data":{"token":"12345678"}})"};
    QStringList adresler;
    std::vector<json::Object> gelen;
    int bilgiSayisi = 0;
    int uygulamaSayisi = 0;
    tv::Portlar eski;
    tv::Sureler eskiSure;
};

std::shared_ptr<SamsungSurucu> samsung(const char* anahtar = "", const char* mac = "")
{
    return std::make_shared<SamsungSurucu>(q("127.0.0.1"), q(anahtar), q(mac));
}

std::optional<QString> bekle(const std::function<void(tv::Sonuc)>& is, qint64* sure = nullptr)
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

TEST(SamsungSurucuTest, PowerFollowsTheReportedState)
{
    struct Durum
    {
        const char* aciklama;
        bool acmak;
        QStringList tuslar;
    } const durumlar[] = {
        {R"({"device":{"PowerState":"on"}})", true, {}},
        {R"({"device":{"PowerState":"standby"}})", true, {u"KEY_POWER"_s}},
        {R"({"device":{}})", true, {}},
        {R"({"device":{"PowerState":"On"}})", false, {u"KEY_POWER"_s}},
        {R"({"device":{"PowerState":"standby"}})", false, {}},
        {R"({"name":"[TV] Samsung"})", false, {u"KEY_POWER"_s}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.aciklama) + (d.acmak ? " ac" : " kapat"));
        SahteSamsung tv;
        tv.aciklama = d.aciklama;
        const auto s = samsung("12345678");
        EXPECT_EQ(bekle([&](tv::Sonuc b) { d.acmak ? s->ac(b) : s->kapat(b); }), std::nullopt);
        EXPECT_EQ(tv.tuslar(), d.tuslar);
    }
}

TEST(SamsungSurucuTest, SilentSetIsTakenAsOffAndWokenByItsMac)
{
    SahteSamsung tv;
    tv.sunucu.kapat();
    QUdpSocket uyanma;
    ASSERT_TRUE(uyanma.bind(QHostAddress::LocalHost, 0));
    tv::portlar().uyandirma = {uyanma.localPort()};
    tv::portlar().yerelAdresler = QStringList{};
    tv::sureler().uyandirmaArasi = std::chrono::milliseconds(10);
    EXPECT_EQ(bekle([&](tv::Sonuc b) { samsung("t")->kapat(b); }), std::nullopt);
    EXPECT_EQ(bekle([&](tv::Sonuc b) { samsung("t", "aa:bb:cc:dd:ee:ff")->ac(b); }), std::nullopt);
    kosul_bekle::bekle([&] { return uyanma.hasPendingDatagrams(); });
    EXPECT_EQ(bekle([&](tv::Sonuc b) { samsung("t")->hdmi(1, b); }), SamsungSurucu::ulasilamadi);
}

TEST(SamsungSurucuTest, KeysArePacedAndTheTokenGoesOnlyToTheSecurePort)
{
    SahteSamsung tv;
    const auto s = samsung("eski-token");
    qint64 sure = 0;
    EXPECT_EQ(bekle([&](tv::Sonuc b) { s->tuslar({q("KEY_HDMI2"), q("KEY_POWER")}, {}, std::chrono::seconds(1), b); },
                    &sure),
              std::nullopt);
    EXPECT_GE(sure, 300) << "each key is followed by its pause";
    EXPECT_EQ(tv.tuslar(), (QStringList{q("KEY_HDMI2"), q("KEY_POWER")}));
    ASSERT_EQ(tv.adresler.size(), 1);
    EXPECT_FALSE(tv.adresler[0].contains(u"token"_s));
    EXPECT_TRUE(tv.adresler[0].contains(u"name="_s + SamsungSurucu::ad()));
    EXPECT_EQ(s->yeniAnahtar, q("12345678"));
    const json::Object& m = tv.gelen.front();
    EXPECT_EQ(QString::fromStdString(json::yaz(m)),
              uR"({"method":"ms.remote.control","params":{"Cmd":"Click","DataOfCmd":"KEY_HDMI2","Option":"false","TypeOfRemote":"SendRemoteKey"}})"_s);

    tv.gelen.clear();
    EXPECT_EQ(bekle([&](tv::Sonuc b) { s->uygulamayiAc(b); }), std::nullopt);
    ASSERT_EQ(tv.gelen.size(), 1u);
    EXPECT_EQ(tv.gelen[0], SamsungSurucu::baslatmaMesaji());
}

TEST(SamsungSurucuTest, PromptAnswersAndSilence)
{
    struct Durum
    {
        const char* ad;
        QList<QByteArray> olaylar;
        const char* anahtar;
        QString beklenen;
    } const durumlar[] = {
        {"red", {R"({"event":"ms.channel.unauthorized"})"}, "", SamsungSurucu::izinYok},
        {"zaman asimi", {"not json", R"({"event":"ms.channel.timeOut"})"}, "t", SamsungSurucu::izinYok},
        {"sessiz tokensiz", {}, "",
         u"TV ekranındaki izin sorusu onaylanmadı. \"Bağlantıyı dene\"ye basıp TV'de \"İzin ver\"i seçin."_s},
        {"sessiz tokenli", {R"({"event":"ms.channel.ready"})"}, "t", u"TV cevap vermedi."_s},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        SahteSamsung tv;
        tv.olaylar = d.olaylar;
        EXPECT_EQ(bekle([&](tv::Sonuc b) { samsung(d.anahtar)->hdmi(3, b); }), d.beklenen);
        EXPECT_TRUE(tv.gelen.empty());
    }
}

TEST(SamsungSurucuTest, VisibilityAndConnectionTest)
{
    struct Durum
    {
        int durum;
        const char* govde;
        std::optional<QString> beklenen;
    } const durumlar[] = {
        {200, R"({"visible":true})", u"ZlvnQorTv0.QorTv"_s},
        {200, R"({"visible":false,"running":true})", u"diger"_s},
        {200, R"({"running":true})", std::nullopt},
        {404, R"({"visible":true})", std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.govde);
        SahteSamsung tv;
        tv.uygulamaDurumu = d.durum;
        tv.uygulamaCevabi = d.govde;
        std::optional<std::optional<QString>> c;
        samsung()->ondekiUygulama([&](const std::optional<QString>& id) { c = id; });
        kosul_bekle::bekle([&] { return c.has_value(); });
        EXPECT_EQ(*c, d.beklenen);
        EXPECT_EQ(tv.uygulamaSayisi, 1) << "without a token only the plain address is asked";
    }

    SahteSamsung tv;
    const auto s = samsung();
    qint64 sure = 0;
    EXPECT_EQ(bekle([&](tv::Sonuc b) { s->dene(b); }, &sure), std::nullopt);
    EXPECT_EQ(s->yeniMac, q("aa:bb:cc:dd:ee:ff"));
    EXPECT_EQ(s->yeniAnahtar, q("12345678"));
    tv.olaylar.clear();
    EXPECT_EQ(bekle([&](tv::Sonuc b) { samsung()->dene(b); }, &sure),
              u"TV ekranındaki izin sorusu onaylanmadı. \"Bağlantıyı dene\"ye basıp TV'de \"İzin ver\"i seçin."_s);
    EXPECT_GE(sure, 550) << "a first pairing waits the prompt's time";
}

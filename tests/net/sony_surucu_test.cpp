// The Sony driver against a fake Bravia set on loopback: the key check,
// the request's form, the error lists, the connection test and power-on
// falling back to the network wake.

#include "core/dare_test_yardim.h"
#include "data/net/http_sunucusu.h"
#include "data/tv/sony_surucu.h"
#include "ortak/kosul_bekle.h"

#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;
using dare_test::q;

namespace {

// A Bravia set's IP control: checks the key, answers each method as told
// and keeps every request.
class SahteSony
{
public:
    SahteSony()
    {
        for (const QByteArray servis : {"system", "avContent", "appControl"})
            sunucu.yolEkle("POST", "/sony/" + servis, [this, servis](const http::Istek& i, const QHostAddress&) {
                istekler.push_back(i);
                if (i.baslik("x-auth-psk").value_or(QByteArray()) != anahtar)
                    return http::Yanit::metin(403, "Forbidden");
                const auto v = json::coz(i.govde.toStdString());
                const QString yontem = v && v->is_object() ? json::jStr(json::Okuyucu(v->get_object())["method"]) : QString();
                const auto it = cevaplar.find(yontem);
                return http::Yanit::json(200, it == cevaplar.end() ? QByteArray(R"({"result":[],"id":1})") : it->second);
            });
        EXPECT_TRUE(sunucu.dinle(QHostAddress::LocalHost, 0));
        eski = tv::portlar();
        tv::portlar().sony = sunucu.port();
    }
    ~SahteSony() { tv::portlar() = eski; }

    http::Sunucu sunucu;
    QByteArray anahtar = "1234";
    std::map<QString, QByteArray> cevaplar;
    std::vector<http::Istek> istekler;
    tv::Portlar eski;
};

std::shared_ptr<SonySurucu> sony(const char* anahtar, const char* mac = "")
{
    return std::make_shared<SonySurucu>(q("127.0.0.1"), q(anahtar), q(mac));
}

std::optional<QString> sonyBekle(const std::function<void(tv::Sonuc)>& is)
{
    std::optional<std::optional<QString>> c;
    is([&](const std::optional<QString>& h) { c = h; });
    kosul_bekle::bekle([&] { return c.has_value(); });
    return c.value_or(u"bitmedi"_s);
}

} // namespace

TEST(SonySurucuTest, ReplyReading)
{
    struct Durum
    {
        int durum;
        const char* govde;
        std::optional<QString> hata;
    } const durumlar[] = {
        {401, "", SonySurucu::anahtarRed},
        {403, R"({"result":[]})", SonySurucu::anahtarRed},
        {200, R"({"error":[40005,"Display Is Turned off"],"id":1})", u"TV kapalı ya da beklemede."_s},
        {200, R"({"error":[7,"Illegal State"],"id":1})", u"TV işlemi yapmadı (hata 7)."_s},
        {200, R"({"error":403})", SonySurucu::anahtarRed},
        {200, R"({"error":[]})", u"TV işlemi yapmadı (hata [])."_s},
        {200, R"({"error":null,"result":[{"status":"active"}]})", std::nullopt},
        {200, "<html>", u"TV'ye ulaşılamadı. \"Uzaktan kontrol\" açık mı?"_s},
        {200, "[1,2]", std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.govde);
        EXPECT_EQ(SonySurucu::cevapOku(d.durum, d.govde).second, d.hata);
    }
}

TEST(SonySurucuTest, MissingKeyAnswersEveryOperationWithoutTraffic)
{
    SahteSony tv;
    const auto s = sony("");
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { s->ac(b); }), SonySurucu::anahtarYok);
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { s->kapat(b); }), SonySurucu::anahtarYok);
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { s->hdmi(1, b); }), SonySurucu::anahtarYok);
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { s->uygulamayiAc(b); }), SonySurucu::anahtarYok);
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { s->dene(b); }), SonySurucu::anahtarYok);
    EXPECT_TRUE(tv.istekler.empty());
}

TEST(SonySurucuTest, CallsCarryTheKeyAndTheirBodyInOrder)
{
    SahteSony tv;
    const auto s = sony("1234");
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { s->hdmi(3, b); }), std::nullopt);
    ASSERT_EQ(tv.istekler.size(), 1u);
    EXPECT_EQ(tv.istekler[0].yol, "/sony/avContent");
    EXPECT_EQ(tv.istekler[0].govde,
              R"({"method":"setPlayContent","params":[{"uri":"extInput:hdmi?port=3"}],"id":1,"version":"1.0"})");
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { sony("yanlis")->kapat(b); }), SonySurucu::anahtarRed);
}

TEST(SonySurucuTest, ConnectionTestReadsStateAndMac)
{
    struct Durum
    {
        const char* guc;
        const char* ag;
        std::optional<QString> hata;
        std::optional<QString> mac;
    } const durumlar[] = {
        {R"({"result":[{"status":"standby"}]})",
         R"({"result":[[{"netif":"eth0","hwAddr":""},{"netif":"wlan0","hwAddr":"aa:bb:cc:dd:ee:ff"}]]})", std::nullopt,
         u"aa:bb:cc:dd:ee:ff"_s},
        {R"({"result":[{"status":"?"}]})", R"({"result":[[{"hwAddr":"11:22:33:44:55:66"}]]})",
         u"TV cevap verdi ama durumu okunamadı."_s, u"11:22:33:44:55:66"_s},
        {R"({"result":[{}]})", R"({"error":[12,"x"]})", u"TV cevap verdi ama durumu okunamadı."_s, std::nullopt},
        {R"({"error":[40005,"off"]})", R"({"result":[]})", u"TV kapalı ya da beklemede."_s, std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.guc);
        SahteSony tv;
        tv.cevaplar[q("getPowerStatus")] = d.guc;
        tv.cevaplar[q("getNetworkSettings")] = d.ag;
        const auto s = sony("1234");
        EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { s->dene(b); }), d.hata);
        EXPECT_EQ(s->yeniMac, d.mac);
        EXPECT_EQ(s->yeniAnahtar, std::nullopt);
    }
}

TEST(SonySurucuTest, PowerOnFallsBackToTheWakeOnlyWithAMac)
{
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost, 0));
    const tv::Portlar eski = tv::portlar();
    const tv::Sureler eskiSure = tv::sureler();
    tv::portlar().sony = kapali.serverPort();
    kapali.close();
    QUdpSocket uyanma;
    ASSERT_TRUE(uyanma.bind(QHostAddress::LocalHost, 0));
    tv::portlar().uyandirma = {uyanma.localPort()};
    tv::portlar().yerelAdresler = QStringList{};
    tv::sureler().uyandirmaArasi = std::chrono::milliseconds(10);

    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { sony("1234")->ac(b); }), u"TV'ye ulaşılamadı. \"Uzaktan kontrol\" açık mı?"_s);
    EXPECT_FALSE(uyanma.hasPendingDatagrams());
    EXPECT_EQ(sonyBekle([&](tv::Sonuc b) { sony("1234", "aa:bb:cc:dd:ee:ff")->ac(b); }), std::nullopt);
    kosul_bekle::bekle([&] { return uyanma.hasPendingDatagrams(); });

    tv::portlar() = eski;
    tv::sureler() = eskiSure;
}

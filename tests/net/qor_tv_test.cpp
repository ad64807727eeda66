// The TV app server with real WebSocket apps on loopback: the hello and its
// refusals, the wrong-code lock, the status and when it is sent again, the
// replacement of an app, the record following the app's address, code
// renewal, the port taken, the routes of the port; and the supervision with
// a set clock and drivers that write down what they were asked.

#include "http_yardim.h"
#include "qor_tv_yardim.h"

#include "data/net/http_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "ortak/kosul_bekle.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using namespace tv_test;

namespace {

const QString tvKodYok = u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar → zelvanto QOR-TV bölümünden kodu "
                       u"kontrol edin."_s;

using http_test::anahtarlar;
using http_test::httpIste;

// How many events the store held the last time it told its listeners: an
// event written after that waits for some unrelated change to reach the
// data file.
class BildirilenOlaylar
{
public:
    explicit BildirilenOlaylar(DareStore& d)
    {
        QObject::connect(&d, &DareStore::degisti, &_baglam, [this, &d] { sayi = d.olaylar.size(); });
    }
    qsizetype sayi = 0;

private:
    QObject _baglam;
};

} // namespace

TEST_F(QorTvTest, HelloPairsByTheTrimmedCodeInAnyFormAndRefusesTheRest)
{
    struct Durum
    {
        const char* ad;
        json::Value kod;
        bool eslesir;
    } const durumlar[] = {
        {"metin", "111111", true},
        {"sayi", 111111, true},
        {"bosluklu", "  111111 ", true},
        {"bilinmeyen", "999999", false},
        {"bos", "", false},
        {"nesne", json::Object{{"kod", "111111"}}, false},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        TearDown();
        SetUp();
        Uygulama u(sunucu->dinlenenPort());
        ASSERT_TRUE(u.baglandi);
        u.merhaba(durum.kod);
        if (!durum.eslesir) {
            ASSERT_TRUE(u.bekle(q("hata")));
            EXPECT_EQ(json::jStr(json::Okuyucu(u.gelen.front())["mesaj"]), tvKodYok);
            u.kapanmasiniBekle();
            EXPECT_FALSE(sunucu->uygulamaBagli(d->agCihazlari[0]));
            continue;
        }
        ASSERT_TRUE(u.bekle(q("durum")));
        const json::Object& o = u.gelen.front();
        const json::Okuyucu j(o);
        EXPECT_EQ(json::jStr(j["cihaz"]), q("tv"));
        EXPECT_EQ(json::jStr(j["masa"]), q("PS 1"));
        EXPECT_EQ(json::jInt(j["hdmi"]), 2);
        EXPECT_EQ(json::jStr(j["islem"]), q("kilit"));
        const QStringList k = anahtarlar(o);
        EXPECT_EQ(k.mid(k.size() - 2), (QStringList{u"hdmi"_s, u"islem"_s}));
        EXPECT_EQ(k.first(), q("tip"));
        EXPECT_TRUE(sunucu->uygulamaBagli(d->agCihazlari[0]));
        EXPECT_EQ(sunucu->seviye(d->agCihazlari[0]), TvSeviye::tam);
        const json::Object uyg = sunucu->uygulamalar().value(q("111111"));
        EXPECT_EQ(json::jStr(json::Okuyucu(uyg)["cihaz"]), q("OLED55"));
        EXPECT_TRUE(d->agCihazlari[0].tvUygulama);
        EXPECT_TRUE(olaylar().contains(u"PS 1: zelvanto QOR-TV bağlandı (OLED55)"_s));
    }
}

// The hello moves the record to the app's address, marks the app and
// writes the event: one change, told to the store once.
TEST_F(QorTvTest, HelloIsToldToTheStoreOnce)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    auto u = bagla("111111");
    EXPECT_EQ(d->agCihazlari[0].ip, q("127.0.0.1"));
    EXPECT_TRUE(d->agCihazlari[0].tvUygulama);
    EXPECT_EQ(olaylar(), QStringList{u"PS 1: zelvanto QOR-TV bağlandı (OLED55)"_s});
    EXPECT_EQ(bildirim.size(), 1);
}

// What the app reports of itself and its leaving are the server's state:
// its panel hears of them, the store (the data file, the cloud link, every
// screen) does not.
TEST_F(QorTvTest, AppsReportAndLeavingAreToldByTheServerNotTheStore)
{
    auto u = bagla("111111");
    QSignalSpy magaza(d.get(), &DareStore::degisti);
    QSignalSpy sunucuHaberi(sunucu.get(), &ModulluServis::degisti);
    u->gonder(json::Object{{"tip", "bilgi"}, {"izin", false}});
    kosul_bekle::bekle(
        [&] {
            const json::Object uyg = sunucu->uygulamalar().value(q("111111"));
            return !json::jBool(json::Okuyucu(uyg)["izin"]);
        });
    EXPECT_GE(sunucuHaberi.size(), 1);
    u->ws.close();
    kosul_bekle::bekle([&] { return !sunucu->uygulamaBagli(d->agCihazlari[0]); });
    EXPECT_GE(sunucuHaberi.size(), 2);
    EXPECT_EQ(magaza.size(), 0);
}

TEST_F(QorTvTest, ModuleOffRefusesARightCode)
{
    Uygulama u(sunucu->dinlenenPort());
    ASSERT_TRUE(u.baglandi);
    // Switched off in the settings only: the hello itself finds it off.
    ayar.moduller[Modul::qorTv] = false;
    u.merhaba("111111");
    ASSERT_TRUE(u.bekle(q("hata")));
    u.kapanmasiniBekle();
    EXPECT_EQ(u.sayi(q("durum")), 0u);
}

TEST_F(QorTvTest, WrongCodesLockTheAddressWithoutMakingARightAppForgetItsCode)
{
    const BildirilenOlaylar bildirilen(*d);
    for (int i = 0; i < 5; ++i) {
        Uygulama u(sunucu->dinlenenPort());
        u.merhaba(json::str(QString::number(900000 + i)));
        ASSERT_TRUE(u.bekle(q("hata")));
    }
    EXPECT_TRUE(olaylar().last().contains(u"5 kez yanlış eşleşme kodu denendi"_s));
    EXPECT_EQ(bildirilen.sayi, d->olaylar.size());
    {
        // Locked: the right code is closed without the refusal, which would
        // make the app drop its code.
        Uygulama u(sunucu->dinlenenPort());
        u.merhaba("111111");
        u.kapanmasiniBekle();
        EXPECT_TRUE(u.gelen.empty());
    }
    saat::ilerletSn(601);
    Uygulama u(sunucu->dinlenenPort());
    u.merhaba("111111");
    EXPECT_TRUE(u.bekle(q("durum")));

    // A flood of wrong codes from everywhere does not keep a right app out.
    for (int i = 0; i < 30; ++i)
        (void)sunucu->eslesmeSiniri().yanlis(u"10.0.0."_s + QString::number(i));
    Uygulama yeniden(sunucu->dinlenenPort());
    yeniden.merhaba("111111");
    EXPECT_TRUE(yeniden.bekle(q("durum")));
}

TEST_F(QorTvTest, AnAppThatDoesNotSayHelloInTimeIsClosedAPairedOneStays)
{
    http::Sunucu::Zamanlar z = sunucu->webSunucusu()->zamanlar();
    z.eslesme = std::chrono::milliseconds(300);
    sunucu->webSunucusu()->zamanlariAyarla(z);
    Uygulama sessiz(sunucu->dinlenenPort());
    ASSERT_TRUE(sessiz.baglandi);
    auto eslesen = bagla("111111");
    sessiz.kapanmasiniBekle();
    QTest::qWait(400);
    EXPECT_FALSE(eslesen->kapandi);
}

TEST_F(QorTvTest, StatusGoesOutOnEveryChangeOfItsSignatureAndEveryFifthTick)
{
    auto u = bagla("111111");
    const auto tikla = [&](int n) {
        for (int i = 0; i < n; ++i)
            sunucu->saniye();
        QTest::qWait(50);
        return u->sayi(q("durum"));
    };
    EXPECT_EQ(tikla(4), 1u) << "unchanged status is not repeated before the fifth tick";
    EXPECT_EQ(tikla(1), 2u);
    struct Degisim
    {
        const char* ad;
        std::function<void()> yap;
    } const degisimler[] = {
        {"hdmi", [&] { kayit(0).tvHdmi = 3; }},
        {"islem", [&] { ayar.tvBitisIslemi = q("kapat"); }},
        {"uyariDk", [&] { ayar.onUyariDakika = 9; }},
        {"durum", [&] { (void)DareIslemleri::openSession(*d, *d->stationById(q("m1")), 1, std::nullopt, 30); }},
    };
    // Ticks 6 to 9: each change goes out at once.
    std::size_t once = u->sayi(q("durum"));
    for (const Degisim& dg : degisimler) {
        SCOPED_TRACE(dg.ad);
        dg.yap();
        EXPECT_EQ(tikla(1), once + 1);
        once = u->sayi(q("durum"));
    }
    EXPECT_EQ(tikla(1), once + 1) << "the tenth tick repeats it unchanged";
    // 30:00 left; 29:30 is another whole minute, 29:10 the same one.
    saat::ilerletSn(30);
    EXPECT_EQ(tikla(1), once + 2);
    once = u->sayi(q("durum"));
    saat::ilerletSn(20);
    EXPECT_EQ(tikla(1), once) << "seconds within the same minute change nothing";
}

TEST_F(QorTvTest, SecondAppWithTheSameCodeReplacesTheFirst)
{
    auto birinci = bagla("111111");
    auto ikinci = bagla("111111");
    birinci->kapanmasiniBekle();
    QTest::qWait(50);
    EXPECT_TRUE(sunucu->uygulamaBagli(d->agCihazlari[0]));
    const std::size_t once = ikinci->sayi(q("durum"));
    kayit(0).tvHdmi = 4;
    sunucu->saniye();
    EXPECT_TRUE(ikinci->bekle(q("durum"), once + 1));
    ikinci->ws.close();
    kosul_bekle::bekle([&] { return !sunucu->uygulamaBagli(d->agCihazlari[0]); });
}

TEST_F(QorTvTest, RecordFollowsTheAppsAddressUnlessAnotherRecordHasIt)
{
    {
        auto u = bagla("111111");
        EXPECT_EQ(d->agCihazlari[0].ip, q("127.0.0.1"));
    }
    TearDown();
    SetUp();
    kayit(2).ip = q("127.0.0.1");
    auto u = bagla("111111");
    EXPECT_EQ(d->agCihazlari[0].ip, q("10.0.0.11"));
}

TEST_F(QorTvTest, RenewingACodeDropsTheAppOfTheOldOne)
{
    auto u = bagla("111111");
    const QString yeni = sunucu->kodYenile(d->agCihazlari[0]);
    EXPECT_EQ(yeni.size(), 6);
    EXPECT_NE(yeni, q("111111"));
    EXPECT_EQ(d->agCihazlari[0].tvKod, yeni);
    u->kapanmasiniBekle();
    EXPECT_FALSE(sunucu->uygulamalar().contains(q("111111")));
    EXPECT_FALSE(sunucu->uygulamaBagli(d->agCihazlari[0]));

    // A code of another length, or none, makes a fresh one; a good one stays.
    kayit(1).tvKod = q("12345");
    const QString a = sunucu->kodAl(d->agCihazlari[1]);
    const QString b = sunucu->kodAl(d->agCihazlari[2]);
    EXPECT_EQ(a.size(), 6);
    EXPECT_EQ(b.size(), 6);
    EXPECT_EQ(sunucu->kodAl(d->agCihazlari[0]), yeni);
    EXPECT_EQ(QSet<QString>({a, b, yeni}).size(), 3);
}

TEST_F(QorTvTest, TakenPortIsReportedOnceAndNotRetriedInTheRun)
{
    QTcpServer dolu;
    ASSERT_TRUE(dolu.listen(QHostAddress::LocalHost, 0));
    QorTv ikinci(*d, ayar);
    QorTv::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = dolu.serverPort();
    ikinci.agAyarla(ag);
    ikinci.kontrol();
    EXPECT_FALSE(ikinci.dinliyor());
    ASSERT_TRUE(ikinci.hata());
    EXPECT_EQ(*ikinci.hata(), u"zelvanto QOR-TV bağlantısı açılamadı (47802 numaralı kapı kullanımda olabilir)."_s);
    dolu.close();
    ayar.moduller[Modul::qorTv] = false;
    ikinci.kontrol();
    ayar.moduller[Modul::qorTv] = true;
    ikinci.kontrol();
    EXPECT_FALSE(ikinci.dinliyor());
}

TEST_F(QorTvTest, PortServesThePageTheTextAndTheAppSocket)
{
    struct Durum
    {
        const char* istek;
        bool sayfa;
    } const durumlar[] = {
        {"GET / HTTP/1.1\r\nHost: x\r\n\r\n", true},
        {"GET /dene HTTP/1.1\r\nHost: x\r\n\r\n", true},
        {"GET /baska HTTP/1.1\r\nHost: x\r\n\r\n", false},
        {"POST /dene HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", true},
        // A handshake on a path other than the app's gets the text.
        {"GET / HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
         "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
         false},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.istek);
        const auto [bas, govde] = httpIste(sunucu->dinlenenPort(), durum.istek);
        EXPECT_TRUE(bas.startsWith("HTTP/1.1 200")) << bas.toStdString();
        EXPECT_EQ(bas.toLower().count("cache-control"), 1);
        if (durum.sayfa) {
            EXPECT_TRUE(bas.toLower().contains("content-type: text/html; charset=utf-8"));
            EXPECT_TRUE(bas.toLower().contains("cache-control: no-store"));
            EXPECT_EQ(govde, QorTv::sayfa());
        } else {
            EXPECT_NE(govde, QorTv::sayfa());
        }
        if (!durum.sayfa) {
            EXPECT_TRUE(bas.toLower().contains("access-control-allow-origin: *"));
            EXPECT_EQ(QString::fromUtf8(govde), u"zelvanto kasa · QOR-TV"_s);
        }
    }
    EXPECT_FALSE(QorTv::sayfa().isEmpty());
}

TEST_F(QorTvTest, OverlongOrBinaryFrameEndsTheConnection)
{
    for (const bool ikili : {false, true}) {
        auto u = bagla("111111");
        if (ikili)
            u->ws.sendBinaryMessage("x");
        else
            u->ws.sendTextMessage(QString(QorTv::enUzunMetin + 1, u'a'));
        u->kapanmasiniBekle();
    }
}

// --- supervision ---------------------------------------------------------------------

namespace {

QStringList bekleVeAl(const std::shared_ptr<QStringList>& l, int ms = 150)
{
    QTest::qWait(ms);
    return *l;
}

} // namespace

TEST_F(QorTvTest, LgWithoutAppGetsOneNoticePerWarningWindow)
{
    ASSERT_FALSE(DareIslemleri::openSession(*d, *d->stationById(q("m1")), 1, std::nullopt, 10));
    sunucu->saniye();
    saat::ilerletDk(5);
    sunucu->saniye();
    saat::ilerletDk(1);
    sunucu->saniye();
    EXPECT_EQ(bekleVeAl(cagrilar), QStringList{u"bildirim Sürenizin bitmesine 5 dakika kaldı."_s});
    // Time pushes it out of the window; falling back in warns again.
    DareIslemleri::sureEkle(*d, q("m1"), 10);
    sunucu->saniye();
    saat::ilerletDk(10);
    saat::ilerletSn(30);
    sunucu->saniye();
    EXPECT_EQ(bekleVeAl(cagrilar), (QStringList{u"bildirim Sürenizin bitmesine 5 dakika kaldı."_s,
                                                 u"bildirim Sürenizin bitmesine 4 dakika kaldı."_s}));
    EXPECT_EQ(sunucu->sonIslemler().value(q("m1")), u"20:16 · TV'ye uyarı"_s);
}

TEST_F(QorTvTest, EndOfTimeActsByTheSettingTheAppAndTheDriver)
{
    const QString doldu = u"bildirim Süreniz doldu. Kasaya uğrayabilirsiniz."_s;
    struct Durum
    {
        const char* islem;
        bool uygulama;
        TvSurucu::Tur tur;
        QStringList beklenen;
    } const durumlar[] = {
        {"kilit", true, TvSurucu::Tur::lg, {u"uygulama"_s}},
        {"kapat", true, TvSurucu::Tur::lg, {u"kapat"_s}},
        {"uyar", true, TvSurucu::Tur::lg, {}},
        {"kilit", true, TvSurucu::Tur::yok, {}},
        {"kilit", false, TvSurucu::Tur::lg, {doldu, u"kapat"_s}},
        {"kapat", false, TvSurucu::Tur::lg, {doldu, u"kapat"_s}},
        {"uyar", false, TvSurucu::Tur::lg, {doldu}},
        {"kilit", false, TvSurucu::Tur::sony, {u"kapat"_s}},
        {"uyar", false, TvSurucu::Tur::sony, {}},
        {"kilit", false, TvSurucu::Tur::yok, {}},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(std::string(durum.islem) + (durum.uygulama ? " uygulama" : "") + " "
                     + std::to_string(int(durum.tur)));
        TearDown();
        SetUp();
        ayar.tvBitisIslemi = q(durum.islem);
        turler[q("m1")] = durum.tur;
        std::unique_ptr<Uygulama> u;
        if (durum.uygulama)
            u = bagla("111111");
        ASSERT_FALSE(DareIslemleri::openSession(*d, *d->stationById(q("m1")), 1, std::nullopt, 3));
        sunucu->saniye();
        saat::ilerletDk(4);
        cagrilar->clear();
        sunucu->saniye();
        QStringList l = bekleVeAl(cagrilar);
        l.removeAll(u"onde"_s);
        l.removeIf([](const QString& s) { return s.startsWith(u"bildirim Sürenizin"_s); });
        EXPECT_EQ(l, durum.beklenen) << l.join(u" / "_s).toStdString();
    }
}

TEST_F(QorTvTest, PauseShowsItsNoticeAndNeverTurnsTheTvOff)
{
    ayar.tvBitisIslemi = q("kapat");
    ASSERT_FALSE(DareIslemleri::openSession(*d, *d->stationById(q("m1")), 1, std::nullopt, 30));
    sunucu->saniye();
    ASSERT_FALSE(DareIslemleri::duraklat(*d, q("m1")));
    sunucu->saniye();
    EXPECT_EQ(bekleVeAl(cagrilar), QStringList{u"bildirim Süreniz duraklatıldı."_s});
}

TEST_F(QorTvTest, TimeAddedDuringTheNoticeWaitKeepsTheTvOn)
{
    tv::sureler().bildirimBeklemesi = std::chrono::milliseconds(400);
    ASSERT_FALSE(DareIslemleri::openSession(*d, *d->stationById(q("m1")), 1, std::nullopt, 3));
    sunucu->saniye();
    saat::ilerletDk(4);
    sunucu->saniye();
    DareIslemleri::sureEkle(*d, q("m1"), 30);
    sunucu->saniye();
    QStringList l = bekleVeAl(cagrilar, 700);
    l.removeIf([](const QString& s) { return s.startsWith(u"bildirim Sürenizin"_s); });
    EXPECT_EQ(l, (QStringList{u"bildirim Süreniz doldu. Kasaya uğrayabilirsiniz."_s, u"hdmi 2"_s}));
}

TEST_F(QorTvTest, ResumeWakesOnlyWhatTheServerTurnedOffAndThenSwitchesTheInput)
{
    struct Durum
    {
        const char* ad;
        const char* islem;
        TvSurucu::Tur tur;
        const char* mac;
        QStringList beklenen;
    } const durumlar[] = {
        {"samsung kapatildi", "kapat", TvSurucu::Tur::samsung, "aa:bb:cc:dd:ee:ff", {u"ac"_s, u"hdmi 2"_s}},
        {"sony kapatildi mac yok", "kapat", TvSurucu::Tur::sony, "", {u"ac"_s, u"hdmi 2"_s}},
        {"samsung mac yok", "kapat", TvSurucu::Tur::samsung, "", {}},
        {"lg mac yok", "kapat", TvSurucu::Tur::lg, "", {}},
        {"kapatilmadi", "uyar", TvSurucu::Tur::samsung, "aa:bb:cc:dd:ee:ff", {u"hdmi 2"_s}},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        TearDown();
        SetUp();
        tv::sureler().acilisBeklemesi = std::chrono::milliseconds(200);
        ayar.tvBitisIslemi = q(durum.islem);
        turler[q("m1")] = durum.tur;
        kayit(0).tvMac = q(durum.mac);
        ASSERT_FALSE(DareIslemleri::openSession(*d, *d->stationById(q("m1")), 1, std::nullopt, 3));
        sunucu->saniye();
        saat::ilerletDk(4);
        sunucu->saniye();
        QTest::qWait(100);
        cagrilar->clear();
        DareIslemleri::sureEkle(*d, q("m1"), 30);
        sunucu->saniye();
        if (durum.beklenen.size() == 2) {
            // The input waits for the set to come up.
            EXPECT_EQ(bekleVeAl(cagrilar, 50), QStringList{durum.beklenen.first()});
        }
        EXPECT_EQ(bekleVeAl(cagrilar, 400), durum.beklenen);
    }
}

TEST_F(QorTvTest, ManualTurnOffIsWokenOnResumeLikeTheServersOwn)
{
    ayar.tvBitisIslemi = q("uyar");
    turler[q("m1")] = TvSurucu::Tur::sony;
    ASSERT_FALSE(DareIslemleri::openSession(*d, *d->stationById(q("m1")), 1, std::nullopt, 3));
    sunucu->saniye();
    saat::ilerletDk(4);
    sunucu->saniye();
    std::optional<QString> cevap = u"-"_s;
    sunucu->elle(d->agCihazlari[0], q("kapat"), [&](const std::optional<QString>& h) { cevap = h; });
    EXPECT_EQ(cevap, std::nullopt);
    EXPECT_EQ(eslesmeler.last(), true);
    cagrilar->clear();
    DareIslemleri::sureEkle(*d, q("m1"), 30);
    sunucu->saniye();
    EXPECT_EQ(bekleVeAl(cagrilar), (QStringList{u"ac"_s, u"hdmi 2"_s}));
}

TEST_F(QorTvTest, ActionWritesItsLineAndEventExceptForUnsupportedOnes)
{
    (*hatalar)[q("kapat")] = q("TV cevap vermedi.");
    std::optional<QString> cevap;
    sunucu->elle(d->agCihazlari[0], q("kapat"), [&](const std::optional<QString>& h) { cevap = h; });
    EXPECT_EQ(cevap, q("TV cevap vermedi."));
    EXPECT_EQ(sunucu->sonIslemler().value(q("m1")), u"20:00 · TV kapatma yapılamadı: TV cevap vermedi."_s);
    EXPECT_EQ(olaylar().last(), u"PS 1: TV kapatma yapılamadı · TV cevap vermedi."_s);

    sunucu->elle(d->agCihazlari[0], q("hdmi"), [&](const std::optional<QString>& h) { cevap = h; });
    EXPECT_EQ(cevap, std::nullopt);
    EXPECT_EQ(cagrilar->last(), q("hdmi 2"));
    EXPECT_EQ(olaylar().last(), u"PS 1: oyuna dönüş (HDMI)"_s);

    const qsizetype olaySayisi = olaylar().size();
    turler[q("m1")] = TvSurucu::Tur::yok;
    sunucu->elle(d->agCihazlari[0], q("ac"), [&](const std::optional<QString>& h) { cevap = h; });
    EXPECT_EQ(cevap, TvSurucu::desteklenmiyor);
    EXPECT_EQ(olaylar().size(), olaySayisi);
    EXPECT_EQ(sunucu->sonIslemler().value(q("m1")), u"20:00 · oyuna dönüş (HDMI)"_s);
}

TEST_F(QorTvTest, ConnectingAppOfAnUnpairedSetAsksForPermissionAtMostEveryTwoMinutes)
{
    verilenAnahtar = q("token-1");
    turler[q("m2")] = TvSurucu::Tur::samsung;
    const BildirilenOlaylar bildirilen(*d);
    {
        auto u = bagla("222222");
        EXPECT_EQ(d->agCihazlari[1].tvAnahtar, q("token-1"));
        EXPECT_TRUE(olaylar().contains(u"PS 2: TV kasaya izin verdi"_s));
        EXPECT_EQ(bildirilen.sayi, d->olaylar.size());
    }
    kayit(1).tvAnahtar.clear();
    verilenAnahtar.reset();
    (*hatalar)[q("dene")] = q("TV izin vermedi.");
    auto ikinci = bagla("222222");
    EXPECT_EQ(cagrilar->count(q("dene")), 1) << "asked again within two minutes";
    ikinci.reset();
    saat::ilerletDk(2);
    auto ucuncu = bagla("222222");
    EXPECT_EQ(cagrilar->count(q("dene")), 2);
    EXPECT_EQ(olaylar().last(), u"PS 2: TV izni alınamadı (TV izin vermedi.)"_s);
    EXPECT_EQ(bildirilen.sayi, d->olaylar.size());
}

TEST_F(QorTvTest, AutoStartAndFrontCheckLaunchTheAppOnlyWhereTheyShould)
{
    // Every 15 ticks: m1 (LG with key, no app) is launched; m2 (Samsung
    // whose app never connected) is not; m3 has no code.
    turler[q("m2")] = TvSurucu::Tur::samsung;
    const BildirilenOlaylar bildirilen(*d);
    for (int i = 0; i < 15; ++i)
        sunucu->saniye();
    EXPECT_EQ(bekleVeAl(cagrilar), QStringList{u"uygulama"_s});
    EXPECT_TRUE(olaylar().contains(u"PS 1: zelvanto QOR-TV uygulaması kasadan başlatıldı"_s));
    EXPECT_EQ(bildirilen.sayi, d->olaylar.size());

    // With the app connected, another app in front brings it back, at most
    // once within 4 s.
    cagrilar->clear();
    auto u = bagla("111111");
    ondeki = q("com.webos.app.hdmi1");
    for (int i = 0; i < 5; ++i)
        sunucu->saniye();
    EXPECT_EQ(bekleVeAl(cagrilar), (QStringList{u"onde"_s, u"uygulama"_s}));
    u->gonder(json::Object{{"tip", "gizlendi"}});
    QTest::qWait(100);
    EXPECT_EQ(cagrilar->count(q("uygulama")), 1);
    saat::ilerletSn(4);
    u->gonder(json::Object{{"tip", "gorunurluk"}, {"gorunur", false}});
    kosul_bekle::bekle([&] { return cagrilar->count(q("uygulama")) == 2; });
}

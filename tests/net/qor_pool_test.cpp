// The pool-tablet server with real WebSocket tablets on loopback: the
// hello, the pushes and what keeps unchanged documents off the network,
// the frame limit, the module switch, a failed start, wrong codes, the
// status document and the page on every other request.

#include "http_yardim.h"
#include "qor_pool_yardim.h"

#include "data/net/http_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "ortak/kosul_bekle.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
using namespace pool_test;

namespace {

const QString kodYok = u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar → zelvanto QOR-POOL bölümünden masanın "
                       u"kodunu kontrol et."_s;

QString poolAlani(const json::Object& o, const char* k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

using http_test::anahtarlar;
using http_test::httpIste;

} // namespace

TEST_F(QorPoolTest, HelloPairsByTheTrimmedCodeAndRefusesTheRest)
{
    struct Durum
    {
        const char* ad;
        json::Object merhaba;
        std::function<void(DareStore&, AppSettings&)> once = {};
    } const reddedilenler[] = {
        {"kod yok", {{"tip", "merhaba"}}},
        {"bilinmeyen kod", {{"tip", "merhaba"}, {"kod", "999999"}}},
        {"konsol masasinin kodu", {{"tip", "merhaba"}, {"kod", "444444"}}},
        {"turu konsola donen masa", {{"tip", "merhaba"}, {"kod", "111111"}},
         [](DareStore& d, AppSettings&) { d.masalar[0].psType = q("PS5"); }},
        {"silinen masa", {{"tip", "merhaba"}, {"kod", "222222"}},
         [](DareStore& d, AppSettings&) { d.masalar.removeAt(1); }},
        // Found off by the hello itself, before the switch reached the server.
        {"modul kapali", {{"tip", "merhaba"}, {"kod", "333333"}},
         [](DareStore&, AppSettings& a) { a.moduller[Modul::qorPool] = false; }},
    };
    for (const Durum& durum : reddedilenler) {
        TearDown();
        SetUp();
        if (durum.once)
            durum.once(*d, ayar);
        Tablet t(port);
        ASSERT_TRUE(t.baglandi) << durum.ad;
        t.gonder(durum.merhaba);
        const auto hata = t.bekle(u"hata"_s);
        ASSERT_TRUE(hata) << durum.ad;
        EXPECT_EQ(poolAlani(*hata, "mesaj"), kodYok) << durum.ad;
        t.kapanmasiniBekle();
        EXPECT_EQ(t.gelen.size(), 1u) << durum.ad;
        EXPECT_TRUE(sunucu->soketler().isEmpty()) << durum.ad;
        EXPECT_TRUE(d->olaylar.isEmpty()) << durum.ad;
    }

    TearDown();
    SetUp();
    Tablet t(port);
    t.merhaba(json::str(u" \t111111 "_s));
    const auto menu = t.bekle(u"menu"_s);
    ASSERT_TRUE(menu);
    // Active products on sale only; the menu comes before the document.
    QStringList adlar;
    for (const json::Object& u : json::jMaps(json::Okuyucu(*menu)["urunler"]))
        adlar << poolAlani(u, "ad");
    EXPECT_EQ(adlar, (QStringList{u"Kola"_s, u"Tost"_s}));
    EXPECT_EQ(json::yaz(json::jList(json::Okuyucu(*menu)["urunler"])[0]),
              R"({"id":"kola","ad":"Kola","fiyat":4500,"kategori":"Diğer"})");
    const auto durum = t.bekle(u"durum"_s);
    ASSERT_TRUE(durum);
    EXPECT_EQ(poolAlani(json::jMap(json::Okuyucu(*durum)["masa"]), "ad"), u"Masa 1"_s);
    EXPECT_EQ(sunucu->tabletSayisi(u"m1"_s), 1);
    ASSERT_EQ(d->olaylar.size(), 1);
    EXPECT_EQ(poolAlani(d->olaylar.back(), "tur"), u"qor_pool"_s);
    EXPECT_EQ(poolAlani(d->olaylar.back(), "aciklama"), u"Masa 1: zelvanto QOR-POOL tableti bağlandı"_s);

    // A second hello on the paired connection changes nothing: no menu, no
    // other table, no further event.
    t.merhaba(json::str(u"222222"_s));
    EXPECT_EQ(t.sessizMi(), 0u);
    EXPECT_FALSE(t.kapandi);
    EXPECT_EQ(sunucu->tabletSayisi(u"m1"_s), 1);
    EXPECT_EQ(sunucu->tabletSayisi(u"m2"_s), 0);
    EXPECT_EQ(d->olaylar.size(), 1);
}

TEST_F(QorPoolTest, TwoTabletsOnOneTableBothGetEveryDocumentUntilOneLeaves)
{
    Tablet& a = eslesmis("111111");
    Tablet& b = eslesmis("111111");
    Tablet& baska = eslesmis("222222");
    EXPECT_EQ(sunucu->tabletSayisi(u"m1"_s), 2);
    QSignalSpy degisti(sunucu.get(), &ModulluServis::degisti);

    oturumAc("m1");
    for (Tablet* t : {&a, &b}) {
        const auto durum = t->bekle(u"durum"_s);
        ASSERT_TRUE(durum);
        EXPECT_EQ(poolAlani(*durum, "durum"), u"acik"_s);
    }
    // The other table's document did not change, so it was not sent.
    EXPECT_EQ(baska.sessizMi(), 0u);

    a.ws.close();
    kosul_bekle::bekle([&] { return sunucu->tabletSayisi(u"m1"_s) == 1; });
    EXPECT_GE(degisti.count(), 1);
    saat::ilerletSn(1);
    sunucu->herkeseGonder();
    const auto durum = b.bekle(u"durum"_s);
    ASSERT_TRUE(durum);
    EXPECT_EQ(json::jInt(json::Okuyucu(*durum)["gecen"]), 1);
}

// A tablet leaving is the server's state: its panel hears of it, the store
// (the data file, the cloud link, every screen) does not.
TEST_F(QorPoolTest, ATabletLeavingIsToldByTheServerNotTheStore)
{
    Tablet& t = eslesmis("111111");
    QSignalSpy magaza(d.get(), &DareStore::degisti);
    QSignalSpy sunucuHaberi(sunucu.get(), &ModulluServis::degisti);
    t.ws.close();
    kosul_bekle::bekle([&] { return sunucu->tabletSayisi(u"m1"_s) == 0; });
    EXPECT_GE(sunucuHaberi.size(), 1);
    EXPECT_EQ(magaza.size(), 0);
}

TEST_F(QorPoolTest, ATabletThatDoesNotSayHelloInTimeIsClosedAPairedOneStays)
{
    http::Sunucu::Zamanlar z = sunucu->webSunucusu()->zamanlar();
    z.eslesme = std::chrono::milliseconds(300);
    sunucu->webSunucusu()->zamanlariAyarla(z);
    Tablet sessiz(port);
    ASSERT_TRUE(sessiz.baglandi);
    Tablet& eslesen = eslesmis("111111");
    sessiz.kapanmasiniBekle();
    QTest::qWait(400);
    EXPECT_FALSE(eslesen.kapandi);
}

TEST_F(QorPoolTest, TheTickSendsOnlyDocumentsThatChanged)
{
    Tablet& bos = eslesmis("111111");
    oturumAc("m2");
    Tablet& acik = eslesmis("222222");
    (void)bos.sessizMi();
    (void)acik.sessizMi();

    // Nothing changed at either table.
    sunucu->herkeseGonder();
    EXPECT_EQ(bos.sessizMi(50), 0u);
    EXPECT_EQ(acik.sessizMi(50), 0u);

    // A second later only the running session's document differs.
    const std::size_t bosOnce = bos.gelen.size(), acikOnce = acik.gelen.size();
    saat::ilerletSn(1);
    sunucu->herkeseGonder();
    kosul_bekle::bekle([&] { return acik.gelen.size() > acikOnce; });
    QTest::qWait(100);
    EXPECT_EQ(bos.gelen.size(), bosOnce);
    ASSERT_EQ(acik.gelen.size(), acikOnce + 1);
    EXPECT_EQ(json::jInt(json::Okuyucu(acik.gelen.back())["gecen"]), 1);

    // What was last sent is kept per connection: a new tablet at the table
    // gets the document although the table's other tablet already has it.
    Tablet& ikinci = eslesmis("111111");
    EXPECT_EQ(ikinci.gelen.size(), 2u);
}

TEST_F(QorPoolTest, FramesUpToTheLimitAreReadLongerOnesAndBinaryCloseTheConnection)
{
    // A request padded with two-byte characters to exactly the limit.
    const auto cerceve = [](qsizetype uzunluk) {
        const QString bas = uR"({"tip":"cagir","dolgu":")"_s;
        const QString son = uR"("})"_s;
        return bas + QString(uzunluk - bas.size() - son.size(), u'ç') + son;
    };
    Tablet& t = eslesmis("111111");
    t.ws.sendTextMessage(cerceve(QorPool::enUzunMetin));
    const auto cevap = t.bekle(u"mesaj"_s);
    ASSERT_TRUE(cevap);
    EXPECT_EQ(poolAlani(*cevap, "yazi"), u"Personel çağrıldı."_s);

    // Malformed text is ignored and the connection stays.
    t.ws.sendTextMessage(u"{kırık"_s);
    t.ws.sendTextMessage(u"[1,2]"_s);
    EXPECT_EQ(t.sessizMi(), 0u);
    EXPECT_FALSE(t.kapandi);

    t.ws.sendTextMessage(cerceve(QorPool::enUzunMetin + 1));
    t.kapanmasiniBekle();
    kosul_bekle::bekle([&] { return sunucu->tabletSayisi(u"m1"_s) == 0; });
    EXPECT_EQ(d->qrIstekleri.size(), 1u);

    Tablet& ikili = eslesmis("111111");
    ikili.ws.sendBinaryMessage("{\"tip\":\"cagir\"}");
    ikili.kapanmasiniBekle();
    EXPECT_EQ(d->qrIstekleri.size(), 1u);
}

TEST_F(QorPoolTest, ADeletedTablesTabletsGetTheGoneDocumentAndStay)
{
    Tablet& t = eslesmis("222222");
    ASSERT_EQ(d->masaSil(u"m2"_s), std::nullopt);
    const auto durum = t.bekle(u"durum"_s);
    ASSERT_TRUE(durum);
    EXPECT_EQ(json::yaz(*durum), R"({"tip":"durum","yok":true})");
    EXPECT_EQ(t.sessizMi(), 0u);
    EXPECT_FALSE(t.kapandi);
    // Its requests are dropped, not raised.
    t.gonder(json::Object{{"tip", "cagir"}});
    EXPECT_EQ(t.sessizMi(), 0u);
    EXPECT_TRUE(d->qrIstekleri.empty());
}

TEST_F(QorPoolTest, TheModuleSwitchDisconnectsEveryTabletReleasesThePortAndBindsAgain)
{
    Tablet& t = eslesmis("111111");
    Tablet bekleyen(port); // connected, never said hello
    ASSERT_TRUE(bekleyen.baglandi);
    ayar.modulDegistir(Modul::qorPool, false);
    EXPECT_FALSE(sunucu->dinliyor());
    t.kapanmasiniBekle();
    bekleyen.kapanmasiniBekle();
    EXPECT_TRUE(sunucu->soketler().isEmpty());
    QTcpServer ayni;
    EXPECT_TRUE(ayni.listen(QHostAddress::LocalHost, port));
    ayni.close();

    ayar.modulDegistir(Modul::qorPool, true);
    ASSERT_TRUE(sunucu->dinliyor());
    EXPECT_EQ(sunucu->hata(), std::nullopt);
    port = sunucu->dinlenenPort();
    Tablet& yeni = eslesmis("111111");
    EXPECT_FALSE(yeni.kapandi);
}

TEST_F(QorPoolTest, AFailedStartIsNotRetriedInTheSameRun)
{
    QTcpServer dolu;
    ASSERT_TRUE(dolu.listen(QHostAddress::LocalHost, 0));
    QorPool ikinci(*d, ayar);
    QorPool::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = dolu.serverPort();
    ikinci.agAyarla(ag);
    QObject::connect(&ayar, &AppSettings::degisti, &ikinci, &ModulluServis::kontrol);
    ikinci.kontrol();
    const QString metin = u"zelvanto QOR-POOL bağlantısı açılamadı ("_s + QString::number(ag.port)
                          + u" numaralı kapı kullanımda olabilir)."_s;
    EXPECT_FALSE(ikinci.dinliyor());
    EXPECT_EQ(ikinci.hata(), metin);

    dolu.close();
    ayar.modulDegistir(Modul::qorPool, false);
    ayar.modulDegistir(Modul::qorPool, true);
    EXPECT_FALSE(ikinci.dinliyor());
    EXPECT_EQ(ikinci.hata(), metin);
}

TEST_F(QorPoolTest, WrongCodesLockTheAddressWithoutTheRefusalThatErasesAGoodCode)
{
    const auto dene = [this](const QString& kod) {
        Tablet t(port);
        t.merhaba(json::str(kod));
        kosul_bekle::bekle([&] { return !t.gelen.empty() || t.kapandi; });
        if (t.gelen.empty())
            return u"sessizce kapandı"_s;
        return tip(t.gelen.front()) == u"menu"_s ? u"eşleşti"_s : poolAlani(t.gelen.front(), "mesaj");
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dene(u"000000"_s), kodYok) << i;
    ASSERT_EQ(d->olaylar.size(), 1);
    EXPECT_EQ(poolAlani(d->olaylar.back(), "tur"), u"qor_pool"_s);
    EXPECT_EQ(poolAlani(d->olaylar.back(), "aciklama"),
              u"zelvanto QOR-POOL: 127.0.0.1 adresinden 5 kez yanlış eşleşme kodu denendi, 10 dakika engellendi"_s);

    // Locked: even the right code is closed, and without "hata", so that a
    // tablet holding a good code keeps it and tries again later.
    EXPECT_EQ(dene(u"111111"_s), u"sessizce kapandı"_s);
    EXPECT_EQ(dene(u"000000"_s), u"sessizce kapandı"_s);
    saat::ilerletSn(600);
    EXPECT_EQ(dene(u"111111"_s), u"eşleşti"_s);

    // A flood of wrong codes from everywhere keeps out no tablet that
    // paired with its code before; a wrong one waits for the port's
    // allowance of wrong codes (6 s for each table's code), and is refused
    // as ever once it has room.
    saat::ilerletSn(601);
    ag::EslesmeSiniri& sinir = sunucu->eslesmeSiniri();
    for (int i = 0; i < 30; ++i)
        (void)sinir.yanlis(u"10.0.0."_s + QString::number(i));
    EXPECT_EQ(dene(u"111111"_s), u"eşleşti"_s);
    saat::ilerletSn(6 * qint64(d->poolKodlari.size()));
    EXPECT_EQ(dene(u"000000"_s), kodYok);
}

TEST_F(QorPoolTest, TheStatusDocumentByTheTablesState)
{
    // Units of the presets: a ball-points game with more than two balls
    // counts frames.
    QMap<QString, QString> birimler;
    const json::Object snooker = sunucu->durum(u"s1"_s, saat::simdi());
    for (const json::Object& o : json::jMaps(json::Okuyucu(snooker)["oyunlar"]))
        birimler.insert(poolAlani(o, "ad"), poolAlani(o, "birim"));
    EXPECT_EQ(birimler.value(u"Snooker"_s), u"frame"_s);
    EXPECT_EQ(birimler.value(u"İngiliz bilardosu"_s), u"sayı"_s);
    const json::Object pool = sunucu->durum(u"m1"_s, saat::simdi());
    for (const json::Object& o : json::jMaps(json::Okuyucu(pool)["oyunlar"]))
        birimler.insert(poolAlani(o, "ad"), poolAlani(o, "birim"));
    EXPECT_EQ(birimler.value(u"15 Top Rotasyon"_s), u"puan"_s);
    EXPECT_EQ(birimler.value(u"Cutthroat"_s), u"can"_s);

    d->qrIstekleri.push_back(QrIstek{u"pool_1_1"_s, u"sure"_s, u"m2"_s, u"Masa 2"_s, {}, {}, {}, saat::simdi()});
    oturumAc("s1", std::nullopt);
    oturumAc("m1", 60);
    macKur("s1", "Snooker", {u"Ali"_s, u"Veli"_s});
    DareIslemleri::sessionOf(*d, u"s1"_s)->bilardo->sayi(4);
    DareIslemleri::sessionOf(*d, u"m1"_s)->hesapIsteyen = u"Müşteri"_s;
    saat::ilerletSn(61 * 60 + 30);
    const Tarih an = saat::simdi();

    struct Durum
    {
        const char* masa;
        QStringList anahtarlar;
        std::function<void(const json::Okuyucu&)> bak;
    } const durumlar[] = {
        {"m2",
         {u"tip"_s, u"isletme"_s, u"masa"_s, u"durum"_s, u"oyunlar"_s, u"talepBekliyor"_s},
         [](const json::Okuyucu& j) {
             EXPECT_EQ(json::jStr(j["isletme"]), u"Atlas Bilardo"_s);
             EXPECT_EQ(json::jStr(j["durum"]), u"bos"_s);
             EXPECT_TRUE(json::jBool(j["talepBekliyor"]));
             const json::Object masa = json::jMap(j["masa"]);
             EXPECT_EQ(anahtarlar(masa), (QStringList{u"ad"_s, u"tur"_s, u"kenar"_s, u"cuha"_s, u"cepli"_s}));
             EXPECT_TRUE(json::jBool(json::Okuyucu(masa)["cepli"]));
             const std::vector<json::Object> oyunlar = json::jMaps(j["oyunlar"]);
             ASSERT_EQ(oyunlar.size(), std::size_t(bilardoOyunlari(u"Pool"_s).size()));
             EXPECT_EQ(json::yaz(oyunlar[0]), R"({"ad":"8 Top","mod":"frame","hedef":5,"birim":"frame"})");
         }},
        {"m1",
         {u"tip"_s, u"isletme"_s, u"masa"_s, u"durum"_s, u"gecen"_s, u"kalan"_s, u"tutar"_s, u"hesapIstendi"_s},
         [](const json::Okuyucu& j) {
             EXPECT_EQ(json::jStr(j["durum"]), u"doldu"_s);
             EXPECT_EQ(json::jInt(j["gecen"]), 61 * 60 + 30);
             // Past the planned end, and cut toward zero.
             EXPECT_EQ(json::jInt(j["kalan"]), -90);
             EXPECT_GT(json::jInt(j["tutar"]), 0);
             EXPECT_TRUE(json::jBool(j["hesapIstendi"]));
         }},
        {"s1",
         {u"tip"_s, u"isletme"_s, u"masa"_s, u"durum"_s, u"gecen"_s, u"tutar"_s, u"hesapIstendi"_s, u"mac"_s},
         [](const json::Okuyucu& j) {
             EXPECT_FALSE(json::jBool(j["hesapIstendi"]));
             const json::Object mac = json::jMap(j["mac"]);
             const QStringList k = anahtarlar(mac);
             ASSERT_GE(k.size(), 2);
             EXPECT_EQ(k.mid(k.size() - 2), (QStringList{u"toplar"_s, u"geriAlinabilir"_s}));
             EXPECT_TRUE(json::jBool(json::Okuyucu(mac)["geriAlinabilir"]));
             const json::Array& toplar = json::jList(json::Okuyucu(mac)["toplar"]);
             ASSERT_FALSE(toplar.empty());
             EXPECT_TRUE(toplar[0].is_array());
             EXPECT_EQ(toplar[0].get_array().size(), 2u);
             EXPECT_EQ(json::jInt(json::Okuyucu(json::jMaps(json::Okuyucu(mac)["oyuncular"])[0])["skor"]), 0);
             EXPECT_EQ(json::jInt(json::Okuyucu(json::jMaps(json::Okuyucu(mac)["oyuncular"])[0])["framePuani"]), 4);
         }},
    };
    for (const Durum& durum : durumlar) {
        const json::Object o = sunucu->durum(q(durum.masa), an);
        EXPECT_EQ(anahtarlar(o), durum.anahtarlar) << durum.masa;
        durum.bak(json::Okuyucu(o));
    }
    EXPECT_EQ(json::yaz(sunucu->durum(u"yok"_s, an)), R"({"tip":"durum","yok":true})");
}

TEST_F(QorPoolTest, EveryOtherRequestGetsThePageUncached)
{
    ASSERT_FALSE(QorPool::sayfa().isEmpty());
    for (const QByteArray& istek :
         {QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n"), QByteArray("GET /a/b?kod=123456 HTTP/1.1\r\nHost: x\r\n\r\n"),
          QByteArray("POST /pool HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}"),
          QByteArray("GET /pool HTTP/1.1\r\nHost: x\r\n\r\n"),
          QByteArray("GET /baska HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")}) {
        const auto [bas, govde] = httpIste(port, istek);
        const QByteArray kucuk = bas.toLower();
        EXPECT_EQ(kucuk.count("cache-control"), 1) << bas.toStdString();
        EXPECT_TRUE(bas.startsWith("HTTP/1.1 200")) << istek.toStdString() << bas.toStdString();
        EXPECT_TRUE(kucuk.contains("content-type: text/html; charset=utf-8")) << bas.toStdString();
        EXPECT_TRUE(kucuk.contains("cache-control: no-store")) << bas.toStdString();
        EXPECT_EQ(govde, QorPool::sayfa()) << istek.toStdString();
    }
}

TEST_F(QorPoolTest, AddressesAreHttpWithThePort)
{
    for (const QString& a : sunucu->adresler()) {
        EXPECT_TRUE(a.startsWith(u"http://"_s)) << a.toStdString();
        EXPECT_TRUE(a.endsWith(u':' + QString::number(port))) << a.toStdString();
        EXPECT_FALSE(a.contains(u"127.0.0.1"_s));
    }
}

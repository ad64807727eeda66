// The secondary register's client against the real main-register server on
// loopback: the pairing file, discovery, pairing, the poll and its 401,
// commands whose reply is lost on the way, announcements across a restart
// of the main register, and the main register's clock.

#include "core/ek_dare_yardim.h"
#include "data/ek_dare_ayari.h"
#include "data/net/ek_dare_istemci.h"
#include "data/net/ek_dare_sunucusu.h"
#include "net/ek_kasa_yuku.h"
#include "net/eslesme_istegi.h"
#include "ortak/kosul_bekle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ek_dare_test;

namespace {

using ek_kasa_yuku::Aktarici;

class EkDareIstemciTest : public EkDareTest
{
public:
    void SetUp() override
    {
        EkDareTest::SetUp();
        ASSERT_TRUE(klasor.isValid());
        ayar.isletmeAdi = u"Kule Oyun"_s;
        ayar.ekDareKodu = u"123456"_s;
        ayar.ekKasalar.clear();
        ayar.moduller[Modul::ekDare] = true;
        sunucu = std::make_unique<EkDareSunucusu>(*d, ayar);
        EkDareSunucusu::Ag a;
        a.adres = QHostAddress::LocalHost;
        a.port = 0;
        a.duyuruHedefi = QHostAddress::LocalHost;
        a.duyuruPortu = 9;
        sunucu->agAyarla(a);
        ASSERT_TRUE(sunucu->baslat());
        qunsetenv("ZELVANTO_EK_DARE");
    }
    void TearDown() override
    {
        qunsetenv("ZELVANTO_EK_DARE");
        EkDareTest::TearDown();
    }

    QString adres() const { return u"127.0.0.1:"_s + QString::number(sunucu->dinlenenPort()); }

    std::unique_ptr<EkDareIstemci> istemci(EkDareAyari a = {})
    {
        auto i = std::make_unique<EkDareIstemci>(std::move(a), klasor.path());
        i->korumaAyarla(koruma);
        EkDareIstemci::Zamanlar z;
        z.bas = std::chrono::milliseconds(1500);
        z.govde = std::chrono::milliseconds(1500);
        z.tekrar = std::chrono::milliseconds(100);
        z.yoklama = std::chrono::milliseconds(100);
        i->zamanlarAyarla(z);
        return i;
    }

    std::optional<QString> eslestir(EkDareIstemci& i, const QString& adr, const QString& kod,
                                    const QString& ad = u"Kapı"_s)
    {
        std::optional<std::optional<QString>> sonuc;
        i.eslestir(adr, kod, ad, [&](const std::optional<QString>& s) { sonuc = s; });
        kosul_bekle::bekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(u"zaman aşımı"_s);
    }

    json::Object komut(EkDareIstemci& i, const QString& tur, const json::Object& veri)
    {
        std::optional<json::Object> sonuc;
        i.komut(tur, veri, [&](const json::Object& c) { sonuc = c; });
        kosul_bekle::bekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(json::Object{});
    }

    // A client paired here, allowed every table, signed in as Kerem.
    std::unique_ptr<EkDareIstemci> hazirIstemci()
    {
        auto i = istemci();
        EXPECT_EQ(eslestir(*i, adres(), u"123456"_s), std::nullopt);
        sunucu->ekDareMasalari(ayar.ekKasalar.last().id, std::nullopt);
        std::optional<std::optional<QString>> giris;
        i->girisYap(u"kerem"_s, u"3333"_s, [&](const std::optional<QString>& s) { giris = s; });
        kosul_bekle::bekle([&] { return giris.has_value(); });
        EXPECT_EQ(giris.value_or(u"?"_s), std::nullopt);
        return i;
    }

    QTemporaryDir klasor;
    VeriKoruma koruma{klasor.filePath(u"anahtar"_s)};
    std::unique_ptr<EkDareSunucusu> sunucu;
};

TEST_F(EkDareIstemciTest, PairingFileKeepsTheTokenProtectedAndReadsOlderFiles)
{
    EkDareAyari a{u"192.168.1.20:47810"_s, u"0123456789abcdef0123456789abcdef"_s, u"Kapı"_s, u"Kule"_s};
    ASSERT_TRUE(a.yaz(klasor.path(), koruma));
    QFile f(klasor.filePath(u"ek_dare.json"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ham = f.readAll();
    f.close();
    EXPECT_FALSE(ham.contains(a.token.toLatin1()));
    const json::Object dosya = json::coz(ham.toStdString())->get_object();
    QStringList sira;
    for (const auto& [k, v] : dosya)
        sira << QString::fromUtf8(k.data(), qsizetype(k.size()));
    EXPECT_EQ(sira, (QStringList{u"mod"_s, u"adres"_s, u"token"_s, u"ad"_s, u"isletme"_s}));
    EXPECT_EQ(metin(dosya, "mod"), u"ek"_s);

    const auto okunan = EkDareAyari::oku(klasor.path(), koruma);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->token, a.token);
    EXPECT_EQ(okunan->adres, a.adres);
    EXPECT_TRUE(okunan->eslesti());
    // Another user's key cannot open it: what is left reads as a plain
    // token, which the main register then refuses.
    const VeriKoruma baskasi(klasor.filePath(u"baska"_s));
    EXPECT_NE(EkDareAyari::oku(klasor.path(), baskasi)->token, a.token);

    struct Satir
    {
        const char* ad;
        QByteArray icerik;
        std::optional<QString> token; // none: a main register
    };
    const QList<Satir> satirlar{
        {"older plain token", R"({"mod":"ek","adres":"1.2.3.4:47810","token":"abc","ad":"K","isletme":"S"})",
         u"abc"_s},
        {"unpaired", R"({"mod":"ek","adres":"","token":"","ad":"","isletme":""})", QString()},
        {"missing keys", R"({"mod":"ek"})", QString()},
        {"another mode", R"({"mod":"ana","adres":"1.2.3.4:47810","token":"abc"})", std::nullopt},
        {"not JSON", "mod=ek", std::nullopt},
        {"not an object", R"(["ek"])", std::nullopt},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(s.icerik);
        f.close();
        const auto o = EkDareAyari::oku(klasor.path(), koruma);
        EXPECT_EQ(o.has_value(), s.token.has_value());
        if (o && s.token) {
            EXPECT_EQ(o->token, *s.token);
        }
    }
    EkDareAyari::sil(klasor.path());
    EXPECT_FALSE(QFile::exists(klasor.filePath(u"ek_dare.json"_s)));
    EXPECT_EQ(EkDareAyari::oku(klasor.path(), koruma), std::nullopt);
}

TEST_F(EkDareIstemciTest, TestModeUsesItsOwnFileAndStartsUnpaired)
{
    const EkDareAyari ana{u"1.2.3.4:47810"_s, u"t"_s, u"K"_s, u"S"_s};
    ASSERT_TRUE(ana.yaz(klasor.path(), koruma));
    qputenv("ZELVANTO_EK_DARE", "1");
    EXPECT_TRUE(EkDareAyari::deneme());
    const auto bos = EkDareAyari::oku(klasor.path(), koruma);
    ASSERT_TRUE(bos);
    EXPECT_FALSE(bos->eslesti());
    EXPECT_TRUE(bos->adres.isEmpty() && bos->token.isEmpty() && bos->ad.isEmpty() && bos->isletme.isEmpty());

    // Pairing in test mode writes the test file only.
    auto i = istemci(*bos);
    EXPECT_EQ(eslestir(*i, adres(), u"123456"_s), std::nullopt);
    EXPECT_TRUE(QFile::exists(klasor.filePath(u"ek_dare_deneme.json"_s)));
    EXPECT_EQ(EkDareAyari::oku(klasor.path(), koruma)->adres, adres());
    qunsetenv("ZELVANTO_EK_DARE");
    EXPECT_EQ(EkDareAyari::oku(klasor.path(), koruma)->token, u"t"_s);
}

TEST_F(EkDareIstemciTest, PairingAnswersAndStartsThePoll)
{
    auto i = istemci();
    EXPECT_EQ(eslestir(*i, u"  "_s, u"123456"_s), u"Ana kasanın adresini yaz."_s);
    EXPECT_EQ(eslestir(*i, adres(), u"000000"_s),
              u"Eşleştirme kodu yanlış. Kodu ana kasada Ayarlar → Ek kasa bölümünde görürsün."_s);
    EXPECT_FALSE(QFile::exists(klasor.filePath(u"ek_dare.json"_s)));
    // Nobody answers at this port: the address is kept as typed.
    QTcpServer kapali;
    ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost, 0));
    const QString olu = u"127.0.0.1:"_s + QString::number(kapali.serverPort());
    kapali.close();
    EXPECT_EQ(eslestir(*i, olu, u"123456"_s),
              u"Ana kasaya ulaşılamadı ("_s + olu + u"). Ana kasada \"Ek kasa\" modülü açık mı?"_s);
    EXPECT_FALSE(i->eslesti());

    EXPECT_EQ(eslestir(*i, u" "_s + adres() + u" "_s, u" 123456 "_s, u"  Kapı "_s), std::nullopt);
    EXPECT_TRUE(i->eslesti());
    EXPECT_EQ(i->ayar().adres, adres());
    EXPECT_EQ(i->ayar().ad, u"Kapı"_s);
    EXPECT_EQ(i->ayar().isletme, u"Kule Oyun"_s);
    EXPECT_EQ(EkDareAyari::oku(klasor.path(), koruma)->token, i->ayar().token);
    kosul_bekle::bekle([&] { return i->bagli(); });
    EXPECT_EQ(metin(*i->durum(), "cihaz"), u"Kapı"_s);
    EXPECT_FALSE(i->hata());
}

// Wrong codes from elsewhere used up the main register's allowance and
// four more wait their turn: the pairing waits behind them, past every
// limit of the client's ordinary requests, and pairs on its first request.
TEST_F(EkDareIstemciTest, ARegisterBehindALineOfWaitingCodesPairsOnItsFirstRequest)
{
    for (int k = 0; k < 30; ++k)
        sunucu->eslesmeSiniri().yanlis(u"10.9.0."_s + QString::number(k));
    std::vector<std::unique_ptr<EslesmeIstegi>> onde;
    for (int k = 1; k <= 4; ++k)
        onde.push_back(std::make_unique<EslesmeIstegi>(sunucu->dinlenenPort(), u"127.0.9."_s + QString::number(k),
                                                       "000000"));
    auto i = istemci(); // its ordinary requests give up after 1.5 s
    std::optional<std::optional<QString>> sonuc;
    i->eslestir(adres(), u"123456"_s, u"Kapı"_s, [&](const std::optional<QString>& s) { sonuc = s; });
    QTest::qWait(3000);
    EXPECT_FALSE(sonuc.has_value()) << sonuc->value_or(u"eşleşti"_s).toStdString();
    // Each wrong code ahead of it takes six seconds of the allowance, and
    // the right one needs room for one more to be compared.
    for (const auto& e : onde) {
        saat::ilerletSn(6);
        EXPECT_NE(e->sonuc(), u"eşleşti"_s);
    }
    saat::ilerletSn(6);
    kosul_bekle::bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, std::nullopt);
    EXPECT_TRUE(i->eslesti());
    EXPECT_EQ(ayar.ekKasalar.size(), 1);
}

TEST_F(EkDareIstemciTest, AddressWithoutPortGoesToTheRegistersPort)
{
    auto i = istemci();
    // Whatever answers there, the typed address gains the register's port.
    const std::optional<QString> s = eslestir(*i, u"127.0.0.1"_s, u"1"_s);
    ASSERT_TRUE(s);
    if (s->startsWith(u"Ana kasaya ulaşılamadı"_s)) {
        EXPECT_TRUE(s->contains(u"(127.0.0.1:47810)"_s)) << s->toStdString();
    }
}

TEST_F(EkDareIstemciTest, UnknownRegisterIsToldAndRecoversByPairingAgain)
{
    auto i = hazirIstemci();
    kosul_bekle::bekle([&] { return i->bagli(); });
    const json::Object onceki = *i->durum();

    sunucu->ekDareSil(ayar.ekKasalar.last().id);
    kosul_bekle::bekle([&] { return i->taninmadi(); });
    EXPECT_FALSE(i->bagli());
    EXPECT_EQ(i->hata(), EkDareSunucusu::taninmadiMetni);
    EXPECT_EQ(metin(*i->durum(), "cihaz"), metin(onceki, "cihaz")); // the last document stays
    // A command meets the same 401.
    EXPECT_EQ(metin(komut(*i, u"urun"_s, {}), "hata"), EkDareSunucusu::taninmadiMetni);

    EXPECT_EQ(eslestir(*i, i->ayar().adres, ayar.ekDareKoduAl()), std::nullopt);
    EXPECT_FALSE(i->taninmadi());
    kosul_bekle::bekle([&] { return i->bagli(); });
}

TEST_F(EkDareIstemciTest, MainRegisterGoneKeepsTheDocumentAndTheCashier)
{
    auto i = hazirIstemci();
    kosul_bekle::bekle([&] { return i->bagli(); });
    sunucu->durdur();
    kosul_bekle::bekle([&] { return !i->bagli(); });
    EXPECT_EQ(i->hata(), EkDareIstemci::ulasilamiyorMetni);
    EXPECT_TRUE(i->durum());
    EXPECT_EQ(i->kullanici(), u"kerem"_s);
    EXPECT_EQ(i->kullaniciAdi(), u"Kerem"_s);
    EXPECT_EQ(metin(komut(*i, u"urun"_s, {}), "hata"), EkDareIstemci::cevapYokMetni);
}

// The main register's PC stops answering while its connection stays open:
// the poll gives up on one step's limit alone (here the opening's, which
// covers a request on a connection already open until its head), not on
// all steps added up: the others are far longer than the test waits.
TEST_F(EkDareIstemciTest, SilentMainRegisterIsToldWithinOneStepsLimit)
{
    QTcpServer ana;
    ASSERT_TRUE(ana.listen(QHostAddress::LocalHost, 0));
    bool sessiz = false;
    QObject::connect(&ana, &QTcpServer::newConnection, &ana, [&] {
        while (QTcpSocket* s = ana.nextPendingConnection()) {
            auto gelen = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, gelen, &sessiz] {
                *gelen += s->readAll();
                for (qsizetype son; (son = gelen->indexOf("\r\n\r\n")) >= 0;) {
                    gelen->remove(0, son + 4);
                    if (!sessiz)
                        s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
                }
            });
        }
    });
    EkDareAyari a;
    a.adres = u"127.0.0.1:"_s + QString::number(ana.serverPort());
    a.token = QString(32, u'a');
    EkDareIstemci i(a, klasor.path());
    i.korumaAyarla(koruma);
    EkDareIstemci::Zamanlar z;
    z.baglanti = z.bas = z.govde = std::chrono::minutes(10);
    z.acilis = std::chrono::milliseconds(500);
    z.yoklama = std::chrono::milliseconds(100);
    i.zamanlarAyarla(z);
    i.baslat();
    kosul_bekle::bekle([&] { return i.bagli(); });

    sessiz = true;
    kosul_bekle::bekle([&] { return !i.bagli(); });
    EXPECT_EQ(i.hata(), EkDareIstemci::ulasilamiyorMetni);
}

TEST_F(EkDareIstemciTest, LostReplyIsRetriedWithTheSameNumberAndRunsOnce)
{
    ac("ps1");
    auto i = hazirIstemci();
    Aktarici araci(sunucu->dinlenenPort());
    EkDareAyari a = i->ayar();
    a.adres = u"127.0.0.1:"_s + QString::number(araci.port());
    auto j = istemci(a);
    // The same cashier's session, carried over by signing in again.
    std::optional<std::optional<QString>> giris;
    j->girisYap(u"kerem"_s, u"3333"_s, [&](const std::optional<QString>& s) { giris = s; });
    kosul_bekle::bekle([&] { return giris.has_value(); });
    ASSERT_EQ(*giris, std::nullopt);
    araci.istekler.clear();

    const qsizetype satir = oturumu("ps1").bill.lines().size();
    araci.dusurulecek = 1;
    QElapsedTimer sure;
    sure.start();
    const json::Object c = komut(*j, u"urun"_s, nesne(R"({"masa":"ps1","urun":"cay"})"));
    EXPECT_GE(sure.elapsed(), 100); // the second try waits first
    EXPECT_TRUE(bayrak(c, "ok")) << json::yaz(c);
    EXPECT_EQ(oturumu("ps1").bill.lines().size(), satir + 1);

    // Every try carried one request number, the counter's second.
    QStringList numaralar;
    for (const QByteArray& istek : std::as_const(araci.istekler)) {
        const qsizetype bas = istek.indexOf("\r\n\r\n");
        const auto v = json::coz(istek.mid(bas + 4).toStdString());
        if (v && v->is_object() && metin(v->get_object(), "tur") == u"urun"_s)
            numaralar << metin(v->get_object().at("veri").as_object(), "istekNo");
    }
    // (The HTTP client may itself send a request again whose connection
    // broke; it carries the same body.)
    ASSERT_GE(numaralar.size(), 2);
    EXPECT_EQ(numaralar.count(numaralar[0]), numaralar.size());
    EXPECT_TRUE(numaralar[0].endsWith(u"-2"_s)) << numaralar[0].toStdString();
}

TEST_F(EkDareIstemciTest, StaleSessionSignsTheCashierOut)
{
    auto i = hazirIstemci();
    QSignalSpy bildirim(i.get(), &EkDareIstemci::degisti);
    d->ekDareOturumlari.clear();
    const json::Object c = komut(*i, u"urun"_s, nesne(R"({"masa":"ps1","urun":"cay"})"));
    EXPECT_TRUE(bayrak(c, "oturumYok"));
    EXPECT_FALSE(i->kullanici());
    EXPECT_FALSE(i->oturum());
    EXPECT_TRUE(i->kullaniciAdi().isEmpty());
    EXPECT_GE(bildirim.count(), 1);
    // A wrong PIN at sign-in answers with its text and keeps nobody.
    std::optional<std::optional<QString>> giris;
    i->girisYap(u"kerem"_s, u"0000"_s, [&](const std::optional<QString>& s) { giris = s; });
    kosul_bekle::bekle([&] { return giris.has_value(); });
    ASSERT_TRUE(*giris);
    EXPECT_FALSE(i->kullanici());
}

TEST_F(EkDareIstemciTest, AnnouncementsShowOnceAndSurviveARestartOfTheMainRegister)
{
    for (int n = 1; n <= 7; ++n)
        EkDareIslemleri::ekDareDuyur(*d, u"eski "_s + QString::number(n));
    auto i = hazirIstemci();
    QStringList gorulen;
    QObject::connect(i.get(), &EkDareIstemci::duyuru, [&](const QString& m) { gorulen << m; });
    kosul_bekle::bekle([&] { return i->bagli(); });
    QTest::qWait(300);
    EXPECT_TRUE(gorulen.isEmpty()); // the first poll only learns the number

    EkDareIslemleri::ekDareDuyur(*d, u"Ali masaya oturdu"_s);
    kosul_bekle::bekle([&] { return !gorulen.isEmpty(); });
    QTest::qWait(300);
    EXPECT_EQ(gorulen, QStringList{u"Ali masaya oturdu"_s});

    // The main register starts again: numbers begin at 1.
    d->ekDareDuyurulari.clear();
    d->ekDareDuyuruSayaci = 0;
    EkDareIslemleri::ekDareDuyur(*d, u"yeni 1"_s);
    EkDareIslemleri::ekDareDuyur(*d, u"yeni 2"_s);
    kosul_bekle::bekle([&] { return gorulen.size() >= 3; });
    QTest::qWait(300);
    EXPECT_EQ(gorulen, (QStringList{u"Ali masaya oturdu"_s, u"yeni 1"_s, u"yeni 2"_s}));
}

TEST_F(EkDareIstemciTest, AnnouncementNumbersReadFromNumbersOrTexts)
{
    auto i = istemci();
    const auto liste = [](std::string_view s) { return *json::coz(s); };
    EXPECT_EQ(i->duyurulariAyikla(liste(R"([{"no":5,"metin":"a"},{"no":"6","metin":"b"},{"no":7,"metin":"c"}])")),
              QStringList());
    EXPECT_EQ(i->duyurulariAyikla(liste(R"([{"no":"7","metin":"c"},{"no":8.0,"metin":"d"},{"no":"x"},{"no":9}])")),
              (QStringList{u"d"_s, u""_s}));
    EXPECT_EQ(i->duyurulariAyikla(liste(R"([{"no":1,"metin":"r1"},{"no":2,"metin":"r2"}])")),
              (QStringList{u"r1"_s, u"r2"_s}));
    EXPECT_EQ(i->duyurulariAyikla(liste("null")), QStringList());
    // An empty list after a restart shows nothing, and the next 1 is new.
    EXPECT_EQ(i->duyurulariAyikla(liste(R"([{"no":1,"metin":"r1"}])")), QStringList{u"r1"_s});
}

TEST_F(EkDareIstemciTest, KeepsTheMainRegistersClock)
{
    auto i = istemci();
    EXPECT_EQ(i->simdi(), saat::simdi());
    const Tarih ana = saat::simdi().addSecs(90);
    i->durumIsle(EkDareIstemci::cevapOku(200, QByteArray::fromStdString(
                                                 json::yaz(json::Object{{"saat", json::tarihYaz(ana)}}))));
    EXPECT_EQ(i->saatFarkiUs(), 90 * Tarih::usSaniye);
    saat::ilerletSn(5);
    EXPECT_EQ(i->simdi(), ana.addSecs(5));
    // A document without a readable time keeps the offset.
    i->durumIsle(EkDareIstemci::cevapOku(200, R"({"saat":"dün"})"));
    EXPECT_EQ(i->saatFarkiUs(), 90 * Tarih::usSaniye);
    // Any status but 401 is an answer; its object replaces the document.
    i->durumIsle(EkDareIstemci::cevapOku(500, R"({"hata":"Ana kasada hata: x"})"));
    EXPECT_TRUE(i->bagli());
    EXPECT_EQ(metin(*i->durum(), "hata"), u"Ana kasada hata: x"_s);
}

TEST_F(EkDareIstemciTest, RepliesReadAsObjects)
{
    struct Satir
    {
        QByteArray govde;
        bool okundu;
        std::string nesne;
    };
    const QList<Satir> satirlar{
        {"", true, "{}"},         {"  ", true, "{}"},          {"[1]", true, "{}"},
        {"\"x\"", true, "{}"},    {R"({"a":1})", true, R"({"a":1})"}, {"{a", false, "{}"},
        {"\xff\xfe", false, "{}"},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.govde.toStdString());
        const EkDareIstemci::Cevap c = EkDareIstemci::cevapOku(200, s.govde);
        EXPECT_EQ(c.okundu, s.okundu);
        EXPECT_EQ(json::yaz(c.govde), s.nesne);
    }
}

TEST_F(EkDareIstemciTest, DiscoveryListsEachMainRegisterOnce)
{
    QUdpSocket bos;
    ASSERT_TRUE(bos.bind(QHostAddress::LocalHost, 0));
    const quint16 port = bos.localPort();
    bos.close();
    std::optional<QList<BulunanDare>> bulunan;
    QObject baglam;
    EkDareIstemci::ara(&baglam, [&](const QList<BulunanDare>& l) { bulunan = l; }, port,
                       std::chrono::milliseconds(600));
    QUdpSocket duyurucu;
    const auto gonder = [&](const QByteArray& b) {
        duyurucu.writeDatagram(b, QHostAddress::LocalHost, port);
        QTest::qWait(30);
    };
    // A datagram without a port number means the usual port; a later one
    // from the same place replaces it but keeps its place.
    gonder(R"({"zelvanto":"ekkasa","port":"yok"})");
    gonder(R"({"zelvanto":"ekkasa","ad":"Kule","port":47810})");
    gonder(R"({"zelvanto":"ekkasa","ad":"Kule Oyun","port":47810})");
    gonder(R"({"zelvanto":1,"salon":"ajan sunucusu","port":47800})");
    gonder("çöp");
    gonder(R"({"zelvanto":"ekkasa","ad":"İkinci","port":47999})");
    kosul_bekle::bekle([&] { return bulunan.has_value(); });
    ASSERT_EQ(bulunan->size(), 2);
    EXPECT_EQ((*bulunan)[0].adres, u"127.0.0.1:47810"_s);
    EXPECT_EQ((*bulunan)[0].ad, u"Kule Oyun"_s);
    EXPECT_EQ((*bulunan)[1].adres, u"127.0.0.1:47999"_s);
    EXPECT_EQ((*bulunan)[1].ad, u"İkinci"_s);
}

} // namespace

// The secondary-register server with real HTTP clients on loopback: its
// routes and status codes, the token check, body limits, pairing with its
// lockouts, the announcement and the module switch.

#include "core/ek_dare_yardim.h"
#include "data/net/ek_dare_sunucusu.h"
#include "net/eslesme_istegi.h"
#include "ortak/kosul_bekle.h"

#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ek_dare_test;

namespace {

struct HttpCevap
{
    int durum = 0;
    json::Object govde;
};

class EkDareSunucusuTest : public EkDareTest
{
public:
    void SetUp() override
    {
        EkDareTest::SetUp();
        ayar.isletmeAdi = u"Kule Oyun"_s;
        ayar.ekDareKodu = u"123456"_s;
        EkDareCihazi c = kasa(u"e1"_s);
        c.ad = u"Bar"_s;
        c.tokenOzeti = EkDareCihazi::tokenOzetiYap(token);
        ayar.ekKasalar = {c};
        ayar.moduller[Modul::ekDare] = true;
        sunucu = std::make_unique<EkDareSunucusu>(*d, ayar);
        EkDareSunucusu::Ag a;
        a.adres = QHostAddress::LocalHost;
        a.port = 0;
        a.duyuruHedefi = QHostAddress::LocalHost;
        a.duyuruPortu = 9; // nobody listens
        sunucu->agAyarla(a);
        ASSERT_TRUE(sunucu->baslat());
    }

    HttpCevap gonder(const QByteArray& yontem, const QString& yol, const std::optional<QByteArray>& tok,
                     const QByteArray& govde = {})
    {
        QNetworkRequest r(QUrl(u"http://127.0.0.1:"_s + QString::number(sunucu->dinlenenPort()) + yol));
        if (tok)
            r.setRawHeader("x-token", *tok);
        r.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
        QNetworkReply* c = ag.sendCustomRequest(r, yontem, govde);
        kosul_bekle::bekle([c] { return c->isFinished(); });
        HttpCevap h;
        h.durum = c->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray b = c->readAll();
        if (const auto v = json::coz(b.toStdString()); v && v->is_object())
            h.govde = v->get_object();
        c->deleteLater();
        return h;
    }

    json::Object eslestir(const QString& kod, const QString& ad = {}, const QString& adres = u"10.0.0.5"_s)
    {
        return sunucu->eslestir(json::Object{{"kod", json::str(kod)}, {"ad", json::str(ad)}}, adres);
    }

    QNetworkAccessManager ag;
    const QByteArray token = "0123456789abcdef0123456789abcdef";
    std::unique_ptr<EkDareSunucusu> sunucu;
};

TEST_F(EkDareSunucusuTest, RoutesAnswerByTokenPathAndMethod)
{
    const QString taninmadi = EkDareSunucusu::taninmadiMetni;
    struct Satir
    {
        const char* ad;
        QByteArray yontem;
        QString yol;
        std::optional<QByteArray> token;
        QByteArray govde;
        int durum;
        QString hata; // "" when the reply must have none
    };
    const std::optional<QByteArray> gecerli = token;
    const std::optional<QByteArray> yok;
    const QList<Satir> satirlar{
        {"status without token", "GET", u"/ekkasa/durum"_s, yok, {}, 401, taninmadi},
        {"status with empty token", "GET", u"/ekkasa/durum"_s, QByteArray(), {}, 401, taninmadi},
        {"status with unknown token", "GET", u"/ekkasa/durum"_s, QByteArray("ffff"), {}, 401, taninmadi},
        {"status, digest sent as token", "GET", u"/ekkasa/durum"_s,
         EkDareCihazi::tokenOzetiYap(QString::fromLatin1(token)).toLatin1(), {}, 401, taninmadi},
        {"status", "GET", u"/ekkasa/durum"_s, gecerli, {}, 200, {}},
        {"status by POST", "POST", u"/ekkasa/durum"_s, gecerli, "{}", 200, {}},
        {"pairing path by GET, no token", "GET", u"/ekkasa/eslestir"_s, yok, {}, 401, taninmadi},
        {"pairing path by GET", "GET", u"/ekkasa/eslestir"_s, gecerli, {}, 404, u"Bulunamadı"_s},
        {"commands by GET", "GET", u"/ekkasa/komut"_s, gecerli, {}, 404, u"Bulunamadı"_s},
        {"unknown path", "POST", u"/ekkasa/baska"_s, gecerli, "{}", 404, u"Bulunamadı"_s},
        {"unknown path, no token", "GET", u"/"_s, yok, {}, 401, taninmadi},
        {"command with empty body", "POST", u"/ekkasa/komut"_s, gecerli, {}, 200, u"Oturum"_s},
        {"command body not an object", "POST", u"/ekkasa/komut"_s, gecerli, "[1,2]", 200, u"Oturum"_s},
        // A body the register cannot read is the sender's fault, not the
        // main register's.
        {"command body not JSON", "POST", u"/ekkasa/komut"_s, gecerli, "{bozuk", 400,
         u"İstek okunamadı: gövde JSON değil."_s},
        {"command body not UTF-8", "POST", u"/ekkasa/komut"_s, gecerli, "{\"tur\":\"\xff\"}", 400,
         u"İstek okunamadı: gövde UTF-8 değil."_s},
        {"pairing body not JSON", "POST", u"/ekkasa/eslestir"_s, yok, "{\"kod\":", 400,
         u"İstek okunamadı: gövde JSON değil."_s},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        const HttpCevap c = gonder(s.yontem, s.yol, s.token, s.govde);
        EXPECT_EQ(c.durum, s.durum);
        const QString hata = metin(c.govde, "hata");
        if (s.hata.isEmpty())
            EXPECT_FALSE(c.govde.contains("hata")) << hata.toStdString();
        else
            EXPECT_TRUE(hata.startsWith(s.hata)) << hata.toStdString();
        if (s.durum == 401) {
            ASSERT_TRUE(c.govde.contains("eslesme"));
            EXPECT_EQ(c.govde.at("eslesme"), json::Value(false));
        }
    }
}

TEST_F(EkDareSunucusuTest, EveryAuthenticatedRequestRefreshesLastSeen)
{
    EXPECT_TRUE(sunucu->sonGorulme().isEmpty());
    saat::ilerletSn(30);
    EXPECT_EQ(gonder("GET", u"/yok"_s, token).durum, 404);
    ASSERT_TRUE(sunucu->sonGorulme().contains(u"e1"_s));
    EXPECT_EQ(sunucu->sonGorulme().value(u"e1"_s), saat::simdi());

    // Connected for a little under six seconds.
    saat::ilerlet(EkDareSunucusu::bagliSiniriUs - 1);
    EXPECT_TRUE(sunucu->bagli(u"e1"_s, saat::simdi()));
    saat::ilerlet(1);
    EXPECT_FALSE(sunucu->bagli(u"e1"_s, saat::simdi()));

    // A refused token leaves nobody seen.
    sunucu->ekDareSil(u"e1"_s);
    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, token).durum, 401);
    EXPECT_TRUE(sunucu->sonGorulme().isEmpty());
}

TEST_F(EkDareSunucusuTest, StatusCarriesTheRegistersNameAndAgentFlags)
{
    ayar.ekKasalar[0].masalar = QStringList{u"ps1"_s, u"pc1"_s};
    const HttpCevap c = gonder("GET", u"/ekkasa/durum"_s, token);
    ASSERT_EQ(c.durum, 200);
    EXPECT_EQ(metin(c.govde, "cihaz"), u"Bar"_s);
    EXPECT_EQ(std::string(c.govde.rbegin()->key()), "cihaz");
    const json::Array& masalar = c.govde.at("masalar").as_array();
    ASSERT_EQ(masalar.size(), 2u);
    // A console has no agent; a PC without a running agent server is not
    // connected.
    EXPECT_FALSE(masalar[0].as_object().contains("simBagli"));
    ASSERT_TRUE(masalar[1].as_object().contains("simBagli"));
    EXPECT_EQ(masalar[1].as_object().at("simBagli"), json::Value(false));
}

TEST_F(EkDareSunucusuTest, BodyLimitIsExactly64KiB)
{
    const auto govde = [](qsizetype boy) {
        QByteArray b = R"({"tur":"","veri":{},"p":")";
        b += QByteArray(boy - b.size() - 2, 'a');
        b += "\"}";
        return b;
    };
    ASSERT_EQ(govde(65536).size(), 65536);
    const HttpCevap tam = gonder("POST", u"/ekkasa/komut"_s, token, govde(65536));
    EXPECT_EQ(tam.durum, 200);
    const HttpCevap fazla = gonder("POST", u"/ekkasa/komut"_s, token, govde(65537));
    EXPECT_EQ(fazla.durum, 413);
    EXPECT_EQ(metin(fazla.govde, "hata"), u"İstek çok büyük."_s);
    // The same limit holds for pairing; it is refused before any code is
    // compared.
    const HttpCevap eslesme = gonder("POST", u"/ekkasa/eslestir"_s, std::nullopt, govde(65537));
    EXPECT_EQ(eslesme.durum, 413);
    EXPECT_EQ(metin(eslesme.govde, "hata"), u"İstek çok büyük."_s);
    EXPECT_EQ(ayar.ekKasalar.size(), 1);
}

// A raw connection, for bodies that arrive in chunks.
class HamBaglanti
{
public:
    explicit HamBaglanti(quint16 port)
    {
        soket.connectToHost(QHostAddress::LocalHost, port);
        acildi = soket.waitForConnected(3000);
    }
    void yaz(const QByteArray& b)
    {
        soket.write(b);
        soket.flush();
        QTest::qWait(50);
    }
    // What came back by the time the server closed the connection.
    QByteArray cevap()
    {
        kosul_bekle::bekle([this] { return soket.state() == QAbstractSocket::UnconnectedState; });
        return okunan + soket.readAll();
    }
    QTcpSocket soket;
    QByteArray okunan;
    bool acildi = false;
};

TEST_F(EkDareSunucusuTest, SilentSenderIsCutAfterTheSilenceLimit)
{
    EXPECT_EQ(EkDareSunucusu::Ag{}.sessizlik, std::chrono::seconds(10));
    sunucu->durdur();
    EkDareSunucusu::Ag a;
    a.adres = QHostAddress::LocalHost;
    a.port = 0;
    a.duyuruPortu = 9;
    a.sessizlik = std::chrono::milliseconds(400);
    sunucu->agAyarla(a);
    ASSERT_TRUE(sunucu->baslat());

    HamBaglanti h(sunucu->dinlenenPort());
    ASSERT_TRUE(h.acildi);
    h.yaz("POST /ekkasa/komut HTTP/1.1\r\nHost: x\r\nx-token: " + token + "\r\nContent-Length: 20\r\n\r\n{\"tur\"");
    QElapsedTimer t;
    t.start();
    const QByteArray c = h.cevap();
    EXPECT_EQ(h.soket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_GE(t.elapsed(), 300);
    EXPECT_FALSE(c.startsWith("HTTP/1.1 200")) << c.toStdString();
    EXPECT_TRUE(d->ekDareCevaplari.isEmpty());
}

TEST_F(EkDareSunucusuTest, RegisterRemovedWhileItsBodyArrivesGets401)
{
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"ps1"_s), 2, std::nullopt, 60), std::nullopt);
    const QString otr = EkDareIslemleri::ekDareOturumAc(*d, u"kerem"_s, ayar.ekKasalar[0]);
    const QByteArray govde = QByteArray::fromStdString(json::yaz(json::Object{
        {"tur", "durdur"}, {"veri", json::Object{{"oturum", json::str(otr)}, {"masa", "ps1"}}}}));
    HamBaglanti h(sunucu->dinlenenPort());
    ASSERT_TRUE(h.acildi);
    h.yaz("POST /ekkasa/komut HTTP/1.1\r\nHost: x\r\nx-token: " + token + "\r\nContent-Length: "
          + QByteArray::number(govde.size()) + "\r\n\r\n" + govde.left(10));
    sunucu->ekDareSil(u"e1"_s);
    h.yaz(govde.mid(10));
    const QByteArray c = h.cevap();
    EXPECT_TRUE(c.startsWith("HTTP/1.1 401")) << c.toStdString();
    EXPECT_FALSE(d->oturumlar.find(u"ps1"_s)->endedAt);
}

TEST_F(EkDareSunucusuTest, PairingHandsOutATokenKeptOnlyAsItsDigest)
{
    QSignalSpy bildirim(sunucu.get(), &EkDareSunucusu::degisti);
    const HttpCevap c = gonder("POST", u"/ekkasa/eslestir"_s, std::nullopt,
                               R"({"kod":"123456","ad":"  Kapı kasası "})");
    ASSERT_EQ(c.durum, 200);
    EXPECT_EQ(c.govde.at("ok"), json::Value(true));
    const QString tok = metin(c.govde, "token");
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(tok).hasMatch()) << tok.toStdString();
    EXPECT_EQ(metin(c.govde, "ad"), u"Kapı kasası"_s);
    EXPECT_EQ(metin(c.govde, "isletme"), u"Kule Oyun"_s);

    ASSERT_EQ(ayar.ekKasalar.size(), 2);
    const EkDareCihazi& yeni = ayar.ekKasalar.last();
    EXPECT_EQ(yeni.tokenOzeti, EkDareCihazi::tokenOzetiYap(tok));
    EXPECT_EQ(json::yaz(ayar.toJson()).find(tok.toStdString()), std::string::npos);
    EXPECT_EQ(yeni.id, u"e"_s + QString::number(saat::simdi().ms()));
    EXPECT_EQ(yeni.masalar, QStringList()); // sees no table until given some
    EXPECT_EQ(sunucu->sonGorulme().value(yeni.id), saat::simdi());
    EXPECT_GE(bildirim.count(), 1);
    EXPECT_EQ(olaylar(), QStringList{u"Kapı kasası ana kasaya eşleştirildi (127.0.0.1); masaları Ayarlar → Ek kasa "
                                     u"bölümünden ver"_s});

    // The code served once; the new token works at once.
    EXPECT_NE(ayar.ekDareKodu, u"123456"_s);
    EXPECT_EQ(ayar.ekDareKodu.size(), 6);
    EXPECT_EQ(metin(eslestir(u"123456"_s), "hata").left(24), u"Eşleştirme kodu yanlış. "_s);
    const HttpCevap durum = gonder("GET", u"/ekkasa/durum"_s, tok.toLatin1());
    EXPECT_EQ(durum.durum, 200);
    EXPECT_EQ(durum.govde.at("masalar").as_array().size(), 0u);
    EXPECT_EQ(metin(durum.govde, "cihaz"), u"Kapı kasası"_s);
}

TEST_F(EkDareSunucusuTest, DefaultNamesDoNotRepeatAfterARemoval)
{
    ayar.ekKasalar.clear();
    const auto esle = [this](const QString& ad) {
        saat::ilerletSn(1);
        return metin(eslestir(ayar.ekDareKoduAl(), ad), "ad");
    };
    EXPECT_EQ(esle(u"   "_s), u"Ek kasa 1"_s);
    EXPECT_EQ(esle(QString()), u"Ek kasa 2"_s);
    EXPECT_EQ(esle(u"\t"_s), u"Ek kasa 3"_s);
    sunucu->ekDareSil(ayar.ekKasalar.first().id); // "Ek kasa 1" goes
    EXPECT_EQ(esle(QString()), u"Ek kasa 4"_s);
    QStringList adlar;
    for (const EkDareCihazi& c : ayar.ekKasalar)
        adlar << c.ad;
    EXPECT_EQ(adlar, (QStringList{u"Ek kasa 2"_s, u"Ek kasa 3"_s, u"Ek kasa 4"_s}));
}

TEST_F(EkDareSunucusuTest, FiveWrongCodesLockTheAddressForTenMinutes)
{
    const QString yanlis = u"Eşleştirme kodu yanlış. Kodu ana kasada Ayarlar → Ek kasa bölümünde görürsün."_s;
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(metin(eslestir(u"000000"_s), "hata"), yanlis) << i;
    // Locked: even the right code is refused, and not counted.
    EXPECT_EQ(metin(eslestir(u"123456"_s), "hata"), u"Çok sayıda yanlış kod denendi. 11 dakika sonra yeniden dene."_s);
    saat::ilerletSn(1); // 599 s left: 9 whole minutes, plus one
    EXPECT_EQ(metin(eslestir(u"123456"_s), "hata"), u"Çok sayıda yanlış kod denendi. 10 dakika sonra yeniden dene."_s);
    saat::ilerletSn(540); // 59 s left
    EXPECT_EQ(metin(eslestir(u"123456"_s), "hata"), u"Çok sayıda yanlış kod denendi. 1 dakika sonra yeniden dene."_s);
    // Another address is not affected.
    EXPECT_EQ(metin(eslestir(u"999999"_s, {}, u"10.0.0.6"_s), "hata"), yanlis);
    saat::ilerletSn(59);
    EXPECT_EQ(eslestir(u"123456"_s).at("ok"), json::Value(true));
    EXPECT_EQ(ayar.ekKasalar.size(), 2);
}

TEST_F(EkDareSunucusuTest, FourWrongCodesThenTheRightOnePairs)
{
    for (int i = 1; i <= 4; ++i)
        (void)eslestir(u"000000"_s);
    EXPECT_EQ(eslestir(u"123456"_s).at("ok"), json::Value(true));
    // The run starts again after a right code.
    const QString kod = ayar.ekDareKodu;
    for (int i = 1; i <= 4; ++i)
        (void)eslestir(u"000000"_s);
    EXPECT_EQ(eslestir(kod).at("ok"), json::Value(true));
}

TEST_F(EkDareSunucusuTest, TenWrongCodesFromAnywhereRenewTheCodeOnceForEveryTenAndARightCodeStillPairs)
{
    for (int i = 1; i <= 9; ++i)
        (void)eslestir(u"000000"_s, {}, u"10.0.1."_s + QString::number(i));
    EXPECT_EQ(ayar.ekDareKodu, u"123456"_s);
    EXPECT_TRUE(olaylar().isEmpty());
    (void)eslestir(u"000000"_s, {}, u"10.0.1.10"_s);
    EXPECT_NE(ayar.ekDareKodu, u"123456"_s);
    const QString yenilendi = u"Ek kasa eşleştirme kodu çok kez yanlış denendi; kod yenilendi (10.0.1.10)"_s;
    EXPECT_EQ(olaylar(), QStringList{yenilendi});

    // Further wrong codes within the window are told of the flood but
    // leave the new code alone until ten more came; the manager reads it
    // and pairs with it, flood or not.
    const QString kod = ayar.ekDareKodu;
    const QString dur = u"Çok sayıda yanlış kod denendi. Birkaç dakika sonra yeniden dene."_s;
    for (int i = 11; i <= 19; ++i)
        EXPECT_EQ(metin(eslestir(u"000000"_s, {}, u"10.0.1."_s + QString::number(i)), "hata"), dur);
    EXPECT_EQ(ayar.ekDareKodu, kod);
    EXPECT_EQ(olaylar().size(), 1);
    EXPECT_EQ(eslestir(kod, {}, u"10.0.2.1"_s).at("ok"), json::Value(true));

    const QString sonraki = ayar.ekDareKodu;
    (void)eslestir(u"000000"_s, {}, u"10.0.1.20"_s);
    EXPECT_NE(ayar.ekDareKodu, sonraki);
    // The second renewal within the minute waits to be written with the
    // count of its minute; the pairing in between wrote its own event.
    EXPECT_EQ(olaylar().filter(u"kod yenilendi"_s).size(), 1);
    saat::ilerletSn(60);
    kosul_bekle::bekle([this] { return olaylar().filter(u"kod yenilendi"_s).size() == 2; });
    // The paired register kept working throughout.
    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, token).durum, 200);
}

TEST_F(EkDareSunucusuTest, AFloodOfWrongCodesFromOtherAddressesNeverUnpairsAndTellsTheManagerOfEachRenewal)
{
    // A pairing request over the port from the loopback address `kaynak`:
    // the status and the error text.
    const auto esle = [this](const QString& kaynak, const QByteArray& kod) {
        QTcpSocket s;
        s.bind(QHostAddress(kaynak), 0);
        s.connectToHost(QHostAddress::LocalHost, sunucu->dinlenenPort());
        EXPECT_TRUE(s.waitForConnected(2000));
        const QByteArray govde = R"({"kod":")" + kod + R"(","ad":"Kapı"})";
        s.write("POST /ekkasa/eslestir HTTP/1.1\r\nHost: kasa\r\nContent-Type: application/json\r\nContent-Length: "
                + QByteArray::number(govde.size()) + "\r\n\r\n" + govde);
        QByteArray c;
        kosul_bekle::bekle([&] {
            c += s.readAll();
            return s.state() != QAbstractSocket::ConnectedState;
        });
        c += s.readAll();
        const qsizetype bas = c.indexOf("\r\n\r\n");
        const auto v = json::coz(c.mid(bas + 4).toStdString());
        const json::Object o = v && v->is_object() ? v->get_object() : json::Object{};
        return std::make_pair(c.mid(9, 3).toInt(), o.contains("ok") ? u"eşleşti"_s : metin(o, "hata"));
    };
    const auto adres = [](int i) { return u"127.0.3."_s + QString::number(i); };
    const QString yanlis = u"Eşleştirme kodu yanlış. Kodu ana kasada Ayarlar → Ek kasa bölümünde görürsün."_s;
    const QString dur = u"Çok sayıda yanlış kod denendi. Birkaç dakika sonra yeniden dene."_s;
    QSignalSpy kaydedilecek(d.get(), &DareStore::degisti);
    QSignalSpy ayarlar(&ayar, &AppSettings::degisti);

    // Nine wrong codes from nine addresses leave the code alone.
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(esle(adres(i), "000000"), std::make_pair(200, yanlis)) << i;
    EXPECT_EQ(ayar.ekDareKodu, u"123456"_s);
    EXPECT_EQ(kaydedilecek.size(), 0);
    // The tenth renews it, and the manager is told: the event, saved at once,
    // and the settings panel shows the new code.
    EXPECT_EQ(esle(adres(10), "000000"), std::make_pair(200, yanlis));
    const QString kod = ayar.ekDareKodu;
    EXPECT_NE(kod, u"123456"_s);
    EXPECT_EQ(olaylar(), QStringList{u"Ek kasa eşleştirme kodu çok kez yanlış denendi; kod yenilendi (127.0.3.10)"_s});
    EXPECT_EQ(kaydedilecek.size(), 1);
    EXPECT_GE(ayarlar.size(), 1);

    // Nine more change nothing; the paired register is served throughout,
    // and the manager pairs the next one with the code the panel shows.
    for (int i = 11; i <= 19; ++i)
        EXPECT_EQ(esle(adres(i), "000000"), std::make_pair(200, dur)) << i;
    EXPECT_EQ(ayar.ekDareKodu, kod);
    EXPECT_EQ(olaylar().size(), 1);
    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, token).durum, 200);
    EXPECT_EQ(esle(adres(40), kod.toLatin1()), std::make_pair(200, u"eşleşti"_s));
    EXPECT_EQ(ayar.ekKasalar.size(), 2);
    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, token).durum, 200);
}

TEST_F(EkDareSunucusuTest, CodesAreComparedOnlyAsTheAllowanceOfWrongCodesForAllAddressesTogetherLets)
{
    const quint16 port = sunucu->dinlenenPort();
    const auto adres = [](int i) { return u"127.0.5."_s + QString::number(i); };
    const QString dolu = u"Eşleştirme sırası dolu; biraz sonra yeniden dene."_s;
    // Thirty wrong codes from thirty addresses are answered at once.
    for (int i = 1; i <= 30; ++i) {
        EslesmeIstegi e(port, adres(i), "000000");
        e.cevaplandi();
    }
    const QString kod = ayar.ekDareKodu;
    // The next ones wait, a wrong code and the right one alike: while the
    // clock stands nothing is compared.
    EslesmeIstegi yanlis(port, adres(31), "000000");
    EslesmeIstegi dogru(port, adres(32), kod.toLatin1());
    std::vector<std::unique_ptr<EslesmeIstegi>> bekleyen;
    for (int i = 33; i <= 46; ++i)
        bekleyen.push_back(std::make_unique<EslesmeIstegi>(port, adres(i), "000000"));
    EXPECT_FALSE(dogru.cevaplandi(1200));
    EXPECT_FALSE(yanlis.cevaplandi(0));
    // Sixteen wait at most; the next is turned away uncompared, as is a
    // second try of an address that waits, each told of the line and not
    // of wrong codes.
    EXPECT_EQ(EslesmeIstegi(port, adres(47), kod.toLatin1()).sonuc(), dolu);
    EXPECT_EQ(EslesmeIstegi(port, adres(31), kod.toLatin1()).sonuc(), dolu);
    EXPECT_EQ(ayar.ekKasalar.size(), 1);

    // One wrong code comes back every six seconds, and the line moves on
    // in its order.
    saat::ilerletSn(6);
    EXPECT_NE(yanlis.sonuc(), u"eşleşti"_s);
    EXPECT_FALSE(dogru.cevaplandi(1200));
    // A right code takes nothing of the allowance: the next in line is
    // compared on the same turn, the one after it waits.
    saat::ilerletSn(6);
    EXPECT_EQ(dogru.sonuc(), u"eşleşti"_s);
    EXPECT_EQ(ayar.ekKasalar.size(), 2);
    EXPECT_NE(bekleyen[0]->sonuc(), u"eşleşti"_s);
    EXPECT_FALSE(bekleyen[1]->cevaplandi(1200));
}

// A register whose client gave up waiting in the line tries again: it
// waits its turn again, and nothing of it reads as guessing. The manager
// is told that pairings wait.
TEST_F(EkDareSunucusuTest, AnAddressThatGaveUpWaitingMayWaitAgainAndIsNotTakenForAGuesser)
{
    const quint16 port = sunucu->dinlenenPort();
    for (int i = 0; i < 30; ++i)
        sunucu->eslesmeSiniri().yanlis(u"10.7.0."_s + QString::number(i));
    const QByteArray kod = ayar.ekDareKodu.toLatin1();
    EslesmeIstegi onde(port, u"127.0.7.1"_s, "000000");
    {
        EslesmeIstegi vazgecen(port, u"127.0.7.2"_s, kod);
        EXPECT_FALSE(vazgecen.cevaplandi(600));
        vazgecen.vazgec();
    }
    EslesmeIstegi arkada(port, u"127.0.7.3"_s, "000000");
    auto* sira = sunucu->findChild<ag::EslesmeSirasi*>();
    ASSERT_NE(sira, nullptr);
    // The one behind waits in the line, and the server saw the other go.
    kosul_bekle::bekle(
        [&] { return sira->bekliyor(u"127.0.7.3"_s) && sunucu->webSunucusu()->acikBaglanti() == 2; });
    EslesmeIstegi tekrar(port, u"127.0.7.2"_s, kod);
    EXPECT_FALSE(tekrar.cevaplandi(1200)) << tekrar.sonuc().toStdString();

    saat::ilerletSn(6);
    EXPECT_NE(onde.sonuc(), u"eşleşti"_s);
    saat::ilerletSn(6);
    EXPECT_NE(arkada.sonuc(), u"eşleşti"_s);
    EXPECT_FALSE(tekrar.cevaplandi(1000));
    saat::ilerletSn(6);
    EXPECT_EQ(tekrar.sonuc(), u"eşleşti"_s);
    EXPECT_EQ(ayar.ekKasalar.size(), 2);
    EXPECT_EQ(olaylar().first(), u"Ek kasa: yanlış eşleşme kodu hakkı tükendi; yeni eşleştirmeler sırada bekliyor ya "
                                 u"da geri çevriliyor"_s);
}

TEST_F(EkDareSunucusuTest, RenewalsByAFloodOfWrongCodesAreWrittenOnceAMinuteWithTheirCount)
{
    const quint16 port = sunucu->dinlenenPort();
    // Thirty wrong codes renew the code three times within the minute.
    for (int i = 1; i <= 30; ++i)
        EXPECT_NE(EslesmeIstegi(port, u"127.0.6."_s + QString::number(i), "000000").sonuc(), u"eşleşti"_s) << i;
    const QString ilk = u"Ek kasa eşleştirme kodu çok kez yanlış denendi; kod yenilendi (127.0.6.10)"_s;
    EXPECT_EQ(olaylar(), QStringList{ilk});
    QTest::qWait(1200);
    EXPECT_EQ(olaylar(), QStringList{ilk});
    // Once the minute is over the other two are written as one.
    saat::ilerletSn(60);
    kosul_bekle::bekle([this] { return olaylar().size() == 2; });
    EXPECT_EQ(olaylar(),
              (QStringList{ilk, u"Ek kasa eşleştirme kodu çok kez yanlış denendi; kod yenilendi (127.0.6.30) "
                                u"(son bir dakikada 2 kez)"_s}));
    QTest::qWait(1200);
    EXPECT_EQ(olaylar().size(), 2);
}

TEST_F(EkDareSunucusuTest, ABodyOverTheMostThatIsReadIsRefusedWithTheJsonError)
{
    HamBaglanti h(sunucu->dinlenenPort());
    ASSERT_TRUE(h.acildi);
    h.yaz("POST /ekkasa/komut HTTP/1.1\r\nHost: x\r\nx-token: " + token
          + "\r\nContent-Type: application/json\r\nContent-Length: 2000000\r\n\r\n{");
    const QByteArray c = h.cevap();
    EXPECT_TRUE(c.startsWith("HTTP/1.1 413 ")) << c.toStdString();
    EXPECT_TRUE(c.contains("Content-Type: application/json")) << c.toStdString();
    const auto v = json::coz(c.mid(c.indexOf("\r\n\r\n") + 4).toStdString());
    ASSERT_TRUE(v && v->is_object()) << c.toStdString();
    EXPECT_EQ(v->get_object(), (json::Object{{"hata", "İstek çok büyük."}}));
}

TEST_F(EkDareSunucusuTest, RenameAndTablesChangeTheRecordAndNotify)
{
    QSignalSpy ayarlar(&ayar, &AppSettings::degisti);
    QSignalSpy bildirim(sunucu.get(), &EkDareSunucusu::degisti);
    sunucu->ekDareAdlandir(u"e1"_s, u"   "_s);
    EXPECT_EQ(ayar.ekKasalar[0].ad, u"Bar"_s);
    sunucu->ekDareAdlandir(u"e1"_s, u" Teras "_s);
    EXPECT_EQ(ayar.ekKasalar[0].ad, u"Teras"_s);
    sunucu->ekDareMasalari(u"e1"_s, QStringList{u"ps2"_s});
    EXPECT_EQ(ayar.ekKasalar[0].masalar, QStringList{u"ps2"_s});
    EXPECT_EQ(ayarlar.count(), 3);
    EXPECT_EQ(bildirim.count(), 3);
    const HttpCevap c = gonder("GET", u"/ekkasa/durum"_s, token);
    EXPECT_EQ(metin(c.govde, "cihaz"), u"Teras"_s);
    ASSERT_EQ(c.govde.at("masalar").as_array().size(), 1u);
    sunucu->ekDareMasalari(u"e1"_s, std::nullopt);
    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, token).govde.at("masalar").as_array().size(), 4u);
}

TEST_F(EkDareSunucusuTest, AnnouncesItselfAndRefreshesConnectedViews)
{
    sunucu->durdur();
    QUdpSocket dinleyici;
    ASSERT_TRUE(dinleyici.bind(QHostAddress::LocalHost, 0));
    EkDareSunucusu::Ag a;
    a.adres = QHostAddress::LocalHost;
    a.port = 0;
    a.duyuruHedefi = QHostAddress::LocalHost;
    a.duyuruPortu = dinleyici.localPort();
    a.duyuruAraligi = std::chrono::milliseconds(100);
    sunucu->agAyarla(a);
    ASSERT_TRUE(sunucu->baslat());
    QSignalSpy bildirim(sunucu.get(), &EkDareSunucusu::degisti);

    kosul_bekle::bekle([&] { return dinleyici.hasPendingDatagrams(); });
    const QNetworkDatagram dg = dinleyici.receiveDatagram();
    EXPECT_EQ(dg.data().toStdString(),
              R"({"zelvanto":"ekkasa","ad":"Kule Oyun","port":)" + std::to_string(sunucu->dinlenenPort()) + "}");
    QTest::qWait(350);
    EXPECT_EQ(bildirim.count(), 0); // nobody seen yet: nothing to refresh

    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, token).durum, 200);
    bildirim.clear();
    kosul_bekle::bekle([&] { return bildirim.count() >= 2; });
}

TEST_F(EkDareSunucusuTest, FollowsTheModuleAndDoesNotRetryAFailedStart)
{
    QSignalSpy bildirim(sunucu.get(), &EkDareSunucusu::degisti);
    ayar.modulDegistir(Modul::ekDare, false);
    sunucu->kontrol();
    EXPECT_FALSE(sunucu->calisiyor());
    EXPECT_EQ(bildirim.count(), 1);
    ayar.modulDegistir(Modul::ekDare, true);
    sunucu->kontrol();
    EXPECT_TRUE(sunucu->calisiyor());
    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, token).durum, 200);

    // The port taken by someone else.
    sunucu->durdur();
    QTcpServer baskasi;
    ASSERT_TRUE(baskasi.listen(QHostAddress::LocalHost, 0));
    EkDareSunucusu::Ag a;
    a.adres = QHostAddress::LocalHost;
    a.port = baskasi.serverPort();
    sunucu->agAyarla(a);
    sunucu->kontrol();
    EXPECT_FALSE(sunucu->calisiyor());
    ASSERT_TRUE(sunucu->hata());
    EXPECT_EQ(*sunucu->hata(), u"Ek kasa bağlantısı açılamadı ("_s + QString::number(a.port)
                                   + u" numaralı kapı kullanımda olabilir)."_s);
    baskasi.close();
    ayar.modulDegistir(Modul::ekDare, false);
    ayar.modulDegistir(Modul::ekDare, true);
    sunucu->kontrol();
    EXPECT_FALSE(sunucu->calisiyor());
    EXPECT_EQ(EkDareSunucusu::acilamadiMetni,
              u"Ek kasa bağlantısı açılamadı (47810 numaralı kapı kullanımda olabilir)."_s);
}

} // namespace

namespace {

// Settings saved by an older build kept the token itself; it still serves,
// and only its digest is kept from then on.
TEST_F(EkDareSunucusuTest, PlainTokenOfOlderSettingsStillServes)
{
    json::Object kayit = ayar.toJson();
    kayit["ekKasalar"] = json::Array{json::Object{{"id", "e7"}, {"ad", "Eski"}, {"token", "eskitoken"}}};
    ayar.yukle(kayit);
    ASSERT_EQ(ayar.ekKasalar.size(), 1);
    EXPECT_EQ(ayar.ekKasalar[0].tokenOzeti, EkDareCihazi::tokenOzetiYap(u"eskitoken"_s));
    EXPECT_EQ(json::yaz(ayar.toJson()).find("eskitoken"), std::string::npos);
    const HttpCevap c = gonder("GET", u"/ekkasa/durum"_s, QByteArray("eskitoken"));
    EXPECT_EQ(c.durum, 200);
    EXPECT_EQ(metin(c.govde, "cihaz"), u"Eski"_s);
    EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, QByteArray("eskitoke")).durum, 401);
}

// The record keeps the token's digest under "token"; records written with
// it under "tokenOzeti" are read too, and every form is written back as
// the documented one.
TEST_F(EkDareSunucusuTest, StoredTokenFormsAreReadAndTheDigestIsWrittenUnderToken)
{
    const QString ozet = EkDareCihazi::tokenOzetiYap(u"yenitoken"_s);
    const QList<json::Object> kayitlar{
        json::Object{{"id", "e7"}, {"ad", "Belgeli"}, {"token", json::str(ozet)}},
        json::Object{{"id", "e7"}, {"ad", "Ara surum"}, {"tokenOzeti", json::str(ozet)}},
    };
    for (const json::Object& k : kayitlar) {
        SCOPED_TRACE(json::yaz(k));
        json::Object kayit = ayar.toJson();
        kayit["ekKasalar"] = json::Array{k};
        ayar.yukle(kayit);
        EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, QByteArray("yenitoken")).durum, 200);
        EXPECT_EQ(gonder("GET", u"/ekkasa/durum"_s, ozet.toLatin1()).durum, 401);
        const json::Object yazilan = ayar.ekKasalar.at(0).toJson();
        EXPECT_EQ(metin(yazilan, "token"), ozet);
        EXPECT_FALSE(yazilan.contains("tokenOzeti"));
    }
}

} // namespace

// Wrong pairing codes: the per-address run and lock, the window over all
// addresses, the port's allowance with its line of waiting codes, the
// event of a used-up allowance, the devices remembered across a restart,
// and the constant-time comparison of secrets.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"
#include "data/net/eslesme_siniri.h"
#include "data/net/http_sunucusu.h"
#include "data/net/soket_sunucusu.h"
#include "data/parcalar/eslesme_islemleri.h"
#include "ortak/json_alanlari.h"
#include "ortak/kosul_bekle.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using Izin = ag::EslesmeSiniri::Izin;
using Sonuc = ag::EslesmeSirasi::Sonuc;

namespace {

class EslesmeSiniriTest : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0)); }
    void TearDown() override { saat::serbest(); }
};

TEST_F(EslesmeSiniriTest, AddressRunLocksAndStartsAgainAfterTheLock)
{
    ag::EslesmeSiniri s;
    const QString a = u"192.168.1.20"_s;
    // Four wrong codes, however far apart, do not lock.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_EQ(s.izin(a), Izin::var);
        const auto y = s.yanlis(a);
        EXPECT_EQ(y.sayi, i);
        EXPECT_FALSE(y.kilitlendi);
        saat::ilerletDk(30);
    }
    const auto besinci = s.yanlis(a);
    EXPECT_TRUE(besinci.kilitlendi);
    EXPECT_EQ(besinci.sayi, 0);
    EXPECT_EQ(s.izin(a), Izin::adresKilitli);
    EXPECT_EQ(s.kilitKalanUs(a), 600 * Tarih::usSaniye);
    // Another address is not held up.
    EXPECT_EQ(s.izin(u"192.168.1.21"_s), Izin::var);

    saat::ilerletSn(599);
    EXPECT_EQ(s.izin(a), Izin::adresKilitli);
    saat::ilerletSn(1);
    EXPECT_EQ(s.izin(a), Izin::var);
    // After the lock the count starts again at 1.
    EXPECT_EQ(s.yanlis(a).sayi, 1);
    EXPECT_FALSE(s.yanlis(a).kilitlendi);
}

TEST_F(EslesmeSiniriTest, RightCodeResetsTheAddressButNotTheWindow)
{
    ag::EslesmeSiniri s;
    const QString a = u"10.0.0.5"_s;
    for (int i = 0; i < 4; ++i)
        s.yanlis(a);
    s.dogru(a);
    EXPECT_EQ(s.pencerede(), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.yanlis(a).sayi, i);
    EXPECT_TRUE(s.yanlis(a).kilitlendi);
}

TEST_F(EslesmeSiniriTest, WindowOverAllAddressesAsATable)
{
    struct Durum
    {
        const char* ad;
        ag::EslesmeSiniri::Ayar ayar;
        int yanlis;        // wrong codes, each from its own address, one second apart
        qint64 sonraSn;    // then the clock moves on
        bool dolu;         // the window is full
    } const durumlar[] = {
        {"29 yanlis", {}, 29, 0, false},
        {"30 yanlis", {}, 30, 0, true},
        {"en eskisi pencerede", {}, 30, 600 - 30, true},
        {"en eskisi dustu", {}, 30, 600 - 28, false},
        {"ek kasa 10", {5, 600, 10, 600}, 10, 0, true},
        {"ek kasa 9", {5, 600, 10, 600}, 9, 0, false},
    };
    for (const Durum& d : durumlar) {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        ag::EslesmeSiniri s(d.ayar);
        for (int i = 0; i < d.yanlis; ++i) {
            s.yanlis(u"10.0.1."_s + QString::number(i));
            saat::ilerletSn(1);
        }
        saat::ilerletSn(d.sonraSn);
        EXPECT_EQ(s.pencereDolu(), d.dolu) << d.ad;
        // A full window never refuses an address of its own.
        EXPECT_EQ(s.izin(u"10.0.2.1"_s), Izin::var) << d.ad;
    }
}

TEST_F(EslesmeSiniriTest, EachOpenCodeSlowsTheAllowanceAsATable)
{
    // A guess is compared with every station's code on the port, so a
    // wrong code costs one interval for each: whichever code falls first
    // takes as long to find as one code alone.
    struct Durum
    {
        qsizetype kodlar;
        qint64 araSn; // after the allowance is used up, the next wrong code
    } const durumlar[] = {{0, 6}, {1, 6}, {10, 60}, {30, 180}, {1'000'000, 86'400}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kodlar);
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        ag::EslesmeSiniri s;
        s.kodSayisiSoru([&d] { return d.kodlar; });
        // Thirty at once, however many codes the port holds.
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(s.payVar()) << i;
            s.yanlis(u"10.0.3."_s + QString::number(i));
        }
        EXPECT_FALSE(s.payVar());
        saat::ilerletSn(d.araSn - 1);
        EXPECT_FALSE(s.payVar());
        saat::ilerletSn(1);
        EXPECT_TRUE(s.payVar());
        s.yanlis(u"10.0.4.1"_s);
        EXPECT_FALSE(s.payVar());
    }
}

TEST(SabitSureliEsit, ComparesWholeSecrets)
{
    EXPECT_TRUE(sabitSureliEsit(u"482913"_s, u"482913"_s));
    EXPECT_FALSE(sabitSureliEsit(u"482913"_s, u"482914"_s));
    EXPECT_FALSE(sabitSureliEsit(u"48291"_s, u"482913"_s));
    EXPECT_FALSE(sabitSureliEsit(u""_s, u"1"_s));
    EXPECT_TRUE(sabitSureliEsit(u""_s, u""_s));
    EXPECT_TRUE(sabitSureliEsit(u"ğüş"_s, u"ğüş"_s));
}

// The line of a port whose allowance is used up: who waits, in which
// order, and what a place whose peer went away still holds.
TEST_F(EslesmeSiniriTest, APlaceWhosePeerWentAwayHoldsNothing)
{
    ag::EslesmeSiniri s;
    for (int i = 0; i < 30; ++i)
        s.yanlis(u"10.0.5."_s + QString::number(i));
    ag::EslesmeSirasi sira(s);
    QStringList denenen;
    std::map<QString, bool> acik;
    // Each code compared is a wrong one and takes the allowance.
    const auto gir = [&](const QString& adres, const QString& ad) {
        acik[ad] = true;
        return sira.sira(
            adres, u"000000"_s,
            [&denenen, &s, ad, adres] {
                denenen << ad;
                s.yanlis(adres);
            },
            [&acik, ad] { return acik[ad]; });
    };
    EXPECT_EQ(gir(u"10.1.0.1"_s, u"A"_s), Sonuc::bekliyor);
    EXPECT_EQ(gir(u"10.1.0.2"_s, u"B"_s), Sonuc::bekliyor);
    EXPECT_EQ(gir(u"10.1.0.3"_s, u"C"_s), Sonuc::bekliyor);
    // A second try of an address whose peer still waits gets no place.
    EXPECT_EQ(gir(u"10.1.0.1"_s, u"A2"_s), Sonuc::dolu);
    // B gives up: its address's next try waits again, at the end.
    acik[u"B"_s] = false;
    EXPECT_EQ(gir(u"10.1.0.2"_s, u"B2"_s), Sonuc::bekliyor);
    EXPECT_EQ(sira.bekleyen(), 3);
    for (int i = 0; i < 3; ++i) {
        saat::ilerletSn(6);
        sira.ilerle();
    }
    EXPECT_EQ(denenen, (QStringList{u"A"_s, u"C"_s, u"B2"_s}));

    // Sixteen places, three of whose peers went away: a newcomer is not
    // turned away, and a place gone is passed over without taking the
    // allowance.
    denenen.clear();
    for (int i = 0; i < ag::EslesmeSirasi::enFazla; ++i)
        EXPECT_EQ(gir(u"10.2.0."_s + QString::number(i), QString::number(i)), Sonuc::bekliyor) << i;
    EXPECT_EQ(gir(u"10.2.1.1"_s, u"fazla"_s), Sonuc::dolu);
    for (const char* gitti : {"0", "1", "5"})
        acik[QString::fromLatin1(gitti)] = false;
    EXPECT_EQ(gir(u"10.2.1.2"_s, u"yeni"_s), Sonuc::bekliyor);
    EXPECT_EQ(sira.bekleyen(), ag::EslesmeSirasi::enFazla - 2);
    acik[u"2"_s] = false;
    saat::ilerletSn(6);
    sira.ilerle();
    EXPECT_EQ(denenen, QStringList{u"3"_s});
}

// A WebSocket peer from a loopback address of the test's choosing (Qt's
// client cannot choose its own): the handshake, its text frames masked as
// a client sends them, and what the server sent back.
class AdrestenSoket
{
public:
    AdrestenSoket(quint16 port, const QString& kaynak)
    {
        s.bind(QHostAddress(kaynak), 0);
        s.connectToHost(QHostAddress::LocalHost, port);
        EXPECT_TRUE(s.waitForConnected(2000)) << kaynak.toStdString();
        s.write("GET /jova HTTP/1.1\r\nHost: kasa\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        kosul_bekle::bekle([this] { return oku().contains("\r\n\r\n"); });
        EXPECT_TRUE(_gelen.startsWith("HTTP/1.1 101")) << _gelen.left(40).toStdString();
        _gelen.remove(0, _gelen.indexOf("\r\n\r\n") + 4);
    }

    void merhaba(const QString& kod)
    {
        const QByteArray m = R"({"tip":"merhaba","cihaz":"PC","kod":")" + kod.toUtf8() + R"("})";
        QByteArray f;
        f += char(0x81);
        f += char(0x80 | m.size()); // shorter than 126
        const char maske[4] = {0x12, 0x34, 0x56, 0x78};
        f.append(maske, 4);
        for (qsizetype i = 0; i < m.size(); ++i)
            f += char(m[i] ^ maske[i % 4]);
        s.write(f);
        s.flush();
    }

    // The server's first message (within `ms`, when given): "tuz" (paired),
    // the text of its error, "kapandı" when it closed without one, "" when
    // none came.
    QString cevap(int ms = -1)
    {
        QString c;
        (void)kosul_bekle::bekle(
            [&] {
                oku();
                c = ilkCevap();
                return !c.isEmpty();
            },
            ms);
        return c;
    }

    QTcpSocket s;

private:
    const QByteArray& oku()
    {
        _gelen += s.readAll();
        return _gelen;
    }

    QString ilkCevap() const
    {
        // Server frames are unmasked; pings and the like are passed over.
        for (qsizetype i = 0; i + 2 <= _gelen.size();) {
            const int tur = _gelen[i] & 0x0f;
            qsizetype boy = _gelen[i + 1] & 0x7f;
            qsizetype bas = 2;
            if (boy == 126) {
                if (i + 4 > _gelen.size())
                    break;
                boy = (quint8(_gelen[i + 2]) << 8) | quint8(_gelen[i + 3]);
                bas = 4;
            }
            if (i + bas + boy > _gelen.size())
                break;
            const QByteArray yuk = _gelen.mid(i + bas, boy);
            if (tur == 1) {
                const auto v = json::coz(yuk.toStdString());
                const json::Object o = v && v->is_object() ? v->get_object() : json::Object{};
                const QString tip = test_json::metin(o, "tip");
                return tip == u"hata"_s ? test_json::metin(o, "mesaj") : tip;
            }
            if (tur == 8)
                return u"kapandı"_s;
            i += bas + boy;
        }
        return s.state() == QAbstractSocket::ConnectedState ? QString() : u"kapandı"_s;
    }

    QByteArray _gelen;
};

// The agent server (its pairing is the device servers' shared part) on a
// store that a test can save and load again as a restart does.
class CihazEslesmesiTest : public EslesmeSiniriTest
{
protected:
    void SetUp() override
    {
        EslesmeSiniriTest::SetUp();
        ayar.paket = Paket::net;
        d = yeniStore();
        d->simKodlari.insert(u"pc1"_s, u"111111"_s);
        d->simKodlari.insert(u"pc2"_s, u"222222"_s);
        baslat();
    }
    void TearDown() override
    {
        sunucu.reset();
        EslesmeSiniriTest::TearDown();
    }

    std::unique_ptr<DareStore> yeniStore()
    {
        auto s = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}),
                                             QList<Game>{}, QList<Product>{}, QList<Station>{pc(u"pc1"_s), pc(u"pc2"_s)});
        s->ayarlar = &ayar;
        return s;
    }

    static Station pc(const QString& id)
    {
        Station s;
        s.id = id;
        s.name = id.toUpper();
        s.psType = u"PC"_s;
        s.alan = u"Salon"_s;
        return s;
    }

    void baslat()
    {
        sunucu = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag a;
        a.adres = QHostAddress::LocalHost;
        a.port = 0;
        a.duyuruHedefi = QHostAddress::LocalHost;
        a.duyuruPortu = 9; // nobody listens
        a.tik = std::chrono::milliseconds(50);
        sunucu->agAyarla(a);
        ASSERT_TRUE(sunucu->baslat());
    }

    // The register closes and starts again with what its data file held.
    void yenidenBaslat()
    {
        sunucu.reset();
        const json::Object belge = d->toJson();
        d = DareStore::fromJson(belge);
        ASSERT_TRUE(d);
        d->ayarlar = &ayar;
        baslat();
    }

    // The allowance of wrong codes used up by guesses from elsewhere.
    void payiBitir()
    {
        for (int i = 0; i < 30; ++i)
            sunucu->eslesmeSiniri().yanlis(u"10.9.9."_s + QString::number(i));
        ASSERT_FALSE(sunucu->eslesmeSiniri().payVar());
    }

    QStringList olaylar() const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            l << test_json::metin(o, "aciklama");
        return l;
    }

    quint16 port() const { return sunucu->dinlenenPort(); }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<JovaSunucu> sunucu;
};

TEST_F(CihazEslesmesiTest, AttemptsHeldOrTurnedAwayAreWrittenOnceAMinuteWithTheirCount)
{
    // So many codes on the port that the allowance comes back once a day:
    // the line stays full however long the flood lasts.
    sunucu->eslesmeSiniri().kodSayisiSoru([] { return qsizetype(86'400); });
    payiBitir();
    const QString olay = u"zelvanto QOR: yanlış eşleşme kodu hakkı tükendi; yeni eşleştirmeler sırada bekliyor ya da "
                         u"geri çevriliyor"_s;
    // Sixteen guesses from changing addresses wait their turn; the first
    // of them is written at once.
    std::vector<std::unique_ptr<AdrestenSoket>> bekleyen;
    for (int i = 1; i <= ag::EslesmeSirasi::enFazla; ++i) {
        bekleyen.push_back(std::make_unique<AdrestenSoket>(port(), u"127.0.20."_s + QString::number(i)));
        bekleyen.back()->merhaba(u"000000"_s);
    }
    EXPECT_EQ(bekleyen.back()->cevap(1000), QString());
    EXPECT_EQ(olaylar(), QStringList{olay});
    // The next ones find the line full: told so, never as a wrong code.
    int adres = 0;
    const auto fazla = [&] {
        AdrestenSoket s(port(), u"127.0.21."_s + QString::number(++adres));
        s.merhaba(u"111111"_s);
        EXPECT_EQ(s.cevap(), u"Eşleştirme sırası dolu; biraz sonra yeniden dene."_s) << adres;
    };
    for (int i = 1; i <= 4; ++i)
        fazla();
    QTest::qWait(1200);
    EXPECT_EQ(olaylar(), QStringList{olay});
    // The flood goes on, an attempt every five seconds, for two minutes:
    // each minute's count is written as that minute ends, while attempts
    // still come, and holds that minute's attempts alone (the first minute
    // 15 waiting, 4 turned away and 11 more; then 12 a minute).
    const QStringList beklenen{olay, olay + u" (son bir dakikada 30 kez)"_s, olay + u" (son bir dakikada 12 kez)"_s};
    for (int sn = 5; sn <= 120; sn += 5) {
        saat::ilerletSn(5);
        fazla();
        ASSERT_EQ(olaylar().size(), 1 + sn / 60) << sn << " s";
        ASSERT_EQ(olaylar(), beklenen.first(1 + sn / 60)) << sn << " s";
    }
    // The flood over, the last minute's one attempt is written as one
    // once that minute is over.
    saat::ilerletSn(60);
    kosul_bekle::bekle([this] { return olaylar().size() == 4; });
    EXPECT_EQ(olaylar().last(), olay + u" (son bir dakikada 1 kez)"_s);
    EXPECT_EQ(d->olaylar.back().at("tur"), json::Value("qor"));
}

TEST_F(CihazEslesmesiTest, ADeviceThatPairedIsStillTakenAtOnceDuringAFloodAfterARestart)
{
    {
        AdrestenSoket ajan(port(), u"127.0.30.1"_s);
        ajan.merhaba(u"111111"_s);
        ASSERT_EQ(ajan.cevap(), u"tuz"_s);
    }
    // The pairing reaches the data document with the server's tick.
    kosul_bekle::bekle(
        [this] { return EslesmeIslemleri::hatirlaniyor(*d, u"qor"_s, u"127.0.30.1"_s, u"111111"_s); });

    yenidenBaslat();
    payiBitir();
    // The flood holds every connection the port takes (two here).
    sunucu->webSunucusu()->tavanlariAyarla({.adresBasina = 64, .portBasina = 2});
    // A new device with a right code waits its turn behind the flood, and
    // so does the paired device's code from another address.
    AdrestenSoket yeni(port(), u"127.0.30.2"_s);
    yeni.merhaba(u"222222"_s);
    EXPECT_EQ(yeni.cevap(1000), QString());
    AdrestenSoket baska(port(), u"127.0.30.3"_s);
    baska.merhaba(u"111111"_s);
    EXPECT_EQ(baska.cevap(1000), QString());
    // The device that paired before the restart is let in at the full
    // port and comes back at once.
    AdrestenSoket ajan(port(), u"127.0.30.1"_s);
    ajan.merhaba(u"111111"_s);
    EXPECT_EQ(ajan.cevap(), u"tuz"_s);
    EXPECT_TRUE(sunucu->bagli(u"pc1"_s));
}

// The remembered devices: a server's newest addresses, an address's newest
// codes; a device already remembered changes nothing and tells nobody.
TEST_F(EslesmeSiniriTest, RememberedDevicesAreBoundedAndToldOnceWhenNew)
{
    auto d = DareStore::bos();
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    using EslesmeIslemleri::enFazlaAdres;
    QList<std::pair<QString, QString>> l;
    for (qsizetype i = 0; i <= enFazlaAdres; ++i)
        l.append({u"10.3."_s + QString::number(i / 250) + u'.' + QString::number(i % 250), u"111111"_s});
    EslesmeIslemleri::eslesenleriHatirla(*d, u"qor"_s, l);
    EXPECT_EQ(bildirim.size(), 1);
    EXPECT_EQ(d->eslesenCihazlar.find(u"qor"_s)->size(), enFazlaAdres);
    EXPECT_FALSE(EslesmeIslemleri::hatirlaniyor(*d, u"qor"_s, l.first().first, u"111111"_s));
    EXPECT_TRUE(EslesmeIslemleri::hatirlaniyor(*d, u"qor"_s, l.last().first, u"111111"_s));
    // Another server's devices are its own.
    EXPECT_FALSE(EslesmeIslemleri::hatirlaniyor(*d, u"qor_tv"_s, l.last().first, u"111111"_s));

    EslesmeIslemleri::eslesenleriHatirla(*d, u"qor"_s, {l.last(), {u"?"_s, QString()}});
    EXPECT_EQ(bildirim.size(), 1);
    const QString a = l.last().first;
    for (int k = 1; k <= 5; ++k)
        EslesmeIslemleri::eslesenleriHatirla(*d, u"qor"_s, {{a, QString::number(k).repeated(6)}});
    EXPECT_EQ(bildirim.size(), 5);
    EXPECT_EQ(*d->eslesenCihazlar.find(u"qor"_s)->find(a),
              (QStringList{u"222222"_s, u"333333"_s, u"444444"_s, u"555555"_s}));
}

// A peer with a right code that pairs from ever new addresses: the data
// document takes the pairings once a minute, not with every tick (each write
// is the whole list of remembered devices again), while the server takes
// them at once all the same; a stop, and the close of the program for every
// server, write what is left; a server that outlives its store writes nothing.
TEST_F(EslesmeSiniriTest, PairingsFromEverNewAddressesReachTheDocumentOnceAMinute)
{
    auto d = DareStore::bos();
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    http::SoketSunucusu s(*d, {.ad = u"zelvanto QOR"_s, .olayTuru = u"qor"_s}, {});
    const auto adres = [](int i) { return u"10.4."_s + QString::number(i / 250) + u'.' + QString::number(i % 250); };
    const auto kayitli = [&d] {
        const auto* a = d->eslesenCihazlar.find(u"qor"_s);
        return a ? a->size() : 0;
    };
    // The first goes with the next tick.
    s.eslesti(nullptr, adres(1), u"111111"_s);
    s.eslesenleriVaktindeYaz();
    EXPECT_EQ(kayitli(), 1);
    EXPECT_EQ(bildirim.size(), 1);
    // A new address every second, a tick after each, for a minute.
    for (int i = 2; i <= 60; ++i) {
        saat::ilerletSn(1);
        s.eslesti(nullptr, adres(i), u"111111"_s);
        s.eslesenleriVaktindeYaz();
        ASSERT_TRUE(s.sinir().bilinen(adres(i), u"111111"_s)) << i;
    }
    EXPECT_EQ(kayitli(), 1);
    EXPECT_EQ(bildirim.size(), 1);
    // A minute after the last write they go in one change.
    saat::ilerletSn(1);
    s.eslesenleriVaktindeYaz();
    EXPECT_EQ(kayitli(), 60);
    EXPECT_EQ(bildirim.size(), 2);
    EXPECT_TRUE(EslesmeIslemleri::hatirlaniyor(*d, u"qor"_s, adres(60), u"111111"_s));

    saat::ilerletSn(1);
    s.eslesti(nullptr, adres(61), u"111111"_s);
    s.eslesenleriVaktindeYaz();
    EXPECT_EQ(kayitli(), 60);
    s.kapat();
    EXPECT_EQ(kayitli(), 61) << "a stop writes what is left";
    s.eslesti(nullptr, adres(62), u"222222"_s);
    http::SoketSunucusu::hepsininEslesenleriniYaz();
    EXPECT_TRUE(EslesmeIslemleri::hatirlaniyor(*d, u"qor"_s, adres(62), u"222222"_s)) << "the close writes them";
    EXPECT_EQ(bildirim.size(), 4);

    // A server whose store is gone with a pairing still to write: its stop
    // and the program's close find no store and write nothing (a write
    // would go through a store that no longer exists and bring the program
    // down here); the server itself still takes the device.
    auto d2 = DareStore::bos();
    auto s2 = std::make_unique<http::SoketSunucusu>(*d2, http::SoketSunucusu::Ayar{.olayTuru = u"qor"_s},
                                                    http::SoketSunucusu::Isleyiciler{});
    s2->eslesti(nullptr, adres(1), u"111111"_s);
    s2->eslesenleriVaktindeYaz();
    EXPECT_TRUE(EslesmeIslemleri::hatirlaniyor(*d2, u"qor"_s, adres(1), u"111111"_s));
    s2->eslesti(nullptr, adres(2), u"111111"_s);
    EXPECT_FALSE(EslesmeIslemleri::hatirlaniyor(*d2, u"qor"_s, adres(2), u"111111"_s)) << "waits for its minute";
    d2.reset();
    s2->kapat();
    http::SoketSunucusu::hepsininEslesenleriniYaz();
    EXPECT_TRUE(s2->sinir().bilinen(adres(2), u"111111"_s));
    s2.reset();
}

} // namespace

// The PC agent server with real WebSocket agents on loopback: pairing and
// its limits, one connection per station, the push, drops, salts and the
// salted staff check, the announcement, and frames it must not trust.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/http_sunucusu.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "ajan_yardim.h"
#include "ortak/kosul_bekle.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

Station ajanIstasyonu(const QString& id, const QString& ad, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = u"Ana salon"_s;
    return s;
}

using ajan_test::tip;

QString ajanAlani(const json::Object& o, const char* k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

// One agent: a WebSocket client that keeps every message it receives.
using ajan_test::Ajan;

class JovaSunucuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}), QList<Game>{},
            QList<Product>{},
            QList<Station>{ajanIstasyonu(u"pc1"_s, u"PC 1"_s, u"PC"_s), ajanIstasyonu(u"pc2"_s, u"PC 2"_s, u"PC"_s),
                           ajanIstasyonu(u"jova_r1"_s, u"Sim 1"_s, u"Simülatör"_s),
                           ajanIstasyonu(u"ps1"_s, u"PS 1"_s, u"PS5"_s)});
        d->ayarlar = &ayar;
        ayar.paket = Paket::net;
        ayar.isletmeAdi = u"Atlas"_s;
        ayar.moduller[Modul::simulator] = true;
        d->simKodlari.insert(u"pc1"_s, u"111111"_s);
        d->simKodlari.insert(u"pc2"_s, u"222222"_s);
        d->simKodlari.insert(u"jova_r1"_s, u"333333"_s);

        udp.bind(QHostAddress::LocalHost, 0);
        sunucu = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag ag;
        ag.adres = QHostAddress::LocalHost;
        ag.port = 0;
        ag.duyuruHedefi = QHostAddress::LocalHost;
        ag.duyuruPortu = udp.localPort();
        ag.duyuruAraligi = std::chrono::milliseconds(50);
        // The tests run the second's work themselves.
        ag.tik = std::chrono::hours(1);
        sunucu->agAyarla(ag);
        ASSERT_TRUE(sunucu->baslat());
        port = sunucu->dinlenenPort();
        // Past the first second, whose pushes all carry the state.
        sunucu->saniye();
    }
    void TearDown() override
    {
        sunucu.reset();
        saat::serbest();
    }

    // A rental whose machine pairs by itself with this key.
    void kiraEkle(const QString& anahtar, const QString& durum = u"aktif"_s)
    {
        json::Object belge{{"id", "r1"}, {"durum", json::str(durum)}};
        belge["qorOzet"] = json::str(QString::fromLatin1(
            QCryptographicHash::hash(anahtar.toUtf8(), QCryptographicHash::Sha256).toHex()));
        d->jovaKiralar.insert(u"r1"_s, JovaKira::fromJson(belge));
    }

    std::unique_ptr<Ajan> eslesmis(const QString& kod, const QString& masaId)
    {
        auto a = std::make_unique<Ajan>(port);
        EXPECT_TRUE(a->baglandi);
        a->merhaba(kod);
        EXPECT_TRUE(a->bekle(u"tuz"_s));
        kosul_bekle::bekle([&] { return sunucu->bagli(masaId); });
        return a;
    }

    qsizetype bildirimSayisi(const QString& tur) const
    {
        qsizetype n = 0;
        for (const json::Object& b : d->bildirimler)
            n += ajanAlani(b, "tur") == tur ? 1 : 0;
        return n;
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<JovaSunucu> sunucu;
    QUdpSocket udp;
    quint16 port = 0;
};

TEST_F(JovaSunucuTest, PairingsAsATable)
{
    kiraEkle(u"gizli-anahtar"_s);
    const QString kodYok = u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar ekranından kodu kontrol et."_s;
    struct Durum
    {
        const char* ad;
        json::Object merhaba;
        std::optional<QString> masa; // paired station, or refused with:
        QString mesaj;
        bool kira;
    } const durumlar[] = {
        {"kod", {{"kod", " 111111 "}}, u"pc1"_s, {}, false},
        {"kira anahtari", {{"kira", "r1"}, {"anahtar", "gizli-anahtar"}}, u"jova_r1"_s, {}, false},
        {"yanlis kod", {{"kod", "999999"}}, std::nullopt, kodYok, false},
        {"bos kod", {}, std::nullopt, kodYok, false},
        {"kendiliginden eslesen masa", {{"kod", "333333"}}, std::nullopt,
         u"Bu kiralık makine firmanın JOVA eşleşmesiyle kendiliğinden bağlanır; kod gerekmez."_s, true},
        {"yanlis anahtar", {{"kira", "r1"}, {"anahtar", "gizli-anahtar "}}, std::nullopt,
         u"Bu kiralık makine bu kasada henüz tanınmadı. Kiralama onaylandıysa birkaç dakika içinde kendiliğinden "
         u"bağlanır."_s,
         true},
        {"bilinmeyen kira", {{"kira", "r9"}, {"anahtar", "gizli-anahtar"}}, std::nullopt,
         u"Bu kiralık makine bu kasada henüz tanınmadı. Kiralama onaylandıysa birkaç dakika içinde kendiliğinden "
         u"bağlanır."_s,
         true},
        {"konsol masasinin kodu yok", {{"kod", "ps1"}}, std::nullopt, kodYok, false},
    };
    for (const Durum& durum : durumlar) {
        Ajan a(port);
        ASSERT_TRUE(a.baglandi) << durum.ad;
        json::Object m{{"tip", "merhaba"}, {"cihaz", "PC"}};
        for (const auto& [k, v] : durum.merhaba)
            m[k] = v;
        a.gonder(m);
        if (durum.masa) {
            ASSERT_TRUE(a.bekle(u"tuz"_s)) << durum.ad;
            EXPECT_TRUE(sunucu->bagli(*durum.masa)) << durum.ad;
            if (json::Okuyucu(durum.merhaba)["kira"].is_string()) {
                // Pairing by the rental's key hands the agent the station's code.
                const auto yeni = a.bekle(u"yeniKod"_s);
                ASSERT_TRUE(yeni) << durum.ad;
                EXPECT_EQ(ajanAlani(*yeni, "kod"), u"333333"_s);
            }
            EXPECT_EQ(sunucu->kodlar().value(*durum.masa), d->simKodlari.value(*durum.masa));
        } else {
            const auto hata = a.bekle(u"hata"_s);
            ASSERT_TRUE(hata) << durum.ad;
            EXPECT_EQ(ajanAlani(*hata, "mesaj"), durum.mesaj) << durum.ad;
            EXPECT_EQ(json::jBool(json::Okuyucu(*hata)["kira"]), durum.kira) << durum.ad;
            a.kapanmasiniBekle();
        }
    }
    // Only the three wrong codes counted; the rental refusals did not.
    EXPECT_EQ(sunucu->eslesmeSiniri().pencerede(), 3);
}

// A pairing is one change: the owner's notice of a tampered agent and the
// addresses it reports are written and the store is told once.
TEST_F(JovaSunucuTest, PairingTellsTheStoreOnceWithWhatTheAgentReported)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    Ajan a(port);
    ASSERT_TRUE(a.baglandi);
    a.merhaba(u"111111"_s, json::Object{{"kurcalama", true}, {"mac", json::Array{"aa:bb:cc:dd:ee:01"}}});
    ASSERT_TRUE(a.bekle(u"tuz"_s));
    kosul_bekle::bekle([&] { return sunucu->bagli(u"pc1"_s); });
    EXPECT_EQ(bildirimSayisi(u"qor_ayar"_s), 1);
    EXPECT_EQ(d->pcMacleri.value(u"pc1"_s), QStringList{u"AA:BB:CC:DD:EE:01"_s});
    EXPECT_EQ(bildirim.size(), 1);
}

TEST_F(JovaSunucuTest, WrongCodesLockTheAddressAndAFloodNeverStopsARightCode)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const QString cokYanlis = u"Çok sayıda yanlış kod denendi. Birkaç dakika sonra yeniden dene."_s;
    const auto dene = [this](const QString& kod) {
        Ajan a(port);
        a.merhaba(kod);
        kosul_bekle::bekle([&] { return !a.gelen.empty() || a.kapandi; });
        if (a.gelen.empty())
            return u"cevap yok"_s;
        return tip(a.gelen.front()) == u"tuz"_s ? u"eşleşti"_s : ajanAlani(a.gelen.front(), "mesaj");
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(dene(u"000000"_s), u"eşleşti"_s);
    ASSERT_EQ(d->olaylar.size(), 1);
    EXPECT_EQ(ajanAlani(d->olaylar.back(), "tur"), u"qor"_s);
    EXPECT_EQ(ajanAlani(d->olaylar.back(), "aciklama"),
              u"zelvanto QOR: 127.0.0.1 adresinden 5 kez yanlış eşleşme kodu denendi, 10 dakika engellendi"_s);
    EXPECT_EQ(bildirim.size(), 1) << "the lock's event is told to the store";
    // Inside the lock even the right code is refused.
    EXPECT_EQ(dene(u"111111"_s), cokYanlis);
    saat::ilerletSn(600);
    EXPECT_EQ(dene(u"111111"_s), u"eşleşti"_s);

    // Thirty wrong codes of other addresses within the window: the agent
    // that paired here before comes back with its code at once; other codes
    // wait for the port's allowance of wrong codes (one every 6 s for each
    // station's code), then a wrong one is told of the flood and a right one
    // pairs.
    for (int i = 0; i < 30; ++i)
        sunucu->eslesmeSiniri().yanlis(u"10.1.1."_s + QString::number(i));
    EXPECT_EQ(dene(u"111111"_s), u"eşleşti"_s);
    const qint64 ara = 6 * qint64(d->simKodlari.size());
    saat::ilerletSn(ara);
    EXPECT_EQ(dene(u"000000"_s), cokYanlis);
    saat::ilerletSn(ara);
    EXPECT_EQ(dene(u"222222"_s), u"eşleşti"_s);
}

TEST_F(JovaSunucuTest, AnAgentThatDoesNotPairInTimeIsClosedAPairedOneStays)
{
    http::Sunucu::Zamanlar z = sunucu->webSunucusu()->zamanlar();
    z.eslesme = std::chrono::milliseconds(300);
    sunucu->webSunucusu()->zamanlariAyarla(z);
    Ajan sessiz(port);
    ASSERT_TRUE(sessiz.baglandi);
    auto eslesen = eslesmis(u"111111"_s, u"pc1"_s);
    sessiz.kapanmasiniBekle();
    QTest::qWait(400);
    EXPECT_FALSE(eslesen->kapandi);
    EXPECT_TRUE(sunucu->bagli(u"pc1"_s));
}

TEST_F(JovaSunucuTest, FirstPushOrderAndTheStateEveryFifthSecond)
{
    {
        auto eski = eslesmis(u"111111"_s, u"pc1"_s);
        ASSERT_TRUE(eski->bekle(u"durum"_s));
    }
    kosul_bekle::bekle([this] { return !sunucu->bagli(u"pc1"_s); });

    // A new connection gets every part again, in this order, although the
    // same texts went to the earlier one.
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    ASSERT_TRUE(a->bekle(u"durum"_s));
    EXPECT_EQ(a->tipler(), (QStringList{u"tuz"_s, u"menu"_s, u"kurallar"_s, u"mesajlar"_s, u"durum"_s}));
    const auto kurallar = std::find_if(a->gelen.begin(), a->gelen.end(),
                                       [](const json::Object& o) { return tip(o) == u"kurallar"_s; });
    EXPECT_EQ(kurallar->size(), 13u); // "tip" and the twelve rules of a PC

    // Nothing changes: the state goes again exactly on the fifth seconds.
    int durumlar = 0;
    for (int i = 0; i < 10; ++i) {
        sunucu->saniye();
        QTest::qWait(20);
    }
    QTest::qWait(200);
    for (const QString& t : a->tipler())
        durumlar += t == u"durum"_s ? 1 : 0;
    EXPECT_EQ(durumlar, 1 + 2);
    EXPECT_EQ(a->gelen.size(), 5u + 2u);

    // A session opened: the state goes at once with the store's change.
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"pc1"_s), 1, std::nullopt, 60), std::nullopt);
    kosul_bekle::bekle(
        [&] { return tip(a->gelen.back()) == u"durum"_s && ajanAlani(a->gelen.back(), "durum") == u"acik"_s; });
}

TEST_F(JovaSunucuTest, RemainingTimeSendsOnlyWhenTheWholeMinuteChanges)
{
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"pc1"_s), 1, std::nullopt, 60), std::nullopt);
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    ASSERT_TRUE(a->bekle(u"durum"_s));
    const auto durumSayisi = [&] {
        QTest::qWait(100);
        const QStringList t = a->tipler();
        return t.count(u"durum"_s);
    };
    // The first second moves the remaining time from 60 to 59 whole minutes.
    saat::ilerletSn(1);
    sunucu->saniye();
    const auto once = durumSayisi();
    // 30 s later still within the same whole minute.
    saat::ilerletSn(30);
    sunucu->saniye();
    EXPECT_EQ(durumSayisi(), once);
    // Into the next whole minute.
    saat::ilerletSn(31);
    sunucu->saniye();
    EXPECT_EQ(durumSayisi(), once + 1);
}

TEST_F(JovaSunucuTest, ReplacementLeavesNoDropAndADropWarnsOnce)
{
    auto ilk = eslesmis(u"111111"_s, u"pc1"_s);
    auto ikinci = eslesmis(u"111111"_s, u"pc1"_s);
    ilk->kapanmasiniBekle();
    saat::ilerletSn(60);
    sunucu->saniye();
    EXPECT_TRUE(sunucu->kopukUyarilari().isEmpty());
    EXPECT_TRUE(sunucu->bagli(u"pc1"_s));

    // The agent drops while its station is in use.
    ikinci->ws.close();
    kosul_bekle::bekle([this] { return !sunucu->bagli(u"pc1"_s); });
    saat::ilerletSn(29);
    sunucu->saniye();
    EXPECT_TRUE(sunucu->kopukUyarilari().isEmpty());
    saat::ilerletSn(1);
    for (int i = 0; i < 3; ++i)
        sunucu->saniye();
    EXPECT_EQ(sunucu->kopukUyarilari().keys(), QStringList{u"pc1"_s});
    EXPECT_EQ(bildirimSayisi(u"qor_koptu"_s), 1);

    // Acknowledged: gone, and no second notice.
    sunucu->kopmaGoruldu(u"pc1"_s);
    sunucu->saniye();
    EXPECT_TRUE(sunucu->kopukUyarilari().isEmpty());
    EXPECT_EQ(bildirimSayisi(u"qor_koptu"_s), 1);

    // A second "merhaba" on a paired connection closes it; the station then
    // shows as dropped.
    auto ucuncu = eslesmis(u"222222"_s, u"pc2"_s);
    ucuncu->merhaba(u"222222"_s);
    ucuncu->kapanmasiniBekle();
    saat::ilerletSn(30);
    sunucu->saniye();
    EXPECT_EQ(sunucu->kopukUyarilari().keys(), QStringList{u"pc2"_s});
    EXPECT_EQ(bildirimSayisi(u"qor_koptu"_s), 2);
}

// An agent leaving and the cashier's check of its drop are the server's own
// state: the server tells of them, the store (the data file, the cloud link,
// every screen) does not. The drop's warning queues the owner's notice,
// which is the store's news.
TEST_F(JovaSunucuTest, LeavingAndACheckedDropAreToldByTheServerNotTheStore)
{
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    QSignalSpy magaza(d.get(), &DareStore::degisti);
    QSignalSpy sunucuHaberi(sunucu.get(), &JovaSunucu::degisti);
    const struct
    {
        const char* ad;
        std::function<void()> yap;
        std::function<bool()> oldu;
        qsizetype magazaHaberi;
    } adimlar[] = {
        {"ajan ayrilir", [&] { a->ws.close(); }, [&] { return !sunucu->bagli(u"pc1"_s); }, 0},
        {"30 sn sonra uyari",
         [&] {
             saat::ilerletSn(30);
             sunucu->saniye();
         },
         [&] { return sunucu->kopukUyarilari().contains(u"pc1"_s); }, 1},
        {"Kontrol ettim", [&] { sunucu->kopmaGoruldu(u"pc1"_s); },
         [&] { return sunucu->kopukUyarilari().isEmpty(); }, 0},
    };
    for (const auto& adim : adimlar) {
        SCOPED_TRACE(adim.ad);
        magaza.clear();
        sunucuHaberi.clear();
        adim.yap();
        kosul_bekle::bekle(adim.oldu);
        QCoreApplication::processEvents();
        EXPECT_EQ(sunucuHaberi.size(), 1);
        EXPECT_EQ(magaza.size(), adim.magazaHaberi);
    }
    EXPECT_EQ(bildirimSayisi(u"qor_koptu"_s), 1);
}

TEST_F(JovaSunucuTest, StoreChangesRenewTheCodeOrCloseWithoutADrop)
{
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    const QString yeni = d->simKoduYenile(u"pc1"_s);
    Q_EMIT d->degisti();
    const auto m = a->bekle(u"yeniKod"_s);
    ASSERT_TRUE(m);
    EXPECT_EQ(ajanAlani(*m, "kod"), yeni);
    EXPECT_TRUE(sunucu->bagli(u"pc1"_s));

    // The venue no longer serves PCs: the agent is closed, and no warning
    // follows.
    QSignalSpy degisti(sunucu.get(), &JovaSunucu::degisti);
    ayar.paket = Paket::ps;
    Q_EMIT d->degisti();
    a->kapanmasiniBekle();
    EXPECT_FALSE(sunucu->bagli(u"pc1"_s));
    kosul_bekle::bekle([&] { return degisti.count() > 0; });
    saat::ilerletSn(60);
    sunucu->saniye();
    EXPECT_TRUE(sunucu->kopukUyarilari().isEmpty());
}

TEST_F(JovaSunucuTest, SaltedStaffCheckWithFourAndSixDigitPins)
{
    QList<Kullanici> kullanicilar;
    const auto ekle = [&](const char* id, const char* ad, Rol rol, const char* pin, bool aktif = true) {
        Kullanici k;
        k.id = QString::fromUtf8(id);
        k.ad = QString::fromUtf8(ad);
        k.rol = rol;
        k.aktif = aktif;
        k.pinAyarla(QString::fromUtf8(pin));
        kullanicilar << k;
    };
    ekle("u1", "Kerem", Rol::kasiyer, "4321");
    ekle("u2", "Deniz", Rol::yonetici, "0042");
    ekle("u3", "Selin", Rol::mudur, "905512");
    ekle("u4", "Eski", Rol::mudur, "777777", false);
    ayar.kullanicilar = kullanicilar;

    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    QString tuz = ajanAlani(a->gelen.front(), "deger");
    ASSERT_EQ(tuz.size(), 32);
    struct Durum
    {
        const char* ad;
        QString pin;
        bool ok;
    } const durumlar[] = {
        {"baştaki sıfırlar", u"0042"_s, true},
        {"altı hane", u"905512"_s, true},
        {"kasiyer", u"4321"_s, false},
        {"pasif kullanıcı", u"777777"_s, false},
        {"yanlış", u"1234"_s, false},
    };
    for (const Durum& durum : durumlar) {
        a->gonder(json::Object{{"tip", "yetkili"},
                               {"islem", "masaustu"},
                               {"ozet", json::str(JovaSunucu::tuzluOzet(tuz, durum.pin))}});
        const auto s = a->bekle(u"yetkiliSonuc"_s);
        ASSERT_TRUE(s) << durum.ad;
        EXPECT_EQ(json::jBool(json::Okuyucu(*s)["ok"]), durum.ok) << durum.ad;
        EXPECT_EQ(ajanAlani(*s, "islem"), u"masaustu"_s);
        const auto yeniTuz = a->bekle(u"tuz"_s);
        ASSERT_TRUE(yeniTuz) << durum.ad;
        ASSERT_NE(ajanAlani(*yeniTuz, "deger"), tuz) << durum.ad;
        tuz = ajanAlani(*yeniTuz, "deger");
    }
    const json::Object bildirim = d->bildirimler.front();
    EXPECT_EQ(ajanAlani(bildirim, "tur"), u"sim_yetkili"_s);

    // A digest made with a salt already spent fails.
    const QString eski = tuz;
    a->gonder(json::Object{{"tip", "yetkili"}, {"islem", "ayar"}, {"ozet", json::str(JovaSunucu::tuzluOzet(eski, u"0042"_s))}});
    ASSERT_TRUE(a->bekle(u"yetkiliSonuc"_s));
    const auto sonrakiTuz = a->bekle(u"tuz"_s);
    ASSERT_TRUE(sonrakiTuz);
    a->gonder(json::Object{{"tip", "yetkili"}, {"islem", "ayar"}, {"ozet", json::str(JovaSunucu::tuzluOzet(eski, u"0042"_s))}});
    const auto red = a->bekle(u"yetkiliSonuc"_s);
    ASSERT_TRUE(red);
    EXPECT_FALSE(json::jBool(json::Okuyucu(*red)["ok"]));
    EXPECT_EQ(ajanAlani(*red, "mesaj"), u"Şifre yanlış."_s);
}

TEST_F(JovaSunucuTest, PlainPinWhenNoSaltYet)
{
    Kullanici k;
    k.id = u"u2"_s;
    k.ad = u"Deniz"_s;
    k.rol = Rol::yonetici;
    k.pinAyarla(u"2580"_s);
    ayar.kullanicilar = {k};
    // A connection that is paired but was never sent a salt.
    QStringList giden;
    sunucu->cerceveDene(u"pc1"_s,
                        QString::fromStdString(json::yaz(json::Object{
                            {"tip", "yetkili"}, {"islem", "kapat"}, {"ozet", "ab"}, {"sifre", " 2580 "}})),
                        [&](const QString& m) { giden << m; });
    std::optional<json::Object> sonuc;
    for (const QString& m : giden)
        if (const auto v = json::coz(m.toStdString()); v && v->is_object() && tip(v->get_object()) == u"yetkiliSonuc"_s)
            sonuc = v->get_object();
    ASSERT_TRUE(sonuc);
    EXPECT_TRUE(json::jBool(json::Okuyucu(*sonuc)["ok"]));
    EXPECT_EQ(ajanAlani(d->bildirimler.back(), "tur"), u"sim_yetkili"_s);
}

TEST_F(JovaSunucuTest, ReportedDeviceNameIsCut)
{
    // A tampered agent's name does not reach the screens whole.
    const QString uzun = QString(59, u'a') + u"😀b"_s;
    sunucu->cerceveDene(std::nullopt,
                        QString::fromStdString(json::yaz(json::Object{
                            {"tip", "merhaba"}, {"kod", "111111"}, {"cihaz", json::str(QString(100, u'x'))}})));
    EXPECT_EQ(sunucu->cihazlar().value(u"pc1"_s), QString(60, u'x'));
    sunucu->cerceveDene(std::nullopt, QString::fromStdString(json::yaz(json::Object{
                                          {"tip", "merhaba"}, {"kod", "111111"}, {"cihaz", json::str(uzun)}})));
    EXPECT_EQ(sunucu->cihazlar().value(u"pc1"_s), QString(59, u'a') + u"😀"_s);
}

TEST_F(JovaSunucuTest, FramesItDoesNotTrust)
{
    // Unpaired: messages other than "merhaba" change nothing and get no answer.
    {
        Ajan a(port);
        a.gonder(json::Object{{"tip", "mesaj"}, {"metin", "selam"}});
        a.gonder(json::Object{{"tip", "cagri"}});
        QTest::qWait(200);
        EXPECT_TRUE(a.gelen.empty());
        EXPECT_TRUE(d->simMesajlari.isEmpty());
        EXPECT_TRUE(d->simCagrilari.isEmpty());
    }
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    ASSERT_TRUE(a->bekle(u"durum"_s));
    const std::size_t once = a->gelen.size();
    // Not JSON, not an object, not UTF-8: ignored, the connection stays.
    a->ws.sendTextMessage(u"{bozuk"_s);
    a->ws.sendTextMessage(u"[1,2]"_s);
    a->ws.sendTextMessage(u"\"merhaba\""_s);
    a->gonder(json::Object{{"tip", "siparis"}, {"kalemler", json::Array{1, 2}}});
    a->gonder(json::Object{{"tip", "mesaj"}, {"metin", "  merhaba kasa  "}});
    kosul_bekle::bekle([this] { return d->simMesajlari.contains(u"pc1"_s); });
    EXPECT_EQ(d->simMesajlari.find(u"pc1"_s)->front().metin, u"merhaba kasa"_s);
    EXPECT_TRUE(d->simSiparisleri.empty());
    // The chat's new list is the only answer.
    kosul_bekle::bekle([&] { return a->gelen.size() == once + 1; });
    QTest::qWait(100);
    EXPECT_EQ(a->gelen.size(), once + 1);
    EXPECT_EQ(tip(a->gelen.back()), u"mesajlar"_s);
    EXPECT_FALSE(a->kapandi);
    // A frame over the limit closes.
    a->ws.sendTextMessage(QString(JovaSunucu::enUzunMetin + 1, u'a'));
    a->kapanmasiniBekle();

    auto b = eslesmis(u"222222"_s, u"pc2"_s);
    b->ws.sendBinaryMessage("abc");
    b->kapanmasiniBekle();
}

// A stopped server keeps no agent: one that had not paired yet is dropped
// too, and cannot pair with the server after it stopped; the stop leaves
// no drop warning.
TEST_F(JovaSunucuTest, StoppingDropsAgentsThatHadNotPaired)
{
    auto eslesen = eslesmis(u"111111"_s, u"pc1"_s);
    Ajan bekleyen(port);
    ASSERT_TRUE(bekleyen.baglandi);
    QTest::qWait(100);
    sunucu->durdur();
    eslesen->kapanmasiniBekle();
    bekleyen.kapanmasiniBekle();
    bekleyen.merhaba(u"222222"_s);
    QTest::qWait(200);
    EXPECT_FALSE(sunucu->bagli(u"pc2"_s));
    EXPECT_TRUE(sunucu->bagliMasalar().isEmpty());
    EXPECT_TRUE(sunucu->kopukUyarilari().isEmpty());
}

TEST_F(JovaSunucuTest, ProbeAndAnnouncement)
{
    // Whatever the path or method, an agent at a typed-in address learns
    // that a register answers there.
    for (const QByteArray& istek :
         {QByteArray("GET / HTTP/1.1\r\nHost: kasa\r\n\r\n"), QByteArray("GET /durum?x=1 HTTP/1.1\r\nHost: kasa\r\n\r\n"),
          QByteArray("DELETE /baska HTTP/1.1\r\nHost: kasa\r\n\r\n"),
          // A handshake on another path, and a body, get the same answer.
          QByteArray("GET /baska HTTP/1.1\r\nHost: kasa\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"),
          QByteArray("POST /jova HTTP/1.1\r\nHost: kasa\r\nContent-Length: 2000\r\n\r\n") + QByteArray(2000, 'x')}) {
        QTcpSocket t;
        t.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(t.waitForConnected(3000));
        t.write(istek);
        QByteArray cevap;
        kosul_bekle::bekle([&] {
            cevap += t.readAll();
            return cevap.contains("zelvanto kasa") || t.state() != QAbstractSocket::ConnectedState;
        });
        cevap += t.readAll();
        EXPECT_TRUE(cevap.startsWith("HTTP/1.1 200")) << istek.constData();
        EXPECT_TRUE(cevap.endsWith("zelvanto kasa")) << istek.constData();
    }

    kosul_bekle::bekle([this] { return udp.hasPendingDatagrams(); });
    const QNetworkDatagram dg = udp.receiveDatagram();
    EXPECT_EQ(dg.data(), "{\"zelvanto\":1,\"salon\":\"Atlas\",\"port\":" + QByteArray::number(port) + "}");

    // No client station in use: the server keeps quiet.
    ayar.paket = Paket::ps;
    ayar.moduller[Modul::simulator] = false;
    QTest::qWait(100);
    while (udp.hasPendingDatagrams())
        udp.receiveDatagram();
    QTest::qWait(300);
    EXPECT_FALSE(udp.hasPendingDatagrams());
}

TEST(JovaSunucu, PortTakenIsReportedAndLeavesItOff)
{
    auto d = DareStore::demo();
    QTcpServer dolu;
    ASSERT_TRUE(dolu.listen(QHostAddress::LocalHost, 0));
    JovaSunucu s(*d);
    JovaSunucu::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = dolu.serverPort();
    s.agAyarla(ag);
    EXPECT_FALSE(s.baslat());
    EXPECT_FALSE(s.calisiyor());
    EXPECT_EQ(s.hata(), u"zelvanto QOR bağlantısı açılamadı ("_s + QString::number(ag.port)
                            + u" numaralı kapı kullanımda olabilir)."_s);
}

TEST(JovaSunucu, PinSearchFindsLeadingZeros)
{
    const QString tuz = u"00112233445566778899aabbccddeeff"_s;
    EXPECT_EQ(JovaSunucu::pinBul(tuz, JovaSunucu::tuzluOzet(tuz, u"0007"_s), {4}), u"0007"_s);
    EXPECT_EQ(JovaSunucu::pinBul(tuz, JovaSunucu::tuzluOzet(tuz, u"000000"_s), {4, 6}), u"000000"_s);
    EXPECT_EQ(JovaSunucu::pinBul(tuz, JovaSunucu::tuzluOzet(tuz, u"0007"_s), {6}), std::nullopt);
    EXPECT_EQ(JovaSunucu::pinBul(tuz, u"zz"_s, {4}), std::nullopt);
    // The digest the agent makes: SHA-256 of salt, ":" and the PIN.
    EXPECT_EQ(JovaSunucu::tuzluOzet(u"ab"_s, u"12"_s),
              QString::fromLatin1(QCryptographicHash::hash("ab:12", QCryptographicHash::Sha256).toHex()));
}

} // namespace

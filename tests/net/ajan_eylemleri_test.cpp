// What the register does to a PC through its agent, with real agents on
// loopback: maintenance and power, waking over the network (datagrams caught
// by test sockets), screen-frame holders, the router's speed step against a
// fake router, and the ownership check with a fake maker's service.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ag_cihazi.h"
#include "data/net/ajan_sunucusu.h"
#include "ajan_yardim.h"
#include "sahte_mikrotik.h"
#include "ortak/kosul_bekle.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

Station istasyon(const QString& id, const QString& ad, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    return s;
}

QString alan(const json::Object& o, const char* k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

// One agent that keeps every message it receives.
using ajan_test::Ajan;

const QString makine = u"0123456789abcdef0123456789abcdef"_s;

class JovaEylemleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}), QList<Game>{},
            QList<Product>{},
            QList<Station>{istasyon(u"pc1"_s, u"PC 1"_s, u"PC"_s), istasyon(u"pc2"_s, u"PC 2"_s, u"PC"_s),
                           istasyon(u"sim1"_s, u"Sim 1"_s, u"Simülatör"_s)});
        d->ayarlar = &ayar;
        ayar.paket = Paket::net;
        ayar.moduller[Modul::simulator] = true;
        d->simKodlari.insert(u"pc1"_s, u"111111"_s);
        d->simKodlari.insert(u"pc2"_s, u"222222"_s);
        d->simKodlari.insert(u"sim1"_s, u"333333"_s);
        eskiSor = JovaSunucu::sahiplikSor;
        JovaSunucu::sahiplikSor = [this](const QString& mk, const QString& kira, JovaSunucu::SahiplikCevabi c) {
            sorulan << mk + u'|' + kira;
            cevaplar.push_back(std::move(c));
        };

        for (QUdpSocket* s : {&uyandirma9, &uyandirma7})
            ASSERT_TRUE(s->bind(QHostAddress::LocalHost, 0));
        sunucu = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag ag;
        ag.adres = QHostAddress::LocalHost;
        ag.port = 0;
        ag.duyuruHedefi = QHostAddress::LocalHost;
        ag.duyuruPortu = uyandirma9.localPort();
        ag.duyuruAraligi = std::chrono::hours(1);
        ag.tik = std::chrono::hours(1);
        ag.uyandirmaHedefi = QHostAddress::LocalHost;
        ag.uyandirmaPortlari = {uyandirma9.localPort(), uyandirma7.localPort()};
        sunucu->agAyarla(ag);
        ASSERT_TRUE(sunucu->baslat());
        port = sunucu->dinlenenPort();
        // The announcement's datagrams are not the test's business.
        while (uyandirma9.hasPendingDatagrams())
            uyandirma9.receiveDatagram();
    }
    void TearDown() override
    {
        sunucu.reset();
        JovaSunucu::sahiplikSor = eskiSor;
        MikrotikIstemci::port.reset();
        AgSifresi::klasorAyarla({});
        saat::serbest();
    }

    std::unique_ptr<Ajan> eslesmis(const QString& kod, const QString& masaId, const QString& mk = {})
    {
        auto a = std::make_unique<Ajan>(port);
        EXPECT_TRUE(a->baglandi);
        a->merhaba(kod, mk.isEmpty() ? json::Object{} : json::Object{{"mk", json::str(mk)}});
        EXPECT_TRUE(a->bekle(u"tuz"_s));
        kosul_bekle::bekle([&] { return sunucu->bagli(masaId); });
        return a;
    }
    QStringList olaylar(const char* tur) const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            if (alan(o, "tur") == QLatin1String(tur))
                l << alan(o, "aciklama");
        return l;
    }
    static QList<QByteArray> gelenler(QUdpSocket& s, int beklenen)
    {
        QList<QByteArray> l;
        kosul_bekle::bekle([&] {
            while (s.hasPendingDatagrams())
                l << s.receiveDatagram().data();
            return l.size() >= beklenen;
        });
        QTest::qWait(50);
        while (s.hasPendingDatagrams())
            l << s.receiveDatagram().data();
        return l;
    }
    std::optional<QString> hiz(const QString& masaId)
    {
        std::optional<std::optional<QString>> r;
        sunucu->hizUygula(masaId, [&](std::optional<QString> s) { r = s; });
        kosul_bekle::bekle([&] { return r.has_value(); });
        return r.value_or(u"yanıt yok"_s);
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<JovaSunucu> sunucu;
    QUdpSocket uyandirma9, uyandirma7;
    quint16 port = 0;
    JovaSunucu::SahiplikSor eskiSor;
    QStringList sorulan;
    std::vector<JovaSunucu::SahiplikCevabi> cevaplar;
};

QByteArray paket(const char* mac)
{
    const auto p = JovaSunucu::sihirliPaket(QString::fromLatin1(mac));
    return p ? QByteArray(reinterpret_cast<const char*>(p->constData()), p->size()) : QByteArray();
}

} // namespace

TEST(SihirliPaket, WrittenFormsOfOneAddress)
{
    const QByteArray beklenen = QByteArray(6, char(0xFF)) + QByteArray::fromHex("a1b2c3d4e5f6").repeated(16);
    for (const char* mac : {"A1:B2:C3:D4:E5:F6", "a1-b2-c3-d4-e5-f6", "a1b2c3d4e5f6", "A1B2.C3D4.E5F6", " a1:B2:c3:D4:e5:F6 "})
        EXPECT_EQ(paket(mac), beklenen) << mac;
    EXPECT_EQ(beklenen.size(), 102);
    for (const char* mac : {"A1:B2:C3:D4:E5", "A1:B2:C3:D4:E5:F6:07", "", "zz:zz:zz:zz:zz:zz", "A1:B2:C3:D4:E5:FG"})
        EXPECT_FALSE(JovaSunucu::sihirliPaket(QString::fromLatin1(mac))) << mac;
}

TEST_F(JovaEylemleriTest, WakeUpSendsEachPacketToBothPortsInStoredOrder)
{
    EXPECT_EQ(sunucu->uyandirHemen(u"pc1"_s), u"Bu bilgisayarın ağ adresi bilinmiyor. QOR bir kez bağlanınca öğrenilir."_s);
    // The agent need not be connected; a malformed address is skipped.
    d->pcMacleri.insert(u"pc1"_s, {u"AA:00:11:22:33:44"_s, u"AA:00:11"_s, u"bb-00-11-22-33-55"_s});
    std::optional<std::optional<QString>> r;
    sunucu->uyandir(u"pc1"_s, [&](std::optional<QString> s) { r = s; });
    kosul_bekle::bekle([&] { return r.has_value(); });
    EXPECT_EQ(*r, std::nullopt);
    const QList<QByteArray> sirali{paket("AA:00:11:22:33:44"), paket("BB:00:11:22:33:55")};
    EXPECT_EQ(gelenler(uyandirma9, 2), sirali);
    EXPECT_EQ(gelenler(uyandirma7, 2), sirali);
    EXPECT_EQ(olaylar("pc_guc"), QStringList{u"PC 1 ağdan açıldı ("_s + d->cashier() + u')'});
}

TEST_F(JovaEylemleriTest, MaintenanceAndPower)
{
    const QString bagliDegil = u"Bu bilgisayarda zelvanto QOR bağlı değil."_s;
    EXPECT_EQ(sunucu->bakimBaslat(u"pc1"_s), bagliDegil);
    EXPECT_EQ(sunucu->bakimBitir(u"pc1"_s), bagliDegil);
    EXPECT_EQ(sunucu->guc(u"pc1"_s, true), bagliDegil);
    EXPECT_EQ(sunucu->ekranIste(u"pc1"_s), bagliDegil);
    EXPECT_TRUE(olaylar("pc_guc").isEmpty());

    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    EXPECT_EQ(sunucu->bakimBaslat(u"pc1"_s), std::nullopt);
    const auto bakim = a->bekle(u"bakim"_s);
    ASSERT_TRUE(bakim);
    EXPECT_EQ(json::Okuyucu(*bakim)["dakika"].as_int64(), 15);
    const json::Object& bildirim = d->bildirimler[d->bildirimler.size() - 1];
    EXPECT_EQ(alan(bildirim, "tur"), u"sim_yetkili"_s);
    EXPECT_EQ(alan(bildirim, "masa"), u"PC 1"_s);
    EXPECT_EQ(alan(bildirim, "islem"), u"kasadan bakım modu (15 dk)"_s);
    EXPECT_EQ(alan(bildirim, "yetkili"), d->cashier());

    // The mark ends by itself after 900 seconds.
    EXPECT_TRUE(sunucu->bakimda(u"pc1"_s));
    saat::ilerletSn(899);
    EXPECT_TRUE(sunucu->bakimda(u"pc1"_s));
    saat::ilerletSn(1);
    EXPECT_FALSE(sunucu->bakimda(u"pc1"_s));

    EXPECT_EQ(sunucu->bakimBaslat(u"pc1"_s), std::nullopt);
    EXPECT_EQ(sunucu->bakimBitir(u"pc1"_s), std::nullopt);
    EXPECT_FALSE(sunucu->bakimda(u"pc1"_s));
    EXPECT_TRUE(a->bekle(u"bakimBitir"_s));

    EXPECT_EQ(sunucu->guc(u"pc1"_s, true), std::nullopt);
    EXPECT_EQ(sunucu->guc(u"pc1"_s, false), std::nullopt);
    const auto yeniden = a->bekle(u"guc"_s);
    const auto kapat = a->bekle(u"guc"_s);
    ASSERT_TRUE(yeniden && kapat);
    EXPECT_EQ(alan(*yeniden, "islem"), u"yenidenBaslat"_s);
    EXPECT_EQ(alan(*kapat, "islem"), u"kapat"_s);
    EXPECT_EQ(olaylar("pc_guc"),
              (QStringList{u"PC 1 yeniden başlatıldı ("_s + d->cashier() + u')', u"PC 1 kapatıldı ("_s + d->cashier() + u')'}));
}

// What an action writes into the store (an event, the owner's notice) is
// told to the store at once, so the data file keeps it without waiting for
// the next change at the register.
TEST_F(JovaEylemleriTest, EachActionTellsTheStoreOfWhatItWroteOnce)
{
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    d->pcMacleri.insert(u"pc1"_s, {u"AA:00:11:22:33:44"_s});
    const struct
    {
        const char* ad;
        std::function<std::optional<QString>()> islem;
    } islemler[] = {
        {"maintenance", [this] { return sunucu->bakimBaslat(u"pc1"_s); }},
        {"restart", [this] { return sunucu->guc(u"pc1"_s, true); }},
        {"shutdown", [this] { return sunucu->guc(u"pc1"_s, false); }},
        {"wake-up", [this] { return sunucu->uyandirHemen(u"pc1"_s); }},
    };
    for (const auto& i : islemler) {
        SCOPED_TRACE(i.ad);
        const qsizetype once = d->olaylar.size() + d->bildirimler.size();
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        EXPECT_EQ(i.islem(), std::nullopt);
        EXPECT_EQ(d->olaylar.size() + d->bildirimler.size(), once + 1);
        EXPECT_EQ(bildirim.size(), 1);
    }
}

TEST_F(JovaEylemleriTest, ViewersShareOneFrameHolder)
{
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    JovaSunucu::KareTutucu* t = sunucu->ekran(u"pc1"_s);
    EXPECT_EQ(sunucu->ekran(u"pc1"_s), t);
    EXPECT_EQ(sunucu->izleyiciler(u"pc1"_s), 2);
    EXPECT_FALSE(t->deger());

    EXPECT_EQ(sunucu->ekranIste(u"pc1"_s, true), std::nullopt);
    const auto istek = a->bekle(u"ekranIste"_s);
    ASSERT_TRUE(istek);
    EXPECT_TRUE(json::Okuyucu(*istek)["kucuk"].as_bool());

    QSignalSpy yeni(t, &JovaSunucu::KareTutucu::degisti);
    a->ws.sendTextMessage(u"{\"tip\":\"ekran\",\"jpg\":\""_s + QString::fromLatin1(QByteArray("\xFF\xD8jpeg").toBase64())
                          + u"\"}"_s);
    kosul_bekle::yeniSinyal(yeni);
    EXPECT_EQ(t->deger(), QByteArray("\xFF\xD8jpeg"));

    QPointer<JovaSunucu::KareTutucu> izlenen(t);
    sunucu->izlemeBitti(u"pc1"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(izlenen);
    sunucu->izlemeBitti(u"pc1"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(izlenen);
    EXPECT_EQ(sunucu->izleyiciler(u"pc1"_s), 0);
}

TEST_F(JovaEylemleriTest, OwnershipAnswers)
{
    struct Durum
    {
        const char* ad;
        const char* cevap; // none: the service gave no answer
        QString olay;      // empty: the pairing stands
        QString mesaj;
    } const durumlar[] = {
        {"no answer", nullptr, {}, {}},
        {"may be used", R"({"uygun":true,"firma":"Atlas"})", {}, {}},
        {"flag not a boolean", R"({"uygun":"false"})", {}, {}},
        {"firm without a name", R"({"uygun":false})",
         u"PC 1: bağlanan bilgisayar bir JOVA kiralama firmasına kayıtlı; bağlantı kesildi"_s,
         u"Bu bilgisayar bir kiralama firmasına kayıtlı. Firma sahipliği bitirmeden bu salonda kullanılamaz."_s},
        {"named firm", R"({"uygun":false,"firma":"Atlas Sim"})",
         u"PC 1: bağlanan bilgisayar \"Atlas Sim\" firmasına kayıtlı; bağlantı kesildi"_s,
         u"Bu bilgisayar Atlas Sim firmasına kayıtlı. Firma sahipliği bitirmeden bu salonda kullanılamaz."_s},
        {"reported stolen", R"({"uygun":false,"firma":"Atlas Sim","calinti":true})",
         u"PC 1: bağlanan bilgisayarı Atlas Sim firması kayıp / çalıntı olarak bildirmiş; bağlantı kesildi"_s,
         u"Bu bilgisayarı Atlas Sim firması kayıp / çalıntı olarak bildirdi; kullanılamaz."_s},
    };
    for (const Durum& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        d->olaylar.removeIf([](const json::Object&) { return true; });
        cevaplar.clear();
        auto a = eslesmis(u"111111"_s, u"pc1"_s, makine);
        ASSERT_EQ(cevaplar.size(), 1u);
        EXPECT_EQ(sorulan.constLast(), makine + u'|');
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        cevaplar.front()(durum.cevap ? std::optional(json::coz(durum.cevap)->as_object()) : std::nullopt);
        // The refusal's event is told to the store; an answer that lets
        // the machine stay changes nothing.
        EXPECT_EQ(bildirim.size(), durum.olay.isEmpty() ? 0 : 1);
        if (durum.olay.isEmpty()) {
            QTest::qWait(100);
            EXPECT_TRUE(sunucu->bagli(u"pc1"_s));
            EXPECT_FALSE(a->kapandi);
            EXPECT_TRUE(olaylar("qor").isEmpty());
            continue;
        }
        const auto hata = a->bekle(u"hata"_s);
        ASSERT_TRUE(hata);
        EXPECT_EQ(alan(*hata, "mesaj"), durum.mesaj);
        kosul_bekle::bekle([&] { return a->kapandi; });
        EXPECT_FALSE(sunucu->bagli(u"pc1"_s));
        EXPECT_FALSE(sunucu->tuzlar().contains(u"pc1"_s));
        EXPECT_EQ(olaylar("qor"), QStringList{durum.olay});
        // A drop the register caused is not a drop to warn about.
        EXPECT_TRUE(sunucu->kopukUyarilari().isEmpty());
    }
}

TEST_F(JovaEylemleriTest, OwnershipAnswerAfterAReconnectionChangesNothing)
{
    auto eski = eslesmis(u"111111"_s, u"pc1"_s, makine);
    ASSERT_EQ(cevaplar.size(), 1u);
    // The agent comes back on a new connection, without a machine key.
    auto yeni = eslesmis(u"111111"_s, u"pc1"_s);
    kosul_bekle::bekle([&] { return eski->kapandi; });
    cevaplar.front()(json::coz(R"({"uygun":false,"calinti":true})")->as_object());
    QTest::qWait(100);
    EXPECT_TRUE(sunucu->bagli(u"pc1"_s));
    EXPECT_FALSE(yeni->kapandi);
    EXPECT_FALSE(yeni->bekle(u"hata"_s, 100));
    EXPECT_TRUE(olaylar("qor").isEmpty());
    // Only keys of 32 lower-case hex digits are asked about.
    auto buyuk = eslesmis(u"222222"_s, u"pc2"_s, makine.toUpper());
    EXPECT_EQ(cevaplar.size(), 1u);
}

TEST_F(JovaEylemleriTest, SpeedStep)
{
    SahteMikrotik router;
    MikrotikIstemci::port = router.port();
    AgSifresi::klasorAyarla({});
    AgSifresi::kaydet(u"gizli"_s);
    ayar.pcHizlari.insert(u"pc1"_s, u"oyun"_s);

    // Nothing to do: a simulator, or the module off.
    EXPECT_EQ(hiz(u"sim1"_s), std::nullopt);
    EXPECT_EQ(hiz(u"pc1"_s), std::nullopt);
    ayar.moduller[Modul::hizSiniri] = true;
    EXPECT_EQ(hiz(u"sim1"_s), std::nullopt);
    EXPECT_EQ(hiz(u"pc1"_s), u"Ağ cihazı ayarlanmamış."_s);
    ayar.agCihazi = ag_cihazi::copyWith(ayar.agCihazi, u"127.0.0.1"_s, std::nullopt, u"admin"_s,
                                        AgCihaziTuru::mikrotik);
    EXPECT_EQ(hiz(u"pc1"_s), u"PC 1 bağlı değil; bağlanınca hız kendiliğinden uygulanır."_s);
    EXPECT_TRUE(router.gecmis.isEmpty());

    // Pairing applies the profile by itself, at the agent's address.
    auto a = eslesmis(u"111111"_s, u"pc1"_s);
    kosul_bekle::bekle([&] { return router.kuyruklar.size() == 1; });
    EXPECT_EQ(router.alan(router.idler().constFirst(), "target"), u"127.0.0.1/32"_s);
    EXPECT_EQ(router.alan(router.idler().constFirst(), "max-limit"), u"10M/30M"_s);

    // The same failure is logged once; success clears it.
    AgSifresi::kaydet(u"yanlis"_s);
    const QString yanlis = u"Kullanıcı adı ya da şifre yanlış."_s;
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_EQ(hiz(u"pc1"_s), yanlis);
    EXPECT_EQ(hiz(u"pc1"_s), yanlis);
    EXPECT_EQ(bildirim.size(), 1) << "the failure's one event is told once";
    EXPECT_EQ(sunucu->hizHatalari().value(u"pc1"_s), yanlis);
    EXPECT_EQ(olaylar("hiz"), QStringList{u"PC 1: hız uygulanamadı · "_s + yanlis});
    AgSifresi::kaydet(u"gizli"_s);
    EXPECT_EQ(hiz(u"pc1"_s), std::nullopt);
    EXPECT_FALSE(sunucu->hizHatalari().contains(u"pc1"_s));
    AgSifresi::kaydet(u"yanlis"_s);
    EXPECT_EQ(hiz(u"pc1"_s), yanlis);
    EXPECT_EQ(olaylar("hiz").size(), 2);

    ayar.pcHizlari.insert(u"pc1"_s, u"silinmis"_s);
    EXPECT_EQ(hiz(u"pc1"_s), u"Hız profili bulunamadı."_s);
}

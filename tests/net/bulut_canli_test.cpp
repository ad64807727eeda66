// The live pass against the fake cloud: the live document, the owner
// notifications (50 a pass, named so that no pass overwrites another), the
// paired secondary registers and the QR menu document.

#include "bulut_yardim.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/islem_kapisi.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class BulutCanliTest : public BulutFixture
{
protected:
    void SetUp() override
    {
        BulutFixture::SetUp();
        sunucuKur();
        d = DareStore::demo();
        ayar.paket = Paket::multi;
        ayar.isletmeAdi = u"Çağ Salonu"_s;
        d->ayarlar = &ayar;
        bulut->store = d.get();
        bulut->cihazId = u"kasa1"_s;
        bulut->uid = u"u1"_s;
        bulut->yenileme = u"r"_s;
        bulut->idToken = u"tok-u1"_s;
        bulut->tokenBitisi = saat::simdi().addSecs(3600);
        sunucu->idTokenlari[u"tok-u1"_s] = u"u1"_s;
    }

    void gecis()
    {
        bool bitti = false;
        bulut->canliGonder([&] { bitti = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 8000));
    }

    QStringList bildirimBelgeleri() const
    {
        QStringList l;
        for (const auto& [yol, b] : sunucu->belgeler)
            if (yol.startsWith(u"isletmeler/u1/bildirimler/"_s))
                l << yol.section(u'/', -1);
        return l;
    }

    json::Object canliBelge() const { return sunucu->cozulmus(u"isletmeler/u1/canli/kasa1"_s); }

    int qrYazilari() const
    {
        int n = 0;
        for (const auto& i : sunucu->istekler)
            if (i.yol.endsWith(":commit") && i.govde.contains("/documents/qr/"))
                ++n;
        return n;
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(BulutCanliTest, NotificationsGoFiftyAPassAndTurnSentOnlyAfterTheirCommit)
{
    ayar.moduller[Modul::yoneticiUygulamasi] = true;
    ASSERT_TRUE(d->modul(Modul::yoneticiUygulamasi));
    const std::size_t once = d->gonderilmemisBildirimler().size();
    for (int i = 0; i < 70; ++i) {
        saat::ilerletSn(1);
        IslemKapisi::yoneticiyeBildir(*d, u"not"_s, json::Object{{"no", i}});
    }
    const std::size_t toplam = once + 70;

    struct Adim
    {
        const char* ad;
        bool reddet;
        std::size_t gonderilen; // documents written so far
    };
    const std::vector<Adim> adimlar{
        {"a refused commit sends nothing", true, 0},
        {"the first fifty", false, 50},
        {"the rest", false, toplam},
        {"nothing left", false, toplam},
    };
    for (const Adim& a : adimlar) {
        if (a.reddet)
            sunucu->commitReddet(1, u"UNAVAILABLE"_s);
        gunlukSatirlari.clear();
        const std::optional<Tarih> sonCanli = bulut->sonCanli;
        gecis();
        EXPECT_EQ(std::size_t(bildirimBelgeleri().size()), a.gonderilen) << a.ad;
        EXPECT_EQ(d->gonderilmemisBildirimler().size(), toplam - a.gonderilen) << a.ad;
        if (a.reddet) {
            EXPECT_EQ(bulut->sonCanli, sonCanli) << a.ad;
            EXPECT_EQ(gunlukSatirlari.filter(u"canlı durum gönderilemedi"_s).size(), 1) << a.ad;
        } else {
            EXPECT_EQ(bulut->sonCanli, saat::simdi()) << a.ad;
            EXPECT_FALSE(bulut->bildirimIsaretleniyor) << a.ad;
        }
    }
    // Each document carries the notification without its sent flag, its
    // time as a timestamp and an unread mark.
    const QString ilk = bildirimBelgeleri().front();
    const json::Object b = sunucu->cozulmus(u"isletmeler/u1/bildirimler/"_s + ilk);
    const json::Okuyucu o(b);
    EXPECT_FALSE(o.varMi("gonderildi"));
    EXPECT_FALSE(json::jBool(o["okundu"], true));
    ASSERT_TRUE(json::jTarihN(o["saat"]));
    EXPECT_EQ(ilk, u"kasa1_"_s + QString::number(json::jTarihN(o["saat"])->ms()) + u"_0"_s);
}

TEST_F(BulutCanliTest, NotificationsWithAnUnreadableTimeAreNamedByTheirPass)
{
    ayar.moduller[Modul::yoneticiUygulamasi] = true;
    d->bildirimlerGonderildi(d->gonderilmemisBildirimler());
    QStringList adlar;
    for (int gecisNo = 0; gecisNo < 2; ++gecisNo) {
        saat::ilerletSn(90);
        d->bildirimler.ekle(json::Object{{"tur", "not"}, {"saat", "dün akşam"}, {"mesaj", "bozuk saat"},
                                         {"gonderildi", false}});
        gecis();
        adlar << u"kasa1_"_s + QString::number(saat::simdi().ms()) + u"_0"_s;
    }
    EXPECT_EQ(bildirimBelgeleri(), adlar) << "the second pass keeps the first one's document";
    const json::Object b = sunucu->cozulmus(u"isletmeler/u1/bildirimler/"_s + adlar.front());
    EXPECT_EQ(json::jTarihN(json::Okuyucu(b)["saat"]), Tarih::fromMs(0));
}

TEST_F(BulutCanliTest, TheLiveDocumentCarriesTheServersTimeTheVenueAndItsSecondaryRegisters)
{
    sunucu->saatFarkiSn = 3600; // the service's clock, not ours, stamps it
    auto cihaz = [](const QString& id, const QString& ad) {
        EkDareCihazi c;
        c.id = id;
        c.ad = ad;
        return c;
    };
    ayar.ekKasalar = {cihaz(u"e1"_s, u"Bar"_s), cihaz(u"e2"_s, u"Üst kat"_s), cihaz(u"e3"_s, u"Depo"_s)};
    const Tarih simdi = saat::simdi();
    bulut->ekKasaSonGorulme = [simdi](const QString& id) -> std::optional<Tarih> {
        if (id == u"e1"_s)
            return simdi.addSecs(-5);
        if (id == u"e2"_s)
            return simdi.addSecs(-6);
        return std::nullopt;
    };
    struct Durum
    {
        const char* ad;
        bool modul;
        std::optional<QList<std::pair<QString, bool>>> kasalar;
    };
    const std::vector<Durum> durumlar{
        {"seen 5 s ago is here, 6 s ago or never is away", true,
         QList<std::pair<QString, bool>>{{u"Bar"_s, true}, {u"Üst kat"_s, false}, {u"Depo"_s, false}}},
        {"module off: no list", false, std::nullopt},
    };
    for (const Durum& c : durumlar) {
        ayar.moduller[Modul::ekDare] = c.modul;
        gecis();
        const json::Object belge = canliBelge();
        const json::Okuyucu o(belge);
        EXPECT_EQ(json::jStr(o["cihaz"]), u"Dare"_s) << c.ad;
        EXPECT_EQ(json::jStr(o["isletmeAdi"]), u"Çağ Salonu"_s) << c.ad;
        EXPECT_EQ(json::jTarihN(o["guncelleme"]), simdi.addSecs(3600)) << c.ad;
        const json::Object durum = d->canliDurum(simdi);
        EXPECT_EQ(json::jInt(o["toplamMasa"]), json::jInt(json::Okuyucu(durum)["toplamMasa"])) << c.ad;
        const std::optional<json::Object> tipli = sunucu->alanlar(u"isletmeler/u1/canli/kasa1"_s);
        ASSERT_TRUE(tipli) << c.ad;
        EXPECT_TRUE(json::Okuyucu(json::Okuyucu(*tipli)["donemBaslangici"]).varMi("timestampValue")) << c.ad;
        EXPECT_EQ(o.varMi("ekKasalar"), c.kasalar.has_value()) << c.ad;
        if (c.kasalar) {
            QList<std::pair<QString, bool>> l;
            for (const json::Object& k : json::jMaps(o["ekKasalar"]))
                l << std::pair{json::jStr(json::Okuyucu(k)["ad"]), json::jBool(json::Okuyucu(k)["bagli"])};
            EXPECT_EQ(l, *c.kasalar) << c.ad;
        }
    }
}

TEST_F(BulutCanliTest, TheQrMenuIsWrittenWhenOnAndOnlyWhenItChanged)
{
    bool qrAcik = false;
    bulut->qrAcik = [&qrAcik] { return qrAcik; };
    struct Adim
    {
        const char* ad;
        std::function<void()> degistir;
        int yazilar; // writes of qr/{code} so far
        bool hataVar;
    };
    const std::vector<Adim> adimlar{
        {"both modules off: nothing", [] {}, 0, false},
        {"on: written", [&] { qrAcik = true; }, 1, false},
        {"unchanged: not again", [] {}, 1, false},
        {"a price changed: again", [&] { d->urunler[0].price += 100; }, 2, false},
        {"refused: the reason is kept and the live state still goes",
         [&] {
             d->urunler[0].price += 100;
             sunucu->izinYok(u"qr/"_s);
         },
         3, true},
    };
    for (const Adim& a : adimlar) {
        a.degistir();
        sunucu->belgeler.erase(u"isletmeler/u1/canli/kasa1"_s);
        gecis();
        EXPECT_EQ(qrYazilari(), a.yazilar) << a.ad;
        EXPECT_EQ(bulut->sonQrMenu.has_value(), qrAcik) << a.ad;
        EXPECT_EQ(bulut->qrHatasi == u"QR menü izinleri yüklenmemiş (güvenlik kuralları)."_s, a.hataVar) << a.ad;
        EXPECT_TRUE(sunucu->alanlar(u"isletmeler/u1/canli/kasa1"_s)) << a.ad;
    }
    const json::Object menu = sunucu->cozulmus(u"qr/"_s + d->qrKodu);
    EXPECT_EQ(json::jStr(json::Okuyucu(menu)["sahip"]), u"u1"_s);
}

TEST_F(BulutCanliTest, QueuedNotificationsAskForOnePassTwoSecondsAfterTheLast)
{
    auto planli = [this] {
        QList<int> l;
        for (const QTimer* t : bulut->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            if (t->isActive() && t->isSingleShot())
                l << t->interval();
        return l;
    };
    for (int i = 0; i < 3; ++i) {
        bulut->bildirimVar();
        QTest::qWait(i < 2 ? 1000 : 0);
    }
    EXPECT_EQ(planli(), QList<int>{2'000});
    bulut->yenileme.reset();
    auto b = yeniBulut();
    b->bildirimVar();
    EXPECT_TRUE(b->findChildren<QTimer*>().size() > 0);
    for (const QTimer* t : b->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(t->isActive()) << "not signed in";
}

} // namespace

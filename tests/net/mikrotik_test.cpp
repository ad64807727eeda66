// The router client against a fake RouterOS on loopback: one queue per PC
// whatever the router lists, removals that report what went wrong, and the
// texts of every failure.

#include "data/net/ag_cihazi.h"
#include "sahte_mikrotik.h"
#include "ortak/kosul_bekle.h"

#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

HizProfili profil(int indirme, int yukleme)
{
    return HizProfili{u"p"_s, u"Profil"_s, indirme, yukleme};
}

class MikrotikTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MikrotikIstemci::port = router.port();
        cihaz.tur = AgCihaziTuru::mikrotik;
        cihaz.adres = u" 127.0.0.1 "_s;
        cihaz.kullanici = u"admin"_s;
    }
    void TearDown() override { MikrotikIstemci::port.reset(); }

    std::optional<QString> uygula(const HizProfili& p, const QString& sifre = u"gizli"_s)
    {
        std::optional<std::optional<QString>> sonuc;
        MikrotikIstemci(cihaz, sifre).uygula(u"PC 1"_s, u"pc1"_s, u"10.0.0.21"_s, p,
                                             [&](std::optional<QString> r) { sonuc = r; });
        kosul_bekle::bekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(u"yanıt gelmedi"_s);
    }
    std::optional<QString> dene(const QString& sifre = u"gizli"_s)
    {
        std::optional<std::optional<QString>> sonuc;
        MikrotikIstemci(cihaz, sifre).dene([&](std::optional<QString> r) { sonuc = r; });
        kosul_bekle::bekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(u"yanıt gelmedi"_s);
    }
    // The queues of the PC in the fake's table.
    QStringList bizimkiler() const
    {
        QStringList l;
        for (const json::Value& v : router.kuyruklar)
            if (json::jStr(json::Okuyucu(v)["comment"]) == u"zelvanto:pc1"_s)
                l << json::jStr(json::Okuyucu(v)[".id"]);
        return l;
    }

    SahteMikrotik router;
    AgCihazi cihaz;
};

} // namespace

TEST_F(MikrotikTest, LimitedProfileCreatesOneQueueThenChangesIt)
{
    EXPECT_EQ(uygula(profil(30, 10)), std::nullopt);
    ASSERT_EQ(bizimkiler().size(), 1);
    const QString id = bizimkiler().constFirst();
    EXPECT_EQ(router.alan(id, "name"), u"zelvanto PC 1"_s);
    EXPECT_EQ(router.alan(id, "target"), u"10.0.0.21/32"_s);
    EXPECT_EQ(router.alan(id, "max-limit"), u"10M/30M"_s);

    EXPECT_EQ(uygula(profil(15, 3)), std::nullopt);
    ASSERT_EQ(bizimkiler().size(), 1);
    EXPECT_EQ(router.alan(bizimkiler().constFirst(), "max-limit"), u"3M/15M"_s);
    EXPECT_EQ(router.gecmis, (QStringList{u"GET /rest/queue/simple"_s, u"PUT /rest/queue/simple"_s,
                                          u"GET /rest/queue/simple"_s, u"PATCH /rest/queue/simple/*101"_s}));
}

TEST_F(MikrotikTest, OnlyThePcsOwnQueuesAreTouchedWhateverTheRouterLists)
{
    struct Durum
    {
        const char* ad;
        bool filtreYok;
        HizProfili profil;
        QStringList kalan; // every queue id left, in table order
        QString sinirA;    // max-limit of *A afterwards
    } const durumlar[] = {
        // A router that lists every queue must not cost the venue its own.
        {"filter ignored, unlimited", true, profil(0, 0), {u"*X"_s, u"*Y"_s}, {}},
        {"filter ignored, limited", true, profil(5, 2), {u"*X"_s, u"*A"_s, u"*Y"_s}, u"2M/5M"_s},
        // Two queues of one PC: the first governs, the other goes.
        {"filter kept, limited", false, profil(5, 2), {u"*X"_s, u"*A"_s, u"*Y"_s}, u"2M/5M"_s},
        {"filter kept, unlimited", false, profil(0, 0), {u"*X"_s, u"*Y"_s}, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        router.kuyruklar.clear();
        router.kuyrukEkle(u"*X"_s, u"misafir ağı"_s, u"kasa dışı"_s, u"50M/50M"_s);
        router.kuyrukEkle(u"*A"_s, u"zelvanto PC 1"_s, u"zelvanto:pc1"_s);
        router.kuyrukEkle(u"*B"_s, u"zelvanto PC 1"_s, u"zelvanto:pc1"_s);
        router.kuyrukEkle(u"*Y"_s, u"zelvanto PC 10"_s, u"zelvanto:pc10"_s);
        router.filtreYok = d.filtreYok;
        EXPECT_EQ(uygula(d.profil), std::nullopt);
        EXPECT_EQ(router.idler(), d.kalan);
        EXPECT_EQ(router.alan(u"*X"_s, "max-limit"), u"50M/50M"_s);
        EXPECT_EQ(router.alan(u"*A"_s, "max-limit"), d.sinirA);
    }
}

TEST_F(MikrotikTest, ARemovalTheRouterRefusesIsReported)
{
    const QString reddedildi = u"Ağ cihazı cevap vermedi (500: queue is busy)."_s;
    struct Durum
    {
        const char* ad;
        int silmeDurumu;
        HizProfili profil;
        std::optional<QString> sonuc;
    } const durumlar[] = {
        {"unlimited, removal refused", 500, profil(0, 0), reddedildi},
        {"limited, extra queue's removal refused", 500, profil(5, 2), reddedildi},
        {"already gone", 404, profil(0, 0), std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        router.kuyruklar.clear();
        router.kuyrukEkle(u"*A"_s, u"zelvanto PC 1"_s, u"zelvanto:pc1"_s);
        router.kuyrukEkle(u"*B"_s, u"zelvanto PC 1"_s, u"zelvanto:pc1"_s);
        router.silmeDurumu = d.silmeDurumu;
        EXPECT_EQ(uygula(d.profil), d.sonuc);
    }
}

TEST_F(MikrotikTest, FailureTexts)
{
    EXPECT_EQ(uygula(profil(5, 2), u"yanlis"_s), u"Kullanıcı adı ya da şifre yanlış."_s);
    EXPECT_EQ(dene(u"yanlis"_s), u"Kullanıcı adı ya da şifre yanlış."_s);
    EXPECT_EQ(dene(), std::nullopt);

    // A port nobody listens on.
    QTcpServer bos;
    ASSERT_TRUE(bos.listen(QHostAddress::LocalHost));
    MikrotikIstemci::port = bos.serverPort();
    bos.close();
    EXPECT_EQ(uygula(profil(5, 2)), u"Ağ cihazına ulaşılamadı."_s);
    EXPECT_EQ(dene(), u"Ağ cihazına ulaşılamadı. Adresi ve cihazda REST (www) servisinin açık olduğunu kontrol et."_s);
}

TEST(MikrotikIstemci, ErrorTextFromStatusAndBody)
{
    struct Durum
    {
        int durum;
        const char* govde;
        QString metin;
    } const durumlar[] = {
        {401, R"({"detail":"x"})", u"Kullanıcı adı ya da şifre yanlış."_s},
        {400, R"({"detail":"no such item","message":"Bad Request"})", u"Ağ cihazı cevap vermedi (400: no such item)."_s},
        {500, R"({"message":"Internal"})", u"Ağ cihazı cevap vermedi (500: Internal)."_s},
        {503, R"([1,2])", u"Ağ cihazı cevap vermedi (503)."_s},
        {502, "", u"Ağ cihazı cevap vermedi (502)."_s},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(MikrotikIstemci::_hata(d.durum, MikrotikIstemci::govdeOku(d.govde)), d.metin) << d.govde;
}

TEST(MikrotikIstemci, RequestAddressTrimsTheHostAndEncodesTheQuery)
{
    AgCihazi c;
    c.tur = AgCihaziTuru::mikrotik;
    c.adres = u"  router.salon  "_s;
    c.https = true;
    const QUrl u = MikrotikIstemci(c, {})._adres(u"/queue/simple"_s, {{u"comment"_s, u"zelvanto:a&b=c"_s}});
    EXPECT_EQ(u.host(), u"router.salon"_s);
    EXPECT_EQ(u.scheme(), u"https"_s);
    EXPECT_EQ(u.port(), -1);
    EXPECT_EQ(u.path(), u"/rest/queue/simple"_s);
    EXPECT_EQ(u.query(QUrl::FullyEncoded), u"comment=zelvanto%3Aa%26b%3Dc"_s);
}

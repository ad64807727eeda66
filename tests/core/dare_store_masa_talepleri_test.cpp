#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Station talepIstasyonu(const QString& id, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    s.psType = tur;
    return s;
}

json::Object talepNesnesi(std::string_view metin)
{
    return json::coz(metin)->get_object();
}

QrIstek istek(const QString& id, const QString& masa, std::optional<std::string_view> detay,
              const QString& not_ = u"2 kişi"_s)
{
    QrIstek i;
    i.id = id;
    i.tip = u"sure"_s;
    i.masa = masa;
    i.notMetni = not_;
    if (detay)
        i.detay = talepNesnesi(*detay);
    return i;
}

struct TalepCevabi
{
    QString id, durum, mesaj;
};

class MasaTalepleriTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30));
        Game fifa;
        fifa.id = u"fifa"_s;
        fifa.name = u"FIFA"_s;
        fifa.platformlar = {u"PS5"_s};
        d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}),
                                        QList<Game>{fifa}, QList<Product>{},
                                        QList<Station>{talepIstasyonu(u"pool1"_s, u"Pool"_s), talepIstasyonu(u"ps1"_s, u"PS5"_s),
                                                       talepIstasyonu(u"pc1"_s, u"PC"_s)});
        d->ayarlar = &ayar;
        ayar.paket = Paket::multi;
        d->qrCevapKancasi = [this](const QrIstek& i, const QString& durum, const QString& mesaj) {
            cevaplar.push_back({i.id, durum, mesaj});
        };
    }
    void TearDown() override { saat::serbest(); }

    // Approves the request as the side panel does, pending it first.
    std::optional<QString> onayla(const QrIstek& i, bool pool)
    {
        d->qrIstekleri.push_back(i);
        return pool ? d->poolTalebiOnayla(i) : d->psTalebiOnayla(i);
    }

    const Session& oturum(const QString& masaId) { return *d->oturumlar.find(masaId); }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    std::vector<TalepCevabi> cevaplar;
};

TEST_F(MasaTalepleriTest, TabletRequestOpensAMatchWithTheNamedPlayers)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    EXPECT_EQ(onayla(istek(u"pool_1"_s, u"pool1"_s,
                           R"({"oyun":"9 Top","oyuncular":["A","  ",5," B "],"kisi":4,"sure":"90"})"),
                     true),
              std::nullopt);
    const Session& s = oturum(u"pool1"_s);
    EXPECT_EQ(s.config()->controllers, 3);
    EXPECT_EQ(s.plannedMinutes, 90);
    EXPECT_FALSE(s.config()->gameId);
    EXPECT_FALSE(s.config()->kisiBasi);
    ASSERT_TRUE(s.bilardo);
    EXPECT_EQ(s.bilardo->oyun.ad, u"9 Top"_s);
    EXPECT_EQ(s.bilardo->hedef, 7);
    ASSERT_EQ(s.bilardo->oyuncular.size(), 3);
    EXPECT_EQ(s.bilardo->oyuncular[0].ad, u"A"_s);
    EXPECT_EQ(s.bilardo->oyuncular[1].ad, u"5"_s);
    EXPECT_EQ(s.bilardo->oyuncular[2].ad, u"B"_s);
    EXPECT_EQ(s.bilardo->ucret, BilardoUcret::masaBasi);

    EXPECT_TRUE(d->qrIstekleri.empty());
    ASSERT_EQ(cevaplar.size(), 1u);
    EXPECT_EQ(cevaplar[0].durum, u"tamam"_s);
    EXPECT_EQ(cevaplar[0].mesaj, u"Süren açıldı. İyi oyunlar!"_s);
    const json::Object& olay = d->olaylar.back();
    EXPECT_EQ(json::jStr(json::Okuyucu(olay)["tur"]), u"qor_pool"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(olay)["aciklama"]), u"POOL1: masa tabletinden gelen süre talebi onaylandı"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(olay)["masaId"]), u"pool1"_s);
    EXPECT_GE(spy.count(), 1);
}

TEST_F(MasaTalepleriTest, BilliardDetailsFallBackAndAreHeldToTheirBounds)
{
    struct Satir
    {
        const char* detay;
        int oyuncu;
        std::optional<qint64> dakika;
        std::optional<int> hedef; // none: no match
        bool kisiBasi;
        QString ilkAd;
    };
    const Satir satirlar[] = {
        {R"({"oyun":"9 Top","kisi":20})", 12, std::nullopt, 7, false, u"Oyuncu 1"_s},
        {R"({"oyun":"9 Top","kisi":0,"hedef":5000})", 1, std::nullopt, 999, false, u"Oyuncu 1"_s},
        {R"({"oyun":"9 Top","hedef":-3,"sure":0})", 2, std::nullopt, 1, false, u"Oyuncu 1"_s},
        {R"({"oyun":"Bilinmez","ucret":"kaybedenOder","sure":45})", 2, 45, std::nullopt, false, {}},
        {R"({"ucret":"kisiBasi","kisi":"3","sure":"yarım saat"})", 3, std::nullopt, std::nullopt, true, {}},
        {R"({"oyun":"8 Top","ucret":"kaybedenOder","sure":100000000000000})", 2, 1440, 5, false, u"Oyuncu 1"_s},
        // Numbers past any whole number read as missing.
        {R"({"oyun":"9 Top","sure":1e300,"kisi":1e300})", 2, std::nullopt, 7, false, u"Oyuncu 1"_s},
        {R"({"oyuncular":"A,B"})", 2, std::nullopt, std::nullopt, false, {}},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.detay);
        ASSERT_EQ(onayla(istek(u"q1"_s, u"pool1"_s, r.detay), true), std::nullopt);
        const Session& s = oturum(u"pool1"_s);
        EXPECT_EQ(s.config()->controllers, r.oyuncu);
        EXPECT_EQ(s.plannedMinutes, r.dakika);
        EXPECT_EQ(s.config()->kisiBasi, r.kisiBasi);
        EXPECT_EQ(s.bilardo.has_value(), r.hedef.has_value());
        if (s.bilardo && r.hedef) {
            EXPECT_EQ(s.bilardo->hedef, *r.hedef);
            EXPECT_EQ(s.bilardo->oyuncular.size(), r.oyuncu);
            EXPECT_EQ(s.bilardo->oyuncular[0].ad, r.ilkAd);
        }
        d->oturumlar.remove(u"pool1"_s);
    }
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]), u"POOL1: QR menüden gelen süre talebi onaylandı"_s);
}

TEST_F(MasaTalepleriTest, ConsoleRequestTakesGameControllersAndMinutes)
{
    ASSERT_EQ(onayla(istek(u"q1"_s, u"ps1"_s, R"({"ps":true,"oyun":"FIFA","kol":9,"sure":60})", u"Masa 1"_s), false),
              std::nullopt);
    const Session& s = oturum(u"ps1"_s);
    EXPECT_EQ(s.config()->controllers, 4);
    EXPECT_EQ(s.config()->gameId, u"fifa"_s);
    EXPECT_EQ(s.plannedMinutes, 60);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["tur"]), u"qr"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]),
              u"PS1: QR menüden gelen süre talebi onaylandı (Masa 1)"_s);

    ASSERT_EQ(onayla(istek(u"q2"_s, u"pc1"_s, R"({"oyun":"FIFA","kol":3,"sure":"x"})"), false), std::nullopt);
    const Session& pc = oturum(u"pc1"_s);
    EXPECT_EQ(pc.config()->controllers, 1);
    EXPECT_FALSE(pc.config()->gameId); // not playable on a PC
    EXPECT_FALSE(pc.plannedMinutes);

    d->oturumlar.remove(u"ps1"_s);
    ASSERT_EQ(onayla(istek(u"q3"_s, u"ps1"_s, R"({"oyun":5,"kol":0,"sure":99999})"), false), std::nullopt);
    EXPECT_EQ(oturum(u"ps1"_s).config()->controllers, 1);
    EXPECT_FALSE(oturum(u"ps1"_s).config()->gameId);
    EXPECT_EQ(oturum(u"ps1"_s).plannedMinutes, 1440);
}

TEST_F(MasaTalepleriTest, Refusals)
{
    for (bool pool : {true, false}) {
        SCOPED_TRACE(pool);
        cevaplar.clear();
        d->qrIstekleri.clear();
        d->bulutCevaplananlar.clear(); // the same ids again: a request is answered once
        d->oturumlar.clear();
        d->bakimdakilerHam.clear();
        const QString masa = pool ? u"pool1"_s : u"ps1"_s;
        const QString ad = masa.toUpper();

        EXPECT_EQ(onayla(istek(u"a"_s, u"yok"_s, "{}"), pool), u"Talep bulunamadı."_s);
        EXPECT_EQ(onayla(istek(u"b"_s, masa, std::nullopt), pool), u"Talep bulunamadı."_s);
        EXPECT_EQ(d->qrIstekleri.size(), 2u);
        EXPECT_TRUE(cevaplar.empty());

        ayar.moduller[Modul::arizaBakim] = true;
        d->bakimdakilerHam.insert(masa, u"Çuha"_s);
        EXPECT_EQ(onayla(istek(u"c"_s, masa, "{}"), pool), ad + u" bakımda; süre açılamaz."_s);
        EXPECT_EQ(d->qrIstekleri.size(), 3u);
        EXPECT_FALSE(d->oturumlar.contains(masa));
        // With the module off the maintenance list does not count.
        ayar.moduller[Modul::arizaBakim] = false;
        const QrIstek bekleyen = d->qrIstekleri.back();
        EXPECT_EQ(pool ? d->poolTalebiOnayla(bekleyen) : d->psTalebiOnayla(bekleyen), std::nullopt);
        EXPECT_EQ(d->qrIstekleri.size(), 2u);

        // Already open: the request is closed, the guest plays already.
        cevaplar.clear();
        const qsizetype olaySayisi = d->olaylar.size();
        EXPECT_EQ(onayla(istek(u"d"_s, masa, "{}"), pool), ad + u" zaten açık."_s);
        EXPECT_EQ(d->qrIstekleri.size(), 2u);
        ASSERT_EQ(cevaplar.size(), 1u);
        EXPECT_EQ(cevaplar[0].id, u"d"_s);
        EXPECT_EQ(cevaplar[0].mesaj, u"Süren açıldı. İyi oyunlar!"_s);
        EXPECT_EQ(d->olaylar.size(), olaySayisi);
    }
}

TEST_F(MasaTalepleriTest, TabletCodes)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    const QString kod = d->poolKodu(u"pool1"_s);
    EXPECT_EQ(kod.size(), 6);
    EXPECT_EQ(d->poolKodu(u"pool1"_s), kod);
    EXPECT_EQ(spy.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);

    const QString yeni = d->poolKoduYenile(u"pool1"_s);
    EXPECT_EQ(d->poolKodlari.value(u"pool1"_s), yeni);
    EXPECT_EQ(d->poolKodlari.size(), 1);

    // Never the code of a client station nor of another table.
    QSet<QString> kodlar{yeni};
    for (int i = 0; i < 100; ++i)
        kodlar.insert(d->simKodu(u"s"_s + QString::number(i)));
    for (int i = 0; i < 100; ++i)
        kodlar.insert(d->poolKodu(u"p"_s + QString::number(i)));
    EXPECT_EQ(kodlar.size(), 201);
}

} // namespace

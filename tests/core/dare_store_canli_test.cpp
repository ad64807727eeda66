#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Built after the test main has set the venue's time zone.
Tarih simdiAn()
{
    return Tarih::yerel(2025, 3, 8, 14, 30);
}

Station istasyon(const QString& id, const QString& tur, const QString& alan = u"Ana salon"_s)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    s.psType = tur;
    s.alan = alan;
    return s;
}

std::string yazi(const json::Object& o)
{
    return json::yaz(json::Value(o));
}

json::Value alan(const json::Object& o, std::string_view anahtar)
{
    return json::Okuyucu(o)[anahtar];
}

class SimDurumuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simdi = simdiAn();
        saat::sabitle(simdi);
        d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}),
                                        QList<Game>{}, QList<Product>{},
                                        QList<Station>{istasyon(u"pc1"_s, u"PC"_s), istasyon(u"sim1"_s, u"Simülatör"_s)});
        d->ayarlar = &ayar;
        ayar.paket = Paket::net;
        ayar.isletmeAdi = u"Atlas"_s;
        ayar.onUyariDakika = 7;
        ayar.moduller[Modul::uyeBakiyesi] = true;
    }
    void TearDown() override { saat::serbest(); }

    Session& oturumAc(const QString& masaId, int gecenDk, std::optional<qint64> plan)
    {
        const Station& s = *d->stationById(masaId);
        d->oturumlar.insert(masaId, Session(s, simdi.addMins(-gecenDk), d->configFor(s), plan));
        return *d->oturumlar.find(masaId);
    }

    Tarih simdi;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(SimDurumuTest, IdleStationWithRequestsInKeyOrder)
{
    d->simTalepleri.insert(u"sim1"_s, SimTalep{60, simdi});
    d->simTalepRedleri.insert(u"sim1"_s, simdi.addSecs(-19));
    d->simCagrilari.insert(u"sim1"_s, simdi);
    d->simDevamTalepleri.insert(u"sim1"_s, simdi); // no paused session: not shown
    EXPECT_EQ(yazi(d->simDurumu(u"sim1"_s, simdi)),
              R"({"tip":"durum","cihaz":"simulator","masa":"SIM1","salon":"Atlas","durum":"kilitli","sureli":false,)"
              R"("kalan":null,"gecen":0,"zaman":"2025-03-08T14:30:00.000","talep":true,"siparisBekliyor":0,)"
              R"("cagri":true,"devamTalep":false,"devamRed":false,"talepRed":true,"uyeAcik":true,"uye":"",)"
              R"("bakiye":null,"toplam":0,"siparisTutari":0,"ekSureTalep":false,"ekSureRed":false,"molaTalep":false,)"
              R"("molaRed":false,"okunmamis":0,"uyariDk":7})");

    // Twenty seconds later the refusal is no longer shown.
    EXPECT_FALSE(json::jBool(alan(d->simDurumu(u"sim1"_s, simdi.addSecs(1)), "talepRed")));
}

TEST_F(SimDurumuTest, RunningSessionWithMemberOrdersAndMessages)
{
    Session& s = oturumAc(u"pc1"_s, 20, 60);
    Musteri m;
    m.id = u"m1"_s;
    m.ad = u"Ayşe"_s;
    d->musteriler.ekle(m);
    BakiyeHareket b;
    b.musteriId = u"m1"_s;
    b.tur = BakiyeTuru::yukleme;
    b.tutar = 100000;
    b.hediye = 5000;
    d->bakiye.ekle(b);
    s.musteriId = u"m1"_s;
    BillLine l;
    l.id = u"u1"_s;
    l.kind = LineKind::urun;
    l.title = u"Çay"_s;
    l.amount = 1500;
    s.bill.addLine(l);
    d->simSiparisleri.push_back(SimSiparis{1, u"pc1"_s, {}});
    d->simSiparisleri.push_back(SimSiparis{2, u"sim1"_s, {}});
    d->simSiparisleri.push_back(SimSiparis{3, u"pc1"_s, {}});
    d->simTalepleri.insert(u"pc1"_s, SimTalep{60, simdi}); // a session runs: not shown
    d->simTalepRedleri.insert(u"pc1"_s, simdi);
    d->simMesajlari.insert(u"pc1"_s, {SimMesaj{true, u"a"_s, simdi, false}, SimMesaj{true, u"b"_s, simdi, true},
                                      SimMesaj{false, u"c"_s, simdi, false}, SimMesaj{true, u"d"_s, simdi, false}});
    d->simMolaTalepleri.insert(u"pc1"_s, simdi);
    d->simEkSureTalepleri.insert(u"pc1"_s, simdi); // time is not up: dropped
    d->simEkSureRedleri.insert(u"pc1"_s, simdi.addSecs(30)); // stamped ahead: recent

    const qint64 toplam = DareIslemleri::anlikToplam(*d, u"pc1"_s, simdi);
    ASSERT_GT(toplam, 1500);
    const json::Object o = d->simDurumu(u"pc1"_s, simdi);
    const json::Okuyucu j(o);
    EXPECT_EQ(json::jStr(j["cihaz"]), u"pc"_s);
    EXPECT_EQ(json::jStr(j["durum"]), u"acik"_s);
    EXPECT_TRUE(json::jBool(j["sureli"]));
    EXPECT_EQ(json::jInt(j["kalan"]), 40 * 60);
    EXPECT_EQ(json::jInt(j["gecen"]), 20 * 60);
    EXPECT_FALSE(json::jBool(j["talep"]));
    EXPECT_FALSE(json::jBool(j["talepRed"]));
    EXPECT_EQ(json::jInt(j["siparisBekliyor"]), 2);
    EXPECT_EQ(json::jStr(j["uye"]), u"Ayşe"_s);
    EXPECT_EQ(json::jInt(j["bakiye"]), 105000 - toplam);
    EXPECT_EQ(json::jInt(j["toplam"]), toplam);
    EXPECT_EQ(json::jInt(j["siparisTutari"]), 1500);
    EXPECT_FALSE(json::jBool(j["ekSureTalep"]));
    EXPECT_TRUE(json::jBool(j["ekSureRed"]));
    EXPECT_TRUE(json::jBool(j["molaTalep"]));
    EXPECT_EQ(json::jInt(j["okunmamis"]), 2);
    EXPECT_FALSE(d->simEkSureTalepleri.contains(u"pc1"_s));
    EXPECT_TRUE(d->simMolaTalepleri.contains(u"pc1"_s));

    // A member who cannot cover the live total shows 0, never below.
    d->bakiye.duzenle(0).tutar = 100;
    d->bakiye.duzenle(0).hediye = 0;
    EXPECT_EQ(json::jInt(alan(d->simDurumu(u"pc1"_s, simdi), "bakiye")), 0);
}

TEST_F(SimDurumuTest, StateWordsAndTimeLeft)
{
    struct Satir
    {
        const char* ad;
        std::function<void(Session&)> hazirla;
        qint64 ileriUs;
        const char* durum;
        std::optional<qint64> kalan;
    };
    const Satir satirlar[] = {
        {"open-ended", [](Session& s) { s.plannedMinutes.reset(); }, 0, "acik", std::nullopt},
        {"150 s ahead", [](Session&) {}, 40 * Tarih::usDakika - 150 * Tarih::usSaniye, "acik", 150},
        {"90.5 s past", [](Session&) {}, 40 * Tarih::usDakika + 90'500'000, "doldu", -90},
        {"paused", [this](Session& s) { s.phases << SessionPhase{simdi.addMins(-5), std::nullopt}; }, 0,
         "duraklatildi", 45 * 60},
        {"stopped for the bill", [this](Session& s) { s.endedAt = simdi; }, 0, "bitti", 40 * 60},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.ad);
        Session& s = oturumAc(u"pc1"_s, 20, 60);
        r.hazirla(s);
        const Tarih an = simdi.addUs(r.ileriUs);
        saat::sabitle(an);
        const json::Object o = d->simDurumu(u"pc1"_s, an);
        EXPECT_EQ(json::jStr(json::Okuyucu(o)["durum"]), QString::fromUtf8(r.durum));
        EXPECT_EQ(json::jIntN(json::Okuyucu(o)["kalan"]), r.kalan);
        EXPECT_EQ(json::jBool(json::Okuyucu(o)["sureli"]), r.kalan.has_value());
        saat::sabitle(simdi);
        d->oturumlar.remove(u"pc1"_s);
    }
}

TEST_F(SimDurumuTest, ContinueAndExtraTimeFollowTheSessionState)
{
    Session& s = oturumAc(u"pc1"_s, 70, 60); // time is up
    d->simEkSureTalepleri.insert(u"pc1"_s, simdi);
    d->simDevamTalepleri.insert(u"pc1"_s, simdi);
    d->simDevamRedleri.insert(u"pc1"_s, simdi.addSecs(-20));
    json::Object o = d->simDurumu(u"pc1"_s, simdi);
    EXPECT_EQ(json::jStr(json::Okuyucu(o)["durum"]), u"doldu"_s);
    EXPECT_TRUE(json::jBool(json::Okuyucu(o)["ekSureTalep"]));
    EXPECT_FALSE(json::jBool(json::Okuyucu(o)["devamTalep"]));
    EXPECT_FALSE(json::jBool(json::Okuyucu(o)["devamRed"]));

    s.phases << SessionPhase{simdi.addMins(-1), std::nullopt};
    o = d->simDurumu(u"pc1"_s, simdi);
    EXPECT_TRUE(json::jBool(json::Okuyucu(o)["devamTalep"]));
    EXPECT_FALSE(json::jBool(json::Okuyucu(o)["ekSureTalep"]));
}

TEST_F(SimDurumuTest, UnknownStationAndNoSettings)
{
    d->ayarlar = nullptr;
    const json::Object o = d->simDurumu(u"yok"_s, simdi);
    const json::Okuyucu j(o);
    EXPECT_EQ(json::jStr(j["cihaz"]), u"simulator"_s);
    EXPECT_EQ(json::jStr(j["masa"]), u""_s);
    EXPECT_EQ(json::jStr(j["salon"]), u""_s);
    EXPECT_EQ(json::jInt(j["uyariDk"]), 5);
    EXPECT_EQ(o.size(), 26u);
}

} // namespace

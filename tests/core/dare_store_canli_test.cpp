#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Built after the test main has set the venue's time zone.
Tarih canliAn()
{
    return Tarih::yerel(2025, 3, 8, 14, 30);
}

Station canliIstasyon(const QString& id, const QString& tur, const QString& canliAlan = u"Ana salon"_s)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    s.psType = tur;
    s.alan = canliAlan;
    return s;
}

std::string yazi(const json::Object& o)
{
    return json::yaz(json::Value(o));
}

json::Value canliAlan(const json::Object& o, std::string_view anahtar)
{
    return json::Okuyucu(o)[anahtar];
}

class SimDurumuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simdi = canliAn();
        saat::sabitle(simdi);
        d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}),
                                        QList<Game>{}, QList<Product>{},
                                        QList<Station>{canliIstasyon(u"pc1"_s, u"PC"_s), canliIstasyon(u"sim1"_s, u"Simülatör"_s)});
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
    EXPECT_FALSE(json::jBool(canliAlan(d->simDurumu(u"sim1"_s, simdi.addSecs(1)), "talepRed")));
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
    EXPECT_EQ(json::jInt(canliAlan(d->simDurumu(u"pc1"_s, simdi), "bakiye")), 0);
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

// --- the live state for the owner's app ------------------------------------------

std::vector<std::string> canliAnahtarlar(const json::Object& o)
{
    std::vector<std::string> l;
    for (const auto& kv : o)
        l.emplace_back(kv.key());
    return l;
}

class CanliDurumTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simdi = canliAn();
        saat::sabitle(simdi);
        Product kola;
        kola.id = u"kola"_s;
        kola.name = u"Kola"_s;
        kola.stok = 2;
        kola.kritikStok = 3;
        Product su = kola;
        su.id = u"su"_s;
        su.name = u"Su"_s;
        su.stok = 10;
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}), QList<Game>{},
            QList<Product>{kola, su},
            QList<Station>{canliIstasyon(u"ps1"_s, u"PS5"_s), canliIstasyon(u"pool1"_s, u"Pool"_s, u"Bilardo"_s),
                           canliIstasyon(u"sim1"_s, u"Simülatör"_s)},
            u"Kasiyer"_s);
        d->ayarlar = &ayar;
        ayar.paket = Paket::poolPs;
        ayar.secili.ad = u"Zeynep"_s;
        for (Modul m : {Modul::kacakOyun, Modul::stok, Modul::vardiya, Modul::bekleme})
            ayar.moduller[m] = true;
        ayar.moduller[Modul::simulator] = false;

        // The console table's hour ran out 90 seconds ago.
        const Station& ps = *d->stationById(u"ps1"_s);
        d->oturumlar.insert(u"ps1"_s, Session(ps, simdi.addSecs(-3690), d->configFor(ps), 60));
        // The billiard table plays free, open-ended, a scored match.
        const Station& pool = *d->stationById(u"pool1"_s);
        Session bilardo(pool, simdi.addMins(-10), d->configFor(pool));
        bilardo.ucretsiz = true;
        BilardoOyuncu a, b;
        a.ad = u"A"_s;
        a.skor = 3;
        b.ad = u"B"_s;
        b.skor = 2;
        bilardo.bilardo = BilardoMac(5, bilardoOyunlari(u"Pool"_s).front(), {a, b});
        d->oturumlar.insert(u"pool1"_s, bilardo);
        Station hizli = canliIstasyon(u"hizli-1"_s, u"-"_s);
        d->oturumlar.insert(u"hizli-1"_s, Session(hizli, simdi, d->configFor(hizli), std::nullopt, true));

        d->kacakUyarilari.insert(u"ps1"_s, KacakUyari{u"ps1"_s, simdi.addMins(-3), u"PS5 açık"_s});
        d->kacakUyarilari.insert(u"eski"_s, KacakUyari{u"eski"_s, simdi.addMins(-2), u"TV açık"_s});
        Mesai acik;
        acik.ad = u"Ali"_s;
        acik.giris = Tarih::yerel(2025, 3, 8, 8, 0);
        Mesai kapali = acik;
        kapali.ad = u"Veli"_s;
        kapali.cikis = simdi;
        d->mesailer.ekle(acik);
        d->mesailer.ekle(kapali);
        d->bekleyenler.ekle(Bekleyen(u"w1"_s, u"Can"_s, simdi));
    }
    void TearDown() override { saat::serbest(); }

    Tarih simdi;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(CanliDurumTest, DocumentInKeyOrder)
{
    const json::Object o = d->canliDurum(simdi);
    EXPECT_EQ(canliAnahtarlar(o),
              (std::vector<std::string>{"guncelleme", "kasiyer", "toplamMasa", "acikMasa", "bosMasa", "masalar",
                                        "acikHizliSatis", "bekleyen", "donemBaslangici", "gunSonuAlinmadi",
                                        "gunSonuVar", "bugun", "beklenenNakit", "kacak", "kritikStok", "mesai"}));
    const json::Okuyucu j(o);
    EXPECT_EQ(json::jStr(j["guncelleme"]), u"2025-03-08T14:30:00.000"_s);
    EXPECT_EQ(json::jStr(j["kasiyer"]), u"Zeynep"_s);
    // The idle simulator is hidden while its module is off.
    EXPECT_EQ(json::jInt(j["toplamMasa"]), 2);
    EXPECT_EQ(json::jInt(j["acikMasa"]), 2);
    EXPECT_EQ(json::jInt(j["bosMasa"]), 0);
    EXPECT_EQ(json::jInt(j["acikHizliSatis"]), 1);
    EXPECT_EQ(json::jInt(j["bekleyen"]), 1);
    EXPECT_EQ(json::jStr(j["donemBaslangici"]), u"2000-01-01T00:00:00.000"_s);
    EXPECT_FALSE(json::jBool(j["gunSonuVar"]));

    const json::Array& masalar = json::jList(j["masalar"]);
    ASSERT_EQ(masalar.size(), 2u);
    const qint64 tutar = DareIslemleri::anlikToplam(*d, u"ps1"_s, simdi);
    EXPECT_EQ(json::yaz(masalar[0]),
              R"({"ad":"PS1","tur":"PS5","alan":"Ana salon","durum":"doldu","basladi":"2025-03-08T13:28:30.000",)"
              R"("tutar":)" + std::to_string(tutar) + R"(,"kalanDk":-1,"kacak":true})");
    EXPECT_EQ(json::yaz(masalar[1]),
              R"({"ad":"POOL1","tur":"Pool","alan":"Bilardo","durum":"acik","basladi":"2025-03-08T14:20:00.000",)"
              R"("tutar":0,"ucretsiz":true,"bilardo":{"oyun":"8 Top","oyuncular":[{"ad":"A","skor":3},)"
              R"({"ad":"B","skor":2}]}})");

    const json::Object& bugun = json::Okuyucu(o)["bugun"].get_object();
    EXPECT_EQ(canliAnahtarlar(bugun),
              (std::vector<std::string>{"ciro", "toplamGelir", "gider", "net", "nakit", "kart", "havale", "hesapSayisi",
                                        "ucretsizSayisi", "indirim", "hediye", "oynananDakika"}));
    EXPECT_EQ(json::jInt(j["beklenenNakit"]), RaporIslemleri::beklenenNakit(*d));

    EXPECT_EQ(json::yaz(j["kacak"]), R"([{"masa":"PS1","sebep":"PS5 açık","zaman":"2025-03-08T14:27:00.000"},)"
                                     R"({"masa":"","sebep":"TV açık","zaman":"2025-03-08T14:28:00.000"}])");
    EXPECT_EQ(json::yaz(j["kritikStok"]), R"([{"ad":"Kola","stok":2}])");
    EXPECT_EQ(json::yaz(j["mesai"]), R"([{"ad":"Ali","giris":"2025-03-08T08:00:00.000"}])");
}

TEST_F(CanliDurumTest, PeriodFiguresFollowTheReport)
{
    DareHareketi gider;
    gider.tur = DareHareketTuru::gider;
    gider.tutar = -2500;
    gider.tarih = simdi.addMins(-30);
    d->dareHareketleri.ekle(gider);
    const DonemRaporu r = RaporIslemleri::donemRaporu(*d);
    const json::Object o = d->canliDurum(simdi);
    const json::Value& bugun = json::Okuyucu(o)["bugun"];
    const json::Okuyucu b{bugun};
    EXPECT_EQ(json::jInt(b["gider"]), r.giderToplami);
    EXPECT_EQ(json::jInt(b["net"]), r.net());
    EXPECT_EQ(json::jInt(b["nakit"]), r.nakit());
    EXPECT_EQ(json::jInt(b["ciro"]), r.ciro());
}

TEST_F(CanliDurumTest, ModulesOffLeaveTheListsEmpty)
{
    for (Modul m : {Modul::kacakOyun, Modul::stok, Modul::vardiya, Modul::bekleme})
        ayar.moduller[m] = false;
    const json::Object o = d->canliDurum(simdi);
    const json::Okuyucu j(o);
    EXPECT_EQ(json::jInt(j["bekleyen"]), 0);
    EXPECT_TRUE(json::jList(j["kacak"]).empty());
    EXPECT_TRUE(json::jList(j["kritikStok"]).empty());
    EXPECT_TRUE(json::jList(j["mesai"]).empty());
    EXPECT_FALSE(json::Okuyucu(json::jList(j["masalar"])[0]).varMi("kacak"));
}

TEST_F(CanliDurumTest, StoppedTablesStillCountAsOpen)
{
    d->oturumlar.find(u"ps1"_s)->endedAt = simdi.addMins(-1);
    ayar.moduller[Modul::simulator] = true;
    // Thirty seconds before its end a table reads 0 minutes left.
    const Station& sim = *d->stationById(u"sim1"_s);
    d->oturumlar.insert(u"sim1"_s, Session(sim, simdi.addSecs(-1770), d->configFor(sim), 30));
    const json::Object o = d->canliDurum(simdi);
    const json::Okuyucu j(o);
    EXPECT_EQ(json::jInt(j["toplamMasa"]), 3);
    EXPECT_EQ(json::jInt(j["acikMasa"]), 3);
    const json::Array& masalar = json::jList(j["masalar"]);
    EXPECT_EQ(json::jStr(json::Okuyucu(masalar[0])["durum"]), u"hesapta"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(masalar[2])["durum"]), u"acik"_s);
    EXPECT_EQ(json::jInt(json::Okuyucu(masalar[2])["kalanDk"]), 0);
}

TEST_F(CanliDurumTest, EmptyVenue)
{
    DareStore bos(std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}), {}, {}, {});
    const json::Object o = bos.canliDurum(simdi);
    const json::Okuyucu j(o);
    EXPECT_EQ(json::jInt(j["toplamMasa"]), 0);
    EXPECT_EQ(json::jInt(j["acikMasa"]), 0);
    EXPECT_EQ(json::jInt(j["bosMasa"]), 0);
    EXPECT_TRUE(json::jList(j["masalar"]).empty());
    EXPECT_EQ(json::jStr(j["kasiyer"]), u"Kasiyer"_s);
}

TEST(KalemGelirleri, SumsLinesByCategoryInOrderFirstMet)
{
    const auto satirlar = json::coz(R"([{"kind":"hasar","amount":200},{"kind":"oyun","amount":1000},)"
                                   R"({"kind":"birlesenOyun","amount":500},{"amount":50},{"kind":"urun","amount":"300"},)"
                                   R"({"kind":"bekleme","amount":12.9},{"kind":"hizmet","amount":"x"},)"
                                   R"({"kind":"ekipman","amount":40},"bozuk"])");
    const SiraliHarita<QString, qint64> g = kalemGelirleri(satirlar->get_array());
    std::vector<std::pair<QString, qint64>> l(g.begin(), g.end());
    EXPECT_EQ(l, (std::vector<std::pair<QString, qint64>>{
                     {u"diger"_s, 250}, {u"oyun"_s, 1500}, {u"urun"_s, 312}, {u"hizmet"_s, 0}, {u"ekipman"_s, 40}}));
}

} // namespace

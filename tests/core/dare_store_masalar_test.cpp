#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Station masalarIstasyonu(const QString& id, const QString& tur, const QString& alan = u"Ana salon"_s)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    s.psType = tur;
    s.alan = alan;
    return s;
}

PriceRule masalarKurali(const QString& id, qint64 ucret, QSet<QString> masalar = {})
{
    PriceRule r;
    r.id = id;
    r.name = id;
    r.hourlyRate = ucret;
    r.stationIds = std::move(masalar);
    return r;
}

Game masalarOyunu(const QString& id, const QString& ad, QStringList platformlar = {}, bool aktif = true)
{
    Game g;
    g.id = id;
    g.name = ad;
    g.platformlar = std::move(platformlar);
    g.aktif = aktif;
    return g;
}

QStringList masaIdleri(const QList<Station>& l)
{
    QStringList s;
    for (const Station& m : l)
        s << m.id;
    return s;
}

class DareStoreMasalarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30));
        PricingSettings tarife;
        tarife.alanFarklari.insert(u"VIP"_s, 5000);
        tarife.oyunFarklari.insert(u"fifa"_s, 1000);
        d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, tarife),
                                        QList<Game>{}, QList<Product>{},
                                        QList<Station>{masalarIstasyonu(u"ps1"_s, u"PS5"_s), masalarIstasyonu(u"pool1"_s, u"Pool"_s),
                                                       masalarIstasyonu(u"pc1"_s, u"PC"_s),
                                                       masalarIstasyonu(u"sim1"_s, u"Simülatör"_s),
                                                       masalarIstasyonu(u"jova_r1"_s, u"Simülatör"_s),
                                                       masalarIstasyonu(u"ps4"_s, u"PS4 Slim"_s, u"VIP"_s)});
        d->ayarlar = &ayar;
    }
    void TearDown() override { saat::serbest(); }

    void oturumAc(const QString& masaId, std::optional<QString> masalarOyunu = std::nullopt)
    {
        const Station& s = *d->stationById(masaId);
        d->oturumlar.insert(masaId, Session(s, saat::simdi().addMins(-10), d->configFor(s, {.gameId = masalarOyunu}), 60));
    }

    void kurallar(QList<PriceRule> l)
    {
        d->engine = std::make_shared<const PricingEngine>(std::move(l), d->engine->settings());
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(DareStoreMasalarTest, VenueTypesDecideStationsAndDeviceKinds)
{
    const QStringList bilardo = bilardoTurleri();
    struct Satir
    {
        Paket paket;
        QStringList masalar;
        QStringList cihazlar;
    };
    const Satir satirlar[] = {
        {Paket::ps, {u"ps1"_s, u"sim1"_s, u"jova_r1"_s, u"ps4"_s}, {u"PS5"_s, u"PS5 Pro"_s, u"PS4"_s, u"PS4 Slim"_s}},
        {Paket::net, {u"pc1"_s, u"sim1"_s, u"jova_r1"_s}, {u"PC"_s}},
        {Paket::pool, {u"pool1"_s, u"sim1"_s, u"jova_r1"_s}, bilardo},
        {Paket::psNet,
         {u"ps1"_s, u"pc1"_s, u"sim1"_s, u"jova_r1"_s, u"ps4"_s},
         {u"PS5"_s, u"PS5 Pro"_s, u"PS4"_s, u"PC"_s, u"PS4 Slim"_s}},
        {Paket::multi,
         {u"ps1"_s, u"pool1"_s, u"pc1"_s, u"sim1"_s, u"jova_r1"_s, u"ps4"_s},
         QStringList{u"PS5"_s, u"PS5 Pro"_s, u"PS4"_s, u"PC"_s} + bilardo + QStringList{u"PS4 Slim"_s}},
        {Paket::jova, {u"jova_r1"_s}, {}},
    };
    for (const Satir& s : satirlar) {
        ayar.paket = s.paket;
        SCOPED_TRACE(json::enumAdi(s.paket).toStdString());
        EXPECT_EQ(masaIdleri(d->paketMasalari()), s.masalar);
        EXPECT_EQ(d->cihazlar(), s.cihazlar);
    }
}

TEST_F(DareStoreMasalarTest, AnOpenStationStaysVisibleAfterTheTypeChanged)
{
    ayar.paket = Paket::ps;
    oturumAc(u"ps1"_s);
    oturumAc(u"pc1"_s);
    ayar.paket = Paket::pool;
    EXPECT_EQ(masaIdleri(d->paketMasalari()), (QStringList{u"ps1"_s, u"pool1"_s, u"pc1"_s, u"sim1"_s, u"jova_r1"_s}));
    ayar.paket = Paket::jova;
    EXPECT_EQ(masaIdleri(d->paketMasalari()), (QStringList{u"ps1"_s, u"pc1"_s, u"jova_r1"_s}));
    d->oturumlar.remove(u"ps1"_s);
    ayar.paket = Paket::pool;
    EXPECT_EQ(masaIdleri(d->paketMasalari()), (QStringList{u"pool1"_s, u"pc1"_s, u"sim1"_s, u"jova_r1"_s}));
}

TEST_F(DareStoreMasalarTest, IdleSimulatorsHideWhileTheirModuleIsOff)
{
    ayar.paket = Paket::ps;
    ayar.moduller[Modul::simulator] = false;
    oturumAc(u"jova_r1"_s);
    EXPECT_EQ(masaIdleri(d->gorunenMasalar()), (QStringList{u"ps1"_s, u"jova_r1"_s, u"ps4"_s}));
    ayar.moduller[Modul::simulator] = true;
    EXPECT_EQ(masaIdleri(d->gorunenMasalar()), (QStringList{u"ps1"_s, u"sim1"_s, u"jova_r1"_s, u"ps4"_s}));
}

TEST_F(DareStoreMasalarTest, ClientStationsFollowTheTypeAndTheSimulatorModule)
{
    const Station& pc = *d->stationById(u"pc1"_s);
    const Station& sim = *d->stationById(u"sim1"_s);
    const Station& ps = *d->stationById(u"ps1"_s);
    EXPECT_EQ(masaIdleri(d->istemciMasalari()), (QStringList{u"pc1"_s, u"sim1"_s, u"jova_r1"_s}));

    ayar.paket = Paket::pool;
    ayar.moduller[Modul::simulator] = true;
    EXPECT_FALSE(d->istemciKullanilir(pc));
    EXPECT_EQ(d->istemciKullanilir(sim), ayar.modulAcik(Modul::simulator));
    EXPECT_FALSE(d->istemciKullanilir(ps));

    ayar.paket = Paket::net;
    ayar.moduller[Modul::simulator] = false;
    EXPECT_TRUE(d->istemciKullanilir(pc));
    EXPECT_FALSE(d->istemciKullanilir(sim));
    EXPECT_TRUE(d->istemciAcik());

    ayar.paket = Paket::ps;
    EXPECT_FALSE(d->istemciAcik());
    ayar.moduller[Modul::simulator] = true;
    EXPECT_TRUE(d->istemciAcik());
    EXPECT_TRUE(d->istemciKullanilir(sim));
}

TEST_F(DareStoreMasalarTest, MaintenanceListCountsOnlyWithItsModule)
{
    d->bakimdakilerHam.insert(u"ps1"_s, u"Kol bozuk"_s);
    ayar.moduller[Modul::arizaBakim] = false;
    EXPECT_TRUE(d->bakimdakiler().isEmpty());
    ayar.moduller[Modul::arizaBakim] = true;
    EXPECT_EQ(d->bakimdakiler().value(u"ps1"_s), u"Kol bozuk"_s);
}

TEST_F(DareStoreMasalarTest, RentedMachinesOnlyVenueSellsNothingAndCountsItsOwnMoney)
{
    const DareHareketTuru turler[] = {DareHareketTuru::nakitGiris, DareHareketTuru::gider, DareHareketTuru::tahsilat,
                                      DareHareketTuru::nakitCikis, DareHareketTuru::jeton};
    for (DareHareketTuru t : turler) {
        DareHareketi h;
        h.tur = t;
        d->dareHareketleri.ekle(h);
    }
    const json::Object kiralik{{"masaId", "jova_r1"}};
    const json::Object siradan{{"masaId", "ps1"}};

    EXPECT_TRUE(d->urunSatisi());
    EXPECT_EQ(d->paketHareketleri().size(), 5u);
    EXPECT_TRUE(d->paketKaydi(siradan));

    ayar.paket = Paket::jova;
    EXPECT_FALSE(d->urunSatisi());
    std::vector<DareHareketTuru> kalan;
    for (const DareHareketi* h : d->paketHareketleri())
        kalan.push_back(h->tur);
    EXPECT_EQ(kalan, (std::vector{DareHareketTuru::nakitGiris, DareHareketTuru::tahsilat, DareHareketTuru::nakitCikis}));
    EXPECT_TRUE(d->paketKaydi(kiralik));
    EXPECT_FALSE(d->paketKaydi(siradan));
    EXPECT_FALSE(d->paketKaydi(json::Object{}));
}

TEST_F(DareStoreMasalarTest, BaseRateTakesTheFirstStationRuleNotForSpecialDays)
{
    PriceRule ozel = masalarKurali(u"ozel"_s, 9000, {u"ps1"_s});
    ozel.specialDayOnly = true;
    PriceRule dar = masalarKurali(u"dar"_s, 7000, {u"ps1"_s});
    dar.gameId = u"fifa"_s;
    kurallar({masalarKurali(u"genel"_s, 3000), ozel, masalarKurali(u"ilk"_s, 6000, {u"pc1"_s, u"ps1"_s}), dar});
    EXPECT_EQ(d->odaTabani(*d->stationById(u"ps1"_s)), 6000);
    EXPECT_EQ(d->odaTabani(*d->stationById(u"ps4"_s)), 5000); // the VIP room's surcharge
    EXPECT_EQ(d->odaTabani(*d->stationById(u"pool1"_s)), 0);
    EXPECT_TRUE(d->odaliMasa(*d->stationById(u"ps4"_s)));
    EXPECT_FALSE(d->odaliMasa(*d->stationById(u"ps1"_s)));
}

TEST_F(DareStoreMasalarTest, ConfigurationAndManualPrice)
{
    const Station& ps = *d->stationById(u"ps1"_s);
    const SessionConfig c = d->configFor(ps);
    EXPECT_EQ(c.psType, u"PS5"_s);
    EXPECT_EQ(c.controllers, 2);
    EXPECT_EQ(c.stationId, u"ps1"_s);
    EXPECT_EQ(c.alan, u"Ana salon"_s);
    EXPECT_FALSE(c.gameId);
    EXPECT_FALSE(c.ozelUcret);
    EXPECT_FALSE(c.kisiBasi);

    const SessionConfig c2 = d->configFor(
        ps, {.cihaz = u"PS4"_s, .controllers = 4, .gameId = u"fifa"_s, .kisiBasi = true, .ozelUcret = 12000});
    EXPECT_EQ(c2.psType, u"PS4"_s);
    EXPECT_EQ(c2.controllers, 4);
    EXPECT_EQ(c2.gameId, u"fifa"_s);
    EXPECT_TRUE(c2.kisiBasi);
    EXPECT_EQ(c2.ozelUcret, 12000);

    const Station& sim = *d->stationById(u"sim1"_s);
    const Station& kiralik = *d->stationById(u"jova_r1"_s);
    ayar.moduller[Modul::anlikFiyat] = true;
    EXPECT_TRUE(d->fiyatDegisebilir(ps));
    EXPECT_TRUE(d->fiyatDegisebilir(sim));
    EXPECT_FALSE(d->fiyatDegisebilir(kiralik)); // named as a rented machine, even without its rule
    kurallar({masalarKurali(u"jova:x"_s, 10000, {u"sim1"_s})});
    EXPECT_TRUE(d->firmaFiyatli(u"sim1"_s));
    EXPECT_FALSE(d->fiyatDegisebilir(sim));
    ayar.moduller[Modul::anlikFiyat] = false;
    EXPECT_FALSE(d->fiyatDegisebilir(ps));
}

TEST_F(DareStoreMasalarTest, GamesNamesRoomsAndIncomeKinds)
{
    Game fifa = masalarOyunu(u"fifa"_s, u"FIFA"_s, {u"PS5"_s});
    Game eski = masalarOyunu(u"eski"_s, u"Eski"_s, {}, false);
    Game her = masalarOyunu(u"her"_s, u"Her yerde"_s);
    d->oyunlar = {fifa, eski, her};
    EXPECT_EQ(d->oyunlarFor(u"PS5 Pro"_s).size(), 2);
    EXPECT_EQ(d->oyunlarFor(u"PS4"_s).size(), 1);
    EXPECT_EQ(d->gameName(u"fifa"_s), u"FIFA"_s);
    EXPECT_EQ(d->gameName(u"yok"_s), u"Oyun seçilmedi"_s);
    EXPECT_EQ(d->gameName(std::nullopt), u"Oyun seçilmedi"_s);

    d->odalar = {u"Bahçe"_s, u"Ana salon"_s};
    EXPECT_EQ(d->alanlar(), (QStringList{u"Bahçe"_s, u"Ana salon"_s, u"VIP"_s}));

    d->ekGelirTurleri = {u"Diğer"_s, u"Kira"_s, u"Kira"_s};
    EXPECT_EQ(d->gelirTurleri(), (QStringList{u"Oyun hesabı satışı"_s, u"Tamir / servis"_s, u"Fotokopi / yazıcı"_s,
                                              u"Aksesuar satışı"_s, u"Diğer"_s, u"Kira"_s, u"Kira"_s}));
}

// --- rooms, stations, games and the tariff --------------------------------------

TEST_F(DareStoreMasalarTest, RoomRefusals)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    EXPECT_EQ(d->odaEkle(u"   "_s), u"Oda adı boş olamaz."_s);
    EXPECT_EQ(d->odaEkle(u"  Bahçe "_s), std::nullopt);
    EXPECT_EQ(d->odalar.back(), u"Bahçe"_s);
    EXPECT_EQ(d->odaEkle(u"Bahçe"_s), u"Bu adda bir oda zaten var."_s);
    EXPECT_EQ(spy.count(), 1);

    EXPECT_EQ(d->odaAdiDegistir(u"Bahçe"_s, u" "_s), u"Oda adı boş olamaz."_s);
    EXPECT_EQ(d->odaAdiDegistir(u"Bahçe"_s, u" Bahçe "_s), std::nullopt);
    EXPECT_EQ(d->odaAdiDegistir(u"Bahçe"_s, u"VIP"_s), u"Bu adda bir oda zaten var."_s);
    oturumAc(u"ps4"_s);
    EXPECT_EQ(d->odaAdiDegistir(u"VIP"_s, u"Loca"_s), u"Bu odada açık oturum var."_s);
    EXPECT_EQ(d->odaSil(u"VIP"_s), u"Odada masa var; önce masaları başka odaya taşı ya da sil."_s);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(d->stationById(u"ps4"_s)->alan, u"VIP"_s);
}

TEST_F(DareStoreMasalarTest, RenamingARoomCarriesStationsSurchargeAndRules)
{
    PriceRule oda = masalarKurali(u"oda"_s, 8000);
    oda.alan = u"VIP"_s;
    PriceRule baska = masalarKurali(u"baska"_s, 4000);
    baska.alan = u"Ana salon"_s;
    kurallar({oda, baska});
    PricingSettings tarife = d->engine->settings();
    tarife.alanFarklari.insert(u"Teras"_s, 3000);
    d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), tarife);
    QSignalSpy spy(d.get(), &DareStore::degisti);
    EXPECT_EQ(d->odaAdiDegistir(u"VIP"_s, u" Loca "_s), std::nullopt);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(d->stationById(u"ps4"_s)->alan, u"Loca"_s);
    EXPECT_EQ(d->odalar, (QStringList{u"Ana salon"_s, u"Loca"_s}));
    // The renamed room's surcharge goes last in the table.
    EXPECT_EQ(d->engine->settings().alanFarklari, (SiraliHarita<QString, qint64>{{u"Teras"_s, 3000}, {u"Loca"_s, 5000}}));
    EXPECT_EQ(json::yaz(json::Value(d->engine->settings().toJson()["alanFarklari"])), R"({"Teras":3000,"Loca":5000})");
    EXPECT_EQ(d->engine->rules()[0].alan, u"Loca"_s);
    EXPECT_EQ(d->engine->rules()[0].hourlyRate, 8000);
    EXPECT_EQ(d->engine->rules()[1].alan, u"Ana salon"_s);

    // A room named only by stations is added under its new name.
    d->masalar[0].alan = u"Eski"_s;
    EXPECT_EQ(d->odaAdiDegistir(u"Eski"_s, u"Yeni"_s), std::nullopt);
    EXPECT_EQ(d->odalar.back(), u"Yeni"_s);
    EXPECT_EQ(d->masalar[0].alan, u"Yeni"_s);
}

TEST_F(DareStoreMasalarTest, DeletingAnEmptyRoomDeletesItsRulesAndSurcharge)
{
    PriceRule oda = masalarKurali(u"oda"_s, 8000);
    oda.alan = u"VIP"_s;
    kurallar({oda, masalarKurali(u"genel"_s, 3000)});
    ASSERT_TRUE(d->masaSil(u"ps4"_s) == std::nullopt);
    d->odalar << u"VIP"_s; // listed twice: only the first goes
    EXPECT_EQ(d->odaSil(u"VIP"_s), std::nullopt);
    EXPECT_EQ(d->odalar, (QStringList{u"Ana salon"_s, u"VIP"_s}));
    ASSERT_EQ(d->engine->rules().size(), 1);
    EXPECT_EQ(d->engine->rules()[0].id, u"genel"_s);
    EXPECT_TRUE(d->engine->settings().alanFarklari.isEmpty());
}

TEST_F(DareStoreMasalarTest, AddingUpdatingAndMovingStations)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    d->masaEkle(u"Bilardo 2"_s, u"Arka"_s, u"Snooker"_s, 0xFF112233, 0xFF445566);
    const Station yeni = d->masalar.back();
    EXPECT_TRUE(yeni.id.startsWith(u"m"_s));
    EXPECT_EQ(yeni.name, u"Bilardo 2"_s);
    EXPECT_EQ(yeni.psType, u"Snooker"_s);
    EXPECT_EQ(yeni.kenar, 0xFF112233);
    EXPECT_EQ(yeni.cuha, 0xFF445566);
    EXPECT_EQ(d->odalar.back(), u"Arka"_s);

    Station degisen = *d->stationById(u"ps1"_s);
    degisen.psType = u"PS5 Pro"_s;
    degisen.alan = u"Teras"_s;
    EXPECT_TRUE(d->istasyonGuncelle(degisen));
    EXPECT_EQ(d->masalar[0], degisen);
    EXPECT_EQ(d->odalar.back(), u"Teras"_s);
    Station bilinmeyen = degisen;
    bilinmeyen.id = u"yok"_s;
    EXPECT_FALSE(d->istasyonGuncelle(bilinmeyen));
    oturumAc(u"ps1"_s);
    degisen.name = u"Başka"_s;
    EXPECT_FALSE(d->istasyonGuncelle(degisen));
    EXPECT_EQ(d->masalar[0].name, u"PS1"_s);
    EXPECT_EQ(spy.count(), 2);

    d->masaTasi(0, 99);
    EXPECT_EQ(d->masalar.back().id, u"ps1"_s);
    d->masaTasi(d->masalar.size() - 1, -3);
    EXPECT_EQ(d->masalar.front().id, u"ps1"_s);
    d->masaTasi(0, 2);
    EXPECT_EQ(masaIdleri(d->masalar).mid(0, 3), (QStringList{u"pool1"_s, u"pc1"_s, u"ps1"_s}));
}

TEST_F(DareStoreMasalarTest, DeletingAStationTrimsRulesAndUnbindsControllers)
{
    kurallar({masalarKurali(u"uclu"_s, 5000, {u"ps1"_s, u"pc1"_s, u"pool1"_s}), masalarKurali(u"tek"_s, 6000, {u"ps1"_s}),
              masalarKurali(u"genel"_s, 3000)});
    Kol kol;
    kol.id = u"k1"_s;
    kol.masaId = u"ps1"_s;
    d->kollar.ekle(kol);
    d->krokiYerleri.insert(u"ps1"_s, {1, 1});
    d->bakimdakilerHam.insert(u"ps1"_s, u"Bozuk"_s);
    d->simKodlari.insert(u"ps1"_s, u"123456"_s);

    EXPECT_EQ(d->masaSil(u"ps1"_s), std::nullopt);
    EXPECT_EQ(d->stationById(u"ps1"_s), nullptr);
    ASSERT_EQ(d->engine->rules().size(), 2);
    EXPECT_EQ(d->engine->rules()[0].stationIds, (QSet<QString>{u"pc1"_s, u"pool1"_s}));
    EXPECT_EQ(d->engine->rules()[1].id, u"genel"_s);
    ASSERT_EQ(d->kollar.size(), 1);
    EXPECT_FALSE(d->kollar[0].masaId);
    EXPECT_FALSE(d->krokiYerleri.contains(u"ps1"_s));
    // Codes and the maintenance note stay behind.
    EXPECT_TRUE(d->bakimdakilerHam.contains(u"ps1"_s));
    EXPECT_TRUE(d->simKodlari.contains(u"ps1"_s));
}

TEST_F(DareStoreMasalarTest, StationDeletionRefusals)
{
    oturumAc(u"pc1"_s);
    d->jovaKiralar.insert(u"r1"_s, JovaKira::fromJson(json::Object{{"id", "r1"}, {"durum", "aktif"}}));
    QSignalSpy spy(d.get(), &DareStore::degisti);
    EXPECT_EQ(d->masaSil(u"pc1"_s), u"Bu masada açık oturum var."_s);
    EXPECT_EQ(d->masaSil(u"jova_r1"_s), u"Bu makine kiralık. Firma geri alınca kasadan düşer."_s);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(d->masalar.size(), 6);
    // Once the firm has taken it back the station can go.
    d->jovaKiralar.find(u"r1"_s)->durum = u"bitti"_s;
    EXPECT_EQ(d->masaSil(u"jova_r1"_s), std::nullopt);
    EXPECT_EQ(d->masalar.size(), 5);
}

TEST_F(DareStoreMasalarTest, GamesAreSavedAndDeletedWithTheirPrices)
{
    Game fifa = masalarOyunu(u"fifa"_s, u"FIFA"_s);
    d->oyunKaydet(fifa);
    fifa.name = u"FIFA 25"_s;
    d->oyunKaydet(fifa);
    d->oyunKaydet(masalarOyunu(u"pes"_s, u"PES"_s));
    ASSERT_EQ(d->oyunlar.size(), 2);
    EXPECT_EQ(d->oyunlar[0].name, u"FIFA 25"_s);

    PriceRule masalarOyunu = masalarKurali(u"oyun"_s, 5000);
    masalarOyunu.gameId = u"fifa"_s;
    kurallar({masalarOyunu, masalarKurali(u"genel"_s, 3000)});

    // An earlier phase of an open session still plays it.
    oturumAc(u"ps1"_s, u"fifa"_s);
    Session& s = *d->oturumlar.find(u"ps1"_s);
    s.phases << SessionPhase{saat::simdi().addMins(-5), d->configFor(*d->stationById(u"ps1"_s), {.gameId = u"pes"_s})};
    EXPECT_EQ(d->oyunSil(u"fifa"_s), u"Bu oyun şu an açık bir masada oynanıyor."_s);
    EXPECT_EQ(d->oyunlar.size(), 2);

    d->oturumlar.remove(u"ps1"_s);
    EXPECT_EQ(d->oyunSil(u"fifa"_s), std::nullopt);
    ASSERT_EQ(d->oyunlar.size(), 1);
    EXPECT_EQ(d->oyunlar[0].id, u"pes"_s);
    ASSERT_EQ(d->engine->rules().size(), 1);
    EXPECT_EQ(d->engine->rules()[0].id, u"genel"_s);
    EXPECT_FALSE(d->engine->settings().oyunFarklari.contains(u"fifa"_s));
}

TEST_F(DareStoreMasalarTest, SavingTheTariffKeepsTheFirmsOwnRules)
{
    kurallar({masalarKurali(u"jova:r1"_s, 10000, {u"jova_r1"_s}), masalarKurali(u"eski"_s, 3000)});
    PricingSettings ayarlar;
    ayarlar.defaultHourlyRate = 55000;
    SpecialDay bayram{Tarih::yerel(2025, 4, 1), u"Bayram"_s};
    d->fiyatlariGuncelle({masalarKurali(u"jova:r1"_s, 1, {u"jova_r1"_s}), masalarKurali(u"yeni"_s, 4000)}, ayarlar, {bayram});
    ASSERT_EQ(d->engine->rules().size(), 2);
    EXPECT_EQ(d->engine->rules()[0].id, u"yeni"_s);
    EXPECT_EQ(d->engine->rules()[1].id, u"jova:r1"_s);
    EXPECT_EQ(d->engine->rules()[1].hourlyRate, 10000);
    EXPECT_EQ(d->engine->settings().defaultHourlyRate, 55000);
    EXPECT_EQ(d->engine->specialDays().size(), 1);
}

TEST_F(DareStoreMasalarTest, LicenceWarningDayAndRemoteCommandRegister)
{
    d->lisansUyarisiGor(Tarih::yerel(2025, 3, 7, 23, 59));
    EXPECT_EQ(d->lisansUyarisiGorulen, u"2025-3-7"_s);

    d->uygulananKomutlar.insert(u"eski"_s, saat::simdi().addSecs(-864001));
    d->uygulananKomutlar.insert(u"sinirda"_s, saat::simdi().addSecs(-864000));
    d->uygulananKomutlar.insert(u"dokuz"_s, saat::simdi().addDays(-9));
    d->uzakKomutKaydet(u"yeni"_s);
    EXPECT_FALSE(d->uzakKomutUygulandiMi(u"eski"_s));
    EXPECT_TRUE(d->uzakKomutUygulandiMi(u"sinirda"_s));
    EXPECT_TRUE(d->uzakKomutUygulandiMi(u"dokuz"_s));
    EXPECT_TRUE(d->uzakKomutUygulandiMi(u"yeni"_s));
    EXPECT_FALSE(d->uzakKomutUygulandiMi(u"hic"_s));
}

} // namespace

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Station taleplerIstasyonu(const QString& id, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    s.psType = tur;
    return s;
}

Product talepUrunu(const QString& id, const QString& ad, qint64 fiyat, bool takip = false, qint64 stok = 0, bool aktif = true)
{
    Product p;
    p.id = id;
    p.name = ad;
    p.price = fiyat;
    p.stokTakibi = takip;
    p.stok = stok;
    p.aktif = aktif;
    p.kategori = u"İçecek"_s;
    return p;
}

SiraliHarita<QString, qint64> talepKalemleri(std::initializer_list<std::pair<const char*, qint64>> l)
{
    SiraliHarita<QString, qint64> h;
    for (const auto& [id, adet] : l)
        h.insert(QString::fromUtf8(id), adet);
    return h;
}

class DareStoreTaleplerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 30));
        d = std::make_unique<DareStore>(
            std::make_shared<const PricingEngine>(QList<PriceRule>{}, PricingSettings{}), QList<Game>{},
            QList<Product>{talepUrunu(u"cay"_s, u"Çay"_s, 1500), talepUrunu(u"su"_s, u"Su"_s, 1000, true, 5),
                           talepUrunu(u"kola"_s, u"Kola"_s, 3000, true, 0), talepUrunu(u"eski"_s, u"Eski"_s, 500, false, 0, false)},
            QList<Station>{taleplerIstasyonu(u"pc1"_s, u"PC"_s), taleplerIstasyonu(u"sim1"_s, u"Simülatör"_s),
                           taleplerIstasyonu(u"ps1"_s, u"PS5"_s)});
        d->ayarlar = &ayar;
        ayar.paket = Paket::psNet;
    }
    void TearDown() override { saat::serbest(); }

    Session& oturumAc(const QString& masaId)
    {
        const Station& s = *d->stationById(masaId);
        d->oturumlar.insert(masaId, Session(s, saat::simdi().addMins(-10), d->configFor(s), 60));
        return *d->oturumlar.find(masaId);
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
};

TEST_F(DareStoreTaleplerTest, TimeRequestsComeOnlyFromIdleClientStations)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    d->simTalepEkle(u"ps1"_s, 60);
    d->simTalepEkle(u"yok"_s, 60);
    oturumAc(u"sim1"_s);
    d->simTalepEkle(u"sim1"_s, 60);
    EXPECT_TRUE(d->simTalepleri.isEmpty());
    EXPECT_EQ(spy.count(), 0);

    d->simTalepRedleri.insert(u"pc1"_s, saat::simdi().addSecs(-5));
    d->simTalepEkle(u"pc1"_s, 90);
    saat::ilerletDk(1);
    d->simTalepEkle(u"pc1"_s, std::nullopt);
    ASSERT_EQ(d->simTalepleri.size(), 1);
    EXPECT_FALSE(d->simTalepleri.find(u"pc1"_s)->dakika);
    EXPECT_EQ(d->simTalepleri.find(u"pc1"_s)->zaman, saat::simdi());
    EXPECT_FALSE(d->simTalepRedleri.contains(u"pc1"_s));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(DareStoreTaleplerTest, RequestedMinutesAreHeldWithinADay)
{
    const std::pair<qint64, qint64> satirlar[] = {
        {90, 90}, {1440, 1440}, {1441, 1440}, {std::numeric_limits<qint64>::max(), 1440}, {0, 1}, {-30, 1}};
    for (const auto& [istenen, beklenen] : satirlar) {
        d->simTalepEkle(u"pc1"_s, istenen);
        EXPECT_EQ(d->simTalepleri.find(u"pc1"_s)->dakika, beklenen) << istenen;
    }
}

TEST_F(DareStoreTaleplerTest, WithdrawingAndRefusing)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    d->simTalepReddet(u"pc1"_s);
    d->simTalepIptal(u"pc1"_s);
    EXPECT_TRUE(d->simTalepRedleri.isEmpty());
    EXPECT_EQ(spy.count(), 0);

    d->simTalepEkle(u"pc1"_s, 60);
    d->simTalepReddet(u"pc1"_s);
    EXPECT_TRUE(d->simTalepleri.isEmpty());
    EXPECT_EQ(d->simTalepRedleri.value(u"pc1"_s), saat::simdi());
    d->simTalepEkle(u"sim1"_s, 60);
    d->simTalepIptal(u"sim1"_s);
    EXPECT_FALSE(d->simTalepRedleri.contains(u"sim1"_s));
    EXPECT_EQ(spy.count(), 4);

    d->simCagir(u"yok"_s);
    d->simCagriKapat(u"pc1"_s);
    EXPECT_EQ(spy.count(), 4);
    d->simCagir(u"pc1"_s);
    saat::ilerletDk(2);
    d->simCagir(u"pc1"_s);
    EXPECT_EQ(d->simCagrilari.value(u"pc1"_s), saat::simdi());
    d->simCagriKapat(u"pc1"_s);
    EXPECT_TRUE(d->simCagrilari.isEmpty());
    EXPECT_EQ(spy.count(), 7);
}

TEST_F(DareStoreTaleplerTest, ContinueRequestsNeedAPausedSession)
{
    Session& s = oturumAc(u"pc1"_s);
    QSignalSpy spy(d.get(), &DareStore::degisti);
    d->simDevamTalep(u"pc1"_s);
    d->simDevamTalep(u"sim1"_s);
    EXPECT_TRUE(d->simDevamTalepleri.isEmpty());
    EXPECT_EQ(spy.count(), 0);

    s.phases << SessionPhase{saat::simdi().addMins(-2), std::nullopt};
    d->simDevamRedleri.insert(u"pc1"_s, saat::simdi().addSecs(-3));
    d->simDevamTalep(u"pc1"_s);
    EXPECT_TRUE(d->simDevamTalepleri.contains(u"pc1"_s));
    EXPECT_FALSE(d->simDevamRedleri.contains(u"pc1"_s));
    EXPECT_EQ(d->simDevamBekleyen().size(), 1);

    d->simDevamReddet(u"pc1"_s);
    EXPECT_EQ(d->simDevamRedleri.value(u"pc1"_s), saat::simdi());
    d->simDevamReddet(u"pc1"_s);
    d->simDevamIptal(u"pc1"_s);
    EXPECT_EQ(spy.count(), 2);

    // Resumed meanwhile: the request is dropped when the waiting list is read.
    d->simDevamTalep(u"pc1"_s);
    s.phases << SessionPhase{saat::simdi(), d->configFor(*d->stationById(u"pc1"_s))};
    EXPECT_TRUE(d->simDevamBekleyen().isEmpty());
    EXPECT_TRUE(d->simDevamTalepleri.isEmpty());
}

TEST_F(DareStoreTaleplerTest, OrdersKeepValidItemsAndAreNumbered)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"cay", 2}})); // no session
    oturumAc(u"pc1"_s);
    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"yok", 2}, {"hic", 1}}));
    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"cay", 0}, {"su", -1}, {"kola", 51}}));
    EXPECT_TRUE(d->simSiparisleri.empty());
    EXPECT_EQ(spy.count(), 0);

    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"cay", 0}, {"su", 3}, {"kola", 51}, {"eski", 50}, {"yok", 1}}));
    ASSERT_EQ(d->simSiparisleri.size(), 1u);
    const SimSiparis& s = d->simSiparisleri[0];
    EXPECT_EQ(s.no, 1);
    EXPECT_EQ(s.masaId, u"pc1"_s);
    EXPECT_EQ(s.kalemler.keys(), (std::vector<QString>{u"su"_s, u"eski"_s}));
    EXPECT_EQ(spy.count(), 1);

    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"cay", 2}, {"su", 1}}));
    EXPECT_EQ(d->simSiparisleri[1].no, 2);
    EXPECT_EQ(d->simSiparisYazi(d->simSiparisleri[1]), u"2× Çay, 1× Su"_s);
    EXPECT_EQ(d->simSiparisTutari(d->simSiparisleri[1]), 4000);

    // A product removed since counts as unknown.
    d->urunler.removeIf([](const Product& p) { return p.id == u"cay"_s; });
    EXPECT_EQ(d->simSiparisYazi(d->simSiparisleri[1]), u"2× ?, 1× Su"_s);
    EXPECT_EQ(d->simSiparisTutari(d->simSiparisleri[1]), 1000);

    const SimSiparis ilk = d->simSiparisleri[0];
    d->simSiparisReddet(ilk);
    d->simSiparisReddet(ilk);
    ASSERT_EQ(d->simSiparisleri.size(), 1u);
    EXPECT_EQ(d->simSiparisleri[0].no, 2);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(DareStoreTaleplerTest, ApprovingOrdersAddsTheProductsToTheBill)
{
    ayar.moduller[Modul::stok] = true;
    Session& s = oturumAc(u"pc1"_s);
    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"cay", 2}, {"su", 1}, {"eski", 1}}));
    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"su", 9}, {"cay", 1}}));
    ASSERT_EQ(d->simSiparisleri.size(), 2u);

    // The tea is deleted meanwhile: the rest is added, nothing is refused.
    d->urunler.removeIf([](const Product& p) { return p.id == u"cay"_s; });
    const SimSiparis ilk = d->simSiparisleri[0];
    QSignalSpy spy(d.get(), &DareStore::degisti);
    EXPECT_EQ(d->simSiparisOnayla(ilk), std::nullopt);
    EXPECT_GE(spy.count(), 1);
    ASSERT_EQ(s.bill.lines().size(), 2);
    EXPECT_EQ(s.bill.lines()[0].title, u"Su"_s);
    EXPECT_EQ(s.bill.lines()[1].title, u"Eski"_s);
    EXPECT_TRUE(json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"])
                    .endsWith(u"müşteri bilgisayarı siparişi onaylandı"_s));
    ASSERT_EQ(d->simSiparisleri.size(), 1u);

    // Nine waters while four can still be sold: the stock check's sentence.
    const std::optional<QString> red = d->simSiparisOnayla(d->simSiparisleri[0]);
    ASSERT_TRUE(red);
    EXPECT_FALSE(red->isEmpty());
    EXPECT_EQ(s.bill.lines().size(), 2);
    EXPECT_TRUE(d->simSiparisleri.empty());

    // The bill was closed before the cashier answered.
    d->simSiparisEkle(u"pc1"_s, talepKalemleri({{"su", 1}}));
    const SimSiparis son = d->simSiparisleri[0];
    d->oturumlar.remove(u"pc1"_s);
    EXPECT_EQ(d->simSiparisOnayla(son), u"Masanın hesabı kapanmış, sipariş eklenemedi."_s);
    EXPECT_TRUE(d->simSiparisleri.empty());
}

TEST_F(DareStoreTaleplerTest, MenuLeavesOutInactiveAndSoldOutProducts)
{
    ayar.moduller[Modul::stok] = true;
    const json::Array menu = d->simMenu();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(json::yaz(menu[0]), R"({"id":"cay","ad":"Çay","fiyat":1500,"kategori":"İçecek"})");
    EXPECT_EQ(json::jStr(json::Okuyucu(menu[1])["id"]), u"su"_s);

    // Units already on an open bill are not sellable again.
    Session& s = oturumAc(u"pc1"_s);
    for (int i = 0; i < 5; ++i) {
        BillLine l;
        l.id = u"l"_s + QString::number(i);
        l.kind = LineKind::urun;
        l.title = u"Su"_s;
        l.amount = 1000;
        l.grup = u"su"_s;
        s.bill.addLine(l);
    }
    EXPECT_EQ(d->simMenu().size(), 1u);
}

TEST_F(DareStoreTaleplerTest, PairingCodes)
{
    QSignalSpy spy(d.get(), &DareStore::degisti);
    const QString kod = d->simKodu(u"pc1"_s);
    EXPECT_EQ(kod.size(), 6);
    EXPECT_GE(kod.toInt(), 100000);
    EXPECT_EQ(d->simKodu(u"pc1"_s), kod);
    // The notification comes on the next turn of the event loop.
    EXPECT_EQ(spy.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);

    EXPECT_EQ(d->simKodundanMasa(u"  "_s + kod + u" "_s), d->stationById(u"pc1"_s));
    const QString yeni = d->simKoduYenile(u"pc1"_s);
    if (yeni != kod) {
        EXPECT_EQ(d->simKodundanMasa(kod), nullptr);
    }
    EXPECT_EQ(d->simKodundanMasa(yeni), d->stationById(u"pc1"_s));

    // A PC's code finds nothing while the venue type has no PCs; a console
    // station is never a client station.
    ayar.paket = Paket::ps;
    EXPECT_EQ(d->simKodundanMasa(yeni), nullptr);
    d->simKodlari.insert(u"ps1"_s, u"111111"_s);
    EXPECT_EQ(d->simKodundanMasa(u"111111"_s), nullptr);

    // Codes never repeat within the map.
    QSet<QString> kodlar;
    for (int i = 0; i < 200; ++i)
        kodlar.insert(d->simKodu(u"x"_s + QString::number(i)));
    EXPECT_EQ(kodlar.size(), 200);
}

TEST_F(DareStoreTaleplerTest, DurationTexts)
{
    EXPECT_EQ((SimTalep{90, {}}.sureYazi()), u"90 dk"_s);
    EXPECT_EQ((SimTalep{120, {}}.sureYazi()), u"2 saat"_s);
    EXPECT_EQ((SimTalep{std::nullopt, {}}.sureYazi()), u"süresiz"_s);
}

} // namespace

#include "dare_test_yardim.h"
#include "salon_test_yardim.h"

#include "data/parcalar/bekleme_islemleri_ek.h"

using namespace Qt::StringLiterals;
using namespace salon_test;
namespace S = SalonIslemleri;

namespace {

using BeklemeDuzenleme = SalonTest;

TEST_F(BeklemeDuzenleme, EditInPlaceKeepsArrivalBillAndPlace)
{
    kasiyerGirer({});
    S::bekleyenEkle(*d, u"Ali"_s, 2);
    saat::sabitle(saat::simdi().addMins(3));
    const Bekleyen ayse = S::bekleyenEkle(*d, u"Ayşe"_s, 3, {.telefon = u"0555"_s});
    Product kola;
    kola.id = u"kola"_s;
    kola.name = u"Kola"_s;
    kola.price = 3000;
    kola.stok = 5;
    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, ayse.id, kola, 1));
    const qsizetype olay = d->olaylar.size();
    QSignalSpy bildirim(d.get(), &DareStore::degisti);

    Bekleyen yeni = ayse;
    yeni.ad = u"Ayşe K."_s;
    yeni.kisi = 4;
    yeni.telefon = QString();
    yeni.tercih = u"PS5"_s;
    yeni.sureTercih = 90;
    yeni.not_ = u"cam kenarı"_s;
    yeni.musteriId = u"m1"_s;
    yeni.gelis = saat::simdi().addMins(30); // never taken from the form
    yeni.hesap = Bill();
    ASSERT_FALSE(S::bekleyenGuncelle(*d, yeni));

    EXPECT_EQ(bildirim.count(), 1);
    EXPECT_EQ(d->olaylar.size(), olay);
    ASSERT_EQ(d->bekleyenler.size(), 2);
    const Bekleyen& b = d->bekleyenler[1];
    EXPECT_EQ(b.id, ayse.id);
    EXPECT_EQ(b.ad, u"Ayşe K."_s);
    EXPECT_EQ(b.kisi, 4);
    EXPECT_EQ(b.telefon, QString());
    EXPECT_EQ(b.tercih, u"PS5"_s);
    EXPECT_EQ(b.sureTercih, 90);
    EXPECT_EQ(b.not_, u"cam kenarı"_s);
    EXPECT_EQ(b.musteriId, u"m1"_s);
    EXPECT_EQ(b.gelis, ayse.gelis);
    ASSERT_EQ(b.hesap.lines().size(), 1);
    EXPECT_EQ(b.hesap.id(), ayse.hesap.id());

    d->bekleyenler.sil(1);
    EXPECT_EQ(S::bekleyenGuncelle(*d, yeni), u"Bekleyen bulunamadı."_s);
    EXPECT_EQ(bildirim.count(), 1);
}

// A simulator the floor hides (its module off) may stand idle: the guest at
// the counter still waits for the shown tables.
TEST_F(BeklemeDuzenleme, EstimateLooksOnlyAtShownStations)
{
    kasiyerGirer({});
    ayar.paket = Paket::multi;
    d->masalar = {dare_test::masa("ps1", "PS 1"), dare_test::masa("sim1", "Sim 1", "Simülatör", "Sim")};
    const Tarih simdi = saat::simdi();
    d->oturumlar.insert(u"ps1"_s, Session(*d->stationById(u"ps1"_s), simdi.addMins(-20), SessionConfig{}, 60));

    ayar.modulDegistir(Modul::simulator, false);
    EXPECT_EQ(S::tahminiBekleme(*d, simdi), 40 * Tarih::usDakika);

    ayar.modulDegistir(Modul::simulator, true);
    EXPECT_EQ(S::tahminiBekleme(*d, simdi), 0);
}

} // namespace

// Tab 0 of the tariff screen: kind, room, per-player and station prices, and
// the price each station costs now under the unsaved edits.

#include "fiyat_yardim.h"

#include <QLabel>

using namespace fiyat_test;

namespace {

QString simdi(const FiyatScreen& e, const QString& masaId)
{
    const auto* l = e.findChild<QLabel*>(u"simdi:"_s + masaId);
    return l ? l->text() : u"<yok>"_s;
}

// The unit written inside the field.
bool sonekli(const SayiKutusu* k, const QString& sonek)
{
    if (!k)
        return false;
    for (const QLabel* l : k->findChildren<QLabel*>())
        if (l->text() == sonek)
            return true;
    return false;
}

} // namespace

TEST_F(FiyatTest, TypingAKindPriceKeepsOneRuleAtTheEndAndClearingDropsIt)
{
    auto e = ekranAc();
    // A kind no station uses yet still has its field.
    EXPECT_EQ(metin(*e, u"tur:PS5 Pro"_s), u""_s);
    EXPECT_EQ(metin(*e, u"tur:PS4"_s), u""_s);

    for (const QString& tur : {u"PS5"_s, u"PS4"_s}) {
        temizleVeYaz(*e, u"tur:"_s + tur, u"4"_s);
        yaz(*e, u"tur:"_s + tur, u"5"_s);
        yaz(*e, u"tur:"_s + tur, u"0"_s);
        int sayi = 0;
        for (const PriceRule& r : e->satirlar())
            sayi += r.psType == tur && r.weekdays.isEmpty();
        EXPECT_EQ(sayi, 1) << tur.toStdString();
        const PriceRule& son = e->satirlar().last();
        EXPECT_EQ(son.id, u"tur:"_s + tur);
        EXPECT_EQ(son.name, tur);
        EXPECT_EQ(son.hourlyRate, 45000) << tur.toStdString();
        EXPECT_EQ(son.psType, tur);
        EXPECT_TRUE(son.stationIds.isEmpty());
        EXPECT_FALSE(son.specialDayOnly);
    }
    EXPECT_EQ(idler(e->satirlar()), (QStringList{u"r-hs"_s, u"tur:PS5"_s, u"tur:PS4"_s}));

    temizleVeYaz(*e, u"tur:PS5"_s, u""_s);
    temizleVeYaz(*e, u"tur:PS4"_s, u"0"_s);
    EXPECT_EQ(idler(e->satirlar()), (QStringList{u"r-hs"_s}));
    EXPECT_EQ(e->_turKurali(u"PS5"_s), nullptr);
    // The weekend row is no kind price: it was never in the field.
    EXPECT_EQ(e->satirlar()[0].hourlyRate, 50000);
}

TEST_F(FiyatTest, ARuleWithADateMinimumStepOrPlayerPriceIsNoPlainPrice)
{
    // Each of these has the shape of a kind or station price but for one
    // more condition; editing the field must leave it as it is.
    const std::function<void(PriceRule&)> ekler[] = {
        [](PriceRule& r) { r.tarih = u"2026-12-31"_s; },
        [](PriceRule& r) { r.asgariDakika = 60; },
        [](PriceRule& r) { r.adimDakika = 15; },
        [](PriceRule& r) { r.kisiBasiUcret = 9000; },
    };
    for (const auto& ekle : ekler) {
        PriceRule tur = turKurali(u"PS5"_s, 60000);
        tur.id = u"yilbasi-tur"_s;
        ekle(tur);
        PriceRule masa = masaKurali(u"ps1"_s, u"PS 1"_s, 70000);
        masa.id = u"yilbasi-masa"_s;
        ekle(masa);
        d->fiyatlariGuncelle({tur, masa}, d->engine->settings(), {});
        auto e = ekranAc();
        EXPECT_EQ(e->_turKurali(u"PS5"_s), nullptr);
        EXPECT_EQ(e->_masaKurali(u"ps1"_s), nullptr);
        EXPECT_EQ(metin(*e, u"tur:PS5"_s), u""_s);
        EXPECT_EQ(metin(*e, u"masa:ps1"_s), u""_s);

        yaz(*e, u"tur:PS5"_s, u"450"_s);
        yaz(*e, u"masa:ps1"_s, u"500"_s);
        e->_kaydet();
        const QList<PriceRule>& kurallar = d->engine->rules();
        ASSERT_EQ(idler(kurallar),
                  (QStringList{u"yilbasi-tur"_s, u"yilbasi-masa"_s, u"tur:PS5"_s, u"masa:ps1"_s, u"jova:r1"_s}));
        EXPECT_EQ(kurallar[0].hourlyRate, 60000);
        EXPECT_EQ(kurallar[1].hourlyRate, 70000);
        EXPECT_EQ(kurallar[2].hourlyRate, 45000);
        EXPECT_EQ(kurallar[3].hourlyRate, 50000);
        EXPECT_FALSE(kurallar[2].tarih || kurallar[2].asgariDakika || kurallar[2].adimDakika
                     || kurallar[2].kisiBasiUcret);
    }
}

TEST_F(FiyatTest, OnlyTheFirstOfTwoPlainPricesIsShownAndReplaced)
{
    PriceRule ikinci = turKurali(u"PS5"_s, 42000);
    ikinci.id = u"eski"_s;
    d->fiyatlariGuncelle({turKurali(u"PS5"_s, 40000), haftaSonu(), ikinci}, d->engine->settings(), {});
    auto e = ekranAc();
    EXPECT_EQ(metin(*e, u"tur:PS5"_s), u"400"_s);
    yaz(*e, u"tur:PS5"_s, u"5"_s); // 4005 TL
    EXPECT_EQ(idler(e->satirlar()), (QStringList{u"r-hs"_s, u"eski"_s, u"tur:PS5"_s}));
    EXPECT_EQ(e->satirlar()[1].hourlyRate, 42000);
    EXPECT_EQ(e->satirlar()[2].hourlyRate, 400500);
}

TEST_F(FiyatTest, RoomsAndPlayerPricesGoIntoTheSettingsAndZeroRemovesThem)
{
    a.paket = Paket::poolPs;
    d->masalar.append(istasyon(u"b1"_s, u"Bilardo 1"_s, u"Pool"_s, u"Salon"_s));
    auto e = ekranAc();

    yaz(*e, u"alan:VIP"_s, u"200"_s);
    EXPECT_EQ(e->ayar().alanFarklari.value(u"VIP"_s), 20000);
    temizleVeYaz(*e, u"alan:VIP"_s, u"0"_s);
    EXPECT_FALSE(e->ayar().alanFarklari.contains(u"VIP"_s));
    yaz(*e, u"alan:Salon"_s, u"50"_s);
    temizleVeYaz(*e, u"alan:Salon"_s, u""_s);
    EXPECT_TRUE(e->ayar().alanFarklari.isEmpty());

    // Every billiard kind the venue offers, in the kinds' order.
    for (const QString& tur : {u"Pool"_s, u"Karambol"_s, u"Snooker"_s})
        EXPECT_NE(e->findChild<SayiKutusu*>(u"kisi:"_s + tur), nullptr) << tur.toStdString();
    EXPECT_EQ(e->findChild<SayiKutusu*>(u"kisi:PS5"_s), nullptr);
    yaz(*e, u"kisi:Pool"_s, u"80"_s);
    EXPECT_EQ(e->ayar().kisiBasiUcretleri.value(u"Pool"_s), 8000);
    temizleVeYaz(*e, u"kisi:Pool"_s, u""_s);
    EXPECT_FALSE(e->ayar().kisiBasiUcretleri.contains(u"Pool"_s));
    EXPECT_TRUE(e->kaydedilmemis());
    EXPECT_TRUE(d->engine->settings().alanFarklari.isEmpty());

    // A console hall has no per-player prices.
    a.paket = Paket::ps;
    a.bildir();
    bekle();
    EXPECT_EQ(e->findChild<SayiKutusu*>(u"kisi:Pool"_s), nullptr);
}

TEST_F(FiyatTest, TheBaseRateMarkFollowsTheSavedTariffAndThePriceNowTheEdits)
{
    auto e = ekranAc();
    // 15:30 on a Monday: PS 1 by its kind, PS 2 by the default rate.
    EXPECT_EQ(simdi(*e, u"ps1"_s), u"400 TL/sa"_s);
    EXPECT_EQ(simdi(*e, u"ps2"_s), u"300 TL/sa"_s);
    EXPECT_TRUE(sonekli(alan(*e, u"masa:vip1"_s), u"TL/sa"_s));

    yaz(*e, u"alan:VIP"_s, u"200"_s);
    EXPECT_EQ(simdi(*e, u"vip1"_s), u"600 TL/sa"_s) << "the unsaved surcharge counts in the price now";
    EXPECT_TRUE(sonekli(alan(*e, u"masa:vip1"_s), u"TL/sa"_s)) << "but not in the saved tariff's mark";

    temizleVeYaz(*e, u"tur:PS4"_s, u"250"_s);
    EXPECT_EQ(simdi(*e, u"ps2"_s), u"250 TL/sa"_s);
    e->sekmeSec(FiyatScreen::hesaplama);
    temizleVeYaz(*e, u"varsayilan"_s, u"320"_s);
    e->sekmeSec(FiyatScreen::masaVeOda);
    EXPECT_EQ(simdi(*e, u"ps1"_s), u"400 TL/sa"_s);
    temizleVeYaz(*e, u"tur:PS5"_s, u""_s);
    EXPECT_EQ(simdi(*e, u"ps1"_s), u"320 TL/sa"_s);
    bool not_ = false;
    for (const QLabel* l : e->findChildren<QLabel*>(u"varsayilanNotu"_s))
        not_ |= l->text().startsWith(u"Boş bırakılan tür varsayılan ücreti (320 TL) kullanır."_s);
    EXPECT_TRUE(not_);

    e->_kaydet();
    bekle();
    EXPECT_TRUE(sonekli(alan(*e, u"masa:vip1"_s), u"TL/sa taban"_s));
    EXPECT_TRUE(sonekli(alan(*e, u"masa:ps1"_s), u"TL/sa"_s));
}

TEST_F(FiyatTest, KindsComeFromTheStationsThenTheVenueType)
{
    auto e = ekranAc();
    QStringList turler;
    for (const SayiKutusu* k : e->findChildren<SayiKutusu*>())
        if (k->objectName().startsWith(u"tur:"_s))
            turler << k->objectName().mid(4);
    EXPECT_EQ(turler, (QStringList{u"PS5"_s, u"PS4"_s, u"Simülatör"_s, u"PS5 Pro"_s}));

    a.modulDegistir(Modul::simulator, false);
    bekle();
    EXPECT_EQ(e->findChild<SayiKutusu*>(u"tur:Simülatör"_s), nullptr);
    EXPECT_EQ(e->findChild<QLabel*>(u"simdi:jova_r1"_s), nullptr);
}

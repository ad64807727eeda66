// Tabs 2 and 3 of the tariff screen: the general fields of the working
// settings, each edit going through the working copy only.

#include "fiyat_yardim.h"

#include "features/shell/secim.h"

#include <QComboBox>
#include <QLabel>

using namespace fiyat_test;

TEST_F(FiyatTest, GeneralFieldsTakeTheirValuesAsTyped)
{
    const struct
    {
        const char* ne;
        int sekme;
        QString alan;
        QString yazi; // typed after clearing the field
        bool degisir; // whether the working copy changes at all
        std::function<bool(const PricingSettings&)> beklenen;
    } durumlar[] = {
        {"free cancel above the bound", FiyatScreen::hesaplama, u"iptal"_s, u"90"_s, true,
         [](const PricingSettings& s) { return s.ucretsizIptalDakika == 60; }},
        {"free cancel cleared switches it off", FiyatScreen::hesaplama, u"iptal"_s, u""_s, true,
         [](const PricingSettings& s) { return s.ucretsizIptalDakika == 0; }},
        {"default rate", FiyatScreen::hesaplama, u"varsayilan"_s, u"1.250"_s, true,
         [](const PricingSettings& s) { return s.defaultHourlyRate == 125000; }},
        {"default rate cleared", FiyatScreen::hesaplama, u"varsayilan"_s, u""_s, false,
         [](const PricingSettings& s) { return s.defaultHourlyRate == 30000; }},
        {"minimum", FiyatScreen::hesaplama, u"enAz"_s, u"45"_s, true,
         [](const PricingSettings& s) { return s.minimumMinutes == 45; }},
        {"minimum cleared", FiyatScreen::hesaplama, u"enAz"_s, u""_s, false,
         [](const PricingSettings& s) { return s.minimumMinutes == 20; }},
        {"percent", FiyatScreen::kolVeOyun, u"yuzde:4"_s, u"180"_s, true,
         [](const PricingSettings& s) { return s.kolYuzdeleri.value(4) == 180 && s.kolYuzdeleri.size() == 3; }},
        {"percent cleared", FiyatScreen::kolVeOyun, u"yuzde:1"_s, u""_s, false,
         [](const PricingSettings& s) { return s.kolYuzdeleri.value(1) == 50; }},
        {"controller extra, negative", FiyatScreen::kolVeOyun, u"fark:1"_s, u"-20"_s, true,
         [](const PricingSettings& s) { return s.kolFarklari.value(1) == -2000; }},
        {"controller extra cleared", FiyatScreen::kolVeOyun, u"fark:3"_s, u""_s, true,
         [](const PricingSettings& s) { return s.kolFarklari.contains(3) && s.kolFarklari.value(3) == 0; }},
        {"game extra, negative", FiyatScreen::kolVeOyun, u"oyun:g2"_s, u"-30"_s, true,
         [](const PricingSettings& s) { return s.oyunFarklari.value(u"g2"_s) == -3000; }},
        {"game extra cleared keeps its key", FiyatScreen::kolVeOyun, u"oyun:g1"_s, u""_s, true,
         [](const PricingSettings& s) {
             return s.oyunFarklari.contains(u"g1"_s) && s.oyunFarklari.value(u"g1"_s) == 0;
         }},
    };
    for (const auto& c : durumlar) {
        PricingSettings t = d->engine->settings();
        t.minimumMinutes = 20;
        t.kolYuzdeleri = {{1, 50}, {2, 100}};
        t.kolFarklari = {{3, 5000}};
        t.oyunFarklari = {{u"g1"_s, 4000}};
        d->fiyatlariGuncelle({}, t, {});
        auto e = ekranAc();
        e->sekmeSec(c.sekme);
        temizleVeYaz(*e, c.alan, c.yazi);
        EXPECT_TRUE(c.beklenen(e->ayar())) << c.ne;
        EXPECT_EQ(e->kaydedilmemis(), c.degisir) << c.ne;
        EXPECT_EQ(d->engine->settings().minimumMinutes, 20) << c.ne;
    }
}

TEST_F(FiyatTest, AStoredStepOutsideTheListIsOfferedAndChosen)
{
    PricingSettings t = d->engine->settings();
    t.ucretAdimDakika = 20;
    d->fiyatlariGuncelle({}, t, {});
    auto e = ekranAc();
    e->sekmeSec(FiyatScreen::hesaplama);
    auto* adim = e->findChild<QComboBox*>(u"adim"_s);
    ASSERT_NE(adim, nullptr);
    QStringList secenekler;
    for (int i = 0; i < adim->count(); ++i)
        secenekler << adim->itemText(i);
    EXPECT_EQ(secenekler, (QStringList{u"Ücret her dakika artar"_s, u"Ücret 5 dakikada bir artar"_s,
                                       u"Ücret 10 dakikada bir artar"_s, u"Ücret 15 dakikada bir artar"_s,
                                       u"Ücret 30 dakikada bir artar"_s, u"Ücret 20 dakikada bir artar"_s}));
    EXPECT_EQ(adim->currentIndex(), 5);

    // Chosen by keyboard: Up from the sixth entry picks 30.
    shell_test::tus(adim, Qt::Key_Up);
    EXPECT_EQ(e->ayar().ucretAdimDakika, 30);
    EXPECT_TRUE(e->kaydedilmemis());
}

TEST_F(FiyatTest, ControllerRowsInheritAndTheExampleFollowsTheEdits)
{
    PricingSettings t = d->engine->settings();
    t.kolYuzdeleri = {{1, 50}, {2, 120}};
    d->fiyatlariGuncelle({}, t, {});
    auto e = ekranAc();
    e->sekmeSec(FiyatScreen::kolVeOyun);
    auto ornek = [&](int n) {
        const auto* l = e->findChild<QLabel*>(u"ornek:"_s + QString::number(n));
        return l ? l->text() : u"<yok>"_s;
    };
    // Rows 3 and 4 have no entry: they show the one of 2.
    EXPECT_EQ(metin(*e, u"yuzde:3"_s), u"120"_s);
    EXPECT_EQ(metin(*e, u"yuzde:4"_s), u"120"_s);
    EXPECT_EQ(ornek(3), u"360 TL"_s);

    temizleVeYaz(*e, u"yuzde:3"_s, u"150"_s);
    EXPECT_EQ(e->ayar().kolYuzdeleri.value(3), 150);
    EXPECT_EQ(metin(*e, u"yuzde:4"_s), u"150"_s) << "4 now inherits from 3";
    yaz(*e, u"fark:3"_s, u"50"_s);
    // (30000 × 150 + 50) / 100 = 45000, plus 5000.
    EXPECT_EQ(ornek(3), u"500 TL"_s);
    EXPECT_EQ(ornek(1), u"150 TL"_s);

    // The default rate from tab 3 reaches the examples and the note.
    e->sekmeSec(FiyatScreen::hesaplama);
    temizleVeYaz(*e, u"varsayilan"_s, u"201"_s);
    e->sekmeSec(FiyatScreen::kolVeOyun);
    EXPECT_EQ(ornek(1), u"100,50 TL"_s);
    const auto* notu = e->findChild<QLabel*>(u"kolNotu"_s);
    ASSERT_NE(notu, nullptr);
    EXPECT_TRUE(notu->text().startsWith(u"Örnek sütunu varsayılan saatlik ücrete (201 TL) göre"_s));
}

TEST_F(FiyatTest, GamesPanelOnlyWithItsModuleAndTheOrderChips)
{
    auto e = ekranAc();
    e->sekmeSec(FiyatScreen::kolVeOyun);
    auto* sonra = e->findChild<Secim*>(u"oyunFarkiSonra"_s);
    auto* once = e->findChild<Secim*>(u"oyunFarkiOnce"_s);
    ASSERT_TRUE(sonra && once);
    EXPECT_TRUE(sonra->secili());
    shell_test::tikla(once);
    EXPECT_TRUE(e->ayar().oyunFarkiOnce);
    EXPECT_TRUE(once->secili());
    EXPECT_FALSE(sonra->secili());
    EXPECT_EQ(metin(*e, u"oyun:g1"_s), u"0"_s);

    a.modulDegistir(Modul::oyunTakibi, false);
    bekle();
    EXPECT_EQ(e->seciliSekme(), FiyatScreen::kolVeOyun);
    EXPECT_EQ(e->findChild<Secim*>(u"oyunFarkiOnce"_s), nullptr);
    EXPECT_EQ(e->findChild<SayiKutusu*>(u"oyun:g1"_s), nullptr);
    EXPECT_NE(e->findChild<SayiKutusu*>(u"yuzde:1"_s), nullptr);
    EXPECT_TRUE(e->ayar().oyunFarkiOnce) << "the unsaved edit outlives the redraw";
}

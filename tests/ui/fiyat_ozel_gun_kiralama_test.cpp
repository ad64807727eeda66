// The special days of the working copy, and the rental and discount tabs,
// which change the settings at once and never the working copy.

#include "fiyat_yardim.h"

#include "features/shell/yapi_taslari.h"

#include <QLabel>

using namespace fiyat_test;

namespace {

QStringList ozelGunSatirlari(const FiyatScreen& e)
{
    QStringList l;
    for (const QPushButton* sil : e.findChildren<QPushButton*>(u"ozelGunSil"_s)) {
        if (sil->isHidden() || sil->parentWidget()->parentWidget()->isHidden())
            continue;
        const auto etiketler = sil->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        l << etiketler.value(0)->text() + u" "_s + etiketler.value(1)->text();
    }
    return l;
}

QPushButton* silDugmesi(const FiyatScreen& e, int sira)
{
    QList<QPushButton*> l;
    for (QPushButton* sil : e.findChildren<QPushButton*>(u"ozelGunSil"_s))
        if (!sil->parentWidget()->parentWidget()->isHidden())
            l << sil;
    return l.value(sira);
}

} // namespace

TEST_F(FiyatTest, SpecialDaysAreListedDeletedAndBroughtBack)
{
    const QList<SpecialDay> gunler{{Tarih::yerel(2026, 12, 31), u"Yılbaşı arifesi"_s},
                                   {Tarih::yerel(2027, 1, 1), u"Yılbaşı"_s},
                                   {Tarih::yerel(2027, 3, 20), u"Ramazan Bayramı"_s}};
    d->fiyatlariGuncelle(d->engine->rules(), d->engine->settings(), gunler);
    auto e = ekranAc();
    e->sekmeSec(FiyatScreen::gunVeSaat);
    EXPECT_EQ(ozelGunSatirlari(*e), (QStringList{u"31.12.2026 Yılbaşı arifesi"_s, u"01.01.2027 Yılbaşı"_s,
                                                 u"20.03.2027 Ramazan Bayramı"_s}));
    // The delete button says what it does.
    ASSERT_NE(silDugmesi(*e, 1), nullptr);
    EXPECT_EQ(silDugmesi(*e, 1)->toolTip(), u"Sil"_s);

    silDugmesi(*e, 1)->click();
    bekle();
    EXPECT_EQ(ozelGunSatirlari(*e),
              (QStringList{u"31.12.2026 Yılbaşı arifesi"_s, u"20.03.2027 Ramazan Bayramı"_s}));
    EXPECT_TRUE(e->kaydetDugmesi()->isEnabled());
    EXPECT_EQ(d->engine->specialDays().size(), 3);

    e->vazgecDugmesi()->click();
    bekle();
    EXPECT_EQ(e->seciliSekme(), FiyatScreen::gunVeSaat);
    EXPECT_EQ(ozelGunSatirlari(*e).size(), 3);

    // Down to none, saved.
    for (int i = 0; i < 3; ++i) {
        silDugmesi(*e, 0)->click();
        bekle();
    }
    EXPECT_TRUE(ozelGunSatirlari(*e).isEmpty());
    bool bos = false;
    for (const BosDurum* b : e->findChildren<BosDurum*>())
        bos |= b->text() == u"Özel gün tanımlı değil."_s;
    EXPECT_TRUE(bos);
    e->_kaydet();
    EXPECT_TRUE(d->engine->specialDays().isEmpty());
}

TEST_F(FiyatTest, AModelWithoutPricesOfItsOwnShowsAndKeepsThePS5Ones)
{
    a.modulDegistir(Modul::kiralama, true);
    a.kiralamaFiyatlari = {};
    a.kiralamaFiyatlari.insert(u"PS5"_s, KiralamaFiyati{50000, 250000, 0, 500000});
    auto e = ekranAc();
    e->sekmeSec(FiyatScreen::kiralama);
    for (const QString& model : {u"PS5"_s, u"PS5 Pro"_s, u"PS4"_s}) {
        const QString k = u"kira:"_s + model + u":"_s;
        EXPECT_EQ(metin(*e, k + u"gunluk"_s), u"500"_s) << model.toStdString();
        EXPECT_EQ(metin(*e, k + u"aylik"_s), u""_s) << "0 shows empty";
        EXPECT_EQ(metin(*e, k + u"depozito"_s), u"5000"_s);
    }

    temizleVeYaz(*e, u"kira:PS4:haftalik"_s, u"1.800"_s);
    ASSERT_TRUE(a.kiralamaFiyatlari.contains(u"PS4"_s));
    EXPECT_EQ(*a.kiralamaFiyatlari.find(u"PS4"_s), (KiralamaFiyati{50000, 180000, 0, 500000}));
    bekle();
    EXPECT_EQ(metin(*e, u"kira:PS5 Pro:haftalik"_s), u"2500"_s);
    EXPECT_FALSE(a.kiralamaFiyatlari.contains(u"PS5 Pro"_s));

    temizleVeYaz(*e, u"kira:PS5:gunluk"_s, u""_s);
    EXPECT_EQ(a.kiralamaFiyatlari.find(u"PS5"_s)->gunluk, 0);
    bekle();
    EXPECT_EQ(metin(*e, u"kira:PS5 Pro:gunluk"_s), u""_s);
    EXPECT_EQ(metin(*e, u"kira:PS4:gunluk"_s), u"500"_s);

    // The controller prices show 0 as 0; an empty field stores 0.
    temizleVeYaz(*e, u"kolGunluk"_s, u""_s);
    EXPECT_EQ(a.kiralamaKolGunluk, 0);
    bekle();
    EXPECT_EQ(metin(*e, u"kolGunluk"_s), u"0"_s);
    temizleVeYaz(*e, u"kolEk"_s, u"75"_s);
    temizleVeYaz(*e, u"kolDepozito"_s, u"1.500"_s);
    EXPECT_EQ(a.kiralamaKolEk, 7500);
    EXPECT_EQ(a.kiralamaKolDepozito, 150000);
}

TEST_F(FiyatTest, PercentagesAreHeldToTheirBounds)
{
    a.modulDegistir(Modul::nakitIndirim, true);
    a.modulDegistir(Modul::uyeBakiyesi, true);
    a.modulDegistir(Modul::sadakat, true);
    auto e = ekranAc();
    e->sekmeSec(FiyatScreen::indirim);
    const struct
    {
        QString alan, yazi;
        int AppSettings::*uye;
        int beklenen;
    } durumlar[] = {
        {u"nakitIndirim"_s, u"80"_s, &AppSettings::nakitIndirimYuzde, 50},
        {u"nakitIndirim"_s, u"7"_s, &AppSettings::nakitIndirimYuzde, 7},
        {u"hediyeYuzde"_s, u"150"_s, &AppSettings::bakiyeHediyeYuzde, 100},
        {u"puanYuzde"_s, u"51"_s, &AppSettings::sadakatYuzde, 50},
        {u"puanYuzde"_s, u""_s, &AppSettings::sadakatYuzde, 0},
    };
    for (const auto& c : durumlar) {
        temizleVeYaz(*e, c.alan, c.yazi);
        EXPECT_EQ(a.*c.uye, c.beklenen) << c.alan.toStdString() << " " << c.yazi.toStdString();
    }
    temizleVeYaz(*e, u"hediyeAlt"_s, u"500"_s);
    EXPECT_EQ(a.bakiyeHediyeAlt, 50000);
    // What was stored is shown once the screen redraws.
    bekle();
    EXPECT_EQ(metin(*e, u"puanYuzde"_s), u"0"_s);
    EXPECT_EQ(metin(*e, u"nakitIndirim"_s), u"7"_s);
}

TEST_F(FiyatTest, RentalAndDiscountChangesBypassTheWorkingCopy)
{
    a.modulDegistir(Modul::kiralama, true);
    a.modulDegistir(Modul::sadakat, true);
    a.modulDegistir(Modul::nakitIndirim, false);
    a.modulDegistir(Modul::uyeBakiyesi, false);
    auto e = ekranAc();

    e->sekmeSec(FiyatScreen::kiralama);
    temizleVeYaz(*e, u"kolEk"_s, u"60"_s);
    e->sekmeSec(FiyatScreen::indirim);
    // Only the loyalty panel under the note.
    EXPECT_NE(e->findChild<QLabel*>(u"hemenNotu"_s), nullptr);
    EXPECT_EQ(e->findChild<SayiKutusu*>(u"nakitIndirim"_s), nullptr);
    EXPECT_EQ(e->findChild<SayiKutusu*>(u"hediyeYuzde"_s), nullptr);
    temizleVeYaz(*e, u"puanYuzde"_s, u"8"_s);
    bekle();
    EXPECT_FALSE(e->kaydedilmemis());
    EXPECT_TRUE(e->vazgecDugmesi()->isHidden());
    EXPECT_FALSE(e->kaydetDugmesi()->isEnabled());

    // An edit of the tariff, then "Vazgeç": the settings stay.
    e->sekmeSec(FiyatScreen::hesaplama);
    temizleVeYaz(*e, u"enAz"_s, u"60"_s);
    e->vazgecDugmesi()->click();
    bekle();
    EXPECT_EQ(e->ayar().minimumMinutes, 30);
    EXPECT_EQ(a.kiralamaKolEk, 6000);
    EXPECT_EQ(a.sadakatYuzde, 8);
    EXPECT_EQ(d->engine->settings().minimumMinutes, 30);
}

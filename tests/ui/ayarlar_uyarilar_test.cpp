// Warnings and view, and the login section.

#include "ayarlar_yardim.h"
#include "shell_yardimci.h"

#include "features/ayarlar/ayarlar_screen.h"
#include "features/ayarlar/uyarilar_bolumu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/tema.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ayarlar_test;

namespace {

class AyarlarUyarilar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        d = DareStore::demo();
        d->ayarlar = &a;
        yoneticiYap(a);
        e = std::make_unique<AyarlarScreen>(*d, a, AyarlarKaynaklari{});
        e->resize(1200, 900);
        e->show();
        e->bolumSec(3);
        dongu();
    }
    UyarilarBolumu* b() const { return qobject_cast<UyarilarBolumu*>(e->bolum()); }

    std::unique_ptr<DareStore> d;
    AppSettings a;
    std::unique_ptr<AyarlarScreen> e;
};

QStringList secililer(const QList<Secim*>& cipler)
{
    QStringList s;
    for (Secim* c : cipler)
        if (c->secili())
            s << c->etiket();
    return s;
}

} // namespace

TEST_F(AyarlarUyarilar, WarningMinutes)
{
    QLineEdit* alan = b()->dakikaKutusu()->alan();
    EXPECT_EQ(alan->text(), u"5");
    alan->setFocus();
    const struct { QString yazi; int dakika; } durumlar[] = {
        {u"12"_s, 12}, {QString(), 5}, {u"8"_s, 8}, {u"-"_s, 8}, {u"-3"_s, 8}, {u"7,6"_s, 8}};
    for (const auto& c : durumlar) {
        // Typed over the selected text, never through an empty field.
        alan->selectAll();
        if (c.yazi.isEmpty())
            shell_test::tus(alan, Qt::Key_Backspace);
        shell_test::yaz(alan, c.yazi);
        EXPECT_EQ(a.onUyariDakika, c.dakika) << c.yazi.toStdString();
    }
}

TEST_F(AyarlarUyarilar, SoundSwitchesAndTheirChildren)
{
    EXPECT_TRUE(b()->sesCipleri()->isVisible());
    EXPECT_EQ(secililer(b()->sesCinsiCipleri()), QStringList{u"Erkek"_s});
    b()->sesCinsiCipleri()[1]->click();
    EXPECT_EQ(a.sesCinsi, u"kadin");
    EXPECT_EQ(secililer(b()->sesCinsiCipleri()), QStringList{u"Kadın"_s});

    b()->sesliUyariAnahtari()->kutu()->click();
    b()->sesliHesapAnahtari()->kutu()->click();
    EXPECT_FALSE(b()->sesCipleri()->isVisible()) << "no voice without spoken words";
    EXPECT_TRUE(b()->sesiDeneDugmesi()->isVisible());

    b()->sesAnahtari()->kutu()->click();
    EXPECT_FALSE(a.sesAcik);
    EXPECT_FALSE(b()->sesliUyariAnahtari()->isVisible());
    EXPECT_FALSE(b()->sesiDeneDugmesi()->isVisible());
    EXPECT_EQ(a.sesCinsi, u"kadin") << "hidden settings keep their values";

    // The sample: the alert of PS 3, a pause, a bill of 300 lira.
    QStringList beklenen = Konusma::uyari(u"doldu"_s, u"PS 3"_s);
    beklenen << QString() << Konusma::hesap(30000);
    EXPECT_EQ(UyarilarBolumu::denemeSozleri(), beklenen);
}

TEST_F(AyarlarUyarilar, ReceiptTrackingTakesTheRequiredReceiptWithIt)
{
    EXPECT_FALSE(b()->fisZorunluAnahtari()->isVisible());
    b()->fisTakibiAnahtari()->kutu()->click();
    ASSERT_TRUE(b()->fisZorunluAnahtari()->isVisible());
    b()->fisZorunluAnahtari()->kutu()->click();
    EXPECT_TRUE(a.fisZorunlu);
    int bildirim = 0;
    QObject::connect(&a, &AppSettings::degisti, [&] { ++bildirim; });
    b()->fisTakibiAnahtari()->kutu()->click();
    EXPECT_FALSE(a.fisTakibi);
    EXPECT_FALSE(a.fisZorunlu);
    EXPECT_EQ(bildirim, 1) << "one change";
    b()->fisTakibiAnahtari()->kutu()->click();
    EXPECT_TRUE(b()->fisZorunluAnahtari()->isVisible());
    EXPECT_FALSE(b()->fisZorunluAnahtari()->acik());
}

TEST_F(AyarlarUyarilar, ThemeTextAndScreenChips)
{
    EXPECT_EQ(secililer(b()->temaCipleri()), QStringList{u"Açık tema"_s});
    b()->temaCipleri()[0]->click();
    EXPECT_EQ(a.tema, u"light") << "the marked chip does nothing";
    b()->temaCipleri()[1]->click();
    EXPECT_EQ(a.tema, u"dark");

    const struct { double deger; QStringList yazi; } yazilar[] = {
        {0.0, {u"Yazı: otomatik (ekrana göre)"_s}}, {1.1, {u"Yazı: büyük"_s}}, {1.15, {}}, {1.2, {u"Yazı: çok büyük"_s}}};
    for (const auto& c : yazilar) {
        a.yaziBoyutuDegistir(c.deger);
        EXPECT_EQ(secililer(b()->yaziCipleri()), c.yazi) << c.deger;
    }
    a.ekranOlcegiDegistir(0.9);
    EXPECT_EQ(secililer(b()->ekranCipleri()), QStringList{u"Ekran: %90"_s});
    b()->ekranCipleri()[0]->click();
    EXPECT_EQ(a.ekranOlcegi, 0.0);
    EXPECT_EQ(secililer(b()->ekranCipleri()), QStringList{u"Ekran: otomatik"_s});
}

TEST_F(AyarlarUyarilar, BoardViewAndShortcutButtons)
{
    QStringList dugmeler;
    for (const QPushButton* p : b()->findChildren<QPushButton*>())
        if (p->isVisible())
            dugmeler << p->text();
    EXPECT_TRUE(dugmeler.contains(u"Dare ekranı görünümü"_s)) << dugmeler.join(u" | "_s).toStdString();
    EXPECT_TRUE(dugmeler.contains(u"Kısayol tuşları"_s)) << dugmeler.join(u" | "_s).toStdString();
}

TEST_F(AyarlarUyarilar, LoginSection)
{
    e->bolumSec(4);
    auto* g = qobject_cast<GirisBolumu*>(e->bolum());
    ASSERT_TRUE(g);
    QStringList adlar;
    for (Secim* c : g->kilitCipleri())
        adlar << c->etiket();
    EXPECT_EQ(adlar, (QStringList{u"Kapalı"_s, u"5 dk"_s, u"10 dk"_s, u"15 dk"_s, u"30 dk"_s, u"60 dk"_s}));
    a.otomatikKilitDakika = 7;
    a.bildir();
    EXPECT_TRUE(secililer(g->kilitCipleri()).isEmpty());
    g->kilitCipleri()[3]->click();
    EXPECT_EQ(a.otomatikKilitDakika, 15);
    g->kilitCipleri()[0]->click();
    EXPECT_EQ(a.otomatikKilitDakika, 0);
    EXPECT_EQ(secililer(g->kilitCipleri()), QStringList{u"Kapalı"_s});
    g->pinAnahtari()->kutu()->click();
    EXPECT_TRUE(a.pinSorma);
}

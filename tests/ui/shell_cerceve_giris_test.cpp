// The lock screen: PIN entry from keypad and keyboard, wrong PINs, changing
// the user, and the shell switching between the lock screen and the frame.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/cerceve/ust_cubuk.h"
#include "ui/daktilo.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Kullanici kullanici(const QString& id, const QString& ad, Rol rol, const QString& pin, bool aktif = true)
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.aktif = aktif;
    k.pinAyarla(pin);
    return k;
}

class GirisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        a.kullanicilar = {kullanici(u"u1"_s, u"Deniz"_s, Rol::yonetici, u"1234"_s),
                          kullanici(u"u2"_s, u"Kerem"_s, Rol::kasiyer, u"135790"_s),
                          kullanici(u"u3"_s, u"Selim"_s, Rol::kasiyer, QString()),
                          kullanici(u"u4"_s, u"Eski"_s, Rol::kasiyer, u"4444"_s, false)};
        a.secili = a.kullanicilar[0];
        a.kilitli = true;
    }
    void yaz(GirisEkrani& g, const QString& rakamlar)
    {
        for (const QChar c : rakamlar)
            g.tus(QString(c));
    }
    AppSettings a;
    std::unique_ptr<DareStore> d = DareStore::demo();
};

} // namespace

TEST_F(GirisTest, FourDigitPinLogsInOnTheLastDigit)
{
    GirisEkrani g(*d, a, {});
    EXPECT_EQ(g.secili().ad, u"Deniz");
    EXPECT_EQ(g.noktaSayisi(), 4);
    QSignalSpy bildirim(&a, &AppSettings::degisti);
    yaz(g, u"123"_s);
    EXPECT_TRUE(a.kilitli);
    g.tus(u"4"_s);
    EXPECT_FALSE(a.kilitli);
    EXPECT_EQ(a.secili.ad, u"Deniz");
    EXPECT_EQ(bildirim.count(), 1);
}

TEST_F(GirisTest, WrongPinClearsDotsAndNextKeyClearsMessage)
{
    GirisEkrani g(*d, a, {});
    yaz(g, u"9999"_s);
    EXPECT_TRUE(a.kilitli);
    EXPECT_EQ(g.mesaj(), u"PIN yanlış.");
    EXPECT_TRUE(g.girilen().isEmpty());
    g.tus(u"⌫"_s); // on an empty PIN: only the message goes
    EXPECT_TRUE(g.mesaj().isEmpty());
    yaz(g, u"99"_s);
    g.tus(u"Giriş"_s);
    EXPECT_EQ(g.mesaj(), u"PIN yanlış.");
    g.tus(u"1"_s);
    EXPECT_TRUE(g.mesaj().isEmpty());
    EXPECT_EQ(g.girilen(), u"1");
}

TEST_F(GirisTest, SixDigitsShowSixDotsAndASeventhIsIgnored)
{
    GirisEkrani g(*d, a, {});
    g.kullaniciSec(a.kullanicilar[1]);
    EXPECT_EQ(g.noktaSayisi(), 6);
    yaz(g, u"13579"_s);
    EXPECT_TRUE(a.kilitli);
    g.tus(u"1"_s); // sixth digit, wrong: refused and emptied
    EXPECT_EQ(g.mesaj(), u"PIN yanlış.");
    EXPECT_TRUE(g.girilen().isEmpty());

    // A user without a PIN: four dots, no automatic login, a seventh digit
    // changes nothing, "Giriş" logs him in whatever was typed.
    g.kullaniciSec(a.kullanicilar[2]);
    EXPECT_EQ(g.noktaSayisi(), 4);
    yaz(g, u"1234567"_s);
    EXPECT_EQ(g.girilen(), u"123456");
    EXPECT_TRUE(a.kilitli);
    g.tus(u"Giriş"_s);
    EXPECT_FALSE(a.kilitli);
    EXPECT_EQ(a.secili.ad, u"Selim");
}

// The PIN dots, typed and still to type, show on the card in the light and
// the dark theme: 3 : 1 against the card, as a shape needs.
TEST_F(GirisTest, PinDotsShowOnTheCardInBothThemes)
{
    for (const Parlaklik p : {Parlaklik::acik, Parlaklik::koyu}) {
        SCOPED_TRACE(p == Parlaklik::koyu ? "koyu" : "acik");
        zelvantoTheme(p).uygula();
        GirisEkrani g(*d, a, {});
        g.resize(1024, 640);
        g.show();
        yaz(g, u"12"_s);
        QCoreApplication::processEvents();
        auto* noktalar = g.findChild<QWidget*>(u"pinNoktalari"_s);
        ASSERT_NE(noktalar, nullptr);
        // The card is painted by a parent: the whole screen is grabbed.
        const QImage resim = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint sol = noktalar->mapTo(&g, QPoint(0, 0));
        const QRgb kart = resim.pixel(sol + QPoint(1, 1));
        const int bas = (noktalar->width() - g.noktaSayisi() * 28) / 2 + 6;
        for (int i = 0; i < g.noktaSayisi(); ++i) {
            const QRgb nokta = resim.pixel(sol + QPoint(bas + i * 28 + 8, 12));
            EXPECT_GE(okunur_yazi::karsitlik(nokta, kart), 3.0)
                << "dot " << i << " " << qPrintable(QColor(nokta).name()) << " on " << qPrintable(QColor(kart).name());
        }
    }
    Tema::sifirla();
}

TEST_F(GirisTest, ChoosingAnotherUserClearsDigitsAndMessage)
{
    GirisEkrani g(*d, a, {});
    ASSERT_EQ(g.cipler().size(), 3); // the inactive user has no chip
    EXPECT_TRUE(g.cipler()[0]->secili());
    EXPECT_EQ(g.cipler()[1]->etiket(), u"Kerem · Kasiyer");
    yaz(g, u"12"_s);
    g.cipler()[1]->click();
    EXPECT_TRUE(g.girilen().isEmpty());
    EXPECT_TRUE(g.cipler()[1]->secili());
    EXPECT_FALSE(g.cipler()[0]->secili());
    EXPECT_EQ(g.secili().ad, u"Kerem");
    yaz(g, u"135790"_s);
    EXPECT_FALSE(a.kilitli);
    EXPECT_EQ(a.secili.ad, u"Kerem");
}

TEST_F(GirisTest, KeyboardDigitsBackspaceAndEnter)
{
    GirisEkrani g(*d, a, {});
    g.kullaniciSec(a.kullanicilar[2]);
    // Keys at a person's pace: a scanner's keys are judged apart.
    daktilo::Daktilo t;
    t.ilerle(150);
    t.tusGonder(Qt::Key_5, u"5"_s, false, &g);
    t.ilerle(150);
    t.tusGonder(Qt::Key_7, u"7"_s, true, &g);
    EXPECT_EQ(g.girilen(), u"57");
    t.ilerle(150);
    t.tusGonder(Qt::Key_Backspace, QString(), false, &g);
    EXPECT_EQ(g.girilen(), u"5");
    t.ilerle(150);
    t.tusGonder(Qt::Key_Enter, u"\r"_s, true, &g);
    EXPECT_FALSE(a.kilitli);
}

TEST_F(GirisTest, StartsOnFirstActiveUserWhenTheLoggedInOneIsInactive)
{
    a.secili = a.kullanicilar[3];
    a.kullanicilar[0].aktif = false;
    GirisEkrani g(*d, a, {});
    EXPECT_EQ(g.secili().ad, u"Kerem");
}

TEST_F(GirisTest, WarningBoxShowsFiveLinesAndTheRest)
{
    GirisEkrani yok(*d, a, {});
    EXPECT_EQ(yok.uyariKutusu(), nullptr);
    QStringList uyarilar;
    for (int i = 1; i <= 7; ++i)
        uyarilar << u"PS %1 süresi doldu"_s.arg(i);
    GirisEkrani g(*d, a, uyarilar);
    ASSERT_NE(g.uyariKutusu(), nullptr);
    QStringList yazilar;
    for (QLabel* l : g.uyariKutusu()->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            yazilar << l->text();
    EXPECT_EQ(yazilar.first(), u"Bekleyen 7 uyarı");
    EXPECT_TRUE(yazilar.contains(u"• PS 5 süresi doldu"_s));
    EXPECT_FALSE(yazilar.contains(u"• PS 6 süresi doldu"_s));
    EXPECT_EQ(yazilar.last(), u"ve 2 uyarı daha");
}

TEST_F(GirisTest, ShellShowsOnlyTheLockScreenAndKeepsTheRowAcrossLocks)
{
    d->ayarlar = &a;
    AppShell shell(*d, a);
    shell.resize(1024, 640);
    shell.show();
    ASSERT_NE(shell.girisEkrani(), nullptr);
    EXPECT_TRUE(shell.girisEkrani()->isVisible());

    shell.girisEkrani()->tus(u"1"_s);
    for (const QChar c : u"234"_s)
        shell.girisEkrani()->tus(QString(c));
    QCoreApplication::processEvents();
    shell.yenile();
    EXPECT_EQ(shell.girisEkrani(), nullptr);
    ASSERT_NE(shell.ustCubuk(), nullptr);
    EXPECT_TRUE(shell.ustCubuk()->isVisible());

    const int ayarlar = menu::sirasi(u"Ayarlar"_s);
    shell.sec(ayarlar);
    shell.yenile();
    a.kilitle();
    shell.yenile();
    ASSERT_NE(shell.girisEkrani(), nullptr);
    EXPECT_TRUE(shell.girisEkrani()->isVisible());
    EXPECT_FALSE(shell.ustCubuk()->isVisible());

    // Back as the manager: the row stays.
    for (const QChar c : u"1234"_s)
        shell.girisEkrani()->tus(QString(c));
    shell.yenile();
    EXPECT_EQ(shell.seciliEtiket(), u"Ayarlar");

    // Lock, then a cashier logs in: "Ayarlar" is not his, so "Dare".
    a.kilitle();
    shell.yenile();
    shell.girisEkrani()->kullaniciSec(a.kullanicilar[2]);
    shell.girisEkrani()->tus(u"Giriş"_s);
    shell.yenile();
    EXPECT_EQ(a.secili.ad, u"Selim");
    EXPECT_EQ(shell.seciliEtiket(), u"Dare");
}

// The settings screen: the chips and the viewing mode of anyone but a
// manager, and the business section (fields, end-of-day time, location,
// deposit, the location page).

#include "ayarlar_yardim.h"
#include "shell_yardimci.h"

#include "core/saat.h"
#include "features/ayarlar/ayarlar_screen.h"
#include "features/ayarlar/isletme_bolumu.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yonetici_kilidi.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ayarlar_test;

namespace {

class AyarlarEkran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 3, 3, 14, 5));
        d = DareStore::demo();
        d->ayarlar = &a;
        yoneticiYap(a);
        k.webAc = [this](const QString& adres) {
            acilan << adres;
            return true;
        };
    }
    void TearDown() override { saat::serbest(); }

    std::unique_ptr<AyarlarScreen> ekran()
    {
        auto e = std::make_unique<AyarlarScreen>(*d, a, k);
        e->resize(1200, 800);
        e->show();
        dongu();
        return e;
    }
    IsletmeBolumu* isletme(AyarlarScreen& e) { return qobject_cast<IsletmeBolumu*>(e.bolum()); }

    std::unique_ptr<DareStore> d;
    AppSettings a;
    AyarlarKaynaklari k;
    QStringList acilan;
};

} // namespace

TEST_F(AyarlarEkran, ACashierLooksAtEverySectionAndChangesNothing)
{
    kasiyerYap(a);
    const json::Object once = a.toJson();
    auto e = ekran();
    EXPECT_EQ(e->altBaslik()->text(), u"Ayarları sadece yönetici değiştirebilir. Görüntüleme modundasın.");
    ASSERT_EQ(e->cipler().size(), 8);
    for (int i = 0; i < 8; ++i) {
        shell_test::tikla(e->cipler()[i]);
        dongu();
        ASSERT_EQ(e->seciliBolum(), i) << "chip " << i;
        ASSERT_TRUE(e->bolum());
        EXPECT_TRUE(e->bolum()->isVisible());
        auto* kilit = qobject_cast<YoneticiKilidi*>(e->bolumCercevesi());
        ASSERT_TRUE(kilit && kilit->kilitli());
        // Every control of the section, by pointer and by key.
        for (QAbstractButton* b : e->bolum()->findChildren<QAbstractButton*>()) {
            if (!b->isVisible())
                continue;
            shell_test::tikla(b);
            shell_test::tus(b, Qt::Key_Space, u" "_s);
            shell_test::tus(b, Qt::Key_Return);
            EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
        }
        for (QLineEdit* l : e->bolum()->findChildren<QLineEdit*>()) {
            if (!l->isVisible())
                continue;
            shell_test::tikla(l);
            shell_test::yaz(l, u"7"_s);
            EXPECT_FALSE(l->hasFocus());
        }
        dongu();
        EXPECT_EQ(json::yaz(json::Value(a.toJson())), json::yaz(json::Value(once))) << "section " << i;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "section " << i;
    }
}

TEST_F(AyarlarEkran, ACashierScrollsThePageOverALockedSection)
{
    kasiyerYap(a);
    auto e = ekran();
    e->resize(1024, 500);
    dongu();
    auto* kaydirma = e->findChild<QScrollArea*>();
    ASSERT_TRUE(kaydirma);
    ASSERT_GT(kaydirma->verticalScrollBar()->maximum(), 0);
    QLineEdit* alan = isletme(*e)->adKutusu()->satirAlani();
    const QPointF yer(5, 5);
    QWheelEvent teker(yer, alan->mapToGlobal(yer), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(alan, &teker);
    EXPECT_GT(kaydirma->verticalScrollBar()->value(), 0);
}

TEST_F(AyarlarEkran, TheManagerTypesAndTheFieldKeepsItsText)
{
    auto e = ekran();
    EXPECT_EQ(e->altBaslik()->text(),
              u"Değişiklikler hemen geçerli olur. Fiyatlar, kiralama ücretleri ve üye bakiyesi hediyesi Fiyat "
              u"Tablosu'nda.");
    EXPECT_EQ(e->bolumCercevesi(), e->bolum());
    IsletmeBolumu* b = isletme(*e);
    ASSERT_TRUE(b);
    int bildirim = 0;
    QObject::connect(&a, &AppSettings::degisti, [&] { ++bildirim; });
    QLineEdit* ad = b->adKutusu()->satirAlani();
    ad->setFocus();
    shell_test::temizleVeYaz(ad, u" Mavi Köşe "_s);
    EXPECT_EQ(a.isletmeAdi, u" Mavi Köşe ") << "stored as typed";
    EXPECT_GT(bildirim, 0);
    ad->setCursorPosition(3);
    a.telefon = u"0212 000"_s;
    a.bildir();
    EXPECT_EQ(isletme(*e), b) << "refreshed in place";
    EXPECT_EQ(ad->text(), u" Mavi Köşe ");
    EXPECT_EQ(ad->cursorPosition(), 3);
    EXPECT_TRUE(ad->hasFocus());
    EXPECT_EQ(b->telefonKutusu()->metin(), u"0212 000") << "the other fields follow";
}

TEST_F(AyarlarEkran, HalfPastFiveEndsTheDay)
{
    auto e = ekran();
    IsletmeBolumu* b = isletme(*e);
    a.gunSonuSaatiAyarla(300);
    a.bildir();
    EXPECT_EQ(b->gunSonuDugmesi()->text(), u"05:00");
    {
        DialogCevabi c([](QWidget* m) {
            auto* p = qobject_cast<SaatSecDialog*>(m);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->saatAlani()->time(), QTime(5, 0));
            p->saatAlani()->setTime(QTime(5, 30));
            p->accept();
        });
        b->gunSonuDugmesi()->click();
        EXPECT_TRUE(c.acildi());
    }
    EXPECT_EQ(a.gunSonuSaati(), 330);
    EXPECT_EQ(b->gunSonuDugmesi()->text(), u"05:30");
    {
        DialogCevabi c([](QWidget* m) {
            static_cast<QDialog*>(m)->reject();
        });
        b->gunSonuDugmesi()->click();
    }
    EXPECT_EQ(a.gunSonuSaati(), 330);
}

TEST_F(AyarlarEkran, LocationsAsTheyAreTyped)
{
    a.modulDegistir(Modul::musteriUygulamasi, true);
    auto e = ekran();
    IsletmeBolumu* b = isletme(*e);
    ASSERT_TRUE(b->uygulamaAlani()->isVisible());
    QLineEdit* alan = b->konumKutusu()->satirAlani();
    alan->setFocus();
    const struct
    {
        QString yazi;
        std::optional<double> enlem, boylam;
        QString satir;
    } durumlar[] = {
        {u"41,0369 28,9850"_s, 41.0369, 28.985, u"Kaydedildi: 41.0369, 28.985"_s},
        {u"abc"_s, 41.0369, 28.985, u"Konum okunamadı. Örnek: 41.0369, 28.9850"_s},
        {u"https://maps.example/@x!3d40.5!4d-3.25"_s, 40.5, -3.25, u"Kaydedildi: 40.5, -3.25"_s},
        {u"95.0, 28.0"_s, 40.5, -3.25, u"Konum okunamadı. Örnek: 41.0369, 28.9850"_s},
        {u"   "_s, std::nullopt, std::nullopt, QString()},
    };
    for (const auto& c : durumlar) {
        // Typed over the selected text, never through an empty field.
        alan->selectAll();
        shell_test::yaz(alan, c.yazi);
        EXPECT_EQ(a.salonEnlem, c.enlem) << c.yazi.toStdString();
        EXPECT_EQ(a.salonBoylam, c.boylam) << c.yazi.toStdString();
        EXPECT_EQ(b->konumSatiri()->isVisible() ? b->konumSatiri()->text() : QString(), c.satir) << c.yazi.toStdString();
        EXPECT_EQ(alan->text(), c.yazi) << "the typed text stays";
    }
}

TEST_F(AyarlarEkran, DepositAndTheLocationPage)
{
    a.modulDegistir(Modul::musteriUygulamasi, true);
    a.adres = u"Bağdat Cd. 12/3 & Kadıköy"_s;
    auto e = ekran();
    IsletmeBolumu* b = isletme(*e);
    QLineEdit* kapora = b->kaporaKutusu()->alan();
    EXPECT_EQ(kapora->text(), QString());
    kapora->setFocus();
    shell_test::yaz(kapora, u"150"_s);
    EXPECT_EQ(a.randevuKapora, 15000);
    shell_test::temizleVeYaz(kapora, QString());
    EXPECT_EQ(a.randevuKapora, 0);
    e->setFocus();
    a.bildir();
    EXPECT_EQ(kapora->text(), QString());

    b->haritaDugmesi()->click();
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(acilan[0], u"https://zelvanto.com/konum/#adres=Ba%C4%9Fdat%20Cd.%2012%2F3%20%26%20Kad%C4%B1k%C3%B6y");

    // Without the member app the four are hidden; what they hold stays.
    a.salonEnlem = 41.0;
    a.salonBoylam = 29.0;
    a.randevuKapora = 5000;
    a.modulDegistir(Modul::musteriUygulamasi, false);
    EXPECT_FALSE(b->uygulamaAlani()->isVisible());
    EXPECT_EQ(a.randevuKapora, 5000);
    EXPECT_EQ(a.salonEnlem, 41.0);
    EXPECT_FALSE(b->fisAlani()->isVisible()) << "the information receipt is not built yet";
}

TEST_F(AyarlarEkran, TheShellOffersItToManagersInsideItsLock)
{
    a.kilitli = false;
    AppShell shell(*d, a);
    shell.resize(1280, 800);
    shell.show();
    shell.sec(menu::sirasi(u"Ayarlar"_s));
    dongu();
    auto* kilit = qobject_cast<YoneticiKilidi*>(shell.ekran());
    ASSERT_TRUE(kilit);
    EXPECT_FALSE(kilit->kilitli());
    EXPECT_TRUE(qobject_cast<AyarlarScreen*>(kilit->cocuk()));

    Kullanici kasiyer = a.secili;
    kasiyer.rol = Rol::kasiyer;
    EXPECT_FALSE(menu::gorunur(menu::satirlar()[menu::sirasi(u"Ayarlar"_s)], kasiyer));
}

TEST_F(AyarlarEkran, TheKeyboardAloneReachesChipsAndFields)
{
    auto e = ekran();
    e->activateWindow();
    e->cipler()[0]->setFocus();
    ASSERT_TRUE(e->cipler()[0]->hasFocus());
    // Tab walks from the chips into the section's fields and buttons.
    QList<QWidget*> gezilen;
    for (int i = 0; i < 20; ++i) {
        shell_test::tus(QApplication::focusWidget(), Qt::Key_Tab);
        gezilen << QApplication::focusWidget();
    }
    EXPECT_TRUE(gezilen.contains(e->cipler()[7]));
    EXPECT_TRUE(gezilen.contains(isletme(*e)->adKutusu()->satirAlani()));
    EXPECT_TRUE(gezilen.contains(isletme(*e)->gunSonuDugmesi()));

    // A chip answers the space bar.
    e->cipler()[4]->setFocus();
    shell_test::tus(e->cipler()[4], Qt::Key_Space, u" "_s);
    EXPECT_EQ(e->seciliBolum(), 4);
}

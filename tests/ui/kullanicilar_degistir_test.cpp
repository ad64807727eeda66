// Switching the user the register works for, from the status bar.

#include "features/kullanicilar/kullanicilar_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/enter_tusu.h"

#include <QTest>
#include "vardiya_yardim.h"
#include "ui/daktilo.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace vardiya_test;

namespace {

class KullaniciDegistir : public Ortam
{
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        pencere = std::make_unique<QWidget>();
        pencere->resize(800, 600);
        pencere->show();
    }
    void TearDown() override
    {
        pencere.reset();
        Ortam::TearDown();
    }
    // Picks the entry `ad` of the choice dialog; `sonra` answers the PIN.
    void sec(const QString& ad, std::function<void()> sonra, QStringList* secenekler = nullptr)
    {
        sonrakiPencere([ad, sonra, secenekler](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), u"Kullanıcı değiştir");
            QPushButton* hedef = nullptr;
            for (QPushButton* b : w->findChildren<QPushButton*>(u"kullaniciSecimi"_s)) {
                if (secenekler)
                    *secenekler << b->text();
                if (b->text().startsWith(ad + u" · "_s))
                    hedef = b;
            }
            if (sonra)
                sonra();
            if (hedef)
                hedef->click();
            else
                w->close();
        });
    }
    void degistir() { kullaniciDegistirPenceresi(pencere.get(), *d, a); }
    std::unique_ptr<QWidget> pencere;
};

} // namespace

TEST_F(KullaniciDegistir, RightPinSwitchesAndInactiveUsersAreNotOffered)
{
    QStringList secenekler;
    sec(u"Kerem"_s, [] { pinGir(u"2468"_s); }, &secenekler);
    degistir();
    EXPECT_EQ(secenekler, (QStringList{u"Deniz · Yönetici"_s, u"Kerem · Kasiyer"_s, u"Selim · Kasiyer"_s}));
    EXPECT_EQ(a.secili.anahtar(), u"u2");
    EXPECT_EQ(bildirimler(pencere.get()).last(), u"Kerem olarak giriş yapıldı.");

    sec(u"Deniz"_s, [] { pinGir(u"9999"_s); });
    degistir();
    EXPECT_EQ(a.secili.anahtar(), u"u2");
    EXPECT_EQ(bildirimler(pencere.get()).last(), u"PIN yanlış.");
    EXPECT_EQ(d->pinDenemeleri.yanlisSayisi({PinKaynagi::personelPenceresi, u"u1"_s}), 1);
}

TEST_F(KullaniciDegistir, AUserWithoutPinEntersWithAnEmptyField)
{
    sec(u"Selim"_s, [] { pinGir(u"1"_s); });
    degistir();
    EXPECT_EQ(a.secili.anahtar(), u"u1");
    EXPECT_EQ(bildirimler(pencere.get()).last(), u"PIN yanlış.");

    sec(u"Selim"_s, [] { pinGir(QString()); });
    degistir();
    EXPECT_EQ(a.secili.anahtar(), u"u3");
    EXPECT_EQ(bildirimler(pencere.get()).last(), u"Selim olarak giriş yapıldı.");
}

TEST_F(KullaniciDegistir, CancellingShowsNothing)
{
    sec(u"Kerem"_s, [] { pinVazgec(); });
    degistir();
    sec(u"Nobody"_s, {});
    degistir();
    EXPECT_EQ(a.secili.anahtar(), u"u1");
    EXPECT_TRUE(bildirimler(pencere.get()).isEmpty());
}

TEST_F(KullaniciDegistir, TheStatusBarsNameOpensTheSwitch)
{
    AppShell shell(*d, a);
    shell.resize(1024, 640);
    shell.show();
    QCoreApplication::processEvents();
    auto* durum = shell.findChild<DurumCubugu*>();
    ASSERT_NE(durum, nullptr);
    Q_EMIT durum->kullaniciDegistirIstendi();
    sec(u"Kerem"_s, [] { pinGir(u"2468"_s); });
    QCoreApplication::processEvents();
    EXPECT_EQ(a.secili.anahtar(), u"u2");
}

TEST_F(KullaniciDegistir, WorksFromTheKeyboardAlone)
{
    enter_tusu::kur();
    sonrakiPencere([](QWidget* secim) {
        QApplication::setActiveWindow(secim);
        // The first person has the focus; Tab goes to the next, Enter picks.
        ASSERT_NE(secim->focusWidget(), nullptr);
        QTest::keyClick(secim->focusWidget(), Qt::Key_Tab);
        auto* ikinci = qobject_cast<QPushButton*>(secim->focusWidget());
        ASSERT_NE(ikinci, nullptr);
        EXPECT_EQ(ikinci->text(), u"Kerem · Kasiyer");
        sonrakiPencere([](QWidget* pin) {
            auto* p = qobject_cast<PersonelPinPenceresi*>(pin);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->focusWidget(), p->pinAlani());
            // At a person's pace, keys stamped: a scanner's is no PIN.
            daktilo::Daktilo t;
            t.yaz(u"2468"_s, 150, daktilo::Sonek::enter, -1, false, 0, p->pinAlani());
        });
        QTest::keyClick(ikinci, Qt::Key_Return);
    });
    degistir();
    EXPECT_EQ(a.secili.anahtar(), u"u2");
}

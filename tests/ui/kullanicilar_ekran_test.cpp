// The users screen and its dialog: the PIN rule, rights and modules, pay,
// the last manager, and saving an older user without an id.

#include "features/kullanicilar/kullanicilar_screen.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "shell_yardimci.h"
#include "vardiya_yardim.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vardiya_test;

namespace {

class KullanicilarEkrani : public Ortam
{
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        ekran = std::make_unique<KullanicilarScreen>(a);
        ekran->resize(1200, 800);
        ekran->show();
    }
    void TearDown() override
    {
        ekran.reset();
        Ortam::TearDown();
    }
    std::function<bool(Modul)> modul() { return [this](Modul m) { return a.modulAcik(m); }; }
    // Opens the dialog for user i (-1 adds one), lets `f` work it, and
    // stores what it closes with, as the row's button does.
    void duzenle(int i, std::function<void(KullaniciPenceresi*)> f)
    {
        sonrakiPencere([f](QWidget* w) {
            auto* p = qobject_cast<KullaniciPenceresi*>(w);
            ASSERT_NE(p, nullptr);
            f(p);
            if (p->isVisible())
                p->reject();
        });
        ekran->_duzenle(i < 0 ? std::nullopt : std::optional<Kullanici>(a.kullanicilar[i]));
    }
    static void yaz(MetinKutusu* k, const QString& metin)
    {
        // Key by key with the text on each event: the names are Turkish.
        shell_test::temizleVeYaz(k->satirAlani(), metin);
    }
    std::unique_ptr<KullanicilarScreen> ekran;
};

} // namespace

TEST_F(KullanicilarEkrani, PinRule)
{
    const struct
    {
        const char* pin;
        bool uyari;
    } durumlar[] = {{"123", true},     {"1234", false},   {"12345", false}, {"123456", false},
                    {"1234567", true}, {"12a4", true},    {" 4321 ", false}, {"١٢٣٤", true}};
    KullaniciPenceresi yeni(std::nullopt, modul());
    yeni.show();
    yaz(yeni.adKutusu(), u"Ayşe"_s);
    EXPECT_FALSE(yeni.kaydetDugmesi()->isEnabled()); // a new user needs a PIN
    for (const auto& t : durumlar) {
        SCOPED_TRACE(t.pin);
        yaz(yeni.pinKutusu(), QString::fromUtf8(t.pin));
        EXPECT_EQ(yeni.pinUyarisi()->isVisible(), t.uyari);
        EXPECT_EQ(yeni.kaydetDugmesi()->isEnabled(), !t.uyari);
    }
    yaz(yeni.adKutusu(), u"   "_s);
    EXPECT_FALSE(yeni.kaydetDugmesi()->isEnabled());

    // Editing keeps a stored PIN when the field is left empty; a user
    // without one must be given one.
    KullaniciPenceresi kerem(a.kullanicilar[1], modul());
    EXPECT_TRUE(kerem.kaydetDugmesi()->isEnabled());
    EXPECT_EQ(kerem.sonucYap().pinOzeti, a.kullanicilar[1].pinOzeti);
    KullaniciPenceresi selim(a.kullanicilar[2], modul());
    EXPECT_FALSE(selim.kaydetDugmesi()->isEnabled());
    yaz(selim.pinKutusu(), u"7777"_s);
    EXPECT_TRUE(selim.sonucYap().pinDogru(u"7777"_s));
}

TEST_F(KullanicilarEkrani, TheLastActiveManagerStays)
{
    for (const bool pasif : {false, true}) {
        duzenle(0, [pasif](KullaniciPenceresi* p) {
            if (pasif)
                p->aktifKutusu()->setChecked(false);
            else
                p->rolCipleri()[2]->click();
            p->kaydetDugmesi()->click();
        });
        EXPECT_EQ(bildirimler(ekran.get()).last(), u"En az bir aktif yönetici olmalı.");
        EXPECT_EQ(a.kullanicilar[0].rol, Rol::yonetici);
        EXPECT_TRUE(a.kullanicilar[0].aktif);
    }
    // With a second manager Deniz may step down, and his own screen follows.
    a.kullanicilar[1].rol = Rol::yonetici;
    duzenle(0, [](KullaniciPenceresi* p) {
        p->rolCipleri()[1]->click();
        p->kaydetDugmesi()->click();
    });
    EXPECT_EQ(a.kullanicilar[0].rol, Rol::mudur);
    EXPECT_EQ(a.secili.rol, Rol::mudur);
    QCoreApplication::processEvents();
    EXPECT_EQ(ekran->ekleDugmesi(), nullptr);
    EXPECT_TRUE(ekran->duzenleDugmeleri().isEmpty());
}

TEST_F(KullanicilarEkrani, RightsFollowModulesAndRole)
{
    a.kullanicilar[1].yetkiler = {Yetki::veresiye, Yetki::indirim};
    a.modulDegistir(Modul::veresiye, false);
    duzenle(1, [](KullaniciPenceresi* p) {
        EXPECT_FALSE(p->yetkiKutulari().contains(Yetki::veresiye));
        ASSERT_TRUE(p->yetkiKutulari().contains(Yetki::kasadanGider));
        EXPECT_TRUE(p->limitSatiri()->isHidden());
        p->yetkiKutulari()[Yetki::kasadanGider]->setChecked(true);
        EXPECT_FALSE(p->limitSatiri()->isHidden());
        QTest::keyClicks(p->limitKutusu()->alan(), u"1.500"_s);
        p->kaydetDugmesi()->click();
    });
    EXPECT_EQ(a.kullanicilar[1].yetkiler, (QList<Yetki>{Yetki::veresiye, Yetki::indirim, Yetki::kasadanGider}));
    EXPECT_EQ(a.kullanicilar[1].giderLimiti, 150000);
    QCoreApplication::processEvents();

    // Made a manager, the rights go; made a cashier again, none is ticked.
    duzenle(1, [](KullaniciPenceresi* p) {
        p->rolCipleri()[0]->click();
        p->kaydetDugmesi()->click();
    });
    EXPECT_TRUE(a.kullanicilar[1].yetkiler.isEmpty());
    EXPECT_EQ(a.kullanicilar[1].giderLimiti, 150000);
    duzenle(1, [](KullaniciPenceresi* p) {
        p->rolCipleri()[2]->click();
        for (QCheckBox* k : p->yetkiKutulari())
            EXPECT_FALSE(k->isChecked());
    });
}

TEST_F(KullanicilarEkrani, PayOnlyWithTheShiftModule)
{
    a.kullanicilar[1].ucretTuru = UcretTuru::saatlik;
    a.kullanicilar[1].ucret = 15000;
    duzenle(1, [](KullaniciPenceresi* p) {
        ASSERT_NE(p->ucretBolumu(), nullptr);
        ASSERT_NE(p->ucretKutusu(), nullptr);
        EXPECT_EQ(p->ucretKutusu()->metin(), u"150");
        p->ucretCipleri()[3]->click(); // monthly
        QTest::keyClicks(p->ucretKutusu()->alan(), u"0"_s);
        p->kaydetDugmesi()->click();
    });
    EXPECT_EQ(a.kullanicilar[1].ucretTuru, UcretTuru::aylik);
    EXPECT_EQ(a.kullanicilar[1].ucret, 150000);

    a.modulDegistir(Modul::vardiya, false);
    duzenle(1, [](KullaniciPenceresi* p) {
        EXPECT_EQ(p->ucretBolumu(), nullptr);
        p->kaydetDugmesi()->click();
    });
    EXPECT_EQ(a.kullanicilar[1].ucretTuru, UcretTuru::aylik);
    EXPECT_EQ(a.kullanicilar[1].ucret, 150000);
    a.kullanicilar[1].ucretTuru = UcretTuru::yok;
    duzenle(1, [](KullaniciPenceresi* p) { p->kaydetDugmesi()->click(); });
    EXPECT_EQ(a.kullanicilar[1].ucret, 0);
}

// An older user without an id is found by name: a new name must replace
// that user, not add a second one.
TEST_F(KullanicilarEkrani, RenamingAUserWithoutIdReplacesThem)
{
    Kullanici eski = kisi(QString(), u"Ahmet"_s, Rol::kasiyer, u"4444"_s);
    a.kullanicilar.append(eski);
    a.kullaniciDegistir(eski);
    duzenle(4, [](KullaniciPenceresi* p) {
        yaz(p->adKutusu(), u"Ahmet Can"_s);
        p->kaydetDugmesi()->click();
    });
    ASSERT_EQ(a.kullanicilar.size(), 5);
    EXPECT_EQ(a.kullanicilar[4].ad, u"Ahmet Can");
    EXPECT_TRUE(a.kullanicilar[4].id.isEmpty());
    EXPECT_TRUE(a.kullanicilar[4].pinDogru(u"4444"_s));
    EXPECT_EQ(a.secili.ad, u"Ahmet Can");

    // The only manager without an id cannot step down by a rename either.
    a.kullanicilar = {kisi(QString(), u"Patron"_s, Rol::yonetici, u"1234"_s)};
    a.kullaniciDegistir(a.kullanicilar[0]);
    duzenle(0, [](KullaniciPenceresi* p) {
        yaz(p->adKutusu(), u"Patron Bey"_s);
        p->rolCipleri()[2]->click();
        p->kaydetDugmesi()->click();
    });
    ASSERT_EQ(a.kullanicilar.size(), 1);
    EXPECT_EQ(a.kullanicilar[0].ad, u"Patron");
    EXPECT_EQ(a.kullanicilar[0].rol, Rol::yonetici);
}

TEST_F(KullanicilarEkrani, ListAndAddingAUser)
{
    a.kullanicilar[1].yetkiler = {Yetki::ikram, Yetki::indirim};
    a.bildir();
    QCoreApplication::processEvents();
    EXPECT_EQ(KullanicilarScreen::yetkiYazisi(a.kullanicilar[0]), u"Bütün yetkiler");
    EXPECT_EQ(KullanicilarScreen::yetkiYazisi(a.kullanicilar[1]), u"İkram yapma, İndirim yapma");
    EXPECT_EQ(KullanicilarScreen::yetkiYazisi(a.kullanicilar[2]), u"Yetki yok");
    EXPECT_EQ(ekran->satirlar().size(), 4);
    ASSERT_EQ(ekran->duzenleDugmeleri().size(), 4);
    const QStringList yazilar = [&] {
        QStringList l;
        for (QLabel* e : ekran->satirlar()[0]->findChildren<QLabel*>())
            l << e->text();
        return l;
    }();
    EXPECT_TRUE(yazilar.contains(u"Deniz (şu an)"_s));

    ASSERT_NE(ekran->ekleDugmesi(), nullptr);
    ekran->ekleDugmesi()->click();
    sonrakiPencere([](QWidget* w) {
        auto* p = qobject_cast<KullaniciPenceresi*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), u"Kullanıcı ekle");
        QTest::keyClicks(p->adKutusu()->satirAlani(), u" Zeynep "_s);
        QTest::keyClicks(p->pinKutusu()->satirAlani(), u"8642"_s);
        p->kaydetDugmesi()->click();
    });
    QCoreApplication::processEvents();
    ASSERT_EQ(a.kullanicilar.size(), 5);
    const Kullanici& z = a.kullanicilar[4];
    EXPECT_EQ(z.ad, u"Zeynep");
    EXPECT_TRUE(z.id.startsWith(u"u"));
    EXPECT_EQ(z.rol, Rol::kasiyer);
    EXPECT_TRUE(z.aktif);
    EXPECT_TRUE(z.pinDogru(u"8642"_s));
    EXPECT_EQ(z.ucretTuru, UcretTuru::yok);

    // A cashier sees the list only.
    a.kullaniciDegistir(kerem());
    QCoreApplication::processEvents();
    EXPECT_EQ(ekran->ekleDugmesi(), nullptr);
    EXPECT_TRUE(ekran->duzenleDugmeleri().isEmpty());
}

// A manager working the list from the keyboard: the settings' notice (a user
// saved, a module switched) draws the list anew, and the focus stays on the
// same user's button rather than being lost.
TEST_F(KullanicilarEkrani, ARedrawKeepsTheKeyboardOnTheUsersButton)
{
    ekran->activateWindow();
    QApplication::setActiveWindow(ekran.get());
    ASSERT_EQ(ekran->duzenleDugmeleri().size(), 4);
    for (const int i : {2, 0}) {
        QPushButton* eski = ekran->duzenleDugmeleri()[i];
        eski->setFocus();
        ASSERT_TRUE(eski->hasFocus());
        a.bildir();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        ASSERT_EQ(ekran->duzenleDugmeleri().size(), 4);
        EXPECT_NE(ekran->duzenleDugmeleri()[i], eski);
        EXPECT_EQ(QApplication::focusWidget(), ekran->duzenleDugmeleri()[i]) << i;
    }
}

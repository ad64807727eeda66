// The background duties on the program's own shell: function keys reach the
// shell's jobs before the focused field, the bill whose time is up opens as a
// page of the shell and goes with the idle lock.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/cerceve/sure_doldu.h"
#include "features/shell/cerceve/ust_cubuk.h"
#include "features/shell/cerceve/uyari_tarayici.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Records the keys that get past the program-wide handler.
class KayitciAlan final : public QWidget
{
public:
    QList<int> tuslar;

protected:
    void keyPressEvent(QKeyEvent* olay) override { tuslar << olay->key(); }
};

class UyariKabuk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(t0);
        d = DareStore::bos();
        d->ayarlar = &a;
        a.sesAcik = false;
        ASSERT_TRUE(a.girisYap(a.kullanicilar[0], u"1234"_s));
        shell = std::make_unique<AppShell>(*d, a);
        shell->resize(1280, 800);
        shell->show();
        QCoreApplication::processEvents();
        tarayici = std::make_unique<UyariTarayici>(*d, a, kabukBaglantisi(*shell));
        tarayici->baslat();
    }

    void TearDown() override
    {
        tarayici.reset();
        shell.reset();
        saat::serbest();
    }

    void bas(QWidget* w, int tus, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, tus, m);
        QApplication::sendEvent(w, &e);
    }

    void isle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    const Tarih t0 = Tarih::yerel(2026, 12, 14, 18, 0);
    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<AppShell> shell;
    std::unique_ptr<UyariTarayici> tarayici;
};

} // namespace

TEST_F(UyariKabuk, IsTuslariOdaktakiAlandanOnceGelir)
{
    KayitciAlan alan;
    bas(&alan, Qt::Key_F12);
    EXPECT_EQ(shell->seciliEtiket(), u"Gün Sonu"_s);
    EXPECT_TRUE(alan.tuslar.isEmpty()) << "a used key must not reach the field";
    bas(&alan, Qt::Key_F11);
    EXPECT_EQ(alan.tuslar, QList<int>{Qt::Key_F11}) << "a key without a job passes on";
    bas(&alan, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(alan.tuslar, (QList<int>{Qt::Key_F11, Qt::Key_F12}));

    isle();
    bas(&alan, Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(shell->ustCubuk());
    EXPECT_EQ(shell->window()->focusWidget(), shell->ustCubuk()->aramaAlani());
}

TEST_F(UyariKabuk, SuresiDolanHesapKabugunSayfasi)
{
    a.sureBitinceHesapAc = true;
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"ps1"_s), 2, std::nullopt, 30), std::nullopt);
    saat::sabitle(t0.addMins(31));
    tarayici->tara();
    auto* sayfa = qobject_cast<SureDoluHesap*>(shell->ustSayfa());
    ASSERT_TRUE(sayfa);
    EXPECT_EQ(sayfa->masaId(), u"ps1"_s);

    // A job key closes the page first, then runs.
    bas(shell.get(), Qt::Key_F12);
    EXPECT_FALSE(shell->ustSayfa());
    isle();
    EXPECT_EQ(shell->seciliEtiket(), u"Gün Sonu"_s);
    EXPECT_FALSE(tarayici->sureDolu().otoAnahtar());

    // Opened once per session.
    tarayici->tara();
    EXPECT_FALSE(shell->ustSayfa());

    // The idle lock closes an open one and forgets it, so it comes again.
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(u"ps2"_s), 2, std::nullopt, 5), std::nullopt);
    saat::ilerletDk(6);
    tarayici->tara();
    sayfa = qobject_cast<SureDoluHesap*>(shell->ustSayfa());
    ASSERT_TRUE(sayfa);
    EXPECT_EQ(sayfa->masaId(), u"ps2"_s);
    a.otomatikKilitDakika = 5;
    saat::ilerletDk(5);
    tarayici->kilitKontrol();
    EXPECT_TRUE(a.kilitli);
    EXPECT_FALSE(shell->ustSayfa());
    EXPECT_EQ(tarayici->sureDolu().acilanlar().size(), 1) << "only the bill of PS 1 stays remembered";
}

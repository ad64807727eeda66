// The working frame without a mouse: Tab reaches the status bar's user and
// lock, Enter and Space work them, Escape closes a pushed page, and Enter
// works a focused chip or button.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yer_tutucu_ekran.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CerceveKlavye : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = DareStore::demo();
        d->ayarlar = &a;
        a.kilitli = false;
        shell = std::make_unique<AppShell>(*d, a);
        shell->resize(1024, 608);
        shell->show();
        QApplication::setActiveWindow(shell.get());
        shell->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        shell.reset();
        Tema::sifirla();
        saat::serbest();
    }

    // A key as the keyboard gives it: to the focused widget, through the
    // program's filters.
    static void bas(int tus)
    {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        QTest::keyClick(odak, Qt::Key(tus));
    }

    DurumCubugu* durum() const { return shell->findChild<DurumCubugu*>(); }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<AppShell> shell;
};

} // namespace

TEST_F(CerceveKlavye, TabReachesTheUserAndTheLockThroughVisibleStops)
{
    ASSERT_NE(durum(), nullptr);
    QStringList duraklar;
    for (int i = 0; i < 40; ++i) {
        bas(Qt::Key_Tab);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        EXPECT_EQ(qobject_cast<QScrollArea*>(odak), nullptr) << "a stop that shows nothing";
        if (odak == durum()->kullaniciEtiketi())
            duraklar << u"kullanici"_s;
        else if (odak == durum()->kilitDugmesi())
            duraklar << u"kilit"_s;
        if (duraklar.size() == 2)
            break;
    }
    EXPECT_EQ(duraklar, (QStringList{u"kullanici"_s, u"kilit"_s}));

    // Back to the user: Enter and Space both ask for the user switch.
    QSignalSpy istek(durum(), &DurumCubugu::kullaniciDegistirIstendi);
    durum()->kullaniciEtiketi()->setFocus(Qt::TabFocusReason);
    bas(Qt::Key_Return);
    bas(Qt::Key_Space);
    EXPECT_EQ(istek.count(), 2);

    // Enter on the lock locks the register.
    durum()->kilitDugmesi()->setFocus(Qt::TabFocusReason);
    bas(Qt::Key_Enter);
    EXPECT_TRUE(a.kilitli);
    shell->yenile();
    EXPECT_NE(shell->girisEkrani(), nullptr);
}

TEST_F(CerceveKlavye, EscapeClosesAPushedPageAndEnterWorksItsButton)
{
    // The quick sale's bill; left empty, the sale goes with it.
    shell->calistir(DareIs::hizliSatis);
    auto* hesap = qobject_cast<HesapScreen*>(shell->ustSayfa());
    ASSERT_NE(hesap, nullptr);
    EXPECT_TRUE(hesap->isVisible());
    const QString hizli = hesap->stationId();
    EXPECT_TRUE(d->oturumlar.find(hizli));
    bas(Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell->ustSayfa(), nullptr);
    EXPECT_FALSE(d->oturumlar.find(hizli));

    shell->calistir(DareIs::hizliSatis);
    hesap = qobject_cast<HesapScreen*>(shell->ustSayfa());
    ASSERT_NE(hesap, nullptr);
    hesap->geriDugmesi()->setFocus(Qt::TabFocusReason);
    bas(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell->ustSayfa(), nullptr);
}

TEST_F(CerceveKlavye, EnterPicksTheFocusedChip)
{
    QString secilen;
    QString acilan;
    int deneme = 0;
    // The open-session dialog follows for the station picked.
    std::function<void()> sureAcKapat = [&] {
        if (auto* s = qobject_cast<SureAcDialog*>(QApplication::activeModalWidget())) {
            acilan = s->baslikYazisi();
            s->reject();
        } else if (++deneme < 50) {
            QTimer::singleShot(10, sureAcKapat);
        }
    };
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<MasaSecDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        ASSERT_GE(p->cipler().size(), 2);
        Secim* ikinci = p->cipler()[1];
        secilen = ikinci->etiket();
        ikinci->setFocus(Qt::TabFocusReason);
        QTimer::singleShot(0, sureAcKapat);
        QTest::keyClick(ikinci, Qt::Key_Return);
        // Not picked: the dialog goes away all the same.
        if (p->isVisible())
            p->reject();
    });
    shell->calistir(DareIs::sureAc);
    EXPECT_TRUE(secilen.startsWith(d->masalar[1].name + u" · "_s)) << secilen.toStdString();
    EXPECT_EQ(acilan, d->masalar[1].name + u" · Süre aç"_s) << "Enter on the chip picked nothing";
}

// The top bar in the smallest and a large window: every job stays in view
// and reachable by the mouse; in a narrow window labels give way to icons.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/bekleme/bekleme_screen.h"
#include "features/gun_sonu/gun_sonu_screen.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/tema.h"
#include "features/shell/cerceve/ust_cubuk.h"
#include "features/stok/personel_tuketimi.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

TEST(ShellUstCubuk, EveryJobStaysInViewAtBothSizes)
{
    Tema::sifirla();
    AppSettings a;
    auto d = DareStore::demo();
    d->ayarlar = &a;
    a.girisYap(a.kullanicilar[0], u"1234"_s);
    for (Modul m : {Modul::bekleme, Modul::randevu, Modul::masaAktar})
        a.modulDegistir(m, true);
    const struct
    {
        QSize boyut;
        bool kisa;
    } boyutlar[] = {{QSize(1024, 640), true}, {QSize(1920, 1080), false}};
    for (const auto& b : boyutlar) {
        SCOPED_TRACE(b.boyut.width());
        AppShell shell(*d, a);
        shell.resize(b.boyut);
        shell.show();
        QCoreApplication::processEvents();
        shell.yenile();
        QCoreApplication::processEvents();
        UstCubuk* ust = shell.ustCubuk();
        auto* satir = ust->findChild<QAbstractScrollArea*>(u"isSatiri"_s);
        ASSERT_NE(satir, nullptr);
        const QList<IsDugmesi*> dugmeler = ust->dugmeler();
        ASSERT_GE(dugmeler.size(), 7);
        QStringList yazilar;
        for (IsDugmesi* d : dugmeler)
            yazilar << d->yazi();
        for (const QString& y : {u"Bekleme"_s, u"Gün sonu"_s, u"Personel tüketimi"_s})
            EXPECT_TRUE(yazilar.contains(y)) << y.toStdString();
        for (IsDugmesi* dugme : dugmeler) {
            SCOPED_TRACE(dugme->yazi().toStdString());
            const QRect r(dugme->mapTo(satir->viewport(), QPoint(0, 0)), dugme->size());
            EXPECT_TRUE(satir->viewport()->rect().contains(r)) << r.x() << "+" << r.width();
            EXPECT_EQ(dugme->kisa(), b.kisa && !dugme->ana());
            if (dugme->kisa()) {
                EXPECT_FALSE(dugme->toolTip().isEmpty());
            }
        }
        // The search field and the key settings still fit beside the row.
        EXPECT_LE(ust->kisayolDugmesi()->geometry().right(), ust->width());
        // The pointer in the middle of each job lands on that job.
        for (IsDugmesi* dugme : dugmeler) {
            const QPoint orta = dugme->mapTo(ust->window(), dugme->rect().center());
            EXPECT_EQ(ust->window()->childAt(orta), dugme) << dugme->yazi().toStdString();
        }
    }
    Tema::sifirla();
}

// The jobs at the end of the row, clicked by a real pointer through the
// window in the smallest and a large window: each one does its job.
TEST(ShellUstCubuk, TheLastJobsWorkWithARealClickAtBothSizes)
{
    Tema::sifirla();
    AppSettings a;
    auto d = DareStore::demo();
    d->ayarlar = &a;
    a.girisYap(a.kullanicilar[0], u"1234"_s);
    for (Modul m : {Modul::bekleme, Modul::randevu, Modul::masaAktar, Modul::stok})
        a.modulDegistir(m, true);
    struct Is
    {
        const char* yazi;
        std::function<bool(AppShell&)> yapildi;
    };
    const Is isler[] = {
        {"Bekleme", [](AppShell& s) { return qobject_cast<BeklemeScreen*>(s.ekran()) != nullptr; }},
        {"Gün sonu", [](AppShell& s) { return qobject_cast<GunSonuScreen*>(s.ekran()) != nullptr; }},
        {"Personel tüketimi", {}},
    };
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        SCOPED_TRACE(boyut.width());
        for (const Is& is : isler) {
            SCOPED_TRACE(is.yazi);
            AppShell shell(*d, a);
            shell.resize(boyut);
            shell.show();
            QCoreApplication::processEvents();
            shell.yenile();
            QCoreApplication::processEvents();
            ASSERT_NE(shell.windowHandle(), nullptr);
            IsDugmesi* dugme = nullptr;
            for (IsDugmesi* b : shell.ustCubuk()->dugmeler())
                if (b->yazi() == QString::fromUtf8(is.yazi))
                    dugme = b;
            ASSERT_NE(dugme, nullptr);
            // The staff dialog is modal: it is looked at and closed.
            bool pencere = false;
            QTimer bakici;
            bakici.setInterval(10);
            QObject::connect(&bakici, &QTimer::timeout, [&] {
                if (auto* p = qobject_cast<PersonelTuketimiPenceresi*>(QApplication::activeModalWidget())) {
                    pencere = true;
                    p->reject();
                }
            });
            bakici.start();
            const QPoint orta = dugme->mapTo(&shell, dugme->rect().center());
            QTest::mouseClick(shell.windowHandle(), Qt::LeftButton, {}, orta);
            QCoreApplication::processEvents();
            EXPECT_TRUE(is.yapildi ? is.yapildi(shell) : pencere);
        }
    }
    Tema::sifirla();
}

} // namespace

// The lock screen at the program's smallest window, and the lock screen
// staying current while the register is locked.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/marka.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/cerceve/uyari_tarayici.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;

namespace {

void isle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QStringList yazilar(const QWidget* kutu)
{
    QStringList l;
    if (kutu)
        for (const QLabel* e : kutu->findChildren<QLabel*>())
            if (!e->text().isEmpty())
                l << e->text();
    return l;
}

// Whether the widget is drawn whole in the window: inside its rectangle and
// not cut by a scrolling viewport.
bool butunGorunur(QWidget* w)
{
    const QRect pencerede(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return w->isVisible() && w->window()->rect().contains(pencerede) && w->visibleRegion() == QRegion(w->rect());
}

class GirisYerlesim : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Tema::sifirla();
        marka::markaPaketiAyarla(Paket::ps);
        saat::serbest();
    }
    AppSettings a;
};

} // namespace

// Eight warnings at 1024 × 640 under the title bar: every key of the PIN pad
// and the whole warning box on screen, in every venue type; at full HD the
// box stays on the card. Without warnings the pad is whole as well.
TEST_F(GirisYerlesim, PinPadIsWholeAtTheSmallestWindowWithEightWarnings)
{
    a.isletmeAdi = u"Kule Oyun ve Simülatör Salonu"_s;
    auto d = DareStore::bos();
    d->ayarlar = &a;
    QStringList uyarilar;
    for (int i = 1; i <= 8; ++i)
        uyarilar << u"PS %1 · süresi doldu"_s.arg(i);
    for (const Paket p : {Paket::ps, Paket::net, Paket::pool, Paket::poolPs, Paket::psNet, Paket::poolNet,
                          Paket::multi, Paket::jova}) {
        SCOPED_TRACE(json::enumAdi(p).toStdString());
        for (const bool koyu : {false, true}) {
            zelvantoTheme(koyu ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(p)).uygula();
            marka::markaPaketiAyarla(p);
            QWidget pencere;
            auto* l = new QVBoxLayout(&pencere);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(0);
            l->addWidget(new PencereCubugu(a.isletmeAdi));
            auto* g = new GirisEkrani(*d, a, uyarilar);
            l->addWidget(g, 1);
            pencere.resize(1024, 640);
            pencere.show();
            isle();
            for (const QString& t : {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s,
                                     u"⌫"_s, u"0"_s, u"Giriş"_s})
                EXPECT_TRUE(butunGorunur(g->tusDugmesi(t))) << t.toStdString();
            ASSERT_NE(g->uyariKutusu(), nullptr);
            EXPECT_TRUE(butunGorunur(g->uyariKutusu()));
            EXPECT_TRUE(yazilar(g->uyariKutusu()).contains(u"ve 3 uyarı daha"_s));
            for (Secim* c : g->cipler())
                EXPECT_TRUE(butunGorunur(c));
            g->yenile({});
            isle();
            EXPECT_EQ(g->uyariKutusu(), nullptr);
            for (const QString& t : {u"7"_s, u"⌫"_s, u"0"_s, u"Giriş"_s})
                EXPECT_TRUE(butunGorunur(g->tusDugmesi(t))) << "without warnings " << t.toStdString();
            g->yenile(uyarilar);
            isle();

            pencere.resize(1920, 1080);
            isle();
            EXPECT_FALSE(g->uyarilarYanda());
            EXPECT_TRUE(butunGorunur(g->tusDugmesi(u"Giriş"_s)));
            EXPECT_TRUE(butunGorunur(g->uyariKutusu()));
        }
    }
}

// A table's time runs out behind the lock: the next scan puts it on the
// lock screen, and the digits typed so far stay. A user added meanwhile
// gets his chip.
TEST_F(GirisYerlesim, LockScreenFollowsTheScanAndTheUsersKeepingTheDigits)
{
    const Tarih t0 = Tarih::yerel(2026, 12, 14, 15, 0);
    saat::sabitle(t0);
    auto d = DareStore::demo();
    d->ayarlar = &a;
    const Station& ps = d->masalar.first();
    ASSERT_EQ(D::openSession(*d, ps, 2, std::nullopt, 60), std::nullopt);
    a.kilitle();
    AppShell shell(*d, a);
    shell.resize(1024, 608);
    shell.show();
    shell.uyarilariBaslat(std::nullopt);
    isle();
    GirisEkrani* g = shell.girisEkrani();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->uyariKutusu(), nullptr);
    g->tus(u"1"_s);
    g->tus(u"2"_s);

    saat::sabitle(t0.addMins(61));
    shell.uyariTarayici()->tara();
    isle();
    ASSERT_EQ(shell.girisEkrani(), g);
    ASSERT_NE(g->uyariKutusu(), nullptr);
    const QStringList satirlar = yazilar(g->uyariKutusu());
    EXPECT_EQ(satirlar.value(0), u"Bekleyen 1 uyarı"_s);
    EXPECT_TRUE(satirlar.contains(u"• "_s + ps.name + u" · süresi doldu"_s)) << satirlar.join(u'|').toStdString();
    EXPECT_EQ(g->girilen(), u"12"_s);

    Kullanici yeni;
    yeni.id = u"u9"_s;
    yeni.ad = u"Nazlı"_s;
    yeni.rol = Rol::kasiyer;
    a.kullanicilar.append(yeni);
    a.bildir();
    isle();
    QStringList cipler;
    for (const Secim* c : g->cipler())
        cipler << c->etiket();
    EXPECT_TRUE(cipler.contains(u"Nazlı · Kasiyer"_s)) << cipler.join(u'|').toStdString();
    EXPECT_EQ(g->girilen(), u"12"_s);

    // The table is dealt with: the box goes again.
    d->oturumlar.remove(ps.id);
    shell.uyariTarayici()->tara();
    isle();
    EXPECT_EQ(g->uyariKutusu(), nullptr);
    EXPECT_EQ(g->girilen(), u"12"_s);
}

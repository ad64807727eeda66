// Draws the shell offscreen in both brightnesses and two window sizes: the
// lock screen and the logged-in frame under the title bar, plus the shell's
// dialogs. With DARE_GORUNTU_KLASORU=/some/dir the pictures are written
// there for a person to look at; otherwise they are only drawn.

#include "goruntu_yardim.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/ayarlar/bos_baslat.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/cerceve/menu_paneli.h"
#include "features/shell/kisayollar.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/whatsapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CerceveGoruntu : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = DareStore::demo();
        d->ornekVeri = true;
        d->ayarlar = &a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
    }
    void TearDown() override
    {
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, ad, GetParam(), boyut);
        // No menu entry is cut at the menu's edge or shortened with an
        // ellipsis.
        if (QWidget* menu = w->findChild<QWidget*>(u"solMenu"_s)) {
            const QStringList kesik = goruntu::kaydirmaKesikleri(menu);
            EXPECT_TRUE(kesik.isEmpty()) << ad.toStdString() << ":\n  " << kesik.join(u"\n  "_s).toStdString();
        }
        for (const MenuSatirDugmesi* m : w->findChildren<MenuSatirDugmesi*>()) {
            if (m->isVisible()) {
                EXPECT_TRUE(m->yazisiSigar()) << ad.toStdString() << ": " << m->text().toStdString() << " in "
                                              << m->width();
            }
        }
    }

    // The window as the program shows it: title bar on top, shell below.
    std::unique_ptr<QWidget> pencere(AppShell*& shell)
    {
        auto w = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(w.get());
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        shell = new AppShell(*d, a);
        l->addWidget(new PencereCubugu(a.isletmeAdi));
        l->addWidget(shell, 1);
        return w;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_P(CerceveGoruntu, LockScreenAndFrame)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        const QString ek = u"_"_s + QString::number(boyut.width());
        // Each size starts in the brightness the pictures are named after:
        // the previous size ended by switching it.
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.kilitle();
        AppShell* shell = nullptr;
        auto w = pencere(shell);
        ciz(w.get(), u"kilit"_s + ek, boyut);
        ASSERT_NE(shell->girisEkrani(), nullptr);
        // Too many wrong PINs: the wait on the message line.
        for (int i = 0; i < 5; ++i)
            for (const QChar c : u"9999"_s)
                shell->girisEkrani()->tus(QString(c));
        ciz(w.get(), u"kilit_bekleme"_s + ek, boyut);

        a.girisYap(a.kullanicilar[0], u"1234"_s);
        a.modulDegistir(Modul::stok, true);
        kisayollar::ata(a.kisayollar, a.secili.ad, 9, DareIs::stok);
        shell->yenile();
        shell->sec(menu::sirasi(u"Gün Sonu"_s));
        shell->yenile();
        ciz(w.get(), u"cerceve"_s + ek, boyut);
        EXPECT_EQ(shell->girisEkrani(), nullptr);

        // A cashier's narrower menu.
        a.kullaniciDegistir(a.kullanicilar[1]);
        shell->yenile();
        ciz(w.get(), u"kasiyer"_s + ek, boyut);

        // The theme switched while running; the status bar with its user
        // reached by Tab.
        a.temaDegistir();
        shell->yenile();
        ciz(w.get(), u"tema_degisti"_s + ek, boyut);
        if (auto* durum = shell->findChild<DurumCubugu*>()) {
            QApplication::setActiveWindow(w.get());
            durum->kullaniciEtiketi()->setFocus(Qt::TabFocusReason);
            goruntu::resimKaydet(durum->grab().toImage(), u"durum_odakli"_s + ek + goruntu::tema(GetParam()));
            goruntu::denetle(durum, u"durum_odakli"_s + ek, !GetParam());
        }
    }
}

// The lock screen with eight waiting alerts, for a PlayStation hall and a
// simulator venue (the tallest logo), at both sizes.
TEST_P(CerceveGoruntu, LockScreenWithWarnings)
{
    QStringList uyarilar;
    for (int i = 1; i <= 8; ++i)
        uyarilar << (i % 2 ? u"PS %1 · süresi doldu"_s : u"PS %1 · personel çağırıyor"_s).arg(i);
    for (const Paket paket : {Paket::ps, Paket::jova}) {
        a.paket = paket;
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
            a.kilitle();
            AppShell* shell = nullptr;
            auto w = pencere(shell);
            auto* giris = new GirisEkrani(*d, a, uyarilar);
            shell->hide();
            w->layout()->addWidget(giris);
            ciz(w.get(), u"kilit_uyarili_"_s + json::enumAdi(paket) + u"_"_s + QString::number(boyut.width()), boyut);
        }
    }
}

TEST_P(CerceveGoruntu, Dialogs)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    a.secili = a.kullanicilar[2];
    a.kilitli = false;
    QFont pinYazisi;
    {
        OnayPenceresi p(*d, a, Yetki::indirim, u"PS 3 hesabından Kola silmek"_s, std::nullopt, false);
        ciz(&p, u"yetki_onayi"_s);
        pinYazisi = p.pinAlani()->font();
    }
    {
        OnayPenceresi p(*d, a, Yetki::indirim, u"PS 3 hesabından Kola silmek"_s, std::nullopt, false);
        p.cipler().first()->click();
        for (int i = 0; i < 5; ++i) {
            p.pinAlani()->setText(u"9999"_s);
            p.pinIleOnayla();
        }
        // The PIN field through the wait and after it, the next try made
        // with the mouse on "Onayla": focused, in its usual font, the digits
        // as they were typed; once that try is judged wrong they stand
        // selected, so the next PIN typed replaces them.
        const auto pinAlaniAyni = [&](const char* an, bool secili) {
            SCOPED_TRACE(an);
            const QLineEdit* pin = p.pinAlani();
            EXPECT_TRUE(pin->hasFocus());
            EXPECT_EQ(pin->selectedText(), secili ? u"9999"_s : QString());
            EXPECT_EQ(pin->text(), u"9999"_s);
            EXPECT_EQ(pin->cursorPosition(), 4);
            EXPECT_EQ(pin->font(), pinYazisi);
        };
        ciz(&p, u"onay_bekleme"_s);
        pinAlaniAyni("beklerken", false);
        saat::ilerletSn(31);
        QTest::mouseClick(p.onaylaDugmesi(), Qt::LeftButton);
        ciz(&p, u"onay_bekleme_sonrasi"_s);
        pinAlaniAyni("bekleme bitince", true);
    }
    {
        KisayolPenceresi p(a.kisayollar, u"Deniz"_s);
        ciz(&p, u"kisayol"_s);
    }
    {
        BosBaslatPenceresi p(true);
        ciz(&p, u"bos_baslat"_s);
    }
    {
        WhatsappPenceresi p(nullptr, u"Ali · masan hazır"_s, u"Merhaba Ali, masan hazır."_s, u"0532 12"_s);
        ciz(&p, u"whatsapp"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, CerceveGoruntu, ::testing::Values(false, true),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });

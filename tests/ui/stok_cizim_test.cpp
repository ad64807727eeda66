// Draws the stock screen's tabs, its dialogs and the notebook offscreen in
// both brightnesses and two window sizes, inside the shell's frame as the
// venue sees them. With DARE_GORUNTU_KLASORU=/some/dir the pictures are
// written there for a person to look at; otherwise they are only drawn.

#include "goruntu_yardim.h"
#include "stok_yardimci.h"

#include "data/parcalar/not_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/not_defteri/not_penceresi.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/marka.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/stok/personel_tuketimi.h"
#include "features/stok/sayim_penceresi.h"
#include "features/stok/sayim_sonuclari.h"
#include "features/stok/stok_giris_penceresi.h"
#include "features/stok/stok_screen.h"
#include "features/stok/urun_penceresi.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

class StokCizim : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = DareStore::demo();
        d->ornekVeri = false;
        d->ayarlar = &a;
        a.tema = GetParam() ? u"dark"_s : u"light"_s;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
        a.modulDegistir(Modul::stok, true);
        a.modulDegistir(Modul::notDefteri, true);
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
        // A venue's month: counts, staff consumption, notes.
        saat::sabitle(Tarih::yerel(2026, 11, 28, 22, 10));
        StokIslemleri::sayimKaydet(*d, {{u"kola"_s, 46}, {u"su"_s, 60}, {u"cips"_s, 9}});
        saat::sabitle(Tarih::yerel(2026, 12, 12, 9, 40));
        StokIslemleri::sayimKaydet(*d, {{u"kola"_s, 45}, {u"tost"_s, 18}, {u"enerji"_s, 24}, {u"su"_s, 57}});
        StokIslemleri::personelTuketimiYaz(*d, u"Kerem"_s, {{u"su"_s, 2}, {u"tost"_s, 1}});
        saat::sabitle(Tarih::yerel(2026, 12, 13, 19, 5));
        StokIslemleri::personelTuketimiYaz(*d, u"Selim"_s, {{u"kola"_s, 1}, {u"cay"_s, 3}});
        saat::sabitle(Tarih::yerel(2026, 11, 20, 18, 0));
        StokIslemleri::personelTuketimiYaz(*d, u"Kerem"_s, {{u"enerji"_s, 1}});
        Kullanici kerem = a.kullanicilar.value(1);
        saat::sabitle(Tarih::yerel(2026, 12, 14, 11, 0));
        NotIslemleri::notKaydet(*d, std::nullopt, false, kerem, u"Cips bitmek üzere, Pazartesi siparişe ekleyelim."_s,
                                false);
        saat::sabitle(Tarih::yerel(2026, 12, 14, 13, 20));
        NotIslemleri::notKaydet(*d, std::nullopt, true, a.kullanicilar[0],
                                u"Cuma akşamı turnuva var; 18:00'den sonra PS 3 ve PS 4 rezerve."_s, true);
        NotIslemleri::notKaydet(*d, std::nullopt, false, a.kullanicilar[0],
                                u"Kasa farkı için Kerem ile konuşulacak."_s, true);
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
    }
    void TearDown() override
    {
        d->ayarlar = nullptr;
        Tema::sifirla();
        marka::markaPaketiAyarla(u"ps"_s);
        saat::serbest();
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        if (boyut.isValid())
            w->resize(boyut);
        else
            w->adjustSize();
        w->show();
        bekle(3);
        goruntu::kaydetVeDenetle(w, ad, GetParam());
    }
    QString boyutAdi(QSize s) const { return QString::number(s.width()) + u'x' + QString::number(s.height()); }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

const QList<QSize> boyutlar{{1024, 640}, {1920, 1080}};

} // namespace

TEST_P(StokCizim, TheStockTabsInTheFrame)
{
    for (const QSize boyut : boyutlar) {
        AppShell shell(*d, a);
        shell.sec(menu::sirasi(u"Stok"_s));
        shell.yenile();
        auto* ekran = qobject_cast<StokScreen*>(shell.ekran());
        ASSERT_NE(ekran, nullptr);
        ciz(&shell, u"stok_urunler_"_s + boyutAdi(boyut), boyut);
        // The header's two outlined buttons and its filled one: one height.
        const auto* ekle = ekran->findChild<QPushButton*>(u"urunEkle"_s);
        ASSERT_NE(ekle, nullptr);
        for (const QString& ad : {u"sayimYap"_s, u"stokGirisi"_s}) {
            const auto* b = ekran->findChild<QPushButton*>(ad);
            ASSERT_NE(b, nullptr) << ad.toStdString();
            EXPECT_EQ(std::pair(b->y(), b->height()), std::pair(ekle->y(), ekle->height()))
                << ad.toStdString() << " " << boyutAdi(boyut).toStdString();
        }
        for (int sekme = 1; sekme < 3; ++sekme) {
            ekran->sekmeCipleri()[sekme]->click();
            ciz(&shell, (sekme == 1 ? u"stok_sayimlar_"_s : u"stok_personel_"_s) + boyutAdi(boyut), boyut);
        }
    }
}

TEST_P(StokCizim, TheNotebookForAManagerAndACashier)
{
    for (const QSize boyut : boyutlar)
        for (int kim : {0, 1}) {
            a.secili = a.kullanicilar[kim];
            AppShell shell(*d, a);
            shell.sec(menu::sirasi(u"Not defteri"_s));
            shell.yenile();
            ciz(&shell, (kim == 0 ? u"not_defteri_yonetici_"_s : u"not_defteri_kasiyer_"_s) + boyutAdi(boyut), boyut);
        }
}

TEST_P(StokCizim, TheDialogs)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    QWidget pencere;
    pencere.resize(1280, 800);
    {
        StokGirisPenceresi w(&pencere, *d, std::nullopt);
        w.barkodAlani()->setText(u"8690000000017"_s);
        ciz(&w, u"stok_girisi"_s);
        // The product list's arrow stands alone on the box's fill: inside
        // the border, the box's right end differs from the fill only in a
        // spot the size of an arrow, no frame around it.
        const QImage resim = w.urunListesi()->grab().toImage();
        const QRect ic = resim.rect().adjusted(1, 1, -1, -1);
        const QColor dolgu = DareRenk::c(renk().panel);
        QRect murekkep;
        for (int y = ic.top(); y <= ic.bottom(); ++y)
            for (int x = ic.right() - 35; x <= ic.right(); ++x) {
                const bool kose = x > ic.right() - 6 && (y < ic.top() + 6 || y > ic.bottom() - 6);
                const QColor c = resim.pixelColor(x, y);
                if (!kose && std::max({std::abs(c.red() - dolgu.red()), std::abs(c.green() - dolgu.green()),
                                       std::abs(c.blue() - dolgu.blue())}) > 12)
                    murekkep |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(murekkep.isEmpty()) << "no arrow";
        // An arrow pointing down: wider at its top than at its bottom.
        const auto genislik = [&](int y) {
            int n = 0;
            for (int x = murekkep.left(); x <= murekkep.right(); ++x) {
                const QColor c = resim.pixelColor(x, y);
                n += std::max({std::abs(c.red() - dolgu.red()), std::abs(c.green() - dolgu.green()),
                               std::abs(c.blue() - dolgu.blue())}) > 12;
            }
            return n;
        };
        EXPECT_GT(genislik(murekkep.top()), genislik(murekkep.bottom()) + 2);
        EXPECT_LE(murekkep.width(), 14) << murekkep.x() << "," << murekkep.y() << " in " << resim.width() << "x"
                                        << resim.height();
        EXPECT_LE(murekkep.height(), 10) << murekkep.x() << "," << murekkep.y() << " in " << resim.width() << "x"
                                         << resim.height();
    }
    {
        StokGirisPenceresi w(&pencere, *d, *DareIslemleri::urun(*d, u"kola"_s));
        ciz(&w, u"stok_girisi_urun"_s);
    }
    {
        UrunPenceresi w(&pencere, *d, *DareIslemleri::urun(*d, u"kola"_s), QString(), true, false);
        ciz(&w, u"urun_duzenle"_s);
    }
    {
        UrunPenceresi w(&pencere, *d, std::nullopt, u"8691234567890"_s, true, true);
        ciz(&w, u"urun_ekle"_s);
    }
    {
        SayimPenceresi w(&pencere, *d);
        w.resize(720, 520);
        w.show();
        // Two products counted, the cursor in a third.
        for (const auto& [id, adet] : {std::pair{u"kola"_s, u"40"_s}, std::pair{u"su"_s, u"55"_s},
                                       std::pair{u"tost"_s, QString()}}) {
            w.liste()->setFocus();
            w.liste()->setCurrentIndex(w.liste()->model()->index(w.satir(id), 2));
            bekle();
            if (auto* k = w.liste()->viewport()->findChild<SayiKutusu*>(); k && !adet.isEmpty())
                for (const QChar c : adet) {
                    QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
                    QApplication::sendEvent(k->alan(), &bas);
                }
        }
        ciz(&w, u"sayim"_s, QSize(720, 520));
    }
    {
        SayimDetayPenceresi w(&pencere, d->sayimlar.back());
        ciz(&w, u"sayim_detayi"_s);
    }
    {
        PersonelTuketimiPenceresi w(&pencere, *d, a);
        w._ekle(u"su"_s, 1);
        w._ekle(u"su"_s, 1);
        w._ekle(u"tost"_s, 1);
        w._yaz();
        ciz(&w, u"personel_tuketimi"_s);
    }
    // Over a 1024 × 640 window a basket of lines leaves the dialog, its
    // buttons and all, inside the window; the body scrolls.
    {
        QWidget kucuk;
        kucuk.resize(1024, 640);
        PersonelTuketimiPenceresi w(&kucuk, *d, a);
        for (const QString& id : {u"su"_s, u"tost"_s, u"kola"_s})
            w._ekle(id, 1);
        ciz(&w, u"personel_tuketimi_kucuk"_s);
        EXPECT_LE(w.height(), 640);
        const QPushButton* yaz = w.yazDugmesi();
        EXPECT_TRUE(w.rect().contains(QRect(yaz->mapTo(&w, QPoint(0, 0)), yaz->size())));
    }
    {
        NotPenceresi w(&pencere, d->notlar.back(), true);
        ciz(&w, u"not_penceresi"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, StokCizim, ::testing::Bool());

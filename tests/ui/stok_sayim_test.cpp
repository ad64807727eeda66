// Stock counts: the count dialog's fields, differences and footer, and what
// the stock screen does with a count: the store's correction, the results
// tab with its figures and the detail of one count.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/stok_islemleri.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/stok/hucre_tablosu.h"
#include "features/stok/sayim_penceresi.h"
#include "features/stok/sayim_sonuclari.h"
#include "features/stok/stok_screen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

class SayimTest : public StokFixture
{
protected:
    // Types into a product's count field as a cashier would: the cursor goes
    // to the row, the field opens, the digits go in.
    static void say(SayimPenceresi* w, const QString& id, const QString& metin)
    {
        const int r = w->satir(id);
        ASSERT_GE(r, 0) << id.toStdString();
        w->liste()->setFocus();
        w->liste()->setCurrentIndex(w->liste()->model()->index(r, 2));
        bekle();
        auto* k = w->liste()->viewport()->findChild<SayiKutusu*>();
        ASSERT_NE(k, nullptr);
        shell_test::temizleVeYaz(k->alan(), metin);
        if (metin.isEmpty())
            shell_test::tus(k->alan(), Qt::Key_Backspace);
    }
    StokScreen* ekranAc()
    {
        ekran = goster(new StokScreen(*d, a));
        return ekran;
    }
    // A count through the screen: the dialog is filled by `doldur`, the
    // detail that follows is read and closed.
    void sayimYap(std::function<void(SayimPenceresi*)> doldur)
    {
        dialogda<SayimPenceresi>([this, doldur](SayimPenceresi* w) {
            doldur(w);
            dialogda<SayimDetayPenceresi>([this](SayimDetayPenceresi* dp) {
                detayBaslik = dp->windowTitle();
                detay.clear();
                for (int r = 0; r < dp->tablo()->satirSayisi(); ++r) {
                    QStringList s;
                    for (int c = 0; c < 6; ++c)
                        s << dp->tablo()->hucre(r, c).metin;
                    detay << s;
                }
                detayFarkRenkleri.clear();
                for (int r = 0; r + 1 < dp->tablo()->satirSayisi(); ++r)
                    detayFarkRenkleri << dp->tablo()->hucre(r, 3).renk.value_or(0);
                dp->accept();
            });
            w->kaydetDugmesi()->click();
        });
        shell_test::tikla(ekran->sayimDugmesi());
        bekle();
    }
    QStringList tabloSatiri(int r) const
    {
        QStringList s;
        for (int c = 0; c < 7; ++c)
            s << ekran->sayimlar()->tablo()->hucre(r, c).metin;
        return s;
    }
    QStringList kart(const QString& ad) const
    {
        auto* k = ekran->sayimlar()->kartlar()->findChild<QWidget*>(ad);
        return k ? yazilar(k) : QStringList{};
    }
    QRgb kartRengi(const QString& ad) const
    {
        auto* k = ekran->sayimlar()->kartlar()->findChild<QWidget*>(ad);
        return k->findChildren<QLabel*>().at(1)->palette().color(QPalette::WindowText).rgba();
    }

    StokScreen* ekran = nullptr;
    QString detayBaslik;
    QList<QStringList> detay;
    QList<QRgb> detayFarkRenkleri;
};

} // namespace

TEST_F(SayimTest, TheDialogsFieldsDifferencesAndFooter)
{
    SayimPenceresi w(pencere.get(), *d);
    w.show();
    bekle();
    // Active tracked products only, by name.
    QStringList adlar;
    for (int r = 0; r < w.liste()->model()->rowCount(); ++r)
        adlar << w.liste()->model()->index(r, 0).data().toString();
    EXPECT_EQ(adlar, (QStringList{u"Cips"_s, u"Kaşarlı tost"_s, u"Kola"_s, u"Su"_s}));
    EXPECT_EQ(w.liste()->model()->index(2, 1).data().toString(), u"Kayıtta 48"_s);

    const DareRenk& r = renk();
    struct Adim
    {
        const char* ne;
        QString id, metin;
        QString fark;        // the row's difference afterwards
        std::optional<QRgb> renk;
        QString alt;         // the footer afterwards
    };
    const QList<Adim> adimlar = {
        {"kayıttaki kadar", u"kola"_s, u"48"_s, QString(), {}, u"1 ürün sayıldı · 0 farklı"_s},
        {"5 kayıtta, 0 sayıldı", u"tost"_s, u"0"_s, u"-5"_s, r.uyari, u"2 ürün sayıldı · 1 farklı"_s},
        {"60 kayıtta, 62 sayıldı", u"su"_s, u"62"_s, u"+2"_s, r.basari, u"3 ürün sayıldı · 2 farklı"_s},
        {"eksi stoğa 0", u"cips"_s, u"0"_s, u"+2"_s, r.basari, u"4 ürün sayıldı · 3 farklı"_s},
        {"boşaltılan çıkar", u"su"_s, QString(), QString(), {}, u"3 ürün sayıldı · 2 farklı"_s},
        // A minus is not taken: the field reports nothing, so the product
        // is no longer counted.
        {"eksi yazılmaz", u"kola"_s, u"-4"_s, QString(), {}, u"2 ürün sayıldı · 2 farklı"_s},
    };
    EXPECT_TRUE(w.altYazi()->text().isEmpty());
    EXPECT_FALSE(w.kaydetDugmesi()->isEnabled());
    for (const Adim& c : adimlar) {
        say(&w, c.id, c.metin);
        const int s = w.satir(c.id);
        EXPECT_EQ(w.fark(s), c.fark) << c.ne;
        if (c.renk) {
            EXPECT_EQ(w.farkRengi(s), *c.renk) << c.ne;
        }
        EXPECT_EQ(w.altYazi()->text(), c.alt) << c.ne;
        EXPECT_TRUE(w.kaydetDugmesi()->isEnabled()) << c.ne;
    }
    w.kaydetDugmesi()->click();
    ASSERT_TRUE(w.sonuc().has_value());
    EXPECT_EQ(*w.sonuc(), (StokIslemleri::UrunAdetleri{{u"cips"_s, 0}, {u"tost"_s, 0}}));
}

TEST_F(SayimTest, AKeystrokeRedrawsItsRowAndEnterGoesDown)
{
    SayimPenceresi w(pencere.get(), *d);
    w.show();
    bekle();
    QSignalSpy degisen(w.liste()->model(), &QAbstractItemModel::dataChanged);
    say(&w, u"tost"_s, u"12"_s);
    ASSERT_EQ(degisen.size(), 2); // one per digit
    for (const QList<QVariant>& e : degisen) {
        EXPECT_EQ(e[0].toModelIndex().row(), 1);
        EXPECT_EQ(e[1].toModelIndex().row(), 1);
    }
    auto* k = w.liste()->viewport()->findChild<SayiKutusu*>();
    shell_test::tus(k->alan(), Qt::Key_Return);
    bekle();
    EXPECT_TRUE(w.isVisible()) << "Enter saved the count";
    EXPECT_EQ(w.liste()->currentIndex().row(), 2);
    EXPECT_EQ(w.liste()->currentIndex().column(), 2);
    // The store changed meanwhile: a row is read anew when it is typed in.
    StokIslemleri::stokDus(*d, u"kola"_s, 1, u"A-1"_s, saat::simdi());
    say(&w, u"kola"_s, u"47"_s);
    EXPECT_EQ(w.liste()->model()->index(2, 1).data().toString(), u"Kayıtta 47"_s);
    EXPECT_EQ(w.altYazi()->text(), u"2 ürün sayıldı · 1 farklı"_s);
}

TEST_F(SayimTest, ACountThatAgreesChangesNothing)
{
    ekranAc();
    // Started from another tab, it ends on the results tab alone.
    shell_test::tikla(ekran->sekmeCipleri()[2]);
    bekle();
    sayimYap([](SayimPenceresi* w) {
        say(w, u"kola"_s, u"48"_s);
        say(w, u"tost"_s, u"5"_s);
    });
    EXPECT_EQ(p(u"kola"_s)->stok, 48);
    EXPECT_EQ(p(u"tost"_s)->stok, 5);
    EXPECT_EQ(bildirimSayisi(u"stok_sayimi"_s), 0);
    EXPECT_EQ(ekran->sekme(), StokScreen::Sekme::sayimlar);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ekran->sekmeCipleri()[i]->secili(), i == 1);
    }
    EXPECT_EQ(ekran->sekmeCipleri()[1]->etiket(), u"Sayım sonuçları (1)"_s);
    EXPECT_EQ(detayBaslik, u"Sayım · 09.03 14:30 · Deniz"_s);
    EXPECT_EQ(detay.size(), 3);
    EXPECT_EQ(detay[0][3], u"tuttu"_s);
    EXPECT_EQ(detay[1][3], u"tuttu"_s);
    EXPECT_EQ(detayFarkRenkleri, (QList<QRgb>{renk().basari, renk().basari}));
    EXPECT_EQ(detay[2], (QStringList{u"TOPLAM"_s, QString(), QString(), u"−0 / +0"_s, u"0 TL"_s, u"0 TL"_s}));
    EXPECT_EQ(tabloSatiri(0), (QStringList{u"09.03 14:30"_s, u"Deniz"_s, u"2 (0 farklı)"_s, u"—"_s, u"—"_s,
                                           u"0 TL"_s, u"0 TL"_s}));
    HucreTablosu* t = ekran->sayimlar()->tablo();
    EXPECT_EQ(t->hucre(0, 3).renk, renk().yaziSoluk);
    EXPECT_EQ(t->hucre(0, 5).renk, renk().basari);
    EXPECT_EQ(t->hucre(0, 6).renk, renk().basari);
}

TEST_F(SayimTest, ShortageAndSurplusAtCost)
{
    Product kola = *p(u"kola"_s);
    kola.maliyet = 1000;
    Product tost = *p(u"tost"_s);
    tost.maliyet = 2500;
    StokIslemleri::_urunYaz(*d, kola);
    StokIslemleri::_urunYaz(*d, tost);
    ekranAc();
    sayimYap([](SayimPenceresi* w) {
        say(w, u"kola"_s, u"51"_s); // 3 above
        say(w, u"tost"_s, u"3"_s);  // 2 below
    });
    EXPECT_EQ(p(u"kola"_s)->stok, 51);
    EXPECT_EQ(p(u"tost"_s)->stok, 3);
    EXPECT_EQ(d->stokHareketleri.back().aciklama, u"Sayım 09.03.2026: 48 → 51"_s);
    EXPECT_EQ(bildirimSayisi(u"stok_sayimi"_s), 1);

    // The largest loss at cost first.
    ASSERT_EQ(detay.size(), 3);
    EXPECT_EQ(detay[0], (QStringList{u"Kaşarlı tost"_s, u"5"_s, u"3"_s, u"-2"_s, u"−50 TL"_s, u"−190 TL"_s}));
    EXPECT_EQ(detay[1], (QStringList{u"Kola"_s, u"48"_s, u"51"_s, u"+3"_s, u"30 TL"_s, u"135 TL"_s}));
    EXPECT_EQ(detay[2], (QStringList{u"TOPLAM"_s, QString(), QString(), u"−2 / +3"_s, u"−20 TL"_s, u"−55 TL"_s}));
    EXPECT_EQ(detayFarkRenkleri, (QList<QRgb>{renk().uyari, renk().ana}));

    EXPECT_EQ(tabloSatiri(0), (QStringList{u"09.03 14:30"_s, u"Deniz"_s, u"2 (2 farklı)"_s, u"−2 adet"_s,
                                           u"+3 adet"_s, u"−20 TL"_s, u"−55 TL"_s}));
    HucreTablosu* t = ekran->sayimlar()->tablo();
    EXPECT_EQ(t->hucre(0, 3).renk, renk().uyari);
    EXPECT_EQ(t->hucre(0, 4).renk, renk().ana);
    EXPECT_EQ(t->hucre(0, 5).renk, renk().uyari);
    EXPECT_EQ(t->hucre(0, 5).kalinlik, 800);
    EXPECT_EQ(kart(u"sayimKarti"_s), (QStringList{u"Sayım"_s, u"1"_s, u"Son: 09.03 14:30"_s}));
    EXPECT_EQ(kart(u"buAyKarti"_s), (QStringList{u"Bu ay stok farkı (alış)"_s, u"−20 TL"_s, u"1 sayım"_s}));
    EXPECT_EQ(kartRengi(u"buAyKarti"_s), renk().uyari);
    EXPECT_EQ(kart(u"kacanKarti"_s), (QStringList{u"Bu ay kaçan satış"_s, u"55 TL"_s, u"Eksik ürünlerin satış değeri"_s}));
    EXPECT_EQ(kartRengi(u"kacanKarti"_s), renk().uyari);
    EXPECT_EQ(kart(u"hepsiKarti"_s), (QStringList{u"Bütün sayımlar (alış)"_s, u"−20 TL"_s}));

    // A row of the table opens its detail again.
    bool acildi = false;
    dialogda<SayimDetayPenceresi>([&](SayimDetayPenceresi* dp) {
        acildi = dp->windowTitle() == u"Sayım · 09.03 14:30 · Deniz"_s;
        dp->accept();
    });
    t->satiraDokununca(0);
    bekle();
    EXPECT_TRUE(acildi);
}

TEST_F(SayimTest, ProductsDeletedWhileCounting)
{
    ekranAc();
    sayimYap([this](SayimPenceresi* w) {
        say(w, u"kola"_s, u"40"_s);
        d->urunler.removeIf([](const Product& u) { return u.id == u"kola"_s; });
        Q_EMIT d->degisti();
    });
    ASSERT_EQ(d->sayimlar.size(), 1);
    EXPECT_TRUE(d->sayimlar[0].satirlar.isEmpty());
    EXPECT_EQ(bildirimSayisi(u"stok_sayimi"_s), 0);
    EXPECT_EQ(tabloSatiri(0).value(2), u"0 (0 farklı)"_s);
    ASSERT_EQ(detay.size(), 1);
    EXPECT_EQ(detay[0], (QStringList{u"TOPLAM"_s, QString(), QString(), u"−0 / +0"_s, u"0 TL"_s, u"0 TL"_s}));
}

TEST_F(SayimTest, ThisMonthsCardsByTheCalendar)
{
    SayimKaydi gecen;
    gecen.id = u"sy1"_s;
    gecen.tarih = Tarih::yerel(2026, 2, 28, 23, 59);
    gecen.kasiyer = u"Kerem"_s;
    gecen.satirlar = {{u"kola"_s, u"Kola"_s, 10, 9, 1000, 4500}};
    SayimKaydi buAy = gecen;
    buAy.id = u"sy2"_s;
    buAy.tarih = Tarih::yerel(2026, 3, 1, 0, 0);
    // A surplus only: the lost sales card stays at zero, uncoloured.
    buAy.satirlar = {{u"su"_s, u"Su"_s, 10, 12, 400, 1200}};
    d->sayimlar.ekle(gecen);
    d->sayimlar.ekle(buAy);
    ekranAc();
    shell_test::tikla(ekran->sekmeCipleri()[1]);
    bekle();
    EXPECT_EQ(ekran->sekmeCipleri()[1]->etiket(), u"Sayım sonuçları (2)"_s);
    EXPECT_EQ(kart(u"sayimKarti"_s), (QStringList{u"Sayım"_s, u"2"_s, u"Son: 01.03 00:00"_s}));
    EXPECT_EQ(kart(u"buAyKarti"_s), (QStringList{u"Bu ay stok farkı (alış)"_s, u"+8 TL"_s, u"1 sayım"_s}));
    EXPECT_EQ(kartRengi(u"buAyKarti"_s), renk().ana);
    EXPECT_EQ(kart(u"kacanKarti"_s).value(1), u"0 TL"_s);
    EXPECT_EQ(kartRengi(u"kacanKarti"_s), renk().yazi);
    EXPECT_EQ(kart(u"hepsiKarti"_s).value(1), u"−2 TL"_s);
    // Newest first.
    EXPECT_EQ(tabloSatiri(0).value(0), u"01.03 00:00"_s);
    EXPECT_EQ(tabloSatiri(1).value(0), u"28.02 23:59"_s);
}

TEST_F(SayimTest, NothingIsSavedWithoutACountOrAScreen)
{
    ekranAc();
    // Cancelled.
    dialogda<SayimPenceresi>([](SayimPenceresi* w) {
        say(w, u"kola"_s, u"40"_s);
        w->vazgecDugmesi()->click();
    });
    shell_test::tikla(ekran->sayimDugmesi());
    bekle();
    EXPECT_TRUE(d->sayimlar.isEmpty());
    EXPECT_EQ(ekran->sekme(), StokScreen::Sekme::urunler);
    // The screen went while the dialog was open.
    QPointer<StokScreen> g(ekran);
    dialogda<SayimPenceresi>([this](SayimPenceresi* w) {
        say(w, u"kola"_s, u"40"_s);
        ekran->deleteLater();
        bekle();
        w->kaydetDugmesi()->click();
    });
    shell_test::tikla(ekran->sayimDugmesi());
    bekle();
    EXPECT_TRUE(g.isNull());
    EXPECT_TRUE(d->sayimlar.isEmpty());
    EXPECT_EQ(p(u"kola"_s)->stok, 48);
}

// The product dialog: what it starts with, when "Kaydet" may be pressed,
// the price permission, barcodes typed or scanned (with the comma split),
// the latest movements, and what a save hands to the store.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/stok_islemleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/stok/hucre_tablosu.h"
#include "features/stok/stok_screen.h"
#include "features/stok/urun_penceresi.h"
#include "features/stok/urunler_sekmesi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

class UrunPenceresiTest : public StokFixture
{
protected:
    // The dialog before the window that holds it.
    void TearDown() override
    {
        w.reset();
        StokFixture::TearDown();
    }
    UrunPenceresi* ac(const std::optional<Product>& u, const QString& barkod = QString(), bool kaydeder = true,
                      bool fiyat = true)
    {
        w = std::make_unique<UrunPenceresi>(pencere.get(), *d, u, barkod, kaydeder, fiyat);
        w->show();
        bekle();
        return w.get();
    }
    void barkodGir(const QString& metin)
    {
        shell_test::temizleVeYaz(w->barkodAlani(), metin);
        shell_test::tus(w->barkodAlani(), Qt::Key_Return);
        bekle();
    }
    Product kaydet()
    {
        EXPECT_TRUE(w->kaydetDugmesi()->isEnabled());
        w->kaydetDugmesi()->click();
        EXPECT_TRUE(w->sonuc().has_value());
        return w->sonuc().value_or(Product{});
    }
    std::unique_ptr<UrunPenceresi> w;
};

} // namespace

TEST_F(UrunPenceresiTest, ANewProductFromAScannedCode)
{
    ac(std::nullopt, u"8691234567890"_s);
    EXPECT_EQ(w->windowTitle(), u"Ürün ekle"_s);
    EXPECT_EQ(w->barkodlar(), QStringList{u"8691234567890"_s});
    EXPECT_EQ(w->kategori(), u"İçecek"_s);
    EXPECT_TRUE(w->stokTakibiKutusu()->isChecked());
    EXPECT_EQ(w->acilisKutusu()->metin(), u"0"_s);
    EXPECT_EQ(w->kritikKutusu()->metin(), u"5"_s);
    EXPECT_FALSE(w->kaydetDugmesi()->isEnabled());
    // The fixed categories, then the venue's own in product order.
    EXPECT_EQ(w->kategoriSecenekleri(), (QStringList{u"İçecek"_s, u"Sıcak"_s, u"Yiyecek"_s, u"Atıştırmalık"_s,
                                                     u"Tatlı"_s, u"Sigara"_s, u"Aksesuar"_s, u"Diğer"_s}));

    shell_test::yaz(w->adKutusu()->satirAlani(), u" Ayran "_s);
    shell_test::yaz(w->fiyatKutusu()->alan(), u"1.500,50"_s);
    shell_test::yaz(w->acilisKutusu()->alan(), u"2"_s);
    const Product u = kaydet();
    EXPECT_TRUE(u.id.startsWith(u'u'));
    EXPECT_EQ(u.name, u"Ayran"_s);
    EXPECT_EQ(u.price, 150050);
    EXPECT_EQ(u.maliyet, 0);
    EXPECT_EQ(u.kategori, u"İçecek"_s);
    EXPECT_EQ(u.barkod, u"8691234567890"_s);
    EXPECT_EQ(u.stok, 2);
    EXPECT_EQ(u.kritikStok, 5);
    EXPECT_TRUE(u.stokTakibi && u.hizli && u.aktif);
}

TEST_F(UrunPenceresiTest, WhenKaydetMayBePressed)
{
    struct Durum
    {
        const char* ne;
        QString ad, fiyat, maliyet;
        bool kaydeder;
        bool etkin;
    };
    const QList<Durum> durumlar = {
        {"ad ve fiyat", u"Ayran"_s, u"15"_s, QString(), true, true},
        {"boşluk ad", u"   "_s, u"15"_s, QString(), true, false},
        {"fiyat 0", u"Ayran"_s, u"0"_s, QString(), true, false},
        {"fiyat boş", u"Ayran"_s, QString(), QString(), true, false},
        {"okunmayan fiyat", u"Ayran"_s, u"1.50,00"_s, QString(), true, false},
        {"okunmayan alış", u"Ayran"_s, u"15"_s, u"7,5,0"_s, true, false},
        {"kayıt yetkisi yok", u"Ayran"_s, u"15"_s, QString(), false, false},
    };
    for (const Durum& c : durumlar) {
        ac(std::nullopt, QString(), c.kaydeder);
        shell_test::yaz(w->adKutusu()->satirAlani(), c.ad);
        shell_test::yaz(w->fiyatKutusu()->alan(), c.fiyat);
        shell_test::yaz(w->maliyetKutusu()->alan(), c.maliyet);
        EXPECT_EQ(w->kaydetDugmesi()->isEnabled(), c.etkin) << c.ne;
    }
}

TEST_F(UrunPenceresiTest, EmptiedFieldsSaveZero)
{
    ac(*p(u"kola"_s));
    EXPECT_EQ(w->windowTitle(), u"Kola · düzenle"_s);
    EXPECT_EQ(w->maliyetKutusu()->metin(), u"22"_s);
    shell_test::temizleVeYaz(w->kritikKutusu()->alan(), QString());
    shell_test::temizleVeYaz(w->maliyetKutusu()->alan(), QString());
    const Product u = kaydet();
    EXPECT_EQ(u.id, u"kola"_s);
    EXPECT_EQ(u.kritikStok, 0);
    EXPECT_EQ(u.maliyet, 0);
    EXPECT_EQ(u.price, 4500);
}

TEST_F(UrunPenceresiTest, BarcodesAsTypedOrScanned)
{
    ac(*p(u"su"_s));
    EXPECT_EQ(w->barkodlar(), (QStringList{u"8690000000024"_s, u"SU-1"_s}));
    // Already in the list: nothing changes, the text stays.
    barkodGir(u"SU-1"_s);
    EXPECT_EQ(w->barkodlar(), (QStringList{u"8690000000024"_s, u"SU-1"_s}));
    EXPECT_EQ(w->barkodAlani()->text(), u"SU-1"_s);
    EXPECT_TRUE(w->isVisible()) << "Enter in the barcode field saved the dialog";
    // A comma would make two barcodes of one in the stored text: the list
    // shows the pieces that will be stored.
    barkodGir(u" 111, 222,,SU-1 ,"_s);
    EXPECT_EQ(w->barkodlar(), (QStringList{u"8690000000024"_s, u"SU-1"_s, u"111"_s, u"222"_s}));
    EXPECT_TRUE(w->barkodAlani()->text().isEmpty());
    // A chip's button removes its code.
    QList<QToolButton*> sil = w->findChildren<QToolButton*>(u"barkodSil"_s);
    ASSERT_EQ(sil.size(), 4);
    sil[0]->click();
    bekle();
    EXPECT_EQ(w->barkodlar(), (QStringList{u"SU-1"_s, u"111"_s, u"222"_s}));
    // Text left in the field is added on saving, split the same way.
    shell_test::yaz(w->barkodAlani(), u"333,444"_s);
    const Product u = kaydet();
    EXPECT_EQ(u.barkod, u"SU-1,111,222,333,444"_s);
    EXPECT_EQ(u.barkodlar(), (QStringList{u"SU-1"_s, u"111"_s, u"222"_s, u"333"_s, u"444"_s}));
}

TEST_F(UrunPenceresiTest, CategoryChipsAndTheFreeField)
{
    ac(*p(u"tost"_s));
    // The venue's own categories come after the fixed ones.
    EXPECT_TRUE(w->kategoriSecenekleri().contains(u"Yiyecek"_s));
    for (Secim* c : w->kategoriCipleri()) {
        EXPECT_EQ(c->secili(), c->etiket() == u"Yiyecek"_s);
    }
    for (Secim* c : w->kategoriCipleri())
        if (c->etiket() == u"Tatlı"_s)
            shell_test::tikla(c);
    EXPECT_EQ(w->kategori(), u"Tatlı"_s);
    EXPECT_EQ(w->kategoriKutusu()->metin(), u"Tatlı"_s);
    shell_test::temizleVeYaz(w->kategoriKutusu()->satirAlani(), u"  Kahve "_s);
    EXPECT_EQ(w->kategori(), u"Kahve"_s);
    for (Secim* c : w->kategoriCipleri()) {
        EXPECT_FALSE(c->secili());
    }
    const Product u = kaydet();
    EXPECT_EQ(u.kategori, u"Kahve"_s);
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, u), std::nullopt);
    ac(std::nullopt);
    EXPECT_EQ(w->kategoriSecenekleri().last(), u"Kahve"_s);
    // A category emptied out is saved as "Diğer".
    shell_test::yaz(w->adKutusu()->satirAlani(), u"Simit"_s);
    shell_test::yaz(w->fiyatKutusu()->alan(), u"20"_s);
    shell_test::temizleVeYaz(w->kategoriKutusu()->satirAlani(), u" "_s);
    EXPECT_EQ(kaydet().kategori, u"Diğer"_s);
}

TEST_F(UrunPenceresiTest, StockStaysWhatTheStoreHolds)
{
    ac(*p(u"kola"_s));
    EXPECT_EQ(w->acilisKutusu(), nullptr);
    EXPECT_TRUE(yazilar(w.get()).contains(u"Stok: 48"_s));
    // A sale while the dialog is open, then tracking switched off and on.
    StokIslemleri::stokDus(*d, u"kola"_s, 2, u"A-1"_s, saat::simdi());
    w->stokTakibiKutusu()->click();
    w->stokTakibiKutusu()->click();
    const Product u = kaydet();
    EXPECT_TRUE(u.stokTakibi);
    ASSERT_EQ(StokIslemleri::urunKaydet(*d, u), std::nullopt);
    EXPECT_EQ(p(u"kola"_s)->stok, 46);
    // Switched off, the fields hide but are saved as entered.
    ac(std::nullopt);
    shell_test::yaz(w->adKutusu()->satirAlani(), u"Çekirdek"_s);
    shell_test::yaz(w->fiyatKutusu()->alan(), u"20"_s);
    shell_test::yaz(w->acilisKutusu()->alan(), u"3"_s);
    w->stokTakibiKutusu()->click();
    EXPECT_FALSE(w->acilisKutusu()->isVisible());
    const Product c = kaydet();
    EXPECT_FALSE(c.stokTakibi);
    EXPECT_EQ(c.stok, 3);
    EXPECT_EQ(c.kritikStok, 5);
}

TEST_F(UrunPenceresiTest, OnlyTheNewestEightMovements)
{
    // Ten movements booked out of time order, the way a clock put right
    // leaves them: the list goes by time.
    const int gunler[] = {5, 3, 9, 1, 7, 2, 10, 4, 8, 6};
    for (int i = 0; i < 10; ++i) {
        saat::sabitle(Tarih::yerel(2026, 3, gunler[i], 9, 5));
        if (gunler[i] == 10)
            StokIslemleri::stokGirisi(*d, u"su"_s, 12, u"Fatura"_s);
        else if (gunler[i] == 8)
            StokIslemleri::fireYaz(*d, u"su"_s, 3);
        else
            StokIslemleri::sayimYap(*d, u"su"_s, 100 + i * 10, QString());
    }
    ac(*p(u"su"_s));
    ASSERT_NE(w->hareketler(), nullptr);
    const QList<QLabel*> adetler = w->hareketler()->findChildren<QLabel*>(u"hareketAdedi"_s);
    ASSERT_EQ(adetler.size(), UrunPenceresi::enFazlaHareket);
    const QStringList l = yazilar(w->hareketler());
    // The heading, then time, count and kind per movement, newest first.
    EXPECT_EQ(l.mid(1, 3), (QStringList{u"10.03 09:05"_s, u"+12"_s, u"Stok girişi (alış) · Fatura"_s}));
    EXPECT_EQ(l.mid(7, 3), (QStringList{u"08.03 09:05"_s, u"-3"_s, u"Fire / bozuk"_s}));
    EXPECT_EQ(l.value(l.size() - 3), u"03.03 09:05"_s);
    EXPECT_FALSE(l.contains(u"02.03 09:05"_s));
    EXPECT_FALSE(l.contains(u"01.03 09:05"_s));
    const DareRenk& r = renk();
    for (QLabel* e : adetler) {
        EXPECT_EQ(e->palette().color(QPalette::WindowText).rgba(), e->text().startsWith(u'+') ? r.basari : r.uyari)
            << e->text().toStdString();
    }

    // A product without movements shows no heading.
    ac(*p(u"tost"_s));
    EXPECT_EQ(w->hareketler(), nullptr);
}

TEST_F(UrunPenceresiTest, ThePricePermissionFromTheScreen)
{
    girisYap(u"Kerem"_s); // stock right, no price right
    auto* ekran = goster(new StokScreen(*d, a));
    bool kola = false, yeni = false;
    dialogda<UrunPenceresi>([&](UrunPenceresi* u) {
        kola = true;
        EXPECT_FALSE(u->fiyatKutusu()->alan()->isEnabled());
        EXPECT_NE(u->findChild<QLabel*>(u"fiyatYetkisiYok"_s), nullptr);
        // The cost may still change, and the price stays.
        shell_test::temizleVeYaz(u->maliyetKutusu()->alan(), u"25"_s);
        u->kaydetDugmesi()->click();
    });
    ekran->urunler()->tablo()->satiraDokununca(2); // Kola
    bekle();
    EXPECT_TRUE(kola);
    EXPECT_EQ(p(u"kola"_s)->maliyet, 2500);
    EXPECT_EQ(p(u"kola"_s)->price, 4500);

    dialogda<UrunPenceresi>([&](UrunPenceresi* u) {
        yeni = true;
        EXPECT_TRUE(u->fiyatKutusu()->alan()->isEnabled());
        EXPECT_EQ(u->findChild<QLabel*>(u"fiyatYetkisiYok"_s), nullptr);
        u->reject();
    });
    ekran->ekleDugmesi()->click();
    bekle();
    EXPECT_TRUE(yeni);
}

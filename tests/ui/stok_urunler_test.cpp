// The stock screen's products tab as staff use it: the filters, the four
// figures, the table's cells, a scanner's Enter in the search box, stock-in
// and waste, and what a user without the stock right may do.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/stok_islemleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yapi_taslari.h"
#include "features/stok/hucre_tablosu.h"
#include "features/stok/stok_giris_penceresi.h"
#include "features/stok/stok_screen.h"
#include "features/stok/urun_penceresi.h"
#include "features/stok/urunler_sekmesi.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

class StokUrunler : public StokFixture
{
protected:
    StokScreen* ekranAc()
    {
        ekran = goster(new StokScreen(*d, a));
        return ekran;
    }
    UrunlerSekmesi* sekme() const { return ekran->urunler(); }
    HucreTablosu* tablo() const { return sekme()->tablo(); }

    QStringList listelenen() const
    {
        QStringList l;
        for (const Product& u : sekme()->listelenenler())
            l << u.name;
        return l;
    }
    void cip(const QString& etiket)
    {
        for (Secim* c : sekme()->cipler())
            if (c->etiket() == etiket) {
                shell_test::tikla(c);
                bekle();
                return;
            }
        ADD_FAILURE() << "çip yok: " << etiket.toStdString();
    }
    void ara(const QString& metin)
    {
        QLineEdit* e = sekme()->aramaAlani();
        e->setFocus();
        shell_test::temizleVeYaz(e, metin);
        bekle();
    }
    int satir(const QString& ad) const
    {
        for (int r = 0; r < tablo()->satirSayisi(); ++r)
            if (tablo()->hucre(r, 0).metin == ad)
                return r;
        return -1;
    }
    void simgeTikla(const QString& ad, int simge)
    {
        const int r = satir(ad);
        ASSERT_GE(r, 0) << ad.toStdString();
        tablo()->scrollTo(tablo()->model()->index(r, 0));
        QTest::mouseClick(tablo()->viewport(), Qt::LeftButton, {}, tablo()->simgeAlani(r, 7, simge).center());
    }
    QStringList kart(const QString& ad) const
    {
        auto* k = sekme()->kartlar()->findChild<QWidget*>(ad);
        return k ? yazilar(k) : QStringList{};
    }
    QRgb kartDegerRengi(const QString& ad) const
    {
        auto* k = sekme()->kartlar()->findChild<QWidget*>(ad);
        const QList<QLabel*> l = k->findChildren<QLabel*>();
        return l.at(1)->palette().color(QPalette::WindowText).rgba();
    }

    StokScreen* ekran = nullptr;
};

} // namespace

TEST_F(StokUrunler, FiltersAsATable)
{
    ekranAc();
    struct Durum
    {
        const char* ne;
        std::function<void()> yap;
        QStringList beklenen;
    };
    // Each case starts from the filters the one before left.
    const QList<Durum> durumlar = {
        {"hepsi, ad sırası (büyük harf önce)", [] {},
         {u"Cips"_s, u"Kaşarlı tost"_s, u"Kola"_s, u"Su"_s, u"Çay"_s}},
        {"pasifler yalnız", [this] { cip(u"Pasifler"_s); }, {u"Eski gazoz"_s}},
        {"pasif ve kritik (7 > 2)", [this] { cip(u"Kritik"_s); }, {}},
        {"kritik, eşitlik dahil", [this] { cip(u"Pasifler"_s); }, {u"Cips"_s, u"Kaşarlı tost"_s}},
        {"kritik ve İçecek", [this] { cip(u"İçecek"_s); }, {}},
        {"İçecek", [this] { cip(u"Kritik"_s); }, {u"Kola"_s, u"Su"_s}},
        {"aynı kategori yeniden: hepsi", [this] { cip(u"İçecek"_s); },
         {u"Cips"_s, u"Kaşarlı tost"_s, u"Kola"_s, u"Su"_s, u"Çay"_s}},
        {"ad, büyük küçük harf", [this] { ara(u"  KOLA "_s); }, {u"Kola"_s}},
        {"barkodun bir parçası", [this] { ara(u"0000031"_s); }, {u"Cips"_s}},
        {"ikinci barkod", [this] { ara(u"8690000000024"_s); }, {u"Su"_s}},
        {"barkod olduğu gibi karşılaştırılır", [this] { ara(u"SU-1"_s); }, {}},
        {"arama ve kategori", [this] {
             ara(u"s"_s);
             cip(u"Atıştırmalık"_s);
         }, {u"Cips"_s}},
        {"bütün kategoriler, arama kalır", [this] { cip(u"Bütün kategoriler"_s); },
         {u"Cips"_s, u"Kaşarlı tost"_s, u"Su"_s}},
    };
    for (const Durum& c : durumlar) {
        c.yap();
        EXPECT_EQ(listelenen(), c.beklenen) << c.ne;
        EXPECT_EQ(tablo()->satirSayisi(), c.beklenen.size()) << c.ne;
        EXPECT_EQ(sekme()->bosYazi()->isVisible(), c.beklenen.isEmpty()) << c.ne;
    }
    EXPECT_EQ(sekme()->bosYazi()->text(), u"Bu filtreye uyan ürün yok."_s);
}

TEST_F(StokUrunler, CardsCountOverAllProducts)
{
    ekranAc();
    const DareRenk& r = renk();
    EXPECT_EQ(kart(u"urunKarti"_s), (QStringList{u"Ürün"_s, u"5"_s}));
    // The two critical ones in the store's order; the inactive gazoz's stock
    // counts in both values, the chips' negative stock in neither.
    EXPECT_EQ(kart(u"kritikKarti"_s), (QStringList{u"Kritik stok"_s, u"2"_s, u"Kaşarlı tost, Cips"_s}));
    EXPECT_EQ(kartDegerRengi(u"kritikKarti"_s), r.uyari);
    EXPECT_EQ(kart(u"alisKarti"_s), (QStringList{u"Stok değeri (alış)"_s, u"1.566 TL"_s}));
    EXPECT_EQ(kart(u"satisKarti"_s), (QStringList{u"Stok değeri (satış)"_s, u"3.565 TL"_s, u"Hepsi satılırsa"_s}));

    // The figures ignore the filters.
    cip(u"Pasifler"_s);
    EXPECT_EQ(kart(u"urunKarti"_s).value(1), u"5"_s);

    // Five critical products: the note names the first three.
    for (const QString& id : {u"kola"_s, u"su"_s, u"eski"_s}) {
        Product u = *p(id);
        u.stok = 1;
        StokIslemleri::_urunYaz(*d, u);
    }
    Product yeni = urun(u"bar"_s, u"Bar"_s, 0, 0, 1000, u"Tatlı"_s);
    StokIslemleri::_urunYaz(*d, yeni);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(kart(u"kritikKarti"_s), (QStringList{u"Kritik stok"_s, u"5"_s, u"Kola, Su, Kaşarlı tost"_s}));

    // None: 0 in the good colour.
    for (Product& u : d->urunler)
        u.stok = 100;
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(kart(u"kritikKarti"_s), (QStringList{u"Kritik stok"_s, u"0"_s, u"Hepsi yeterli"_s}));
    EXPECT_EQ(kartDegerRengi(u"kritikKarti"_s), r.basari);
}

TEST_F(StokUrunler, RowCells)
{
    d->urunler << urun(u"bedava"_s, u"Bedava"_s, 20, 500, 0, u"Diğer"_s)
               << urun(u"yarim"_s, u"Yarım"_s, 20, 101, 200, u"Diğer"_s)
               << urun(u"zarar"_s, u"Zarar"_s, 20, 201, 200, u"Diğer"_s);
    ekranAc();
    const DareRenk& r = renk();
    struct Beklenen
    {
        QString ad;
        int sutun;
        QString metin;
    };
    const QList<Beklenen> l = {
        {u"Çay"_s, 2, u"—"_s},           {u"Çay"_s, 4, u"—"_s},           {u"Çay"_s, 5, u"—"_s},
        {u"Çay"_s, 6, u"Takipsiz"_s},    {u"Bedava"_s, 3, u"0 TL"_s},      {u"Bedava"_s, 5, u"—"_s},
        {u"Kola"_s, 3, u"45 TL"_s},      {u"Kola"_s, 4, u"22 TL"_s},       {u"Kola"_s, 5, u"%51"_s},
        {u"Yarım"_s, 5, u"%50"_s},       {u"Zarar"_s, 5, u"%-1"_s},        {u"Su"_s, 2, u"8690000000024, SU-1"_s},
        {u"Kaşarlı tost"_s, 6, u"5"_s},  {u"Cips"_s, 6, u"-2"_s},          {u"Kola"_s, 6, u"48"_s},
    };
    for (const Beklenen& b : l) {
        const int s = satir(b.ad);
        ASSERT_GE(s, 0) << b.ad.toStdString();
        EXPECT_EQ(tablo()->hucre(s, b.sutun).metin, b.metin) << b.ad.toStdString() << " " << b.sutun;
    }
    // At the critical level the stock is a warning tag; above it a bold number.
    EXPECT_EQ(tablo()->hucre(satir(u"Kaşarlı tost"_s), 6).etiket, r.uyariAcik);
    EXPECT_FALSE(tablo()->hucre(satir(u"Kola"_s), 6).etiket.has_value());
    EXPECT_EQ(tablo()->hucre(satir(u"Kola"_s), 6).kalinlik, 700);
    // Stock-in and waste only on tracked products; the chevron always.
    EXPECT_EQ(tablo()->hucre(satir(u"Kola"_s), 7).ipuclari, (QStringList{u"Stok girişi"_s, u"Fire / bozuk"_s}));
    EXPECT_TRUE(tablo()->hucre(satir(u"Çay"_s), 7).simgeler.isEmpty());
    EXPECT_TRUE(tablo()->hucre(satir(u"Çay"_s), 7).ok);
    cip(u"Pasifler"_s);
    EXPECT_EQ(tablo()->hucre(0, 0).renk, r.yaziSoluk);
    EXPECT_EQ(tablo()->basliklar(), (QStringList{u"ÜRÜN"_s, u"KATEGORİ"_s, u"BARKOD"_s, u"SATIŞ"_s, u"ALIŞ"_s,
                                                 u"KÂR"_s, u"STOK"_s, QString()}));
}

TEST_F(StokUrunler, EnterInTheSearchBox)
{
    struct Durum
    {
        const char* ne;
        QString kullanici;
        QString okunan;
        QString baslik;          // the dialog's title; empty: none opens
        QStringList barkodlar;   // the dialog's barcodes
        QString aramaSonra;      // the search text afterwards
    };
    const QList<Durum> durumlar = {
        {"bilinen barkod", u"Selim"_s, u"8690000000017"_s, u"Kola · düzenle"_s, {u"8690000000017"_s}, QString()},
        {"pasif ürünün barkodu, yeni ürün", u"Deniz"_s, u"8690000000099"_s, u"Ürün ekle"_s, {u"8690000000099"_s},
         QString()},
        {"beş hane yalnız süzer", u"Deniz"_s, u"12345"_s, QString(), {}, u"12345"_s},
        {"altı hane yeni ürün", u"Kerem"_s, u" 123456 "_s, u"Ürün ekle"_s, {u"123456"_s}, QString()},
        {"altı hane, yetkisiz", u"Selim"_s, u"123456"_s, QString(), {}, u"123456"_s},
        {"harfli kod", u"Deniz"_s, u"A123456"_s, QString(), {}, u"A123456"_s},
    };
    for (const Durum& c : durumlar) {
        girisYap(c.kullanici);
        ekranAc();
        QString baslik;
        QStringList barkodlar;
        if (!c.baslik.isEmpty())
            dialogda<UrunPenceresi>([&](UrunPenceresi* p) {
                baslik = p->windowTitle();
                barkodlar = p->barkodlar();
                p->reject();
            });
        ara(c.okunan);
        shell_test::tus(sekme()->aramaAlani(), Qt::Key_Return);
        bekle();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.ne;
        EXPECT_EQ(baslik, c.baslik) << c.ne;
        EXPECT_EQ(barkodlar, c.barkodlar) << c.ne;
        EXPECT_EQ(sekme()->aramaAlani()->text(), c.aramaSonra) << c.ne;
        delete ekran;
    }
}

TEST_F(StokUrunler, NewProductFromAnInactiveProductsBarcodeIsRefused)
{
    ekranAc();
    const qsizetype once = d->urunler.size();
    dialogda<UrunPenceresi>([](UrunPenceresi* p) {
        shell_test::yaz(p->adKutusu()->satirAlani(), u"Gazoz"_s);
        shell_test::yaz(p->fiyatKutusu()->alan(), u"30"_s);
        p->kaydetDugmesi()->click();
    });
    ara(u"8690000000099"_s);
    shell_test::tus(sekme()->aramaAlani(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(d->urunler.size(), once);
    EXPECT_EQ(bildirimler(), QStringList{u"Bu barkod \"Eski gazoz\" ürününde kayıtlı."_s});
}

TEST_F(StokUrunler, ProductDialogSavesAndTells)
{
    ekranAc();
    dialogda<UrunPenceresi>([](UrunPenceresi* p) {
        shell_test::yaz(p->adKutusu()->satirAlani(), u" Ayran "_s);
        shell_test::yaz(p->fiyatKutusu()->alan(), u"1.500"_s);
        p->kaydetDugmesi()->click();
    });
    shell_test::tikla(ekran->ekleDugmesi());
    bekle();
    ASSERT_EQ(d->urunler.last().name, u"Ayran"_s);
    EXPECT_EQ(d->urunler.last().price, 150000);
    EXPECT_TRUE(d->urunler.last().id.startsWith(u'u'));

    // A row opens its product; Enter on the current row does the same.
    dialogda<UrunPenceresi>([](UrunPenceresi* p) {
        p->fiyatKutusu()->alan()->selectAll();
        shell_test::yaz(p->fiyatKutusu()->alan(), u"50"_s);
        p->kaydetDugmesi()->click();
    });
    tablo()->setFocus();
    tablo()->setCurrentIndex(tablo()->model()->index(satir(u"Kola"_s), 0));
    shell_test::tus(tablo(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(p(u"kola"_s)->price, 5000);
    EXPECT_EQ(bildirimler(), (QStringList{u"Ayran eklendi."_s, u"Kola kaydedildi."_s}));
}

TEST_F(StokUrunler, StockInByScannerKeepsOrSetsTheCost)
{
    struct Durum
    {
        QString maliyetMetni;
        qint64 beklenenMaliyet;
    };
    const QList<Durum> durumlar = {{QString(), 2200}, {u"0"_s, 0}, {u"25,50"_s, 2550}, {u"1.000"_s, 100000}};
    ekranAc();
    qint64 stok = p(u"kola"_s)->stok;
    for (const Durum& c : durumlar) {
        dialogda<StokGirisPenceresi>([&](StokGirisPenceresi* g) {
            EXPECT_FALSE(g->ekleDugmesi()->isEnabled());
            shell_test::yaz(g->barkodAlani(), u"8690000000017"_s);
            shell_test::tus(g->barkodAlani(), Qt::Key_Return);
            // The scanner's Enter chooses; it does not book.
            EXPECT_TRUE(g->isVisible());
            EXPECT_EQ(g->secilen(), u"kola"_s);
            EXPECT_EQ(g->urunListesi()->currentText(), u"Kola · stok "_s + QString::number(stok));
            // The cost box starts from the product's cost, empty for none.
            const qint64 m = p(u"kola"_s)->maliyet;
            EXPECT_EQ(g->maliyetKutusu()->metin(), m ? money::alanMetni(m) : QString());
            shell_test::yaz(g->adetKutusu()->alan(), u"10"_s);
            shell_test::temizleVeYaz(g->maliyetKutusu()->alan(), c.maliyetMetni);
            if (c.maliyetMetni.isEmpty())
                shell_test::tus(g->maliyetKutusu()->alan(), Qt::Key_Backspace);
            shell_test::yaz(g->notKutusu()->satirAlani(), u" Fatura 12 "_s);
            ASSERT_TRUE(g->ekleDugmesi()->isEnabled());
            g->ekleDugmesi()->click();
        });
        shell_test::tikla(ekran->girisDugmesi());
        bekle();
        stok += 10;
        EXPECT_EQ(p(u"kola"_s)->stok, stok);
        EXPECT_EQ(p(u"kola"_s)->maliyet, c.beklenenMaliyet) << c.maliyetMetni.toStdString();
        EXPECT_EQ(d->stokHareketleri.back().aciklama, u"Fatura 12"_s);
        EXPECT_EQ(bildirimler().last(), u"Kola: +10 adet. Yeni stok "_s + QString::number(stok) + u"."_s);
    }
}

TEST_F(StokUrunler, StockInRefusesWhatItCannotRead)
{
    ekranAc();
    dialogda<StokGirisPenceresi>([](StokGirisPenceresi* g) {
        // A code nobody has chooses nothing.
        shell_test::yaz(g->barkodAlani(), u"999"_s);
        shell_test::tus(g->barkodAlani(), Qt::Key_Return);
        EXPECT_EQ(g->secilen(), std::nullopt);
        shell_test::yaz(g->adetKutusu()->alan(), u"3"_s);
        EXPECT_FALSE(g->ekleDugmesi()->isEnabled());
        // From the list: only active tracked products, by name.
        QStringList l;
        for (int i = 0; i < g->urunListesi()->count(); ++i)
            l << g->urunListesi()->itemText(i);
        EXPECT_EQ(l, (QStringList{u"Cips · stok -2"_s, u"Kaşarlı tost · stok 5"_s, u"Kola · stok 48"_s,
                                  u"Su · stok 60"_s}));
        g->urunListesi()->setCurrentIndex(3);
        Q_EMIT g->urunListesi()->activated(3);
        EXPECT_EQ(g->secilen(), u"su"_s);
        EXPECT_EQ(g->maliyetKutusu()->metin(), u"4"_s);
        EXPECT_TRUE(g->ekleDugmesi()->isEnabled());
        // A cost that does not read would silently keep the old one.
        shell_test::temizleVeYaz(g->maliyetKutusu()->alan(), u"1.50,00"_s);
        EXPECT_FALSE(g->ekleDugmesi()->isEnabled());
        shell_test::temizleVeYaz(g->adetKutusu()->alan(), u"0"_s);
        shell_test::temizleVeYaz(g->maliyetKutusu()->alan(), u"5"_s);
        EXPECT_FALSE(g->ekleDugmesi()->isEnabled());
        g->reject();
    });
    shell_test::tikla(ekran->girisDugmesi());
    bekle();
    EXPECT_EQ(p(u"su"_s)->stok, 60);
    EXPECT_TRUE(bildirimler().isEmpty());
}

TEST_F(StokUrunler, RowIconsTakeStockInAndBookWaste)
{
    ekranAc();
    dialogda<StokGirisPenceresi>([](StokGirisPenceresi* g) {
        EXPECT_EQ(g->barkodAlani(), nullptr);
        EXPECT_TRUE(yazilar(g).contains(u"Su · şu an 60 adet"_s));
        shell_test::yaz(g->adetKutusu()->alan(), u"5"_s);
        g->ekleDugmesi()->click();
    });
    simgeTikla(u"Su"_s, 0);
    bekle();
    EXPECT_EQ(p(u"su"_s)->stok, 65);
    EXPECT_EQ(p(u"su"_s)->maliyet, 400);

    dialogda<AdetPenceresi>([](AdetPenceresi* w) {
        EXPECT_EQ(w->windowTitle(), u"Kaşarlı tost · fire / bozuk"_s);
        EXPECT_EQ(w->adet(), 1);
        shell_test::temizleVeYaz(w->adetKutusu()->alan(), u"2"_s);
        w->tamamDugmesi()->click();
    });
    simgeTikla(u"Kaşarlı tost"_s, 1);
    bekle();
    EXPECT_EQ(p(u"tost"_s)->stok, 3);
    EXPECT_EQ(d->stokHareketleri.back().tur, StokTuru::fire);
    EXPECT_EQ(d->stokHareketleri.back().adet, -2);
    EXPECT_EQ(d->stokHareketleri.back().birimMaliyet, 4000);

    // A cancelled quantity books nothing and says nothing.
    const qsizetype hareket = d->stokHareketleri.size();
    dialogda<AdetPenceresi>([](AdetPenceresi* w) { w->reject(); });
    simgeTikla(u"Kaşarlı tost"_s, 1);
    bekle();
    EXPECT_EQ(d->stokHareketleri.size(), hareket);
    EXPECT_EQ(bildirimler(), (QStringList{u"Su: +5 adet. Yeni stok 65."_s, u"Kaşarlı tost: 2 adet fire yazıldı."_s}));
}

// The screen's own stock-in and waste are held to the stock's bounds as the
// phone's commands are: units that would carry a stock past them are
// refused with the operation's sentence and book nothing, up to the bound
// they are taken. The cards' stock values stop at the end of qint64 rather
// than wrap round.
TEST_F(StokUrunler, StockAtItsBoundsRefusesMoreAndTheValuesStopAtTheEnd)
{
    const qint64 sinir = StokIslemleri::enBuyukAdet;
    for (int i = 0; i < 10; ++i)
        StokIslemleri::_urunYaz(*d, urun(u"b"_s + QString::number(i), u"Toptan "_s + QString::number(i), sinir,
                                         money::enBuyukTutar, money::enBuyukTutar, u"Depo"_s));
    Product su = *p(u"su"_s);
    su.stok = sinir - 5;
    StokIslemleri::_urunYaz(*d, su);
    Product tost = *p(u"tost"_s);
    tost.stok = 1 - sinir;
    StokIslemleri::_urunYaz(*d, tost);
    ekranAc();
    const QString uc = money::formatTl(std::numeric_limits<qint64>::max());
    EXPECT_EQ(kart(u"alisKarti"_s).value(1), uc);
    EXPECT_EQ(kart(u"satisKarti"_s).value(1), uc);

    struct Durum
    {
        QString urun;
        bool fire;
        QString adet;
        QString bildirim;
        qint64 stok;
    };
    const QList<Durum> durumlar{
        {u"Su"_s, false, u"6"_s, u"Su stoğu en fazla 9.999.999 adet olabilir."_s, sinir - 5},
        {u"Su"_s, false, u"5"_s, u"Su: +5 adet. Yeni stok 9999999."_s, sinir},
        {u"Kaşarlı tost"_s, true, u"2"_s, u"Kaşarlı tost stoğu -9.999.999 adedin altına inemez."_s, 1 - sinir},
        {u"Kaşarlı tost"_s, true, u"1"_s, u"Kaşarlı tost: 1 adet fire yazıldı."_s, -sinir},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE((c.urun + u" "_s + c.adet).toStdString());
        const QString id = c.urun == u"Su"_s ? u"su"_s : u"tost"_s;
        const qint64 onceki = p(id)->stok;
        const qsizetype hareketler = d->stokHareketleri.size();
        if (c.fire) {
            dialogda<AdetPenceresi>([&](AdetPenceresi* w) {
                shell_test::temizleVeYaz(w->adetKutusu()->alan(), c.adet);
                w->tamamDugmesi()->click();
            });
        } else {
            dialogda<StokGirisPenceresi>([&](StokGirisPenceresi* g) {
                shell_test::yaz(g->adetKutusu()->alan(), c.adet);
                g->ekleDugmesi()->click();
            });
        }
        simgeTikla(c.urun, c.fire ? 1 : 0);
        bekle();
        EXPECT_EQ(bildirimler().value(bildirimler().size() - 1), c.bildirim);
        EXPECT_EQ(p(id)->stok, c.stok);
        EXPECT_EQ(d->stokHareketleri.size() - hareketler, c.stok != onceki ? 1 : 0) << "a movement for a change only";
    }
}

TEST_F(StokUrunler, AResultAfterTheScreenWentIsDropped)
{
    ekranAc();
    QPointer<StokScreen> g(ekran);
    dialogda<StokGirisPenceresi>([&](StokGirisPenceresi* w) {
        shell_test::yaz(w->barkodAlani(), u"8690000000017"_s);
        shell_test::tus(w->barkodAlani(), Qt::Key_Return);
        shell_test::yaz(w->adetKutusu()->alan(), u"10"_s);
        // The shell drops the screen while the dialog is open.
        ekran->deleteLater();
        bekle();
        w->ekleDugmesi()->click();
    });
    shell_test::tikla(ekran->girisDugmesi());
    bekle();
    EXPECT_TRUE(g.isNull());
    EXPECT_EQ(p(u"kola"_s)->stok, 48);
    EXPECT_TRUE(bildirimler().isEmpty());
}

TEST_F(StokUrunler, WithoutTheStockRightTheCatalogueIsOnlyShown)
{
    girisYap(u"Selim"_s);
    ekranAc();
    EXPECT_FALSE(ekran->sayimDugmesi()->isVisible());
    EXPECT_FALSE(ekran->girisDugmesi()->isVisible());
    EXPECT_FALSE(ekran->ekleDugmesi()->isVisible());
    EXPECT_TRUE(tablo()->hucre(satir(u"Kola"_s), 7).simgeler.isEmpty());

    bool acildi = false;
    dialogda<UrunPenceresi>([&](UrunPenceresi* w) {
        acildi = true;
        EXPECT_FALSE(w->form()->isEnabled());
        EXPECT_FALSE(w->kaydetDugmesi()->isEnabled());
        w->kaydetDugmesi()->click();
        if (w->isVisible())
            w->reject();
    });
    QTest::mouseClick(tablo()->viewport(), Qt::LeftButton, {},
                      tablo()->visualRect(tablo()->model()->index(satir(u"Kola"_s), 0)).center());
    bekle();
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(bildirimler().isEmpty());

    // The right comes with another user at the register.
    girisYap(u"Kerem"_s);
    bekle();
    EXPECT_TRUE(ekran->girisDugmesi()->isVisible());
    EXPECT_EQ(tablo()->hucre(satir(u"Kola"_s), 7).simgeler.size(), 2);
}

// The catalogue refilled under the current row: a search that leaves out
// the rows above it or narrows the list to it, a product renamed that sorts
// anew. The current row stays on its product, wherever it stands now, and
// Enter opens that product.
TEST_F(StokUrunler, TheCurrentRowFollowsItsProductWhenTheListIsRefilled)
{
    ekranAc();
    struct Vaka
    {
        const char* ad;
        const char* secilen; // over Cips, Kaşarlı tost, Kola, Su, Çay
        const char* aranan;  // searched for, when given
        const char* yeniAd;  // Cips renamed to this, when given
        int satir;
    };
    const Vaka vakalar[] = {
        {"the first row filtered out", "Kola", "o", nullptr, 1},
        {"narrowed to the chosen row", "Kola", "kol", nullptr, 0},
        {"sorted anew", "Su", nullptr, "Tuzlu fıstık", 2},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        ara(QString());
        const QString secilen = QString::fromUtf8(v.secilen);
        tablo()->setFocus();
        tablo()->setCurrentIndex(tablo()->model()->index(satir(secilen), 0));
        if (v.aranan)
            ara(QString::fromUtf8(v.aranan));
        if (v.yeniAd) {
            Product cips = *p(u"cips"_s);
            cips.name = QString::fromUtf8(v.yeniAd);
            ASSERT_EQ(StokIslemleri::urunKaydet(*d, cips), std::nullopt);
            bekle();
        }
        const QModelIndex i = tablo()->currentIndex();
        ASSERT_TRUE(i.isValid());
        EXPECT_EQ(i.row(), v.satir);
        EXPECT_EQ(tablo()->hucre(i.row(), 0).metin, secilen);
        QString baslik;
        dialogda<UrunPenceresi>([&](UrunPenceresi* w) {
            baslik = w->windowTitle();
            w->reject();
        });
        shell_test::tus(tablo(), Qt::Key_Return);
        bekle();
        EXPECT_EQ(baslik, secilen + u" · düzenle"_s);
    }
}

TEST_F(StokUrunler, TheTableByKeyboard)
{
    ekranAc();
    tablo()->setFocus();
    tablo()->setCurrentIndex(tablo()->model()->index(0, 0));
    shell_test::tus(tablo(), Qt::Key_Down); // Kaşarlı tost
    QString baslik;
    dialogda<UrunPenceresi>([&](UrunPenceresi* w) {
        baslik = w->windowTitle();
        w->reject();
    });
    shell_test::tus(tablo(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(baslik, u"Kaşarlı tost · düzenle"_s);

    // The menu key offers the row's buttons.
    QContextMenuEvent menuTusu(QContextMenuEvent::Keyboard, QPoint(), tablo()->viewport()->mapToGlobal(QPoint()));
    QApplication::sendEvent(tablo()->viewport(), &menuTusu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList l;
    for (QAction* e : menu->actions())
        l << e->text();
    EXPECT_EQ(l, (QStringList{u"Stok girişi"_s, u"Fire / bozuk"_s}));
    dialogda<AdetPenceresi>([](AdetPenceresi* w) {
        EXPECT_EQ(w->windowTitle(), u"Kaşarlı tost · fire / bozuk"_s);
        w->tamamDugmesi()->click();
    });
    menu->actions()[1]->trigger();
    menu->close();
    bekle();
    EXPECT_EQ(p(u"tost"_s)->stok, 4);
}

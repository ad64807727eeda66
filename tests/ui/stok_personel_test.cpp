// Staff consumption: the dialog's person, PIN and basket, its confirm step
// check by check, the booking and its notice, and the report tab of the
// stock screen month by month.

#include "stok_yardimci.h"
#include "shell_yardimci.h"

#include "data/parcalar/stok_islemleri.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/bicimler.h"
#include "features/shell/secim.h"
#include "features/stok/hucre_tablosu.h"
#include "features/stok/personel_raporu.h"
#include "features/stok/personel_tuketimi.h"
#include "features/stok/stok_screen.h"
#include "ui/daktilo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

class PersonelTest : public StokFixture
{
protected:
    // The dialog before the window that holds it.
    void TearDown() override
    {
        w.reset();
        StokFixture::TearDown();
    }
    PersonelTuketimiPenceresi* ac()
    {
        w = std::make_unique<PersonelTuketimiPenceresi>(pencere.get(), *d, a);
        pencere->show();
        w->show();
        bekle();
        return w.get();
    }
    static void kisi(PersonelTuketimiPenceresi* p, const QString& ad)
    {
        for (Secim* c : p->kisiCipleri())
            if (c->etiket() == ad) {
                shell_test::tikla(c);
                return;
            }
        ADD_FAILURE() << "kişi yok: " << ad.toStdString();
    }
    // A tap on the product's line in the list.
    static void ekle(PersonelTuketimiPenceresi* p, const QString& ad)
    {
        for (int r = 0; r < p->urunler().size(); ++r)
            if (p->urunler()[r].name == ad) {
                HucreTablosu* t = p->urunListesi();
                t->scrollTo(t->model()->index(r, 0));
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(r, 0)).center());
                bekle();
                return;
            }
        ADD_FAILURE() << "ürün yok: " << ad.toStdString();
    }
    static QStringList sepetSatirlari(PersonelTuketimiPenceresi* p)
    {
        QStringList l;
        for (QWidget* s : p->sepetKutusu()->findChildren<QWidget*>(u"sepetSatiri"_s))
            if (s->isVisibleTo(p->sepetKutusu()))
                l << yazilar(s).join(u' ');
        return l;
    }
    // Keys stamped with their time, each `araMs` after the one before (the
    // first long after the last key sent), and Return `araMs` after the last
    // when `enter`: 5 ms a key is a scanner, 150 a person.
    static void zamanliYaz(QWidget* alan, const QString& metin, int araMs, bool enter = true)
    {
        static daktilo::Daktilo t;
        t.yaz(metin, araMs, enter ? daktilo::Sonek::enter : daktilo::Sonek::yok, -1, false, 0, alan);
        bekle();
    }
    // A PIN typed by a person, then Return.
    static void pinYaz(PersonelTuketimiPenceresi* p, const QString& pin) { zamanliYaz(p->pinAlani(), pin, 150); }
    std::unique_ptr<PersonelTuketimiPenceresi> w;
};

} // namespace

TEST_F(PersonelTest, TheConfirmStepCheckByCheck)
{
    struct Durum
    {
        const char* ne;
        QString giren, secilen;
        bool sepet;
        QString pin;
        QString mesaj;      // the message afterwards
        bool pinYanlis;
        bool kapandi;
    };
    const QList<Durum> durumlar = {
        {"boş sepet", u"Selim"_s, u"Selim"_s, false, QString(), u"Önce ürün seç: listeden ürüne dokun."_s, false,
         false},
        {"başkası, PIN'siz", u"Selim"_s, u"Mert"_s, true, QString(),
         u"Mert için PIN tanımlı değil. Kullanıcılar ekranından PIN ver ya da Mert kasaya kendi girişiyle girsin."_s,
         false, false},
        {"kendisi, PIN'siz", u"Selim"_s, u"Selim"_s, true, QString(), QString(), false, true},
        {"PIN boş", u"Deniz"_s, u"Deniz"_s, true, QString(), u"Deniz PIN'ini yukarıdaki PIN kutusuna yaz."_s, false,
         false},
        {"PIN yanlış", u"Deniz"_s, u"Deniz"_s, true, u"9999"_s, QString(), true, false},
        {"başkası, PIN doğru", u"Deniz"_s, u"Kerem"_s, true, u"2468"_s, QString(), false, true},
        {"kendi PIN'i başkası için", u"Deniz"_s, u"Kerem"_s, true, u"1234"_s, QString(), true, false},
    };
    for (const Durum& c : durumlar) {
        girisYap(c.giren);
        ac();
        EXPECT_EQ(w->kim().ad, c.giren) << c.ne;
        if (c.secilen != c.giren)
            kisi(w.get(), c.secilen);
        if (c.sepet)
            ekle(w.get(), u"Su"_s);
        if (!c.pin.isEmpty())
            shell_test::yaz(w->pinAlani(), c.pin);
        w->yazDugmesi()->click();
        EXPECT_EQ(w->mesaj(), c.mesaj) << c.ne;
        EXPECT_EQ(w->mesajYazisi()->isVisibleTo(w.get()), !c.mesaj.isEmpty()) << c.ne;
        EXPECT_EQ(w->pinYanlis(), c.pinYanlis) << c.ne;
        if (c.pinYanlis) {
            EXPECT_EQ(w->pinHataYazisi()->text(), u"PIN yanlış"_s) << c.ne;
        }
        EXPECT_EQ(!w->isVisible(), c.kapandi) << c.ne;
        EXPECT_EQ(w->sonuc().has_value(), c.kapandi) << c.ne;
        if (c.kapandi) {
            EXPECT_EQ(w->sonuc()->kisi, c.secilen) << c.ne;
        }
        // A refusal keeps what was entered.
        if (!c.kapandi && c.sepet) {
            EXPECT_EQ(w->sepet().size(), 1) << c.ne;
        }
    }
    // Nothing is booked by the dialog itself.
    EXPECT_EQ(p(u"su"_s)->stok, 60);
}

TEST_F(PersonelTest, PinFieldFollowsThePerson)
{
    ac(); // Deniz, who has a PIN
    EXPECT_TRUE(w->pinAlani()->isVisibleTo(w.get()));
    EXPECT_EQ(w->yazDugmesi()->text(), u"Deniz adına düş"_s);
    ekle(w.get(), u"Su"_s);
    w->yazDugmesi()->click();
    EXPECT_TRUE(w->pinAlani()->hasFocus());
    // Enter in the PIN field runs the confirm step.
    pinYaz(w.get(), u"12"_s);
    EXPECT_TRUE(w->pinYanlis());
    EXPECT_TRUE(w->isVisible());
    // Typing clears the error; another person clears the half-typed PIN.
    shell_test::yaz(w->pinAlani(), u"3"_s);
    EXPECT_FALSE(w->pinYanlis());
    kisi(w.get(), u"Selim"_s);
    EXPECT_EQ(w->kim().ad, u"Selim"_s);
    EXPECT_TRUE(w->pinAlani()->text().isEmpty());
    EXPECT_FALSE(w->pinAlani()->isVisibleTo(w.get()));
    EXPECT_TRUE(yazilar(w.get()).contains(u"Selim için PIN tanımlı değil; PIN sorulmaz."_s));
    EXPECT_EQ(w->yazDugmesi()->text(), u"Selim adına düş"_s);
    w->yazDugmesi()->click();
    EXPECT_FALSE(w->mesaj().isEmpty());
    kisi(w.get(), u"Kerem"_s);
    EXPECT_TRUE(w->mesaj().isEmpty());
    pinYaz(w.get(), u"2468"_s);
    ASSERT_TRUE(w->sonuc().has_value());
    EXPECT_EQ(w->sonuc()->kisi, u"Kerem"_s);
}

TEST_F(PersonelTest, BasketSearchAndCost)
{
    Product su = *p(u"su"_s);
    su.maliyet = 1500;
    Product cips = *p(u"cips"_s);
    cips.maliyet = 750;
    StokIslemleri::_urunYaz(*d, su);
    StokIslemleri::_urunYaz(*d, cips);
    ac();
    // Every active product, by name; untracked ones without their stock.
    QStringList adlar;
    for (const Product& u : w->urunler())
        adlar << u.name;
    EXPECT_EQ(adlar, (QStringList{u"Cips"_s, u"Kaşarlı tost"_s, u"Kola"_s, u"Su"_s, u"Çay"_s}));
    EXPECT_EQ(w->urunListesi()->hucre(4, 1).metin, QString());
    EXPECT_EQ(w->urunListesi()->hucre(3, 1).metin, u"Stok 60"_s);
    // Part of a barcode finds a product whose name does not match.
    shell_test::yaz(w->aramaAlani(), u"0000024"_s);
    ASSERT_EQ(w->urunler().size(), 1);
    EXPECT_EQ(w->urunler()[0].name, u"Su"_s);
    shell_test::tus(w->aramaAlani(), Qt::Key_Return);
    EXPECT_TRUE(w->isVisible()) << "a scanner's Enter booked";
    // Enter took the one product left into the basket and emptied the field.
    EXPECT_EQ(sepetSatirlari(w.get()), QStringList{u"Su 1"_s});
    EXPECT_EQ(w->aramaAlani()->text(), QString());
    QPushButton* eksi = w->sepetKutusu()->findChild<QPushButton*>(u"eksi"_s);
    ASSERT_NE(eksi, nullptr);
    eksi->click();
    bekle();
    EXPECT_TRUE(w->sepet().isEmpty());
    shell_test::temizleVeYaz(w->aramaAlani(), u"yok böyle"_s);
    EXPECT_TRUE(w->urunler().isEmpty());
    EXPECT_TRUE(yazilar(w.get()).contains(u"Ürün yok."_s));
    shell_test::temizleVeYaz(w->aramaAlani(), QString());
    shell_test::tus(w->aramaAlani(), Qt::Key_Backspace);

    ekle(w.get(), u"Su"_s);
    ekle(w.get(), u"Cips"_s);
    ekle(w.get(), u"Su"_s);
    EXPECT_EQ(sepetSatirlari(w.get()), (QStringList{u"Su 2"_s, u"Cips 1"_s}));
    EXPECT_EQ(w->maliyetYazisi()->text(), u"Alış maliyeti: 37,50 TL"_s);
    // Minus at 1 removes the line; added again it goes to the end.
    QWidget* cipsSatiri = w->sepetKutusu()->findChildren<QWidget*>(u"sepetSatiri"_s).at(1);
    cipsSatiri->findChild<QPushButton*>(u"eksi"_s)->click();
    bekle();
    EXPECT_EQ(sepetSatirlari(w.get()), QStringList{u"Su 2"_s});
    ekle(w.get(), u"Kola"_s);
    ekle(w.get(), u"Cips"_s);
    EXPECT_EQ(sepetSatirlari(w.get()), (QStringList{u"Su 2"_s, u"Kola 1"_s, u"Cips 1"_s}));
    w->sepetKutusu()->findChildren<QWidget*>(u"sepetSatiri"_s).at(0)->findChild<QPushButton*>(u"arti"_s)->click();
    bekle();
    EXPECT_EQ(sepetSatirlari(w.get()).value(0), u"Su 3"_s);
}

// The product list by keys, typed into whatever has the focus once the
// dialog shows: a scanned barcode (digits, then Enter) adds its product,
// Down and Up move through the list, Enter adds the row reached or the only
// one left, and a code that finds nothing is replaced by the next scan.
// None of it books.
TEST_F(PersonelTest, TheListWorksByKeysAndAScanAddsItsProduct)
{
    // A key script: text typed, or a key.
    struct Adim
    {
        QString metin;
        int tus = 0;
    };
    const auto okut = [](const char* kod) { return QList<Adim>{{QString::fromUtf8(kod), 0}, {QString(), Qt::Key_Return}}; };
    const auto tus = [](int t) { return Adim{QString(), t}; };
    struct Vaka
    {
        const char* ad;
        QList<Adim> adimlar;
        QStringList sepet;
    };
    // The list: Cips, Kaşarlı tost, Kola, Su, Çay.
    const QList<Vaka> vakalar{
        {"a scan", okut("8690000000024"), {u"Su 1"_s}},
        {"three scans", okut("8690000000024") + okut("8690000000017") + okut("8690000000024"), {u"Su 2"_s, u"Kola 1"_s}},
        {"a product's second code", okut("SU-1"), {u"Su 1"_s}},
        {"Down twice, Enter", {tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Return)}, {u"Kaşarlı tost 1"_s}},
        {"Down, Down, Up, keypad Enter",
         {tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Up), tus(Qt::Key_Enter)},
         {u"Cips 1"_s}},
        {"Up reaches the last, Enter twice", {tus(Qt::Key_Up), tus(Qt::Key_Return), tus(Qt::Key_Return)}, {u"Çay 2"_s}},
        {"a name that leaves one, Enter", okut("tost"), {u"Kaşarlı tost 1"_s}},
        {"an inactive product's code, then a scan", okut("8690000000099") + okut("8690000000017"), {u"Kola 1"_s}},
        {"Enter with none reached", {tus(Qt::Key_Return)}, {}},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        QStringList sepet{u"(açılmadı)"_s};
        bool acik = false;
        dialogda<PersonelTuketimiPenceresi>([&](PersonelTuketimiPenceresi* p) {
            QApplication::setActiveWindow(p);
            bekle();
            for (const Adim& a : v.adimlar) {
                QWidget* odak = QApplication::focusWidget();
                ASSERT_NE(odak, nullptr);
                if (a.tus)
                    QTest::keyClick(odak, Qt::Key(a.tus), a.tus == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                else
                    QTest::keyClicks(odak, a.metin);
                bekle();
            }
            sepet = sepetSatirlari(p);
            acik = p->isVisible();
            p->reject();
        });
        pencere->show();
        personel_tuketimi::personelTuketimiAc(pencere.get(), *d, a);
        EXPECT_EQ(sepet, v.sepet);
        EXPECT_TRUE(acik) << "the keys closed the dialog";
        EXPECT_TRUE(d->stokHareketleri.isEmpty());
    }
}

// The list refilled under the highlight: a search that leaves out the rows
// above it or narrows the list to it, a product renamed meanwhile that
// sorts anew. The highlight stays on the product the cashier reached,
// wherever it stands now, and Enter adds that product.
TEST_F(PersonelTest, TheHighlightFollowsItsProductWhenTheListIsRefilled)
{
    struct Vaka
    {
        const char* ad;
        int asagi; // Down presses over Cips, Kaşarlı tost, Kola, Su, Çay
        const char* yeniAd; // Cips renamed to this meanwhile, when given
        const char* yazilan;
        int satir;
        const char* urun;
        QStringList sepet;
    };
    const Vaka vakalar[] = {
        {"the first row filtered out", 3, nullptr, "o", 1, "kola", {u"Kola 1"_s}},
        {"narrowed to the chosen row", 3, nullptr, "kol", 0, "kola", {u"Kola 1"_s}},
        {"sorted anew", 4, "Tuzlu fıstık", " ", 2, "su", {u"Su 1"_s}},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        StokIslemleri::_urunYaz(*d, urun(u"cips"_s, u"Cips"_s, -2, 1800, 4000, u"Atıştırmalık"_s, u"8690000000031"_s, true, 8));
        int satir = -1;
        QString vurgulanan;
        QStringList sepet{u"(açılmadı)"_s};
        dialogda<PersonelTuketimiPenceresi>([&](PersonelTuketimiPenceresi* p) {
            QApplication::setActiveWindow(p);
            bekle();
            for (int i = 0; i < v.asagi; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            bekle();
            if (v.yeniAd) {
                Product cips = *DareIslemleri::urun(*d, u"cips"_s);
                cips.name = QString::fromUtf8(v.yeniAd);
                StokIslemleri::_urunYaz(*d, cips);
            }
            QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(v.yazilan));
            bekle();
            const QModelIndex i = p->urunListesi()->currentIndex();
            satir = i.isValid() ? i.row() : -1;
            if (i.isValid() && i.row() < p->urunler().size())
                vurgulanan = p->urunler()[i.row()].id;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            bekle();
            sepet = sepetSatirlari(p);
            p->reject();
        });
        pencere->show();
        personel_tuketimi::personelTuketimiAc(pencere.get(), *d, a);
        EXPECT_EQ(satir, v.satir);
        EXPECT_EQ(vurgulanan, QString::fromUtf8(v.urun));
        EXPECT_EQ(sepet, v.sepet);
        EXPECT_TRUE(d->stokHareketleri.isEmpty());
    }
}

TEST_F(PersonelTest, BookingTwoWatersAndAToast)
{
    girisYap(u"Selim"_s);
    dialogda<PersonelTuketimiPenceresi>([](PersonelTuketimiPenceresi* p) {
        ekle(p, u"Su"_s);
        ekle(p, u"Su"_s);
        ekle(p, u"Kaşarlı tost"_s);
        ekle(p, u"Çay"_s);
        p->yazDugmesi()->click();
    });
    pencere->show();
    personel_tuketimi::personelTuketimiAc(pencere.get(), *d, a);
    EXPECT_EQ(p(u"su"_s)->stok, 58);
    EXPECT_EQ(p(u"tost"_s)->stok, 4);
    EXPECT_EQ(p(u"cay"_s)->stok, 0);
    ASSERT_EQ(d->stokHareketleri.size(), 3);
    const StokHareket& su = d->stokHareketleri[0];
    EXPECT_EQ(su.tur, StokTuru::personel);
    EXPECT_EQ(su.adet, -2);
    EXPECT_EQ(su.birimMaliyet, 400);
    EXPECT_EQ(su.kasiyer, u"Selim"_s);
    EXPECT_EQ(su.aciklama, u"Personel: Selim"_s);
    EXPECT_EQ(d->stokHareketleri[1].adet, -1);
    // The untracked tea keeps its stock but gets its movement.
    EXPECT_EQ(d->stokHareketleri[2].urunId, u"cay"_s);
    EXPECT_EQ(bildirimler(), QStringList{u"Selim adına 4 ürün stoktan düşüldü (ücretsiz)."_s});
}

TEST_F(PersonelTest, TheNoticeCountsOnlyWhatWasBooked)
{
    girisYap(u"Selim"_s);
    dialogda<PersonelTuketimiPenceresi>([this](PersonelTuketimiPenceresi* p) {
        ekle(p, u"Su"_s);
        ekle(p, u"Su"_s);
        ekle(p, u"Kaşarlı tost"_s);
        // Deleted on another register while the dialog is open.
        d->urunler.removeIf([](const Product& u) { return u.id == u"tost"_s; });
        Q_EMIT d->degisti();
        p->yazDugmesi()->click();
    });
    pencere->show();
    personel_tuketimi::personelTuketimiAc(pencere.get(), *d, a);
    EXPECT_EQ(p(u"su"_s)->stok, 58);
    EXPECT_EQ(d->stokHareketleri.size(), 1);
    EXPECT_EQ(bildirimler(), QStringList{u"Selim adına 2 ürün stoktan düşüldü (ücretsiz)."_s});
}

TEST_F(PersonelTest, NothingIsBookedWhenTheCallerWent)
{
    girisYap(u"Selim"_s);
    auto* baglam = new QWidget(pencere.get());
    dialogda<PersonelTuketimiPenceresi>([baglam](PersonelTuketimiPenceresi* p) {
        ekle(p, u"Su"_s);
        delete baglam;
        p->yazDugmesi()->click();
    });
    pencere->show();
    personel_tuketimi::personelTuketimiAc(baglam, *d, a);
    EXPECT_EQ(p(u"su"_s)->stok, 60);
    EXPECT_TRUE(d->stokHareketleri.isEmpty());
}

TEST_F(PersonelTest, TheShellsJobOpensTheDialog)
{
    a.modulDegistir(Modul::stok, true);
    AppShell shell(*d, a);
    shell.resize(1280, 800);
    shell.show();
    bekle();
    bool acildi = false;
    dialogda<PersonelTuketimiPenceresi>([&](PersonelTuketimiPenceresi* p) {
        acildi = true;
        p->reject();
    });
    shell.calistir(DareIs::personelTuketimi);
    EXPECT_TRUE(acildi);
    EXPECT_EQ(shell.ustSayfa(), nullptr);
}

namespace {

StokHareket personel(const QString& urunId, const Tarih& t, const QString& kim, qint64 adet, qint64 maliyet)
{
    static int no = 0;
    StokHareket h;
    h.id = u"p"_s + QString::number(++no);
    h.urunId = urunId;
    h.tarih = t;
    h.tur = StokTuru::personel;
    h.adet = -adet;
    h.birimMaliyet = maliyet;
    h.kasiyer = kim;
    h.aciklama = u"Personel: "_s + kim;
    return h;
}

} // namespace

TEST_F(PersonelTest, TheReportByMonthInJanuary)
{
    const Tarih simdi = Tarih::yerel(2027, 1, 15, 12, 0);
    saat::sabitle(simdi);
    const auto p = PersonelRaporu::donemler(simdi);
    EXPECT_EQ(p.gecenAyBasi, Tarih::yerel(2026, 12, 1));
    EXPECT_EQ(p.buAyBasi, Tarih::yerel(2027, 1, 1));

    auto* ekran = goster(new StokScreen(*d, a));
    shell_test::tikla(ekran->sekmeCipleri()[2]);
    bekle();
    PersonelRaporu* r = ekran->personel();
    EXPECT_TRUE(r->bosYazi()->isVisible());
    EXPECT_EQ(r->bosYazi()->text(), u"Bu ay ve geçen ay personel tüketimi yok."_s);
    EXPECT_FALSE(r->hareketTablosu()->isVisible());

    d->stokHareketleri.ekle(personel(u"su"_s, Tarih::yerel(2026, 11, 30, 23, 59), u"Kerem"_s, 5, 400));
    d->stokHareketleri.ekle(personel(u"kola"_s, Tarih::yerel(2026, 12, 31, 23, 59), u"Kerem"_s, 2, 2200));
    d->stokHareketleri.ekle(personel(u"silinen"_s, Tarih::yerel(2027, 1, 3, 9, 0), u"Selim"_s, 1, 1000));
    d->stokHareketleri.ekle(personel(u"su"_s, simdi.addMins(-1), u"Selim"_s, 3, 400));
    // Another kind of movement is not staff consumption.
    StokHareket fire = personel(u"su"_s, simdi.addMins(-2), u"Selim"_s, 9, 400);
    fire.tur = StokTuru::fire;
    d->stokHareketleri.ekle(fire);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(yazilar(r->kartlar()),
              (QStringList{u"Bu ay (alış)"_s, u"22 TL"_s, u"Geçen ay (alış)"_s, u"44 TL"_s}));
    HucreTablosu* k = r->kisiTablosu();
    ASSERT_EQ(k->satirSayisi(), 2);
    EXPECT_EQ(k->hucre(0, 0).metin + u"|"_s + k->hucre(0, 1).metin + u"|"_s + k->hucre(0, 2).metin,
              u"Kerem|0 TL|44 TL"_s);
    EXPECT_EQ(k->hucre(1, 0).metin + u"|"_s + k->hucre(1, 1).metin + u"|"_s + k->hucre(1, 2).metin,
              u"Selim|22 TL|0 TL"_s);
    HucreTablosu* h = r->hareketTablosu();
    ASSERT_EQ(h->satirSayisi(), 3);
    QStringList ilk;
    for (int c = 0; c < 5; ++c)
        ilk << h->hucre(0, c).metin;
    EXPECT_EQ(ilk, (QStringList{u"15.01 11:59"_s, u"Selim"_s, u"Su"_s, u"3"_s, u"12 TL"_s}));
    EXPECT_EQ(h->hucre(1, 2).metin, u"—"_s);
    EXPECT_EQ(h->hucre(1, 4).metin, u"10 TL"_s);
    EXPECT_EQ(h->hucre(2, 0).metin, u"31.12 23:59"_s);
}

TEST_F(PersonelTest, OnlyTheNewest200RowsButEveryCost)
{
    const Tarih simdi = Tarih::yerel(2026, 3, 20, 12, 0);
    saat::sabitle(simdi);
    for (int i = 0; i < 250; ++i)
        d->stokHareketleri.ekle(personel(u"su"_s, Tarih::yerel(2026, 3, 1, 8, 0).addMins(i * 10),
                                         i % 2 ? u"Kerem"_s : u"Selim"_s, 1, 100));
    auto* ekran = goster(new StokScreen(*d, a));
    shell_test::tikla(ekran->sekmeCipleri()[2]);
    bekle();
    PersonelRaporu* r = ekran->personel();
    EXPECT_EQ(r->hareketTablosu()->satirSayisi(), PersonelRaporu::enFazlaSatir);
    EXPECT_EQ(yazilar(r->kartlar()).value(1), u"250 TL"_s);
    EXPECT_EQ(r->kisiTablosu()->hucre(0, 1).metin, u"125 TL"_s);
    // Newest first: the first 50 booked are the ones left out.
    EXPECT_EQ(r->hareketTablosu()->hucre(0, 0).metin, ortak::tarihSaat(Tarih::yerel(2026, 3, 1, 8, 0).addMins(2490)));
}

TEST_F(PersonelTest, WrongPinsCountAsAtTheLockScreen)
{
    ac(); // Deniz
    kisi(w.get(), u"Kerem"_s);
    ekle(w.get(), u"Su"_s);
    const PinAnahtari anahtar{PinKaynagi::personelPenceresi, u"u2"_s};
    for (int i = 0; i < d->pinDenemeleri.kural(PinKaynagi::personelPenceresi).serbestDeneme; ++i) {
        shell_test::temizleVeYaz(w->pinAlani(), QString());
        pinYaz(w.get(), u"0000"_s);
    }
    // Past the free tries even the right PIN has to wait, and says so.
    shell_test::temizleVeYaz(w->pinAlani(), QString());
    pinYaz(w.get(), u"2468"_s);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->sonuc().has_value());
    EXPECT_EQ(w->pinHataYazisi()->text(), d->pinDenemeleri.beklemeMetni(anahtar).value_or(QString()));
    EXPECT_TRUE(w->pinHataYazisi()->text().startsWith(u"Çok sayıda yanlış PIN girildi."_s));
    EXPECT_EQ(p(u"su"_s)->stok, 60);

    // Once the wait is over the sentence goes by itself.
    saat::ilerlet(d->pinDenemeleri.kalanUs(anahtar));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->pinYanlis(); }, 3000));
    EXPECT_FALSE(w->pinHataYazisi()->isVisibleTo(w.get()));
}

// A barcode scanner types into the PIN box too once a person is chosen. Its
// burst is never a PIN try (five of them would lock the person's PIN): the
// box is left as it was before the burst and the code goes to the product
// search, which adds its product. A PIN a person types still counts.
TEST_F(PersonelTest, AScanInThePinBoxIsNeverAPinTry)
{
    struct Adim
    {
        QString metin;
        int araMs; // 5: a scanner; 150: a person
        bool enter = true;
    };
    const auto okut = [](const char* kod) { return Adim{QString::fromUtf8(kod), 5}; };
    const auto elle = [](const char* metin, bool enter = true) { return Adim{QString::fromUtf8(metin), 150, enter}; };
    const Adim su = okut("8690000000024");
    struct Vaka
    {
        const char* ad;
        QList<Adim> adimlar;
        QStringList sepet;
        int yanlis;        // wrong tries counted
        QString pin;       // the PIN box afterwards
        bool pinHatasi;    // "PIN yanlış" shown
        bool kapandi;      // booked
        QString arama = {}; // the product search afterwards
        QString hata = {};  // the line under the PIN box, when one shows
    };
    // A tea is in the basket already, so that Return in the PIN box tries
    // the PIN.
    const QList<Vaka> vakalar{
        // The first: no wrong try of an earlier row makes the lock nearer.
        {"five scans, then the right PIN",
         {su, su, su, su, su, elle("2468")},
         {u"Çay 1"_s, u"Su 5"_s},
         0,
         u"2468"_s,
         false,
         true},
        {"an unknown code", {okut("12345678")}, {u"Çay 1"_s}, 0, {}, false, false, u"12345678"_s},
        // The half PIN typed before the scanner was reached for goes with
        // the scan: the person types the PIN again.
        {"a 13-digit code over half a PIN",
         {elle("24", false), okut("8690000000017")},
         {u"Çay 1"_s, u"Kola 1"_s},
         0,
         {},
         false,
         false},
        // Keys too fast for a person that are no scanner's code either (a
        // scanner sends digits): no try, and the PIN is asked again.
        {"a code of letters", {okut("SU-1")}, {u"Çay 1"_s}, 0, {}, true, false, {}, u"PIN'i yeniden yazın"_s},
        {"a wrong PIN typed", {elle("0000")}, {u"Çay 1"_s}, 1, u"0000"_s, true, false},
        {"a wrong PIN typed, then a scan", {elle("0000"), su}, {u"Çay 1"_s, u"Su 1"_s}, 1, u"0000"_s, true, false},
    };
    const PinAnahtari anahtar{PinKaynagi::personelPenceresi, u"u2"_s};
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        ac(); // Deniz
        kisi(w.get(), u"Kerem"_s);
        ekle(w.get(), u"Çay"_s);
        const int once = d->pinDenemeleri.yanlisSayisi(anahtar);
        for (const Adim& a : v.adimlar)
            zamanliYaz(w->pinAlani(), a.metin, a.araMs, a.enter);
        EXPECT_EQ(sepetSatirlari(w.get()), v.sepet);
        EXPECT_EQ(d->pinDenemeleri.yanlisSayisi(anahtar) - once, v.yanlis);
        EXPECT_EQ(w->pinAlani()->text(), v.pin);
        EXPECT_EQ(w->pinYanlis(), v.pinHatasi);
        EXPECT_EQ(w->pinHataYazisi()->isVisibleTo(w.get()), v.pinHatasi);
        if (!v.hata.isEmpty()) {
            EXPECT_EQ(w->pinHataYazisi()->text(), v.hata);
        }
        EXPECT_EQ(w->sonuc().has_value(), v.kapandi);
        EXPECT_EQ(w->aramaAlani()->text(), v.arama);
    }
    EXPECT_TRUE(d->stokHareketleri.isEmpty());
}

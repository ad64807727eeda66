// The suppliers screen on a small buffet with a set clock: the supplier
// dialog's case sizes and deletion, the order tab's suggestions, text and
// placing, and receiving a delivery.

#include "goruntu_yardim.h"
#include "ui/gun_sonu_yardim.h"

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/tedarikci_islemleri.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/whatsapp.h"
#include "features/tedarikci/tedarikci_screen.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace gun_sonu_test;
using namespace shell_test;
namespace ti = TedarikciIslemleri;

namespace {

void bekle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Monday, 9 March 2026; the seller comes on Mondays, the truck on Tuesdays
// and Thursdays.
const Tarih pazartesi = Tarih::yerel(2026, 3, 9, 9, 30);

Product urun(const QString& id, const QString& ad, qint64 stok, qint64 kritik)
{
    Product p;
    p.id = id;
    p.name = ad;
    p.stok = stok;
    p.kritikStok = kritik;
    p.maliyet = 1000;
    return p;
}

class TedarikciEkrani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(pazartesi);
        a.kullanicilar = {yonetici, kasiyer};
        a.secili = yonetici;
        a.kilitli = false;
        d = DareStore::bos();
        d->ayarlar = &a;
        d->urunler = {urun(u"kola"_s, u"Kola"_s, 6, 5), urun(u"su"_s, u"Su"_s, 10, 0), urun(u"cips"_s, u"Cips"_s, 50, 5)};
        Product eski = urun(u"eski"_s, u"Eski"_s, 0, 10);
        eski.aktif = false;
        d->urunler.append(eski);
        Tedarikci t;
        t.id = u"t1"_s;
        t.ad = u"Ege Dağıtım"_s;
        t.ziyaret = {1};
        t.teslimat = {2, 4};
        t.urunler = {u"kola"_s, u"su"_s, u"cips"_s, u"eski"_s};
        t.koliler = {{u"kola"_s, 24}, {u"cips"_s, 10}};
        d->tedarikciler.ekle(t);
        // kola: 2 a day over 14 days; su: 3 a day for the last 3 days.
        satisGecmisi(u"kola"_s, pazartesi.addDays(-30), 28, 14);
        satisGecmisi(u"su"_s, pazartesi.addDays(-3), 9, 3);
        whatsapp::aciciAyarla([this](const QString& adres) {
            acilan = adres;
            return true;
        });
    }
    void TearDown() override
    {
        ekran.reset();
        whatsapp::aciciAyarla({});
        saat::serbest();
    }

    void satisGecmisi(const QString& urunId, const Tarih& ilk, qint64 adet, int gun)
    {
        const auto hareket = [&](StokTuru tur, qint64 n, const Tarih& an) {
            StokHareket h;
            h.id = d->yeniId(u"s"_s);
            h.urunId = urunId;
            h.tur = tur;
            h.adet = n;
            h.tarih = an;
            d->stokHareketleri.ekle(h);
        };
        hareket(StokTuru::giris, 100, ilk);
        for (qint64 i = 0; i < adet; ++i)
            hareket(StokTuru::satis, -1, pazartesi.addSecs(-(i % gun) * 86400 - 3600));
    }

    TedarikciScreen* ac()
    {
        ekran = std::make_unique<TedarikciScreen>(*d, a);
        ekran->resize(1400, 900);
        ekran->show();
        QApplication::setActiveWindow(ekran.get());
        bekle();
        return ekran.get();
    }

    template <typename T = QWidget>
    T* bul(const QString& ad) const
    {
        return ekran->findChild<T*>(ad);
    }

    QLineEdit* adetAlani(const QString& urunId) const
    {
        auto* k = bul<SayiKutusu>(u"a"_s + QString::number(ekran->nesil()) + urunId);
        return k ? k->alan() : nullptr;
    }

    void tikla(const QString& ad)
    {
        auto* b = bul<QAbstractButton>(ad);
        ASSERT_NE(b, nullptr) << ad.toStdString();
        b->click();
        bekle();
    }

    QString bildirim() const { return BildirimKutusu::pencereninki(ekran.get())->gorunen(); }
    void bildirimleriTemizle()
    {
        auto* k = BildirimKutusu::pencereninki(ekran.get());
        for (int i = 0; i < 5 && !k->gorunen().isEmpty(); ++i) {
            saat::ilerletSn(10);
            k->sureyiDenetle();
            saat::ilerletSn(-10);
        }
    }

    const Kullanici yonetici = kullanici(u"Kerem"_s, Rol::yonetici);
    const Kullanici kasiyer = kullanici(u"Ayşe"_s, Rol::kasiyer);
    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<TedarikciScreen> ekran;
    QString acilan;
};

TEST_F(TedarikciEkrani, SupplierDialogKeepsOnlyRealCaseSizesOfTickedProducts)
{
    TedarikciPenceresi p(*d, *ti::tedarikci(*d, u"t1"_s));
    p.show();
    // Only active stock-tracked products have a line; the inactive one stays
    // in the set without one.
    EXPECT_EQ(p.findChild<QCheckBox*>(u"urun_eski"_s), nullptr);
    // su given 6 a case, kola's case brought down to 1, cips unticked.
    auto* suKoli = p.findChild<SayiKutusu*>(u"koli_su"_s);
    ASSERT_TRUE(suKoli->isVisibleTo(&p));
    yaz(suKoli->alan(), u"6"_s);
    temizleVeYaz(p.findChild<SayiKutusu*>(u"koli_kola"_s)->alan(), u"1"_s);
    p.findChild<QCheckBox*>(u"urun_cips"_s)->click();
    EXPECT_FALSE(p.findChild<SayiKutusu*>(u"koli_cips"_s)->isVisibleTo(&p));

    // No name or no visit day: "Kaydet" waits.
    QLineEdit* ad = p.findChild<MetinKutusu*>(u"firmaAdi"_s)->satirAlani();
    temizleVeYaz(ad, u"  "_s);
    EXPECT_FALSE(p.kaydetDugmesi()->isEnabled());
    temizleVeYaz(ad, u" Ege Gıda "_s);
    p.findChild<Secim*>(u"ziyaret1"_s)->click();
    EXPECT_FALSE(p.kaydetDugmesi()->isEnabled());
    p.findChild<Secim*>(u"ziyaret3"_s)->click();
    ASSERT_TRUE(p.kaydetDugmesi()->isEnabled());
    p.kaydetDugmesi()->click();

    ASSERT_TRUE(p.sonuc());
    const Tedarikci& t = *p.sonuc();
    EXPECT_EQ(t.id, u"t1"_s);
    EXPECT_EQ(t.ad, u"Ege Gıda"_s);
    EXPECT_EQ(t.ziyaret, QList<qint64>{3});
    EXPECT_EQ(t.urunler, (QStringList{u"kola"_s, u"su"_s, u"eski"_s}));
    EXPECT_EQ(t.koliler, (QMap<QString, qint64>{{u"su"_s, 6}}));
}

TEST_F(TedarikciEkrani, ListEditsAndDeletesSuppliersAndKeepsTheirOrders)
{
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 24}}), std::nullopt);
    Tedarikci ikinci;
    ikinci.id = u"t2"_s;
    ikinci.ad = u"Anadolu Su"_s;
    ikinci.ziyaret = {3};
    ikinci.urunler = {u"su"_s, u"silinmis"_s};
    d->tedarikciler.ekle(ikinci);
    ac();
    tikla(u"sekme2"_s);
    const QString liste = yazilar(bul(u"tedarikciListesi"_s));
    // No phone, no delivery days, a product gone from the catalogue.
    EXPECT_TRUE(liste.contains(u"Anadolu Su\n—\nÇar\nertesi gün\nSu"_s)) << liste.toStdString();
    EXPECT_TRUE(liste.contains(u"Ege Dağıtım\n—\nPzt\nSal, Per\nKola, Su, Cips, Eski"_s)) << liste.toStdString();
    for (const QString& id : {u"t1"_s, u"t2"_s}) {
        const auto* ok = bul<QPushButton>(u"duzenle_"_s + id);
        ASSERT_NE(ok, nullptr) << id.toStdString();
        EXPECT_EQ(ok->text(), u"›"_s);
    }

    // A new supplier from the add button.
    cevapla<TedarikciPenceresi>([](TedarikciPenceresi* p) {
        yaz(p->findChild<MetinKutusu*>(u"firmaAdi"_s)->satirAlani(), u"Yeni Firma"_s);
        p->findChild<Secim*>(u"ziyaret5"_s)->click();
        p->kaydetDugmesi()->click();
    });
    tikla(u"tedarikciEkle"_s);
    bekle();
    ASSERT_EQ(ti::aktifTedarikciler(*d).size(), 3);
    EXPECT_TRUE(ti::aktifTedarikciler(*d).back().id.startsWith(u"td"_s));
    EXPECT_EQ(bildirim(), u"Yeni Firma kaydedildi."_s);

    // Deleting asks first; a "no" keeps the dialog open.
    cevapla<TedarikciPenceresi>([](TedarikciPenceresi* p) {
        onayla(true);
        p->silDugmesi()->click();
    });
    auto* satir = bul<TabloSatiri>(u"satir_t1"_s);
    ASSERT_NE(satir, nullptr);
    shell_test::tikla(satir);
    bekle();
    bekle();
    EXPECT_FALSE(ti::tedarikci(*d, u"t1"_s)->aktif);
    EXPECT_EQ(bul(u"satir_t1"_s), nullptr);
    tikla(u"sekme0"_s);
    EXPECT_EQ(bul(u"tedarikci_t1"_s), nullptr);
    EXPECT_NE(bul(u"tedarikci_t2"_s), nullptr);
    // Its waiting order is still listed, under its name.
    EXPECT_EQ(bul<Secim>(u"sekme1"_s)->etiket(), u"Bekleyen teslimatlar (1)"_s);
    tikla(u"sekme1"_s);
    EXPECT_TRUE(yazilar(bul(u"bekleyenlerSekmesi"_s)).startsWith(u"Ege Dağıtım\n"_s));
}

TEST_F(TedarikciEkrani, WithoutTheStockRightNothingOpensOrSaves)
{
    a.secili = kasiyer;
    ac();
    EXPECT_EQ(bul<QPushButton>(u"siparisiKaydet"_s)->text(), u"Stok yetkisi gerekir"_s);
    EXPECT_FALSE(bul<QPushButton>(u"siparisiKaydet"_s)->isEnabled());
    EXPECT_TRUE(bul<QPushButton>(u"kopyala"_s)->isEnabled());
    tikla(u"sekme2"_s);
    EXPECT_EQ(bul(u"tedarikciEkle"_s), nullptr);
    EXPECT_EQ(bul(u"duzenle_t1"_s), nullptr);
    shell_test::tikla(bul(u"satir_t1"_s));
    bekle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(TedarikciEkrani, OrderTabSuggestsCopiesAndPlaces)
{
    ac();
    EXPECT_EQ(ekran->seciliTedarikci()->id, u"t1"_s);
    // kola: 16 for 8 days + 5 − 6 = 15 → one case of 24; su: 24 − 10 = 14;
    // cips: enough in stock.
    EXPECT_EQ(ekran->siparisAdetleri(),
              (QList<std::pair<QString, qint64>>{{u"kola"_s, 24}, {u"su"_s, 14}, {u"cips"_s, 0}}));
    EXPECT_EQ(bul<QLabel>(u"bilgi"_s)->text(),
              u"Bugün verilen sipariş 10.03 Salı gelir. Bir sonraki sipariş fırsatının teslimatı 17.03 Salı; öneri o "
              u"güne kadar (8 gün) yetecek kadar + kritik stok."_s);
    const QString tablo = yazilar(bul(u"siparisSekmesi"_s));
    EXPECT_TRUE(tablo.contains(u"Kola\n6\n2,0\n—\n5"_s)) << tablo.toStdString();
    EXPECT_TRUE(tablo.contains(u"Cips\n50\n—\n—\n5"_s)) << tablo.toStdString();
    EXPECT_EQ(bul<QLabel>(u"toplam"_s)->text(), u"Toplam 38 adet"_s);
    EXPECT_EQ(bul(u"whatsapp"_s), nullptr);

    // 30 kola, su left out.
    temizleVeYaz(adetAlani(u"kola"_s), u"30"_s);
    temizleVeYaz(adetAlani(u"su"_s), u"0"_s);
    EXPECT_EQ(bul<QLabel>(u"toplam"_s)->text(), u"Toplam 30 adet"_s);
    tikla(u"kopyala"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Oyun Salonu · sipariş\n• Kola: 30 adet (1 koli)"_s);
    EXPECT_EQ(bildirim(), u"Sipariş yazısı kopyalandı; WhatsApp'a yapıştırabilirsin."_s);

    // Every line at 0: nothing can be sent or placed.
    temizleVeYaz(adetAlani(u"kola"_s), QString());
    EXPECT_EQ(bul<QLabel>(u"toplam"_s)->text(), u"Toplam 0 adet"_s);
    EXPECT_FALSE(bul<QPushButton>(u"kopyala"_s)->isEnabled());
    EXPECT_FALSE(bul<QPushButton>(u"siparisiKaydet"_s)->isEnabled());
    temizleVeYaz(adetAlani(u"kola"_s), u"30"_s);

    const int nesil = ekran->nesil();
    tikla(u"siparisiKaydet"_s);
    ASSERT_EQ(d->tedarikciSiparisleri.size(), 1);
    EXPECT_EQ(d->tedarikciSiparisleri[0].kalemler, (QMap<QString, qint64>{{u"kola"_s, 30}}));
    EXPECT_EQ(ekran->nesil(), nesil + 1);
    EXPECT_EQ(bul<Secim>(u"sekme1"_s)->etiket(), u"Bekleyen teslimatlar (1)"_s);
    // The edits are gone and the 30 on their way lower kola's suggestion.
    EXPECT_EQ(ekran->siparisAdetleri(),
              (QList<std::pair<QString, qint64>>{{u"su"_s, 14}, {u"kola"_s, 0}, {u"cips"_s, 0}}));
    EXPECT_EQ(adetAlani(u"su"_s)->text(), u"14"_s);
    EXPECT_TRUE(yazilar(bul(u"siparisSekmesi"_s)).contains(u"Kola\n6\n2,0\n30\n5"_s));
}

// A sale or a stock-in while the list is open: the rows take the new
// figures, an untouched quantity follows its new suggestion, and the
// quantity being typed keeps its field, its text and the focus.
TEST_F(TedarikciEkrani, AStoreChangeSetsNewFiguresIntoTheRowsAndKeepsTheTypedQuantity)
{
    ac();
    QLineEdit* kola = adetAlani(u"kola"_s);
    ASSERT_NE(kola, nullptr);
    kola->setFocus(Qt::TabFocusReason);
    temizleVeYaz(kola, u"30"_s);
    ASSERT_TRUE(kola->hasFocus());

    StokIslemleri::stokGirisi(*d, u"su"_s, 5, QString());
    bekle();
    EXPECT_EQ(adetAlani(u"kola"_s), kola);
    EXPECT_EQ(kola->text(), u"30"_s);
    EXPECT_TRUE(kola->hasFocus());
    // su: 24 − 15 in stock = 9.
    EXPECT_EQ(adetAlani(u"su"_s)->text(), u"9"_s);
    EXPECT_EQ(ekran->siparisAdetleri(),
              (QList<std::pair<QString, qint64>>{{u"kola"_s, 30}, {u"su"_s, 9}, {u"cips"_s, 0}}));
    EXPECT_TRUE(yazilar(bul(u"siparisSekmesi"_s)).contains(u"Su\n15\n3,0\n—"_s))
        << yazilar(bul(u"siparisSekmesi"_s)).toStdString();
    EXPECT_EQ(bul<QLabel>(u"toplam"_s)->text(), u"Toplam 39 adet"_s);
}

// The order with the keyboard alone: Tab reaches the quantities in row
// order and then the buttons; Space on "Siparişi kaydet" places it.
TEST_F(TedarikciEkrani, AnOrderIsPlacedWithTheKeyboardAlone)
{
    ac();
    QLineEdit* kola = adetAlani(u"kola"_s);
    ASSERT_NE(kola, nullptr);
    kola->setFocus(Qt::TabFocusReason);
    const auto sekme = [] {
        shell_test::tus(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    temizleVeYaz(kola, u"12"_s);
    EXPECT_EQ(sekme(), adetAlani(u"su"_s));
    temizleVeYaz(adetAlani(u"su"_s), u"0"_s);
    EXPECT_EQ(sekme(), adetAlani(u"cips"_s));
    QWidget* w = nullptr;
    for (int i = 0; i < 6 && w != bul(u"siparisiKaydet"_s); ++i)
        w = sekme();
    ASSERT_EQ(w, bul(u"siparisiKaydet"_s));
    shell_test::tus(w, Qt::Key_Space, u" "_s);
    bekle();
    ASSERT_EQ(d->tedarikciSiparisleri.size(), 1);
    EXPECT_EQ(d->tedarikciSiparisleri[0].kalemler, (QMap<QString, qint64>{{u"kola"_s, 12}}));
}

// Without a mouse: Tab walks from the tab chips through the list's buttons
// and the space bar opens each; every supplier is reached.
TEST_F(TedarikciEkrani, TheListsSuppliersOpenWithTheKeyboardAlone)
{
    Tedarikci ikinci;
    ikinci.id = u"t2"_s;
    ikinci.ad = u"Anadolu Su"_s;
    ikinci.ziyaret = {3};
    d->tedarikciler.ekle(ikinci);
    ac();
    tikla(u"sekme2"_s);
    bul(u"sekme2"_s)->setFocus(Qt::TabFocusReason);
    auto acilan = std::make_shared<QStringList>();
    for (int i = 0; i < 12; ++i) {
        shell_test::tus(QApplication::focusWidget(), Qt::Key_Tab);
        auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!b || qobject_cast<Secim*>(b))
            break;
        cevapla<TedarikciPenceresi>([acilan](TedarikciPenceresi* p) {
            *acilan << p->windowTitle();
            p->reject();
        });
        shell_test::tus(b, Qt::Key_Space, u" "_s);
        bekle();
        bekle();
        // The closed dialog hands the window back, its focus where it was.
        QApplication::setActiveWindow(ekran.get());
        ASSERT_EQ(QApplication::focusWidget(), b);
    }
    acilan->sort();
    EXPECT_EQ(*acilan, (QStringList{u"Anadolu Su · düzenle"_s, u"Ege Dağıtım · düzenle"_s, u"Tedarikçi ekle"_s}));
}

TEST_F(TedarikciEkrani, ChoosingAnotherSupplierDropsEditsAndWhatsappCarriesTheText)
{
    Tedarikci ikinci;
    ikinci.id = u"t2"_s;
    ikinci.ad = u"Anadolu Su"_s;
    ikinci.telefon = u"0532 111 22 33"_s;
    ikinci.ziyaret = {3};
    ikinci.urunler = {u"su"_s};
    d->tedarikciler.ekle(ikinci);
    ac();
    temizleVeYaz(adetAlani(u"su"_s), u"3"_s);
    tikla(u"tedarikci_t2"_s);
    EXPECT_EQ(ekran->seciliTedarikci()->id, u"t2"_s);
    EXPECT_EQ(bul<Secim>(u"tedarikci_t2"_s)->secili(), true);
    tikla(u"tedarikci_t1"_s);
    EXPECT_EQ(adetAlani(u"su"_s)->text(), u"14"_s);

    tikla(u"tedarikci_t2"_s);
    // Three days to cover: the stock is enough, the order is typed by hand.
    EXPECT_EQ(adetAlani(u"su"_s)->text(), u"0"_s);
    EXPECT_FALSE(bul<QPushButton>(u"whatsapp"_s)->isEnabled());
    temizleVeYaz(adetAlani(u"su"_s), u"14"_s);
    cevapla<WhatsappPenceresi>([](WhatsappPenceresi* p) {
        EXPECT_EQ(p->mesaj(), u"Oyun Salonu · sipariş\n• Su: 14 adet"_s);
        p->acDugmesi()->click();
    });
    tikla(u"whatsapp"_s);
    bekle();
    EXPECT_TRUE(acilan.startsWith(u"https://wa.me/905321112233"_s)) << acilan.toStdString();

    // The supplier removed (from another register) while the message waits
    // for its button: nothing is sent, and the cashier is told why.
    acilan.clear();
    cevapla<WhatsappPenceresi>([this](WhatsappPenceresi* p) {
        ti::tedarikciSil(*d, u"t2"_s);
        p->acDugmesi()->click();
    });
    tikla(u"whatsapp"_s);
    bekle();
    EXPECT_TRUE(acilan.isEmpty()) << acilan.toStdString();
    EXPECT_EQ(bildirim(), u"Tedarikçi artık kayıtlı değil; sipariş gönderilmedi."_s);
}

TEST_F(TedarikciEkrani, ReceivingShortAndOverAndAClosedOrderRefused)
{
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 24}, {u"su"_s, 5}}), std::nullopt);
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"cips"_s, 10}}), std::nullopt);
    const QString ilk = d->tedarikciSiparisleri[0].id;
    const QString ikinci = d->tedarikciSiparisleri[1].id;
    ac();
    tikla(u"sekme1"_s);
    EXPECT_EQ(bul<Secim>(u"sekme1"_s)->etiket(), u"Bekleyen teslimatlar (2)"_s);

    // 20 kola of 24, 8 su of 5.
    cevapla<TeslimAlPenceresi>([](TeslimAlPenceresi* p) {
        EXPECT_EQ(p->findChild<SayiKutusu*>(u"gelen_kola"_s)->alan()->text(), u"24"_s);
        temizleVeYaz(p->findChild<SayiKutusu*>(u"gelen_kola"_s)->alan(), u"20"_s);
        temizleVeYaz(p->findChild<SayiKutusu*>(u"gelen_su"_s)->alan(), u"8"_s);
        p->ekleDugmesi()->click();
    });
    tikla(u"teslimAl_"_s + ilk);
    bekle();
    EXPECT_EQ(bildirim(), u"Teslimat stoğa girdi."_s);
    EXPECT_EQ(DareIslemleri::urun(*d, u"kola"_s)->stok, 26);
    EXPECT_EQ(DareIslemleri::urun(*d, u"su"_s)->stok, 18);
    EXPECT_EQ(d->tedarikciSiparisleri[0].durum, TedarikciSiparisi::durumTeslim);
    EXPECT_EQ(d->tedarikciSiparisleri[0].gelen, (QMap<QString, qint64>{{u"kola"_s, 20}, {u"su"_s, 8}}));
    EXPECT_EQ(bul<Secim>(u"sekme1"_s)->etiket(), u"Bekleyen teslimatlar (1)"_s);

    // The second order is cancelled elsewhere while its dialog is open.
    bildirimleriTemizle();
    cevapla<TeslimAlPenceresi>([this, ikinci](TeslimAlPenceresi* p) {
        ti::siparisIptal(*d, ikinci);
        p->ekleDugmesi()->click();
    });
    tikla(u"teslimAl_"_s + ikinci);
    bekle();
    EXPECT_EQ(bildirim(), u"Bu sipariş zaten kapandı."_s);
    EXPECT_EQ(DareIslemleri::urun(*d, u"cips"_s)->stok, 50);
    EXPECT_EQ(bul<Secim>(u"sekme1"_s)->etiket(), u"Bekleyen teslimatlar (0)"_s);
    EXPECT_TRUE(yazilar(bul(u"bekleyenlerSekmesi"_s)).contains(u"Bekleyen teslimat yok."_s));
}

// The shell drops the screen while "Teslim al" is open (a forced deferred
// delete): the dialog, held by the window, stays whole, and the delivery
// confirmed in it afterwards books nothing.
TEST_F(TedarikciEkrani, ADeliveryConfirmedAfterTheScreenWentIsDropped)
{
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 24}}), std::nullopt);
    const QString id = d->tedarikciSiparisleri[0].id;
    QWidget pencere;
    pencere.resize(1400, 900);
    auto* duzen = new QVBoxLayout(&pencere);
    QPointer<TedarikciScreen> g = new TedarikciScreen(*d, a);
    duzen->addWidget(g);
    pencere.show();
    bekle();
    g->findChild<QAbstractButton*>(u"sekme1"_s)->click();
    bekle();
    bool kaldi = false;
    cevapla<TeslimAlPenceresi>([&](TeslimAlPenceresi* p) {
        g->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kaldi = g.isNull() && p->isVisible();
        p->ekleDugmesi()->click();
    });
    g->findChild<QAbstractButton*>(u"teslimAl_"_s + id)->click();
    for (int i = 0; i < 10; ++i)
        bekle();
    EXPECT_TRUE(kaldi);
    EXPECT_EQ(DareIslemleri::urun(*d, u"kola"_s)->stok, 6);
    EXPECT_NE(d->tedarikciSiparisleri[0].durum, TedarikciSiparisi::durumTeslim);
    EXPECT_TRUE(BildirimKutusu::pencereninki(&pencere)->gorunen().isEmpty());
}

TEST_F(TedarikciEkrani, CancellingAsksAndLateOrdersAreWarned)
{
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"kola"_s, 24}}), std::nullopt);
    const QString id = d->tedarikciSiparisleri[0].id;
    ac();
    tikla(u"sekme1"_s);
    const auto bilgi = [this] { return bul<QLabel>(u"siparisBilgisi"_s); };
    EXPECT_EQ(bilgi()->text(), u"Sipariş 09.03 Pazartesi · Kerem · teslimat 10.03 Salı"_s);
    const auto renkli = [&] { return bilgi()->palette().color(QPalette::WindowText) == DareRenk::c(renk().uyari); };
    EXPECT_FALSE(renkli());
    // Expected yesterday: warned; expected today: not.
    saat::sabitle(Tarih::yerel(2026, 3, 11, 9));
    ekran->yenile();
    EXPECT_TRUE(renkli());
    saat::sabitle(Tarih::yerel(2026, 3, 10, 23));
    ekran->yenile();
    EXPECT_FALSE(renkli());

    onayla(false);
    tikla(u"iptal_"_s + id);
    bekle();
    EXPECT_TRUE(d->tedarikciSiparisleri[0].bekliyor());
    onayla(true);
    tikla(u"iptal_"_s + id);
    bekle();
    EXPECT_EQ(d->tedarikciSiparisleri[0].durum, TedarikciSiparisi::durumIptal);
}

// The screen's tabs and dialogs drawn offscreen in both brightnesses and two
// window sizes; with DARE_GORUNTU_KLASORU=/some/dir the pictures are kept.
class TedarikciGoruntu : public TedarikciEkrani, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        TedarikciEkrani::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
    }
    void TearDown() override
    {
        TedarikciEkrani::TearDown();
        Tema::sifirla();
    }
    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, u"tedarikci_"_s + ad, GetParam(), boyut);
    }
};

TEST_P(TedarikciGoruntu, SekmelerVePencereler)
{
    Tedarikci ikinci;
    ikinci.id = u"t2"_s;
    ikinci.ad = u"Anadolu Su ve İçecek Dağıtım Ltd. Şti."_s;
    ikinci.telefon = u"0532 111 22 33"_s;
    ikinci.ziyaret = {3, 5};
    ikinci.urunler = {u"su"_s};
    d->tedarikciler.ekle(ikinci);
    ASSERT_EQ(ti::siparisVer(*d, u"t1"_s, {{u"cips"_s, 10}, {u"su"_s, 6}}), std::nullopt);
    ac();
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        const QString b = u"_"_s + QString::number(boyut.width());
        ekran->sekmeAc(0);
        ciz(ekran.get(), u"siparis"_s + b, boyut);
        ekran->sekmeAc(1);
        ciz(ekran.get(), u"bekleyen"_s + b, boyut);
        ekran->sekmeAc(2);
        ciz(ekran.get(), u"liste"_s + b, boyut);
    }
    TedarikciPenceresi p(*d, *ti::tedarikci(*d, u"t1"_s), ekran.get());
    ciz(&p, u"pencere"_s);
    TedarikciPenceresi yeni(*d, std::nullopt, ekran.get());
    ciz(&yeni, u"pencere_yeni"_s);
    TeslimAlPenceresi teslim(*d, d->tedarikciSiparisleri[0], ekran.get());
    ciz(&teslim, u"teslim"_s);
    // The cursor waits in the first count.
    EXPECT_TRUE(teslim.findChild<SayiKutusu*>(u"gelen_cips"_s)->alan()->hasFocus());

    // A buffet of many products over a 1024 × 640 window: the dialog, its
    // buttons and all, stays inside the window; the product list scrolls.
    for (int i = 1; i <= 16; ++i)
        d->urunler.append(urun(u"u%1"_s.arg(i), u"Ürün %1"_s.arg(i), 10, 2));
    QWidget kucuk;
    kucuk.resize(1024, 640);
    TedarikciPenceresi uzun(*d, *ti::tedarikci(*d, u"t1"_s), &kucuk);
    ciz(&uzun, u"pencere_uzun"_s);
    EXPECT_LE(uzun.height(), 640);
    const QPushButton* kaydet = uzun.kaydetDugmesi();
    EXPECT_TRUE(uzun.rect().contains(QRect(kaydet->mapTo(&uzun, QPoint(0, 0)), kaydet->size())));

    // So does the receiving of a large order.
    TedarikciSiparisi buyuk = d->tedarikciSiparisleri[0];
    for (int i = 1; i <= 16; ++i)
        buyuk.kalemler.insert(u"u%1"_s.arg(i), 12);
    TeslimAlPenceresi buyukTeslim(*d, buyuk, &kucuk);
    ciz(&buyukTeslim, u"teslim_uzun"_s);
    EXPECT_LE(buyukTeslim.height(), 640);
    const QPushButton* ekle = buyukTeslim.findChild<QPushButton*>(u"stogaEkle"_s);
    ASSERT_NE(ekle, nullptr);
    EXPECT_TRUE(buyukTeslim.rect().contains(QRect(ekle->mapTo(&buyukTeslim, QPoint(0, 0)), ekle->size())));

    // No supplier left: the order tab and the list say so.
    for (const QString& id : {u"t1"_s, u"t2"_s})
        ti::tedarikciSil(*d, id);
    bekle();
    ekran->sekmeAc(0);
    ciz(ekran.get(), u"bos_siparis"_s, QSize(1024, 640));
    ekran->sekmeAc(2);
    ciz(ekran.get(), u"bos_liste"_s, QSize(1024, 640));
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, TedarikciGoruntu, ::testing::Bool());

} // namespace

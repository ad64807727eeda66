// The extra-services setup: the service dialog's validity and saving, the USB
// tariff dialog's errors, added tier and preview, and the setup screen's
// panels, add and edit dialogs, deletions that ask first and the Wi-Fi code
// import.

#include "ek_hizmet_yardim.h"
#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/ek_hizmet/ek_hizmet_screen.h"
#include "features/ek_hizmet/hizmet_penceresi.h"
#include "features/ek_hizmet/usb_tarife_paneli.h"
#include "features/ek_hizmet/usb_tarife_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace ek_hizmet_test;

namespace E = EkHizmetIslemleri;

namespace {

class EkHizmetAyarTest : public EkHizmetFixture
{
protected:
    void TearDown() override
    {
        ekran.reset();
        EkHizmetFixture::TearDown();
    }

    EkHizmetScreen* ekranAc()
    {
        ekran = std::make_unique<EkHizmetScreen>(*d, a, pencere.get());
        ekran->resize(1024, 640);
        ekran->show();
        bekle();
        return ekran.get();
    }

    // The (title, subtitle) of every row of a panel.
    QStringList satirlar(const QString& panel) const
    {
        QStringList l;
        QWidget* p = ekran->panel(panel);
        if (!p)
            return {u"(yok)"_s};
        for (QLabel* b : p->findChildren<QLabel*>(u"baslik"_s))
            l << b->text() + u" | "_s + b->parentWidget()->findChild<QLabel*>(u"altBaslik"_s)->text();
        return l;
    }

    const YaziciHizmeti* hizmet(const QString& id) const
    {
        for (const YaziciHizmeti& h : d->yaziciHizmetleri)
            if (h.id == id)
                return &h;
        return nullptr;
    }

    std::unique_ptr<EkHizmetScreen> ekran;
};

// Types into a tier row of the service dialog: count and price.
void kademeYaz(HizmetPenceresi& w, int anahtar, const QString& adet, const QString& fiyat)
{
    QWidget* s = w.kademeSatiri(anahtar);
    ASSERT_TRUE(s) << anahtar;
    shell_test::temizleVeYaz(s->findChild<SayiKutusu*>(u"adet"_s)->alan(), adet);
    shell_test::temizleVeYaz(s->findChild<SayiKutusu*>(u"fiyat"_s)->alan(), fiyat);
}

} // namespace

TEST_F(EkHizmetAyarTest, TheServiceDialogSavesOnlyWhatIsValid)
{
    struct Durum
    {
        QString ad, fiyat;
        QList<std::pair<QString, QString>> kademeler;
        bool gecerli;
    };
    const QList<Durum> durumlar = {
        {u"A3 çıktı"_s, u"2"_s, {}, true},
        {u"   "_s, u"2"_s, {}, false},
        {u"A3 çıktı"_s, u""_s, {}, false},
        {u"A3 çıktı"_s, u"0"_s, {}, false},
        {u"A3 çıktı"_s, u"2,5,0"_s, {}, false}, // does not read as money
        {u"A3 çıktı"_s, u"2"_s, {{u"10"_s, u"1,5"_s}, {u"50"_s, u"1"_s}}, true},
        {u"A3 çıktı"_s, u"2"_s, {{u"1"_s, u"1,5"_s}}, false},   // a tier from one unit
        {u"A3 çıktı"_s, u"2"_s, {{u"10"_s, u""_s}}, false},     // no tier price
        {u"A3 çıktı"_s, u"2"_s, {{u"10"_s, u"1"_s}, {u"10"_s, u"0,5"_s}}, false}, // the same count twice
        {u"A3 çıktı"_s, u"2"_s, {{u"10"_s, u"3"_s}}, true},     // dearer than the base: allowed
    };
    for (const Durum& x : durumlar) {
        SCOPED_TRACE((x.ad + u" / "_s + x.fiyat).toStdString());
        HizmetPenceresi w(*d, std::nullopt, pencere.get());
        EXPECT_EQ(w.windowTitle(), u"Hizmet ekle"_s);
        shell_test::yaz(w.adAlani(), x.ad);
        shell_test::yaz(w.fiyatKutusu()->alan(), x.fiyat);
        for (const auto& [adet, fiyat] : x.kademeler) {
            w.kademeEkleDugmesi()->click();
            kademeYaz(w, w.kademeler().last().anahtar, adet, fiyat);
        }
        EXPECT_EQ(w.kaydetDugmesi()->isEnabled(), x.gecerli);
        EXPECT_EQ(w._gecerli(), x.gecerli);
    }
}

TEST_F(EkHizmetAyarTest, AServiceIsSavedTrimmedWithItsTiersSorted)
{
    const qsizetype once = d->yaziciHizmetleri.size();
    {
        HizmetPenceresi w(*d, std::nullopt, pencere.get());
        shell_test::yaz(w.adAlani(), u" Renkli A4 "_s);
        shell_test::yaz(w.fiyatKutusu()->alan(), u"2"_s);
        w.kademeEkleDugmesi()->click();
        kademeYaz(w, 1000, u"50"_s, u"1"_s);
        w.kademeEkleDugmesi()->click();
        kademeYaz(w, 1001, u"10"_s, u"1,5"_s);
        // A row removed keeps what the others hold.
        w.kademeEkleDugmesi()->click();
        kademeYaz(w, 1002, u"99"_s, u"0,1"_s);
        w.kademeSatiri(1002)->findChild<QAbstractButton*>(u"kaldir"_s)->click();
        w.kaydetDugmesi()->click();
    }
    ASSERT_EQ(d->yaziciHizmetleri.size(), once + 1);
    const YaziciHizmeti h = d->yaziciHizmetleri[d->yaziciHizmetleri.size() - 1];
    EXPECT_TRUE(h.id.startsWith(u"yzc"_s));
    EXPECT_EQ(h.ad, u"Renkli A4"_s);
    EXPECT_EQ(h.fiyat, 200);
    ASSERT_EQ(h.kademeler.size(), 2);
    EXPECT_EQ(h.kademeler[0].adet, 10);
    EXPECT_EQ(h.kademeler[0].fiyat, 150);
    EXPECT_EQ(h.kademeler[1].adet, 50);
    EXPECT_EQ(h.kademeler[1].fiyat, 100);

    // Edited in place, under its own id and title.
    HizmetPenceresi w(*d, h, pencere.get());
    EXPECT_EQ(w.windowTitle(), u"Hizmeti düzenle"_s);
    EXPECT_EQ(w.adAlani()->text(), u"Renkli A4"_s);
    EXPECT_EQ(money::tlOku(w.fiyatKutusu()->metin()), 200);
    shell_test::temizleVeYaz(w.fiyatKutusu()->alan(), u"2,5"_s);
    w.kaydetDugmesi()->click();
    EXPECT_EQ(d->yaziciHizmetleri.size(), once + 1);
    EXPECT_EQ(d->yaziciHizmetleri[d->yaziciHizmetleri.size() - 1].id, h.id);
    EXPECT_EQ(d->yaziciHizmetleri[d->yaziciHizmetleri.size() - 1].fiyat, 250);
    EXPECT_EQ(d->yaziciHizmetleri[d->yaziciHizmetleri.size() - 1].kademeler.size(), 2);
}

TEST_F(EkHizmetAyarTest, TheUsbDialogShowsTheFirstTierError)
{
    struct Durum
    {
        QList<UsbKademe> kademeler;
        QString hata;
    };
    const QList<Durum> durumlar = {
        {{{499, 500}, {400, 1000}}, u"Kademe sınırları küçükten büyüğe olmalı (2. kademe)."_s},
        {{{499, 500}, {0, 1000}}, u"2. kademenin sınırı 0'dan büyük olmalı."_s},
        {{{499, 500}, {999, 400}}, u"2. kademenin ücreti bir öncekinden az olamaz."_s},
    };
    for (const Durum& x : durumlar) {
        SCOPED_TRACE(x.hata.toStdString());
        UsbTarifePenceresi w(a, pencere.get());
        while (w.kademeler().size() > 1)
            w.kademeSil(int(w.kademeler().size()) - 1);
        EXPECT_FALSE(w.kademeSilDugmesi(0)->isEnabled()); // the only tier stays
        w.kademeEkle();
        for (int i = 0; i < 2; ++i) {
            shell_test::temizleVeYaz(w.kademeMb(i)->alan(), QString::number(x.kademeler[i].ust));
            shell_test::temizleVeYaz(w.kademeUcreti(i)->alan(), money::alanMetni(x.kademeler[i].fiyat));
        }
        EXPECT_EQ(w.kademeBaslangici(1)->text(), u"500 MB –"_s);
        w.kaydetDugmesi()->click();
        EXPECT_EQ(w.hataYazisi()->text(), x.hata);
        EXPECT_EQ(a.usbTarifesi, UsbTarifesi{});
    }
}

TEST_F(EkHizmetAyarTest, TheUsbDialogAddsATierPreviewsAndSaves)
{
    UsbTarifePenceresi w(a, pencere.get());
    EXPECT_EQ(w.ornekSatiri()->text(), u"Örnek: 300\u00a0MB 5\u00a0TL · 1500\u00a0MB 15\u00a0TL · 10.000\u00a0MB 100\u00a0TL"_s);
    w.kademeEkleDugmesi()->click();
    ASSERT_EQ(w.kademeler().size(), 6);
    EXPECT_EQ(w.kademeMb(5)->metin(), u"5499"_s);
    EXPECT_EQ(money::tlOku(w.kademeUcreti(5)->metin()), 3000);
    EXPECT_EQ(w.kademeBaslangici(5)->text(), u"4500 MB –"_s);

    // Without the per-MB price the last tier's fee is the most: 30 TL now.
    w.mbUcretiKutusu()->click();
    EXPECT_FALSE(w.mbUcretiAlani()->isVisibleTo(&w));
    EXPECT_EQ(w.ornekSatiri()->text(), u"Örnek: 300\u00a0MB 5\u00a0TL · 1500\u00a0MB 15\u00a0TL · 10.000\u00a0MB 30\u00a0TL"_s);

    // An emptied cap is no cap; a rule chip and the warning text are kept.
    shell_test::temizleVeYaz(w.ustSinirAlani()->alan(), u"x"_s);
    EXPECT_FALSE(w.kaydetDugmesi()->isEnabled()); // a fee that does not read is not saved as 0
    w.ustSinirAlani()->alan()->selectAll();
    shell_test::tus(w.ustSinirAlani()->alan(), Qt::Key_Backspace);
    EXPECT_TRUE(w.kaydetDugmesi()->isEnabled());
    w.kuralSecimi(UsbSureliKural::kapali)->click();
    w.uyariAlani()->setPlainText(u"USB ücretlidir."_s);
    w.kaydetDugmesi()->click();
    EXPECT_EQ(a.usbTarifesi.kademeler.size(), 6);
    EXPECT_EQ(a.usbTarifesi.kademeler.last().ust, 5499);
    EXPECT_FALSE(a.usbTarifesi.mbUcretiAcik);
    EXPECT_EQ(a.usbTarifesi.ustSinir, 0);
    EXPECT_EQ(a.usbTarifesi.sureliKural, UsbSureliKural::kapali);
    EXPECT_EQ(a.usbTarifesi.uyari, u"USB ücretlidir."_s);

    // "Vazgeç" leaves the saved tariff alone.
    const UsbTarifesi kayitli = a.usbTarifesi;
    UsbTarifePenceresi v(a, pencere.get());
    v.kademeEkle();
    v.findChild<QPushButton*>(u"vazgec"_s)->click();
    EXPECT_EQ(a.usbTarifesi, kayitli);
}

TEST_F(EkHizmetAyarTest, TheUsbPanelInWords)
{
    UsbTarifePaneli p(a);
    // The lines wrap: a number and its unit are joined by a no-break space.
    EXPECT_EQ(p.kademeSatiri()->text(), u"0–499\u00a0MB 5\u00a0TL · 500–999\u00a0MB 10\u00a0TL · 1000–1999\u00a0MB "
                                        u"15\u00a0TL · 2000–2999\u00a0MB 20\u00a0TL · 3000–4499\u00a0MB 25\u00a0TL"_s);
    EXPECT_EQ(p.kuralSatiri()->text(), u"Son kademeden sonra MB başına 0,02\u00a0TL · 0,50\u00a0TL katına yuvarlanır · "
                                       u"Bir oturumda en fazla 100\u00a0TL · Süreli oturumda: usb salt okunur olsun"_s);
    ASSERT_TRUE(p.duzenleDugmesi());

    UsbTarifesi yalin;
    yalin.mbUcretiAcik = false;
    yalin.yuvarlama = 0;
    yalin.ustSinir = 0;
    a.usbTarifesiKaydet(yalin);
    EXPECT_EQ(p.kuralSatiri()->text(),
              u"Son kademeden sonra ücret artmaz · Üst sınır yok · Süreli oturumda: usb salt okunur olsun"_s);

    // Only a manager edits the tariff.
    girisYap(u"Mert"_s);
    EXPECT_EQ(p.duzenleDugmesi(), nullptr);
}

TEST_F(EkHizmetAyarTest, ThePanelsFollowTheModules)
{
    d->yaziciHizmetleri = {};
    for (const char* ad : {"Siyah-beyaz çıktı", "Renkli çıktı", "Fotokopi", "Tarama"})
        E::yaziciHizmetiKaydet(*d, q(ad), 0, std::nullopt, {});
    E::yaziciHizmetiKaydet(*d, q("A3 renkli"), 200, q("a3"), {{10, 150}, {50, 100}});
    ekranAc();
    EXPECT_TRUE(ekran->panel(u"ekipmanPaneli"_s));
    EXPECT_TRUE(yazilar(ekran->panel(u"ekipmanPaneli"_s)).contains(u"Henüz ekipman yok."_s));
    EXPECT_EQ(satirlar(u"hizmetPaneli"_s),
              (QStringList{u"Siyah-beyaz çıktı | Fiyat girilmedi"_s, u"Renkli çıktı | Fiyat girilmedi"_s,
                           u"Fotokopi | Fiyat girilmedi"_s, u"Tarama | Fiyat girilmedi"_s,
                           u"A3 renkli | 2 TL / adet · 10+ adet: 1,50 TL · 50+ adet: 1 TL"_s}));
    EXPECT_TRUE(ekran->findChild<UsbTarifePaneli*>()->isVisibleTo(ekran.get()));
    EXPECT_EQ(ekran->panel(u"wifiPaneli"_s), nullptr); // not offered to venues yet

    for (Modul m : {Modul::ekipman, Modul::yaziciTarayici, Modul::usbUcret})
        a.modulDegistir(m, false);
    bekle();
    EXPECT_EQ(ekran->panel(u"ekipmanPaneli"_s), nullptr);
    EXPECT_EQ(ekran->panel(u"hizmetPaneli"_s), nullptr);
    EXPECT_FALSE(ekran->findChild<UsbTarifePaneli*>()->isVisibleTo(ekran.get()));
}

TEST_F(EkHizmetAyarTest, EquipmentIsAddedEditedAndDeletedOnlyWhenConfirmed)
{
    hesap_test::Cevaplayici cevap;
    ekranAc();
    cevap.sonra<KayitPenceresi>([](KayitPenceresi* w) {
        EXPECT_EQ(w->windowTitle(), u"Ekipman ekle"_s);
        EXPECT_EQ(w->adAlani()->placeholderText(), u"Örn. Direksiyon"_s);
        EXPECT_TRUE(w->saatlikSecimi()->secili());
        EXPECT_FALSE(w->kaydetDugmesi()->isEnabled());
        shell_test::yaz(w->adAlani(), u"   "_s);
        shell_test::yaz(w->fiyatKutusu()->alan(), u"12,5"_s);
        EXPECT_FALSE(w->kaydetDugmesi()->isEnabled());
        shell_test::yaz(w->adAlani(), u"Direksiyon "_s);
        w->oturumSecimi()->click();
        EXPECT_TRUE(w->kaydetDugmesi()->isEnabled());
        shell_test::tus(w->fiyatKutusu()->alan(), Qt::Key_Return);
    });
    ekran->dugme(u"ekipmanEkle"_s)->click();
    bekle(8);
    ASSERT_TRUE(olunca([&] { return cevap.bitti() && d->ekipmanlar.size() == 1; }));
    bekle();
    const Ekipman e = d->ekipmanlar[0];
    EXPECT_TRUE(e.id.startsWith(u"ekp"_s));
    EXPECT_EQ(e.ad, u"Direksiyon"_s);
    EXPECT_EQ(e.fiyat, 1250);
    EXPECT_FALSE(e.saatlik);
    EXPECT_EQ(satirlar(u"ekipmanPaneli"_s), QStringList{u"Direksiyon | 12,50 TL / oturum"_s});

    cevap.sonra<KayitPenceresi>([](KayitPenceresi* w) {
        EXPECT_EQ(w->windowTitle(), u"Ekipmanı düzenle"_s);
        EXPECT_TRUE(w->oturumSecimi()->secili());
        shell_test::temizleVeYaz(w->fiyatKutusu()->alan(), u"30"_s);
        w->saatlikSecimi()->click();
        w->kaydetDugmesi()->click();
    });
    ekran->dugme(u"duzenle:"_s + e.id)->click();
    ASSERT_TRUE(olunca([&] { return cevap.bitti() && d->ekipmanlar[0].fiyat == 3000; }));
    EXPECT_EQ(d->ekipmanlar.size(), 1);
    EXPECT_TRUE(d->ekipmanlar[0].saatlik);

    // Deleting asks first; "Vazgeç" keeps it.
    cevap.sonra<OnayDialog>([](OnayDialog* w) {
        EXPECT_TRUE(hesap_test::yazilar(w).contains(u"Direksiyon silinsin mi?"_s));
        w->hayirDugmesi()->click();
    });
    bekle();
    ekran->dugme(u"sil:"_s + e.id)->click();
    ASSERT_TRUE(olunca([&] { return cevap.bitti(); }));
    bekle();
    EXPECT_EQ(d->ekipmanlar.size(), 1);
    cevap.sonra<OnayDialog>([](OnayDialog* w) { w->evetDugmesi()->click(); });
    ekran->dugme(u"sil:"_s + e.id)->click();
    ASSERT_TRUE(olunca([&] { return cevap.bitti() && d->ekipmanlar.isEmpty(); }));
}

TEST_F(EkHizmetAyarTest, AServiceIsDeletedOnlyWhenConfirmed)
{
    E::yaziciHizmetiKaydet(*d, q("A3 çıktı"), 300, q("fk"), {});
    hesap_test::Cevaplayici cevap;
    ekranAc();
    cevap.sonra<OnayDialog>([](OnayDialog* w) { w->hayirDugmesi()->click(); });
    ekran->dugme(u"sil:fk"_s)->click();
    ASSERT_TRUE(olunca([&] { return cevap.bitti(); }));
    bekle();
    EXPECT_TRUE(hizmet(u"fk"_s));
    cevap.sonra<OnayDialog>([](OnayDialog* w) { w->evetDugmesi()->click(); });
    ekran->dugme(u"sil:fk"_s)->click();
    ASSERT_TRUE(olunca([&] { return cevap.bitti() && !hizmet(u"fk"_s); }));
}

TEST_F(EkHizmetAyarTest, WifiCodesAreImportedOnceAndGoWithTheirPackage)
{
    ayarsiz();
    hesap_test::Cevaplayici cevap;
    ekranAc();
    ASSERT_TRUE(ekran->panel(u"wifiPaneli"_s));
    EXPECT_TRUE(yazilar(ekran->panel(u"wifiPaneli"_s)).contains(u"Henüz paket yok."_s));

    cevap.sonra<KayitPenceresi>([](KayitPenceresi* w) {
        EXPECT_EQ(w->windowTitle(), u"Paket ekle"_s);
        EXPECT_EQ(w->saatlikSecimi(), nullptr);
        shell_test::yaz(w->adAlani(), u"1 saat"_s);
        shell_test::yaz(w->fiyatKutusu()->alan(), u"20"_s);
        w->kaydetDugmesi()->click();
    });
    ekran->dugme(u"paketEkle"_s)->click();
    ASSERT_TRUE(olunca([&] { return cevap.bitti() && d->wifiPaketleri.size() == 1; }));
    bekle();
    const QString id = d->wifiPaketleri[0].id;
    EXPECT_TRUE(id.startsWith(u"wfp"_s));
    EXPECT_EQ(satirlar(u"wifiPaneli"_s), QStringList{u"1 saat | 20 TL · 0 kod kaldı"_s});

    // Five codes, two of them twice, split four ways: three go in.
    for (int kez : {3, 0}) {
        cevap.sonra<KodEklePenceresi>([](KodEklePenceresi* w) {
            EXPECT_EQ(w->windowTitle(), u"1 saat · kod ekle"_s);
            w->kodAlani()->setPlainText(u"A1 A2,A3;A3\nA1"_s);
            w->ekleDugmesi()->click();
        });
        ekran->dugme(u"kodEkle:"_s + id)->click();
        ASSERT_TRUE(olunca([&] { return cevap.bitti() && !bildirimler(pencere.get()).isEmpty(); }));
        EXPECT_EQ(bildirimler(pencere.get()).last(), QString::number(kez) + u" kod eklendi. Aynı olanlar atlandı."_s);
        bekle();
    }
    EXPECT_EQ(d->wifiKodlari.size(), 3);
    EXPECT_EQ(satirlar(u"wifiPaneli"_s), QStringList{u"1 saat | 20 TL · 3 kod kaldı"_s});

    // One sold; deleting asks, names the unsold codes, and keeps the sold one.
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    ASSERT_FALSE(E::wifiSat(*d, q("ps1"), id).first);
    bekle();
    cevap.sonra<OnayDialog>([](OnayDialog* w) {
        EXPECT_TRUE(hesap_test::yazilar(w).contains(u"1 saat silinsin mi? Satılmamış 2 kod da silinir."_s));
        w->evetDugmesi()->click();
    });
    ekran->dugme(u"sil:"_s + id)->click();
    ASSERT_TRUE(olunca([&] { return cevap.bitti() && d->wifiPaketleri.isEmpty(); }));
    ASSERT_EQ(d->wifiKodlari.size(), 1);
    EXPECT_EQ(d->wifiKodlari[0].kod, u"A1"_s);
    EXPECT_TRUE(d->wifiKodlari[0].lineId.has_value());
}

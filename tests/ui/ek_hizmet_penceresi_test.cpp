// The per-table extra-services dialog: its sections by module and table, the
// counted-service row with its tier and typed total, the equipment switches,
// the USB row on the default tariff, and the Wi-Fi code sale.

#include "ek_hizmet_yardim.h"
#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/ayarlar/ayar_bolumu.h"
#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/ek_hizmet/hizmet_adet_satiri.h"
#include "features/ek_hizmet/usb_satiri.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace ek_hizmet_test;

namespace E = EkHizmetIslemleri;
namespace D = DareIslemleri;

namespace {

class EkHizmetPenceresiTest : public EkHizmetFixture
{
protected:
    void SetUp() override
    {
        EkHizmetFixture::SetUp();
        E::yaziciHizmetiKaydet(*d, q("Fotokopi"), 100, q("fk"), {{10, 80}});
        E::yaziciHizmetiKaydet(*d, q("Tarama"), 0, q("tr"), {});
        E::ekipmanKaydet(*d, q("Direksiyon"), 3000, true, q("dir"));
        E::ekipmanKaydet(*d, q("VR set"), 5000, false, q("vr"));
    }
    void TearDown() override
    {
        p.reset();
        EkHizmetFixture::TearDown();
    }

    EkHizmetPenceresi* ac(const char* masa)
    {
        p = std::make_unique<EkHizmetPenceresi>(*d, q(masa), pencere.get());
        // Shown without its own loop, so that the dialogs it opens are the
        // ones the test answers.
        p->setWindowModality(Qt::NonModal);
        p->show();
        bekle();
        return p.get();
    }

    // The row of the service, with the count typed in.
    HizmetAdetSatiri* satir(const char* id) const { return p->hizmetSatiri(q(id)); }

    std::unique_ptr<EkHizmetPenceresi> p;
};

} // namespace

TEST_F(EkHizmetPenceresiTest, SectionsFollowTheModulesAndTheTable)
{
    dare_test::oturumAc(*d, "pc1", std::nullopt, std::nullopt);
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    const QString hizli = D::hizliSatisAc(*d);

    struct Durum
    {
        QString masa;
        QList<Modul> moduller;
        bool ekipman, hizmet, usb;
    };
    const QList<Durum> durumlar = {
        {u"pc1"_s, {Modul::ekipman, Modul::yaziciTarayici, Modul::usbUcret}, true, true, true},
        {u"ps1"_s, {Modul::ekipman, Modul::yaziciTarayici, Modul::usbUcret}, true, true, false},
        // A quick sale has no play to attach equipment to.
        {hizli, {Modul::ekipman, Modul::yaziciTarayici}, false, true, false},
        // USB alone still counts as an extra service, but not on a console.
        {u"ps1"_s, {Modul::usbUcret}, false, false, false},
        {u"pc1"_s, {Modul::usbUcret}, false, false, true},
    };
    for (const Durum& x : durumlar) {
        for (Modul m : {Modul::ekipman, Modul::yaziciTarayici, Modul::usbUcret})
            a.modulDegistir(m, x.moduller.contains(m));
        p = std::make_unique<EkHizmetPenceresi>(*d, x.masa, pencere.get());
        p->show();
        bekle();
        SCOPED_TRACE(x.masa.toStdString());
        EXPECT_EQ(p->ekipmanBolumu()->isVisible(), x.ekipman);
        EXPECT_EQ(p->hizmetBolumu()->isVisible(), x.hizmet);
        EXPECT_EQ(p->usbBolumu()->isVisible(), x.usb);
        // Wi-Fi is not offered to venues yet: its module always reads off.
        EXPECT_FALSE(p->wifiBolumu()->isVisible());
    }
    EXPECT_EQ(p->windowTitle(), u"PC 1 · ek hizmet"_s);

    // Without a session nothing opens.
    bool acildi = false;
    QTimer::singleShot(50, [&] {
        if (QApplication::activeModalWidget()) {
            acildi = true;
            QApplication::activeModalWidget()->close();
        }
    });
    ekHizmetPenceresi(pencere.get(), *d, q("ps2"));
    bekle();
    EXPECT_FALSE(acildi);
}

TEST_F(EkHizmetPenceresiTest, TheDialogGoesWhenItsSessionDoes)
{
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    ac("ps1");
    d->oturumlar.remove(q("ps1"));
    Q_EMIT d->degisti();
    bekle();
    EXPECT_FALSE(p->isVisible());
}

TEST_F(EkHizmetPenceresiTest, EquipmentSwitchesUntilTheTimeStops)
{
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    ac("ps1");
    AyarAnahtari* dir = p->ekipmanAnahtari(q("dir"));
    ASSERT_TRUE(dir);
    EXPECT_TRUE(yazilar(dir).contains(u"30 TL / saat"_s));
    EXPECT_TRUE(yazilar(p->ekipmanAnahtari(q("vr"))).contains(u"50 TL / oturum"_s));
    dir->kutu()->click();
    bekle();
    ASSERT_EQ(os("ps1").ekipmanlar.size(), 1);
    EXPECT_FALSE(os("ps1").ekipmanlar[0].bit.has_value());
    EXPECT_TRUE(p->ekipmanAnahtari(q("dir"))->acik());

    // Detached elsewhere: the switch follows the store.
    saat::sabitle(Tarih::yerel(2026, 12, 14, 16, 0));
    ASSERT_EQ(E::ekipmanCikar(*d, q("ps1"), q("dir")), std::nullopt);
    bekle();
    EXPECT_FALSE(p->ekipmanAnahtari(q("dir"))->acik());
    p->ekipmanAnahtari(q("dir"))->kutu()->click();
    bekle();
    EXPECT_TRUE(p->ekipmanAnahtari(q("dir"))->acik());

    // Stopped for the bill: the switches show their state and stay put.
    D::stopForBill(*d, q("ps1"));
    bekle();
    EXPECT_TRUE(p->ekipmanAnahtari(q("dir"))->acik());
    EXPECT_FALSE(p->ekipmanAnahtari(q("dir"))->kutu()->isEnabled());
    EXPECT_FALSE(p->ekipmanAnahtari(q("vr"))->kutu()->isEnabled());

    // No equipment defined: the hint where the switches were.
    E::ekipmanSil(*d, q("dir"));
    E::ekipmanSil(*d, q("vr"));
    bekle();
    EXPECT_TRUE(yazilar(p->ekipmanBolumu())
                    .contains(u"Ekipman tanımlı değil. Yönetici \"Ek hizmetler\" ekranından ekler."_s));
}

TEST_F(EkHizmetPenceresiTest, TheTierReachedWithTheBillPricesEveryUnit)
{
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    ASSERT_EQ(E::hizmetSat(*d, q("ps1"), q("fk"), {8}), std::nullopt);
    girisYap(u"Selim"_s); // no right to change a price: any typed total would ask
    hesap_test::Cevaplayici cevap;
    ac("ps1");
    HizmetAdetSatiri* r = satir("fk");
    shell_test::temizleVeYaz(r->adetKutusu()->alan(), u"2"_s);
    EXPECT_EQ(r->bilgiSatiri()->text(), u"0,80\u00a0TL / adet · 10+ adet: 0,80\u00a0TL"_s);
    EXPECT_EQ(money::tlOku(r->tutarKutusu()->metin()), 160);
    EXPECT_FALSE(r->farkli());
    r->ekleDugmesi()->click();
    bekle();
    EXPECT_EQ(grupTutarlari("ps1", u"hizmet:fk"_s), QList<qint64>(10, 80));
    EXPECT_EQ(bildirimler(p.get()), QStringList{u"2 × Fotokopi hesaba eklendi."_s});
    // Back to one unit, and the bill's 10 are counted now.
    r = satir("fk");
    EXPECT_EQ(r->nesil(), 1);
    EXPECT_EQ(r->adetKutusu()->metin(), u"1"_s);
    EXPECT_EQ(money::tlOku(r->tutarKutusu()->metin()), 80);
    EXPECT_TRUE(cevap.acilanlar().isEmpty());
}

TEST_F(EkHizmetPenceresiTest, ATypedTotalAsksForTheRightOnlyWhenItDiffers)
{
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    ASSERT_EQ(E::hizmetSat(*d, q("ps1"), q("fk"), {8}), std::nullopt);
    girisYap(u"Selim"_s);
    hesap_test::Cevaplayici cevap;
    ac("ps1");
    HizmetAdetSatiri* r = satir("fk");
    shell_test::temizleVeYaz(r->adetKutusu()->alan(), u"2"_s);
    shell_test::temizleVeYaz(r->tutarKutusu()->alan(), u"2"_s);
    EXPECT_EQ(r->bilgiSatiri()->text(), u"Hesaplanan: 1,60\u00a0TL"_s);
    EXPECT_TRUE(r->uyariRengiMi());

    // Asked with the sale in words; nobody approves: nothing sold, nothing said.
    QString islem;
    cevap.sonra<OnayPenceresi>([&](OnayPenceresi* o) {
        islem = hesap_test::yazilar(o);
        o->vazgec();
    });
    r->ekleDugmesi()->click();
    bekle();
    EXPECT_TRUE(islem.contains(u"PS 1 hesabında 2 × Fotokopi tutarını 2 TL yazmak"_s)) << islem.toStdString();
    EXPECT_EQ(grupTutarlari("ps1", u"hizmet:fk"_s).size(), 8);
    EXPECT_TRUE(bildirimler(p.get()).isEmpty());
    EXPECT_EQ(r->nesil(), 1);
    EXPECT_FALSE(r->farkli());

    // Typed back to what the tier gives: no approval, the tier's lines.
    shell_test::temizleVeYaz(r->adetKutusu()->alan(), u"2"_s);
    shell_test::temizleVeYaz(r->tutarKutusu()->alan(), u"2"_s);
    shell_test::temizleVeYaz(r->tutarKutusu()->alan(), u"1,6"_s);
    EXPECT_FALSE(r->farkli());
    EXPECT_FALSE(r->uyariRengiMi());
    r->ekleDugmesi()->click();
    bekle();
    EXPECT_EQ(grupTutarlari("ps1", u"hizmet:fk"_s), QList<qint64>(10, 80));
    EXPECT_TRUE(cevap.bitti());
    EXPECT_EQ(cevap.acilanlar(), QStringList{u"OnayPenceresi"_s});

    // A deputy with the right writes his own total at once, on one line.
    girisYap(u"Mert"_s);
    shell_test::temizleVeYaz(r->adetKutusu()->alan(), u"3"_s);
    shell_test::temizleVeYaz(r->tutarKutusu()->alan(), u"2"_s);
    r->ekleDugmesi()->click();
    bekle();
    const QList<BillLine> satirlar = os("ps1").bill.lines();
    ASSERT_FALSE(satirlar.isEmpty());
    EXPECT_EQ(satirlar.last().title, u"Fotokopi · 3 adet"_s);
    EXPECT_EQ(satirlar.last().amount, 200);
    EXPECT_EQ(cevap.acilanlar().size(), 1);
}

TEST_F(EkHizmetPenceresiTest, EkleWantsACountAndATotalThatReads)
{
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    ac("ps1");
    HizmetAdetSatiri* r = satir("fk");
    struct Durum
    {
        QString adet, tutar; // tutar empty: left as the row shows it
        bool etkin;
    };
    const QList<Durum> durumlar = {
        {u"3"_s, QString(), true},
        {u""_s, QString(), false}, // no count
        {u"0"_s, QString(), false},
        {u"3"_s, u"0"_s, false},     // a total of nothing
        {u"3"_s, u"1,2,3"_s, false}, // does not read as money
        {u"3"_s, u"1.500"_s, true},  // 1500 TL, as a cashier types it
    };
    for (const Durum& x : durumlar) {
        SCOPED_TRACE((x.adet + u" / "_s + x.tutar).toStdString());
        shell_test::temizleVeYaz(r->adetKutusu()->alan(), x.adet);
        if (!x.tutar.isEmpty())
            shell_test::temizleVeYaz(r->tutarKutusu()->alan(), x.tutar);
        EXPECT_EQ(r->ekleDugmesi()->isEnabled(), x.etkin);
    }
    EXPECT_EQ(r->yazilan(), 150000);
    // Emptied in typed mode.
    r->tutarKutusu()->alan()->selectAll();
    shell_test::tus(r->tutarKutusu()->alan(), Qt::Key_Backspace);
    EXPECT_FALSE(r->ekleDugmesi()->isEnabled());
    EXPECT_EQ(r->bilgiSatiri()->text(), u"Hesaplanan: 3\u00a0TL"_s);

    // A service without a price cannot be sold at all.
    HizmetAdetSatiri* tarama = satir("tr");
    EXPECT_EQ(tarama->bilgiSatiri()->text(), u"Fiyat girilmedi"_s);
    EXPECT_FALSE(tarama->adetKutusu()->alan()->isEnabled());
    EXPECT_FALSE(tarama->tutarKutusu()->alan()->isEnabled());
    EXPECT_FALSE(tarama->ekleDugmesi()->isEnabled());
}

TEST_F(EkHizmetPenceresiTest, ARefusedSaleIsToldAndTheRowStillResets)
{
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    ac("ps1");
    HizmetAdetSatiri* r = satir("fk");
    shell_test::temizleVeYaz(r->adetKutusu()->alan(), u"4"_s);
    // Deleted on the setup screen behind the cashier's back; the dialog has
    // not redrawn yet.
    d->yaziciHizmetleri.removeIf([](const YaziciHizmeti& h) { return h.id == u"fk"_s; });
    shell_test::tus(r->adetKutusu()->alan(), Qt::Key_Return);
    EXPECT_EQ(bildirimler(p.get()), QStringList{u"Hizmet bulunamadı."_s});
    EXPECT_EQ(r->nesil(), 1);
    EXPECT_EQ(r->adetKutusu()->metin(), u"1"_s);
}

TEST_F(EkHizmetPenceresiTest, UsbOnTheDefaultTariff)
{
    dare_test::oturumAc(*d, "pc1", std::nullopt, std::nullopt);
    ac("pc1");
    UsbSatiri* u = p->usbSatiri();
    EXPECT_EQ(u->tutarYazisi()->text(), u"MB yaz"_s);
    EXPECT_FALSE(u->ekleDugmesi()->isEnabled());
    EXPECT_EQ(u->altSatir()->text(), u"Kademeler oturumdaki toplam MB'ye göre uygulanır. Üst sınır 100\u00a0TL."_s);
    shell_test::yaz(u->mbKutusu()->alan(), u"300"_s);
    EXPECT_EQ(u->tutarYazisi()->text(), u"Eklenecek: 5 TL"_s);
    shell_test::tus(u->mbKutusu()->alan(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(bildirimler(p.get()), QStringList{u"300 MB USB hesaba eklendi (5 TL)."_s});
    EXPECT_EQ(grupTutarlari("pc1", u"usb"_s), QList<qint64>{500});
    EXPECT_TRUE(u->mbKutusu()->metin().isEmpty());
    EXPECT_EQ(u->nesil(), 1);
    EXPECT_TRUE(u->altSatir()->text().startsWith(u"Bu hesapta şimdiye kadar 300\u00a0MB. "_s));
    // The tiers run on the session's total: 600 MB cost 10 TL, 300 were paid for.
    shell_test::yaz(u->mbKutusu()->alan(), u"300"_s);
    EXPECT_EQ(u->tutarYazisi()->text(), u"Eklenecek: 5 TL"_s);

    // Once the cap is reached more data costs nothing.
    ASSERT_EQ(E::usbSat(*d, q("pc1"), 20000), std::nullopt);
    bekle();
    EXPECT_EQ(u->tutarYazisi()->text(), u"Eklenecek: 0 TL"_s);

    // A refused sale keeps what was typed.
    a.modulDegistir(Modul::usbUcret, false);
    u->ekleDugmesi()->click();
    EXPECT_EQ(bildirimler(p.get()).last(), u"USB veri ücreti modülü kapalı."_s);
    EXPECT_EQ(u->mbKutusu()->metin(), u"300"_s);
    EXPECT_EQ(u->mb(), 300);
}

TEST_F(EkHizmetPenceresiTest, ATimedPcSessionPaysNothingForUsb)
{
    dare_test::oturumAc(*d, "pc1", std::nullopt, 60);
    ac("pc1");
    UsbSatiri* u = p->usbSatiri();
    EXPECT_TRUE(u->sureliYazisi()->isVisible());
    EXPECT_EQ(u->sureliYazisi()->text(), u"Süreli oturumda USB ücreti alınmaz: usb salt okunur olsun."_s);
    EXPECT_FALSE(u->mbKutusu()->isVisible());
    EXPECT_FALSE(u->ekleDugmesi()->isVisible());
}

TEST_F(EkHizmetPenceresiTest, AWifiCodeIsSoldAndShown)
{
    ayarsiz();
    E::wifiPaketiKaydet(*d, q("1 saat"), 2000, q("w1"));
    E::wifiPaketiKaydet(*d, q("Gün boyu"), 5000, q("w2"));
    ASSERT_EQ(E::wifiKodlariEkle(*d, q("w1"), q("K-7A3F K-9B21")), 2);
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    hesap_test::Cevaplayici cevap;
    ac("ps1");
    ASSERT_TRUE(p->wifiBolumu()->isVisible());
    EXPECT_EQ(p->wifiDugmesi(q("w1"))->text(), u"1 saat · 20 TL · 2 kod"_s);
    EXPECT_TRUE(p->wifiDugmesi(q("w1"))->isEnabled());
    EXPECT_EQ(p->wifiDugmesi(q("w2"))->text(), u"Gün boyu · 50 TL · 0 kod"_s);
    EXPECT_FALSE(p->wifiDugmesi(q("w2"))->isEnabled());

    QString baslik, kod;
    Qt::TextInteractionFlags secilir;
    cevap.sonra<WifiKoduPenceresi>([&](WifiKoduPenceresi* w) {
        baslik = w->windowTitle();
        kod = w->kodYazisi()->text();
        secilir = w->kodYazisi()->textInteractionFlags();
        w->tamamDugmesi()->click();
    });
    p->wifiDugmesi(q("w1"))->click();
    bekle();
    EXPECT_EQ(baslik, u"Wi-Fi · 1 saat"_s);
    EXPECT_EQ(kod, u"K-7A3F"_s);
    EXPECT_TRUE(secilir.testFlag(Qt::TextSelectableByMouse));
    EXPECT_EQ(os("ps1").bill.lines().last().detail, u"Kod: K-7A3F"_s);
    EXPECT_EQ(p->wifiDugmesi(q("w1"))->text(), u"1 saat · 20 TL · 1 kod"_s);

    // None left: said, and no code dialog.
    p->_wifiSat(d->wifiPaketleri[1]);
    EXPECT_EQ(bildirimler(p.get()), QStringList{u"Gün boyu paketinde kod kalmadı."_s});
    EXPECT_EQ(cevap.acilanlar(), QStringList{u"WifiKoduPenceresi"_s});
}

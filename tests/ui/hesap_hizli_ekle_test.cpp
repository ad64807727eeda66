// Adding products on the bill screen by scanner, name and tile, and the
// customer controls of its header: linking, credit and points.

#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/tutar_dialoglari.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace hesap_test;

namespace {

class HizliEkle : public HesapTest
{
protected:
    HizliEklePaneli* panel() const { return ekran->hizliEklePaneli(); }
    qsizetype adet(const QString& id, const char* urun) const
    {
        const Bill& b = oturum(id)->bill;
        return std::count_if(b.lines().cbegin(), b.lines().cend(),
                             [&](const BillLine& l) { return l.grup == q(urun); });
    }
    void okut(const QString& metin)
    {
        shell_test::yaz(panel()->aramaKutusu(), metin);
        shell_test::tus(panel()->aramaKutusu(), Qt::Key_Return);
        isle();
    }
};

} // namespace

TEST_F(HizliEkle, QuantityThenAScan)
{
    const QString id = DareIslemleri::hizliSatisAc(*d);
    ac(id);
    shell_test::temizleVeYaz(panel()->adetKutusu(), u"3"_s);
    okut(u"8690003"_s);
    EXPECT_EQ(adet(id, "tost"), 3);
    EXPECT_EQ(panel()->adetKutusu()->text(), u"1"_s);
    EXPECT_TRUE(panel()->aramaKutusu()->text().isEmpty());
    EXPECT_TRUE(panel()->aramaKutusu()->hasFocus());
    // An empty or zero quantity adds one, by tile and by Enter.
    panel()->adetKutusu()->clear();
    panel()->karo(u"kola"_s)->click();
    isle();
    shell_test::temizleVeYaz(panel()->adetKutusu(), u"0"_s);
    okut(u"8690001"_s);
    EXPECT_EQ(adet(id, "kola"), 2);
}

// A barcode scanned into the quantity field must not order a barcode's worth.
TEST_F(HizliEkle, TheQuantityTakesAtMostThreeDigits)
{
    const QString id = DareIslemleri::hizliSatisAc(*d);
    Product cok = dare_test::urunTanimi("bol", "Bol", 100);
    cok.stokTakibi = false;
    d->urunler << cok;
    Q_EMIT d->degisti();
    ac(id);
    shell_test::temizleVeYaz(panel()->adetKutusu(), u"8690001234567"_s);
    shell_test::tus(panel()->adetKutusu(), Qt::Key_Return);
    ASSERT_EQ(panel()->adetKutusu()->text(), u"869"_s);
    panel()->karo(u"bol"_s)->click();
    isle();
    EXPECT_EQ(adet(id, "bol"), 869);
}

TEST_F(HizliEkle, StockNamesAndTheBarcodeModule)
{
    const QString id = DareIslemleri::hizliSatisAc(*d);
    for (qsizetype i = 0; i < d->urunler.size(); ++i)
        if (d->urunler[i].id == u"cips"_s)
            d->urunler[i].stok = 2;
    ac(id);
    // Two left, five asked: refused with the count, nothing added.
    shell_test::temizleVeYaz(panel()->adetKutusu(), u"5"_s);
    panel()->karo(u"cips"_s)->click();
    isle();
    EXPECT_EQ(bildirim(), u"Cips stokta 2 adet kaldı."_s);
    EXPECT_EQ(adet(id, "cips"), 0);
    shell_test::temizleVeYaz(panel()->adetKutusu(), u"2"_s);
    panel()->karo(u"cips"_s)->click();
    isle();
    EXPECT_EQ(panel()->karo(u"cips"_s)->text(), u"Cips · 30 TL · stok yok"_s);
    EXPECT_FALSE(panel()->karo(u"cips"_s)->isEnabled());

    // "kola" is in two names: both tiles, but Enter finds nothing.
    if (auto* k = BildirimKutusu::pencereninki(pencere.get())) {
        saat::sabitle(t0().addSecs(10));
        k->sureyiDenetle();
        saat::sabitle(t0());
    }
    okut(u"kola"_s);
    EXPECT_EQ(panel()->gorunenKarolar(), (QStringList{u"kola"_s, u"kolazero"_s}));
    EXPECT_EQ(bildirim(), u"\"kola\" bulunamadı. Barkodu Stok ekranından ürüne ekleyebilirsin."_s);
    EXPECT_EQ(panel()->aramaKutusu()->text(), u"kola"_s);
    EXPECT_FALSE(panel()->cipler().first()->isVisible());

    // With the barcode module off Enter matches names only; the tiles still
    // match codes.
    a.modulDegistir(Modul::barkod, false);
    isle();
    panel()->aramaKutusu()->clear();
    okut(u"8690003"_s);
    EXPECT_EQ(adet(id, "tost"), 0);
    EXPECT_EQ(panel()->gorunenKarolar(), QStringList{u"tost"_s});
    EXPECT_EQ(panel()->aramaKutusu()->placeholderText(), u"Ürün ara, Enter"_s);
}

TEST_F(HizliEkle, CategoriesAndTheLockOfAPaidBill)
{
    const QString id = hizliSatis({{"kola", 1}});
    ac(id);
    QStringList cipler;
    for (Secim* c : panel()->cipler())
        cipler << c->etiket();
    EXPECT_EQ(cipler, (QStringList{u"Sık kullanılan"_s, u"İçecek"_s, u"Yiyecek"_s}));
    EXPECT_EQ(panel()->gorunenKarolar(), (QStringList{u"kola"_s, u"tost"_s, u"menu"_s, u"cips"_s}));
    panel()->cipler()[1]->click();
    isle();
    EXPECT_EQ(panel()->gorunenKarolar(), (QStringList{u"kola"_s, u"kolazero"_s}));
    // Paid in full: everything off, the choices still shown.
    DareIslemleri::sessionOf(*d, id)->bill.payAll(PayMethod::kart);
    Q_EMIT d->degisti();
    isle();
    EXPECT_FALSE(panel()->aramaKutusu()->isEnabled());
    EXPECT_FALSE(panel()->karo(u"kola"_s)->isEnabled());
    EXPECT_TRUE(panel()->cipler()[1]->isVisible());
}

TEST_F(HizliEkle, QuantityButtonsRemoveWithTheRightAndAdd)
{
    kullanici(u"Selim"_s);
    const QString id = hizliSatis({{"kola", 2}});
    ac(id);
    HesapKalemPaneli* k = ekran->kalemPaneli();
    k->satir(u"kola#0"_s)->findChild<QAbstractButton*>(u"ekle"_s)->click();
    isle();
    EXPECT_EQ(adet(id, "kola"), 3);
    Cevaplayici c;
    c.sonra<OnayPenceresi>([](OnayPenceresi* p) {
        p->cipler()[0]->click();
        p->pinAlani()->setText(u"1234"_s);
        p->onaylaDugmesi()->click();
    });
    k->satir(u"kola#0"_s)->findChild<QAbstractButton*>(u"cikar"_s)->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(adet(id, "kola"), 2);
    EXPECT_EQ(olaylar("urun_silme").size(), 1);
}

TEST_F(HizliEkle, LinkingACustomerAndSpendingPoints)
{
    const QString id = hizliSatis({{"kola", 1}});
    // 23 TL left after a 22 TL card payment.
    DareIslemleri::sessionOf(*d, id)->bill.payPart(2200, PayMethod::kart, std::nullopt, std::nullopt);
    ASSERT_EQ(MusteriIslemleri::puanDuzelt(*d, u"ali"_s, 6000), std::nullopt);
    ac(id);
    EXPECT_EQ(ekran->musteriDugmesi()->text(), u"Müşteri bağla"_s);
    Cevaplayici c;
    c.sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Ali"_s);
        m->satiraDokun(0);
    });
    ekran->musteriDugmesi()->click();
    isle();
    EXPECT_EQ(ekran->musteriDugmesi()->text(), u"Ali Kaya"_s);
    EXPECT_EQ(ekran->veresiyeYazisi()->text(), u"Veresiye 0 TL"_s);
    EXPECT_EQ(ekran->puanDugmesi()->text(), u"Puan 60 TL"_s);
    ASSERT_TRUE(ekran->puanDugmesi()->isEnabled());

    // Starts at 20 TL; 17,50 is off the 5-point step.
    c.sonra<TutarPenceresi>([](TutarPenceresi* t) {
        // The dialog states the same rule as the button: opens at 50 points.
        EXPECT_TRUE(yazilar(t).contains(u"50 puan birikince açılır; bir seferde en az 10 puan, 5'er 5'er"_s))
            << yazilar(t).toStdString();
        EXPECT_EQ(t->tutarKutusu()->alan()->text(), u"20"_s);
        shell_test::temizleVeYaz(t->tutarKutusu()->alan(), u"17,50"_s);
        t->onayDugmesi()->click();
    });
    ekran->puanDugmesi()->click();
    isle();
    EXPECT_EQ(bildirim(), u"Puan 5'er 5'er kullanılır: 10, 15, 20, 25…"_s);
    c.sonra<TutarPenceresi>([](TutarPenceresi* t) { t->onayDugmesi()->click(); });
    ekran->puanDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(oturum(id)->bill.lines().last().title, u"Sadakat puanı"_s);
    EXPECT_EQ(ekran->puanDugmesi()->text(), u"Puan 40 TL"_s);

    // 4999 points: the hint and a disabled button.
    ASSERT_EQ(MusteriIslemleri::puanDuzelt(*d, u"ali"_s, -1001), std::nullopt);
    isle();
    EXPECT_TRUE(ekran->puanDugmesi()->text().endsWith(u" · 50 puan birikince açılır"_s));
    EXPECT_FALSE(ekran->puanDugmesi()->isEnabled());
}

// The question shows what goes on the customer's credit; when another
// register adds to the bill while it waits, the payment is refused and the
// credit stays as it was, so the customer never owes more than he was told.
TEST_F(HizliEkle, CreditFromTheHeaderTakesOnlyTheAmountItsQuestionShowed)
{
    // A required receipt holds the paid bill open at the end.
    a.fisTakibi = true;
    a.fisZorunlu = true;
    const QString id = hizliSatis({{"menu", 1}});
    DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
    ac(id);
    const qint64 borcOnce = MusteriIslemleri::toplamVeresiye(*d, u"ali"_s);
    Cevaplayici c;
    c.sonra<OnayDialog>([&](OnayDialog* o) {
        EXPECT_EQ(yazilar(o), u"100 TL Ali Kaya veresiyesine yazılsın mı?"_s);
        EXPECT_EQ(DareIslemleri::urunEkle(*d, id, *DareIslemleri::urun(*d, u"menu"_s), u"ek kasa"_s), std::nullopt);
        o->evetDugmesi()->click();
    });
    ekran->veresiyeEkleDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(bildirim(), DareIslemleri::hesapDegistiMetni);
    ASSERT_NE(oturum(id), nullptr);
    EXPECT_EQ(oturum(id)->bill.paidTotal(), 0);
    EXPECT_EQ(oturum(id)->bill.remaining(), 20000);
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"ali"_s), borcOnce);

    // Asked again, the question shows the new amount and takes it.
    c.sonra<OnayDialog>([](OnayDialog* o) {
        EXPECT_EQ(yazilar(o), u"200 TL Ali Kaya veresiyesine yazılsın mı?"_s);
        o->evetDugmesi()->click();
    });
    ekran->veresiyeEkleDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"ali"_s), borcOnce + 20000);
}

TEST_F(HizliEkle, CreditAddedFromTheHeaderGoesOnToClose)
{
    a.fisTakibi = true;
    a.fisZorunlu = true;
    const QString id = hizliSatis({{"menu", 1}});
    DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
    ac(id);
    ASSERT_TRUE(ekran->veresiyeEkleDugmesi()->isVisible());
    Cevaplayici c;
    c.sonra<OnayDialog>([](OnayDialog* o) {
        EXPECT_EQ(yazilar(o), u"100 TL Ali Kaya veresiyesine yazılsın mı?"_s);
        o->evetDugmesi()->click();
    });
    ekran->veresiyeEkleDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    // The required receipt stops the close: fully paid and open.
    EXPECT_EQ(bildirim(), u"Fiş kesilmeden hesap kapanmaz. Fişi kes, \"Fiş kesildi\"yi işaretle."_s);
    ASSERT_NE(oturum(id), nullptr);
    EXPECT_TRUE(oturum(id)->bill.isFullyPaid());
    EXPECT_FALSE(ekran->veresiyeEkleDugmesi()->isVisible());
}

// Taking payments on the bill screen, one road per way of paying, checked
// on the closed record and the store afterwards.

#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/shell/enter_tusu.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace hesap_test;

namespace {

class HesapOdeme : public HesapTest
{
protected:
    OdemePaneli* panel() const { return ekran->odemePaneli(); }
    void mod(PayMode m)
    {
        panel()->modCipi(m)->click();
        isle();
    }
    void yontem(PayMethod m)
    {
        panel()->yontemCipi(m)->click();
        isle();
    }
    void ode()
    {
        ASSERT_TRUE(panel()->odeDugmesi()->isEnabled()) << panel()->odeDugmesi()->text().toStdString();
        panel()->odeDugmesi()->click();
        isle();
    }
    void kapat()
    {
        ASSERT_TRUE(panel()->kapatDugmesi()->isEnabled());
        panel()->kapatDugmesi()->click();
        isle();
    }
};

} // namespace

TEST_F(HesapOdeme, SharesOfAHundredByThreeAreThirtyFiveThirtyFiveThirty)
{
    const QString id = hizliSatis({{"menu", 1}});
    ac(id);
    mod(PayMode::kisiye);
    panel()->kisiArtir()->click();
    isle();
    EXPECT_EQ(panel()->kisiYazisi()->text(), u"3"_s);
    const struct
    {
        QString etiket, tutar;
        PayMethod yontem;
    } paylar[] = {{u"1. kişinin payı"_s, u"35 TL"_s, PayMethod::nakit},
                  {u"2. kişinin payı"_s, u"35 TL"_s, PayMethod::kart},
                  {u"3. kişinin payı"_s, u"30 TL"_s, PayMethod::havale}};
    for (const auto& p : paylar) {
        EXPECT_EQ(panel()->tutarEtiketi()->text(), p.etiket);
        EXPECT_EQ(panel()->tutarYazisi()->text(), p.tutar);
        // Every payment asks for its method again.
        EXPECT_EQ(panel()->odeDugmesi()->text(), u"Önce ödeme türünü seç"_s);
        yontem(p.yontem);
        ode();
    }
    EXPECT_EQ(panel()->durumYazisi()->text(),
              u"✓ Ödemeler toplamı = hesap toplamı. Hesap kapanınca tek kayıt olarak yazılır."_s);
    kapat();
    EXPECT_EQ(oturum(id), nullptr);
    EXPECT_TRUE(ayrildi);
    const QList<std::pair<QString, qint64>> beklenen{{u"nakit"_s, 3500}, {u"kart"_s, 3500}, {u"havale"_s, 3000}};
    EXPECT_EQ(kapananOdemeler(), beklenen);
}

TEST_F(HesapOdeme, LinesOfAPartlySelectedGroupArePaidAndMarked)
{
    const QString id = hizliSatis({{"kola", 3}, {"tost", 1}});
    ac(id);
    mod(PayMode::kalem);
    HesapKalemPaneli* k = ekran->kalemPaneli();
    QWidget* kola = k->satir(u"kola#0"_s);
    ASSERT_TRUE(kola);
    auto* kutu = kola->findChild<QCheckBox*>(u"secim"_s);
    ASSERT_TRUE(kutu);
    kutu->click();
    isle();
    // Two of three: the box is mixed and the count says so.
    k->satir(u"kola#0"_s)->findChild<QAbstractButton*>(u"azSec"_s)->click();
    isle();
    kola = k->satir(u"kola#0"_s);
    EXPECT_EQ(kola->findChild<QCheckBox*>(u"secim"_s)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(kola->findChild<QLabel*>(u"secilenSayi"_s)->text(), u"2/3"_s);
    EXPECT_EQ(panel()->bilgiYazisi()->text(), u"2 adet seçildi."_s);
    EXPECT_EQ(panel()->tutarYazisi()->text(), u"90 TL"_s);
    yontem(PayMethod::kart);
    ode();

    const Bill& b = oturum(id)->bill;
    ASSERT_EQ(b.payments().size(), 1);
    EXPECT_EQ(b.payments()[0].amount, 9000);
    EXPECT_EQ(b.payments()[0].lineIds.size(), 2);
    // The paid units are a row of their own with the payment's mark; the
    // unpaid unit stays selectable.
    QWidget* odenen = k->satir(u"kola#1"_s);
    ASSERT_TRUE(odenen);
    EXPECT_EQ(odenen->findChild<Etiket*>(u"odendi"_s)->metin(), u"✓ Ödendi · 1. ödeme · Kart"_s);
    EXPECT_EQ(odenen->findChild<QLabel*>(u"baslik"_s)->text(), u"Kola  × 2"_s);
    ASSERT_TRUE(k->satir(u"kola#0"_s));
    EXPECT_TRUE(k->satir(u"kola#0"_s)->findChild<QCheckBox*>(u"secim"_s));
    // "Kalanların hepsini seç", then it reads "Seçimi kaldır".
    EXPECT_EQ(k->hepsiniSecDugmesi()->text(), u"Kalanların hepsini seç"_s);
    k->hepsiniSecDugmesi()->click();
    isle();
    EXPECT_EQ(k->hepsiniSecDugmesi()->text(), u"Seçimi kaldır"_s);
    EXPECT_EQ(panel()->tutarYazisi()->text(), u"135 TL"_s);
}

// The pay button names what is missing, and an empty bill says so instead
// of calling itself paid.
TEST_F(HesapOdeme, TheButtonSaysWhatIsMissing)
{
    struct Durum
    {
        const char* ad;
        QList<std::pair<const char*, int>> kalemler;
        PayMode mod;
        std::optional<PayMethod> yontem;
        QString tutar;
        QString dugme;
        QString durum; // empty: not checked
    };
    const Durum durumlar[] = {
        {"boş hesap", {}, PayMode::tamami, std::nullopt, {}, u"Hesap boş · önce ürün ekle"_s,
         u"Hesapta kalem yok · ürün ekleyince ödeme alınır."_s},
        {"boş hesap, tür seçili", {}, PayMode::tamami, PayMethod::nakit, {}, u"Hesap boş · önce ürün ekle"_s,
         u"Hesapta kalem yok · ürün ekleyince ödeme alınır."_s},
        {"parçalı, tutar yazılmadı", {{"tost", 1}}, PayMode::tutar, PayMethod::kart, {}, u"Önce tutar yaz"_s, {}},
        {"parçalı, tutar kalandan büyük", {{"tost", 1}}, PayMode::tutar, PayMethod::kart, u"500"_s,
         u"Tutar kalandan büyük olamaz"_s, {}},
        {"parçalı, tutar yazıldı", {{"tost", 1}}, PayMode::tutar, PayMethod::kart, u"50"_s,
         u"Ödemeyi al · 50 TL · Kart"_s, {}},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString id = hizliSatis(c.kalemler);
        ac(id);
        mod(c.mod);
        if (c.yontem)
            yontem(*c.yontem);
        if (!c.tutar.isEmpty()) {
            shell_test::temizleVeYaz(panel()->tutarKutusu()->alan(), c.tutar);
            isle();
        }
        EXPECT_EQ(panel()->odeDugmesi()->text(), c.dugme);
        if (!c.durum.isEmpty()) {
            EXPECT_EQ(panel()->durumYazisi()->text(), c.durum);
        }
        EXPECT_FALSE(panel()->durumYazisi()->text().contains(u"ödendi"_s)) << panel()->durumYazisi()->text().toStdString();
        EXPECT_NE(panel()->odeDugmesi()->text(), u"Hesabın tamamı ödendi"_s);
    }
}

TEST_F(HesapOdeme, PartialAmountsWithChipsAndTooMuch)
{
    const QString id = hizliSatis({{"menu", 1}, {"kolazero", 1}});
    ac(id);
    mod(PayMode::tutar);
    QStringList cipler;
    for (Secim* c : panel()->parcaCipleri())
        cipler << c->etiket();
    // 150 TL left: no 200 and no 500.
    EXPECT_EQ(cipler, (QStringList{u"Kalanın tamamı"_s, u"50"_s, u"100"_s}));

    shell_test::yaz(panel()->odeyenKutusu(), u"Ali"_s);
    shell_test::yaz(panel()->tutarKutusu()->alan(), u"200"_s);
    isle();
    EXPECT_EQ(panel()->bilgiYazisi()->text(),
              u"Kalan 150 TL; fazlası ödeme değil para üstüdür. Tutara kalanı yaz, para üstünü aşağıda hesapla."_s);
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Önce ödeme türünü seç"_s);
    yontem(PayMethod::kart);
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Tutar kalandan büyük olamaz"_s);
    EXPECT_FALSE(panel()->odeDugmesi()->isEnabled());

    shell_test::temizleVeYaz(panel()->tutarKutusu()->alan(), u"100"_s);
    isle();
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Ödemeyi al · 100 TL · Kart"_s);
    ode();
    EXPECT_TRUE(panel()->odeyenKutusu()->text().isEmpty());
    // Ali's label comes back as a chip; "Kalanın tamamı" writes the rest.
    cipler.clear();
    for (Secim* c : panel()->parcaCipleri())
        cipler << c->etiket();
    EXPECT_EQ(cipler, (QStringList{u"Ali"_s, u"Kalanın tamamı"_s, u"50"_s}));
    panel()->parcaCipleri()[0]->click();
    panel()->parcaCipleri()[1]->click();
    isle();
    EXPECT_EQ(panel()->tutarKutusu()->alan()->text(), u"50"_s);
    yontem(PayMethod::nakit);
    ode();
    const Bill& b = oturum(id)->bill;
    ASSERT_EQ(b.payments().size(), 2);
    EXPECT_EQ(b.payments()[1].kisi, u"Ali"_s);
    EXPECT_TRUE(b.isFullyPaid());
    EXPECT_EQ(panel()->kisiOzetiYazisi()->isVisible(), false);
}

TEST_F(HesapOdeme, CreditAsksOneApprovalAndShowsTheLimit)
{
    kullanici(u"Selim"_s);
    musteriEkle("can", "Can Er", 5000, true);
    const QString id = hizliSatis({{"menu", 1}});
    DareIslemleri::hesabaMusteriBagla(*d, id, u"can"_s);
    ac(id);
    Cevaplayici c;
    c.sonra<OnayPenceresi>([](OnayPenceresi* p) {
        p->cipler()[0]->click();
        p->pinAlani()->setText(u"1234"_s);
        p->onaylaDugmesi()->click();
    });
    yontem(PayMethod::veresiye);
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(olaylar("veresiye"), QStringList{u"Hızlı satış 1: veresiye yazımına onay verildi · onay: Deniz"_s});
    // The session's customer pays; choosing credit again asks nothing.
    yontem(PayMethod::veresiye);
    EXPECT_EQ(c.acilanlar().size(), 1);
    EXPECT_EQ(panel()->musteriYazisi()->text(), u"Can Er"_s);
    EXPECT_EQ(panel()->musteriAltYazisi()->text(), u"Borcu 0 TL · limit 50 TL"_s);
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Veresiye yaz · 100 TL · Can Er"_s);

    // 100 TL over a 50 TL limit: the message, nothing paid.
    c.sonra<UyariDialog>([](UyariDialog* u) { u->tamamDugmesi()->click(); });
    ode();
    EXPECT_TRUE(c.bitti());
    EXPECT_TRUE(oturum(id)->bill.payments().isEmpty());

    // Within the limit a credit payment completing a quick sale closes it.
    limitAyarla("can", 20000);
    isle();
    c.sonra<OnayDialog>([](OnayDialog* o) {
        EXPECT_TRUE(yazilar(o).contains(u" puan kazandırır. Puan verilsin mi? Yönetici onayı gerekir."_s));
        o->hayirDugmesi()->click();
    });
    ode();
    EXPECT_EQ(oturum(id), nullptr);
    EXPECT_EQ(kapananOdemeler(), (QList<std::pair<QString, qint64>>{{u"veresiye"_s, 10000}}));
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"can"_s), 10000);
}

TEST_F(HesapOdeme, MemberBalancePicksTheCustomerAndBindsTheSession)
{
    const QString id = hizliSatis({{"menu", 1}});
    ASSERT_EQ(MusteriIslemleri::bakiyeYukle(*d, u"ali"_s, 15000, PayMethod::nakit), std::nullopt);
    ac(id);
    Cevaplayici c;
    c.sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Ali"_s);
        m->satiraDokun(0);
    });
    yontem(PayMethod::bakiye);
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(panel()->musteriAltYazisi()->text(), u"Bakiyesi 150 TL"_s);
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Ödemeyi al · 100 TL · Üye bakiyesi (Ali Kaya)"_s);
    ode();
    EXPECT_EQ(oturum(id)->musteriId, u"ali"_s);
    kapat();
    EXPECT_EQ(kapananOdemeler(), (QList<std::pair<QString, qint64>>{{u"bakiye"_s, 10000}}));
    EXPECT_EQ(MusteriIslemleri::uyeBakiyesi(*d, u"ali"_s), 5000);
}

// The amount shown is what will be booked: 100 TL less 3 % is 97 TL, which
// the bill rounds up to its step, so 100 TL goes into the drawer and onto the
// change calculator.
TEST_F(HesapOdeme, CashDiscountShowsWhatIsBooked)
{
    a.modulDegistir(Modul::nakitIndirim, true);
    a.nakitIndirimYuzde = 3;
    const QString id = hizliSatis({{"menu", 1}});
    ac(id);
    yontem(PayMethod::nakit);
    EXPECT_EQ(panel()->indirimYazisi()->text(), u"Nakit indirimi %3: −3 TL (ödeme alınınca hesaba yazılır)"_s);
    EXPECT_EQ(panel()->tutarYazisi()->text(), u"100 TL"_s);
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Ödemeyi al · 100 TL · Nakit"_s);
    ASSERT_TRUE(panel()->paraUstu());
    panel()->paraUstu()->alan()->setText(u"100"_s);
    EXPECT_EQ(panel()->paraUstu()->sonucTutari(), u"0 TL"_s);
    ode();
    const Bill& b = oturum(id)->bill;
    ASSERT_EQ(b.payments().size(), 1);
    EXPECT_EQ(b.payments()[0].amount, 10000);
    EXPECT_EQ(b.lines().last().title, u"Nakit indirimi"_s);

    // 10 % of a 150 TL bill: 135 TL booked and shown.
    a.nakitIndirimYuzde = 10;
    const QString ikinci = hizliSatis({{"menu", 1}, {"kolazero", 1}});
    ac(ikinci);
    yontem(PayMethod::nakit);
    EXPECT_EQ(panel()->tutarYazisi()->text(), u"135 TL"_s);
}

// A cash discount that would leave nothing to pay on an unpaid bill is not
// offered: the panel shows the remainder, and the payment books it, with no
// discount line left behind.
TEST_F(HesapOdeme, CashDiscountThatLeavesNothingToPayIsNotOffered)
{
    a.modulDegistir(Modul::nakitIndirim, true);
    a.nakitIndirimYuzde = 50;
    // 20,01 TL rounds up to 25 TL; 20 TL of points leave 5 TL, and half of
    // that off the lines takes the bill down to nothing to pay.
    Product p = dare_test::urunTanimi("ozel", "Özel", 2001);
    p.stokTakibi = false;
    d->urunler << p;
    const QString id = DareIslemleri::hizliSatisAc(*d);
    ASSERT_EQ(DareIslemleri::urunEkle(*d, id, p, u"test"_s), std::nullopt);
    DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
    ASSERT_EQ(MusteriIslemleri::puanDuzelt(*d, u"ali"_s, 6000), std::nullopt);
    ASSERT_EQ(MusteriIslemleri::puanKullan(*d, id, 2000), std::nullopt);
    ac(id);
    yontem(PayMethod::nakit);
    EXPECT_FALSE(panel()->indirimYazisi()->isVisibleTo(panel()));
    EXPECT_EQ(panel()->tutarYazisi()->text(), u"5 TL"_s);
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Ödemeyi al · 5 TL · Nakit"_s);
    ASSERT_TRUE(panel()->odeDugmesi()->isEnabled());
    panel()->odeDugmesi()->click();
    isle();
    const Bill& b = oturum(id)->bill;
    ASSERT_EQ(b.payments().size(), 1);
    EXPECT_EQ(b.payments()[0].amount, 500);
    EXPECT_EQ(b.payments()[0].method, PayMethod::nakit);
    EXPECT_TRUE(b.isFullyPaid());
    EXPECT_FALSE(std::any_of(b.lines().cbegin(), b.lines().cend(),
                             [](const BillLine& l) { return l.title == u"Nakit indirimi"_s; }));
}

TEST_F(HesapOdeme, PcStationOffersNoSharesAndRunningTimeStopsFirst)
{
    saat::sabitle(t0().addMins(-45));
    dare_test::oturumAc(*d, "pc1", std::nullopt, 60);
    saat::sabitle(t0());
    ac(u"pc1"_s);
    ASSERT_TRUE(panel()->sureKutusu()->isVisible());
    EXPECT_EQ(panel()->sureYazisi()->text(), u"Kalan 0:15"_s);
    EXPECT_EQ(panel()->anlikYazisi()->text(), u"Şu anki tutar: 45 TL"_s);
    EXPECT_FALSE(ekran->veresiyeEkleDugmesi()->isVisible());

    // The tick moves the figures without drawing the lines again.
    const int cizim = ekran->cizimSayisi();
    saat::sabitle(t0().addMins(20));
    ekran->tik();
    EXPECT_EQ(panel()->sureYazisi()->text(), u"Süre aşıldı +0:05"_s);
    EXPECT_EQ(ekran->cizimSayisi(), cizim);

    panel()->durdurDugmesi()->click();
    isle();
    EXPECT_TRUE(panel()->panel()->isVisible());
    EXPECT_FALSE(panel()->modCipi(PayMode::kisiye)->isVisible());
    EXPECT_TRUE(ekran->devamDugmesi()->isVisible());
    // Once stopped only the store redraws.
    const int sonra = ekran->cizimSayisi();
    ekran->tik();
    isle();
    EXPECT_EQ(ekran->cizimSayisi(), sonra);
}

// Opened from the credit screen: the session's customer pays on credit, at
// once for a user with the right, after an approval for one without.
TEST_F(HesapOdeme, CreditModeStartsWithTheSessionsCustomer)
{
    const QString id = hizliSatis({{"menu", 1}});
    DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
    kullanici(u"Kerem"_s);
    ac(id, QSize(1280, 800), false, true);
    EXPECT_TRUE(panel()->yontemCipi(PayMethod::veresiye)->secili());
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Veresiye yaz · 100 TL · Ali Kaya"_s);

    kullanici(u"Selim"_s);
    Cevaplayici c;
    c.sonra<OnayPenceresi>([](OnayPenceresi* p) { p->reject(); });
    ac(id, QSize(1280, 800), false, true);
    isle();
    EXPECT_TRUE(c.bitti());
    // Refused: nothing chosen, the customer still set for a later choice.
    EXPECT_FALSE(panel()->yontemCipi(PayMethod::veresiye)->secili());
    EXPECT_EQ(panel()->odeDugmesi()->text(), u"Önce ödeme türünü seç"_s);
}

// The keyboard alone: Tab to a chip and Space chooses it, Enter works the
// focused button, Enter in the search adds what was typed.
TEST_F(HesapOdeme, TheKeyboardAloneTakesAPayment)
{
    enter_tusu::kur();
    const QString id = DareIslemleri::hizliSatisAc(*d);
    ac(id);
    QApplication::setActiveWindow(pencere.get());
    QLineEdit* arama = ekran->hizliEklePaneli()->aramaKutusu();
    arama->setFocus();
    shell_test::yaz(arama, u"Tost"_s);
    shell_test::tus(arama, Qt::Key_Return);
    isle();
    ASSERT_EQ(oturum(id)->bill.lines().size(), 1);
    // One more from the row's plus button.
    QAbstractButton* arti = ekran->kalemPaneli()->satir(u"tost#0"_s)->findChild<QAbstractButton*>(u"ekle"_s);
    arti->setFocus(Qt::TabFocusReason);
    shell_test::tus(arti, Qt::Key_Space);
    isle();
    ASSERT_EQ(oturum(id)->bill.lines().size(), 2);

    Secim* kart = panel()->yontemCipi(PayMethod::kart);
    kart->setFocus(Qt::TabFocusReason);
    shell_test::tus(kart, Qt::Key_Space);
    isle();
    QPushButton* ode = panel()->odeDugmesi();
    ASSERT_EQ(ode->text(), u"Ödemeyi al · 180 TL · Kart"_s);
    ode->setFocus(Qt::TabFocusReason);
    shell_test::tus(ode, Qt::Key_Return);
    isle();
    ASSERT_TRUE(oturum(id)->bill.isFullyPaid());
    QPushButton* kapat = panel()->kapatDugmesi();
    kapat->setFocus(Qt::TabFocusReason);
    shell_test::tus(kapat, Qt::Key_Return);
    isle();
    EXPECT_EQ(oturum(id), nullptr);
}

// A customer with 250 TL on the account and 40 TL written to credit on this
// open bill: the header and the payment's customer box do not give two
// figures as if they were one debt; each says what it counts.
TEST_F(HesapOdeme, TheHeaderAndTheCustomerBoxSayWhichDebtTheyShow)
{
    VeresiyeHareket h;
    h.id = d->yeniId(u"v"_s);
    h.musteriId = u"ali"_s;
    h.tarih = saat::simdi();
    h.tutar = 25000;
    d->veresiye.ekle(h);
    const QString id = hizliSatis({{"tost", 2}});
    DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
    DareIslemleri::sessionOf(*d, id)->bill.payPart(4000, PayMethod::veresiye, std::nullopt, u"ali"_s);
    ac(id);
    yontem(PayMethod::veresiye);
    EXPECT_EQ(panel()->musteriAltYazisi()->text(), u"Borcu 250 TL"_s);
    EXPECT_EQ(ekran->veresiyeYazisi()->text(), u"Veresiye 250 TL · açık hesaplarla 290 TL"_s);
}

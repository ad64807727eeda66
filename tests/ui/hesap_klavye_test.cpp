// The bill screen as a cashier with a barcode scanner and a keyboard uses it:
// where the focus stands when the bill opens, after a sale, after the time
// stops and after a payment, and what Enter does, in the smallest and a
// large window.

#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/hesap/ucretsiz_penceresi.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/enter_tusu.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace hesap_test;

namespace {

class HesapKlavye : public HesapTest
{
protected:
    OdemePaneli* panel() const { return ekran->odemePaneli(); }
    QWidget* odak() const { return QApplication::focusWidget(); }
    void etkin()
    {
        QApplication::setActiveWindow(pencere.get());
        isle();
    }
    // Keys to whatever has the focus, as a scanner or a keyboard sends them.
    void odagaYaz(const QString& metin)
    {
        ASSERT_NE(odak(), nullptr);
        QTest::keyClicks(odak(), metin);
    }
    void enter()
    {
        ASSERT_NE(odak(), nullptr);
        QTest::keyClick(odak(), Qt::Key_Return);
        isle();
    }
    // The widget lies inside what its scroll area shows.
    static bool gorunuyor(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* k = qobject_cast<QScrollArea*>(p)) {
                const QRect r(w->mapTo(k->viewport(), QPoint(0, 0)), w->size());
                if (!k->viewport()->rect().contains(r))
                    return false;
            }
        return w->isVisible();
    }
};

} // namespace

// Scan, add a tile, pay cash with change and close, with no Tab: the scan
// field has the focus when the bill opens and after every sale, Enter in
// the amount handed over takes the payment, and the close button is then in
// view with the focus, in white on green.
TEST_F(HesapKlavye, TheMainRoadNeedsNoTab)
{
    enter_tusu::kur();
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        SCOPED_TRACE(boyut.width());
        const QString id = DareIslemleri::hizliSatisAc(*d);
        ac(id, boyut);
        etkin();
        QLineEdit* arama = ekran->hizliEklePaneli()->aramaKutusu();
        ASSERT_EQ(odak(), arama);

        odagaYaz(u"8690001"_s);
        enter();
        ASSERT_EQ(oturum(id)->bill.lines().size(), 1);
        EXPECT_EQ(odak(), arama);

        QPushButton* tost = ekran->hizliEklePaneli()->karo(u"tost"_s);
        ASSERT_NE(tost, nullptr);
        QTest::mouseClick(tost, Qt::LeftButton);
        isle();
        ASSERT_EQ(oturum(id)->bill.lines().size(), 2);
        EXPECT_EQ(odak(), arama);
        // A stray Space now goes into the search, not to the tile.
        QTest::keyClick(odak(), Qt::Key_Space);
        isle();
        EXPECT_EQ(oturum(id)->bill.lines().size(), 2);

        QTest::mouseClick(panel()->yontemCipi(PayMethod::nakit), Qt::LeftButton);
        isle();
        ASSERT_NE(panel()->paraUstu(), nullptr);
        QLineEdit* verilen = panel()->paraUstu()->alan();
        QTest::mouseClick(verilen, Qt::LeftButton);
        ASSERT_EQ(odak(), verilen);
        odagaYaz(u"200"_s);
        enter();
        ASSERT_TRUE(oturum(id)->bill.isFullyPaid());
        isle();

        QPushButton* kapat = panel()->kapatDugmesi();
        EXPECT_TRUE(kapat->styleSheet().contains(u"color: #ffffff;"_s)) << kapat->styleSheet().toStdString();
        EXPECT_TRUE(gorunuyor(kapat));
        EXPECT_EQ(odak(), kapat);
        enter();
        EXPECT_EQ(oturum(id), nullptr);
    }
}

// A table's bill with the time running, with Enter alone: Enter on the
// empty scan field goes on to "Süreyi durdur, ödeme al", which Enter
// presses; the focus then stands on cash, Enter takes it and leads to the
// amount handed over, whose Enter takes the payment, and Enter closes.
TEST_F(HesapKlavye, TheTimeStopsAndCashIsTakenWithEnterAlone)
{
    enter_tusu::kur();
    const std::pair<QSize, const char*> durumlar[] = {{QSize(1024, 640), "ps1"}, {QSize(1920, 1080), "ps2"}};
    for (const auto& [boyut, masa] : durumlar) {
        SCOPED_TRACE(boyut.width());
        saat::sabitle(t0().addMins(-30));
        dare_test::oturumAc(*d, masa, std::nullopt, std::nullopt);
        saat::sabitle(t0());
        ac(q(masa), boyut);
        etkin();
        ASSERT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
        enter();
        ASSERT_EQ(odak(), panel()->durdurDugmesi());
        EXPECT_TRUE(gorunuyor(panel()->durdurDugmesi()));
        enter();
        isle();
        ASSERT_TRUE(oturum(q(masa))->endedAt);
        ASSERT_EQ(odak(), panel()->yontemCipi(PayMethod::nakit));
        enter();
        isle();
        ASSERT_NE(panel()->paraUstu(), nullptr);
        ASSERT_EQ(odak(), panel()->paraUstu()->alan());
        EXPECT_TRUE(gorunuyor(panel()->paraUstu()->alan()));
        odagaYaz(u"500"_s);
        enter();
        isle();
        ASSERT_TRUE(oturum(q(masa))->bill.isFullyPaid());
        ASSERT_EQ(odak(), panel()->kapatDugmesi());
        enter();
        EXPECT_EQ(oturum(q(masa)), nullptr);
    }
}

// When the focused control goes away (the time stopped, a payment taken),
// Qt hands the focus to the next control in line; on the bill that is never
// a product tile, a line's button or the back arrow.
TEST_F(HesapKlavye, TheFocusNeverFallsOnATileALineButtonOrBack)
{
    const std::pair<QSize, const char*> durumlar[] = {{QSize(1024, 640), "ps1"}, {QSize(1920, 1080), "ps2"}};
    for (const auto& [boyut, masa] : durumlar) {
        SCOPED_TRACE(boyut.width());
        saat::sabitle(t0().addMins(-30));
        dare_test::oturumAc(*d, masa, std::nullopt, std::nullopt);
        saat::sabitle(t0());
        ASSERT_EQ(DareIslemleri::urunEkle(*d, q(masa), *DareIslemleri::urun(*d, q("kola")), q("test")),
                  std::nullopt);
        ac(q(masa), boyut);
        etkin();
        QPushButton* durdur = panel()->durdurDugmesi();
        ASSERT_TRUE(durdur->isVisible());
        QTest::mouseClick(durdur, Qt::LeftButton);
        isle();
        isle();
        ASSERT_TRUE(oturum(q(masa))->endedAt);
        // The payment's next step takes it: the first way to pay.
        QWidget* w = odak();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w, panel()->yontemCipi(PayMethod::nakit)) << w->objectName().toStdString();

        // The same when the focus stood on the pay button that a payment
        // disables.
        QTest::mouseClick(panel()->yontemCipi(PayMethod::kart), Qt::LeftButton);
        isle();
        QPushButton* ode = panel()->odeDugmesi();
        ASSERT_TRUE(ode->isEnabled());
        QTest::mouseClick(ode, Qt::LeftButton);
        isle();
        isle();
        ASSERT_TRUE(oturum(q(masa))->bill.isFullyPaid());
        // On a table's bill too, with the time controls above it, the close
        // button is in view once all is paid.
        EXPECT_TRUE(gorunuyor(panel()->kapatDugmesi()));
        w = odak();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->objectName().startsWith(u"karo:"_s)) << w->objectName().toStdString();
        EXPECT_FALSE(ekran->kalemPaneli()->isAncestorOf(w)) << w->objectName().toStdString();
        EXPECT_NE(w, ekran->geriDugmesi());
    }
}

// The short-payment dialog keeps its amount field whole once the summary
// line appears under it, in the smallest and a large window, light and dark.
TEST_F(HesapKlavye, TheShortPaymentAmountFieldKeepsItsHeight)
{
    for (const auto& [boyut, koyu] : {std::pair{QSize(1024, 640), false}, std::pair{QSize(1920, 1080), false},
                                      std::pair{QSize(1024, 640), true}, std::pair{QSize(1920, 1080), true}}) {
        SCOPED_TRACE(boyut.width());
        SCOPED_TRACE(koyu ? "koyu" : "acik");
        zelvantoTheme(koyu ? Parlaklik::koyu : Parlaklik::acik).uygula();
        pencere = std::make_unique<QWidget>();
        pencere->resize(boyut);
        pencere->show();
        EksikPenceresi p(pencere.get(), 20000, PayMethod::nakit, true, true);
        p.show();
        isle();
        QLineEdit* alan = p.tutarKutusu()->alan();
        const int ilk = alan->height();
        ASSERT_GE(ilk, alan->sizeHint().height());
        QTest::keyClicks(alan, u"150"_s);
        isle();
        EXPECT_EQ(p.ozetYazisi()->text(), u"200 TL hesap, 150 TL alındı, 50 TL eksik"_s);
        EXPECT_TRUE(p.ozetYazisi()->isVisible());
        EXPECT_GE(alan->height(), alan->sizeHint().height());
        EXPECT_GE(p.ozetYazisi()->height(), p.ozetYazisi()->heightForWidth(p.ozetYazisi()->width()));
        EXPECT_TRUE(p.eksikDugmesi()->isEnabled());
    }
    Tema::sifirla();
}

namespace {

void yoneticiOnaylar(OnayPenceresi* p)
{
    p->cipler()[0]->click();
    p->pinAlani()->setText(u"1234"_s);
    p->onaylaDugmesi()->click();
}

void vazgecilir(QWidget* w)
{
    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
}

} // namespace

// Every dialog the bill opens, answered or given up, opened with a click as
// a cashier would; then a scan typed fast into whatever has the focus, with
// Enter: the product is on the bill and no dialog opens again. Where the
// dialog was a step of the payment, the keyboard stands on the payment's
// next step instead.
TEST_F(HesapKlavye, AScanAfterAnyDialogLandsOnTheBill)
{
    enter_tusu::kur();
    struct Vaka
    {
        const char* ad;
        // Makes the bill; gives its station.
        std::function<QString()> kur;
        // The control the cashier clicks.
        std::function<QWidget*()> dugme;
        // The answers to the dialogs, in order.
        QList<std::function<void(QWidget*)>> cevaplar;
        // The keyboard hands on to the payment's next step.
        bool odemeye = false;
    };
    const auto satis = [this] { return hizliSatis({{"kola", 2}}); };
    const auto musteriyle = [this] {
        const QString id = hizliSatis({{"tost", 2}});
        DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
        EXPECT_EQ(MusteriIslemleri::puanDuzelt(*d, u"ali"_s, 6000), std::nullopt);
        return id;
    };
    const auto kartla = [this] {
        const QString id = hizliSatis({{"tost", 2}});
        DareIslemleri::sessionOf(*d, id)->bill.payPart(5000, PayMethod::kart, std::nullopt, std::nullopt);
        return id;
    };
    const auto masada = [this] {
        durmusOturum("ps1", 30);
        dare_test::oturumAc(*d, "ps2", std::nullopt, std::nullopt);
        return u"ps1"_s;
    };
    const auto onayli = [](QWidget* w) { yoneticiOnaylar(qobject_cast<OnayPenceresi*>(w)); };
    const auto hayir = [](QWidget* w) { qobject_cast<OnayDialog*>(w)->hayirDugmesi()->click(); };
    const QList<Vaka> vakalar{
        {"removing a line, approved", satis,
         [this] { return ekran->kalemPaneli()->satir(u"kola#0"_s)->findChild<QWidget*>(u"cikar"_s); }, {onayli}},
        {"linking a customer", satis, [this] { return static_cast<QWidget*>(ekran->musteriDugmesi()); },
         {[](QWidget* w) {
             auto* m = qobject_cast<MusteriSecDialog*>(w);
             m->aramaAyarla(u"Ali"_s);
             m->satiraDokun(0);
         }}},
        {"the customer picker given up", satis, [this] { return static_cast<QWidget*>(ekran->musteriDugmesi()); },
         {vazgecilir}},
        {"spending points", musteriyle, [this] { return static_cast<QWidget*>(ekran->puanDugmesi()); },
         {[](QWidget* w) { qobject_cast<TutarPenceresi*>(w)->onayDugmesi()->click(); }}},
        {"writing the bill to credit, given up", musteriyle,
         [this] { return static_cast<QWidget*>(ekran->veresiyeEkleDugmesi()); }, {onayli, hayir}},
        {"credit as the method, approved", musteriyle,
         [this] { return static_cast<QWidget*>(panel()->yontemCipi(PayMethod::veresiye)); }, {onayli}, true},
        {"undoing a payment, approved", kartla,
         [this] { return static_cast<QWidget*>(panel()->geriAlDugmeleri().first()); }, {onayli}},
        {"moving the remainder, given up", masada, [this] { return static_cast<QWidget*>(panel()->aktarDugmesi()); },
         {[](QWidget* w) { qobject_cast<MasaSecDialog*>(w)->cipler().first()->click(); }, hayir}},
        {"the short payment given up", satis, [this] { return static_cast<QWidget*>(panel()->eksikDugmesi()); },
         {vazgecilir}},
        {"the free close given up", satis, [this] { return static_cast<QWidget*>(panel()->ucretsizDugmesi()); },
         {vazgecilir}},
        {"deleting the sale, given up", satis, [this] { return static_cast<QWidget*>(ekran->silDugmesi()); },
         {hayir}},
        {"extra services", satis,
         [this] { return ekran->hizliEklePaneli()->findChild<QWidget*>(u"ekHizmet"_s); }, {vazgecilir}},
    };
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        for (const Vaka& v : vakalar) {
            SCOPED_TRACE(std::string(v.ad) + " at " + std::to_string(boyut.width()));
            // A fresh venue for each: the same stations and customers.
            ekran.reset();
            pencere.reset();
            SetUp();
            a.modulDegistir(Modul::ekipman, true);
            kullanici(u"Selim"_s);
            const QString id = v.kur();
            ac(id, boyut);
            etkin();
            QWidget* dugme = v.dugme();
            ASSERT_NE(dugme, nullptr);
            ASSERT_TRUE(dugme->isVisible() && dugme->isEnabled());
            for (QScrollArea* k : ekran->findChildren<QScrollArea*>())
                if (k->isAncestorOf(dugme))
                    k->ensureWidgetVisible(dugme);
            isle();
            Cevaplayici c;
            for (const auto& f : v.cevaplar)
                c.sonra(f);
            QTest::mouseClick(dugme, Qt::LeftButton);
            isle();
            EXPECT_TRUE(c.bitti());
            ASSERT_NE(oturum(id), nullptr);
            // The window is active again, as the window manager makes it.
            etkin();
            if (v.odemeye) {
                EXPECT_EQ(odak(), panel()->siradakiAdim());
                EXPECT_NE(odak(), dugme);
                continue;
            }
            EXPECT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
            if (!odak()) {
                ADD_FAILURE() << "nothing has the focus";
                continue;
            }
            const auto tostlar = [&] {
                return std::count_if(oturum(id)->bill.lines().cbegin(), oturum(id)->bill.lines().cend(),
                                     [](const BillLine& l) { return l.grup == u"tost"_s; });
            };
            const auto once = tostlar();
            odagaYaz(u"8690003"_s);
            enter();
            EXPECT_EQ(tostlar(), once + 1);
            EXPECT_EQ(c.acilanlar().size(), v.cevaplar.size());
        }
}

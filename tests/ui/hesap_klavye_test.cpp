// The bill screen as a cashier with a barcode scanner and a keyboard uses it:
// where the focus stands when the bill opens, after a sale, after the time
// stops and after a payment, and what Enter does, in the smallest and a
// large window.

#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/enter_tusu.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"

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

// The bill screen as a cashier with a barcode scanner and a keyboard uses it:
// where the focus stands when the bill opens, after a sale, after the time
// stops and after a payment, and what Enter does, in the smallest and a
// large window.

#include "daktilo.h"
#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/hesap/ucretsiz_penceresi.h"
#include "features/shell/cerceve/app_shell.h"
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
#include "goruntu_denetimi.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <tuple>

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
    // A click of the mouse as the window system gives it: at a point of the
    // window, to whatever widget stands there.
    void pencereyeTikla(QPoint p)
    {
        ASSERT_NE(pencere->windowHandle(), nullptr);
        QTest::mouseClick(pencere->windowHandle(), Qt::LeftButton, {}, p);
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
    // A barcode scanner: the code as fast as the machine sends keys (5 ms
    // a key by the events' own stamps), then Return, into whatever has the
    // focus.
    void okut(const QString& kod)
    {
        ASSERT_NE(odak(), nullptr);
        zamanliYaz(kod, 5);
    }
    // Keys stamped with their time as the window system stamps them, each
    // `araMs` after the one before (the first long after the last key sent):
    // 5 ms a key is a scanner, 150 a person. Sent to whatever has the focus;
    // digits and Return from the numeric keypad with `tuslukta`. A scanner
    // that stalls once waits 60 ms after `durak` keys.
    void tuslar(const QString& metin, int araMs, bool tuslukta = false, int durak = 0)
    {
        yazici.yaz(metin, araMs, daktilo::Sonek::yok, 0, tuslukta, durak);
    }
    // The keys, then Return `enterMs` after the last one (`araMs` when not
    // given).
    void zamanliYaz(const QString& metin, int araMs, int enterMs = -1, bool tuslukta = false, int durak = 0)
    {
        yazici.yaz(metin, araMs, daktilo::Sonek::enter, enterMs, tuslukta, durak);
        isle();
    }
    // The typist's clock is the key events' stamps; nothing waits on the
    // wall clock.
    daktilo::Daktilo yazici;
    qsizetype adet(const QString& id, const char* urun) const
    {
        const Session* s = oturum(id);
        return s ? std::count_if(s->bill.lines().cbegin(), s->bill.lines().cend(),
                                 [urun](const BillLine& l) { return l.grup == QString::fromLatin1(urun); })
                 : -1;
    }
    qsizetype odemeler(const QString& id) const
    {
        const Session* s = oturum(id);
        return s ? s->bill.payments().size() : -1;
    }
    // Points of `alan` where a click meets no control: a label, a row's
    // background, the empty space of a list or a column, `alan`'s own
    // background where no child stands. Those inside a scroll area's view
    // come first.
    static QList<QPoint> bosNoktalar(QWidget* alan)
    {
        QList<QPoint> icerde, disarda;
        for (int y = 2; y < alan->height() - 2; y += 6)
            for (int x = 2; x < alan->width() - 2; x += 6) {
                const QPoint p(x, y);
                QWidget* c = alan->childAt(p);
                if (!c)
                    c = alan;
                if (!c->isVisible())
                    continue;
                bool kontrol = false;
                bool kaydirmada = false;
                for (QWidget* w = c; w; w = w == alan ? nullptr : w->parentWidget()) {
                    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                        || qobject_cast<QAbstractSlider*>(w))
                        kontrol = true;
                    if (qobject_cast<QAbstractScrollArea*>(w) && w != c)
                        kaydirmada = true;
                }
                if (!kontrol)
                    (kaydirmada ? icerde : disarda) << p;
            }
        return icerde + disarda;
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
        zamanliYaz(u"200"_s, 150);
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
        zamanliYaz(u"500"_s, 150);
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
            } else {
                EXPECT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
            }
            if (!odak()) {
                ADD_FAILURE() << "nothing has the focus";
                continue;
            }
            // The scan adds the product wherever the keyboard stands, a step
            // of the payment too, and pays nothing.
            const auto once = adet(id, "tost");
            const auto odenen = odemeler(id);
            odagaYaz(u"8690003"_s);
            enter();
            EXPECT_EQ(adet(id, "tost"), once + 1);
            EXPECT_EQ(odemeler(id), odenen);
            EXPECT_EQ(c.acilanlar().size(), v.cevaplar.size());
            EXPECT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
        }
}

// A scan while a step of the payment has the keyboard (the customer adds a
// chocolate bar at the last moment): the digits and Return add the product,
// the keyboard goes back to the scan field, and nothing is paid, pressed or
// closed. Return alone on the same step still does its work.
TEST_F(HesapKlavye, AScanOnAPaymentStepAddsTheProductAndPaysNothing)
{
    enter_tusu::kur();
    struct Vaka
    {
        const char* ad;
        // The cashier's clicks up to the step, after the bill opened.
        std::function<void()> hazirla;
        // The control that has the keyboard then.
        std::function<QWidget*()> adim;
        // Return alone there pays.
        bool enterOder;
    };
    const QList<Vaka> vakalar{
        {"cash: the money handed over",
         [this] { QTest::mouseClick(panel()->yontemCipi(PayMethod::nakit), Qt::LeftButton); },
         [this]() -> QWidget* { return panel()->paraUstu() ? panel()->paraUstu()->alan() : nullptr; }, true},
        {"card: the pay button", [this] { QTest::mouseClick(panel()->yontemCipi(PayMethod::kart), Qt::LeftButton); },
         [this]() -> QWidget* { return panel()->odeDugmesi(); }, true},
        {"credit: \"Veresiye yaz\"",
         [this] { QTest::mouseClick(panel()->yontemCipi(PayMethod::veresiye), Qt::LeftButton); },
         [this]() -> QWidget* { return panel()->odeDugmesi(); }, false},
        {"a payment-mode chip clicked",
         [this] { QTest::mouseClick(panel()->modCipi(PayMode::kisiye), Qt::LeftButton); },
         [this]() -> QWidget* { return panel()->modCipi(PayMode::kisiye); }, false},
        {"the close button, all paid",
         [this] {
             QTest::mouseClick(panel()->yontemCipi(PayMethod::kart), Qt::LeftButton);
             isle();
             QTest::mouseClick(panel()->odeDugmesi(), Qt::LeftButton);
         },
         [this]() -> QWidget* { return panel()->kapatDugmesi(); }, false},
    };
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        for (const Vaka& v : vakalar) {
            SCOPED_TRACE(std::string(v.ad) + " at " + std::to_string(boyut.width()));
            kullanici(u"Kerem"_s);
            const QString id = hizliSatis({{"kola", 2}});
            DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
            ac(id, boyut);
            etkin();
            v.hazirla();
            isle();
            isle();
            QWidget* adim = v.adim();
            ASSERT_NE(adim, nullptr);
            ASSERT_EQ(odak(), adim) << (odak() ? odak()->objectName().toStdString() : "none");
            const auto odenen = odemeler(id);
            Cevaplayici c;
            okut(u"8690003"_s);
            ASSERT_NE(oturum(id), nullptr);
            EXPECT_EQ(adet(id, "tost"), 1);
            EXPECT_EQ(odemeler(id), odenen);
            EXPECT_TRUE(c.acilanlar().isEmpty()) << c.acilanlar().join(u", "_s).toStdString();
            EXPECT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
            if (!v.enterOder)
                continue;
            // The cashier's own Return on the step: it pays.
            adim = v.adim();
            ASSERT_NE(adim, nullptr);
            adim->setFocus(Qt::MouseFocusReason);
            isle();
            ASSERT_EQ(odak(), adim);
            enter();
            isle();
            EXPECT_TRUE(!oturum(id) || odemeler(id) == odenen + 1);
        }
}

// "Quantity, then scan": wherever the keyboard stands on the bill, a
// scanner's burst is a scan handed to the product search. It sells the
// product in the quantity "Adet" holds (typed before the scan, in "Adet" or
// before moving on), and the field it was typed into holds afterwards what
// it held before; "Adet" goes back to 1 with the sale, as after any sale.
// Then every control of the screen that takes the keyboard, in turn: a scan
// there adds the product, pays and presses nothing, opens no dialog and
// changes no field or tick.
TEST_F(HesapKlavye, AScanInAnyFieldSellsInTheQuantityTypedAndLeavesTheFieldAsItWas)
{
    enter_tusu::kur();
    // Enough colas for every scan of the test on its open bills.
    for (qsizetype i = 0; i < d->urunler.size(); ++i)
        if (d->urunler[i].id == u"kola"_s) {
            d->urunler[i].stok = 10000;
            // A retail code besides the short one.
            d->urunler[i].barkod += u",8690001234567"_s;
        }
    struct Vaka
    {
        const char* ad;
        // The way to pay and the method clicked first, if any.
        std::optional<PayMode> mod;
        std::optional<PayMethod> yontem;
        // Typed by hand into "Adet" first (all of it replaced), if anything.
        QString adet;
        // The field that has the keyboard for the scan, and what the cashier
        // typed into it by hand before.
        std::function<QLineEdit*()> alan;
        QString once;
        // Colas sold by the scan, and the field afterwards.
        int satilan;
        QString sonra;
        // The cola's code scanned, with a stall of 60 ms after this many
        // keys (none at 0).
        QString kod = u"8690001"_s;
        int durak = 0;
    };
    const auto adetKutusu = [this] { return ekran->hizliEklePaneli()->adetKutusu(); };
    const auto verilen = [this]() -> QLineEdit* {
        return panel()->paraUstu() ? panel()->paraUstu()->alan() : nullptr;
    };
    const auto tutar = [this] { return panel()->tutarKutusu()->alan(); };
    const auto odeyen = [this] { return panel()->odeyenKutusu(); };
    const QList<Vaka> vakalar{
        {"\"Adet\" left at 1", {}, {}, {}, adetKutusu, {}, 1, u"1"_s},
        {"\"Adet\" at 2", {}, {}, u"2"_s, adetKutusu, {}, 2, u"1"_s},
        {"\"Adet\" at 12", {}, {}, u"12"_s, adetKutusu, {}, 12, u"1"_s},
        {"the money handed over, empty", PayMode::tamami, PayMethod::nakit, {}, verilen, {}, 1, {}},
        {"the money handed over, 20 typed", PayMode::tamami, PayMethod::nakit, {}, verilen, u"20"_s, 1, u"20"_s},
        {"\"Adet\" at 2, then the money handed over", PayMode::tamami, PayMethod::nakit, u"2"_s, verilen,
         u"20"_s, 2, u"20"_s},
        {"the \"Parçalı\" amount, 10 typed", PayMode::tutar, {}, {}, tutar, u"10"_s, 1, u"10"_s},
        {"who pays, Ali typed", PayMode::tutar, {}, {}, odeyen, u"Ali"_s, 1, u"Ali"_s},
        // A scanner that stalls once inside the code: the whole code is one
        // scan wherever the stall falls.
        {"\"Adet\" left at 1, the code stalling after 3 keys", {}, {}, {}, adetKutusu, {}, 1, u"1"_s, u"8690001"_s,
         3},
        {"\"Adet\" at 2, the code stalling after 1 key", {}, {}, u"2"_s, adetKutusu, {}, 2, u"1"_s, u"8690001"_s, 1},
        {"\"Adet\" at 2, a 13-digit code stalling after 3 keys", {}, {}, u"2"_s, adetKutusu, {}, 2, u"1"_s,
         u"8690001234567"_s, 3},
        {"\"Adet\" left at 1, a 13-digit code stalling after 12 keys", {}, {}, {}, adetKutusu, {}, 1, u"1"_s,
         u"8690001234567"_s, 12},
        {"the money handed over, the code stalling after 1 key", PayMode::tamami, PayMethod::nakit, {}, verilen, {}, 1,
         {}, u"8690001"_s, 1},
        {"the money handed over, the code stalling after 3 keys", PayMode::tamami, PayMethod::nakit, {}, verilen, {},
         1, {}, u"8690001"_s, 3},
        {"the money handed over, the code stalling after 4 keys", PayMode::tamami, PayMethod::nakit, {}, verilen, {},
         1, {}, u"8690001"_s, 4},
        {"the money handed over, the code stalling after 6 keys", PayMode::tamami, PayMethod::nakit, {}, verilen, {},
         1, {}, u"8690001"_s, 6},
        {"the money handed over, 20 typed, a 13-digit code stalling after 3 keys", PayMode::tamami, PayMethod::nakit,
         {}, verilen, u"20"_s, 1, u"20"_s, u"8690001234567"_s, 3},
        {"the money handed over, a 13-digit code stalling after 10 keys", PayMode::tamami, PayMethod::nakit, {},
         verilen, {}, 1, {}, u"8690001234567"_s, 10},
        {"the \"Parçalı\" amount, 10 typed, the code stalling after 2 keys", PayMode::tutar, {}, {}, tutar, u"10"_s,
         1, u"10"_s, u"8690001"_s, 2},
        {"the \"Parçalı\" amount, 10 typed, the code stalling after 5 keys", PayMode::tutar, {}, {}, tutar, u"10"_s,
         1, u"10"_s, u"8690001"_s, 5},
        {"the \"Parçalı\" amount, a 13-digit code stalling after 3 keys", PayMode::tutar, {}, {}, tutar, {}, 1, {},
         u"8690001234567"_s, 3},
    };
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        for (const Vaka& v : vakalar) {
            SCOPED_TRACE(std::string(v.ad) + " at " + std::to_string(boyut.width()));
            kullanici(u"Kerem"_s);
            const QString id = hizliSatis({{"kola", 1}});
            ac(id, boyut);
            etkin();
            if (!v.adet.isEmpty()) {
                QTest::mouseClick(adetKutusu(), Qt::LeftButton);
                ASSERT_EQ(odak(), adetKutusu());
                adetKutusu()->selectAll();
                tuslar(v.adet, 150);
                isle();
                ASSERT_EQ(adetKutusu()->text(), v.adet);
            }
            if (v.mod) {
                QTest::mouseClick(panel()->modCipi(*v.mod), Qt::LeftButton);
                isle();
            }
            if (v.yontem) {
                QTest::mouseClick(panel()->yontemCipi(*v.yontem), Qt::LeftButton);
                isle();
            }
            QLineEdit* alan = v.alan();
            ASSERT_NE(alan, nullptr);
            if (odak() != alan) {
                for (QScrollArea* k : ekran->findChildren<QScrollArea*>())
                    if (k->isAncestorOf(alan))
                        k->ensureWidgetVisible(alan);
                isle();
                QTest::mouseClick(alan, Qt::LeftButton);
            }
            ASSERT_EQ(odak(), alan);
            if (!v.once.isEmpty()) {
                alan->end(false);
                tuslar(v.once, 150);
                isle();
                ASSERT_EQ(alan->text(), v.once);
            }
            Cevaplayici c;
            zamanliYaz(v.kod, 5, -1, false, v.durak);
            EXPECT_EQ(adet(id, "kola") - 1, v.satilan);
            EXPECT_EQ(odemeler(id), 0);
            EXPECT_TRUE(c.acilanlar().isEmpty()) << c.acilanlar().join(u", "_s).toStdString();
            alan = v.alan();
            ASSERT_NE(alan, nullptr);
            EXPECT_EQ(alan->text(), v.sonra);
            EXPECT_EQ(adetKutusu()->text(), u"1"_s);
            EXPECT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
        }

    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        SCOPED_TRACE(boyut.width());
        kullanici(u"Kerem"_s);
        const QString id = hizliSatis({{"kola", 1}, {"tost", 1}});
        ac(id, boyut);
        etkin();
        QTest::mouseClick(panel()->yontemCipi(PayMethod::nakit), Qt::LeftButton);
        isle();
        QList<QPointer<QWidget>> kontroller;
        for (QWidget* w : ekran->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)
                && w != ekran->hizliEklePaneli()->aramaKutusu())
                kontroller << w;
        ASSERT_GE(kontroller.size(), 10);
        int denenen = 0;
        for (const QPointer<QWidget>& w : std::as_const(kontroller)) {
            // Rows drawn again by an earlier scan are gone or hidden.
            if (!w || !w->isVisible() || !w->isEnabled())
                continue;
            const auto* dugme = qobject_cast<QAbstractButton*>(w.get());
            SCOPED_TRACE(std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " "
                         + (dugme ? dugme->text().toStdString() : std::string()));
            w->setFocus(Qt::MouseFocusReason);
            isle();
            ASSERT_EQ(odak(), w.get());
            ++denenen;
            auto* alan = qobject_cast<QLineEdit*>(w.get());
            const QString metin = alan ? alan->text() : QString();
            const bool isaretli = dugme && dugme->isChecked();
            const auto once = adet(id, "kola");
            Cevaplayici c;
            okut(u"8690001"_s);
            ASSERT_NE(oturum(id), nullptr);
            EXPECT_EQ(adet(id, "kola"), once + 1);
            EXPECT_EQ(odemeler(id), 0);
            EXPECT_TRUE(c.acilanlar().isEmpty()) << c.acilanlar().join(u", "_s).toStdString();
            if (w && alan) {
                EXPECT_EQ(alan->text(), metin);
            }
            if (w && dugme) {
                EXPECT_EQ(dugme->isChecked(), isaretli);
            }
            EXPECT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
        }
        EXPECT_GE(denenen, 10);
    }
}

// A click on an empty spot of the bill (a line's name, the lines' empty
// space below the last line, the payment column's labels and empty space)
// leaves the keyboard in the search field, and the next scan sells its
// product: on the screen alone and on the screen as a page of the main
// window, whose frame is there to take a click no control takes.
TEST_F(HesapKlavye, AClickOnAnEmptySpotOfTheBillLosesNoScan)
{
    enter_tusu::kur();
    const struct
    {
        const char* ad;
        std::function<QWidget*()> alan;
    } vakalar[] = {
        {"the lines", [this]() -> QWidget* { return ekran->kalemPaneli(); }},
        {"the payment column",
         [this]() -> QWidget* {
             for (QWidget* w = panel()->parentWidget(); w; w = w->parentWidget())
                 if (auto* k = qobject_cast<QScrollArea*>(w))
                     return k;
             return panel();
         }},
    };
    for (const bool kabukta : {false, true})
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
            for (const auto& v : vakalar) {
                SCOPED_TRACE(std::string(v.ad) + " at " + std::to_string(boyut.width())
                             + (kabukta ? " in the main window" : " alone"));
                const QString id = hizliSatis({{"kola", 1}});
                if (kabukta)
                    kabuktaAc(id, boyut);
                else
                    ac(id, boyut);
                etkin();
                QLineEdit* arama = ekran->hizliEklePaneli()->aramaKutusu();
                ASSERT_EQ(odak(), arama);
                QWidget* alan = v.alan();
                const QList<QPoint> noktalar = bosNoktalar(alan);
                ASSERT_GE(noktalar.size(), 10);
                // Ten spread over them, the first (inside the scroll's view
                // where there is one) and the last among them, and the first
                // and the last where no child of the column stands.
                QList<QPoint> secilen;
                for (qsizetype i = 0; i < 10; ++i)
                    secilen << noktalar[i * (noktalar.size() - 1) / 9];
                QList<QPoint> cocuksuz;
                for (const QPoint& p : noktalar)
                    if (!alan->childAt(p))
                        cocuksuz << p;
                if (!cocuksuz.isEmpty())
                    secilen << cocuksuz.first() << cocuksuz.last();
                for (const QPoint& p : std::as_const(secilen)) {
                    const QPoint pp = alan->mapTo(pencere.get(), p);
                    QWidget* hedef = pencere->childAt(pp);
                    ASSERT_TRUE(hedef == alan || alan->isAncestorOf(hedef));
                    SCOPED_TRACE(std::string(hedef->metaObject()->className()) + " at " + std::to_string(p.x())
                                 + "," + std::to_string(p.y()));
                    Cevaplayici c;
                    pencereyeTikla(pp);
                    EXPECT_EQ(odak(), arama) << (odak() ? odak()->metaObject()->className() : "nothing");
                    const auto once = adet(id, "tost");
                    okut(u"8690003"_s);
                    EXPECT_EQ(adet(id, "tost"), once + 1);
                    EXPECT_EQ(odemeler(id), 0);
                    EXPECT_TRUE(c.acilanlar().isEmpty()) << c.acilanlar().join(u", "_s).toStdString();
                }
            }
}

// The credit picker ("Borç kime yazılacak?") opened by choosing "Veresiye"
// on a bill with no customer: a code scanned into its search finds no one,
// and its Return leaves the text selected, so the next scan replaces it
// instead of running on after it; a name typed then finds the customer.
TEST_F(HesapKlavye, ACodeScannedIntoTheCreditPickerIsReplacedByTheNextScan)
{
    enter_tusu::kur();
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        SCOPED_TRACE(boyut.width());
        kullanici(u"Kerem"_s);
        const QString id = hizliSatis({{"kola", 1}});
        ac(id, boyut);
        etkin();
        Cevaplayici c;
        c.sonra([this](QWidget* w) {
            auto* m = qobject_cast<MusteriSecDialog*>(w);
            ASSERT_NE(m, nullptr) << w->metaObject()->className();
            EXPECT_EQ(m->windowTitle(), u"Borç kime yazılacak?"_s);
            QApplication::setActiveWindow(w);
            isle();
            QLineEdit* arama = m->aramaKutusu()->satirAlani();
            ASSERT_EQ(odak(), arama);
            zamanliYaz(u"86900990"_s, 5);
            EXPECT_TRUE(m->bosDurumGorunur());
            EXPECT_EQ(arama->selectedText(), u"86900990"_s);
            zamanliYaz(u"8690001"_s, 5);
            EXPECT_EQ(arama->text(), u"8690001"_s);
            EXPECT_EQ(arama->selectedText(), u"8690001"_s);
            EXPECT_TRUE(m->bosDurumGorunur());
            zamanliYaz(u"Ali"_s, 150);
            // Still open: given up, so the test goes on.
            if (w->isVisible())
                QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        });
        QTest::mouseClick(panel()->yontemCipi(PayMethod::veresiye), Qt::LeftButton);
        isle();
        EXPECT_TRUE(c.bitti());
        EXPECT_EQ(ekran->durum().odemeMusterisi, std::optional<QString>(u"ali"_s));
        EXPECT_EQ(odemeler(id), 0);
    }
}

// Return in "Müşterinin verdiği para" on a 45 TL bill pays only when the
// field is empty or holds money that covers the bill. What a person types is
// an amount, even when a product is coded "200" or "50", and even at a
// practised cashier's 40 ms a key; a scanner's burst (each key within 30 ms)
// or a text of 8 digits or more is a scan, whatever the pace of its keys or
// its Return: it adds its product, or is not found, and pays nothing. A text
// that is not money is refused with a line under the field.
TEST_F(HesapKlavye, ReturnInTheMoneyHandedOverPaysOnlyWhatCoversTheBill)
{
    enter_tusu::kur();
    // Short shelf codes, as venues give them.
    for (const auto& [id, ad, fiyat, kod] : {std::tuple{"su", "Su", 1500, "200"}, std::tuple{"sakiz", "Sakız", 500, "50"}}) {
        Product p = dare_test::urunTanimi(id, ad, fiyat);
        p.barkod = QString::fromLatin1(kod);
        p.stok = 100;
        d->urunler << p;
    }
    Q_EMIT d->degisti();
    const struct
    {
        const char* ad;
        QString metin;
        // Milliseconds between the keys: 5 a scanner, 150 a person.
        int ara;
        // Milliseconds from the last key to Return; -1 as between the keys.
        int enterGecikme;
        // Digits and Enter from the numeric keypad.
        bool tuslukta;
        bool odenir;
        // A cola added by the code.
        bool urunEklenir;
        // The line under the field.
        QString satir;
        // The field afterwards.
        QString kalan;
        // A stall of 60 ms after this many keys (none at 0).
        int durak = 0;
        // The product the code adds, when one is added.
        const char* urun = "kola";
    } vakalar[] = {
        {"empty", {}, 5, -1, false, true, false, {}, {}},
        {"20: short", u"20"_s, 150, -1, false, false, false, {}, u"20"_s},
        {"45: exact", u"45"_s, 100, -1, false, true, false, {}, {}},
        {"200: with change, at 60 ms a key", u"200"_s, 60, -1, false, true, false, {}, {}},
        {"200 by hand, a product coded 200", u"200"_s, 150, -1, false, true, false, {}, {}},
        {"50 on the keypad at 120 ms, a product coded 50", u"50"_s, 120, -1, true, true, false, {}, {}},
        {"1000 typed by hand", u"1000"_s, 150, -1, false, true, false, {}, {}},
        {"1000 at 40 ms a key", u"1000"_s, 40, -1, false, true, false, {}, {}},
        {"1000 on the keypad at 40 ms a key", u"1000"_s, 40, -1, true, true, false, {}, {}},
        {"a product's 7-digit code at 5 ms", u"8690001"_s, 5, -1, false, false, true, {}, {}},
        {"a product's 7-digit code typed by hand: an amount", u"8690001"_s, 150, -1, false, true, false, {}, {}},
        {"1,2,3", u"1,2,3"_s, 150, -1, false, false, false, u"Tutar okunamadı"_s, u"1,2,3"_s},
        {"past the register's bound", u"9999999999,99"_s, 150, -1, false, false, false, u"Tutar çok büyük"_s,
         u"9999999999,99"_s},
        {"a code no product carries at 5 ms", u"86900990"_s, 5, -1, false, false, false, {}, {}},
        {"a code no product carries at 5 ms, its Return 60 ms late", u"86900990"_s, 5, 60, false, false, false, {},
         {}},
        {"a code no product carries at 40 ms a key", u"86900990"_s, 40, -1, false, false, false, {}, {}},
        {"ten digits typed by hand", u"9999999999"_s, 150, -1, false, false, false, {}, {}},
        // A short shelf code whose every key and Return came at a scanner's
        // pace is a scan; a lone key is not.
        {"200 at 5 ms, its Return 5 ms after: the product coded 200", u"200"_s, 5, -1, false, false, true, {}, {}, 0,
         "su"},
        {"50 at 5 ms on the keypad: the product coded 50", u"50"_s, 5, -1, true, false, true, {}, {}, 0, "sakiz"},
        {"20 at 5 ms: a code no product carries", u"20"_s, 5, -1, false, false, false, {}, {}},
        {"a lone 5 at 5 ms: an amount, short", u"5"_s, 5, -1, false, false, false, {}, u"5"_s},
        // A scanner that stalls once inside the code.
        {"a product's 7-digit code stalling after 1 key", u"8690001"_s, 5, -1, false, false, true, {}, {}, 1},
        {"a product's 7-digit code stalling after 3 keys", u"8690001"_s, 5, -1, false, false, true, {}, {}, 3},
        {"a product's 7-digit code stalling after 4 keys", u"8690001"_s, 5, -1, false, false, true, {}, {}, 4},
        {"a product's 7-digit code stalling after 6 keys", u"8690001"_s, 5, -1, false, false, true, {}, {}, 6},
        {"a product's 7-digit code on the keypad stalling after 2 keys", u"8690001"_s, 5, -1, true, false, true, {},
         {}, 2},
        {"a 13-digit code no product carries stalling after 3 keys", u"8690001234567"_s, 5, -1, false, false, false,
         {}, {}, 3},
        {"a 13-digit code no product carries stalling after 9 keys", u"8690001234567"_s, 5, -1, false, false, false,
         {}, {}, 9},
    };
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        for (const auto& v : vakalar) {
            SCOPED_TRACE(std::string(v.ad) + " at " + std::to_string(boyut.width()));
            const QString id = hizliSatis({{"kola", 1}});
            ac(id, boyut);
            etkin();
            QTest::mouseClick(panel()->yontemCipi(PayMethod::nakit), Qt::LeftButton);
            isle();
            ASSERT_NE(panel()->paraUstu(), nullptr);
            QLineEdit* verilen = panel()->paraUstu()->alan();
            ASSERT_EQ(odak(), verilen);
            zamanliYaz(v.metin, v.ara, v.enterGecikme, v.tuslukta, v.durak);
            isle();
            EXPECT_EQ(odemeler(id), v.odenir ? 1 : 0);
            const bool kola = qstrcmp(v.urun, "kola") == 0;
            EXPECT_EQ(adet(id, "kola"), v.urunEklenir && kola ? 2 : 1);
            EXPECT_EQ(adet(id, v.urun), (kola ? 1 : 0) + (v.urunEklenir ? 1 : 0));
            // No product coded like the amount is sold.
            EXPECT_EQ(oturum(id)->bill.lines().size(), v.urunEklenir ? 2 : 1);
            if (odemeler(id) != (v.odenir ? 1 : 0))
                continue;
            if (v.odenir) {
                EXPECT_EQ(oturum(id)->bill.payments().first().amount, 4500);
                continue;
            }
            ASSERT_NE(panel()->paraUstu(), nullptr);
            verilen = panel()->paraUstu()->alan();
            EXPECT_EQ(verilen->text(), v.kalan);
            QLabel* satir = panel()->paraUstu()->okunmazYazisi();
            EXPECT_EQ(satir->isVisible(), !v.satir.isEmpty());
            if (!v.satir.isEmpty()) {
                EXPECT_EQ(satir->text(), v.satir);
            }
            if (v.metin == u"20"_s) {
                EXPECT_EQ(panel()->paraUstu()->sonucEtiketi(), u"Eksik"_s);
                EXPECT_EQ(panel()->paraUstu()->sonucTutari(), u"25 TL"_s);
            }
            if (!v.urunEklenir && v.satir.isEmpty() && v.metin.size() >= 8) {
                EXPECT_EQ(bildirim(), u"\""_s + v.metin
                                          + u"\" bulunamadı. Barkodu Stok ekranından ürüne ekleyebilirsin."_s);
            }
        }
}

// A session with a deposit, paid: "Hesabı kapat" asks whether the deposit
// went back. Return alone or a scan never answers yes, not even after the
// question was given up once and the keys came back to the bill.
TEST_F(HesapKlavye, TheDepositQuestionIsNeverAnsweredByReturn)
{
    enter_tusu::kur();
    const auto tuslaCevap = [](const QString& yazi) {
        return [yazi](QWidget* w) {
            QApplication::setActiveWindow(w);
            QWidget* f = QApplication::focusWidget();
            QWidget* hedef = f && w->isAncestorOf(f) ? f : w;
            if (!yazi.isEmpty())
                QTest::keyClicks(hedef, yazi);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : hedef, Qt::Key_Return);
            // Still open: given up, so the test goes on.
            if (w->isVisible())
                QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        };
    };
    const auto vazgec = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
    const struct
    {
        const char* ad;
        QList<std::function<void(QWidget*)>> cevaplar;
        // After giving up: two scans on the bill, as the cashier goes on.
        bool sonraOkut;
        bool kapanir;
    } vakalar[] = {
        {"Return alone", {tuslaCevap({})}, false, false},
        {"a scan", {tuslaCevap(u"8690001"_s)}, false, false},
        {"given up with Escape, then two scans", {vazgec}, true, false},
        {"\"Evet, iade edildi\" clicked",
         {[](QWidget* w) { qobject_cast<OnayDialog*>(w)->evetDugmesi()->click(); }}, false, true},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.ad);
        const QString id = hizliSatis({{"kola", 1}});
        DareIslemleri::emanetEkle(*d, id, u"Kimlik"_s);
        ac(id, QSize(1024, 640));
        etkin();
        QTest::mouseClick(panel()->yontemCipi(PayMethod::kart), Qt::LeftButton);
        isle();
        ASSERT_EQ(odak(), panel()->odeDugmesi());
        enter();
        isle();
        ASSERT_TRUE(oturum(id)->bill.isFullyPaid());
        ASSERT_EQ(odak(), panel()->kapatDugmesi());
        Cevaplayici c;
        for (const auto& f : v.cevaplar)
            c.sonra(f);
        // The cashier's Return on "Hesabı kapat" asks the question.
        enter();
        isle();
        EXPECT_TRUE(c.bitti());
        EXPECT_EQ(oturum(id) == nullptr, v.kapanir);
        if (v.kapanir || !oturum(id))
            continue;
        EXPECT_EQ(oturum(id)->emanetler, QStringList{u"Kimlik"_s});
        if (v.sonraOkut) {
            etkin();
            okut(u"8690001"_s);
            okut(u"8690001"_s);
            EXPECT_EQ(c.acilanlar().size(), 1) << c.acilanlar().join(u", "_s).toStdString();
            ASSERT_NE(oturum(id), nullptr);
            EXPECT_EQ(adet(id, "kola"), 3);
        }
        DareIslemleri::hizliSatisIptal(*d, id);
    }
}

// A code no product carries stays in the scan field, all of it selected, so
// that the next scan replaces it and is found, whether the unknown code was
// scanned into the field or onto a button of the payment.
TEST_F(HesapKlavye, AnUnknownCodeIsReplacedByTheNextScan)
{
    enter_tusu::kur();
    const struct
    {
        const char* ad;
        bool odemede;
    } vakalar[] = {{"in the scan field", false}, {"on the pay button", true}};
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.ad);
        const QString id = hizliSatis({{"kola", 1}});
        ac(id, QSize(1024, 640));
        etkin();
        QLineEdit* arama = ekran->hizliEklePaneli()->aramaKutusu();
        if (v.odemede) {
            QTest::mouseClick(panel()->yontemCipi(PayMethod::kart), Qt::LeftButton);
            isle();
            ASSERT_EQ(odak(), panel()->odeDugmesi());
        } else {
            ASSERT_EQ(odak(), arama);
        }
        okut(u"12348690"_s);
        EXPECT_EQ(bildirim(), u"\"12348690\" bulunamadı. Barkodu Stok ekranından ürüne ekleyebilirsin."_s);
        EXPECT_EQ(odak(), arama);
        EXPECT_EQ(arama->text(), u"12348690"_s);
        EXPECT_EQ(arama->selectedText(), u"12348690"_s);
        EXPECT_EQ(odemeler(id), 0);
        okut(u"8690003"_s);
        EXPECT_EQ(adet(id, "tost"), 1);
        EXPECT_TRUE(arama->text().isEmpty()) << arama->text().toStdString();
        EXPECT_EQ(odak(), arama);
    }
}

namespace {

// Holds back every layout pass asked for until let go, as a window system
// may deliver them after the program's own posted work has run.
class GecikenDuzen final : public QObject
{
public:
    GecikenDuzen() { QCoreApplication::instance()->installEventFilter(this); }
    ~GecikenDuzen() override { QCoreApplication::instance()->removeEventFilter(this); }
    // The passes held back so far.
    int tutulan() const { return int(_alicilar.size()); }
    // The held passes land.
    void birak()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QObject>& a : std::as_const(_alicilar))
            if (a)
                QCoreApplication::postEvent(a, new QEvent(QEvent::LayoutRequest));
        _alicilar.clear();
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::LayoutRequest)
            return false;
        if (!_alicilar.contains(nesne))
            _alicilar << nesne;
        return true;
    }

private:
    QList<QPointer<QObject>> _alicilar;
};

} // namespace

// In the small window the bill's lines scroll in their own list. After a
// sale the row that changed stands whole in view: a new row at the end, and
// a unit that joined a row scrolled out of view above, which comes back into
// view; and on a bill that does not scroll yet, each line sold one after
// another, the one that makes the list scroll too, also when the rows are
// laid out only after the scroll was reckoned. No row is cut at the
// list's edges, the icon-only "−" and "+" judged by their names.
TEST_F(HesapKlavye, TheChangedLineStandsWholeInView)
{
    enter_tusu::kur();
    const struct
    {
        const char* ad;
        // Scanned one after another, each product's row checked.
        QList<std::pair<const char*, const char*>> okutulanlar;
        // Twelve rows of products besides the play before the scans: more
        // than the list shows.
        bool dolu;
        // The list scrolled to its end before the scan.
        bool sonaKaydir;
        // A quick sale, not a table.
        bool hizli = false;
        // The rows' layout held back past the scroll's reckoning, landing
        // after it.
        bool gec = false;
    } vakalar[] = {
        {"a new row, scrolled down", {{"cips", "8690005"}}, true, false},
        {"a unit joining the top row, out of view", {{"kola", "8690001"}}, true, true},
        {"a unit joining the top row, list at its top", {{"kola", "8690001"}}, true, false},
        {"the line that makes the list scroll, quick sale",
         {{"kola", "8690001"}, {"tost", "8690003"}, {"cips", "8690005"}, {"kolazero", "8690002"},
          {"ayran", "8690011"}, {"gazoz", "8690012"}, {"soda", "8690013"}},
         false, false, true},
        {"the line that makes the list scroll, table",
         {{"kola", "8690001"}, {"tost", "8690003"}, {"cips", "8690005"}, {"kolazero", "8690002"},
          {"ayran", "8690011"}, {"gazoz", "8690012"}, {"soda", "8690013"}},
         false, false},
        {"the line that makes the list scroll, laid out late, quick sale",
         {{"kola", "8690001"}, {"tost", "8690003"}, {"cips", "8690005"}, {"kolazero", "8690002"},
          {"ayran", "8690011"}},
         false, false, true, true},
        {"the line that makes the list scroll, laid out late, table",
         {{"kola", "8690001"}, {"tost", "8690003"}, {"cips", "8690005"}, {"kolazero", "8690002"},
          {"ayran", "8690011"}},
         false, false, false, true},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.ad);
        // A fresh venue for each: the same stations and products.
        ekran.reset();
        pencere.reset();
        SetUp();
        QStringList urunler{u"kola"_s, u"kolazero"_s, u"tost"_s, u"menu"_s};
        for (int i = 1; i <= 8; ++i) {
            Product p = dare_test::urunTanimi(qPrintable(u"su"_s + QString::number(i)),
                                              qPrintable(u"Su "_s + QString::number(i)), 1000);
            p.stok = 100;
            d->urunler << p;
            urunler << p.id;
        }
        for (const auto& [id, ad, kod] : {std::tuple{"ayran", "Ayran", "8690011"},
                                          std::tuple{"gazoz", "Gazoz", "8690012"},
                                          std::tuple{"soda", "Soda", "8690013"}}) {
            Product p = dare_test::urunTanimi(id, ad, 2000);
            p.barkod = QString::fromLatin1(kod);
            p.stok = 100;
            d->urunler << p;
        }
        QString id = u"ps1"_s;
        if (v.hizli) {
            id = hizliSatis({});
        } else {
            durmusOturum("ps1", 70);
            if (v.dolu)
                for (const QString& u : std::as_const(urunler))
                    DareIslemleri::urunEkle(*d, u"ps1"_s, *DareIslemleri::urun(*d, u), u"test"_s);
            DareIslemleri::emanetEkle(*d, u"ps1"_s, u"Kimlik"_s);
        }
        ac(id, QSize(1024, 640));
        etkin();
        HesapKalemPaneli* k = ekran->kalemPaneli();
        QScrollBar* cubuk = k->kaydirma()->verticalScrollBar();
        if (v.dolu) {
            ASSERT_GT(cubuk->maximum(), 0) << "the list does not scroll";
        } else {
            ASSERT_EQ(cubuk->maximum(), 0) << "the list scrolls already";
        }
        if (v.sonaKaydir) {
            cubuk->setValue(cubuk->maximum());
            isle();
        }
        int sira = 0;
        for (const auto& [urun, kod] : v.okutulanlar) {
            SCOPED_TRACE(++sira);
            ASSERT_EQ(odak(), ekran->hizliEklePaneli()->aramaKutusu());
            if (v.gec) {
                GecikenDuzen tut;
                okut(QString::fromLatin1(kod));
                ASSERT_GT(tut.tutulan(), 0) << "no layout held back";
                tut.birak();
                isle();
            } else {
                okut(QString::fromLatin1(kod));
            }
            const QString anahtar = QString::fromLatin1(urun) + u"#0"_s;
            QWidget* satir = k->satir(anahtar);
            ASSERT_NE(satir, nullptr);
            // Whole in the list's view once its scroll has come to rest.
            const auto gorunur = [&] {
                QWidget* vp = k->kaydirma()->viewport();
                return vp->rect().contains(QRect(satir->mapTo(vp, QPoint(0, 0)), satir->size()));
            };
            const auto kayiyor = [&] { return !cubuk->findChildren<QPropertyAnimation*>().isEmpty(); };
            EXPECT_TRUE(QTest::qWaitFor([&] { return !kayiyor() && gorunur(); }, 2000))
                << satir->mapTo(k->kaydirma()->viewport(), QPoint(0, 0)).y() << " in "
                << k->kaydirma()->viewport()->height() << ", scrolled " << cubuk->value() << " of " << cubuk->maximum();
            isle();
            const QStringList kesik = goruntu::kaydirmaKesikleri(k);
            EXPECT_TRUE(kesik.isEmpty()) << kesik.join(u"\n  "_s).toStdString() << " value " << cubuk->value()
                                         << " max " << cubuk->maximum() << " vp "
                                         << k->kaydirma()->viewport()->geometry().y() << "+"
                                         << k->kaydirma()->viewport()->height() << " area " << k->kaydirma()->height();
        }
        if (!v.dolu) {
            EXPECT_GT(cubuk->maximum(), 0) << "the lines sold and the list does not scroll";
        }
        if (v.hizli)
            DareIslemleri::hizliSatisIptal(*d, id);
    }
}

// "Adet" taking the keyboard from a real click anywhere in it (its left
// edge, either side of the "1" it holds, its middle, its right edge) or
// from Tab has its whole text selected: what the cashier then types at a
// person's pace replaces it, never runs on before or after the "1", and the
// next scan sells that many.
TEST_F(HesapKlavye, TheQuantityTakingTheKeyboardIsReplacedByWhatIsTyped)
{
    enter_tusu::kur();
    for (qsizetype i = 0; i < d->urunler.size(); ++i)
        if (d->urunler[i].id == u"kola"_s)
            d->urunler[i].stok = 10000;
    const struct
    {
        const char* ad;
        // Where the click lands, as a share of the field's width; none for
        // Tab from the search field.
        std::optional<double> tiklama;
        // Typed at a person's pace, and the colas the scan then sells.
        QString yazilan;
        int satilan;
    } vakalar[] = {
        {"a click at its left edge", 0.0, u"2"_s, 2},
        {"a click left of the 1", 0.42, u"2"_s, 2},
        {"a click in its middle", 0.5, u"2"_s, 2},
        {"a click right of the 1", 0.58, u"2"_s, 2},
        {"a click at its right edge", 1.0, u"2"_s, 2},
        {"a click at its left edge, 12 typed", 0.0, u"12"_s, 12},
        {"a click at its right edge, 12 typed", 1.0, u"12"_s, 12},
        {"Tab from the search", std::nullopt, u"2"_s, 2},
    };
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
        for (const auto& v : vakalar) {
            SCOPED_TRACE(std::string(v.ad) + " at " + std::to_string(boyut.width()));
            const QString id = hizliSatis({{"kola", 1}});
            ac(id, boyut);
            etkin();
            QLineEdit* arama = ekran->hizliEklePaneli()->aramaKutusu();
            QLineEdit* adetKutusu = ekran->hizliEklePaneli()->adetKutusu();
            ASSERT_EQ(odak(), arama);
            ASSERT_EQ(adetKutusu->text(), u"1"_s);
            if (v.tiklama) {
                const int x = std::clamp(int(adetKutusu->width() * *v.tiklama), 2, adetKutusu->width() - 3);
                QTest::mouseClick(adetKutusu, Qt::LeftButton, {}, QPoint(x, adetKutusu->height() / 2));
            } else {
                QTest::keyClick(arama, Qt::Key_Tab);
            }
            isle();
            ASSERT_EQ(odak(), adetKutusu);
            tuslar(v.yazilan, 150);
            isle();
            EXPECT_EQ(adetKutusu->text(), v.yazilan);
            okut(u"8690001"_s);
            EXPECT_EQ(adet(id, "kola") - 1, v.satilan);
            EXPECT_EQ(odemeler(id), 0);
            EXPECT_EQ(adetKutusu->text(), u"1"_s);
            EXPECT_EQ(odak(), arama);
        }
}

// The weekly plan: the grid, the cell dialog and what it stores.

#include "data/parcalar/vardiya_islemleri.h"
#include "features/shell/enter_tusu.h"
#include "features/shell/secim.h"
#include "features/vardiya/plan_sekmesi.h"
#include "features/vardiya/vardiya_screen.h"
#include "vardiya_yardim.h"

#include <QLabel>
#include <QPointer>
#include <QTimeEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vardiya_test;

namespace {

class VardiyaPlan : public Ortam
{
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        ekran = std::make_unique<VardiyaScreen>(*d, a);
        ekran->resize(1400, 900);
        ekran->show();
        ekran->sekmeSec(1);
    }
    void TearDown() override
    {
        ekran.reset();
        Ortam::TearDown();
    }
    PlanSekmesi* plan() const { return ekran->plan(); }
    VardiyaSatiri satir(const QString& kim, int gun, int bas, int bit)
    {
        VardiyaSatiri s;
        s.id = d->yeniId(u"v"_s);
        s.kullanici = kim;
        s.gun = gun;
        s.bas = bas;
        s.bit = bit;
        return s;
    }
    // The person's slots as "gun bas-bit" in plan order.
    QStringList slotlar(const QString& kim) const
    {
        QStringList l;
        for (const VardiyaSatiri& s : d->vardiyaPlani)
            if (s.kullanici == kim)
                l << QString::number(s.gun) + u' ' + s.aralik();
        return l;
    }
    // Taps the cell of Kerem (the grid's second row) and answers its dialog.
    void hucreyeDokun(int gun, std::function<void(HucrePenceresi*)> cevap)
    {
        auto* b = qobject_cast<QPushButton*>(plan()->hucre(1, gun));
        ASSERT_NE(b, nullptr);
        b->click();
        // Queued after the tap's own, which opens the dialog.
        sonrakiPencere([cevap](QWidget* w) {
            auto* p = qobject_cast<HucrePenceresi*>(w);
            ASSERT_NE(p, nullptr);
            cevap(p);
        });
        QCoreApplication::processEvents(); // the queued tap opens the dialog
        QCoreApplication::processEvents(); // the store's change redraws
    }
    std::unique_ptr<VardiyaScreen> ekran;
};

} // namespace

TEST_F(VardiyaPlan, NightShiftAndWholeDayLengths)
{
    hucreyeDokun(5, [](HucrePenceresi* p) {
        EXPECT_EQ(p->windowTitle(), u"Kerem · Cuma");
        EXPECT_EQ(p->basDugmesi()->text(), u"Başlangıç 10:00");
        EXPECT_EQ(p->bitDugmesi()->text(), u"Bitiş 18:00");
        EXPECT_EQ(p->kaldirDugmesi(), nullptr); // nothing to remove yet
        EXPECT_TRUE(p->geceNotu()->isHidden());
        p->basAyarla(22 * 60);
        p->bitAyarla(6 * 60);
        EXPECT_FALSE(p->geceNotu()->isHidden());
        p->kaydetDugmesi()->click();
    });
    EXPECT_EQ(slotlar(u"u2"_s), (QStringList{u"5 22:00–06:00"_s}));
    EXPECT_EQ(plan()->hucreMetni(1, 5), u"22:00–06:00");
    EXPECT_EQ(plan()->haftalik(1), u"8 sa");
    EXPECT_TRUE(d->vardiyaPlani[0].id.startsWith(u"v"));

    // Equal ends: a whole day.
    hucreyeDokun(6, [](HucrePenceresi* p) {
        p->basAyarla(9 * 60);
        p->bitAyarla(9 * 60);
        EXPECT_FALSE(p->geceNotu()->isHidden());
        p->kaydetDugmesi()->click();
    });
    EXPECT_EQ(plan()->haftalik(1), u"32 sa");
    EXPECT_EQ(PlanSekmesi::uzunluk(540, 540), 1440);
    EXPECT_EQ(PlanSekmesi::uzunluk(1320, 360), 480);
}

TEST_F(VardiyaPlan, SavingMondayWithWednesdayAndFriday)
{
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {
                                                 satir(u"u2"_s, 1, 9 * 60, 17 * 60),
                                                 satir(u"u2"_s, 2, 9 * 60, 17 * 60),
                                                 satir(u"u3"_s, 3, 9 * 60, 17 * 60),
                                                 satir(u"u2"_s, 3, 12 * 60, 20 * 60),
                                             });
    QCoreApplication::processEvents();
    hucreyeDokun(1, [](HucrePenceresi* p) {
        EXPECT_EQ(p->basDugmesi()->text(), u"Başlangıç 09:00");
        p->gunDokun(3);
        p->gunDokun(5);
        p->gunDokun(1); // the cell's own day stays chosen
        p->gunDokun(2);
        p->gunDokun(2);
        EXPECT_EQ(p->gunler(), (QList<int>{1, 3, 5}));
        EXPECT_TRUE(p->gunCipleri()[0]->secili());
        p->basAyarla(10 * 60);
        p->bitAyarla(18 * 60);
        p->kaydetDugmesi()->click();
    });
    EXPECT_EQ(slotlar(u"u2"_s), (QStringList{u"2 09:00–17:00"_s, u"1 10:00–18:00"_s, u"3 10:00–18:00"_s,
                                             u"5 10:00–18:00"_s}));
    EXPECT_EQ(slotlar(u"u3"_s), (QStringList{u"3 09:00–17:00"_s}));
}

TEST_F(VardiyaPlan, RemovingADayWithTwoSlotsAndCancelling)
{
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {
                                                 satir(u"u2"_s, 4, 8 * 60, 12 * 60),
                                                 satir(u"u2"_s, 5, 8 * 60, 12 * 60),
                                                 satir(u"u2"_s, 4, 16 * 60, 20 * 60),
                                             });
    QCoreApplication::processEvents();
    EXPECT_EQ(plan()->hucreMetni(1, 4), u"08:00–12:00\n16:00–20:00");
    hucreyeDokun(4, [](HucrePenceresi* p) { p->reject(); });
    EXPECT_EQ(d->vardiyaPlani.size(), 3);
    hucreyeDokun(4, [](HucrePenceresi* p) {
        ASSERT_NE(p->kaldirDugmesi(), nullptr);
        EXPECT_EQ(p->kaldirDugmesi()->text(), u"Vardiyayı kaldır");
        p->kaldirDugmesi()->click();
    });
    EXPECT_EQ(slotlar(u"u2"_s), (QStringList{u"5 08:00–12:00"_s}));
    EXPECT_EQ(plan()->hucreMetni(1, 4), u"+");
}

TEST_F(VardiyaPlan, OthersSeeAnInertGrid)
{
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {satir(u"u2"_s, 1, 9 * 60, 17 * 60), satir(u"u4"_s, 1, 9 * 60, 17 * 60)});
    a.kullaniciDegistir(kerem());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the manager's grid
    EXPECT_EQ(plan()->altBaslik(), u"Planı sadece yönetici değiştirebilir.");
    EXPECT_TRUE(plan()->findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(plan()->hucreMetni(1, 2), u"—");
    EXPECT_EQ(plan()->hucreMetni(1, 1), u"09:00–17:00");
    // Ece is inactive: her slot stays, without a row.
    EXPECT_EQ(plan()->hucre(3, 1), nullptr);
    EXPECT_EQ(d->vardiyaPlani.size(), 2);
}

TEST_F(VardiyaPlan, ACellWorksFromTheKeyboard)
{
    enter_tusu::kur();
    QApplication::setActiveWindow(ekran.get());
    QCoreApplication::processEvents(); // the grid is shown
    QPointer<QWidget> hucre = plan()->hucre(1, 2);
    ASSERT_NE(hucre, nullptr);
    hucre->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(hucre->window()->focusWidget(), hucre);
    QTest::keyClick(hucre, Qt::Key_Return);
    sonrakiPencere([](QWidget* w) {
        auto* p = qobject_cast<HucrePenceresi*>(w);
        ASSERT_NE(p, nullptr);
        QApplication::setActiveWindow(p);
        // Enter anywhere but on another button saves.
        QTest::keyClick(p, Qt::Key_Return);
    });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(slotlar(u"u2"_s), (QStringList{u"2 10:00–18:00"_s}));
    // The grid was built anew; the keyboard stays on the same cell.
    EXPECT_TRUE(!hucre || !hucre->isVisible());
    EXPECT_EQ(ekran->focusWidget(), plan()->hucre(1, 2));
}

TEST_F(VardiyaPlan, TheTimePickerSetsTheStartOnA24HourClock)
{
    HucrePenceresi p(nullptr, u"Kerem"_s, 1, 600, 1080, false);
    p.show();
    sonrakiPencere([](QWidget* w) {
        auto* saat = w->findChild<QTimeEdit*>();
        ASSERT_NE(saat, nullptr);
        EXPECT_EQ(saat->displayFormat(), u"HH:mm");
        EXPECT_EQ(saat->time(), QTime(10, 0));
        saat->setTime(QTime(22, 30));
        qobject_cast<QDialog*>(w)->accept();
    });
    p.basDugmesi()->click();
    EXPECT_EQ(p.bas(), 22 * 60 + 30);
    EXPECT_EQ(p.basDugmesi()->text(), u"Başlangıç 22:30");
    // Closing the picker changes nothing.
    sonrakiPencere([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    p.bitDugmesi()->click();
    EXPECT_EQ(p.bit(), 1080);
}

// Making a session timed, adding time, adding what an amount buys and
// taking time off, through the dialogs as the cashier uses them.

#include "features/dare/sure_pencereleri.h"
#include "features/dare/ucret_pencereleri.h"
#include "features/shell/enter_tusu.h"
#include "oturum_pencereleri_yardim.h"

using namespace oturum_test;
using namespace Qt::StringLiterals;

namespace {

class SurePencereleriTest : public OturumPenceresiTest
{
};

TEST_F(SurePencereleriTest, MakingTimedOffersTotalsAbovePlayedTime)
{
    ac("ps1");
    saat::sabitle(saat1530(25));
    auto p = pencere_<SureliYapPenceresi>("ps1");
    EXPECT_EQ(cipler(*p, u"toplam"_s).size(), 8);
    EXPECT_EQ(bul(*p, u"durum"_s), nullptr);
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());

    // A hand total not above the time played warns and keeps the action off.
    yaz(*p, u"elleDk"_s, u"20"_s);
    EXPECT_EQ(yazi(*p, u"durum"_s), u"Süre oynanmış süreden (25 dk) uzun olmalı."_s);
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());
    EXPECT_TRUE(cipler(*p, u"toplam"_s, true).isEmpty());

    tikla(*p, u"toplam60"_s);
    EXPECT_EQ(yazi(*p, u"durum"_s), u"Kalan 35 dk · bitiş 16:30"_s);
    // The hand fields empty once a chip is chosen.
    EXPECT_TRUE(bul<SayiKutusu>(*p, u"elleDk"_s)->metin().isEmpty());
    p->eylemDugmesi()->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 60);
    EXPECT_EQ(bildirim(), u"PS 1 süreli oldu · kalan 35 dk, bitiş 16:30."_s);

    // After four hours only the hand fields are left.
    ac("ps2");
    saat::sabitle(saat1530(25 + 240));
    auto q2 = pencere_<SureliYapPenceresi>("ps2");
    EXPECT_TRUE(cipler(*q2, u"toplam"_s).isEmpty());
    yaz(*q2, u"elleSaat"_s, u"5"_s);
    EXPECT_EQ(yazi(*q2, u"durum"_s), u"Kalan 1 sa · bitiş 20:55"_s);
}

TEST_F(SurePencereleriTest, PriceOfMinutesRoundsUpToFiveLira)
{
    struct Durum
    {
        qint64 dakika, saatUcreti, fiyat;
    } const durumlar[] = {
        {15, 5000, 1500}, // 12,50 TL up to 15 TL
        {5, 6000, 500},
        {60, 6000, 6000},
        {1, 6000, 500},
        {0, 6000, 0},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SureEklePenceresi::sureFiyati(d.dakika, d.saatUcreti), d.fiyat) << d.dakika << " " << d.saatUcreti;
}

TEST_F(SurePencereleriTest, AddingTimeStartsAtTheEndOrNow)
{
    ac("ps1", 60);
    saat::sabitle(saat1530(20));
    auto p = pencere_<SureEklePenceresi>("ps1");
    EXPECT_EQ(yazi(*p, u"durumSatiri"_s), u"Kalan 40 dk · bitiş 16:30"_s);
    EXPECT_EQ(cipler(*p, u"ekle"_s, true), QStringList{u"ekle30"_s});
    EXPECT_EQ(bul<Secim>(*p, u"ekle5"_s)->altEtiket(), u"5 TL"_s);
    tikla(*p, u"ekle15"_s);
    EXPECT_EQ(yazi(*p, u"onizleme"_s), u"+15 dk · 15 TL · yeni bitiş 16:45"_s);
    EXPECT_EQ(p->eylemDugmesi()->text(), u"Süreyi ekle"_s);
    p->eylemDugmesi()->click();
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 75);
    EXPECT_EQ(bildirim(), u"PS 1: +15 dk eklendi."_s);

    // Past its end a session gets the added time from now.
    saat::sabitle(saat1530(100));
    auto q2 = pencere_<SureEklePenceresi>("ps1");
    EXPECT_EQ(yazi(*q2, u"durumSatiri"_s), u"Süre doldu · bitiş 16:45"_s);
    yaz(*q2, u"elleSaat"_s, u"1"_s);
    EXPECT_EQ(yazi(*q2, u"onizleme"_s), u"+1 sa · 60 TL · yeni bitiş 18:10"_s);
    EXPECT_TRUE(cipler(*q2, u"ekle"_s, true).isEmpty());
}

TEST_F(SurePencereleriTest, AmountBuysMinutesWithoutTheMinimum)
{
    ac("vip1", 60); // 80 TL an hour
    auto p = pencere_<SureEklePenceresi>("vip1");
    tikla(*p, u"modTutar"_s);
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());
    EXPECT_EQ(bul(*p, u"onizleme"_s), nullptr);
    yaz(*p, u"tutarAlani"_s, u"1"_s);
    EXPECT_EQ(yazi(*p, u"onizleme"_s), u"Bu tutar en az süre ücretine yetmiyor."_s);
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());

    tikla(*p, u"tutar100"_s);
    EXPECT_EQ(bul<SayiKutusu>(*p, u"tutarAlani"_s)->metin(), u"100"_s);
    EXPECT_EQ(yazi(*p, u"onizleme"_s), u"+1 sa 15 dk · 100 TL · yeni bitiş 17:45"_s);
    // Switching modes keeps the amount; switching back keeps the preset.
    tikla(*p, u"modEkle"_s);
    EXPECT_EQ(cipler(*p, u"ekle"_s, true), QStringList{u"ekle30"_s});
    tikla(*p, u"modTutar"_s);
    p->eylemDugmesi()->click();
    EXPECT_EQ(oturum("vip1")->plannedMinutes, 135);
    EXPECT_EQ(bildirim(), u"VIP 1: +1 sa 15 dk eklendi (100 TL)."_s);
}

TEST_F(SurePencereleriTest, TakingTimeOffNeedsTheRightAndKeepsAMinute)
{
    ac("ps1", 30);
    saat::sabitle(saat1530(19)); // 10 minutes can go
    a.secili = a.kullanicilar[1];
    auto p = pencere_<SureEklePenceresi>("ps1");
    tikla(*p, u"modDus"_s);
    EXPECT_EQ(cipler(*p, u"dus"_s, true), QStringList{u"dus5"_s});
    EXPECT_EQ(p->eylemDugmesi()->text(), u"Süreyi düş"_s);
    tikla(*p, u"dus30"_s);
    EXPECT_EQ(yazi(*p, u"onizleme"_s), u"10 dk düşülür, bitiş 15:50 olur. Yetki ister, kayda geçer."_s);

    // A refused approval leaves the dialog and the session as they were.
    bool acildi = false;
    onayiYanitla(false, &acildi);
    p->eylemDugmesi()->click();
    EXPECT_TRUE(acildi);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 30);

    onayiYanitla(true);
    p->eylemDugmesi()->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 20);
    EXPECT_EQ(bildirim(), u"PS 1: 10 dk süre düşüldü."_s);

    // With one minute beyond the time played nothing more can go.
    saat::sabitle(saat1530(19));
    a.secili = a.kullanicilar[0];
    auto q2 = pencere_<SureEklePenceresi>("ps1");
    tikla(*q2, u"modDus"_s);
    yaz(*q2, u"elleDk"_s, u"3"_s);
    EXPECT_EQ(yazi(*q2, u"onizleme"_s), u"Oynanmış süreden daha geriye gidilemez."_s);
    EXPECT_FALSE(q2->eylemDugmesi()->isEnabled());
}

TEST_F(SurePencereleriTest, AHolderTakesTimeOffWithoutADialog)
{
    ac("ps1", 60);
    auto p = pencere_<SureEklePenceresi>("ps1");
    tikla(*p, u"modDus"_s);
    bool acildi = false;
    onayiYanitla(false, &acildi);
    p->eylemDugmesi()->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(acildi);
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 55);
    EXPECT_EQ(olaylar(*d, "sure").size(), 1);
}

TEST_F(SurePencereleriTest, ADialogOfAGoneSessionDrawsNothing)
{
    auto p = pencere_<SureEklePenceresi>("ps1");
    EXPECT_TRUE(p->icerikAlani()->findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());
    ac("ps2");
    auto q2 = pencere_<SureEklePenceresi>("ps2"); // open-ended
    EXPECT_TRUE(q2->icerikAlani()->findChildren<QWidget*>().isEmpty());
    auto r = pencere_<SureliYapPenceresi>("ps2");
    EXPECT_FALSE(r->icerikAlani()->findChildren<QWidget*>().isEmpty());
}

} // namespace

namespace {

TEST_F(SurePencereleriTest, KeyboardAlone)
{
    // Space picks the focused chip, whose new drawing keeps the focus;
    // Enter then runs the action.
    ac("ps1", 60);
    auto p = pencere_<SureEklePenceresi>("ps1");
    bul(*p, u"ekle15"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(cipler(*p, u"ekle"_s, true), QStringList{u"ekle15"_s});
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"ekle15"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"ekle30"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 75);
}

// With the program's Enter handling in place (any earlier screen may have
// installed it), Enter on a chip that is not chosen runs the dialog's
// action with what is chosen; it does not choose the chip.
TEST_F(SurePencereleriTest, EnterOnAChipRunsTheActionWithTheShellsHandling)
{
    enter_tusu::kur();
    auto enter = [](OturumPenceresi& p, const QString& cip) {
        Secim* c = bul<Secim>(p, cip);
        ASSERT_NE(c, nullptr) << cip.toStdString();
        c->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c);
        QTest::keyClick(c, Qt::Key_Return);
        EXPECT_FALSE(p.isVisible()) << cip.toStdString();
    };

    ac("ps1", 60);
    auto ekle = pencere_<SureEklePenceresi>("ps1");
    enter(*ekle, u"ekle15"_s);
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 90);

    ac("ps2");
    saat::sabitle(saat1530(25));
    auto sureli = pencere_<SureliYapPenceresi>("ps2");
    tikla(*sureli, u"toplam60"_s);
    enter(*sureli, u"toplam120"_s);
    EXPECT_EQ(oturum("ps2")->plannedMinutes, 60);

    ac("pc1");
    auto hediye = pencere_<HediyeSurePenceresi>("pc1");
    enter(*hediye, u"hediye60"_s);
    const Session* o = oturum("pc1");
    ASSERT_NE(o, nullptr);
    QStringList basliklar;
    for (const BillLine& l : o->bill.lines())
        basliklar << l.title;
    EXPECT_TRUE(basliklar.contains(u"Hediye süre · 30 dk"_s)) << basliklar.join(u", "_s).toStdString();

    const qint64 toplam = DareIslemleri::anlikToplam(*d, q("ps2"));
    ASSERT_GT(toplam, 0);
    auto indirim = pencere_<IndirimPenceresi>("ps2");
    enter(*indirim, u"yuzde50"_s);
    bool bulundu = false;
    for (const BillLine& l : oturum("ps2")->bill.lines())
        if (l.title == u"İndirim"_s) {
            bulundu = true;
            EXPECT_EQ(l.amount, -IndirimPenceresi::yuzdeIndirimi(toplam, 10));
        }
    EXPECT_TRUE(bulundu);
}

} // namespace

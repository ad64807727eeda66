// Gift minutes, a hand-given rate and a discount, given from their dialogs
// by a manager and by a cashier who needs someone's approval.

#include "features/dare/ucret_pencereleri.h"
#include "oturum_pencereleri_yardim.h"

#include "core/json.h"
#include "data/parcalar/dare_islemleri_ek.h"

#include <QCheckBox>

using namespace oturum_test;
using namespace Qt::StringLiterals;

namespace {

class UcretPencereleriTest : public OturumPenceresiTest
{
protected:
    const BillLine* satir(const char* masaId, const QString& baslik) const
    {
        for (const BillLine& l : oturum(masaId)->bill.lines())
            if (l.title.startsWith(baslik))
                return &l;
        return nullptr;
    }
    void urun(const char* masaId, qint64 fiyat)
    {
        Product p = dare_test::urunTanimi("ozel", "Tepsi", fiyat);
        p.stokTakibi = false;
        ASSERT_EQ(DareIslemleri::urunEkle(*d, q(masaId), p, u"test"_s), std::nullopt);
    }
};

TEST_F(UcretPencereleriTest, GiftOnAnOpenEndedAndATimedTable)
{
    ac("ps1");
    auto p = pencere_<HediyeSurePenceresi>("ps1");
    EXPECT_EQ(cipler(*p, u"hediye"_s, true), QStringList{u"hediye30"_s});
    EXPECT_EQ(bul<Secim>(*p, u"hediye60"_s)->etiket(), u"1 saat"_s);
    EXPECT_EQ(yazi(*p, u"etki"_s), u"Süresiz masa: 30 TL (30 dk ücreti) hesaptan düşülür."_s);
    auto* alan = bul(*p, u"dakika"_s)->findChild<QLineEdit*>();
    alan->setFocus();
    alan->selectAll();
    QTest::keyClick(alan, Qt::Key_Backspace);
    EXPECT_EQ(yazi(*p, u"etki"_s), u"Süresiz masa: 0 TL (0 dk ücreti) hesaptan düşülür."_s);
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());
    yaz(*p, u"dakika"_s, u"60"_s);
    EXPECT_EQ(cipler(*p, u"hediye"_s, true), QStringList{u"hediye60"_s});
    p->eylemDugmesi()->click();
    EXPECT_FALSE(oturum("ps1")->plannedMinutes);
    const BillLine* l = satir("ps1", u"Hediye süre"_s);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->title, u"Hediye süre · 60 dk"_s);
    EXPECT_EQ(l->amount, -6000);
    EXPECT_FALSE(l->detail.contains(u"onay:"_s));
    EXPECT_EQ(bildirim(), u"60 dk hediye verildi (60 TL)."_s);

    // The cashier without the right: refused, then approved by the manager.
    ac("ps2", 60);
    a.secili = a.kullanicilar[1];
    auto q2 = pencere_<HediyeSurePenceresi>("ps2");
    EXPECT_EQ(yazi(*q2, u"etki"_s), u"Masaya 30 dk eklenir ve 30 TL hesaptan düşülür."_s);
    yaz(*q2, u"sebep"_s, u"  kutlama "_s);
    onayiYanitla(false);
    q2->eylemDugmesi()->click();
    EXPECT_TRUE(q2->isVisible());
    EXPECT_EQ(satir("ps2", u"Hediye süre"_s), nullptr);
    onayiYanitla(true);
    q2->eylemDugmesi()->click();
    EXPECT_EQ(oturum("ps2")->plannedMinutes, 90);
    l = satir("ps2", u"Hediye süre"_s);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->detail.endsWith(u" · onay: Deniz · kutlama"_s)) << l->detail.toStdString();
}

TEST_F(UcretPencereleriTest, HandRateAppliedWithEnterAndTakenBack)
{
    ac("ps1");
    auto p = pencere_<FiyatPenceresi>("ps1");
    EXPECT_EQ(yazi(*p, u"guncelUcret"_s), u"Şu anki saat ücreti: 60 TL/sa"_s);
    EXPECT_EQ(bul(*p, u"listeUcreti"_s), nullptr);
    EXPECT_EQ(bul(*p, u"listeyeDon"_s), nullptr);
    auto* alan = bul<QLineEdit>(*p, u"ucretAlani"_s);
    EXPECT_TRUE(alan->hasFocus());
    // Enter on an empty field does nothing; the field takes five digits.
    QTest::keyClick(alan, Qt::Key_Return);
    EXPECT_TRUE(p->isVisible());
    yaz(*p, u"ucretAlani"_s, u"123456"_s);
    EXPECT_EQ(bul<QLineEdit>(*p, u"ucretAlani"_s)->text(), u"12345"_s);
    QTest::keyClick(bul<QLineEdit>(*p, u"ucretAlani"_s), Qt::Key_A);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(bul<QLineEdit>(*p, u"ucretAlani"_s), Qt::Key_Backspace);
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());
    yaz(*p, u"ucretAlani"_s, u"90"_s);
    QTest::keyClick(bul<QLineEdit>(*p, u"ucretAlani"_s), Qt::Key_Return);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(oturum("ps1")->config()->ozelUcret, 9000);
    EXPECT_EQ(bildirim(), u"PS 1: şu andan itibaren 90 TL/sa."_s);

    auto q2 = pencere_<FiyatPenceresi>("ps1");
    EXPECT_EQ(yazi(*q2, u"guncelUcret"_s), u"Şu anki saat ücreti: 90 TL/sa (elle verildi)"_s);
    EXPECT_EQ(yazi(*q2, u"listeUcreti"_s), u"Fiyat listesine göre: 60 TL/sa"_s);
    QTest::mouseClick(bul<QPushButton>(*q2, u"listeyeDon"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(oturum("ps1")->config()->ozelUcret);
    EXPECT_EQ(sonBildirim(), u"PS 1 fiyat listesine döndü."_s);
}

TEST_F(UcretPencereleriTest, PermanentRateNeedsAManagerAndNoRoomSurcharge)
{
    ac("ps2");
    ac("vip1");
    a.secili = a.kullanicilar[1];
    auto vip = pencere_<FiyatPenceresi>("vip1");
    EXPECT_EQ(bul(*vip, u"kalici"_s), nullptr);

    auto p = pencere_<FiyatPenceresi>("ps2");
    bul<QCheckBox>(*p, u"kalici"_s)->click();
    yaz(*p, u"ucretAlani"_s, u"75"_s);
    bool acildi = false;
    onayiYanitla(true, &acildi);
    p->eylemDugmesi()->click();
    EXPECT_TRUE(acildi);
    EXPECT_EQ(oturum("ps2")->config()->ozelUcret, 7500);
    bool kural = false;
    for (const PriceRule& r : d->engine->rules())
        kural = kural || r.id == u"masa:ps2"_s;
    EXPECT_TRUE(kural);
}

// The permanent box says a manager must approve only to a user who will be
// asked; a cashier who holds the right changes the rule at once.
TEST_F(UcretPencereleriTest, PermanentRateNoteSaysWhatWillHappen)
{
    ac("ps2");
    const struct
    {
        const char* ad;
        QList<Yetki> yetkiler;
        QString not_;
        bool onaySorulur;
    } durumlar[] = {
        {"without the right", {}, u"Fiyat ekranındaki masa fiyatı da değişir. Yönetici onayı gerekir."_s, true},
        {"holding the right", {Yetki::fiyatDegistirme}, u"Fiyat ekranındaki masa fiyatı da değişir."_s, false},
    };
    int ucret = 70;
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        a.kullanicilar[1].yetkiler = c.yetkiler;
        a.secili = a.kullanicilar[1];
        auto p = pencere_<FiyatPenceresi>("ps2");
        bul<QCheckBox>(*p, u"kalici"_s)->click();
        EXPECT_EQ(yazi(*p, u"kaliciNotu"_s), c.not_);
        yaz(*p, u"ucretAlani"_s, QString::number(++ucret));
        bool acildi = false;
        onayiYanitla(true, &acildi);
        p->eylemDugmesi()->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(acildi, c.onaySorulur);
        EXPECT_EQ(oturum("ps2")->config()->ozelUcret, ucret * 100);
    }
}

// Text a whole-number field cannot read marks the field and keeps the
// action off; the dialog never acts on the value it no longer shows.
TEST_F(UcretPencereleriTest, UnreadableMinutesMarkTheFieldAndStopTheAction)
{
    ac("ps1");
    auto p = pencere_<HediyeSurePenceresi>("ps1");
    yaz(*p, u"dakika"_s, u"x"_s);
    auto* kutu = bul<SayiKutusu>(*p, u"dakika"_s);
    ASSERT_NE(kutu, nullptr);
    EXPECT_EQ(kutu->metin(), u"30x"_s);
    EXPECT_FALSE(kutu->okunuyor());
    EXPECT_EQ(kutu->alan()->toolTip(), u"Sayı okunamadı"_s);
    EXPECT_FALSE(p->eylemDugmesi()->isEnabled());
    QTest::keyClick(kutu->alan(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(satir("ps1", u"Hediye süre"_s), nullptr);

    // Readable again: the mark goes and the action takes what is shown.
    QTest::keyClick(kutu->alan(), Qt::Key_Backspace);
    QCoreApplication::processEvents();
    kutu = bul<SayiKutusu>(*p, u"dakika"_s);
    EXPECT_TRUE(kutu->okunuyor());
    EXPECT_TRUE(kutu->alan()->toolTip().isEmpty());
    ASSERT_TRUE(p->eylemDugmesi()->isEnabled());
    p->eylemDugmesi()->click();
    const BillLine* l = satir("ps1", u"Hediye süre"_s);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->title, u"Hediye süre · 30 dk"_s);
}

TEST_F(UcretPencereleriTest, DiscountByPercentOrAmount)
{
    struct Durum
    {
        qint64 toplam;
        int yuzde;
        qint64 indirim;
    } const durumlar[] = {{123456, 10, 12346}, {0, 10, 0}, {1005, 10, 101}, {-1005, 10, -101}, {9999, 50, 5000}};
    for (const Durum& x : durumlar)
        EXPECT_EQ(IndirimPenceresi::yuzdeIndirimi(x.toplam, x.yuzde), x.indirim) << x.toplam;

    ac("ps1", std::nullopt);
    urun("ps1", 100000);
    const qint64 toplam = DareIslemleri::anlikToplam(*d, q("ps1"));
    auto p = pencere_<IndirimPenceresi>("ps1");
    EXPECT_EQ(yazi(*p, u"toplam"_s), u"Şu anki hesap: "_s + money::formatTl(toplam));
    EXPECT_EQ(cipler(*p, u"yuzde"_s, true), QStringList{u"yuzde10"_s});
    EXPECT_EQ(yazi(*p, u"indirim"_s), u"−"_s + money::formatTl(IndirimPenceresi::yuzdeIndirimi(toplam, 10)));
    yaz(*p, u"tutarAlani"_s, u"12,5"_s);
    EXPECT_EQ(yazi(*p, u"indirim"_s), u"−12,50 TL"_s);
    EXPECT_TRUE(cipler(*p, u"yuzde"_s, true).isEmpty());
    tikla(*p, u"yuzde5"_s);
    EXPECT_TRUE(bul<SayiKutusu>(*p, u"tutarAlani"_s)->metin().isEmpty());
    yaz(*p, u"sebep"_s, u" sadakat "_s);
    p->eylemDugmesi()->click();
    const BillLine* l = satir("ps1", u"İndirim"_s);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->amount, -IndirimPenceresi::yuzdeIndirimi(toplam, 5));
    EXPECT_TRUE(l->detail.endsWith(u" · %5 · sadakat"_s)) << l->detail.toStdString();
    EXPECT_EQ(bildirim(), money::formatTl(-l->amount) + u" indirim yapıldı."_s);
}

TEST_F(UcretPencereleriTest, CashierDiscountBeyondTheLimitAsksAManager)
{
    a.kullanicilar[1].yetkiler = {Yetki::indirim};
    a.secili = a.kullanicilar[1];
    ac("ps1");
    urun("ps1", 100000);
    auto p = pencere_<IndirimPenceresi>("ps1");
    tikla(*p, u"yuzde15"_s);
    // The approval dialog shows the obstacle; refusing keeps the dialog.
    QString sebep;
    QTimer::singleShot(0, [&sebep] {
        auto* o = qobject_cast<OnayPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        for (const QLabel* l : o->findChildren<QLabel*>())
            if (l->text().startsWith(u"En fazla"_s) || l->text().startsWith(u"İşletme"_s))
                sebep = l->text();
        o->reject();
    });
    p->eylemDugmesi()->click();
    EXPECT_TRUE(sebep.startsWith(u"En fazla %10"_s)) << sebep.toStdString();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(satir("ps1", u"İndirim"_s), nullptr);
    onayiYanitla(true);
    p->eylemDugmesi()->click();
    const BillLine* l = satir("ps1", u"İndirim"_s);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->detail.contains(u" · onay: Deniz · %15"_s)) << l->detail.toStdString();

    // Preference "a": every cashier discount asks, and says why.
    json::Object t;
    t["indirim"] = json::str(u"a"_s);
    a.tercihler = t;
    ac("ps2");
    auto q2 = pencere_<IndirimPenceresi>("ps2");
    yaz(*q2, u"tutarAlani"_s, u"1"_s);
    QTimer::singleShot(0, [&sebep] {
        auto* o = qobject_cast<OnayPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        for (const QLabel* l : o->findChildren<QLabel*>())
            if (l->text().startsWith(u"En fazla"_s) || l->text().startsWith(u"İşletme"_s))
                sebep = l->text();
        o->reject();
    });
    q2->eylemDugmesi()->click();
    EXPECT_EQ(sebep, u"İşletme tercihine göre kasiyer indirim yapamaz."_s);
}

} // namespace

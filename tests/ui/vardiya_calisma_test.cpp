// Work and wages: the report over a period, the pay it works out, the
// amounts hidden from anyone but a manager, and the pay fields.

#include "data/parcalar/vardiya_islemleri.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/vardiya/calisma_sekmesi.h"
#include "features/vardiya/vardiya_screen.h"
#include "shell_yardimci.h"
#include "vardiya_yardim.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace vardiya_test;

namespace {

class VardiyaCalisma : public Ortam
{
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        ekran = std::make_unique<VardiyaScreen>(*d, a);
        ekran->resize(1400, 900);
        ekran->show();
        ekran->sekmeSec(3);
    }
    void TearDown() override
    {
        ekran.reset();
        Ortam::TearDown();
    }
    CalismaSekmesi* calisma() const { return ekran->calisma(); }
    void ucretVer(int i, UcretTuru tur, qint64 ucret)
    {
        a.kullanicilar[i].ucretTuru = tur;
        a.kullanicilar[i].ucret = ucret;
    }
    void mesai(const Kullanici& k, const Tarih& bas, const Tarih& son)
    {
        ASSERT_FALSE(VardiyaIslemleri::mesaiBaslat(*d, k, bas));
        ASSERT_FALSE(VardiyaIslemleri::mesaiBitir(*d, k, son));
    }
    QStringList satir(const QString& ad) const
    {
        for (const QStringList& s : calisma()->satirlar())
            if (s.value(0) == ad)
                return s;
        return {};
    }
    std::unique_ptr<VardiyaScreen> ekran;
};

} // namespace

TEST_F(VardiyaCalisma, ReportRowsAndPay)
{
    EXPECT_EQ(calisma()->hazir(), HazirAralik::buAy);
    ucretVer(1, UcretTuru::saatlik, 15000);
    mesai(kerem(), Tarih::yerel(2026, 3, 4, 10, 0), Tarih::yerel(2026, 3, 4, 11, 30));
    // Selim was planned on Monday and did not come.
    VardiyaSatiri s;
    s.id = u"v1"_s;
    s.kullanici = u"u3"_s;
    s.gun = 1;
    s.bas = 9 * 60;
    s.bit = 17 * 60;
    VardiyaIslemleri::vardiyaPlaniKaydet(*d, {s});
    QCoreApplication::processEvents();

    EXPECT_EQ(satir(u"Kerem"_s), (QStringList{u"Kerem"_s, u"1"_s, u"1 sa 30 dk"_s, u"—"_s, u"—"_s, u"—"_s, u"—"_s,
                                              u"225 TL\n150 TL / saat"_s}));
    EXPECT_EQ(satir(u"Selim"_s), (QStringList{u"Selim"_s, u"0"_s, u"0 dk"_s, u"8 sa"_s, u"—"_s, u"—"_s, u"1"_s,
                                              u"0 TL\nÜcret girilmedi"_s}));
    EXPECT_TRUE(satir(u"Deniz"_s).isEmpty()); // neither worked nor planned
    EXPECT_EQ(calisma()->toplamMetni(), u"225 TL");
}

TEST_F(VardiyaCalisma, MonthlyPayOverTheDaysOfThePeriod)
{
    ucretVer(0, UcretTuru::aylik, 3'000'000);
    mesai(deniz(), Tarih::yerel(2026, 3, 3, 10, 0), Tarih::yerel(2026, 3, 3, 11, 0));
    const struct
    {
        Tarih bas, son;
        const char* beklenen;
    } durumlar[] = {
        {Tarih::yerel(2026, 3, 2), Tarih::yerel(2026, 3, 9), "7.000 TL\n30.000 TL / ay · 7 gün"},
        {Tarih::yerel(2026, 2, 1), Tarih::yerel(2026, 3, 4), "30.000 TL\n30.000 TL / ay · 31 gün"},
    };
    for (const auto& t : durumlar) {
        calisma()->aralikSec(HazirAralik::ozel, ortak::Aralik{t.bas, t.son});
        EXPECT_EQ(satir(u"Deniz"_s).value(7), QString::fromUtf8(t.beklenen));
    }
}

// Pay is the manager's to see: the report does not show it to anyone else.
TEST_F(VardiyaCalisma, AmountsAreHiddenFromOthers)
{
    ucretVer(1, UcretTuru::saatlik, 15000);
    mesai(kerem(), Tarih::yerel(2026, 3, 4, 10, 0), Tarih::yerel(2026, 3, 4, 11, 30));
    a.kullaniciDegistir(kerem());
    QCoreApplication::processEvents();
    EXPECT_EQ(satir(u"Kerem"_s).value(2), u"1 sa 30 dk");
    EXPECT_EQ(satir(u"Kerem"_s).value(7), CalismaSekmesi::gizli);
    EXPECT_EQ(calisma()->toplamMetni(), CalismaSekmesi::gizli);
    EXPECT_EQ(calisma()->ucretAltBasligi(), u"Ücretleri sadece yönetici görebilir ve değiştirebilir.");
    EXPECT_EQ(calisma()->ucretKutusu(u"u2"_s), nullptr);
    EXPECT_TRUE(calisma()->turCipleri(u"u2"_s).isEmpty());
}

TEST_F(VardiyaCalisma, PayFieldsStoreAtOnceAndKeepTheirText)
{
    EXPECT_EQ(calisma()->ucretAltBasligi(), u"Her personelin ücret şeklini ve tutarını gir.");
    EXPECT_EQ(calisma()->ucretKutusu(u"u3"_s), nullptr);
    ASSERT_EQ(calisma()->turCipleri(u"u4"_s).size(), 4); // inactive users too
    calisma()->turCipleri(u"u3"_s)[1]->click();
    EXPECT_EQ(a.kullanicilar[2].ucretTuru, UcretTuru::saatlik);
    QCoreApplication::processEvents();
    SayiKutusu* kutu = calisma()->ucretKutusu(u"u3"_s);
    ASSERT_NE(kutu, nullptr);
    kutu->alan()->setFocus();
    QTest::keyClicks(kutu->alan(), u"1.5"_s);
    QCoreApplication::processEvents();
    QTest::keyClicks(kutu->alan(), u"00"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(a.kullanicilar[2].ucret, 150000);
    // The redraws kept the field, its text and its focus.
    EXPECT_EQ(calisma()->ucretKutusu(u"u3"_s), kutu);
    EXPECT_EQ(kutu->metin(), u"1.500");
    EXPECT_TRUE(kutu->alan()->hasFocus());

    shell_test::temizleVeYaz(kutu->alan(), QString());
    EXPECT_EQ(a.kullanicilar[2].ucret, 0);
    QTest::keyClicks(kutu->alan(), u"150"_s);
    EXPECT_EQ(a.kullanicilar[2].ucret, 15000);

    // "Ücret girilmedi" hides the field and keeps the amount.
    calisma()->turCipleri(u"u3"_s)[0]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(a.kullanicilar[2].ucretTuru, UcretTuru::yok);
    EXPECT_EQ(a.kullanicilar[2].ucret, 15000);
    EXPECT_EQ(calisma()->ucretKutusu(u"u3"_s), nullptr);
}

// Tab runs down the tab as it reads, also after a period was picked from
// the keyboard (the chooser is built anew then, the focus kept on the
// picked chip): from the chooser's last chip to the first pay chip, past
// the report.
TEST_F(VardiyaCalisma, TabRunsFromThePeriodToThePayRows)
{
    QApplication::setActiveWindow(ekran.get());
    const auto secimCipleri = [this] {
        auto* secici = calisma()->findChild<AralikSecici*>();
        return secici ? secici->findChildren<Secim*>() : QList<Secim*>{};
    };
    const auto sonrakiOdak = [&] {
        Secim* son = secimCipleri().value(6); // "Tarih seç"
        if (!son)
            return static_cast<QWidget*>(nullptr);
        son->setFocus();
        QTest::keyClick(son, Qt::Key_Tab);
        return ekran->focusWidget();
    };
    const auto bekle = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    bekle();
    Secim* ilkUcret = calisma()->turCipleri(a.kullanicilar[0].anahtar()).value(0);
    ASSERT_NE(ilkUcret, nullptr);
    EXPECT_EQ(sonrakiOdak(), ilkUcret);

    ASSERT_EQ(secimCipleri().size(), 7);
    secimCipleri()[1]->setFocus();
    QTest::keyClick(secimCipleri()[1], Qt::Key_Space); // "Dün"
    bekle();
    ASSERT_EQ(calisma()->hazir(), HazirAralik::dun);
    // The focus stays on the picked chip of the new chooser, so that the
    // next key goes on from there.
    EXPECT_EQ(ekran->focusWidget(), secimCipleri().value(1));
    EXPECT_EQ(sonrakiOdak(), ilkUcret) << "after the pick";
}

// The store changes while the period's date dialog is open: the redraw
// leaves the chooser, and the dialog, alone.
TEST_F(VardiyaCalisma, AStoreChangeWhileTheDateDialogIsOpen)
{
    Secim* tarihSec = nullptr;
    for (Secim* c : calisma()->findChildren<Secim*>())
        if (c->etiket() == u"Tarih seç")
            tarihSec = c;
    ASSERT_NE(tarihSec, nullptr);
    sonrakiPencere([this](QWidget* w) {
        mesai(kerem(), Tarih::yerel(2026, 3, 4, 10, 0), Tarih::yerel(2026, 3, 4, 11, 0));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(satir(u"Kerem"_s).value(2), u"1 sa");
        w->close();
    });
    tarihSec->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(calisma()->hazir(), HazirAralik::buAy);
}

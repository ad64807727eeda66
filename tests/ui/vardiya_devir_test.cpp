// The handover: the figures, the count, the receiver's PIN, what is
// recorded and who the register works for afterwards, and a form that
// survives the store's changes.

#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/vardiya_islemleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/yontem_sayim_satiri.h"
#include "features/vardiya/bugun_sekmesi.h"
#include "features/vardiya/devir_sekmesi.h"
#include "features/vardiya/vardiya_screen.h"
#include "vardiya_yardim.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vardiya_test;

namespace {

class VardiyaDevir : public Ortam
{
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        // The day was closed at 09:00; 1.000 TL came into the drawer at 10:00.
        saat::sabitle(Tarih::yerel(2026, 3, 4, 9, 0));
        RaporIslemleri::GunKapatma g;
        ASSERT_FALSE(RaporIslemleri::gunuKapat(*d, g));
        saat::sabitle(Tarih::yerel(2026, 3, 4, 10, 0));
        RaporIslemleri::nakitHareket(*d, u"Açılış"_s, true, 100000);
        saat::sabitle(ogle());
        ekran = std::make_unique<VardiyaScreen>(*d, a);
        ekran->resize(1400, 900);
        ekran->show();
        ekran->sekmeSec(2);
    }
    void TearDown() override
    {
        ekran.reset();
        Ortam::TearDown();
    }
    DevirSekmesi* devir() const { return ekran->devir(); }
    void devralanSec(const QString& ad)
    {
        for (Secim* c : devir()->devralanCipleri())
            if (c->etiket() == ad) {
                c->click();
                return;
            }
        FAIL() << "no chip " << ad.toStdString();
    }
    void nakitSay(const QString& toplam)
    {
        NakitSayim* s = devir()->nakitSayim();
        s->yontemSec(NakitSayim::toplam);
        QTest::keyClicks(s->toplamKutusu()->alan(), toplam);
    }
    // Presses the button; `cevap` answers the PIN dialog that the queued
    // press opens.
    void devret(std::function<void()> cevap = {})
    {
        ASSERT_TRUE(devir()->devretDugmesi()->isEnabled());
        devir()->devretDugmesi()->click();
        if (cevap)
            cevap();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<VardiyaScreen> ekran;
};

} // namespace

TEST_F(VardiyaDevir, HandoverRecordsTheCountAndPassesTheRegister)
{
    ASSERT_FALSE(VardiyaIslemleri::mesaiBaslat(*d, deniz(), Tarih::yerel(2026, 3, 4, 9, 30)));
    QCoreApplication::processEvents();
    EXPECT_EQ(devir()->baslangicEtiketi()->text(), u"04.03.2026 09:00");
    EXPECT_EQ(devir()->beklenenEtiketi()->text(), u"1.000 TL");
    EXPECT_EQ(devir()->ciroEtiketi()->text(), u"0 TL · 0 hesap");
    EXPECT_FALSE(devir()->devretDugmesi()->isEnabled());
    // Deniz is current: the others who are active are offered.
    QStringList adlar;
    for (Secim* c : devir()->devralanCipleri())
        adlar << c->etiket();
    EXPECT_EQ(adlar, (QStringList{u"Kerem"_s, u"Selim"_s}));

    devralanSec(u"Kerem"_s);
    nakitSay(u"1000"_s);
    EXPECT_EQ(devir()->farkEtiketi()->text(), u"Dare tutuyor.");
    QTest::keyClicks(devir()->kartSatiri()->kutu()->alan(), u"50"_s);
    devret([&] { pinGir(u"2468"_s); });

    ASSERT_EQ(d->vardiyaDevirleri.size(), 1);
    const VardiyaDevri& v = d->vardiyaDevirleri[0];
    EXPECT_EQ(v.devreden, u"Deniz");
    EXPECT_EQ(v.devralan, u"Kerem");
    EXPECT_EQ(v.baslangic, d->donemBaslangici()); // the first after the day close
    EXPECT_EQ(v.sayilanNakit, 100000);
    EXPECT_EQ(v.sayilanKart, 5000);
    EXPECT_EQ(v.sayilanHavale, 0); // left empty
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"Vardiya Kerem kişisine devredildi · fark 50 TL.");
    EXPECT_EQ(a.secili.anahtar(), u"u2");
    EXPECT_TRUE(VardiyaIslemleri::acikMesai(*d, u"u2"_s));
    EXPECT_FALSE(VardiyaIslemleri::acikMesai(*d, u"u1"_s));
    // A fresh form.
    EXPECT_EQ(devir()->nesil(), 1);
    EXPECT_FALSE(devir()->devralan());
    EXPECT_FALSE(devir()->sayilanNakit());
    EXPECT_FALSE(devir()->devretDugmesi()->isEnabled());
    ASSERT_EQ(devir()->gecmis().size(), 1);
    EXPECT_EQ(devir()->gecmis()[0], (QStringList{u"04.03.2026 14:00"_s, u"Deniz → Kerem"_s, u"0 TL"_s, u"Yok"_s}));

    // The receiver's card on the today tab shows them at work.
    ekran->sekmeSec(0);
    EXPECT_EQ(ekran->bugun()->kart(u"u2"_s)->durumMetni(), u"Mesaide · 14:00'den beri (0 dk)");

    // The next shift starts where this one ended; a shortfall is named.
    saat::sabitle(Tarih::yerel(2026, 3, 4, 18, 0));
    ekran->sekmeSec(2);
    EXPECT_EQ(devir()->baslangicEtiketi()->text(), u"04.03.2026 14:00");
    devralanSec(u"Deniz"_s);
    nakitSay(u"950"_s);
    EXPECT_EQ(devir()->farkEtiketi()->text(), u"Dare 50 TL eksik.");
    QTest::keyClicks(devir()->notKutusu()->satirAlani(), u"  bozuk para  "_s);
    devret([&] { pinGir(u"1234"_s); });
    ASSERT_EQ(d->vardiyaDevirleri.size(), 2);
    EXPECT_EQ(d->vardiyaDevirleri[1].baslangic, d->vardiyaDevirleri[0].tarih);
    EXPECT_EQ(d->vardiyaDevirleri[1].not_, u"bozuk para");
    EXPECT_EQ(d->vardiyaDevirleri[1].sayilanKart, 0); // card left empty
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"Vardiya Deniz kişisine devredildi · fark −50 TL.");
    EXPECT_EQ(devir()->gecmis()[0][1], u"Kerem → Deniz · bozuk para");
    EXPECT_EQ(devir()->gecmis()[0][3], u"−50 TL");
}

TEST_F(VardiyaDevir, WrongPinOrAReceiverNoLongerOfferedRecordsNothing)
{
    devralanSec(u"Kerem"_s);
    nakitSay(u"1000"_s);
    devret([&] { pinGir(u"1111"_s); });
    EXPECT_EQ(d->vardiyaDevirleri.size(), 0);
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"PIN yanlış.");
    EXPECT_EQ(devir()->devralan(), u"u2");
    EXPECT_EQ(devir()->sayilanNakit(), 100000);

    // Kerem takes the register from the status bar while his PIN is asked.
    devret([this] { pinGir(u"2468"_s, [this] { a.kullaniciDegistir(kerem()); }); });
    EXPECT_EQ(d->vardiyaDevirleri.size(), 0);
    EXPECT_EQ(bildirimler(ekran.get()).last(), u"Seçilen kişi artık devralamaz; vardiya devredilmedi.");
    EXPECT_EQ(a.secili.anahtar(), u"u2");

    // Made inactive: no chip, no button.
    a.kullaniciDegistir(deniz());
    QCoreApplication::processEvents();
    Kullanici selimPasif = selim();
    selimPasif.aktif = false;
    devralanSec(u"Selim"_s);
    EXPECT_TRUE(devir()->devretDugmesi()->isEnabled());
    a.kullaniciKaydet(selimPasif);
    QCoreApplication::processEvents();
    EXPECT_FALSE(devir()->devretDugmesi()->isEnabled());
}

TEST_F(VardiyaDevir, TheFormSurvivesTheStoresChanges)
{
    devralanSec(u"Selim"_s);
    nakitSay(u"1000"_s);
    QTest::keyClicks(devir()->kartSatiri()->kutu()->alan(), u"20"_s);
    QTest::keyClicks(devir()->notKutusu()->satirAlani(), u"not"_s);
    NakitSayim* sayim = devir()->nakitSayim();
    // More cash comes in at the counter meanwhile.
    RaporIslemleri::nakitHareket(*d, u"Giriş"_s, true, 5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(devir()->beklenenEtiketi()->text(), u"1.050 TL");
    EXPECT_EQ(devir()->farkEtiketi()->text(), u"Dare 50 TL eksik.");
    EXPECT_EQ(devir()->nakitSayim(), sayim);
    EXPECT_EQ(sayim->toplamKutusu()->metin(), u"1000");
    EXPECT_EQ(devir()->notKutusu()->metin(), u"not");
    EXPECT_EQ(devir()->kartSatiri()->kutu()->metin(), u"20");
    EXPECT_EQ(devir()->kart(), 2000);
    ASSERT_EQ(devir()->devralanCipleri().size(), 2);
    EXPECT_TRUE(devir()->devralanCipleri()[1]->secili());
    // And across tabs.
    ekran->sekmeSec(3);
    ekran->sekmeSec(2);
    EXPECT_EQ(devir()->notKutusu()->metin(), u"not");
    EXPECT_TRUE(devir()->devretDugmesi()->isEnabled());

    // Selim has no PIN: no dialog.
    devret();
    EXPECT_EQ(d->vardiyaDevirleri.size(), 1);
    EXPECT_EQ(a.secili.anahtar(), u"u3");
}

// Tab runs down the form as it reads, as it first shows and after the store
// changed under it: the receivers, the way of counting and its field, the
// card and transfer rows, the note and the button.
TEST_F(VardiyaDevir, TabRunsDownTheForm)
{
    QApplication::setActiveWindow(ekran.get());
    devralanSec(u"Kerem"_s);
    nakitSay(u"1000"_s); // the button is on
    for (const bool degisti : {false, true}) {
        if (degisti)
            RaporIslemleri::nakitHareket(*d, u"Giriş"_s, true, 5000);
        // The redraw, then the showing of what it built.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        NakitSayim* sayim = devir()->nakitSayim();
        const QList<QWidget*> beklenen{devir()->devralanCipleri().value(0),
                                       devir()->devralanCipleri().value(1),
                                       sayim->kupurCipi(),
                                       sayim->toplamCipi(),
                                       sayim->toplamKutusu()->alan(),
                                       devir()->kartSatiri()->kutu()->alan(),
                                       devir()->havaleSatiri()->kutu()->alan(),
                                       devir()->notKutusu()->satirAlani(),
                                       devir()->devretDugmesi()};
        ASSERT_FALSE(beklenen.contains(nullptr));
        QWidget* w = beklenen.first();
        w->setFocus();
        QList<QWidget*> gidilen{w};
        for (qsizetype i = 1; i < beklenen.size(); ++i) {
            QTest::keyClick(w, Qt::Key_Tab);
            w = ekran->focusWidget();
            gidilen << w;
        }
        const auto ad = [](const QWidget* x) {
            if (!x)
                return QString();
            const auto* b = qobject_cast<const QAbstractButton*>(x);
            return QString::fromLatin1(x->metaObject()->className()) + u' ' + (b ? b->text() : QString()) + u" in "_s +
                   (x->parentWidget() ? QString::fromLatin1(x->parentWidget()->metaObject()->className()) : QString());
        };
        for (qsizetype i = 0; i < beklenen.size(); ++i)
            EXPECT_EQ(gidilen[i], beklenen[i]) << "stop " << i << (degisti ? " after the change: " : ": ")
                                               << ad(gidilen[i]).toStdString() << " for "
                                               << ad(beklenen[i]).toStdString();
    }
}

TEST_F(VardiyaDevir, ExpectedCardAndTransferOnlyForTurnoverViewers)
{
    QCoreApplication::processEvents();
    EXPECT_TRUE(devir()->kartSatiri()->sonucMetni().startsWith(u"Olması gereken"));
    a.kullaniciDegistir(kerem()); // no right to see turnover
    QCoreApplication::processEvents();
    EXPECT_TRUE(devir()->kartSatiri()->sonucMetni().isEmpty());
    EXPECT_TRUE(devir()->havaleSatiri()->sonucMetni().isEmpty());
    EXPECT_EQ(devir()->beklenenEtiketi()->text(), u"1.000 TL");
}

TEST_F(VardiyaDevir, HistoryShowsTheNewest30)
{
    for (int i = 0; i < 31; ++i) {
        saat::sabitle(ogle().addMins(i));
        VardiyaIslemleri::vardiyaDevret(*d, i % 2 ? deniz() : kerem(), i % 2 ? kerem() : deniz(), {});
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(devir()->gecmis().size(), DevirSekmesi::gecmisSatiri);
    EXPECT_EQ(devir()->gecmis()[0][0], u"04.03.2026 14:30");
    EXPECT_EQ(devir()->gecmis().last()[0], u"04.03.2026 14:01");
}

// The token machine card: the period's count and amount, a sale and a
// return booked with the method in effect (the cashier's pill, or the one
// the venue fixed), the minus button off while nothing can be taken back,
// the content shrunk below 200 × 118 and never enlarged; and the floor's
// "Jetonlu" tab and plain grid with the cards.

#include "dare_zemin_yardim.h"

#include "core/money/money.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/jeton_dare_karti.h"
#include "features/dare/ps_karti.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

class ZeminJeton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(saat1530());
        d = bosSalon(a, Paket::ps, {masa("ps1", "PS 1"), masa("ps2", "PS 2")});
        a.modulDegistir(Modul::jeton, true);
        d->jetonMakineleri.ata({JetonMakine{u"j1"_s, u"Hava hokeyi"_s, 500}});
    }
    void TearDown() override
    {
        saat::serbest();
    }
    QList<PayMethod> yontemler() const
    {
        QList<PayMethod> l;
        for (const DareHareketi& h : d->dareHareketleri)
            if (h.tur == DareHareketTuru::jeton)
                l << h.yontem;
        return l;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(ZeminJeton, CountsSellsAndTakesBackWithTheChosenMethod)
{
    for (int i = 0; i < 12; ++i)
        SalonIslemleri::jetonSat(*d, u"j1"_s, 1, PayMethod::nakit);
    JetonDareKarti k(*d, d->jetonMakineleri.at(0));
    k.resize(260, 164);
    EXPECT_EQ(k.sayiYazisi(), u"12");
    EXPECT_EQ(k.tutarYazisi(), money::formatTl(6000));
    EXPECT_TRUE(k.yontemYazisi().isEmpty());
    EXPECT_TRUE(k.nakitHapi()->secili());
    EXPECT_FALSE(k.kartHapi()->secili());
    EXPECT_EQ(k.eksiDugmesi()->toolTip(), u"Son jeton satışını geri al");
    EXPECT_EQ(k.artiDugmesi()->toolTip(), u"1 jeton sat");

    // The card pill, then one back: booked by card, though sold for cash.
    QTest::mouseClick(k.kartHapi(), Qt::LeftButton);
    EXPECT_TRUE(k.kartHapi()->secili());
    EXPECT_EQ(k.gecerliYontem(), PayMethod::kart);
    QTest::mouseClick(k.eksiDugmesi(), Qt::LeftButton);
    k.yenile(saat1530());
    EXPECT_EQ(k.sayiYazisi(), u"11");
    EXPECT_EQ(k.tutarYazisi(), money::formatTl(5500));
    EXPECT_EQ(yontemler().last(), PayMethod::kart);
    // Plus sells one with the pill chosen; the keyboard reaches it too.
    QTest::mouseClick(k.nakitHapi(), Qt::LeftButton);
    k.artiDugmesi()->setFocus();
    QTest::keyClick(k.artiDugmesi(), Qt::Key_Space);
    k.yenile(saat1530());
    EXPECT_EQ(k.sayiYazisi(), u"12");
    EXPECT_EQ(yontemler().last(), PayMethod::nakit);

    // A new period starts at 0: nothing to take back.
    GunSonu g;
    g.bitis = saat1530(1);
    d->gunSonlari.ekle(g);
    saat::sabitle(saat1530(2));
    k.yenile(saat1530(2));
    EXPECT_EQ(k.sayi(), 0);
    EXPECT_FALSE(k.eksiDugmesi()->isEnabled());
}

TEST_F(ZeminJeton, AFixedMethodAndAFreeMachine)
{
    // The venue books every token by card.
    a.tercihler[std::string_view("jeton")] = "b";
    SalonIslemleri::jetonSat(*d, u"j1"_s, 2, PayMethod::nakit);
    JetonDareKarti k(*d, d->jetonMakineleri.at(0));
    k.resize(260, 164);
    k.show();
    EXPECT_EQ(k.yontemYazisi(), u"Bu dönem · Kart");
    EXPECT_FALSE(k.nakitHapi()->isVisible());
    EXPECT_FALSE(k.kartHapi()->isVisible());
    QTest::mouseClick(k.artiDugmesi(), Qt::LeftButton);
    k.yenile(saat1530());
    QTest::mouseClick(k.eksiDugmesi(), Qt::LeftButton);
    EXPECT_EQ(yontemler().mid(1), (QList<PayMethod>{PayMethod::kart, PayMethod::kart}));

    // A machine priced 0 has nothing worth taking back: minus stays off
    // whatever it handed out.
    d->jetonMakineleri.ekle(JetonMakine{u"j2"_s, u"Tanıtım"_s, 0});
    SalonIslemleri::jetonSat(*d, u"j2"_s, 3, PayMethod::nakit);
    JetonDareKarti bedava(*d, d->jetonMakineleri.at(1));
    bedava.resize(260, 164);
    EXPECT_EQ(bedava.tutarYazisi(), money::formatTl(0));
    EXPECT_FALSE(bedava.eksiDugmesi()->isEnabled());
    const qsizetype once = d->dareHareketleri.size();
    QTest::mouseClick(bedava.eksiDugmesi(), Qt::LeftButton);
    EXPECT_EQ(d->dareHareketleri.size(), once);
}

TEST_F(ZeminJeton, ContentShrinksBelow200By118NeverGrows)
{
    JetonDareKarti k(*d, d->jetonMakineleri.at(0));
    k.show();
    const struct
    {
        QSize boyut;
        double olcek;
    } satirlar[] = {{{100, 118}, 0.5}, {{300, 59}, 0.5}, {{150, 200}, 0.75}, {{200, 118}, 1.0}, {{330, 204}, 1.0}};
    for (const auto& s : satirlar) {
        SCOPED_TRACE(testing::Message() << s.boyut.width() << 'x' << s.boyut.height());
        k.resize(s.boyut);
        EXPECT_DOUBLE_EQ(k.olcek(), s.olcek);
        // The square button keeps its proportions: 46 × 42 at full size.
        EXPECT_NEAR(k.artiDugmesi()->width(), 46 * s.olcek, 1);
        EXPECT_NEAR(k.artiDugmesi()->height(), 42 * s.olcek, 1);
        EXPECT_LE(k.artiDugmesi()->geometry().right(), s.boyut.width());
        EXPECT_LE(k.artiDugmesi()->geometry().bottom(), s.boyut.height());
    }
}

TEST_F(ZeminJeton, FloorShowsTheCardsAndFollowsTheStore)
{
    DareScreen z(*d);
    z.resize(1000, 700);
    z.show();
    QCoreApplication::processEvents();
    // Plain grid: the machine after the stations.
    ASSERT_EQ(z.jetonKartlari().size(), 1);
    JetonDareKarti* k = z.jetonKarti(u"j1"_s);
    EXPECT_EQ(k->height(), 164);
    EXPECT_GT(k->x(), z.kart(u"ps2"_s)->x());
    QTest::mouseClick(k->artiDugmesi(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(k->sayiYazisi(), u"1");
    // The "Jetonlu" tab: the machines only.
    QTest::mouseClick(z.sekmeler().last(), Qt::LeftButton);
    EXPECT_EQ(z.seciliSekme(), u"jeton");
    EXPECT_TRUE(z.kartlar().isEmpty());
    EXPECT_EQ(z.jetonKarti(u"j1"_s), k);
    EXPECT_EQ(k->pos(), QPoint(16, 16));
}

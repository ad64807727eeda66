// The floor plan on its own, as the secondary register's hall screen uses
// it: the grid from the placements (one more column and row while editing),
// a shared stored cell, the scale (shrunk to the width, never enlarged), a
// drop that swaps two cards, a drop on the card's own cell refused, a
// negative cell ignored and an empty plan outside edit mode.

#include "dare_zemin_yardim.h"

#include "data/parcalar/kroki_islemleri.h"
#include "features/dare/kroki_alani.h"

#include <QDragEnterEvent>
#include <QMimeData>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

using Hucre = KrokiIslemleri::Hucre;

class ZeminKroki : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(saat1530());
        d = bosSalon(a, Paket::ps, {masa("a", "A"), masa("b", "B"), masa("c", "C")});
    }
    void TearDown() override { saat::serbest(); }

    // A plain labelled box stands for a card.
    static QWidget* kartYap(const QString& id)
    {
        auto* w = new QWidget;
        w->setObjectName(id);
        return w;
    }
    KrokiAlani::Tasi tasi()
    {
        return [this](const QString& id, qint64 sutun, qint64 satir) {
            KrokiIslemleri::krokiTasi(*d, id, sutun, satir, ids, 6);
        };
    }
    // Drags the card with that id over the cell and drops it; whether the
    // cell showed the accent.
    static bool birak(KrokiHucresi* hucre, const QString& id)
    {
        QMimeData veri;
        veri.setData(KrokiAlani::mimeTuru, id.toUtf8());
        QDragEnterEvent gir(QPoint(5, 5), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hucre, &gir);
        const bool vurgu = hucre->vurgulu();
        QDropEvent b(QPointF(5, 5), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hucre, &b);
        QCoreApplication::processEvents();
        return vurgu;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    const QStringList ids{u"a"_s, u"b"_s, u"c"_s};
};

} // namespace

TEST_F(ZeminKroki, GridFromThePlacements)
{
    d->krokiYerleri.insert(u"a"_s, {0, 0});
    d->krokiYerleri.insert(u"b"_s, {2, 1});
    const KrokiIslemleri::Yerlesim y = KrokiIslemleri::krokiYerlesim(*d, ids, 6);
    EXPECT_EQ(y.value(u"c"_s), (Hucre{1, 0}));

    KrokiAlani plan(y, kartYap, 100, 60, false);
    plan.show();
    EXPECT_EQ(plan.sutunSayisi(), 3);
    EXPECT_EQ(plan.satirSayisi(), 2);
    EXPECT_EQ(plan.dogalBoyut(), QSize(3 * 110 - 10, 2 * 70 - 10));
    plan.resize(1000, 400);
    EXPECT_EQ(plan.kartOf(u"b"_s)->geometry(), QRect(220, 70, 100, 60));
    EXPECT_EQ(plan.hucre(0, 0), nullptr);

    // Editing adds a free column and row; every cell takes a drop.
    plan.ayarla(y, 100, 60, true);
    EXPECT_EQ(plan.sutunSayisi(), 4);
    EXPECT_EQ(plan.satirSayisi(), 3);
    ASSERT_NE(plan.hucre(3, 2), nullptr);
    EXPECT_TRUE(plan.hucre(3, 2)->id().isEmpty());
    EXPECT_EQ(plan.hucre(2, 1)->id(), u"b");
    EXPECT_EQ(plan.kartOf(u"b"_s)->parentWidget(), plan.hucre(2, 1));
    EXPECT_FALSE(plan.kartOf(u"b"_s)->isEnabled());
    // The same cards, usable again once editing ends.
    QWidget* b = plan.kartOf(u"b"_s);
    plan.ayarla(y, 100, 60, false);
    EXPECT_EQ(plan.hucre(0, 0), nullptr);
    EXPECT_NE(plan.kartOf(u"b"_s), b); // asked anew of kartYap, the old one let go
    EXPECT_TRUE(plan.kartOf(u"b"_s)->isEnabled());
}

TEST_F(ZeminKroki, SharedCellNegativeCellAndEmptyPlan)
{
    // Two stations stored in one cell: the first keeps it.
    d->krokiYerleri.insert(u"a"_s, {1, 1});
    d->krokiYerleri.insert(u"b"_s, {1, 1});
    const KrokiIslemleri::Yerlesim y = KrokiIslemleri::krokiYerlesim(*d, ids, 6);
    EXPECT_EQ(y.value(u"a"_s), (Hucre{1, 1}));
    EXPECT_EQ(y.value(u"b"_s), (Hucre{0, 0}));
    EXPECT_EQ(y.value(u"c"_s), (Hucre{1, 0}));

    // A cell off the grid is not drawn and does not size the plan.
    KrokiAlani::Yerler yerler{{u"a"_s, {1, 1}}, {u"b"_s, {-1, 0}}, {u"c"_s, {0, -4}}};
    KrokiAlani plan(yerler, kartYap, 100, 60, true);
    EXPECT_EQ(plan.sutunSayisi(), 3);
    EXPECT_EQ(plan.satirSayisi(), 3);
    EXPECT_EQ(plan.kartOf(u"b"_s), nullptr);
    EXPECT_EQ(plan.kartOf(u"c"_s), nullptr);

    // Nothing placed, not editing: nothing at zero size.
    KrokiAlani bos({}, kartYap, 100, 60, false);
    EXPECT_EQ(bos.dogalBoyut(), QSize(0, 0));
    EXPECT_EQ(bos.heightForWidth(500), 0);
    // Editing an empty plan still gives one cell to drop on.
    bos.ayarla({}, 100, 60, true);
    EXPECT_EQ(bos.dogalBoyut(), QSize(100, 60));
}

TEST_F(ZeminKroki, ShrinksToTheWidthNeverGrows)
{
    const KrokiAlani::Yerler y{{u"a"_s, {0, 0}}, {u"b"_s, {3, 1}}};
    KrokiAlani plan(y, kartYap, 100, 60, false);
    plan.show();
    // 4 × 110 − 10 = 430 by 130.
    plan.resize(215, 65);
    EXPECT_DOUBLE_EQ(plan.olcek(), 0.5);
    EXPECT_EQ(plan.heightForWidth(215), 65);
    EXPECT_EQ(plan.kartOf(u"b"_s)->geometry(), QRect(165, 35, 50, 30));
    plan.resize(900, 400);
    EXPECT_DOUBLE_EQ(plan.olcek(), 1.0);
    EXPECT_EQ(plan.heightForWidth(900), 130);
    EXPECT_EQ(plan.kartOf(u"b"_s)->geometry(), QRect(330, 70, 100, 60));
}

TEST_F(ZeminKroki, DropsSwapRefuseTheOwnCellAndGrowThePlan)
{
    KrokiAlani plan(KrokiIslemleri::krokiYerlesim(*d, ids, 6), kartYap, 100, 60, true, tasi());
    plan.resize(800, 300);
    // A on B's cell: the two swap.
    EXPECT_TRUE(birak(plan.hucre(1, 0), u"a"_s));
    EXPECT_FALSE(plan.hucre(1, 0)->vurgulu());
    EXPECT_EQ(d->krokiYerleri.value(u"a"_s), (Hucre{1, 0}));
    EXPECT_EQ(d->krokiYerleri.value(u"b"_s), (Hucre{0, 0}));
    // The view itself changes nothing until its owner lays it out again.
    EXPECT_EQ(plan.hucre(1, 0)->id(), u"b");

    plan.ayarla(KrokiIslemleri::krokiYerlesim(*d, ids, 6), 100, 60, true);
    EXPECT_EQ(plan.hucre(1, 0)->id(), u"a");
    // A card on its own cell: no accent, nothing stored.
    const auto onceki = d->krokiYerleri;
    int bildirim = 0;
    QObject::connect(d.get(), &DareStore::degisti, [&] { ++bildirim; });
    EXPECT_FALSE(birak(plan.hucre(1, 0), u"a"_s));
    EXPECT_EQ(bildirim, 0);
    EXPECT_EQ(d->krokiYerleri, onceki);
    // A negative cell is refused by the store too.
    KrokiIslemleri::krokiTasi(*d, u"a"_s, -1, 0, ids, 6);
    EXPECT_EQ(bildirim, 0);

    // C onto the spare column: outside edit mode the plan is a column wider.
    EXPECT_TRUE(birak(plan.hucre(3, 1), u"c"_s));
    plan.ayarla(KrokiIslemleri::krokiYerlesim(*d, ids, 6), 100, 60, false);
    EXPECT_EQ(plan.sutunSayisi(), 4);
    EXPECT_EQ(plan.satirSayisi(), 2);

    // Without a move action a drop does nothing.
    KrokiAlani salt(KrokiIslemleri::krokiYerlesim(*d, ids, 6), kartYap, 100, 60, true);
    birak(salt.hucre(2, 0), u"a"_s);
    EXPECT_EQ(d->krokiYerleri.value(u"a"_s), (Hucre{1, 0}));
}

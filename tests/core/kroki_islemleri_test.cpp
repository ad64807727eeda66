#include "data/parcalar/kroki_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using KrokiIslemleri::Hucre;

namespace {

QStringList ogeler(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l.append(u"m"_s + QString::number(i));
    return l;
}

std::vector<Hucre> hucreler(const KrokiIslemleri::Yerlesim& y)
{
    std::vector<Hucre> l;
    for (const auto& [id, h] : y)
        l.push_back(h);
    return l;
}

} // namespace

TEST(Kroki, LayoutFromStoredCellsAndAutomaticFill)
{
    auto d = DareStore::bos();
    struct Satir
    {
        const char* ad;
        std::vector<std::pair<QString, Hucre>> kayitli;
        int sutun;
        std::vector<Hucre> beklenen;
    };
    const Satir satirlar[] = {
        {"nothing stored", {}, 6, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}}},
        {"a stored cell is skipped", {{u"m5"_s, {2, 0}}}, 6,
         {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {2, 0}, {5, 0}, {0, 1}, {1, 1}}},
        {"two on one cell: the first listed keeps it", {{u"m2"_s, {0, 0}}, {u"m1"_s, {0, 0}}}, 6,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}}},
        {"a cell beyond the columns", {{u"m1"_s, {9, 0}}}, 3,
         {{9, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {"no columns counts as one", {}, 0, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}},
    };
    for (const Satir& s : satirlar) {
        d->krokiYerleri.clear();
        for (const auto& [id, h] : s.kayitli)
            d->krokiYerleri.insert(id, h);
        d->krokiYerleri.insert(u"baska"_s, {0, 0}); // not listed: ignored
        EXPECT_EQ(hucreler(KrokiIslemleri::krokiYerlesim(*d, ogeler(8), s.sutun)), s.beklenen) << s.ad;
    }
}

TEST(Kroki, MovingSwapsAndFixesEveryItem)
{
    auto d = DareStore::bos();
    d->krokiYerleri.insert(u"baska"_s, {7, 7});
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const QStringList l = ogeler(3);

    KrokiIslemleri::krokiTasi(*d, u"m1"_s, -1, 0, l, 6);
    KrokiIslemleri::krokiTasi(*d, u"m1"_s, 0, -1, l, 6);
    KrokiIslemleri::krokiTasi(*d, u"yok"_s, 4, 4, l, 6);
    EXPECT_EQ(d->krokiYerleri.size(), 1);
    EXPECT_EQ(bildirim.count(), 0);

    // Onto an empty cell: only m1 moves, and everybody is fixed where they stand.
    KrokiIslemleri::krokiTasi(*d, u"m1"_s, 4, 2, l, 6);
    EXPECT_EQ(bildirim.count(), 1);
    EXPECT_EQ(d->krokiYerleri.value(u"m1"_s), Hucre(4, 2));
    EXPECT_EQ(d->krokiYerleri.value(u"m2"_s), Hucre(1, 0));
    EXPECT_EQ(d->krokiYerleri.value(u"m3"_s), Hucre(2, 0));
    EXPECT_EQ(d->krokiYerleri.value(u"baska"_s), Hucre(7, 7));

    // Onto another item's cell: the two swap.
    KrokiIslemleri::krokiTasi(*d, u"m3"_s, 4, 2, l, 6);
    EXPECT_EQ(d->krokiYerleri.value(u"m3"_s), Hucre(4, 2));
    EXPECT_EQ(d->krokiYerleri.value(u"m1"_s), Hucre(2, 0));
    EXPECT_EQ(hucreler(KrokiIslemleri::krokiYerlesim(*d, l)), (std::vector<Hucre>{{2, 0}, {1, 0}, {4, 2}}));

    // Beyond the current columns is allowed.
    KrokiIslemleri::krokiTasi(*d, u"m2"_s, 10, 0, l, 6);
    EXPECT_EQ(d->krokiYerleri.value(u"m2"_s), Hucre(10, 0));

    KrokiIslemleri::krokiSifirla(*d);
    EXPECT_TRUE(d->krokiYerleri.isEmpty());
    EXPECT_EQ(hucreler(KrokiIslemleri::krokiYerlesim(*d, l)), (std::vector<Hucre>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(bildirim.count(), 4);
}

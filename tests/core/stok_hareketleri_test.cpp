// Reading the stock movements of a time range: only the stretches of the
// list that can hold the range are read, yet every movement of the range is
// found, also when the clock was put back and when the list changed since.

#include "core/saat.h"
#include "data/parcalar/stok_islemleri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

StokHareket stokHareketi(int no, const Tarih& t, StokTuru tur = StokTuru::satis)
{
    StokHareket h;
    h.id = u"s"_s + QString::number(no);
    h.urunId = u"kola"_s;
    h.tarih = t;
    h.tur = tur;
    h.adet = -1;
    h.kasiyer = u"Kerem"_s;
    return h;
}

QStringList idler(const DareStore& d, const Tarih& bas, const Tarih& bit)
{
    QStringList l;
    StokIslemleri::hareketleriGez(d, bas, bit, [&](const StokHareket& h) { l << h.id; });
    return l;
}

} // namespace

TEST(StokHareketleri, ARangeFindsEveryMovementWhateverTheOrder)
{
    auto d = DareStore::bos();
    const Tarih ilk = Tarih::yerel(2026, 1, 1, 10, 0);
    // 1,000 movements an hour apart: four runs of the index.
    for (int i = 0; i < 1000; ++i)
        d->stokHareketleri.ekle(stokHareketi(i, ilk.addSecs(qint64(i) * 3600)));
    const Tarih gun5 = Tarih::yerel(2026, 1, 5);
    EXPECT_EQ(idler(*d, gun5, gun5.addDays(1)).size(), 24);
    EXPECT_EQ(idler(*d, gun5, gun5).size(), 0);
    EXPECT_EQ(idler(*d, ilk.addDays(-10), ilk).size(), 0);
    EXPECT_EQ(idler(*d, ilk, ilk.addSecs(1)), QStringList{u"s0"_s});

    // The clock was put back: a movement of day 5 at the end of the list.
    d->stokHareketleri.ekle(stokHareketi(1000, gun5.addSecs(30), StokTuru::personel));
    const QStringList gun = idler(*d, gun5, gun5.addDays(1));
    EXPECT_EQ(gun.size(), 25);
    EXPECT_EQ(gun.last(), u"s1000"_s);
    EXPECT_EQ(StokIslemleri::personelTuketimleri(*d, gun5, gun5.addDays(1)).size(), 1);

    // A movement changed in place moves out of the range.
    d->stokHareketleri.duzenle(100).tarih = ilk.addDays(-3);
    EXPECT_EQ(idler(*d, ilk.addDays(-4), ilk).size(), 1);
    EXPECT_FALSE(idler(*d, gun5, gun5.addDays(1)).contains(u"s100"_s));

    // The whole list given anew.
    d->stokHareketleri.ata({stokHareketi(1, gun5.addSecs(5), StokTuru::personel)});
    EXPECT_EQ(idler(*d, gun5, gun5.addDays(1)), QStringList{u"s1"_s});
}

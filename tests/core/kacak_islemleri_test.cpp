// Binding consoles and televisions to stations: one device of a kind per
// station, the names kept, the station's open alert dropped.

#include "data/parcalar/kacak_islemleri.h"

#include "core/saat.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

class KacakIslemleriTest : public ::testing::Test
{
protected:
    void SetUp() override { d = DareStore::bos(); }
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(KacakIslemleriTest, BindingKeepsOneDeviceOfAKindPerStation)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    KacakIslemleri::agCihaziKaydet(*d, u"Salon TV"_s, u"10.0.0.7"_s, u"ps1"_s, u"OLED55"_s, false, u"  TV 1 "_s,
                                   u"LG"_s);
    KacakIslemleri::agCihaziKaydet(*d, u"PS5"_s, u"10.0.0.8"_s, u"ps1"_s, {}, true, {}, u"Sony"_s);
    ASSERT_EQ(d->agCihazlari.size(), 2);
    EXPECT_EQ(bildirim.size(), 2);
    const AgCihazKaydi* tv = KacakIslemleri::agCihazi(*d, u"10.0.0.7"_s);
    ASSERT_TRUE(tv);
    EXPECT_EQ(tv->tur, u"tv"_s);
    EXPECT_EQ(tv->takmaAd, u"TV 1"_s);
    EXPECT_EQ(tv->tvHdmi, 1);
    EXPECT_EQ(KacakIslemleri::agCihazi(*d, u"10.0.0.8"_s)->tur, u"ps"_s);
    // A console and a television share the station.
    EXPECT_EQ(KacakIslemleri::masaCihazlari(*d, u"ps1"_s).size(), 2);

    // A second television on the same station takes its place; an empty
    // name leaves the stored one, the kind of a record never changes.
    d->kacakUyarilari.insert(u"ps1"_s, KacakUyari{u"ps1"_s, saat::simdi(), u"TV açık"_s});
    KacakIslemleri::agCihaziKaydet(*d, u"Samsung"_s, u"10.0.0.9"_s, u"ps1"_s, {}, false, {}, {});
    EXPECT_FALSE(KacakIslemleri::agCihazi(*d, u"10.0.0.7"_s)->masaId);
    EXPECT_EQ(KacakIslemleri::agCihazi(*d, u"10.0.0.8"_s)->masaId, u"ps1"_s);
    EXPECT_FALSE(d->kacakUyarilari.contains(u"ps1"_s));
    KacakIslemleri::agCihaziKaydet(*d, {}, u"10.0.0.7"_s, std::nullopt, {}, true, u"Yedek"_s, {});
    tv = KacakIslemleri::agCihazi(*d, u"10.0.0.7"_s);
    EXPECT_EQ(tv->cihazAdi, u"Salon TV"_s);
    EXPECT_EQ(tv->model, u"OLED55"_s);
    EXPECT_EQ(tv->tur, u"tv"_s);
    EXPECT_EQ(tv->takmaAd, u"Yedek"_s);

    // Removing takes every record of the address.
    d->agCihazlari.ekle(*tv);
    KacakIslemleri::agCihaziSil(*d, u"10.0.0.7"_s);
    EXPECT_FALSE(KacakIslemleri::agCihazi(*d, u"10.0.0.7"_s));
    EXPECT_EQ(d->agCihazlari.size(), 2);
}

// What a reader keeps beside a long list stays trusted only for the items
// that did not change since.

#include "data/kayit_listesi.h"

#include <gtest/gtest.h>

namespace {

KayitListesi<json::Object> liste(int n)
{
    KayitListesi<json::Object> l;
    for (int i = 0; i < n; ++i)
        l.ekle(json::Object{{"no", i}});
    return l;
}

} // namespace

TEST(KayitListesiEki, DegisenIlkKaydaKadarGecerli)
{
    auto l = liste(10);
    EXPECT_EQ(l.ekGecerli(), 0);
    l.ek() = 42;
    l.ekSaklandi();
    EXPECT_EQ(l.ekGecerli(), 10);

    l.ekle(json::Object{{"no", 10}});
    EXPECT_EQ(l.ekGecerli(), 10); // an append leaves the rest as it was
    l.duzenle(7)["no"] = 70;
    EXPECT_EQ(l.ekGecerli(), 7);
    l.degistir(5, json::Object{{"no", 50}});
    EXPECT_EQ(l.ekGecerli(), 5);
    l.degistir(8, json::Object{{"no", 80}});
    EXPECT_EQ(l.ekGecerli(), 5);
    l.sil(3);
    EXPECT_EQ(l.ekGecerli(), 3);
    l.removeIf([](const json::Object& o) { return json::jInt(json::Okuyucu(o)["no"]) == 1; });
    EXPECT_EQ(l.ekGecerli(), 1);

    l.ekSaklandi();
    EXPECT_EQ(l.removeIf([](const json::Object&) { return false; }), 0);
    EXPECT_EQ(l.ekGecerli(), l.size());
    l.enYenileriTut(l.size() - 1); // every position moves
    EXPECT_EQ(l.ekGecerli(), 0);

    l.ekSaklandi();
    const auto kopya = l;
    EXPECT_EQ(kopya.ekGecerli(), l.size());
    EXPECT_EQ(std::any_cast<int>(kopya.ek()), 42);
    auto tasinan = std::move(l);
    EXPECT_EQ(tasinan.ekGecerli(), kopya.size());
    // What is left behind and filled again trusts nothing.
    l.ekle(json::Object{{"no", 0}});
    EXPECT_EQ(l.ekGecerli(), 0);
    tasinan.ata({});
    EXPECT_EQ(tasinan.ekGecerli(), 0);
}

// A ledger of years grows by one record at a time on the window's thread:
// an append, or dropping the oldest, must never move the records that stay
// (a vector grown past its room moves them all, which for three years of
// stock movements holds the window for a third of a second).
TEST(KayitListesiEki, EklemeVeBastanAtmaKalanKayitlariTasimaz)
{
    std::vector<json::Object> okunan;
    for (int i = 0; i < 1000; ++i)
        okunan.push_back(json::Object{{"no", i}});
    KayitListesi<json::Object> l(std::move(okunan));
    std::vector<const json::Object*> yerler;
    for (qsizetype i = 0; i < l.size(); ++i)
        yerler.push_back(&l[i]);

    for (int i = 1000; i < 50000; ++i)
        l.ekle(json::Object{{"no", i}});
    l.enYenileriTut(l.size() - 300);
    ASSERT_EQ(l.size(), 49700);
    for (qsizetype i = 0; i < 700; ++i) {
        ASSERT_EQ(&l[i], yerler[std::size_t(300 + i)]) << i;
        EXPECT_EQ(json::jInt(json::Okuyucu(l[i])["no"]), 300 + i);
    }
    EXPECT_EQ(json::jInt(json::Okuyucu(l.back())["no"]), 49999);
}

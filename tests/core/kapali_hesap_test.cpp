// Closed bills held as their text: each reads back as the tree it was made
// from, with the fields lists are searched by kept beside it; many read at
// once on helpers give the same trees, and a copy outlives its round; and a
// store of bills holds about their text, not three times it.

#include "core/json.h"
#include "data/dare_store.h"
#include "data/kapali_hesap.h"
#include "ortak/bellek_olcumu.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace {

json::Object satir(int i)
{
    return json::Object{{"id", "kola-17463564600000" + std::to_string(i)},
                        {"kind", "urun"},
                        {"title", "Kola 33 cl"},
                        {"detail", ""},
                        {"amount", 4500 + i},
                        {"grup", "kola"},
                        {"paymentNo", nullptr}};
}

// A bill shaped as the register closes one.
json::Object hesap(int no)
{
    json::Array satirlar;
    for (int i = 0; i < 5; ++i)
        satirlar.push_back(satir(no * 10 + i));
    json::Array odemeler;
    odemeler.push_back(json::Object{{"no", 1},
                                    {"mode", "tamami"},
                                    {"method", "kart"},
                                    {"amount", 77500},
                                    {"lineIds", json::Array()},
                                    {"at", "2025-05-04T12:16:00.000"}});
    return json::Object{{"id", "A-17463565" + std::to_string(no)},
                        {"title", "PS 22"},
                        {"closedAt", "2025-05-04T12:16:00.000"},
                        {"cashier", "Kerem"},
                        {"rawTotal", 77200},
                        {"roundingDiff", 300},
                        {"total", 77500},
                        {"freeTotal", 0},
                        {"lines", std::move(satirlar)},
                        {"payments", std::move(odemeler)},
                        {"masaId", "ps22"},
                        {"masa", "PS 22"},
                        {"oda", "Ana salon"},
                        {"baslangic", "2025-05-04T11:01:00.000"},
                        {"bitis", "2025-05-04T12:16:00.000"},
                        {"oynananDk", 75}};
}

json::Object derin(int derinlik)
{
    json::Value v = 1;
    for (int i = 0; i < derinlik; ++i)
        v = json::Array{std::move(v)};
    return json::Object{{"id", "derin"}, {"ic", std::move(v)}};
}

TEST(KapaliHesapTest, ReadsBackAsItWasMadeWithItsSearchFieldsBesideIt)
{
    const auto musterili = [] {
        json::Object h = hesap(2);
        h["payments"].get_array()[0].get_object()["musteriId"] = "m7";
        return h;
    };
    const auto ekli = [](json::Object h, std::string_view k, json::Value v) {
        h[k] = std::move(v);
        return h;
    };
    struct Durum
    {
        const char* ne;
        json::Object hesap;
        bool musteri;
    };
    const auto oranlar = [] {
        json::Array a;
        for (int i = 1; i <= 500; ++i)
            a.push_back(0.1 * i);
        return a;
    };
    const std::array<Durum, 9> durumlar{{
        {"a bill as closed", hesap(1), false},
        {"a customer on a payment only", musterili(), true},
        {"the bill's own customer and the fields kept", ekli(ekli(hesap(3), "musteriId", "m1"), "oyunsuz", true), true},
        // Numbers the library's fast reader would read a step off.
        {"fractions", ekli(ekli(hesap(4), "oranlar", oranlar()), "kur", 31.200000000000003), false},
        {"a number past any whole count", ekli(hesap(5), "buyuk", json::Value(1e300)), false},
        {"the largest counts", ekli(ekli(hesap(6), "u", json::Value(~std::uint64_t(0))), "i", INT64_MIN), false},
        {"texts with escapes", ekli(hesap(7), "not", "tırnak \" ters \\ satır\n\t\u0001 · 🎮"), false},
        {"nested deeper than the library's own bound", derin(100), false},
        {"nothing but an id", json::Object{{"id", 5}}, false},
    }};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const KapaliHesap k(d.hesap);
        EXPECT_EQ(k.metin(), json::yaz(json::Value(d.hesap)));
        EXPECT_EQ(k.nesne(), d.hesap);
        EXPECT_EQ(k.musteriAdiVar(), d.musteri);
        for (const char* ad : {"id", "closedAt", "baslangic", "masaId", "musteriId", "cihaz", "oyunsuz", "total",
                               "freeTotal", "ucretsiz", "cashier"}) {
            const json::Value* v = d.hesap.if_contains(ad);
            EXPECT_EQ(k.alan(ad), v ? *v : json::Value()) << ad;
        }
        // Changed through its tree, the text follows.
        KapaliHesap degisen = k;
        degisen.duzenle([](json::Object& o) { o["not"] = "düzeltildi"; });
        json::Object beklenen = d.hesap;
        beklenen["not"] = "düzeltildi";
        EXPECT_EQ(degisen.nesne(), beklenen);
        EXPECT_EQ(degisen.metin(), json::yaz(json::Value(beklenen)));
    }
}

TEST(KapaliHesapTest, ManyReadInRoundsAreTheBillsAndACopyOutlivesItsRound)
{
    std::deque<KapaliHesap> hesaplar;
    for (int i = 0; i < 2000; ++i) {
        json::Object h = hesap(i);
        if (i % 7 == 0)
            h["oran"] = 0.1 * i;
        hesaplar.emplace_back(h);
    }
    std::vector<const KapaliHesap*> l;
    for (const KapaliHesap& h : hesaplar)
        l.push_back(&h);

    // Two readings used in turn, as a report reads a year: a round is read
    // while the one before is looked at.
    std::array<KapaliHesap::Okunanlar, 2> okunan;
    std::vector<json::Object> kopyalar;
    const std::span<const KapaliHesap* const> hepsi(l);
    constexpr std::size_t tur = 300;
    KapaliHesap::okumayaBasla(hepsi.first(tur), okunan[0]);
    for (std::size_t bas = 0, t = 0; bas < l.size(); bas += tur, t ^= 1) {
        okunan[t].bekle();
        if (bas + tur < l.size())
            KapaliHesap::okumayaBasla(hepsi.subspan(bas + tur, std::min(tur, l.size() - bas - tur)), okunan[t ^ 1]);
        ASSERT_EQ(okunan[t].size(), std::min(tur, l.size() - bas));
        for (std::size_t j = 0; j < okunan[t].size(); ++j) {
            ASSERT_EQ(okunan[t][j], l[bas + j]->nesne()) << bas + j;
            if (j == 0)
                kopyalar.push_back(okunan[t][j]);
        }
    }
    for (std::size_t i = 0; i < kopyalar.size(); ++i)
        EXPECT_EQ(kopyalar[i], l[i * tur]->nesne()) << i;
}

std::size_t yiginda()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

TEST(KapaliHesapTest, AStoreHoldsItsClosedBillsAtAboutTheirText)
{
    if (const char* neden = bellek_olcumu::olculemez())
        GTEST_SKIP() << neden;
    // The same document with and without 20,000 bills of about a kilobyte,
    // read into a store; what the store holds more is the bills.
    constexpr int sayi = 20000;
    const auto belge = [](int n, std::size_t* metin) {
        json::Object b = DareStore::bos()->toJson();
        json::Array a;
        for (int i = 0; i < n; ++i) {
            a.push_back(hesap(i));
            if (metin)
                *metin += json::yaz(a.back()).size();
        }
        b["hesaplar"] = std::move(a);
        return b;
    };
    const auto oku = [](json::Object b) { return DareStore::fromJson(std::move(b)); };
    const std::size_t bosOncesi = yiginda();
    auto d0 = oku(belge(0, nullptr));
    const std::size_t bosStore = yiginda() - bosOncesi;
    std::size_t metin = 0;
    const std::size_t once = yiginda();
    auto d = oku(belge(sayi, &metin));
    const std::size_t tutulan = yiginda() - once - std::min(bosStore, yiginda() - once);
    ASSERT_EQ(d->hesaplar.size(), sayi);
    // As trees they took 3.3 times their text.
    EXPECT_LT(double(tutulan), 2.0 * double(metin)) << tutulan << " B for " << metin << " B of text";
    EXPECT_EQ(d->hesaplar[sayi / 2].nesne(), hesap(sayi / 2));
}

} // namespace

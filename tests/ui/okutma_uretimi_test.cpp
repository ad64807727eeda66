// A scanner and a person at the same keyboard: runs of keys drawn from the
// written models of both (fixed seeds), judged by the detector and, on the
// bill screen as a page of the main window, by what every kind of field
// does with them.

#include "daktilo.h"

#include "features/shell/okutma.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace okutma_uretimi {

using namespace daktilo;

QList<OkutmaIzi::Tus> tuslari(const Kosu& k)
{
    QList<OkutmaIzi::Tus> l;
    for (const Tus& t : k.tuslar)
        l.append({QString(t.c), l.isEmpty() ? -1 : t.aralik, {}});
    return l;
}

OkutmaIzi::Sonuc yargila(const Kosu& k)
{
    const OkutmaIzi::Son son = sonekEnter(k.sonek) ? OkutmaIzi::Son::enter
                               : k.sonek == Sonek::tab ? OkutmaIzi::Son::tab
                                                       : OkutmaIzi::Son::dinlenme;
    return OkutmaIzi::yargila(tuslari(k), son, sonekEnter(k.sonek) ? k.sonekAraligi : -1);
}

OkutmaIzi::Karar karari(Beklenen b)
{
    switch (b) {
    case Beklenen::kisi: return OkutmaIzi::Karar::kisi;
    case Beklenen::okutma: return OkutmaIzi::Karar::okutma;
    case Beklenen::belirsiz: break;
    }
    return OkutmaIzi::Karar::belirsiz;
}

std::string anlat(const Kosu& k)
{
    QString s;
    for (const Tus& t : k.tuslar)
        s += u"+"_s + QString::number(t.aralik) + u" "_s + t.c + u" "_s;
    s += (k.sonek == Sonek::tab ? u"Tab"_s : k.sonek == Sonek::yok ? u"rest"_s : u"Return"_s) + u" +"_s
         + QString::number(k.sonekAraligi);
    return s.toStdString();
}

// The two constants' tables are the ranges the tests' typist draws from.
TEST(OkutmaModeli, TheDetectorsRangesAreTheTypistsRanges)
{
    using O = OkutmaIzi::Okuyucu;
    using K = OkutmaIzi::Kisi;
    EXPECT_EQ(O::enFazlaAralikMs, okuyucu::enFazlaAralik);
    EXPECT_EQ(O::enAzDuraklamaMs, okuyucu::enAzDuraklama);
    EXPECT_EQ(O::enFazlaDuraklamaMs, okuyucu::enFazlaDuraklama);
    EXPECT_EQ(O::enFazlaDuraklama, okuyucu::enFazlaDuraklamaSayisi);
    EXPECT_EQ(O::enFazlaEnterMs, okuyucu::enFazlaEnter);
    EXPECT_EQ(O::enAzHane, okuyucu::enAzHane);
    EXPECT_EQ(O::enFazlaHane, okuyucu::enFazlaHane);
    EXPECT_EQ(K::enAzAralikMs, kisi::enAzAralik);
    EXPECT_EQ(K::enAzYuvarlananMs, kisi::enAzYuvarlanan);
    EXPECT_EQ(K::enFazlaArdisikYuvarlanan, kisi::enFazlaArdisikYuvarlanan);
    EXPECT_EQ(K::enFazlaSifirTusuMs, kisi::enFazlaSifirTusu);
    EXPECT_EQ(K::enFazlaSifirTusu, kisi::sifirTusuHane);
    EXPECT_EQ(K::enAzEnterMs, kisi::enAzEnter);
    EXPECT_EQ(K::enAzUzanmaMs, kisi::enAzUzanma);
}

// Every run drawn from the two models, judged as the models say: a run only
// a scanner sends is a scan whose first reading is the code (or, after a
// person's keys or another scan, whose readings hold the code with what was
// typed before it), one only a person types is theirs, one both (or
// neither) could is `belirsiz`.
TEST(OkutmaModeli, GeneratedRunsAreJudgedAsTheModelsSay)
{
    Uretec u(20261218);
    struct Sayim
    {
        int kisi = 0, okutma = 0, belirsiz = 0;
    };
    std::map<std::string, Sayim> sayimlar;
    const auto bak = [&](const char* tur, const Kosu& k, const QString& kod, const QString& once) {
        const OkutmaIzi::Sonuc s = yargila(k);
        const Beklenen b = beklenen(k);
        Sayim& say = sayimlar[tur];
        (b == Beklenen::kisi ? say.kisi : b == Beklenen::okutma ? say.okutma : say.belirsiz)++;
        ASSERT_EQ(s.karar, karari(b)) << tur << ": " << anlat(k);
        ASSERT_EQ(s.yazilan, k.metin());
        if (s.karar != OkutmaIzi::Karar::okutma) {
            ASSERT_TRUE(s.adaylar.isEmpty());
            return;
        }
        ASSERT_FALSE(s.adaylar.isEmpty());
        if (kod.isEmpty())
            return;
        // The code is among the readings, with the person's keys before it.
        const auto it = std::find_if(s.adaylar.cbegin(), s.adaylar.cend(),
                                     [&](const OkutmaIzi::Aday& a) { return a.kod == kod; });
        ASSERT_NE(it, s.adaylar.cend()) << tur << ": " << anlat(k);
        ASSERT_EQ(it->onceki, once);
        ASSERT_EQ(it->tuslar, kod.size());
        // Longest first.
        for (qsizetype i = 1; i < s.adaylar.size(); ++i)
            ASSERT_GT(s.adaylar[i - 1].kod.size(), s.adaylar[i].kod.size());
    };
    for (int i = 0; i < 4000; ++i) {
        const QString kod = u.kod();
        bak("scanner", u.okuyucu(kod), kod, {});
        const QString tutar = u.tutar();
        bak("person", u.kisi(tutar, u.yazi(), std::nullopt), {}, {});
        const QString adet = QString::number(u.sayi(1, 120));
        bak("quantity, then a scan", u.kisiVeOkuyucu(adet, kod, u.yazi()), kod, adet);
        const QString ikinci = u.kod();
        bak("two scans", u.ikiOkutma(kod, ikinci), ikinci, kod);
    }
    // Every kind lands where the models say, and the draws reach the
    // overlap as well as both sides of it.
    EXPECT_GT(sayimlar["scanner"].okutma, 2000);
    EXPECT_GT(sayimlar["scanner"].belirsiz, 50);
    EXPECT_EQ(sayimlar["scanner"].kisi, 0);
    EXPECT_GT(sayimlar["person"].kisi, 1000);
    EXPECT_GT(sayimlar["person"].belirsiz, 50);
    EXPECT_EQ(sayimlar["person"].okutma, 0);
    EXPECT_EQ(sayimlar["quantity, then a scan"].kisi, 0);
    EXPECT_EQ(sayimlar["two scans"].kisi, 0);
}

// The runs the issue of the fields named, each judged as the models say.
TEST(OkutmaModeli, NamedRunsAreJudgedAsTheModelsSay)
{
    using K = OkutmaIzi::Karar;
    const auto kosu = [](std::initializer_list<std::pair<char, int>> tuslar, Sonek s, int sonekMs) {
        Kosu k;
        for (const auto& [c, a] : tuslar)
            k.tuslar.append({QChar(c), a, false});
        k.sonek = s;
        k.sonekAraligi = sonekMs;
        return k;
    };
    const struct
    {
        const char* ad;
        Kosu k;
        K karar;
    } vakalar[] = {
        {"a shelf code 200, Return 35 ms late", kosu({{'2', 0}, {'0', 5}, {'0', 5}}, Sonek::enter, 35), K::okutma},
        {"a shelf code 200, Return 60 ms late", kosu({{'2', 0}, {'0', 5}, {'0', 5}}, Sonek::enter, 60), K::okutma},
        {"200 as 1+2 keys", kosu({{'2', 0}, {'0', 120}, {'0', 5}}, Sonek::enter, 5), K::okutma},
        {"2001 as 2+2 keys", kosu({{'2', 0}, {'0', 5}, {'0', 200}, {'1', 5}}, Sonek::enter, 5), K::okutma},
        {"123456 as 3+3 keys", kosu({{'1', 0}, {'2', 5}, {'3', 5}, {'4', 90}, {'5', 5}, {'6', 5}}, Sonek::enter, 5),
         K::okutma},
        {"6 digits at 35 ms a key", kosu({{'1', 0}, {'2', 35}, {'3', 35}, {'4', 35}, {'5', 35}, {'6', 35}},
                                         Sonek::enter, 35), K::okutma},
        {"6 digits at 38 ms a key, Return 150 ms after",
         kosu({{'1', 0}, {'2', 38}, {'3', 38}, {'4', 38}, {'5', 38}, {'6', 38}}, Sonek::enter, 150), K::belirsiz},
        {"1 then the keypad's 000 rolled in 30 ms, Return late",
         kosu({{'1', 0}, {'0', 30}, {'0', 3}, {'0', 3}}, Sonek::enter, 200), K::kisi},
        {"1000 at 30 ms a key, Return late: three rolled gaps in a row, neither typist",
         kosu({{'1', 0}, {'0', 30}, {'0', 30}, {'0', 30}}, Sonek::enter, 200), K::belirsiz},
        {"four fingers rolled", kosu({{'1', 0}, {'2', 20}, {'3', 20}, {'4', 20}}, Sonek::enter, 200), K::belirsiz},
        {"a person's 45, Return 150 ms after", kosu({{'4', 0}, {'5', 150}}, Sonek::enter, 150), K::kisi},
        {"a person's 45 left to rest", kosu({{'4', 0}, {'5', 150}}, Sonek::yok, 0), K::belirsiz},
        {"a lone 5, Return 5 ms after", kosu({{'5', 0}}, Sonek::enter, 5), K::belirsiz},
        {"Ali typed", kosu({{'A', 0}, {'l', 120}, {'i', 120}}, Sonek::enter, 200), K::kisi},
        {"2, then a 7-digit code 200 ms later",
         kosu({{'2', 0}, {'8', 200}, {'6', 5}, {'9', 5}, {'0', 5}, {'0', 5}, {'0', 5}, {'1', 5}}, Sonek::enter, 5),
         K::okutma},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.ad);
        EXPECT_EQ(karari(beklenen(v.k)), v.karar);
        EXPECT_EQ(yargila(v.k).karar, v.karar);
    }
}

} // namespace okutma_uretimi

#include "core/money/money.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Money, FormatTl)
{
    const QString eksi(QChar(0x2212));
    const struct { qint64 kurus; QString metin; } durumlar[] = {
        {0, QStringLiteral("0 TL")},
        {7, QStringLiteral("0,07 TL")},
        {150, QStringLiteral("1,50 TL")},
        {100000, QStringLiteral("1.000 TL")},
        {123456, QStringLiteral("1.234,56 TL")},
        {123456789, QStringLiteral("1.234.567,89 TL")},
        {99999, QStringLiteral("999,99 TL")},
        {-150, eksi + QStringLiteral("1,50 TL")},
        {-50, eksi + QStringLiteral("0,50 TL")},
        {-100000000, eksi + QStringLiteral("1.000.000 TL")},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(money::formatTl(d.kurus), d.metin) << d.kurus;
    // The smallest amount prints without overflowing.
    EXPECT_TRUE(money::formatTl(std::numeric_limits<qint64>::min()).startsWith(eksi + QStringLiteral("92.233.720")));
}

TEST(Money, TlBitisikJoinsOnlyAnAmountsTl)
{
    const QChar b(0x00A0);
    const struct { QString metin, beklenen; } durumlar[] = {
        {QStringLiteral("12.540,01 TL"), QStringLiteral("12.540,01") + b + QStringLiteral("TL")},
        {QStringLiteral("sistem 4.550 TL · fark 10 TL"),
         QStringLiteral("sistem 4.550") + b + QStringLiteral("TL · fark 10") + b + QStringLiteral("TL")},
        {QStringLiteral("60 TL/sa"), QStringLiteral("60") + b + QStringLiteral("TL/sa")},
        // Not after a number: the words stay free to wrap.
        {QStringLiteral("Toplam TL"), QStringLiteral("Toplam TL")},
        {QStringLiteral(" TL"), QStringLiteral(" TL")},
        {QString(), QString()},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(money::tlBitisik(d.metin), d.beklenen) << d.metin.toStdString();
}

TEST(Money, TlRoundsHalvesAwayFromZero)
{
    const struct { double lira; qint64 kurus; } durumlar[] = {
        {12.5, 1250}, {20, 2000}, {0.125, 13}, {-0.125, -13}, {0.005, 1}, {-12.345, -1235}, {0, 0},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(money::tl(d.lira), d.kurus) << d.lira;
    EXPECT_EQ(money::tl(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(money::tl(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(money::tl(1e300), 0);
}

TEST(Money, RoundUpTo)
{
    const struct { qint64 tutar, adim, sonuc; } durumlar[] = {
        {1201, 500, 1500}, {1500, 500, 1500}, {0, 500, 0}, {-200, 500, -200},
        {1201, 1, 1201}, {1201, 0, 1201}, {1, 500, 500}, {1201, -5, 1201},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(money::roundUpTo(d.tutar, d.adim), d.sonuc) << d.tutar << " " << d.adim;
}

// Nothing of money overflows: near the ends of qint64 an amount that cannot
// be rounded up stays as it is, and lira beyond them turn into 0, never into
// a wrapped figure.
TEST(Money, UclardaTasmaYok)
{
    constexpr qint64 enCok = std::numeric_limits<qint64>::max();
    EXPECT_EQ(money::roundUpTo(enCok, 500), enCok);
    EXPECT_EQ(money::roundUpTo(enCok - 100, 1000), enCok - 100);
    EXPECT_EQ(money::roundUpTo(enCok - 807, 1000), enCok - 807); // already a multiple
    EXPECT_EQ(money::tl(9.1e16), qint64(9.1e18));
    EXPECT_EQ(money::tl(-9.1e16), -qint64(9.1e18));
    EXPECT_EQ(money::tl(1e17), 0);
    EXPECT_EQ(money::tl(-1e17), 0);
    EXPECT_EQ(money::tl(9.3e16), 0);
}

// Whatever is typed or pasted, the reader stays inside its bounds, and an
// amount it reads prints back (as a money field shows it) to the same amount.
TEST(Money, TutarOkuHerMetindeSinirIcinde)
{
    const QString harfler = QStringLiteral("0123456789000999.,.,- +x") + QChar(0x2212) + QChar(0x00A0);
    quint32 tohum = 12345;
    const auto rastgele = [&tohum](quint32 n) {
        tohum = tohum * 1664525u + 1013904223u; // fixed sequence: a failure repeats
        return (tohum >> 8) % n;
    };
    int okunan = 0;
    for (int i = 0; i < 200000; ++i) {
        QString metin;
        const quint32 boy = rastgele(24);
        for (quint32 j = 0; j < boy; ++j)
            metin += harfler[rastgele(quint32(harfler.size()))];
        for (const bool eksiOlur : {false, true}) {
            const money::Okuma o = money::tutarOku(metin, eksiOlur);
            if (o.durum != money::Okuma::Durum::tamam) {
                EXPECT_EQ(o.kurus, 0) << metin.toStdString();
                continue;
            }
            ++okunan;
            ASSERT_LE(o.kurus, money::enBuyukTutar) << metin.toStdString();
            ASSERT_GE(o.kurus, eksiOlur ? -money::enBuyukTutar : 0) << metin.toStdString();
            ASSERT_EQ(money::tlOku(money::alanMetni(o.kurus), eksiOlur), o.kurus) << metin.toStdString();
        }
    }
    EXPECT_GT(okunan, 1000); // the alphabet does produce amounts
}

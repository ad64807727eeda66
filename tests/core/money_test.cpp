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

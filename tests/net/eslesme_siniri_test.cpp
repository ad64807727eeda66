// Wrong pairing codes: the per-address run and lock, the window over all
// addresses, the port's allowance, and the constant-time comparison of
// secrets.

#include "core/saat.h"
#include "data/net/eslesme_siniri.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Izin = ag::EslesmeSiniri::Izin;

namespace {

class EslesmeSiniriTest : public ::testing::Test
{
protected:
    void SetUp() override { saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0)); }
    void TearDown() override { saat::serbest(); }
};

TEST_F(EslesmeSiniriTest, AddressRunLocksAndStartsAgainAfterTheLock)
{
    ag::EslesmeSiniri s;
    const QString a = u"192.168.1.20"_s;
    // Four wrong codes, however far apart, do not lock.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_EQ(s.izin(a), Izin::var);
        const auto y = s.yanlis(a);
        EXPECT_EQ(y.sayi, i);
        EXPECT_FALSE(y.kilitlendi);
        saat::ilerletDk(30);
    }
    const auto besinci = s.yanlis(a);
    EXPECT_TRUE(besinci.kilitlendi);
    EXPECT_EQ(besinci.sayi, 0);
    EXPECT_EQ(s.izin(a), Izin::adresKilitli);
    EXPECT_EQ(s.kilitKalanUs(a), 600 * Tarih::usSaniye);
    // Another address is not held up.
    EXPECT_EQ(s.izin(u"192.168.1.21"_s), Izin::var);

    saat::ilerletSn(599);
    EXPECT_EQ(s.izin(a), Izin::adresKilitli);
    saat::ilerletSn(1);
    EXPECT_EQ(s.izin(a), Izin::var);
    // After the lock the count starts again at 1.
    EXPECT_EQ(s.yanlis(a).sayi, 1);
    EXPECT_FALSE(s.yanlis(a).kilitlendi);
}

TEST_F(EslesmeSiniriTest, RightCodeResetsTheAddressButNotTheWindow)
{
    ag::EslesmeSiniri s;
    const QString a = u"10.0.0.5"_s;
    for (int i = 0; i < 4; ++i)
        s.yanlis(a);
    s.dogru(a);
    EXPECT_EQ(s.pencerede(), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(s.yanlis(a).sayi, i);
    EXPECT_TRUE(s.yanlis(a).kilitlendi);
}

TEST_F(EslesmeSiniriTest, WindowOverAllAddressesAsATable)
{
    struct Durum
    {
        const char* ad;
        ag::EslesmeSiniri::Ayar ayar;
        int yanlis;        // wrong codes, each from its own address, one second apart
        qint64 sonraSn;    // then the clock moves on
        bool dolu;         // the window is full
    } const durumlar[] = {
        {"29 yanlis", {}, 29, 0, false},
        {"30 yanlis", {}, 30, 0, true},
        {"en eskisi pencerede", {}, 30, 600 - 30, true},
        {"en eskisi dustu", {}, 30, 600 - 28, false},
        {"ek kasa 10", {5, 600, 10, 600}, 10, 0, true},
        {"ek kasa 9", {5, 600, 10, 600}, 9, 0, false},
    };
    for (const Durum& d : durumlar) {
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        ag::EslesmeSiniri s(d.ayar);
        for (int i = 0; i < d.yanlis; ++i) {
            s.yanlis(u"10.0.1."_s + QString::number(i));
            saat::ilerletSn(1);
        }
        saat::ilerletSn(d.sonraSn);
        EXPECT_EQ(s.pencereDolu(), d.dolu) << d.ad;
        // A full window never refuses an address of its own.
        EXPECT_EQ(s.izin(u"10.0.2.1"_s), Izin::var) << d.ad;
    }
}

TEST_F(EslesmeSiniriTest, EachOpenCodeSlowsTheAllowanceAsATable)
{
    // A guess is compared with every station's code on the port, so a
    // wrong code costs one interval for each: whichever code falls first
    // takes as long to find as one code alone.
    struct Durum
    {
        qsizetype kodlar;
        qint64 araSn; // after the allowance is used up, the next wrong code
    } const durumlar[] = {{0, 6}, {1, 6}, {10, 60}, {30, 180}, {1'000'000, 86'400}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kodlar);
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        ag::EslesmeSiniri s;
        s.kodSayisiSoru([&d] { return d.kodlar; });
        // Thirty at once, however many codes the port holds.
        for (int i = 0; i < 30; ++i) {
            ASSERT_TRUE(s.payVar()) << i;
            s.yanlis(u"10.0.3."_s + QString::number(i));
        }
        EXPECT_FALSE(s.payVar());
        saat::ilerletSn(d.araSn - 1);
        EXPECT_FALSE(s.payVar());
        saat::ilerletSn(1);
        EXPECT_TRUE(s.payVar());
        s.yanlis(u"10.0.4.1"_s);
        EXPECT_FALSE(s.payVar());
    }
}

TEST(SabitSureliEsit, ComparesWholeSecrets)
{
    EXPECT_TRUE(sabitSureliEsit(u"482913"_s, u"482913"_s));
    EXPECT_FALSE(sabitSureliEsit(u"482913"_s, u"482914"_s));
    EXPECT_FALSE(sabitSureliEsit(u"48291"_s, u"482913"_s));
    EXPECT_FALSE(sabitSureliEsit(u""_s, u"1"_s));
    EXPECT_TRUE(sabitSureliEsit(u""_s, u""_s));
    EXPECT_TRUE(sabitSureliEsit(u"ğüş"_s, u"ğüş"_s));
}

} // namespace

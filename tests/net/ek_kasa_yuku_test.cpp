// A bounded run of the many-registers load: twenty registers polling and
// running whole visits, some replies thrown away on the way. The full run
// (a thousand commands each) is under bench/.

#include "core/ek_dare_yardim.h"
#include "net/ek_kasa_yuku.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ek_dare_test;

namespace {

class EkKasaYukuTest : public EkDareTest
{
};

TEST_F(EkKasaYukuTest, TwentyRegistersWithLostRepliesLeaveAConsistentStore)
{
    QTemporaryDir klasor;
    ek_kasa_yuku::Ayar yuk;
    yuk.kasa = 20;
    yuk.komut = 27; // five visits and two steps of a sixth
    yuk.dusurmeAraligi = 23;
    yuk.yoklama = std::chrono::milliseconds(200);
    yuk.tekrar = std::chrono::milliseconds(50);
    yuk.sinir = std::chrono::milliseconds(120'000);
    const ek_kasa_yuku::Sonuc s = ek_kasa_yuku::calistir(*d, ayar, klasor.path(), yuk);
    EXPECT_EQ(s.komut, 20 * 27);
    EXPECT_EQ(s.hata, 0);
    EXPECT_GT(s.dusen, 10); // retries did happen
    EXPECT_GT(s.yoklama, 20);
    EXPECT_TRUE(s.sorunlar.isEmpty()) << s.sorunlar.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(d->hesaplar.size(), 20 * 5);
    // Half the visits paid in cash: the ledger was checked against both.
    EXPECT_GT(s.nakit, 0);
    EXPECT_GT(s.kart, 0);
}

} // namespace

// Which stations a firm's running rental occupies.

#include "data/parcalar/jova_kira_islemleri.h"

#include "dare_test_yardim.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using dare_test::masa;

namespace {

JovaKira kira(const char* id, const char* durum)
{
    return JovaKira::fromJson(json::Object{{"id", id}, {"durum", durum}});
}

} // namespace

TEST(JovaKiraIslemleri, OnlyARunningRentalHoldsItsStation)
{
    DareStore d(std::make_shared<PricingEngine>(QList<PriceRule>{}, PricingSettings{}), {}, {},
                {masa("jova_r1", "Sim 1", "Simülatör"), masa("jova_r2", "Sim 2", "Simülatör"),
                 masa("jova_r3", "Sim 3", "Simülatör"), masa("r1", "PS 1")});
    d.jovaKiralar.insert(u"r1"_s, kira("r1", "aktif"));
    d.jovaKiralar.insert(u"r2"_s, kira("r2", "bekliyor"));
    d.jovaKiralar.insert(u"r3"_s, kira("r3", "bitti"));

    const struct
    {
        const char* masaId;
        bool kiralik;
    } durumlar[] = {
        {"jova_r1", true},  // running
        {"jova_r2", false}, // waiting for the firm
        {"jova_r3", false}, // taken back
        {"r1", false},      // the rental's id alone is not its station
        {"jova_r9", false}, // no such rental
        {"", false},
    };
    for (const auto& c : durumlar)
        EXPECT_EQ(JovaKiraIslemleri::jovaKiralik(d, QString::fromUtf8(c.masaId)), c.kiralik) << c.masaId;

    // The state is read when asked: the firm taking the machine back frees it.
    d.jovaKiralar.find(u"r1"_s)->durum = u"bitti"_s;
    EXPECT_FALSE(JovaKiraIslemleri::jovaKiralik(d, u"jova_r1"_s));
}

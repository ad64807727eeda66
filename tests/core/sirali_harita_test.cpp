// The insertion-ordered map: its index stays true after removals.

#include "core/sirali_harita.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Qt::StringLiterals;

TEST(SiraliHarita, RemovingByAKeyHeldInTheMapItselfKeepsTheIndexTrue)
{
    SiraliHarita<QString, int> m{{u"a"_s, 1}, {u"b"_s, 2}, {u"c"_s, 3}};
    // The key passed is the map's own, which the removal shifts away.
    EXPECT_TRUE(m.remove(m.begin()->first));
    ASSERT_EQ(m.size(), 2);
    EXPECT_FALSE(m.contains(u"a"_s));
    ASSERT_TRUE(m.find(u"b"_s));
    EXPECT_EQ(*m.find(u"b"_s), 2);
    ASSERT_TRUE(m.find(u"c"_s));
    EXPECT_EQ(*m.find(u"c"_s), 3);
    EXPECT_FALSE(m.remove(u"a"_s));
}

#include "baslangic.h"
#include <gtest/gtest.h>
TEST(WideToUtf8, Bos) { EXPECT_EQ(WideToUtf8(nullptr), ""); }

// The host's tests: the stand-in engine is loaded first, as the program
// loads it, so that every window test finds its engine.

#include "yardim.h"

#include <gtest/gtest.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!YedekMotoruYukle()) {
        std::fprintf(stderr, "data\\app.so (yedek motor) yüklenemedi\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}

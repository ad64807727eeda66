#include "data/wuz_salon_kurallari.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WuzSalonKurallari, ListeBolge)
{
    const struct { double enlem, boylam; const char* bolge; } durumlar[] = {
        {41.01, 28.97, "82_57"},
        {-0.2, 0.2, "-1_0"},
        {0.5, -0.5, "1_-1"},
        {-0.0, 0.0, "0_0"},
        {39.99, -179.99, "79_-360"},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), "0_0"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(wuz_salon_kurallari::listeBolge(d.enlem, d.boylam), QString::fromUtf8(d.bolge))
            << d.enlem << ", " << d.boylam;
}

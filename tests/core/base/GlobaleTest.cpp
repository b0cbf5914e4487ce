#include "base/Massstab.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Runde, ZumNaechstenGanzenHalbeZurGeradenZahl)
{
    struct Fall { long double x; long long erwartet; };
    const Fall faelle[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2}, {2.4999L, 2}, {2.5001L, 3},
        {-3.7L, -4}, {33.333L, 33}, {1e30L, std::numeric_limits<long long>::max()}, {-1e30L, std::numeric_limits<long long>::min()},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(sim::Runde(f.x), f.erwartet) << static_cast<double>(f.x);
}

// Integer powers are repeated multiplication; huge exponents finish in bounded time with the
// result the full loop would give.

#include "expressions/Potenz.h"

#include "TermHilfen.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace sim;

namespace {

long double wirklichWiederholt(long double b, std::uint64_t n)
{
    long double p = 1;
    for (std::uint64_t i = 0; i < n; ++i) p *= b;
    return p;
}

TEST(Potenz, GleichDerWiederholtenMultiplikation)
{
    // Bases that overflow, underflow (-0.5 to a zero whose sign keeps alternating), alternate or keep
    // growing within the loop.
    const long double basen[] = {1.1L, -1.1L, 0.7L, -0.7L, -0.5L, 1.5L, -1.5L, 1.001L, -0.999L, 10, 1e-300L, -1, 1, 0, 3.3e-4000L};
    const std::uint64_t anzahlen[] = {0, 1, 2, 3, 63, 64, 65, 1000, 12345, 20000, 20001, 60001};
    for (long double b : basen)
        for (std::uint64_t n : anzahlen) {
            const long double soll = wirklichWiederholt(b, n);
            const long double ist = WiederholtMultipliziert(b, static_cast<long double>(n));
            EXPECT_TRUE(ist == soll && std::signbit(ist) == std::signbit(soll))
                << static_cast<double>(b) << "^" << n << ": " << static_cast<double>(ist) << " != " << static_cast<double>(soll);
        }
}

TEST(Potenz, RiesigeExponentenEndenMitDemRichtigenWert)
{
    constexpr long double Inf = std::numeric_limits<long double>::infinity();
    const struct {
        long double basis, anzahl, wert;
    } faelle[] = {
        {2, 1e9L, Inf},
        {-2, 1e9L, Inf},
        {-2, 1e9L + 1, -Inf},
        {0.5L, 1e9L, 0},
        {-1, 1e9L, 1},
        {-1, 1e9L + 1, -1},
        {-1, 1e30L, 1},    // every value from 2^64 on is even
        {1, 1e4000L, 1},
        {-3, 1e4000L, Inf},
        {0, 1e9L, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(WiederholtMultipliziert(f.basis, f.anzahl), f.wert) << static_cast<double>(f.basis) << "^" << static_cast<double>(f.anzahl);

    // Bases too close to 1 for a fixed point within the loop: the rest is taken by powl.
    const long double nahEins = WiederholtMultipliziert(1.0000001L, 1e9L);
    EXPECT_NEAR(static_cast<double>(std::log(nahEins)), 1e9 * std::log1p(1e-7), 1e-6);
    EXPECT_EQ(WiederholtMultipliziert(-0.9999999L, 1e9L + 1) < 0, true);
}

TEST(Potenz, NegativeRiesigeExponenten)
{
    TArgumente x{};
    bool ok = false;
    const auto t = LiesTerm("x1^-1E9");
    x[1] = 2;
    EXPECT_EQ(t->Auswerten(x, ok), 0.0L); // 1 / infinity
    EXPECT_TRUE(ok);
    x[1] = 0.5L;
    EXPECT_EQ(t->Auswerten(x, ok), 0.0L); // 1 / 0
    EXPECT_FALSE(ok);
    x[1] = -1;
    EXPECT_EQ(t->Auswerten(x, ok), 1.0L);
    EXPECT_TRUE(ok);
}

} // namespace

#include "TermHilfen.h"

#include <cmath>

using namespace sim;

// A value read in place gives what the same value in its argument slot gives, bit for bit, in
// every kind of node that reads its operands in place.
TEST(WertVerweis, GleicherWertWieDieVariable)
{
    const char* formeln[] = {"x1", "x1*x2", "2*x1", "x1-0.1", "x1/x2", "x1 div x2", "sin(x1)", "-x1*x2-0.1*x1", "x1^2",
                             "exp(x2)+x1", "x1<x2", "max(x1,x2)", "(x1+x2)*(x1-x2)", "x2/0"};
    const long double werte[][2] = {{0.3L, 1.7L}, {-2.5L, 4}, {1e300L, -1e-300L}, {0, 0}, {7, 2}};
    for (const char* formel : formeln) {
        const TTermZeiger baum = LiesTerm(formel);
        for (const auto& w : werte) {
            long double gehalten = w[0];
            const TTermZeiger verwiesen = baum->Ersetze(TVariable("x1", 1), TWertVerweis("x1", &gehalten));
            TArgumente x{};
            x[1] = w[0];
            x[2] = w[1];
            bool ok1 = true, ok2 = true;
            const long double a = baum->Auswerten(x, ok1);
            x[1] = 99; // the slot is no longer read
            const long double b = verwiesen->Auswerten(x, ok2);
            EXPECT_EQ(ok1, ok2) << formel;
            EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << formel << " at " << static_cast<double>(w[0]);
        }
    }
}

// The bracket oracle: generated terms of every node kind are typeset, what the picture shows is
// read back as a formula by the program's own reader, and both are evaluated at the same points.
// A bracket missing anywhere (or a fraction, power base or sign read wrongly) changes a value or
// makes the text unreadable.

#include "TermHilfen.h"
#include "Testleinwand.h"

#include "listing/Termsatz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace sim;

namespace {

// Terms from a fixed seed. Variables and real numbers are multiples of 1/8, so that sums and
// products, which the reader may regroup ((a·b)·c for a·(b·c)), stay exact.
class TGenerator {
public:
    explicit TGenerator(std::uint32_t saat) : zufall_(saat) {}

    TTermZeiger Term(int tiefe)
    {
        if (tiefe == 0 || Wahl(5) == 0) return Blatt();
        switch (Wahl(12)) {
        case 0: return Potenz(tiefe);
        case 1: return std::make_unique<TWurzel>(Term(tiefe - 1), 2 + Wahl(3));
        case 2: case 3: {
            static constexpr const char* namen[] = {"sin", "cos", "exp", "abs", "sqrt", "arctan", "round", "frac", "ln", "trunc", "gauss", "si"};
            return TStandardFunktion::Neu(namen[Wahl(12)], Term(tiefe - 1));
        }
        case 4: return std::make_unique<TStandardFunktion2>(Wahl(2) ? "max" : "min", Term(tiefe - 1), Term(tiefe - 1));
        case 5: return TOperatorTerm::Neu(std::make_unique<TRationaleKonstante>(-1, 1), U'*', Term(tiefe - 1)); // unary minus
        default: {
            static constexpr char32_t ops[] = {U'+', U'-', U'*', U'/', U'+', U'-', U'*', U'/', U'%', U':', U'<', U'>', U'=',
                                               OpKleinerGleich, U'$', U'!', U'&', U'|', U'#', U'M', U'm'};
            const char32_t op = ops[Wahl(sizeof ops / sizeof ops[0])];
            return TOperatorTerm::Neu(Term(tiefe - 1), op, Term(tiefe - 1));
        }
        }
    }

    long double Achtel(int von, int bis) { return (von * 8 + static_cast<int>(Wahl(static_cast<unsigned>((bis - von) * 8 + 1)))) / 8.0L; }

private:
    unsigned Wahl(unsigned n) { return static_cast<unsigned>(zufall_() % n); }

    TTermZeiger Potenz(int tiefe)
    {
        TTermZeiger exponent = Wahl(2) ? std::make_unique<TRationaleKonstante>(static_cast<int>(Wahl(4)) - 1, 1) : Term(tiefe - 1);
        return TPotenz::Neu(Term(tiefe - 1), std::move(exponent));
    }

    TTermZeiger Blatt()
    {
        switch (Wahl(10)) {
        case 0: case 1: case 2: case 3: {
            const int i = 1 + static_cast<int>(Wahl(4));
            return std::make_unique<TVariable>("x" + std::to_string(i), i);
        }
        case 4: case 5: return std::make_unique<TRationaleKonstante>(static_cast<int>(Wahl(9)) - 3, 1);
        case 6: return std::make_unique<TRationaleKonstante>(static_cast<int>(Wahl(9)) - 4, 2 + static_cast<int>(Wahl(3)));
        case 7: return std::make_unique<TReelleKonstante>(Achtel(-4, 4));
        case 8: return std::make_unique<TBenannteKonstante>("pi", -1);
        default: return std::make_unique<TBenannteKonstante>("e", -1);
        }
    }

    std::mt19937 zufall_;
};

bool GleicheWerte(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= 1E-9L * std::max({1.0L, std::fabs(a), std::fabs(b)});
}

using Klammerorakel = termtest::MitKonstanten;

} // namespace

TEST_F(Klammerorakel, GesetzteTermeLesenSichZumGleichenWertZurueck)
{
    listingtest::TTestleinwand leinwand;
    TGenerator generator(20240611);
    int auswertungen = 0, definiert = 0;
    for (int n = 0; n < 300; ++n) {
        const TTermZeiger original = generator.Term(5);
        const std::string gezeigt = TermFolie(leinwand, *original, 10)->Klartext().Text;
        TTermZeiger gelesen;
        try {
            gelesen = LiesTerm(gezeigt);
        } catch (const EFehler& e) {
            ADD_FAILURE() << termtest::Baum(*original) << " shows as " << gezeigt << ", which reads as: " << e.what();
            continue;
        }
        for (int punkt = 0; punkt < 5; ++punkt) {
            TArgumente x{};
            for (int i = 1; i <= 4; ++i) x[static_cast<std::size_t>(i)] = generator.Achtel(-3, 3);
            bool okOriginal = false, okGelesen = false;
            const long double soll = original->Auswerten(x, okOriginal), ist = gelesen->Auswerten(x, okGelesen);
            ++auswertungen;
            definiert += okOriginal;
            EXPECT_EQ(okGelesen, okOriginal) << termtest::Baum(*original) << " shows as " << gezeigt;
            if (okOriginal && okGelesen) {
                EXPECT_TRUE(GleicheWerte(soll, ist)) << termtest::Baum(*original) << " shows as " << gezeigt << ": "
                                                     << static_cast<double>(soll) << " against " << static_cast<double>(ist);
            }
        }
    }
    // Values are compared, not only undefined results.
    EXPECT_GT(definiert, auswertungen / 2);
}

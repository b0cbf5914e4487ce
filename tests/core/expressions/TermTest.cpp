// Evaluation of the term tree, through formulas as users write them, and the tree operations.

#include "TermHilfen.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

using namespace sim;
using termtest::Baum;
using termtest::FehlerVon;
using termtest::Werte;

namespace {

constexpr long double Nan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Inf = std::numeric_limits<long double>::infinity();
constexpr long double Pi = std::numbers::pi_v<long double>;

struct Fall {
    const char* formel;
    long double x1, x2;
    long double wert; // expected value (0 when not ok)
    bool ok;
    long double toleranz; // 0: exact
};

class Auswertung : public termtest::MitKonstanten {
protected:
    void Pruefe(const Fall* faelle, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            const Fall& f = faelle[i];
            TArgumente x{};
            x[1] = f.x1;
            x[2] = f.x2;
            const auto e = Werte(f.formel, x);
            SCOPED_TRACE(std::string(f.formel) + " x1=" + std::to_string(static_cast<double>(f.x1)));
            EXPECT_EQ(e.ok, f.ok);
            if (!f.ok) {
                EXPECT_EQ(e.wert, 0.0L) << "a value with ok false is 0";
            } else if (std::isinf(f.wert)) {
                EXPECT_EQ(e.wert, f.wert);
            } else if (f.toleranz == 0) {
                EXPECT_EQ(e.wert, f.wert) << static_cast<double>(e.wert);
            } else {
                EXPECT_NEAR(static_cast<double>(e.wert), static_cast<double>(f.wert), static_cast<double>(f.toleranz));
            }
        }
    }
};

TEST_F(Auswertung, PotenzenUndWurzeln)
{
    const Fall faelle[] = {
        {"x1^-2", 2, 0, 0.25L, true, 0},
        {"x1^-1", 0, 0, 0, false, 0},
        {"x1^(1/3)", -8, 0, 0, false, 0},
        {"x1^3", -8, 0, -512, true, 0},
        {"x1^0", 0, 0, 1, true, 0},                   // 0^0 = 1
        {"x1^0.5", 0, 0, 0, true, 0},                 // 0 to a positive non-integer power
        {"x1^-0.5", 0, 0, 0, false, 0},
        {"x1^0.5", 4, 0, 2, true, 1e-15L},
        {"x1^x2", 2, 10, 1024, true, 0},
        {"x1^x2", 2, -3, 0.125L, true, 0},
        {"x1^x2", 10, 5000, Inf, true, 0},            // overflow is an infinity, not a fault
        {"x1^x2", 10, -5000, 0, true, 0},             // the reciprocal of an infinity
        {"x1^x2", -2, Inf, 0, false, 0},              // an infinite exponent is no integer
        {"x1°3", -8, 0, 0, false, 0},
        {"x1°3", 8, 0, 2, true, 1e-15L},
        {"x1°2", 0, 0, 0, true, 0},
        {"x1°0", 8, 0, 0, false, 0},                  // degree 0 is never ok
        {"x1°2", Nan, 0, 0, false, 0},
        {"e^x1", 1, 0, std::exp(1.0L), true, 0},
        {"2^3^2", 0, 0, 64, true, 0},                 // left-associative: (2^3)^2
    };
    Pruefe(faelle, std::size(faelle));
}

TEST_F(Auswertung, OperatorenUndGanzzahlDivision)
{
    const Fall faelle[] = {
        {"7 div 2", 0, 0, 3, true, 0},
        {"-7 div 2", 0, 0, -3, true, 0},
        {"x1 div 2", -7, 0, -3, true, 0},
        {"x1 mod 2", -7, 0, -1, true, 0},
        {"2.5 div 1", 0, 0, 2, true, 0},              // ties to even
        {"3.5 div 1", 0, 0, 4, true, 0},
        {"7 div x1", 0.4L, 0, 0, false, 0},           // round(0.4) = 0
        {"7 mod 0", 0, 0, 0, false, 0},
        {"x1 div x2", INT32_MIN, -1, 0, false, 0},    // overflows 32 bits
        {"x1 mod x2", INT32_MIN, -1, 0, false, 0},
        {"x1 div x2", INT32_MIN, 1, INT32_MIN, true, 0},
        {"x1 div 2", 2147483647.4L, 0, 1073741823, true, 0},
        {"x1 div 2", 2147483648.0L, 0, 0, false, 0},  // beyond 32 bits
        {"x1 div 2", -1e30L, 0, 0, false, 0},
        {"x1 mod 2", Inf, 0, 0, false, 0},
        {"x1 div 2", Nan, 0, 0, false, 0},
        {"5 div x1", 0, Nan, 0, false, 0},
        {"x1/x2", 1, 0, 0, false, 0},
        {"(x1/x2)+5", 1, 0, 0, false, 0},             // a fault anywhere makes the whole term 0
        {"x1/x2", 1, 4, 0.25L, true, 0},
        {"x1-x2-3", 10, 4, 3, true, 0},               // (10-4)-3
        {"x1/x2/2", 12, 3, 2, true, 0},
        {"-x1^2", 3, 0, -9, true, 0},
        {"2*(-3)", 0, 0, -6, true, 0},
        {"2x1(x2+1)", 3, 4, 30, true, 0},
    };
    Pruefe(faelle, std::size(faelle));
}

TEST_F(Auswertung, VergleicheUndLogik)
{
    const Fall faelle[] = {
        {"1 and 2", 0, 0, 0, true, 0},                // only 1 counts as true
        {"1 and 1", 0, 0, 1, true, 0},
        {"0 or 0.5", 0, 0, 0, true, 0},
        {"x1 or 0", 1, 0, 1, true, 0},
        {"1 xor 1", 0, 0, 0, true, 0},
        {"1 xor 2", 0, 0, 1, true, 0},
        {"not(x1<x2)", 1, 2, 0, true, 0},
        {"not x1", 0, 0, 1, true, 0},
        {"x1<=x2", 2, 2, 1, true, 0},
        {"x1>=x2", 1, 2, 0, true, 0},
        {"x1<>x2", 1, 2, 1, true, 0},
        {"x1=x2", 0.1L, 0.1L, 1, true, 0},
        {"x1<x2", Nan, 1, 0, true, 0},
        {"x1<>x2", Nan, Nan, 1, true, 0},
        {"(x1<x2) and (x2<3)", 1, 2, 1, true, 0},
        {"x1<x2+1", 2, 2, 1, true, 0},                // + binds more strongly
    };
    Pruefe(faelle, std::size(faelle));
}

TEST_F(Auswertung, Standardfunktionen)
{
    const Fall faelle[] = {
        {"tan(pi/2)", 0, 0, 0, false, 0},
        {"tan(-pi/2)", 0, 0, 0, false, 0},
        {"tan(3*pi/2)", 0, 0, 0, false, 0},
        {"tan(pi/4)", 0, 0, 1, true, 1e-18L},
        {"TAN(90)", 0, 0, 0, false, 0},
        {"TAN(-270)", 0, 0, 0, false, 0},
        {"TAN(180)", 0, 0, 0, true, 1e-18L},
        {"cot(0)", 0, 0, 0, false, 0},
        {"cot(pi)", 0, 0, 0, false, 0},
        {"cot(pi/4)", 0, 0, 1, true, 1e-18L},
        {"COT(360)", 0, 0, 0, false, 0},
        {"COT(45)", 0, 0, 1, true, 1e-18L},
        {"SIN(30)", 0, 0, 0.5L, true, 1e-18L},
        {"COS(60)", 0, 0, 0.5L, true, 1e-18L},
        {"round(2.5)", 0, 0, 3, true, 0},
        {"round(x1)", -2.5L, 0, -2, true, 0},
        {"round(x1)", -2.7L, 0, -2, true, 0},
        {"round(2.4999)", 0, 0, 2, true, 0},
        {"gauss(x1)", -2.5L, 0, -3, true, 0},
        {"gauss(x1)", -3, 0, -3, true, 0},
        {"int(x1)", -2.5L, 0, -2, true, 0},
        {"frac(x1)", -2.5L, 0, -0.5L, true, 0},
        {"trunc(x1)", -2.9L, 0, -2, true, 0},
        {"trunc(x1)", 1e30L, 0, 0, false, 0},          // beyond 64 bits
        {"trunc(x1)", Inf, 0, 0, false, 0},
        {"trunc(x1)", Nan, 0, 0, false, 0},
        {"trunc(x1)", -9223372036854775808.0L, 0, -9223372036854775808.0L, true, 0},
        {"ln(0)", 0, 0, 0, false, 0},
        {"ln(e)", 0, 0, 1, true, 1e-18L},
        {"sqrt(x1)", -1, 0, 0, false, 0},
        {"sqrt(x1)", 2, 0, std::sqrt(2.0L), true, 0},
        {"abs(x1)", -3, 0, 3, true, 0},
        {"arcsin(1)", 0, 0, Pi / 2, true, 0},
        {"arcsin(x1)", -1, 0, -Pi / 2, true, 0},
        {"arcsin(x1)", 1.0000001L, 0, 0, false, 0},
        {"arccos(0)", 0, 0, Pi / 2, true, 0},
        {"arccos(x1)", -1, 0, Pi, true, 1e-18L},
        {"arccos(x1)", -0.5L, 0, 2 * Pi / 3, true, 1e-18L},
        {"ARCSIN(1)", 0, 0, 90, true, 0},
        {"ARCCOS(x1)", -1, 0, 180, true, 1e-15L},
        {"ARCCOS(x1)", 0, 0, 90, true, 0},
        {"ARCTAN(1)", 0, 0, 45, true, 1e-15L},
        {"Arsinh(x1)", 1, 0, std::asinh(1.0L), true, 1e-18L},
        {"Arcosh(x1)", 2, 0, std::acosh(2.0L), true, 1e-18L},
        {"Arcosh(x1)", 0.5L, 0, 0, false, 0},          // outside the domain
        {"Artanh(x1)", 0.5L, 0, std::atanh(0.5L), true, 1e-18L},
        {"Artanh(x1)", 1, 0, Inf, true, 0},
        {"Artanh(x1)", -1, 0, -Inf, true, 0},
        {"Artanh(x1)", 1.5L, 0, 0, false, 0},
        {"min(x1,x2)", 3, -2, -2, true, 0},
        {"max(x1,x2)", 3, -2, 3, true, 0},
        {"max(x1,(x2))", 3, 4, 4, true, 0},
        {"si(pi/2)", 0, 0, 1, true, 0},                // a prefix names the first function it begins
        {"a(-2)", 0, 0, 2, true, 0},
        {"exp(ln(x1))", 0, 0, 0, false, 0},
        {"g", 0, 0, 9.8062L, true, 0},
        {"pi", 0, 0, Pi, true, 0},
    };
    Pruefe(faelle, std::size(faelle));
}

TEST_F(Auswertung, UnbenutzteArgumenteLesenNullUndAnzeigeVariablenSindNichtOk)
{
    EXPECT_EQ(Werte("x0+xF").wert, 0.0L);
    TArgumente x{};
    x[15] = 5;
    x[10] = 2;
    EXPECT_EQ(Werte("xF*xA", x).wert, 10.0L);
    bool ok = true;
    EXPECT_EQ(TVariable("Weg", -1).Auswerten(x, ok), 0.0L);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TVariable("x", 16).Auswerten(x, ok), 0.0L);
    EXPECT_FALSE(ok);
}

TEST_F(Auswertung, AuswertenSetztOkNeu)
{
    // The flag is an output: a caller's earlier false does not stick.
    const auto t = LiesTerm("1+1");
    bool ok = false;
    EXPECT_EQ(t->Auswerten({}, ok), 2.0L);
    EXPECT_TRUE(ok);
}

TEST_F(Auswertung, BenannteKonstantenLesenIhrenSlotBeiJederAuswertung)
{
    Setze({{"K1", 2}, {"Regler", 5}});
    const auto t = LiesTerm("K1*Regler", termtest::Konstanten());
    bool ok = false;
    EXPECT_EQ(t->Auswerten({}, ok), 10.0L);
    termtest::Konstanten().KonstantenWerte[1] = 7; // a slider moved during the run
    EXPECT_EQ(t->Auswerten({}, ok), 14.0L);
    EXPECT_TRUE(ok);
    // The table refilled with fewer names: the slot reads 0 instead of running off the end.
    termtest::Konstanten().KonstantenWerte.resize(1);
    EXPECT_EQ(t->Auswerten({}, ok), 0.0L);
}

TEST_F(Auswertung, KonstantenDerSchaltungVerdeckenEingebaute)
{
    Setze({{"e", 3}, {"g", 10}, {"x1", 4}});
    EXPECT_EQ(termtest::BaumVon("e^2"), "(^ const:e@0 2/1)");
    EXPECT_EQ(Werte("e^2").wert, 9.0L);
    EXPECT_EQ(Werte("g").wert, 10.0L);
    EXPECT_EQ(Werte("x1").wert, 4.0L); // a constant block named x1 is a constant, not the input
    EXPECT_EQ(Werte("pi").wert, Pi);   // pi is never looked up
}

TEST(Term, KennungUndIstKonstant)
{
    EXPECT_EQ(TRationaleKonstante(3, 1).Kennung(), "3/1");
    EXPECT_EQ(TRationaleKonstante(-1, 1).Kennung(), "-1/1");
    EXPECT_EQ(TRationaleKonstante(INT32_MIN, 1).Kennung(), "-214748364");
    EXPECT_EQ(TReelleKonstante(1.5L).Kennung(), "1.50");
    EXPECT_EQ(TReelleKonstante(123.456L).Kennung(), "123.4");
    EXPECT_EQ(TReelleKonstante(-0.004L).Kennung(), "0.00");
    EXPECT_EQ(TBenannteKonstante("Geschwindigkeit", 0).Kennung(), "Geschwindi");
    EXPECT_EQ(TVariable("Grüntöne123", -1).Kennung(), "Grüntöne12"); // characters, not bytes
    EXPECT_EQ(LiesTerm("si(x1)")->Kennung(), "si");
    EXPECT_EQ(LiesTerm("x1+1")->Kennung(), "OpTerm");
    EXPECT_EQ(LiesTerm("x1^2")->Kennung(), "Potenz");
    EXPECT_EQ(LiesTerm("x1°2")->Kennung(), "Wurzel");

    EXPECT_TRUE(LiesTerm("2")->IstKonstant());
    EXPECT_TRUE(LiesTerm("2.5")->IstKonstant());
    EXPECT_TRUE(LiesTerm("pi")->IstKonstant());
    EXPECT_TRUE(LiesTerm("2^3")->IstKonstant());
    EXPECT_FALSE(LiesTerm("x1^3")->IstKonstant());
    EXPECT_FALSE(LiesTerm("2^x1")->IstKonstant());
    EXPECT_FALSE(LiesTerm("8°3")->IstKonstant());
    EXPECT_FALSE(LiesTerm("sin(2)")->IstKonstant());
    EXPECT_FALSE(LiesTerm("2+3")->IstKonstant());
    EXPECT_FALSE(LiesTerm("x1")->IstKonstant());
}

TEST(Term, EingebauteKonstanten)
{
    EXPECT_EQ(TBenannteKonstante("pi", -1).Festwert(), Pi);
    EXPECT_EQ(TBenannteKonstante("e", -1).Festwert(), std::exp(1.0L));
    EXPECT_EQ(TBenannteKonstante("g", -1).Festwert(), 9.8062L); // not 9.80665
    EXPECT_EQ(TBenannteKonstante("h", -1).Festwert(), 0.0L);
    bool ok = false;
    EXPECT_EQ(TRationaleKonstante(1, 0).Auswerten({}, ok), 0.0L);
    EXPECT_FALSE(ok);
}

TEST(Term, KurznamenWaehlenDieErsteFunktionDieSoBeginnt)
{
    // "A(" cannot come from a formula (a capital A-F before "(" gets a "*"), but the term takes it.
    TStandardFunktion arsinh("A", std::make_unique<TRationaleKonstante>(1, 1));
    bool ok = false;
    EXPECT_EQ(arsinh.Auswerten({}, ok), std::log(1 + std::sqrt(2.0L)));
    EXPECT_EQ(arsinh.Kennung(), "A");
    EXPECT_EQ(StelligkeitVon("m"), 2);
    EXPECT_EQ(StelligkeitVon("Ar"), 1);
    EXPECT_EQ(StelligkeitVon("sin;cos"), 0);
    EXPECT_EQ(StelligkeitVon(""), 0);
    EXPECT_EQ(termtest::MeldungVon("A(0)"), "Term: A syntaktisch nicht OK\n\runbekannter Bezeichner:A" + termtest::Bei("", "A(0)"));
}

TEST(Term, UnbekannteStandardfunktionWirdAbgelehnt)
{
    EXPECT_EQ(FehlerVon([] { TStandardFunktion("Sin", std::make_unique<TVariable>("x1", 1)); }),
              "Kennung Sin! nicht bekannt oder Subterm = nil");
    EXPECT_EQ(FehlerVon([] { TStandardFunktion("sin", nullptr); }), "Kennung sin! nicht bekannt oder Subterm = nil");
    EXPECT_EQ(FehlerVon([] { TStandardFunktion("max", std::make_unique<TVariable>("x1", 1)); }),
              "Kennung max! nicht bekannt oder Subterm = nil");
    EXPECT_EQ(FehlerVon([] { TStandardFunktion2("sin", std::make_unique<TVariable>("x1", 1), std::make_unique<TVariable>("x2", 2)); }),
              "Kennung sin! nicht bekannt oder Subterm = nil");
    EXPECT_EQ(FehlerVon([] { TStandardFunktion2("mi", std::make_unique<TVariable>("x1", 1), nullptr); }),
              "Kennung mi! nicht bekannt oder Subterm = nil");
}

TEST(Term, UnbekannterOperatorCodeIstNichtOk)
{
    TOperatorTerm t(std::make_unique<TRationaleKonstante>(1, 1), U'^', std::make_unique<TRationaleKonstante>(2, 1));
    bool ok = true;
    EXPECT_EQ(t.Auswerten({}, ok), 0.0L);
    EXPECT_FALSE(ok);
}

class Baumoperationen : public termtest::MitKonstanten {};

TEST_F(Baumoperationen, KopieIstUnabhaengig)
{
    Setze({{"K1", 3}});
    const char* formeln[] = {"K1*sin(x1)+x2^2", "x1°3-max(x1,x2)", "(x1<x2) and (1/x2>0)", "e^-x1+pi+g+1.5"};
    for (const char* f : formeln) {
        auto original = LiesTerm(f, termtest::Konstanten());
        const std::string baum = Baum(*original);
        auto kopie = original->Kopie();
        TArgumente x{};
        x[1] = 0.7L;
        x[2] = 1.9L;
        bool ok1 = false, ok2 = false;
        const long double w = original->Auswerten(x, ok1);
        original.reset();
        EXPECT_EQ(Baum(*kopie), baum) << f;
        EXPECT_EQ(kopie->Auswerten(x, ok2), w) << f;
        EXPECT_EQ(ok1, ok2);
    }
}

TEST_F(Baumoperationen, ErsetzeSetztJedesVorkommenEinzelnEin)
{
    const auto formel = LiesTerm("x1*x1+sin(x1)-x2^x1+x1°3");
    const std::string vorher = Baum(*formel);
    const TVariable muster("x1", 1);
    const auto ersatz = LiesTerm("x2+1");
    auto ergebnis = formel->Ersetze(muster, *ersatz);
    EXPECT_EQ(Baum(*ergebnis), "(+ (- (+ (* (+ var:x2@2 1/1) (+ var:x2@2 1/1)) (sin (+ var:x2@2 1/1))) "
                               "(^ var:x2@2 (+ var:x2@2 1/1))) (root3 (+ var:x2@2 1/1)))");
    EXPECT_EQ(Baum(*formel), vorher) << "the receiver stays unchanged";
    // Every returned tree is freed on its own: the replacement and the receiver survive it.
    ergebnis.reset();
    EXPECT_EQ(Baum(*ersatz), "(+ var:x2@2 1/1)");
    TArgumente x{};
    x[1] = 2;
    bool ok = false;
    EXPECT_EQ(formel->Auswerten(x, ok), 4 + std::sin(2.0L) - 0 + std::exp(std::log(2.0L) / 3));
}

TEST_F(Baumoperationen, ErsetzeVergleichtDieKennung)
{
    // A display variable (index -1) stands for a block's output in an equation.
    const auto formel = LiesTerm("2*x1+x2");
    auto gleichung = formel->Ersetze(TVariable("x1", 1), TVariable("Weg", -1));
    EXPECT_EQ(Baum(*gleichung), "(+ (* 2/1 var:Weg@-1) var:x2@2)");
    // Same Kennung, other class: a named constant "x2" matches the variable x2.
    auto zwei = gleichung->Ersetze(TBenannteKonstante("x2", 0), TVariable("Zeit", -1));
    EXPECT_EQ(Baum(*zwei), "(+ (* 2/1 var:Weg@-1) var:Zeit@-1)");
    // "OpTerm" is the Kennung of every operator term: all of them match.
    auto alle = gleichung->Ersetze(*LiesTerm("1+1"), TVariable("y", -1));
    EXPECT_EQ(Baum(*alle), "var:y@-1");
}

} // namespace

namespace {

// The same tree built through the public constructors, which evaluate through the general
// routines instead of the specialised ones the parser builds.
TTermZeiger allgemein(const TTerm& t)
{
    if (auto* o = dynamic_cast<const TOperatorTerm*>(&t))
        return std::make_unique<TOperatorTerm>(allgemein(o->Links()), o->Op(), allgemein(o->Rechts()));
    if (auto* p = dynamic_cast<const TPotenz*>(&t))
        return std::make_unique<TPotenz>(allgemein(p->Argument()), allgemein(p->Exponent()));
    if (auto* w = dynamic_cast<const TWurzel*>(&t)) return std::make_unique<TWurzel>(allgemein(w->Argument()), w->Grad());
    if (auto* f = dynamic_cast<const TStandardFunktion*>(&t))
        return std::make_unique<TStandardFunktion>(f->Kennung(), allgemein(f->Argument()));
    if (auto* f = dynamic_cast<const TStandardFunktion2*>(&t))
        return std::make_unique<TStandardFunktion2>(f->Kennung(), allgemein(f->Argument1()), allgemein(f->Argument2()));
    return t.Kopie();
}

TEST_F(Auswertung, SpezialisierteAuswertungGleichtDerAllgemeinen)
{
    Setze({{"K1", 2.5L}, {"K2", 1e-4000L}});
    const char* formeln[] = {
        "K1*x1", "x1/K2", "K2-K1", "pi*x1", "x1-g", "e+x1", "K1^2", "x1^-K1",
        "x1+2", "2-x1", "x1*x2", "x1/x2", "x1/0", "3/x1", "x1/0.1", "x1+1E-4000", "x1 div x2", "x2 mod 3",
        "x1<x2", "x1<=2", "x1 and 1", "x1 or x2", "x1 xor x2", "x1=x2", "(x1+2)*(x2-3)/(x1*x1+1)",
        "x1^2", "x1^-3", "x1^0", "(x1+1)^64", "x1^65", "x1^-64", "x1^0.5", "sin(x1)", "ln(x1)", "sqrt(x2)",
        "round(x1)", "trunc(x1*1E20)", "TAN(x1)", "max(x1,x2)", "-x1^2", "x1°3",
    };
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    const long double werte[] = {0, -0.0L, 1, -1, 0.5L, -2.5L, 3, 90, 1e-3000L, 2147483647.5L, -1e300L, inf, -inf, Nan};
    for (const char* f : formeln) {
        const auto spezial = LiesTerm(f, termtest::Konstanten());
        const auto allg = allgemein(*spezial);
        ASSERT_EQ(Baum(*allg), Baum(*spezial));
        for (long double a : werte)
            for (long double b : werte) {
                TArgumente x{};
                x[1] = a;
                x[2] = b;
                bool ok1 = false, ok2 = true;
                const long double w1 = spezial->Auswerten(x, ok1);
                const long double w2 = allg->Auswerten(x, ok2);
                EXPECT_EQ(ok1, ok2) << f << " x1=" << static_cast<double>(a) << " x2=" << static_cast<double>(b);
                EXPECT_TRUE(w1 == w2 || (std::isnan(w1) && std::isnan(w2)))
                    << f << " x1=" << static_cast<double>(a) << " x2=" << static_cast<double>(b);
            }
    }
}

} // namespace

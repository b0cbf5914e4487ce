// Terms typeset: what each node kind shows (read as formula text), where brackets go, and the
// pieces that carry signs, symbols and sizes.

#include "TermHilfen.h"
#include "Testleinwand.h"

#include "listing/Satzbausteine.h"
#include "listing/Termsatz.h"

#include <gtest/gtest.h>

using namespace sim;
using listingtest::TTestleinwand;

namespace {

class Termsatz : public termtest::MitKonstanten {
protected:
    std::string Gezeigt(const TTerm& t) { return TermFolie(l, t, 10)->Klartext().Text; }
    std::string Gezeigt(const std::string& formel) { return Gezeigt(*LiesTerm(formel, termtest::Konstanten())); }
    std::vector<std::string> Gezeichnet(const TTerm& t)
    {
        l.Protokoll.clear();
        TStift stift{0, 0};
        TermFolie(l, t, 10)->Malen(l, stift);
        return l.Protokoll;
    }
    static TTermZeiger Var(int i) { return std::make_unique<TVariable>("x" + std::to_string(i), i); }
    static TTermZeiger Zahl(int z, int n = 1) { return std::make_unique<TRationaleKonstante>(z, n); }
    static TTermZeiger Op(TTermZeiger a, char32_t op, TTermZeiger b) { return TOperatorTerm::Neu(std::move(a), op, std::move(b)); }
    TTestleinwand l;
};

} // namespace

TEST_F(Termsatz, KlammernWoDerOperandSchwaecherBindetOderRechtsGleichStarkOhneAssoziativitaet)
{
    struct Fall { const char* formel; const char* gezeigt; };
    const Fall faelle[] = {
        {"x1*(x2+1)", "x1 * (x2 + 1)"},
        {"(x2+1)*x1", "(x2 + 1) * x1"},
        {"x1+x2*x3", "x1 + x2 * x3"},
        {"x1+(x2-x3)", "x1 + x2 - x3"},
        {"x1-(x2-x3)", "x1 - (x2 - x3)"},
        {"x1-(x2+x3)", "x1 - (x2 + x3)"},
        {"x1-x2-x3", "x1 - x2 - x3"},
        {"x1*(x2*x3)", "x1 * x2 * x3"},
        {"x1*(x2 mod 3)", "x1 * (x2 mod 3)"},
        {"x1*x2 mod x3", "x1 * x2 mod x3"},
        {"x1 div (x2*x3)", "x1 div (x2 * x3)"},
        {"x1 mod (x2 div x3)", "x1 mod (x2 div x3)"},
        {"(x1<2)*x2", "(x1 < 2) * x2"},
        {"x1<(x2<x3)", "x1 < (x2 < x3)"},
        {"(x1<x2)=x3", "(x1 < x2) = x3"},
        {"(x1>=x2) and (x2<>3)", "(x1 >= x2) and (x2 <> 3)"},
        {"x1<=x2 or x3", "(x1 <= x2) or x3"},
        {"x1 and x2 and x3", "x1 and x2 and x3"},
        {"x1 and (x2 and x3)", "x1 and x2 and x3"},
        {"x1 xor (x2 or x3)", "x1 xor (x2 or x3)"},
        {"x1+(x2<x3)", "x1 + (x2 < x3)"},
        {"-(x1+x2)", "-(x1 + x2)"},
        {"-x1*x2", "-x1 * x2"},
        {"-x1+x2", "-x1 + x2"},
        {"x1*(-x2)", "x1 * (-x2)"},
        {"x1+(-x2)", "x1 + (-x2)"},
        {"x1-(-3)", "x1 - (-3)"},
        {"x1 mod (-x2)", "x1 mod (-x2)"},
        {"x1<-x2", "x1 < -x2"},
        {"x1+(-x2*x3)", "x1 + (-x2 * x3)"},
        {"(x1+1)^2", "(x1 + 1)^(2)"},
        {"(x1^2)^3", "(x1^(2))^(3)"},
        {"(-x1)^2", "(-x1)^(2)"},
        {"x1^(2+x2)", "x1^(2 + x2)"},
        {"(x1/x2)^2", "(x1/x2)^(2)"},
        {"exp(x1)^2", "(e^(x1))^(2)"},
        {"1/2*x1", "(1/2) * x1"},
        {"x1/(x2+1)", "x1/(x2 + 1)"},
        {"x1/x2/x3", "(x1/x2)/x3"},
        {"x1 div (x2/x3)", "x1 div (x2/x3)"},
        {"sin(x1+1)", "sin(x1 + 1)"},
        {"si(x1)", "si(x1)"},
        {"sqrt(x1)", "sqrt(x1)"},
        {"sq(x1)", "sqrt(x1)"},
        {"abs(x1-1)", "abs(x1 - 1)"},
        {"(x1+1)°3", "(x1 + 1)°3"},
        {"exp(1)", "e"},
        {"exp(x1)", "e^(x1)"},
        {"e^x1", "e^(x1)"},
        {"max(x1,x2+1)", "max(x1, x2 + 1)"},
        {"pi*x1", "pi * x1"},
        {"1.5*x1", "1.5 * x1"},
        {"0.001", "0.001"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Gezeigt(f.formel), f.gezeigt) << f.formel;
}

TEST_F(Termsatz, KonstantenUndBausteineAusserhalbDesParsers)
{
    EXPECT_EQ(Gezeigt(TRationaleKonstante(4, 1)), "4");
    EXPECT_EQ(Gezeigt(TRationaleKonstante(0, 7)), "0");
    const TFolieZeiger halb = TermFolie(l, TRationaleKonstante(1, 2), 10);
    EXPECT_NE(dynamic_cast<const TSammelFolie*>(halb.get()), nullptr);
    EXPECT_EQ(halb->Klartext().Text, "1/2");
    EXPECT_TRUE(halb->Klartext().Bruch);
    // Negative numbers that a block builds (not the parser) start with a minus.
    EXPECT_EQ(Gezeigt(*Op(Var(1), U'+', std::make_unique<TReelleKonstante>(-2.5L))), "x1 + (-2.5)");
    EXPECT_EQ(Gezeigt(TPotenz(Zahl(-3), Zahl(2))), "(-3)^(2)");
    EXPECT_EQ(Gezeigt(TPotenz(Zahl(3, 4), Var(1))), "(3/4)^(x1)");
    EXPECT_EQ(Gezeigt(*Op(Var(1), U'*', Zahl(-3, 4))), "x1 * ((-3)/4)");
    // Maximum and minimum of the operator block, as the functions they are.
    EXPECT_EQ(Gezeigt(*Op(Op(Var(1), U'+', Var(2)), U'M', Var(3))), "max(x1 + x2, x3)");
    EXPECT_EQ(Gezeigt(TPotenz(Op(Var(1), U'm', Var(2)), Zahl(2))), "min(x1, x2)^(2)");
    EXPECT_EQ(Gezeigt(TVariable("dI1/dt", -1)), "dI1/dt");
    // Only the number 1 makes exp a bare e, not a constant that holds 1.
    Setze({{"K1", 1}});
    EXPECT_EQ(Gezeigt("exp(K1)"), "e^(K1)");
    EXPECT_EQ(Gezeigt(TStandardFunktion("exp", std::make_unique<TReelleKonstante>(1))), "e");
}

TEST_F(Termsatz, ZeichenUndSymbole)
{
    // pi and the comparisons without their own key are symbol-font glyphs.
    EXPECT_EQ(Gezeichnet(*LiesTerm("pi")), std::vector<std::string>{"Text 0,-13 π 10"});
    const std::vector<std::string> kleiner = Gezeichnet(*LiesTerm("x1<=2"));
    ASSERT_EQ(kleiner.size(), 3u);
    EXPECT_EQ(kleiner[1], "Text 17,-13 ≤ 10");
    for (const auto& [formel, zeichen] : std::vector<std::pair<std::string, std::string>>{
             {"x1>=2", "≥"}, {"x1<>2", "≠"}, {"x1*2", "·"}, {"x1-2", "−"}, {"x1 mod 2", "mod"}, {"x1 div 2", "div"}})
        EXPECT_EQ(Gezeichnet(*LiesTerm(formel))[1].substr(0, 12 + zeichen.size()), "Text 17,-13 " + zeichen) << formel;
    // The bare e of exp(1) is one text; exp(x1) raises its argument at 7 points.
    EXPECT_NE(dynamic_cast<const TAFolie*>(TermFolie(l, *LiesTerm("exp(1)"), 10).get()), nullptr);
    EXPECT_EQ(Gezeichnet(*LiesTerm("exp(x1)")), (std::vector<std::string>{"Text 0,-13 e 10", "Text 10,-18 x1 7"}));
}

TEST_F(Termsatz, NachbarnStehenEinFuenftelDerGroesseAuseinander)
{
    // x1 is 14 wide; 0.2 s = 3 pixels to the sign, 3 more to the right operand.
    EXPECT_EQ(Gezeichnet(*LiesTerm("x1+x2")),
              (std::vector<std::string>{"Text 0,-13 x1 10", "Text 17,-13 + 10", "Text 27,-13 x2 10"}));
    // A function's argument list follows its name at s / 8 (2 pixels), behind the bracket's lead.
    const TFolieZeiger sinus = TermFolie(l, *LiesTerm("sin(x1)"), 10);
    const auto& teile = dynamic_cast<const TSammelFolie&>(*sinus).Kinder();
    ASSERT_EQ(teile.size(), 2u);
    EXPECT_EQ(teile[1]->Box.LinkerRand, teile[0]->Box.RechterRand() + 2);
}

TEST_F(Termsatz, OperatorOhneZeichenMeldetSich)
{
    const TOperatorTerm fremd(Var(1), U'?', Var(2));
    EXPECT_EQ(termtest::FehlerVon([&] { TermFolie(l, fremd, 10); }), "unbekannter Operator");
    const TOperatorTerm tiefer(Var(1), U'+', std::make_unique<TOperatorTerm>(Var(2), U'~', Var(3)));
    EXPECT_EQ(termtest::FehlerVon([&] { TermFolie(l, tiefer, 10); }), "unbekannter Operator");
}

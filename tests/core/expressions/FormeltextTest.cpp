// The text routines that prepare formulas: classes, whole words, operator words, implicit
// multiplication, blanks, and input names replaced by variables.

#include "expressions/Formeltext.h"

#include <gtest/gtest.h>

using namespace sim;

namespace {

TEST(Formeltext, ZeichenKlassen)
{
    const struct {
        const char32_t* zeichen;
        int klasse;
    } faelle[] = {
        {U"0189ABCDEF", 1}, {U"abcw", 2}, {U"xyz", 3}, {U"(", 4}, {U")", 5},
        {U"!#$%&*+-/:<=>^|\u00A7\u00B0", 6}, {U";", 7}, {U" ,.GZ\u00E4\u00DF'\"?\t", 0},
    };
    for (const auto& f : faelle)
        for (const char32_t* c = f.zeichen; *c; ++c) EXPECT_EQ(ZeichenKlasse(*c), f.klasse) << static_cast<unsigned>(*c);
}

TEST(Formeltext, ErsetzeAlle)
{
    const struct {
        const char* alt;
        const char* neu;
        const char* text;
        bool ganzeWorte;
        const char* ergebnis;
    } faelle[] = {
        {"or", "|", "a or b", true, "a | b"},
        {"or", "|", "for x", true, "for x"},
        {"or", "|", "for x", false, "f| x"},
        {"Or", "|", "a or b", true, "a or b"},                  // case-sensitive
        {"x", "x1", "x+max(x,2)", true, "x1+max(x,2)"},        // a comma is no word boundary here
        {"x", "x1", "(x)*x^x;x", true, "(x1)*x1^x1;x1"},
        {"ab", "X", "abab", true, "abX"},                      // the start of the unscanned part counts
        {"a", "aa", "aaa", false, "aaaaaa"},                   // replaced text is not scanned again
        {"x", "y", "\u00A7x\u00B0", true, "\u00A7y\u00B0"},      // the codes § and ° are boundaries
        {"x", "y", "\u00E4x", true, "\u00E4x"},                  // an umlaut is not
        {"", "y", "abc", true, "abc"},
        {"abc", "y", "ab", true, "ab"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ErsetzeAlle(f.alt, f.neu, f.text, f.ganzeWorte), f.ergebnis) << f.text;
}

TEST(Formeltext, OperatorWorte)
{
    const struct {
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {"a div b mod c", "a : b % c"},
        {"x<=y", "x\u00A7y"},
        {"a>=b", "a$b"},
        {"a<>b", "a!b"},
        {"a and b or c xor d", "a & b | c # d"},
        {"not a", "1- a"},
        {"not(a)", "1-(a)"},
        {"divide modern android order notice", "divide modern android order notice"},
        {"x mod(y)", "x %(y)"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ErsetzeOperatorWorte(f.text), f.ergebnis) << f.text;
}

TEST(Formeltext, MalEinfuegen)
{
    const struct {
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {"2x", "2*x"},       {"3(a+b)", "3*(a+b)"}, {"(a)(b)", "(a)*(b)"}, {"x1(2)", "x1*(2)"},
        {"(a)2", "(a)*2"},   {"(a)b", "(a)*b"},     {"(a)x", "(a)*x"},     {"x(2)", "x*(2)"},
        {"max(1,2)", "max(1,2)"},                   {"2 x", "2 x"},        {"Ax", "A*x"},
        {"A1", "A1"},        {"2sin(x)", "2sin(x)"}, {"y(z)", "y*(z)"},     {"2\u00B0x", "2\u00B0x"},
        {"", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(MalEinfuegen(f.text), f.ergebnis) << f.text;
}

TEST(Formeltext, LeerraumEntfernen) { EXPECT_EQ(LeerraumEntfernen(" a b\r\nc\t "), "abc\t"); }

TEST(Formeltext, NamenDurchVariablenErsetzen)
{
    std::array<std::string, 16> namen{};
    namen[1] = "Weg";
    namen[2] = "v";
    namen[3] = "K1.2";
    namen[10] = "Zehn";
    const struct {
        const char* text;
        TNamensModus modus;
        const char* ergebnis;
    } faelle[] = {
        {"2*Weg+v2*v", TNamensModus::Formel, "2*x1+v2*x2"},  // v inside v2 stays
        {"max(Weg,v)", TNamensModus::Formel, "max(x1,x2)"},  // a comma is a boundary here
        {"K1.2^2-Zehn", TNamensModus::Formel, "x3^2-xA"},
        {"Wege+Weg", TNamensModus::Formel, "Wege+x1"},
        {"s := ' Weg ' + Weg", TNamensModus::Formel, "s := ' x1 ' + x1"},
        {"s := ' Weg ' + Weg", TNamensModus::Programm, "s := ' Weg ' + x1"},
        {"s := 'Wie weit? ' + Weg", TNamensModus::Programm, "s := 'Wie weit? ' + x1"}, // "?" stays
    };
    for (const auto& f : faelle) EXPECT_EQ(NamenDurchVariablenErsetzen(f.text, namen, f.modus), f.ergebnis) << f.text;

    // A later name never matches inside an earlier replacement.
    std::array<std::string, 16> verschachtelt{};
    verschachtelt[1] = "K";
    verschachtelt[2] = "x1";
    EXPECT_EQ(NamenDurchVariablenErsetzen("K+x1", verschachtelt, TNamensModus::Formel), "x1+x2");
}

} // namespace

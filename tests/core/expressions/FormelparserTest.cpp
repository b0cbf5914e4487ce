// LiesTerm: the trees it builds (precedence, associativity, leaves, preprocessing) and its
// messages, byte for byte.

#include "TermHilfen.h"

#include <cmath>

using namespace sim;
using termtest::BaumVon;
using termtest::Bei;
using termtest::MeldungVon;
using termtest::Werte;

namespace {

class Formelparser : public termtest::MitKonstanten {};

TEST_F(Formelparser, BaeumeFolgenRangUndLinksassoziativitaet)
{
    Setze({{"a", 1}, {"b", 2}, {"c", 3}, {"K1", 4}});
    const struct {
        const char* formel;
        const char* baum;
    } faelle[] = {
        {"-x1^2", "(* -1/1 (^ var:x1@1 2/1))"},             // the unary minus splits before the power
        {"-2*3", "(* -1/1 (* 2/1 3/1))"},
        {"2*(-3)", "(* 2/1 (* -1/1 3/1))"},
        {"a-b-c", "(- (- const:a@0 const:b@1) const:c@2)"},
        {"x1/x2/x3", "(/ (/ var:x1@1 var:x2@2) var:x3@3)"},
        {"x1^x2^x3", "(^ (^ var:x1@1 var:x2@2) var:x3@3)"},  // the power too associates to the left
        {"x1^-2", "(^ var:x1@1 (* -1/1 2/1))"},              // no additive split after "^"
        {"x1+x2*x3", "(+ var:x1@1 (* var:x2@2 var:x3@3))"},
        {"x1 mod 3 div 2", "(: (% var:x1@1 3/1) 2/1)"},
        {"1 and 2 or 3", "(| (& 1/1 2/1) 3/1)"},
        {"x1<x2 and x2<3", "(< (& (< var:x1@1 var:x2@2) var:x2@2) 3/1)"}, // and binds as weakly as <
        {"x1<=x2", "(\u00A7 var:x1@1 var:x2@2)"},
        {"x1\u00A7x2", "(\u00A7 var:x1@1 var:x2@2)"},        // the code typed directly
        {"x1>=x2", "($ var:x1@1 var:x2@2)"},
        {"x1<>x2", "(! var:x1@1 var:x2@2)"},
        {"not(x1<x2)", "(- 1/1 (< var:x1@1 var:x2@2))"},
        {"not x1 + 2", "(+ (- 1/1 var:x1@1) 2/1)"},
        {"2x1", "(* 2/1 var:x1@1)"},
        {"3(x1+1)", "(* 3/1 (+ var:x1@1 1/1))"},
        {"(x1)(x2)", "(* var:x1@1 var:x2@2)"},
        {"x1(2)", "(* var:x1@1 2/1)"},
        {"max(1,5)", "(max 1/1 5/1)"},
        {"ma(x1,min(x2,(3)))", "(ma var:x1@1 (min var:x2@2 3/1))"},
        {"e^x1", "(exp var:x1@1)"},
        {"e^x1^2", "(^ (exp var:x1@1) 2/1)"},
        {"x1\u00B03", "(root3 var:x1@1)"},
        {"x1\u00B00X1a", "(root26 var:x1@1)"},                  // the integer reader's hexadecimal prefix
        {"sin(x1)^2", "(^ (sin var:x1@1) 2/1)"},
        {"K1*sin(x1)+x2^2", "(+ (* const:K1@3 (sin var:x1@1)) (^ var:x2@2 2/1))"},
        {"xA+xF+x0", "(+ (+ var:xA@10 var:xF@15) var:x0@0)"},
        {"((x1))", "var:x1@1"},
        {"3", "3/1"},
        {"2147483647", "2147483647/1"},
        {"2147483648", "real:21474"},                         // too large for 32 bits: a real constant
        {"1.5", "real:1.50"},
        {"1E-5", "real:0.00"},
        {"1e5", "real:10000"},
        {"e", "const:e@-1"},
        {"g", "const:g@-1"},
        {"pi", "const:pi@-1"},
        {" x1 +\t2", "(+ var:x1@1 2/1)"},                   // only blanks are removed; the integer reader skips the tab
        // Every level preprocesses its own text: "<=" is a code inside the brackets only, once
        // the blank between its characters is gone.
        {"(x1< =x2)", "(\u00A7 var:x1@1 var:x2@2)"},
    };
    for (const auto& f : faelle) EXPECT_EQ(BaumVon(f.formel), f.baum) << f.formel;
}

TEST_F(Formelparser, ZahlenWerdenGenauGelesen)
{
    EXPECT_EQ(Werte("1E-5").wert, 1E-5L);
    EXPECT_EQ(Werte("0.1").wert, 0.1L);
    EXPECT_EQ(Werte("1/3").wert, 1.0L / 3);
    EXPECT_EQ(Werte("2147483648").wert, 2147483648.0L);
}

TEST_F(Formelparser, MeldungenSindByteGenau)
{
    Setze({{"a", 1}, {"b", 2}});
    const std::string nichtOk = " syntaktisch nicht OK\n\r";
    const struct {
        std::string formel;
        std::string meldung;
    } faelle[] = {
        {"", "Term-Angabe fehlt."},
        {"   ", "Term-Angabe fehlt."},
        {"*x1", "Term-Angabe fehlt." + Bei("", "*x1")},
        {"2*-3", "Term-Angabe fehlt." + Bei("2*", "-3")},     // the sign splits, leaving "2*"
        {"+5", "Term-Angabe fehlt." + Bei("", "+5")},
        {"sin()", "Term-Angabe fehlt." + Bei("sin(", ")")},
        {"a =< b", "Term-Angabe fehlt." + Bei("a =", "< b")}, // "=<" is no operator
        {"2*s+*3", "Term-Angabe fehlt." + Bei("2*s+", "*3")},
        {"(x1", "Term: (x1" + nichtOk + "Klammerung ungültig " + Bei("(x1", "")},
        {"x1)", "Term: x1)" + nichtOk + "Klammerung ungültig " + Bei("x1", ")")},
        // The text as written, not in its preprocessed form.
        {"1+(2 x1 div (3)", "Term: 1+(2 x1 div (3)" + nichtOk + "Klammerung ungültig " + Bei("1+(2 x1 div (3)", "")},
        {"(x1<=x2", "Term: (x1<=x2" + nichtOk + "Klammerung ungültig " + Bei("(x1<=x2", "")},
        {"(1).(2)", "Term: 1).(2" + nichtOk + "Klammerung ungültig " + Bei("(1", ").(2)")}, // the innermost sub-text
        {"q", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("", "q")},
        {"2*q+1", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("2*", "q+1")},
        {"2 * q + 1", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("2 * ", "q + 1")},
        {"1e-5", "Term: 1e" + nichtOk + "unbekannter Bezeichner:1e" + Bei("", "1e-5")},
        {"xE-1", "Term: xE-1" + nichtOk + "unbekannter Bezeichner:xE-1" + Bei("", "xE-1")},
        {"1,5", "Term: 1,5" + nichtOk + "unbekannter Bezeichner:1,5" + Bei("", "1,5")},
        {"x", "Term: x" + nichtOk + "unbekannter Bezeichner:x" + Bei("", "x")},
        {"Weg", "Term: Weg" + nichtOk + "unbekannter Bezeichner:Weg" + Bei("", "Weg")},
        {"1+sin(a.b)", "Term: a.b" + nichtOk + "unbekannter Bezeichner:a.b" + Bei("1+sin(", "a.b)")},
        {"Sin(x1)", "Term: Sin(x1)" + nichtOk + "Unbekannter Funktionsbezeichner: Sin" + Bei("", "Sin(x1)")},
        {"sinus(x1)", "Term: sinus(x1)" + nichtOk + "Unbekannter Funktionsbezeichner: sinus" + Bei("", "sinus(x1)")},
        {"sin;cos(x1)", "Term: sin;cos(x1)" + nichtOk + "Unbekannter Funktionsbezeichner: sin;cos" + Bei("", "sin;cos(x1)")},
        {"x1\u00B0(3)", "Term: x1\u00B0(3)" + nichtOk + "Grad einer Wurzel muss ganzzahlig sein." + Bei("x1\u00B0", "(3)")},
        {"x1\u00B01.5", "Term: x1\u00B01.5" + nichtOk + "Grad einer Wurzel muss ganzzahlig sein." + Bei("x1\u00B0", "1.5")},
        {"x1\u00B00X", "Term: x1\u00B00X" + nichtOk + "Grad einer Wurzel muss ganzzahlig sein." + Bei("x1\u00B0", "0X")},
        {"x1\u00B00X80000000", "Term: x1\u00B00X80000000" + nichtOk + "Grad einer Wurzel muss ganzzahlig sein." + Bei("x1\u00B0", "0X80000000")},
        {"max(1)", "Term: max(1)" + nichtOk + "Falsche Anzahl von Argumenten für max" + Bei("", "max(1)")},
        {"m(1)", "Term: m(1)" + nichtOk + "Falsche Anzahl von Argumenten für m" + Bei("", "m(1)")},
        {"sin(1,2)", "Term: sin(1,2)" + nichtOk + "Falsche Anzahl von Argumenten für sin" + Bei("", "sin(1,2)")},
        {"max(q)", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("max(", "q)")},          // the argument's fault first
        {"sin(1,q)", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("sin(1,", "q)")},
        {"sin(q,1)", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("sin(", "q,1)")},
        {"1+max(1,2,3)", "Term: 2,3" + nichtOk + "unbekannter Bezeichner:2,3" + Bei("1+max(1,", "2,3)")},
        {"2x+ q", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("2x+ ", "q")},   // after an inserted "*"
        {"1 and not q", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + Bei("1 and not ", "q")},
        {"\u00C4+1", "Term: \u00C4" + nichtOk + "unbekannter Bezeichner:\u00C4" + Bei("", "\u00C4+1")},
        {"1+\u00C4", "Term: \u00C4" + nichtOk + "unbekannter Bezeichner:\u00C4" + Bei("1+", "\u00C4")},
    };
    for (const auto& f : faelle) EXPECT_EQ(MeldungVon(f.formel), f.meldung) << f.formel;

    // The bytes themselves: line feed before carriage return, UTF-8 umlaut, the trailing blank.
    const std::string m = MeldungVon("(");
    const std::string erwartet = "Term: ( syntaktisch nicht OK\x0A\x0D" "Klammerung ung\xC3\xBCltig\x20"
                                 "\x0A\x0D" "bei Zeichen 2: (\xE2\x96\xB8";
    EXPECT_EQ(m, erwartet);
}

TEST_F(Formelparser, ZuTiefeVerschachtelungGibtEineMeldung)
{
    auto klammern = [](int n) { return std::string(static_cast<std::size_t>(n), '(') + "x1" + std::string(static_cast<std::size_t>(n), ')'); };
    const std::string zuTief = "Verschachtelung zu tief (mehr als 1000 Ebenen)";
    auto endetMit = [](const std::string& s, const std::string& ende) {
        const std::size_t zeile = s.rfind("\n\rbei Zeichen ");
        return zeile != std::string::npos && zeile >= ende.size() && s.compare(zeile - ende.size(), ende.size(), ende) == 0;
    };

    // The text itself is level 1: 999 brackets reach level 1000, the limit.
    EXPECT_EQ(BaumVon(klammern(999)), "var:x1@1");
    // The place is shown with at most 100 bytes of the text on either side.
    EXPECT_EQ(MeldungVon(klammern(1000)), "Term: x1" " syntaktisch nicht OK\n\r" + zuTief + "\n\rbei Zeichen 1001: …" +
                                              std::string(100, '(') + "▸x1" + std::string(98, ')') + "…");
    EXPECT_TRUE(endetMit(MeldungVon(klammern(5000)), zuTief));

    // Operator splits count as levels too: a sum of n terms reaches level n.
    auto summe = [](int n) {
        std::string s = "1";
        for (int i = 1; i < n; ++i) s += "+1";
        return s;
    };
    EXPECT_EQ(Werte(summe(1000)).wert, 1000.0L);
    EXPECT_TRUE(endetMit(MeldungVon(summe(1001)), zuTief));
    std::string funktionen = "x1";
    for (int i = 0; i < 3000; ++i) funktionen = "sin(" + funktionen + ")";
    EXPECT_TRUE(endetMit(MeldungVon(funktionen), zuTief));
}

TEST_F(Formelparser, LangeFormelnWerdenBegrenztUndGekuerztZitiert)
{
    // A message quotes the first 200 characters of the failing text.
    const std::string name(5000, 'q');
    const std::string m = MeldungVon("1+" + name);
    EXPECT_EQ(m, "Term: " + std::string(200, 'q') + "… syntaktisch nicht OK\n\runbekannter Bezeichner:" + std::string(200, 'q') +
                     "…\n\rbei Zeichen 3: 1+▸" + std::string(100, 'q') + "…");
    // 20000 nested brackets fail at the depth limit with a short message (every level is read in
    // place, not copied).
    const std::string tief = std::string(20000, '(') + "x1" + std::string(20000, ')');
    const std::string zuTief = MeldungVon(tief);
    EXPECT_LT(zuTief.size(), 600u);
    EXPECT_NE(zuTief.find("Verschachtelung zu tief"), std::string::npos);
    // Beyond the longest formula nothing is parsed.
    std::string lang = "1";
    while (lang.size() <= MaxFormellaenge) lang += "+1";
    EXPECT_EQ(MeldungVon(lang).rfind("Formel zu lang: " + std::to_string(lang.size()) + " Zeichen, höchstens 50000 (1+1+1", 0), 0u);
}

TEST_F(Formelparser, KonstantenNamenGeltenZurZeitDesLesens)
{
    EXPECT_EQ(MeldungVon("Weg*2"), "Term: Weg syntaktisch nicht OK\n\runbekannter Bezeichner:Weg" + termtest::Bei("", "Weg*2"));
    Setze({{"Weg", 21}});
    EXPECT_EQ(BaumVon("Weg*2"), "(* const:Weg@0 2/1)");
    EXPECT_EQ(Werte("Weg*2").wert, 42.0L);
}

} // namespace

#include "Blockhilfen.h"

#include "blocks/Konstante.h"
#include "blocks/Operator.h"

#include <cstdint>

using namespace blocktest;

namespace {

class Operator : public MitBloecken {
protected:
    // The operator block with text `op` on the constants a and b, initialised.
    long double Rechne(const std::string& op, const std::string& a, const std::string& b)
    {
        ka.Memo.Text = a;
        kb.Memo.Text = b;
        o.Memo.Text = op;
        schaltung.Initialisieren();
        return o.GetA();
    }
    void SetUp() override
    {
        MitBloecken::SetUp();
        Verbinde(ka, 1, o, 1);
        Verbinde(kb, 1, o, 2);
    }
    TKonstante& ka = Neu<TKonstante>("Ka");
    TKonstante& kb = Neu<TKonstante>("Kb");
    TOperator& o = Neu<TOperator>("O1");
};

} // namespace

TEST_F(Operator, Operatortabelle)
{
    struct Fall { const char* op; const char* a; const char* b; long double ergebnis; };
    const Fall faelle[] = {
        {"+", "2", "3", 5}, {"-", "2", "3", -1}, {"*", "2", "3", 6}, {"/", "3", "4", 0.75L},
        {"/", "3", "0", 0},                                   // division by 0 gives 0
        {"max", "2", "3", 3}, {"min", "2", "3", 2}, {"M", "-1", "-2", -1}, {"m", "-1", "-2", -2},
        {"<=", "2", "2", 1}, {"§", "2", "2", 1}, {"§", "3", "2", 0}, {">=", "1", "2", 0}, {"<>", "1", "2", 1},
        {"<", "1", "2", 1}, {">", "1", "2", 0}, {"=", "2", "2", 1},
        {"and", "1", "1", 1}, {"&", "1", "2", 0}, {"or", "0", "1", 1}, {"xor", "1", "1", 0}, {"#", "1", "0", 1},
        {"div", "7", "2", 3}, {"mod", "7", "2", 1}, {"div", "-7", "2", -3}, {"mod", "-7", "2", -1},
        {":", "7.6", "2.5", 4},                               // round(7.6) = 8, round(2.5) = 2
        {"div", "7", "0", 0}, {"mod", "7", "0.4", 0},         // divisor rounds to 0
        {"div", "10000000000", "3", 3333333333.0L},           // a 64-bit dividend
        {"mod", "10000000000", "7", 10000000000 % 7},
        {"div", "1E30", "3", 0},                              // dividend beyond 64 bits
        {"div", "3", "1E10", 0},                              // divisor beyond 32 bits
        {"div", "-9223372036854775808", "-1", 0},             // the smallest integer by -1
        {"mod", "-9223372036854775808", "-1", 0},
        {"div", "-9223372036854775808", "1", -9223372036854775807.0L - 1},
        {"+\n", "2", "3", 5}, {" max\r\n", "2", "3", 3}, {"mod\n", "7", "2", 1}, // the Return that ends typing
    };
    for (const auto& f : faelle) EXPECT_EQ(Rechne(f.op, f.a, f.b), f.ergebnis) << f.a << " " << f.op << " " << f.b;
}

TEST_F(Operator, FalscheEintraegeWerdenAbgelehnt)
{
    struct Fall { const char* text; const char* meldung; };
    const Fall faelle[] = {
        {"^", "Eintrag ^ in Operator O1 fehlerhaft"},
        {"", "Eintrag  in Operator O1 fehlerhaft"},
        {"++", "Eintrag ++ in Operator O1 fehlerhaft"},
        {"maximum", "Eintrag maximum in Operator O1 fehlerhaft"},
        {"?", "Eintrag ? in Operator O1 fehlerhaft"},
    };
    for (const auto& f : faelle) EXPECT_EQ(FehlerVon([&] { Rechne(f.text, "1", "2"); }), f.meldung);
}

TEST_F(Operator, OffenerEingangWirdGemeldet)
{
    auto& anzeige = testbloecke::Neu<testbloecke::TRekorder>(schaltung, "A1");
    Verbinde(o, 1, anzeige, 1);
    o.Memo.Text = "+";
    schaltung.Entfernen(&kb);
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Eingang 2 von Operator O1 offen");
}

TEST_F(Operator, UnbenannterOperatorStehtInDerGleichungSeinesLesers)
{
    auto& o2 = Neu<TOperator>("O2");
    o.Memo.Text = "*";
    o2.Memo.Text = "+";
    Verbinde(o, 1, o2, 1);
    Verbinde(kb, 1, o2, 2);
    schaltung.Initialisieren();
    ASSERT_TRUE(schaltung.Umbenennen(o, ""));
    TTextliste liste;
    o2.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, std::vector<std::string>{"O2 = [(+ (* var:Ka@-1 var:Kb@-1) var:Kb@-1)]"});
    EXPECT_TRUE(o2.SetztVoraus(&ka));
    EXPECT_FALSE(o.SetztVoraus(&o2));
}

// The Pascal subset: what programs compute, the compile messages, and the odd rules of the text
// compiler that existing models rely on.

#include "PascalTestHilfen.h"

#include "expressions/Formelparser.h"

#include <cmath>

using namespace sim;
using namespace pascaltest;

namespace {

using PascalProgramm = MitGlobalen;

TEST_F(PascalProgramm, Ergebnisse)
{
    const struct {
        const char* quelltext;
        long double ergebnis;
    } faelle[] = {
        {"begin Result:=1; end", 1},
        {"begin Result:=1; end.", 1},
        {"BEGIN Result:=1; END;", 1},                                  // the dispatch ignores case
        {"begin end", 0},                                              // the empty statement
        {"begin begin end; Result:=3; end", 3},
        {"var i: Integer; begin i:=2.5; Result:=i; end", 2},           // ties to even
        {"var i: Integer; begin i:=3.5; Result:=i; end", 4},
        {"var i: Integer; begin i:=-2.5; Result:=i; end", -2},
        {"var i: Integer; begin i:=2.6; Result:=i; end", 3},
        {"var b: real; begin b:=0.7; Result:=b; end", 1},              // "real" is a Boolean type
        {"var b: real; begin b:=0.5; Result:=b; end", 0},
        {"var x: Extended; begin x:=0.5; Result:=x; end", 0.5L},
        {"var i: Integer; begin Result:=7; for i:=5 to 1 do Result:=0; end", 7},
        {"var i: Integer; begin for i:=1 to 3 do Result:=Result+i; Result:=Result*10+i; end", 63},
        // The counter, not the slot, decides how often the body runs.
        {"var i,n: Integer; begin n:=0; for i:=1 to 3 do begin n:=n+1; i:=10; end; Result:=n; end", 3},
        {"var n: Integer; begin n:=0; while n<5 do n:=n+1; Result:=n; end", 5},
        {"var n: Integer; begin n:=1; repeat n:=n*2; n:=n+1; until n>20; Result:=n; end", 31},
        {"var n: Integer; begin n:=0; repeat n:=n+1; until 1; Result:=n; end", 1},
        // The two thresholds: "if" needs more than 0.5, "while" more than 0.
        {"begin if 0.3 then Result:=1 else Result:=2; end", 2},
        {"var n: Integer; begin n:=0; while 0.3*(1-n) do n:=n+1; Result:=n; end", 1},
        // The dangling else belongs to the inner if.
        {"var a,b: Integer; begin a:=1; b:=0; Result:=5; if a=1 then if b=1 then Result:=1 else Result:=2; end", 2},
        {"var a,b: Integer; begin a:=0; b:=0; Result:=5; if a=1 then if b=1 then Result:=1 else Result:=2; end", 5},
        {"begin if 1 then begin Result:=1; end else Result:=2; end", 1},
        {"begin Result:=17 div 5 * 10 + 17 mod 5; end", 32},
        {"begin Result:=(17)div(5); end", 3},
        {"begin Result:=100 DIV 5 div 2 Mod 3; end", 1},
        {"begin Result:=(1<2) and not (3<2); end", 1},
        {"begin { Result:=5; } Result:=1; // Result:=7\n end", 1},
        // Slots A … E work like 1 … 9: the 14th variable is xE.
        {"var a,b,c,d,e,f,g,h,i,j,k,l,m,n: Integer; begin m:=0; for n:=1 to 4 do m:=m+n; Result:=m*100+n; end", 1004},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.quelltext);
        TLauf lauf(f.quelltext);
        EXPECT_EQ(lauf.Ausfuehren(), f.ergebnis);
    }
}

TEST_F(PascalProgramm, GanzzahlenRundenOhneNegativeNull)
{
    TLauf lauf("var i: Integer; begin i:=-0.4; Result:=i; end");
    const long double wert = lauf.Ausfuehren();
    EXPECT_EQ(wert, 0);
    EXPECT_FALSE(std::signbit(wert));
}

TEST_F(PascalProgramm, DurchlaufbudgetBeendetJedeSchleife)
{
    TLauf lauf("var i, j: Integer; begin for i:=1 to 50 do for j:=1 to 50 do Result:=Result+1; end");
    // 3 outer and 50 + 50 + 17 inner iterations use up 120; then the inner and the outer loop end.
    lauf.kontext.Durchlaufbudget = 120;
    EXPECT_EQ(lauf.Ausfuehren(), 100 + 17);
    EXPECT_EQ(lauf.kontext.Durchlaufbudget, 0);
}

TEST_F(PascalProgramm, EingaengeHeissenWieIhreQuellen)
{
    TLauf lauf("var s: Integer; begin s:=Weg*2; Result:=s+A1.2; writeln('Weg=',Weg); end;", {{"Weg", 3.25L}, {"A1.2", 0.5L}});
    EXPECT_EQ(lauf.Ausfuehren(), 6.5L); // s holds 6.5 rounded to even
    // A name inside a quoted text stays.
    EXPECT_EQ(lauf.umgebung.zeilen, std::vector<std::string>{"Weg=3.25"});
}

TEST_F(PascalProgramm, VariablenBehaltenIhreWerte)
{
    TLauf lauf("var s: Integer; begin s:=s+1; if s>2 then Result:=s; end");
    EXPECT_EQ(lauf.Ausfuehren(), 0);
    EXPECT_EQ(lauf.Ausfuehren(), 0);
    EXPECT_EQ(lauf.Ausfuehren(), 3);
    EXPECT_EQ(lauf.Ausfuehren(), 4);
}

TEST_F(PascalProgramm, Writeln)
{
    TLauf lauf("var s: Integer; x: Extended; b: Boolean;\n"
               "begin s:=6; x:=2.5; b:=1;\n"
               "  writeln('Summe: ',s); writeln(x,'|',b,'|',s); b:=0; writeln(b);\n"
               "  writeln('a{b}c'); writeln(''); writeln(); x:=1/3; writeln(x);\n"
               "  writeln( 'Schritt', s ); writeln(' s = ' ,  x);\n"
               "end;");
    lauf.Ausfuehren();
    EXPECT_EQ(lauf.umgebung.zeilen, (std::vector<std::string>{"Summe: 6", "2.5|true|6", "false", "abc", "", "",
                                                              "0.333333333333333", "Schritt6", " s = 0.333333333333333"}));
}

TEST_F(PascalProgramm, WritelnOhneAusgabefeldSchreibtNichts)
{
    TLauf lauf("begin writeln('x'); Result:=1; end");
    lauf.kontext.Umgebung = nullptr;
    EXPECT_EQ(lauf.Ausfuehren(), 1);
    EXPECT_TRUE(lauf.umgebung.zeilen.empty());
}

TEST_F(PascalProgramm, Uebersetzungsfehler)
{
    const struct {
        const char* quelltext;
        std::string meldung;
    } faelle[] = {
        // The last statement before "end" needs its ";", and the character before "end" is dropped.
        {"begin Result:=1 end", "x0:=1 \"end\" fehlt"},
        {"begin Result:=1;end", "x0:=1 \"end\" fehlt"},
        {"Result:=1;", "\"begin\" fehlt"},
        {"begin Result:=1; end; end;", "end; zuviele \"end\""},
        {"begin writeln('a); end", "writeln('a);Apostrophe zuviel oder zuwenig"},
        {"begin Result:=1;; end", "Fehlerhafte Zuweisung: :Zuweisung fehlt."},
        {"begin result:=1; end", "Fehlerhafte Zuweisung: result:=1:Unbekannte Variable result"},
        {"begin Result 1; end", "Fehlerhafte Zuweisung: Result 1:\":=\" fehlt"},
        {"var s: Integer; begin s:=s+; end", "Fehlerhafte Zuweisung: s:=s+:Term-Angabe fehlt.\n\rbei Zeichen 3: s+\u25B8"},
        {"begin if Result>0 Result:=1; end", "\"then\" fehlt"},
        {"var i: Integer; begin for i:=1 do Result:=i; end", "\"to\" fehlt"},
        {"var i: Integer; begin for i:=1 to 2 Result:=i; end", "\"do\" fehlt"},
        {"begin while Result<1 Result:=1; end", "\"do\" fehlt"},
        {"var s: Integer begin s:=1; end", "Integer \"end\" fehlt"},
        {"begin for j:=1 to 2 do Result:=1; end", "Unbekannte Laufvariable j"},
        // A capital BEGIN is not counted by the splitter, so the "if" ends at the first ";"; the
        // dispatch takes "BEGIN x0:=1" as a block whose last four characters are dropped.
        {"begin if 1 then BEGIN Result:=1; Result:=2; END; end", "x \"end\" fehlt"},
        // Refused on purpose, with a message instead of an undefined program.
        {"begin case Result of 1: Result:=2; end; end", "\"case\" wird nicht unterstützt: case Result of 1: Result:=2; end"},
        {"var i: Integer; begin for i:=5 downto 1 do Result:=i; end",
         "\"downto\" wird nicht unterstützt, nur aufwärts zählende Schleifen mit \"to\": for i:=5 downto 1 do Result:=i"},
        // Items are cut at every comma, also inside quotes; blanks around an item do not make it
        // a name.
        {"begin writeln('a,b'); end", "Fehlerhafte Ausgabe: writeln('a,b'):\"'a\" ist weder ein Text in Apostrophen noch eine Variable"},
        {"var s: Integer; begin writeln('Summe: ', s t); end",
         "Fehlerhafte Ausgabe: writeln('Summe: ', s t):\"s t\" ist weder ein Text in Apostrophen noch eine Variable"},
        {"begin writeln('a', ); end", "Fehlerhafte Ausgabe: writeln('a', ):\"\" ist weder ein Text in Apostrophen noch eine Variable"},
        {"begin writeln(Result+1); end", "Fehlerhafte Ausgabe: writeln(Result+1):\"Result+1\" ist weder ein Text in Apostrophen noch eine Variable"},
        {"var a,b,c,d,e,f,g,h,i,j,k,l,m,n,o: Integer; begin end", "Zu viele Variablen in P1"},
    };
    for (const auto& f : faelle) EXPECT_EQ(UebersetzungsFehler(f.quelltext), f.meldung) << f.quelltext;
}

TEST_F(PascalProgramm, FormelfehlerInBedingungenKommenUnverpacktUndNennenDieNamen)
{
    std::string meldung;
    try {
        LiesTerm("Result>(1");
    } catch (const EFehler& e) {
        meldung = e.what();
    }
    ASSERT_EQ(meldung, "Term: Result>(1 syntaktisch nicht OK\n\rKlammerung ungültig \n\rbei Zeichen 10: Result>(1\u25B8");
    EXPECT_EQ(UebersetzungsFehler("begin if Result>(1 then Result:=1; end"), meldung);
    EXPECT_EQ(UebersetzungsFehler("begin while Result>(1 do Result:=1; end"), meldung);
    EXPECT_EQ(UebersetzungsFehler("var Weg: Integer; begin Weg:=2*Weg+*3; end"),
              "Fehlerhafte Zuweisung: Weg:=2*Weg+*3:Term-Angabe fehlt.\n\rbei Zeichen 7: 2*Weg+\u25B8*3");
}

TEST_F(PascalProgramm, HoechstensVierzehnEingaengeUndVariablen)
{
    const std::string zwoelf = "var a,b,c,d,e,f,g,h,i,j,k,l: Integer; begin Result:=E1+E2; end";
    EXPECT_EQ(UebersetzungsFehler(zwoelf, {"E1", "E2"}), "(kein Fehler)");
    EXPECT_EQ(UebersetzungsFehler(zwoelf, {"E1", "E2", "E3"}), "Zu viele Variablen in P1");
}

TEST_F(PascalProgramm, TiefeVerschachtelungGibtEineMeldung)
{
    const int tiefe = 10000;
    std::string bloecke, falls;
    for (int i = 0; i < tiefe; ++i) bloecke += "begin ";
    bloecke += "Result:=1; ";
    for (int i = 0; i < tiefe; ++i) bloecke += "end; ";
    for (int i = 0; i < tiefe; ++i) falls += "if 1 then ";
    const std::string meldung = "Programm zu tief verschachtelt (mehr als " + std::to_string(MaxAnweisungsTiefe) + " Ebenen)";
    EXPECT_EQ(UebersetzungsFehler(bloecke), meldung);
    EXPECT_EQ(UebersetzungsFehler("begin " + falls + "Result:=1; end"), meldung);

    // Just inside the limit a program still compiles and runs.
    std::string erlaubt;
    for (int i = 0; i < MaxAnweisungsTiefe - 2; ++i) erlaubt += "if 1 then ";
    TLauf lauf("begin " + erlaubt + "Result:=1; end");
    EXPECT_EQ(lauf.Ausfuehren(), 1);
}

TEST_F(PascalProgramm, LangeProgrammeWerdenUebersetzt)
{
    // 20,000 statements: the compile of a sequence must not copy the rest at every statement.
    std::string text = "var s: Integer; begin s:=0;";
    for (int i = 0; i < 20000; ++i) text += " s:=s+1; writeln('//');";
    text += " Result:=s; end;";
    TLauf lauf(text);
    lauf.kontext.Umgebung = nullptr;
    EXPECT_EQ(lauf.Ausfuehren(), 20000);
}

// Message processing every 100 statements or iterations; "Abbrechen" stops at the next check.
TEST_F(PascalProgramm, AbbrechenBeendetEndloseSchleifen)
{
    const struct {
        const char* quelltext;
        int abbrechenBeim;
        long double ergebnis;
    } faelle[] = {
        {"begin while 1 do Result:=Result+1; end", 3, 299},
        {"var n: Integer; begin repeat Result:=Result+1; until 0; end", 2, 199},
        {"var i: Integer; begin for i:=1 to 2000000000 do Result:=Result+1; end", 2, 199},
        // Statements and iterations count together, and the whole program stops at the first check
        // after "Abbrechen": the 100th count is the inner loop's 99th iteration.
        {"var i: Integer; begin while 1 do for i:=1 to 1000 do Result:=Result+1; end", 1, 98},
        // Loops that each end below 100 iterations are reached too (the four of them would run
        // 96 million times).
        {"var i, j, k, l: Integer; begin for i:=1 to 99 do for j:=1 to 99 do for k:=1 to 99 do "
         "for l:=1 to 99 do Result:=Result+1; end",
         1, 96},
        {"var i, j: Integer; begin for i:=1 to 99 do begin for j:=1 to 50 do Result:=Result+1; Result:=Result+1000; end; end",
         2, 3 * (50 + 1000) + 39},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.quelltext);
        TLauf lauf(f.quelltext);
        lauf.umgebung.abbrechenBeim = f.abbrechenBeim;
        EXPECT_EQ(lauf.Ausfuehren(), f.ergebnis);
    }
}

TEST_F(PascalProgramm, FolgenVerarbeitenNachJeder100stenAnweisungNachrichten)
{
    std::string text = "begin";
    for (int i = 0; i < 250; ++i) text += " Result:=Result+1;";
    text += " end";
    TLauf lauf(text);
    EXPECT_EQ(lauf.Ausfuehren(), 250);
    EXPECT_EQ(lauf.umgebung.nachrichten, 2);

    lauf.umgebung.abbrechenBeim = 3;
    EXPECT_EQ(lauf.Ausfuehren(), 350); // stopped after the 100th statement
}

} // namespace

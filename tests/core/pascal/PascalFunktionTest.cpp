// The Pascal function block in a circuit: inputs named by their sources, the variable store kept
// across evaluations, steps and runs, the block's messages, writeln into the run's output tab,
// Abbrechen during an endless program, the Pascal window's hand-over and the model-file children.

#include "../model/Testbloecke.h"

#include "blocks/Funktion.h"
#include "model/Gleichungsliste.h"
#include "pascal/PascalFunktion.h"
#include "Blocktypen.h"
#include "model/Blockfabrik.h"
#include "model/Gespeichert.h"

#include <map>

using namespace sim;
using namespace testbloecke;

namespace {

// The main window with the "Pascal-Ausgabe" memo.
class TPascalFakeFenster : public TFakeFenster {
public:
    using TFakeFenster::TFakeFenster;
    void PascalZeileAnhaengen(const std::string& zeile) override { pascalZeilen.push_back(zeile); }
    std::vector<std::string> pascalZeilen;
};

// A block with two outputs (A1.1 and A1.2), holding 4 and 7.
class TZweiAusgaenge : public TBauElement {
public:
    explicit TZweiAusgaenge(const std::string& name) : TBauElement(TypAggregierer, 0, 2, 10, 10, name) {}
    void Init() override
    {
        TBauElement::Init();
        A[1] = 4;
        A[2] = 7;
    }
};

class PascalFunktion : public ::testing::Test {
protected:
    PascalFunktion()
    {
        schaltung.Beobachten(&fenster);
        schaltung.MeldungenSetzen(&fenster);
        schaltung.LaufumgebungSetzen(&fenster);
    }
    void SetUp() override
    {
        Massstab() = TMassstab{};
        Protokoll().clear();
    }
    TPascalFunktion& Pascal(const std::string& text, const std::string& name = "P1")
    {
        auto& p = Neu<TPascalFunktion>(schaltung, 100, 10, name);
        p.Memo.Text = text;
        return p;
    }
    TDokument dokument;
    TPascalFakeFenster fenster{dokument};
    TSchaltung& schaltung = dokument.Schaltung();
};

TEST_F(PascalFunktion, NeuerBlock)
{
    auto& p = Neu<TPascalFunktion>(schaltung, 100, 10, "P1");
    EXPECT_EQ(p.Typ, 21);
    EXPECT_EQ(p.TypLabel.Beschriftung, "PascalFunktion P1");
    EXPECT_EQ(p.Memo.Text, "begin\r\n Result:=0;\r\nend;");
    EXPECT_EQ(p.AnzahlEingaenge, 1);
    EXPECT_EQ(p.Hilfekontext, 1064);
    EXPECT_EQ(p.MinBreite, Skaliere(110));
    EXPECT_TRUE(schaltung.Tab("Pascal-Ausgabe")->Sichtbar);
    schaltung.Initialisieren();
    EXPECT_EQ(p.GetA(), 0);
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"Eingang 1 der Funktion P1 ist nicht belegt"});
}

TEST_F(PascalFunktion, EingaengeHeissenWieDieAusgaengeDieSieSpeisen)
{
    auto& weg = Neu<TWert>(schaltung, "Weg", "1.5");
    auto& a1 = Neu<TZweiAusgaenge>(schaltung, "A1");
    auto& p = Pascal("begin Weg:=5; Result:=2*Weg+A1.2; writeln('Weg',Weg); end;");
    p.NeuerEingang();
    Verbinde(weg, 1, p, 1);
    Verbinde(a1, 2, p, 2);
    schaltung.Initialisieren();
    // Writing to an input has no lasting effect: the slot keeps reading its source.
    EXPECT_EQ(p.GetA(), 2 * 1.5L + 7);
    EXPECT_EQ(fenster.pascalZeilen, std::vector<std::string>{"Weg1.5"}); // a quoted name stays
}

TEST_F(PascalFunktion, VariablenZaehlenUeberSchritteUndLaeufeWeiter)
{
    auto& p = Pascal("var s: Integer;\r\nbegin\r\n  s:=s+1;\r\n  if s>2 then Result:=10*s;\r\nend;");
    Verbinde(Neu<TWert>(schaltung, "K1", "0"), 1, p, 1);
    auto& anzeige = Neu<TRekorder>(schaltung, "R1");
    Verbinde(p, 1, anzeige, 1);
    fenster.tEnde.text = "0.003";
    TSimulationslauf lauf(schaltung, fenster);
    lauf.Starten();
    lauf.Starten();
    // One evaluation at Init and one per step; "Result" keeps its value while it is not assigned.
    EXPECT_EQ(anzeige.werte, (std::vector<long double>{0, 0, 30, 40, 50, 60, 70, 80}));
}

TEST_F(PascalFunktion, JedeAnfrageFuehrtDasProgrammAus)
{
    auto& p = Pascal("begin writeln('x'); end;");
    Verbinde(Neu<TWert>(schaltung, "K1", "0"), 1, p, 1);
    auto& r1 = Neu<TRekorder>(schaltung, "R1");
    auto& r2 = Neu<TRekorder>(schaltung, "R2");
    Verbinde(p, 1, r1, 1);
    Verbinde(p, 1, r2, 1);
    fenster.tEnde.text = "0.001";
    TSimulationslauf(schaltung, fenster).Starten();
    EXPECT_EQ(fenster.pascalGeloescht, 1);
    EXPECT_EQ(fenster.pascalZeilen.size(), 4u); // two readers at Init and at the one step
}

TEST_F(PascalFunktion, NichtsDarausWirdGemerkt)
{
    auto& p = Pascal("var s: Integer; begin s:=s+1; Result:=s; end;");
    Verbinde(Neu<TWert>(schaltung, "K1", "0"), 1, p, 1);
    auto& f = Neu<TFunktion>(schaltung, 200, 10, "F1");
    Verbinde(p, 1, f, 1);
    schaltung.Initialisieren();
    // Two requests in one unchanged state: a function reading the program asks it each time.
    EXPECT_EQ(f.GetA(), 1);
    EXPECT_EQ(f.GetA(), 2);
    EXPECT_FALSE(p.CanRandomAccess(0));
}

class TListe : public TGleichungsListe {
public:
    void Schreibe(const std::string& text) override { zeile += text; }
    void SchreibeTerm(const TTerm* term) override { zeile += term ? "[" + term->Kennung() + "]" : "[]"; }
    void Integralzeichen(const TTerm*, const TTerm*) override { zeile += "S"; }
    void NeueZeile() override { zeilen.push_back(std::exchange(zeile, {})); }
    std::string zeile;
    std::vector<std::string> zeilen;
};

TEST_F(PascalFunktion, GleichungslisteNenntDasProgramm)
{
    auto& p = Pascal("begin Result:=1; end;");
    auto& f = Neu<TFunktion>(schaltung, 200, 10, "F1");
    f.Memo.Text = "2*x1";
    Verbinde(p, 1, f, 1);
    TListe liste;
    p.Ausgeben(liste);
    f.Ausgeben(liste);
    // A formula reading the block names it; the program text is never parsed as a formula.
    ASSERT_EQ(liste.zeilen.size(), 2u);
    EXPECT_EQ(liste.zeilen[0], "P1 = Pascal-Programm");
    EXPECT_EQ(p.AusgangsTerm()->Kennung(), "P1");
}

TEST_F(PascalFunktion, Meldungen)
{
    const std::string zwoelf = "var a,b,c,d,e,f,g,h,i,j,k,l: Integer; begin Result:=1; end;";
    const struct {
        const char* text;
        int eingaenge;
        std::string meldung;
    } faelle[] = {
        {zwoelf.c_str(), 2, "(kein Fehler)"},
        {zwoelf.c_str(), 3, "Zu viele Variablen in P1\n\r in PascalFunktion P1"},
        {"begin result:=1; end;", 1, "Fehlerhafte Zuweisung: result:=1:Unbekannte Variable result\n\r in PascalFunktion P1"},
        {"begin Result:=K1 end;", 1, "x0:=x1 \"end\" fehlt\n\r in PascalFunktion P1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        schaltung.AllesLoeschen();
        auto& k1 = Neu<TWert>(schaltung, "K1", "2");
        auto& p = Pascal(f.text);
        while (p.AnzahlEingaenge < f.eingaenge) p.NeuerEingang();
        for (int i = 1; i <= f.eingaenge; ++i) Verbinde(k1, 1, p, i);
        EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), f.meldung);
    }
}

TEST_F(PascalFunktion, OffenerEingang)
{
    auto& k1 = Neu<TWert>(schaltung, "K1", "2");
    auto& k2 = Neu<TWert>(schaltung, "K2", "3");
    auto& p = Pascal("var v: Extended; begin v:=v+1; Result:=K1*100+v*10+x3; end;");
    p.NeuerEingang();
    p.NeuerEingang();
    Verbinde(k1, 1, p, 1);
    Verbinde(k2, 1, p, 3);
    // Unused output: the message, then names stop at the open input; the declared variable still
    // gets a slot of its own after all inputs, and input 3 reads its source.
    schaltung.Initialisieren();
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"Eingang 2 der Funktion P1 ist nicht belegt"});
    EXPECT_EQ(p.GetA(), 200 + 10 + 3);
    EXPECT_EQ(p.GetA(), 200 + 20 + 3);
    // A used output with an open input stops the run.
    Verbinde(p, 1, Neu<TRekorder>(schaltung, "R1"), 1);
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Eingang 2 von PascalFunktion P1 offen");
}

TEST_F(PascalFunktion, AbbrechenBeendetEinEndlosesProgramm)
{
    auto& p = Pascal("begin while 1 do Result:=Result+1; end;");
    Verbinde(Neu<TWert>(schaltung, "K1", "0"), 1, p, 1);
    auto& anzeige = Neu<TRekorder>(schaltung, "R1");
    Verbinde(p, 1, anzeige, 1);
    TSimulationslauf lauf(schaltung, fenster);
    fenster.skript = [&] {
        if (fenster.nachrichten == 5) lauf.Abbrechen();
    };
    lauf.Starten();
    EXPECT_EQ(anzeige.werte, std::vector<long double>{499}); // stopped at the loop's fifth check, in Init
    EXPECT_FALSE(lauf.Aktiv());
}

TEST_F(PascalFunktion, AusDerBlockfabrik)
{
    AlleBlocktypenEintragen();
    const auto block = BlockErzeugen(21, 5, 6, "P7");
    ASSERT_NE(dynamic_cast<TPascalFunktion*>(block.get()), nullptr);
    EXPECT_EQ(block->TypLabel.Beschriftung, "PascalFunktion P7");
}

class TFensterAttrappe : public TPascalFenster {
public:
    bool Sichtbar() const override { return sichtbar; }
    void QuelltextSetzen(const std::string& t) override { text = t; }
    void Zeigen() override { sichtbar = true; }
    bool sichtbar = false;
    std::string text;
};

TEST_F(PascalFunktion, PascalFensterUebernimmtDenQuelltext)
{
    TFensterAttrappe attrappe;
    PascalBearbeitung(schaltung).Fenster = &attrappe;
    auto& p1 = Pascal("begin Result:=1; end;", "P1");
    auto& p2 = Pascal("begin Result:=2; end;", "P2");
    p1.EditorButtonClick();
    EXPECT_TRUE(attrappe.sichtbar);
    EXPECT_EQ(attrappe.text, "begin Result:=1; end;");
    // The open window keeps its text; only the target changes.
    p2.EditorButtonClick();
    EXPECT_EQ(attrappe.text, "begin Result:=1; end;");
    EXPECT_EQ(PascalBearbeitung(schaltung).Block, &p2);
    QuelltextUebernehmen(dokument, "begin Result:=3; end;");
    EXPECT_EQ(p2.Memo.Text, "begin Result:=3; end;");
    EXPECT_EQ(p1.Memo.Text, "begin Result:=1; end;");
    EXPECT_TRUE(dokument.Geaendert());
    // A deleted block is no target any more.
    schaltung.Entfernen(&p2);
    EXPECT_EQ(PascalBearbeitung(schaltung).Block, nullptr);
    QuelltextUebernehmen(dokument, "begin end;");
    PascalBearbeitung(schaltung).Fenster = nullptr;
}

class TKinder : public TGespeicherteKinder {
public:
    std::map<std::string, std::string, std::less<>> werte;
    bool Hat(std::string_view name) const override { return werte.find(name) != werte.end(); }
    std::string Text(std::string_view name) const override
    {
        const auto it = werte.find(name);
        return it == werte.end() ? std::string() : it->second;
    }
    std::vector<std::string> Alle(std::string_view name) const override { return {Text(name)}; }
};

TEST_F(PascalFunktion, ModelldateiKinder)
{
    auto& p = Pascal("var s: Integer;\r\nbegin s:=s+1; if s<>2 then Result:=s; end;");
    std::vector<std::string> zeilen;
    p.Store(zeilen);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].substr(0, 30), "  <PascalFunktion Typ=\"21\" Bez");
    EXPECT_EQ(zeilen[1], "    <Text>var s: Integer;\r\nbegin s:=s+1; if s" "kleinergroesser" "2 then Result:=s; end;</Text>");

    TKinder kinder;
    kinder.werte["Text"] = "begin Result:=K1+K2; end;";
    kinder.werte["Sources"] = "1;1";
    auto& gelesen = Neu<TPascalFunktion>(schaltung, 0, 0, "P2");
    gelesen.Laden(kinder);
    EXPECT_EQ(gelesen.Memo.Text, "begin Result:=K1+K2; end;");
    EXPECT_EQ(gelesen.AnzahlEingaenge, 2);
}

} // namespace

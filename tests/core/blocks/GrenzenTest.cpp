// Sizes a model file or a user gives have bounds far above real use: beyond them a German message
// names the size, before anything large is allocated or computed.

#include "Blockhilfen.h"

#include "blocks/Differenzierer.h"
#include "blocks/Konstante.h"
#include "model/Eigenschaften.h"
#include "output/Haupttabelle.h"
#include "output/Parameterlaeufe.h"
#include "persistence/Modelldatei.h"

using namespace blocktest;

namespace {

class Grenzen : public MitBloecken {
protected:
    // A model file with these block elements in its circuit section.
    static std::string Modell(const std::string& schaltung)
    {
        return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><Simulation><GrafikFormulare></GrafikFormulare>"
               "<Einstellungen tAnfang=\"0\" tEnde=\"1\" deltaT=\"0.1\" Trigger=\"1\"></Einstellungen><Schaltung>" +
               schaltung + "</Schaltung></Simulation>";
    }
    std::string LadefehlerVon(const std::string& schaltung)
    {
        TModellUmgebung umgebung;
        return FehlerVon([&] { ModellLesen(Modell(schaltung), "G.SML", dokument, umgebung); });
    }
    static std::string Werte(int n)
    {
        std::string text = "1";
        for (int i = 1; i < n; ++i) text += ";" + std::to_string(i + 1);
        return text;
    }
};

TEST_F(Grenzen, ModelFilesBeyondTheBoundsAreRefusedWithTheirSize)
{
    std::string ecken;
    for (std::size_t i = 0; i <= MaxElemente; ++i) ecken += "<Ecke Typ=\"0\" Bezeichner=\"\" X=\"0\" Y=\"0\"/>";
    const struct {
        std::string schaltung, meldung;
    } faelle[] = {
        // A fit over 2^31 values would ask for 32 GB.
        {"<Differenzierer Typ=\"7\" Bezeichner=\"D1\" X=\"1\" Y=\"1\"><AnzahlWerte>2147483647</AnzahlWerte></Differenzierer>",
         "Anzahl benutzter Werte 2147483647 ist zu groß (höchstens 100000)\n\rDifferenzierer Nr. 1 fehlerhaft gespeichert"},
        {"<Konstante Typ=\"1\" Bezeichner=\"K1\" X=\"1\" Y=\"1\"><Text>" + std::string(MaxTextlaenge + 1, '1') + "</Text></Konstante>",
         "Text mit 1000001 Zeichen, höchstens 1000000 sind möglich\n\rKonstante Nr. 1 fehlerhaft gespeichert"},
        {ecken, "Das Modell hat 20001 Elemente, höchstens 20000 sind möglich\n\rModell fehlerhaft gespeichert"},
        {"<Zeit Typ=\"4\" Bezeichner=\"Z" + std::string(300, 'z') + "1\" X=\"1\" Y=\"1\"></Zeit>",
         "Bezeichner mit 302 Zeichen, höchstens 200 sind möglich\n\rZeit Nr. 1 fehlerhaft gespeichert"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(LadefehlerVon(f.schaltung), f.meldung);
        EXPECT_EQ(schaltung.Anzahl(), 0);
    }
    // The largest history is accepted.
    EXPECT_EQ(LadefehlerVon("<Differenzierer Typ=\"7\" Bezeichner=\"D1\" X=\"1\" Y=\"1\"><AnzahlWerte>100000</AnzahlWerte></Differenzierer>"),
              "(kein Fehler)");
    EXPECT_EQ(dynamic_cast<TDifferenzierer&>(schaltung.Element(0)).AnzahlWerte, 100000);
}

TEST_F(Grenzen, TheUsersSizesHaveTheSameBounds)
{
    auto& d = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D1");
    TEigenschaften editor;
    d.GetEigenschaften(editor);
    editor.Schreiben("Anzahl benutzter Werte", "100001");
    EXPECT_EQ(FehlerVon([&] { d.SetEigenschaften(editor); }), "Anzahl benutzter Werte 100001 ist zu groß (höchstens 100000)");
    EXPECT_EQ(d.AnzahlWerte, 2);

    // A value list, and the runs of a sweep as the tables lay them out.
    auto& k1 = Erzeuge<TKonstante>(TypKonstante, "K1");
    k1.Memo.Text = Werte(TKonstante::MaxWerte + 1);
    Lauffelder("0", "1", "1");
    EXPECT_EQ(FehlerVon([&] { lauf.Starten(); }), "Konstante K1 hat mehr als 10000 Werte");
    k1.Memo.Text = Werte(100);
    auto& k2 = Erzeuge<TKonstante>(TypKonstante, "K2");
    k2.Memo.Text = Werte(100);
    EXPECT_EQ(FehlerVon([&] { ParameterLaeufe(schaltung); }), "(kein Fehler)");
    k2.Memo.Text = Werte(101);
    EXPECT_EQ(FehlerVon([&] { ParameterLaeufe(schaltung); }),
              "Die Wertreihen der Konstanten ergeben mehr als 10000 Läufe; so viele Spalten kann die Tabelle nicht zeigen");
}

// A block whose initialisation runs out of memory.
class TUnersaettlich : public TBauElement {
public:
    TUnersaettlich() : TBauElement(TypFunktion, 0, 1, 10, 10, "U1") {}
    void Init() override { throw std::bad_alloc(); }
};

TEST_F(Grenzen, ARunThatRunsOutOfMemorySaysSoInGerman)
{
    testbloecke::Neu<TUnersaettlich>(schaltung);
    Lauffelder("0", "1", "0.1");
    EXPECT_EQ(FehlerVon([&] { lauf.Starten(); }), "Nicht genug Speicher");
}

TEST_F(Grenzen, TheMainTableIsRefusedBeforeItsCellsAreMade)
{
    // A million tabulated steps for 5 runs of two table blocks: 12 columns of a million rows.
    auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
    k.Memo.Text = Werte(5);
    Erzeuge<TBauElement>(TypTabelle, "T1");
    Erzeuge<TBauElement>(TypTabelle, "T2");
    THaupttabelle& tabelle = Haupttabelle(schaltung);
    tabelle.TabelleTMinEdit.SetzeText("0");
    tabelle.TabelleTMaxEdit.SetzeText("1000");
    Lauffelder("0", "1000", "0.001");
    EXPECT_EQ(FehlerVon([&] { tabelle.Vorbereiten(schaltung); }),
              "Die Tabelle hätte 1000000 Zeilen und 12 Spalten, höchstens 10000000 Zellen sind möglich");
    tabelle.TabelleTMaxEdit.SetzeText("100");
    EXPECT_EQ(FehlerVon([&] { tabelle.Vorbereiten(schaltung); }), "(kein Fehler)");
    EXPECT_EQ(tabelle.Gitter.ColCount(), 12);
}

} // namespace

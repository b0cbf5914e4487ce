#include "Blockhilfen.h"

#include "blocks/Funktion.h"
#include "blocks/Integrierer.h"
#include "blocks/Konstante.h"
#include "blocks/Speicher.h"
#include "blocks/Zeit.h"

using namespace blocktest;

namespace {

class Funktion : public MitBloecken {
protected:
    TKonstante& Konstante(const std::string& name, const std::string& wert)
    {
        auto& k = Neu<TKonstante>(name);
        k.Memo.Text = wert;
        return k;
    }
};

} // namespace

TEST_F(Funktion, EingaengeHeissenXiOderWieIhreQuellen)
{
    auto& weg = Konstante("Weg", "3");
    auto& k2 = Konstante("K2", "5");
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.PlusLabelClick();
    Verbinde(weg, 1, f, 1);
    Verbinde(k2, 1, f, 2);
    struct Fall { const char* formel; long double wert; };
    const Fall faelle[] = {
        {"2*Weg", 6}, {"2x1", 6}, {"x1*x2", 15}, {"Weg div K2", 0}, {"K2 mod Weg", 2},
        {"x2 + K2", 10},          // a constant by name, from the table
        {"x3 + 1", 1}, {"x0", 0}, {"xA", 0}, // slots no input fills read 0
        {"ln(x1 - Weg)", 0},      // not defined: 0
        {"sqrt(x2 -\r\n 1)", 2},  // line breaks and blanks do not matter
    };
    for (const auto& f_ : faelle) {
        f.Memo.Text = f_.formel;
        schaltung.Initialisieren();
        EXPECT_EQ(f.GetA(), f_.wert) << f_.formel;
    }
}

TEST_F(Funktion, EntfernterEingangHinterlaesstKeinenWertImSlot)
{
    auto& k = Konstante("K1", "7");
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.PlusLabelClick();
    Verbinde(k, 1, f, 1);
    Verbinde(k, 1, f, 2);
    f.Memo.Text = "x1 + x2";
    schaltung.Initialisieren();
    EXPECT_EQ(f.GetA(), 14);
    f.Trennen(2);
    ASSERT_TRUE(f.DeleteVisualEingang(2));
    schaltung.Initialisieren();
    EXPECT_EQ(f.GetA(), 7) << "x2 reads 0 once its input is gone";
}

TEST_F(Funktion, FehlerMeldungen)
{
    auto& k = Konstante("K1", "1");
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    Verbinde(k, 1, f, 1);
    f.Memo.Text = "x1+";
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), termtest::FehlerVon([] { LiesTerm("x1+"); }) + "\n\r in Funktion F1");
    EXPECT_EQ(f.GetA(), 0) << "no formula: 0";
    // Input 2 is open while the output feeds nothing: a message, no failure.
    f.PlusLabelClick();
    f.Memo.Text = "x1";
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "(kein Fehler)");
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"Eingang 2 der Funktion F1 ist nicht belegt"});
    EXPECT_EQ(FehlerVon([&] { f.GetA(); }), "Eingang 2 von Funktion F1 offen");
    auto& leser = testbloecke::Neu<testbloecke::TRekorder>(schaltung, "A1");
    Verbinde(f, 1, leser, 1);
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Eingang 2 von Funktion F1 offen");
}

TEST_F(Funktion, FormelfehlerNennenDieFormelWieGeschrieben)
{
    auto& s = Konstante("s", "1");
    auto& weg = Konstante("Weg", "2");
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.PlusLabelClick();
    Verbinde(s, 1, f, 1);
    Verbinde(weg, 1, f, 2);
    const std::string nichtOk = " syntaktisch nicht OK\n\r";
    const struct {
        const char* formel;
        std::string meldung;
    } faelle[] = {
        {"sin(s", "Term: sin(s" + nichtOk + "Klammerung ungültig " + termtest::Bei("sin(s", "")},
        {"2*s+*3", "Term-Angabe fehlt." + termtest::Bei("2*s+", "*3")},
        {"Weg * (s + q)", "Term: q" + nichtOk + "unbekannter Bezeichner:q" + termtest::Bei("Weg * (s + ", "q)")},
        {"2s and Wge", "Term: Wge" + nichtOk + "unbekannter Bezeichner:Wge" + termtest::Bei("2s and ", "Wge")},
        {"x1 +\r\n Weg)", "Term: x1 +\r\n Weg)" + nichtOk + "Klammerung ungültig " + termtest::Bei("x1 +\r\n Weg", ")")},
    };
    for (const auto& fall : faelle) {
        f.Memo.Text = fall.formel;
        EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), fall.meldung + "\n\r in Funktion F1") << fall.formel;
    }
}

TEST_F(Funktion, EingaengeHinzufuegenUndEntfernen)
{
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    const int hoehe = f.Hoehe;
    EXPECT_EQ(f.PlusLabel.Oben, Skaliere(30));
    for (int i = 0; i < 12; ++i) f.PlusLabelClick();
    EXPECT_EQ(f.AnzahlEingaenge, 10) << "the eleventh click does nothing";
    EXPECT_EQ(f.Hoehe, hoehe + 9 * Skaliere(15));
    EXPECT_EQ(f.PlusLabel.Oben, Skaliere(165));

    auto& k = Konstante("K1", "1");
    Verbinde(k, 1, f, 5);
    TEingang* fuenfter = f.Eingaenge[5].get();
    EXPECT_FALSE(f.DeleteVisualEingang(1)) << "never input 1";
    EXPECT_FALSE(f.DeleteVisualEingang(5)) << "never a connected input";
    EXPECT_FALSE(f.DeleteVisualEingang(11));
    ASSERT_TRUE(f.DeleteVisualEingang(3));
    EXPECT_EQ(f.AnzahlEingaenge, 9);
    EXPECT_EQ(f.Eingaenge[4].get(), fuenfter) << "the inputs below move up";
    EXPECT_EQ(fuenfter->Nummer, 4);
    EXPECT_EQ(fuenfter->Oben, Skaliere(60));
    EXPECT_EQ(f.Eingaenge[10], nullptr);
    EXPECT_NE(f.AbgehaengterAnschluss, nullptr) << "parked until the mouse event is over";
    EXPECT_EQ(f.Hoehe, hoehe + 8 * Skaliere(15));
    EXPECT_EQ(f.PlusLabel.Oben, Skaliere(150));
    EXPECT_EQ(f.Quellblock(4), &k);
}

TEST_F(Funktion, ZukunftUndWahlfreierZugriff)
{
    Lauffelder("0", "10", "0.5");
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& k = Konstante("K1", "3");
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.PlusLabelClick();
    Verbinde(z, 1, f, 1);
    Verbinde(k, 1, f, 2);
    f.Memo.Text = "K1*Z1";
    schaltung.Initialisieren();
    EXPECT_TRUE(f.Vorausberechenbar);
    EXPECT_EQ(f.GetfutA(4), 6);

    auto& g = Erzeuge<TFunktion>(TypFunktion, "F2");
    g.PlusLabelClick();
    Verbinde(f, 1, g, 1);
    schaltung.Initialisieren();
    EXPECT_FALSE(g.Vorausberechenbar) << "input 2 open";
    auto& s = Erzeuge<TSpeicher>(TypSpeicher, "S1");
    Verbinde(s, 1, g, 2);
    Verbinde(z, 1, s, 1);
    schaltung.Initialisieren();
    EXPECT_FALSE(g.CanRandomAccess(0)) << "a state block cannot look ahead";
}

TEST_F(Funktion, GleichungMitUnbenanntemVorgaenger)
{
    auto& weg = Konstante("Weg", "3");
    auto& f1 = Erzeuge<TFunktion>(TypFunktion, "F1");
    auto& f2 = Erzeuge<TFunktion>(TypFunktion, "F2");
    auto& i = Erzeuge<TIntegrierer>(TypIntegrierer, "I1");
    Verbinde(weg, 1, f1, 1);
    Verbinde(f1, 1, i, 1);
    Verbinde(i, 1, f2, 1);
    f1.Memo.Text = "2*Weg";
    f2.Memo.Text = "sin(I1)";
    schaltung.Initialisieren();
    TTextliste liste;
    f1.Ausgeben(liste);
    f2.Ausgeben(liste);
    ASSERT_TRUE(schaltung.Umbenennen(f1, "")) << "it feeds no function and no output block";
    Verbinde(f1, 1, i, 2);
    i.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen[0], "F1 = [(* 2/1 var:Weg@-1)]");
    EXPECT_EQ(liste.Zeilen[1], "F2 = [(sin var:I1@-1)]");
    EXPECT_NE(liste.Zeilen[2].find(" dt  + [(* 2/1 var:Weg@-1)]"), std::string::npos) << liste.Zeilen[2];
}

TEST_F(Funktion, LadenLegtDieEingaengeDerQuellenlisteAn)
{
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.Memo.Text = "x1 < x2\nand x3 > 0";
    std::vector<std::string> zeilen;
    f.Store(zeilen);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1], "    <Text>x1 kleiner x2\r\nand x3 groesser 0</Text>");

    auto& g = Erzeuge<TFunktion>(TypFunktion, "F2");
    TKinder kinder(zeilen);
    kinder.kinder_.emplace_back("Sources", "1;0;4.2");
    g.Laden(kinder);
    EXPECT_EQ(g.Memo.Text, "x1 < x2\r\nand x3 > 0");
    EXPECT_EQ(g.AnzahlEingaenge, 3);
    g.Laden(kinder);
    EXPECT_EQ(g.AnzahlEingaenge, 3) << "reading again adds nothing";
}

TEST_F(Funktion, ZehnterEingangHeisstXA)
{
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    for (int i = 2; i <= 10; ++i) f.PlusLabelClick();
    for (int i = 1; i <= 10; ++i) Verbinde(Konstante("C" + std::to_string(i), std::to_string(i)), 1, f, i);
    struct Fall { const char* formel; long double wert; };
    const Fall faelle[] = {{"xA", 10}, {"C10", 10}, {"x9*C1", 9}, {"x1 + xA*C10", 101}};
    for (const auto& f_ : faelle) {
        f.Memo.Text = f_.formel;
        schaltung.Initialisieren();
        EXPECT_EQ(f.GetA(), f_.wert) << f_.formel;
    }
}

// Model files with the program's blocks: a round trip through every block type, the exact lines of
// a small model, the road of a run reloaded and run headless, and the example models.

#include "Dateibloecke.h"

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "persistence/Modelldatei.h"
#include "base/Zahltext.h"
#include "blocks/Aggregierer.h"
#include "blocks/Gleichung.h"
#include "blocks/Tafel.h"
#include "blocks/Verfahrensbefehle.h"
#include "model/Simulationslauf.h"
#include "native/Nativuebersetzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

using namespace dateibloecke;
namespace fs = std::filesystem;

namespace {

class Modelle : public MitOrdner<MitSchaltung> {
protected:
    Modelle() : MitOrdner("sim_modelle_") {}
    void SetUp() override
    {
        MitOrdner::SetUp();
        AlleBlocktypenEintragen();
        Fensterliste(schaltung).Leeren();
        Fensterliste(schaltung).EingebauteAnlegen();
    }
    void TearDown() override
    {
        Fensterliste(schaltung).Leeren();
        MitOrdner::TearDown();
    }
    TBauElement& Block(int typ, int x, int y, const std::string& name)
    {
        return schaltung.Hinzufuegen(BlockErzeugen(typ, x, y, name));
    }
    static void Text(TBauElement& b, const std::string& text)
    {
        static_cast<TEditierbaresElement&>(b).Memo.Text = text;
        b.Resizing();
    }
    // The text of the circuit written, read into a fresh circuit and written again.
    std::pair<std::string, std::string> Rundreise()
    {
        const std::string erster = ModellText(dokument, umgebung);
        TDokument zweites;
        Fensterliste(zweites.Schaltung()).EingebauteAnlegen();
        ModellLesen(erster, "M.SML", zweites, umgebung);
        return {erster, ModellText(zweites, umgebung)};
    }

    TFakeModellUmgebung umgebung;
};

TEST_F(Modelle, RoundTripThroughEveryBlockTypeIsByteIdentical)
{
    auto& k = Block(TypKonstante, 40, 80, "K1");
    Text(k, "2;3\r\n(x<3)");
    auto& o = Block(TypOperator, 160, 80, "O1");
    Text(o, "*");
    auto& f = Block(TypFunktion, 300, 80, "F1");
    f.NeuerEingang();
    f.NeuerEingang();
    f.NeuerEingang();
    Text(f, "K1*Z1+x3 & \"s\"");
    f.Breite += 40; // enlarged
    f.Hoehe += 25;
    auto& z = Block(TypZeit, 40, 200, "Z1");
    auto& s = Block(TypSpeicher, 160, 200, "S1");
    auto& i = Block(TypIntegrierer, 300, 200, "I1");
    auto& d = Block(TypDifferenzierer, 440, 200, "D1");
    auto& zg = Block(TypZeitGraph, 580, 80, "Z2");
    auto& xy = Block(TypXYGraph, 580, 200, "X1");
    auto& a = Block(TypAnzeige, 580, 320, "A1");
    a.Breite += 30;
    auto& kw = Block(TypKennwerte, 440, 320, "K2");
    Verbinde(k, 1, o, 1); // O1 input 2 open
    Verbinde(k, 1, f, 1);
    Verbinde(z, 1, f, 2);
    Verbinde(o, 1, f, 4); // F1 input 3 open
    Verbinde(f, 1, s, 1);
    Verbinde(s, 1, i, 1);
    Verbinde(k, 1, i, 2);
    Verbinde(i, 1, d, 1);
    Verbinde(d, 1, zg, 1);
    Verbinde(z, 1, xy, 1);
    Verbinde(i, 1, xy, 2);
    Verbinde(i, 1, a, 1);
    Verbinde(d, 1, kw, 1);
    for (int typ : {TypKonstante, TypOperator, TypFunktion, TypZeit, TypSpeicher, TypIntegrierer, TypDifferenzierer,
                    TypZeitGraph, TypXYGraph, TypAnzeige, TypKennwerte})
        EXPECT_TRUE(BlocktypBekannt(typ)) << typ;
    // Every further type the program builds (tables, Pascal functions, ...), fed by K1.
    std::set<int> vorhanden;
    for (const auto& b : schaltung.Elemente()) vorhanden.insert(b->Typ);
    int x = 40;
    for (int typ = 0; typ < AnzahlTypen; ++typ) {
        if (!BlocktypBekannt(typ) || vorhanden.count(typ)) continue;
        auto& weiterer = Block(typ, x, 440, Kennbuchstabe(typ) + std::string("9"));
        x += 120;
        if (weiterer.AnzahlEingaenge > 0) Verbinde(k, 1, weiterer, 1);
    }

    const auto [erster, zweiter] = Rundreise();
    EXPECT_EQ(zweiter, erster);
    for (int typ = 0; typ < AnzahlTypen; ++typ) {
        if (BlocktypBekannt(typ)) {
            EXPECT_NE(erster.find("  <" + XmlName(typ) + " Typ="), std::string::npos) << typ;
        }
    }
    EXPECT_NE(erster.find("    <Sources>1;4;0;2</Sources>\r\n"), std::string::npos) << erster;
    EXPECT_NE(erster.find("    <Sources>1;0</Sources>\r\n"), std::string::npos);
    EXPECT_NE(erster.find("<Text>2;3\r\n(xkleiner3)</Text>"), std::string::npos);
    EXPECT_NE(erster.find("<Text>K1*Z1+x3 &amp; &quot;s&quot;</Text>"), std::string::npos);
}

TEST_F(Modelle, ExactLinesOfASmallModel)
{
    Text(Block(TypKonstante, 40, 80, "K1"), "4.2");
    Block(TypZeit, 40, 160, "Z1");
    auto& f = Block(TypFunktion, 160, 80, "F1");
    f.NeuerEingang();
    f.NeuerEingang();
    Verbinde(schaltung.Element(0), 1, f, 1);
    Verbinde(schaltung.Element(1), 1, f, 3);
    const std::vector<std::string> zeilen = ModellZeilen(dokument, umgebung);
    const std::vector<std::string> erwartet = {
        "<Schaltung>",
        R"(  <Konstante Typ="1" Bezeichner="K1" X="40" Y="80">)",
        "    <Text>4.2</Text>",
        "  </Konstante>",
        "",
        R"(  <Zeit Typ="4" Bezeichner="Z1" X="40" Y="160">)",
        "  </Zeit>",
        "",
        R"(  <Funktion Typ="3" Bezeichner="F1" X="160" Y="80">)",
        "    <Text>x1</Text>",
        "    <Sources>1;0;2</Sources>",
        "  </Funktion>",
        "",
        "</Schaltung>",
        "</Simulation>",
    };
    ASSERT_GE(zeilen.size(), erwartet.size());
    EXPECT_EQ(std::vector<std::string>(zeilen.end() - static_cast<long>(erwartet.size()), zeilen.end()), erwartet);
}

TEST_F(Modelle, TheRoadOfARunReloadedRunsHeadlessToItsValue)
{
    // K1 and Z1 into F1 = K1*Z1, into the integrator I1, into a time graph.
    auto& k = Block(TypKonstante, 40, 40, "K1");
    Text(k, "2");
    auto& z = Block(TypZeit, 40, 120, "Z1");
    auto& f = Block(TypFunktion, 160, 40, "F1");
    f.NeuerEingang();
    Text(f, "K1*Z1");
    auto& i = Block(TypIntegrierer, 300, 40, "I1");
    auto& g = Block(TypZeitGraph, 440, 40, "Z2");
    Verbinde(k, 1, f, 1);
    Verbinde(z, 1, f, 2);
    Verbinde(f, 1, i, 1);
    Verbinde(i, 1, g, 1);
    dokument.Laufeinstellungen().tEnde = "1";
    dokument.Laufeinstellungen().deltaT = "0.1";
    const fs::path datei = ordner / "Weg.SML";
    Speichern(datei.string(), dokument, umgebung);

    ASSERT_EQ(Stapel({"--batch", datei.string()}), 0) << fehler.str();
    EXPECT_EQ(aus.str(), "K1 = 2\nZ1 = 1\nF1 = 2\nI1 = 0.9\n");
    EXPECT_EQ(fehler.str(), "");
}

TEST_F(Modelle, CornersKeepTheWiringAndPassTheirSourceOn)
{
    // K1 -> corner -> corner -> F1: a wire bent twice. A stored width does not enlarge a corner.
    const std::string datei = Zeilen({
        R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
        "<Simulation>",
        "<GrafikFormulare>",
        "</GrafikFormulare>",
        "",
        R"(<Einstellungen tAnfang="0" tEnde="1" deltaT="0.5" Trigger="1" TabTMin="0" TabTMax="1">)",
        "    <SchriftGroesse>8</SchriftGroesse>",
        "    <GraphPenWidth>2</GraphPenWidth>",
        "</Einstellungen>",
        "",
        "<Schaltung>",
        R"(  <Konstante Typ="1" Bezeichner="K1" X="40" Y="40">)",
        "    <Text>2</Text>",
        "  </Konstante>",
        "",
        R"(  <Ecke Typ="0" Bezeichner="" X="140" Y="48" Width="80">)",
        "    <Sources>1</Sources>",
        "  </Ecke>",
        "",
        R"(  <Ecke Typ="0" Bezeichner="" X="140" Y="120">)",
        "    <Sources>2</Sources>",
        "  </Ecke>",
        "",
        R"(  <Funktion Typ="3" Bezeichner="F1" X="200" Y="100">)",
        "    <Text>x1*3</Text>",
        "    <Sources>3</Sources>",
        "  </Funktion>",
        "",
        "</Schaltung>",
        "</Simulation>",
    });
    const std::string datei2 = std::string(datei).replace(datei.find(R"( Width="80")"), 11, "");
    ModellLesen(datei, "Ecken.SML", dokument, umgebung);
    ASSERT_EQ(schaltung.Anzahl(), 4);
    const TBauElement& k = schaltung.Element(0);
    TBauElement& e1 = schaltung.Element(1);
    TBauElement& e2 = schaltung.Element(2);
    TBauElement& f = schaltung.Element(3);
    EXPECT_EQ(e1.Typ, TypEcke);
    EXPECT_EQ(e1.Eingaenge[1]->Quelle(), k.Ausgaenge[1].get());
    EXPECT_EQ(e2.Eingaenge[1]->Quelle(), e1.Ausgaenge[1].get());
    EXPECT_EQ(f.Eingaenge[1]->Quelle(), e2.Ausgaenge[1].get());
    EXPECT_EQ(e1.Breite, e1.MinBreite);
    EXPECT_FALSE(e1.TypLabel.Sichtbar);
    EXPECT_EQ(e2.GetBezeichner(), "K1") << "a corner shows the block feeding it, also through another corner";
    // A loop through the corners is a self-dependency like any other.
    EXPECT_THROW(e1.Verbinden(1, f.Ausgaenge[1].get()), EFehler);
    const std::string geschrieben = ModellText(dokument, umgebung);
    const auto schaltungsteil = [](const std::string& text) { return text.substr(text.find("<Schaltung>")); };
    EXPECT_EQ(schaltungsteil(geschrieben), schaltungsteil(datei2));

    const fs::path pfad = ordner / "Ecken.SML";
    std::ofstream(pfad, std::ios::binary) << datei;
    ASSERT_EQ(Stapel({"--batch", pfad.string()}), 0) << fehler.str();
    EXPECT_EQ(aus.str(), "K1 = 2\nF1 = 6\n");
}

TEST_F(Modelle, ExamplesReadBackAsTheyAreAndRunHeadless)
{
    int anzahl = 0;
    for (const auto& e : fs::directory_iterator(SIM_BEISPIELE)) {
        if (e.path().extension() != ".SML") continue;
        ++anzahl;
        SCOPED_TRACE(e.path().filename().string());
        const std::string text = Inhalt(e.path());
        TDokument d;
        Fensterliste(d.Schaltung()).EingebauteAnlegen();
        ModellLesen(text, e.path().string(), d, umgebung);
        EXPECT_GT(d.Schaltung().Anzahl(), 4);
        EXPECT_EQ(ModellText(d, umgebung, e.path().string()), text) << "the example is written as the program writes it";
        EXPECT_EQ(Stapel({"--batch", e.path().string()}), 0) << fehler.str();
        EXPECT_EQ(fehler.str(), "");
    }
    EXPECT_EQ(anzahl, 5);
}

// Every value of every block after each step a run loop shows it (every step, or the end of
// each batch of compiled steps).
class TWerteschreiber : public TFakeFenster {
public:
    TWerteschreiber(TDokument& d, bool jederTakt) : TFakeFenster(d), schaltung_(d.Schaltung()), jederTakt_(jederTakt) {}
    bool NachJedemTakt() const override { return jederTakt_; }
    void NachTakt() override
    {
        if (jederTakt_) Festhalten();
    }
    void LaufFertig() override { Festhalten(); }
    void Festhalten()
    {
        for (const auto& e : schaltung_.Elemente()) Werte.insert(Werte.end(), e->A.begin() + 1, e->A.end());
    }
    std::vector<long double> Werte;

private:
    TSchaltung& schaltung_;
    bool jederTakt_;
};

TEST_F(Modelle, ExamplesRunCompiledToTheSameValues)
{
    if (!nativ::TNativuebersetzer::Verfuegbar()) GTEST_SKIP() << "libgccjit.so.0 is not installed: nothing is compiled";
    for (const auto& e : fs::directory_iterator(SIM_BEISPIELE)) {
        if (e.path().extension() != ".SML") continue;
        SCOPED_TRACE(e.path().filename().string());
        for (const bool jederTakt : {true, false}) {
            std::vector<long double> werte[2];
            for (int weg = 0; weg < 2; ++weg) {
                TDokument d;
                Fensterliste(d.Schaltung()).EingebauteAnlegen();
                ModellLesen(Inhalt(e.path()), e.path().string(), d, umgebung);
                TWerteschreiber fenster(d, jederTakt);
                TSimulationslauf lauf(d.Schaltung(), fenster);
                nativ::TNativuebersetzer uebersetzer(nativ::TNativuebersetzer::TWann::Immer);
                if (weg == 1) lauf.UebersetzerSetzen(&uebersetzer);
                lauf.Starten();
                if (weg == 1) {
                    EXPECT_GT(uebersetzer.Uebersetzte(), 0) << "the example was not compiled";
                }
                werte[weg] = std::move(fenster.Werte);
            }
            ASSERT_EQ(werte[1].size(), werte[0].size());
            std::size_t abweichend = 0;
            for (std::size_t i = 0; i < werte[0].size(); ++i)
                if (std::memcmp(&werte[0][i], &werte[1][i], 10) != 0) ++abweichend; // the 80 bits of each
            EXPECT_EQ(abweichend, 0u) << (jederTakt ? "step by step" : "in batches");
        }
    }
}

TEST_F(Modelle, DampedOscillationHasOneCsvRowPerStep)
{
    const fs::path csv = ordner / "schwingung.csv";
    ASSERT_EQ(Stapel({"--batch", std::string(SIM_BEISPIELE) + "/Beispiel.SML", "--csv", csv.string()}), 0) << fehler.str();
    std::ifstream f(csv);
    std::string zeile;
    std::getline(f, zeile);
    EXPECT_EQ(zeile, "t;D;r;x0;a;v;x");
    int zeilen = 0;
    std::string letzte;
    while (std::getline(f, zeile)) {
        ++zeilen;
        letzte = zeile;
    }
    EXPECT_EQ(zeilen, 2000) << "tEnde 20, deltaT 0.01";
    EXPECT_EQ(letzte.substr(0, 3), "20;");
    // The oscillation decays: |x| at the end is well below its start value 1.
    const std::string x = letzte.substr(letzte.rfind(';') + 1);
    long double wert = 0;
    ASSERT_TRUE(TextAlsZahl(x, wert)) << x;
    EXPECT_LT(wert < 0 ? -wert : wert, 0.1L);
}

} // namespace

TEST_F(Modelle, EquationAggregatorAndTableRunAlikeLoadedAndHeadless)
{
    // T1 = a table of the time, G1 solves y² = 2 + T1 (input 2 open), A1 integrates p·q·G1 over
    // a 2-D grid of its two parameters.
    auto& z = Block(TypZeit, 40, 40, "Z1");
    auto& t = static_cast<TTafel&>(Block(TypFunktionsTafel, 160, 40, "T1"));
    t.Zeilen = {{"]", "-oo", "0.5", "[", "Z1"}, {"[", "0.5", "oo", "[", "1-x^2"}};
    auto& g = static_cast<TGleichung&>(Block(TypGleichung, 360, 40, "G1"));
    g.yMin = 0;
    g.epsilon = 1E-9L;
    auto& fg = Block(TypFunktion, 360, 160, "F1");
    fg.NeuerEingang();
    Text(fg, "G1*G1-2-T1");
    auto& a = static_cast<TAggregierer&>(Block(TypAggregierer, 520, 40, "A1"));
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TParameterHinzufuegen>(a)));
    a.ParameterNameX = "p";
    a.ParameterNameY = "q";
    a.xvon = a.yvon = 0;
    a.xbis = a.ybis = 1;
    a.xSchrittweite = 0.25L;
    a.ySchrittweite = 0.5L;
    a.AggregatTypItemIndex = 4;
    auto& fa = Block(TypFunktion, 520, 200, "F2");
    fa.NeuerEingang();
    fa.NeuerEingang();
    Text(fa, "p*q*G1");
    Verbinde(z, 1, t, 1);
    Verbinde(g, 1, fg, 1);
    Verbinde(t, 1, fg, 2);
    Verbinde(fg, 1, g, 1);
    Verbinde(a, 2, fa, 1);
    Verbinde(a, 3, fa, 2);
    Verbinde(g, 1, fa, 3);
    Verbinde(fa, 1, a, 1);
    dokument.Laufeinstellungen().tEnde = "1";
    dokument.Laufeinstellungen().deltaT = "0.1";
    const fs::path datei = ordner / "Verfahren.SML";
    Speichern(datei.string(), dokument, umgebung);

    const auto [erster, zweiter] = Rundreise();
    const auto schaltungsteil = [](const std::string& text) { return text.substr(text.find("<Schaltung>")); };
    EXPECT_EQ(schaltungsteil(zweiter), schaltungsteil(erster));
    EXPECT_NE(erster.find("    <Sources>5.2;5.3;3</Sources>\r\n"), std::string::npos) << erster;

    ASSERT_EQ(Stapel({"--batch", datei.string()}), 0) << fehler.str();
    // At t = 1: T1 = 1 - 1 = 0, G1 = √2, A1 = ∫∫ p·q·√2 = √2/4.
    const std::string batch = aus.str();
    EXPECT_EQ(batch.substr(0, batch.find("G1")), "Z1 = 1\nT1 = 0\n");
    long double gWert = 0, aWert = 0;
    std::sscanf(batch.substr(batch.find("G1 = ")).c_str(), "G1 = %Lf", &gWert);
    std::sscanf(batch.substr(batch.find("A1 = ")).c_str(), "A1 = %Lf", &aWert);
    EXPECT_NEAR(static_cast<double>(gWert), std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(static_cast<double>(aWert), std::sqrt(2.0) / 4, 1e-9);

    // The file loaded and run here prints the same, bit for bit.
    TDokument geladen;
    Fensterliste(geladen.Schaltung()).EingebauteAnlegen();
    Laden(datei.string(), geladen, umgebung);
    TOhneFenster ohne(fehler);
    TSimulationslauf lauf(geladen.Schaltung(), ohne);
    lauf.Starten();
    std::string hier;
    for (const auto& b : geladen.Schaltung().Elemente())
        if (b->AnzahlAusgaenge > 0) hier += b->GetBezeichner() + " = " + ZahlAlsText(b->Ausgaenge[1]->Wert()) + "\n";
    EXPECT_EQ(hier, batch);
    Fensterliste(geladen.Schaltung()).Leeren();
}

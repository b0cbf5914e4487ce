// A function graph in a model file: its data file is read after the model, from the model's
// folder only; a missing one is told and leaves the model loaded; the headless runner uses it.

#include "Dateibloecke.h"

#include "output/Funktionsdatei.h"
#include "output/FunktionsGraph.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace dateibloecke;
namespace fs = std::filesystem;

namespace {

class FunktionsGraphModell : public MitOrdner<MitModell> {
protected:
    FunktionsGraphModell() : MitOrdner("sim_fgmodell_") {}
    void SetUp() override
    {
        MitOrdner::SetUp();
        BlocktypEintragen(TypFunktionsGraph, &ErzeugeBlock<TFunktionsGraph>);
        fs::create_directories(ordner / "modell" / "daten");
    }
    void Schreiben(const fs::path& datei, const std::string& text) const { std::ofstream(datei, std::ios::binary) << text; }
    std::string Modell() const { return (ordner / "modell" / "M.SML").string(); }
    // A model of a time block feeding the function graph F1, whose file is `dateiname`.
    std::string ModellMit(const std::string& dateiname) const
    {
        return Zeilen({R"(<?xml version="1.0" encoding="iso-8859-1"?>)", "<Simulation>", "<GrafikFormulare>", "</GrafikFormulare>",
                       R"(<Einstellungen tAnfang="0" tEnde="2" deltaT="0.5" Trigger="1">)", "</Einstellungen>", "<Schaltung>",
                       R"(  <Zeit Typ="4" Bezeichner="Z1" X="10" Y="10">)", "  </Zeit>",
                       R"(  <FunktionsGraph Typ="11" Bezeichner="F1" X="100" Y="10">)", "    <Stellen>6</Stellen>",
                       "    <FileName>" + dateiname + "</FileName>", "    <xMin>0</xMin>", "    <xMax>2</xMax>",
                       "    <record>0</record>", "    <mittelwertTyp>1</mittelwertTyp>", "    <mittelwertRadius>1</mittelwertRadius>",
                       "    <Sources>1</Sources>", "  </FunktionsGraph>", "</Schaltung>", "</Simulation>"});
    }
    TFunktionsGraph& Graph() { return dynamic_cast<TFunktionsGraph&>(schaltung.Element(1)); }
};

TEST_F(FunktionsGraphModell, TheDataFileIsReadFromTheModelsFolderOnly)
{
    Schreiben(ordner / "modell" / "daten" / "kurve.dat", "xMin=0\nxMax=2\n1\n5\n3\n");
    Schreiben(ordner / "aussen.dat", "xMin=0\nxMax=1\n100\n200\n");
    Schreiben(ordner / "modell" / "aussen.dat", "xMin=0\nxMax=1\n7\n8\n");
    const struct {
        std::string gespeichert;
        std::vector<long double> werte;
    } faelle[] = {
        {"daten/kurve.dat", {1, 5, 3}},
        {"daten\\kurve.dat", {1, 5, 3}},        // written on Windows
        {"../aussen.dat", {7, 8}},              // climbs out: only the name, in the model's folder
        {(ordner / "aussen.dat").string(), {7, 8}}, // absolute: the same
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        sim::ModellLesen(ModellMit(f.gespeichert), Modell(), dokument, umgebung);
        ASSERT_EQ(schaltung.Anzahl(), 2);
        EXPECT_EQ(Graph().Daten.Werte, f.werte);
        EXPECT_TRUE(fenster.meldungen.empty());
        schaltung.AllesLoeschen();
    }
}

TEST_F(FunktionsGraphModell, AMissingDataFileIsToldAndTheModelStays)
{
    sim::ModellLesen(ModellMit("fehlt.dat"), Modell(), dokument, umgebung);
    ASSERT_EQ(schaltung.Anzahl(), 2);
    EXPECT_EQ(Graph().Eingaenge[1]->Quelle(), schaltung.Element(0).Ausgaenge[1].get()) << "wired as the file says";
    ASSERT_EQ(fenster.meldungen.size(), 1u);
    EXPECT_EQ(fenster.meldungen[0], "F1 : Datei " + (ordner / "modell" / "fehlt.dat").string() + " existiert nicht ");
    EXPECT_EQ(Graph().Daten.n(), 0);
    EXPECT_FALSE(dokument.Geaendert());

    // A block that never had a file is nothing to tell.
    fenster.meldungen.clear();
    schaltung.AllesLoeschen();
    sim::ModellLesen(ModellMit("*.dat"), Modell(), dokument, umgebung);
    EXPECT_TRUE(fenster.meldungen.empty());
}

TEST_F(FunktionsGraphModell, SavedLoadedAndRunHeadless)
{
    Schreiben(ordner / "modell" / "daten" / "kurve.dat", "xMin=0\nxMax=2\n1\n5\n3\n");
    Schreiben(Modell(), ModellMit("daten/kurve.dat"));
    Laden(Modell(), dokument, umgebung);
    dokument.DateiSetzen(Modell());
    const std::string kopie = (ordner / "modell" / "Kopie.SML").string();
    Speichern(kopie, dokument, umgebung);
    EXPECT_NE(Inhalt(kopie).find("<FileName>daten/kurve.dat</FileName>"), std::string::npos);

    const fs::path csv = ordner / "werte.csv";
    ASSERT_EQ(Stapel({"--batch", kopie, "--csv", csv.string()}), 0) << fehler.str();
    // Linear between the samples 1, 5, 3 at t = 0, 1, 2.
    EXPECT_EQ(Inhalt(csv), "t;Z1;F1\n0.5;0.5;3\n1;1;5\n1.5;1.5;4\n2;2;3\n");
    EXPECT_EQ(fehler.str(), "");
}

} // namespace

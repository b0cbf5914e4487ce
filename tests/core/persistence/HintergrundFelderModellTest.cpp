// Background pictures and fields in a model file: a picture beside the model survives saving and
// reading back, a missing one keeps its record, and the fields' settings round-trip.

#include "Dateibloecke.h"

#include "output/Felder.h"
#include "output/Grafikfenster.h"
#include "output/Hintergrund.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace dateibloecke;
namespace fs = std::filesystem;

namespace {

// The bytes of a 24-bit bitmap of 3 x 2 pixels, each telling where it lies.
std::string KleinesBild()
{
    std::string b = "BM";
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    const auto u16 = [&](unsigned v) { b += static_cast<char>(v & 0xFF), b += static_cast<char>(v >> 8); };
    u32(54 + 2 * 12), u32(0), u32(54), u32(40), u32(3), u32(2), u16(1), u16(24);
    for (int i = 0; i < 6; ++i) u32(0);
    for (int zeile = 1; zeile >= 0; --zeile) {
        for (int x = 0; x < 3; ++x) b += static_cast<char>(7), b += static_cast<char>(zeile), b += static_cast<char>(x);
        b += std::string(3, '\0');
    }
    return b;
}

class HintergrundModell : public MitOrdner<MitModell> {
protected:
    HintergrundModell() : MitOrdner("sim_hgmodell_") {}
    void SetUp() override
    {
        MitOrdner::SetUp();
        fs::create_directories(ordner / "modell" / "bilder");
        std::ofstream(ordner / "modell" / "bilder" / "kurve.bmp", std::ios::binary) << KleinesBild();
        Fensterliste(schaltung).EingebauteAnlegen();
    }
    std::string Modell() const { return (ordner / "modell" / "M.SML").string(); }
};

} // namespace

TEST_F(HintergrundModell, ABackgroundPictureSurvivesSavingAndReading)
{
    TGrafikFenster& zeit = Fensterliste(schaltung).Eingebaut(FensterZeit);
    TBackGround h;
    h.ImageFileName = (ordner / "modell" / "bilder" / "kurve.bmp").string();
    h.TopLeft = {0, 0}, h.TopRight = {2, 0}, h.BottomLeft = {0, 1}, h.BottomRight = {2, 1};
    h.x1 = 1, h.x2 = 3, h.y1 = -1, h.y2 = 4.5L;
    zeit.Grafik.HintergrundSetzen(h, HintergrundbildLesen(h.ImageFileName));
    Speichern(Modell(), dokument, umgebung);
    const std::string text = Inhalt(Modell());
    EXPECT_NE(text.find(R"(<BackGround ImageFileName="bilder/kurve.bmp" TopLeft="0,0" TopRight="2,0" BottomLeft="0,1" BottomRight="2,1" x1="1" x2="3" y1="-1" y2="4.5"/>)"),
              std::string::npos)
        << text;

    // Read into another document with its own windows: the plot has the picture again.
    TDokument zweites;
    Fensterliste(zweites.Schaltung()).EingebauteAnlegen();
    Laden(Modell(), zweites, umgebung);
    const TGrafik& plot = Fensterliste(zweites.Schaltung()).Eingebaut(FensterZeit).Grafik;
    EXPECT_EQ(plot.BackGround, h);
    ASSERT_TRUE(plot.HatHintergrund());
    EXPECT_EQ(plot.HintergrundBild->Breite, 3);
    EXPECT_EQ(plot.HintergrundBild->Farbe(2, 1), Farbwert(2, 1, 7));
    EXPECT_FALSE(Fensterliste(zweites.Schaltung()).Eingebaut(FensterXY).Grafik.HatHintergrund());
    Fensterliste(zweites.Schaltung()).Leeren();
}

TEST_F(HintergrundModell, AMissingPictureKeepsItsRecordForTheNextSave)
{
    const std::string modell = Zeilen({R"(<?xml version="1.0" encoding="iso-8859-1"?>)", "<Simulation>", "<GrafikFormulare>",
                                       R"(  <xyGrafikFormular Caption="xy-Grafik" Typ="9" xMin="0" xMax="10" yMin="0" yMax="10">)",
                                       R"(   <BackGround ImageFileName="bilder/weg.jpg" TopLeft="1,2" TopRight="3,4" BottomLeft="5,6" BottomRight="7,8" x1="0" x2="1" y1="0" y2="1"/>)",
                                       "  </xyGrafikFormular>", "</GrafikFormulare>",
                                       R"(<Einstellungen tAnfang="0" tEnde="2" deltaT="0.5" Trigger="1">)", "</Einstellungen>",
                                       "<Schaltung>", "</Schaltung>", "</Simulation>"});
    ModellLesen(modell, Modell(), dokument, umgebung);
    const TGrafik& plot = Fensterliste(schaltung).Eingebaut(FensterXY).Grafik;
    EXPECT_FALSE(plot.HatHintergrund()) << "no picture to show";
    EXPECT_EQ(plot.BackGround.ImageFileName, (ordner / "modell" / "bilder" / "weg.jpg").string());
    EXPECT_EQ(plot.BackGround.BottomRight, (TPunkt{7, 8}));
    const std::string text = ModellText(dokument, umgebung, Modell());
    EXPECT_NE(text.find(R"(<BackGround ImageFileName="bilder/weg.jpg" TopLeft="1,2" TopRight="3,4" BottomLeft="5,6" BottomRight="7,8")"),
              std::string::npos);
}

TEST_F(HintergrundModell, FieldSettingsRoundTripAndTheirFormulasGetTheTermVariables)
{
    TRichtungsfeld r;
    r.BenutzerDefiniert = true, r.Aktiv = true, r.DeltaT = 0.25L, r.DeltaY = 2, r.Laenge = 12, r.Color = 255;
    r.TermString = "x1*x2 < 3";
    r.Grafik = "Zeit-Grafik";
    TVektorfeld v;
    v.BenutzerDefiniert = true, v.DeltaX = 1.5L, v.DeltaY = 0.1L, v.Color = 16711680;
    v.TermString1 = "y", v.TermString2 = "-x";
    ASSERT_TRUE(RichtungsfeldSetzen(dokument, r));
    ASSERT_TRUE(VektorfeldSetzen(dokument, v));
    const std::vector<std::string> zeilen = ModellZeilen(dokument, umgebung, Modell());
    const auto hat = [&](const std::string& zeile) { return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end(); };
    EXPECT_TRUE(hat(R"(<RichtungsFeld BenutzerDefiniert="1"  Aktiv="1"  DeltaT="0.25"  DeltaY="2"  Laenge="12"  Color="255"  TermString="x1*x2 &lt; 3"  Grafik="Zeit-Grafik"/>)"));
    EXPECT_TRUE(hat(R"(<VektorFeld BenutzerDefiniert="1"  Aktiv="0"  DeltaX="1.5"  DeltaY="0.1"  Color="16711680"  TermString1="y"  TermString2="-x"  Grafik="xy-Grafik"/>)"));

    TDokument zweites;
    ModellLesen(ModellText(dokument, umgebung, Modell()), Modell(), zweites, umgebung);
    EXPECT_EQ(Felder(zweites.Schaltung()).Richtungsfeld, r);
    TVektorfeld gelesen = v;
    gelesen.TermString1 = "x2", gelesen.TermString2 = "-x1";
    EXPECT_EQ(Felder(zweites.Schaltung()).Vektorfeld, gelesen);
    EXPECT_FALSE(zweites.Geaendert());

    // Not user-defined: nothing written; a copied selection never carries them.
    TDokument drittes;
    Felder(drittes.Schaltung()).Richtungsfeld.Aktiv = true;
    EXPECT_EQ(ModellText(drittes).find("RichtungsFeld"), std::string::npos);
    EXPECT_EQ(FragmentText(dokument, {}).find("RichtungsFeld"), std::string::npos);
}

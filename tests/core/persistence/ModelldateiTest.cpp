// The model file: the exact lines the writer produces, the round trip, the character set, the
// reader's sections and wiring, and every load error with its clean-up.

#include "Dateibloecke.h"

#include "base/Massstab.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "output/BalkenGrafikFenster.h"
#include "output/Display.h"
#include "output/Felder.h"
#include "output/Grafikfenster.h"
#include "persistence/Modelldatei.h"

#include <gtest/gtest.h>

using namespace dateibloecke;

namespace {

using Modelldatei = MitModell;

// A model of every storable test block: K1 at (40, 80), time, store, a three-output block A1 at
// position 4, and a function F1 with three inputs fed by K1, nothing and output 2 of A1.
struct TBeispiel {
    TWert* k1;
    TFunktionsblock* f1;
    TVerteiler* a1;
};

TBeispiel Beispielmodell(TSchaltung& s)
{
    auto& k = Neu<TWert>(s, "K1", "1");
    k.Links = 40;
    k.Oben = 80;
    auto& z = Neu<TZeitblock>(s, "Z1");
    auto& sp = Neu<TSpeicherblock>(s, "S1");
    auto& a = Neu<TVerteiler>(s, "A1");
    auto& f = Neu<TFunktionsblock>(s, "F1");
    f.NeuerEingang();
    f.NeuerEingang();
    Verbinde(z, 1, sp, 1);
    Verbinde(k, 1, a, 1);
    Verbinde(k, 1, f, 1);
    Verbinde(a, 2, f, 3);
    return {&k, &f, &a};
}

TEST_F(Modelldatei, GoldenFileOfTheDefaults)
{
    Beispielmodell(schaltung);
    const std::string f1 = "  <Funktion Typ=\"3\" Bezeichner=\"F1\" X=\"10\" Y=\"10\">";
    EXPECT_EQ(Text(), Zeilen({
                          R"(<?xml version="1.0" encoding="iso-8859-1"?>)",
                          "<Simulation>",
                          "<GrafikFormulare>",
                          "</GrafikFormulare>",
                          "",
                          R"(<Einstellungen tAnfang="0" tEnde="10" deltaT="0.001" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="10">)",
                          "    <SchriftGroesse>8</SchriftGroesse>",
                          "    <GraphPenWidth>2</GraphPenWidth>",
                          "</Einstellungen>",
                          "",
                          "<Schaltung>",
                          R"(  <Konstante Typ="1" Bezeichner="K1" X="40" Y="80">)",
                          "    <Text>1</Text>",
                          "  </Konstante>",
                          "",
                          R"(  <Zeit Typ="4" Bezeichner="Z1" X="10" Y="10">)",
                          "  </Zeit>",
                          "",
                          R"(  <Speicher Typ="5" Bezeichner="S1" X="10" Y="10">)",
                          "    <Sources>2;0</Sources>",
                          "  </Speicher>",
                          "",
                          R"(  <Aggregierer Typ="19" Bezeichner="A1" X="10" Y="10">)",
                          "    <Sources>1</Sources>",
                          "  </Aggregierer>",
                          "",
                          f1,
                          "    <Text>x1</Text>",
                          "    <Sources>1;0;4.2</Sources>",
                          "  </Funktion>",
                          "",
                          "</Schaltung>",
                          "</Simulation>",
                      }));
}

TEST_F(Modelldatei, SettingsLineWithBothBoxesAndTheOtherSettings)
{
    dokument.Laufeinstellungen().Sekunden = true;
    dokument.Modelleinstellungen().DokGleichnamig = false;
    dokument.Modelleinstellungen().DokName = "Notizen & mehr.rtf";
    Massstab().SchriftGroesse = 10;
    dokument.Modelleinstellungen().GraphStrichstaerke = 3;
    Fensterliste(schaltung).EingebauteAnlegen();
    TGrafikFenster& zweites = Fensterliste(schaltung).Neu(FensterXY, "0", "10");
    zweites.Caption = "v<0";
    zweites.Left = 20;
    zweites.Grafik.BackGround.ImageFileName = "/m/Bilder/Kurve.jpg";
    zweites.Grafik.BackGround.x2 = 0.5L;
    Fensterliste(schaltung).Eingebaut(FensterZeit).xAutomatisch = false;
    const std::vector<std::string> zeilen = ModellZeilen(dokument, umgebung, "/m/M.SML");
    const std::vector<std::string> erwartet = {
        "<GrafikFormulare>",
        R"(  <ZeitGrafikFormular Caption="Zeit-Grafik" Typ="8" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="nein" yMin="-1" yMax="10"/>)",
        R"(  <xyGrafikFormular Caption="xy-Grafik" Typ="9" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="-1" yMax="10"/>)",
        R"(  <BalkenGrafikFormular Caption="Balken-Grafik" Typ="20" Left="0" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="0" yMax="10">)",
        "   <BalkenRG>0</BalkenRG>",
        "  </BalkenGrafikFormular>",
        R"(  <xyGrafikFormular Caption="vkleiner0" Typ="9" Left="20" Top="0" Width="600" Height="400" xMin="0" xMax="10" xAutomatisch="ja" yMin="-1" yMax="10">)",
        R"(   <BackGround ImageFileName="Bilder/Kurve.jpg" TopLeft="0,0" TopRight="100,0" BottomLeft="0,100" BottomRight="100,100" x1="0" x2="0.5" y1="0" y2="10"/>)",
        "  </xyGrafikFormular>",
        "</GrafikFormulare>",
        "",
        R"(<Einstellungen tAnfang="0" tEnde="10" deltaT="0.001" SekundenCB="checked" TabellenTAutomatischCB="checked" Trigger="1" TabTMin="0" TabTMax="10">)",
        "    <Dokumentation>Notizen &amp; mehr.rtf</Dokumentation>",
        "    <SchriftGroesse>10</SchriftGroesse>",
        "    <GraphPenWidth>3</GraphPenWidth>",
        "</Einstellungen>",
    };
    ASSERT_GE(zeilen.size(), 2 + erwartet.size());
    EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 2, zeilen.begin() + 2 + static_cast<long>(erwartet.size())), erwartet);
}

TEST_F(Modelldatei, RoundTripIsByteIdentical)
{
    Massstab().SchriftGroesse = 10;
    Massstab().HoeheO = 16; // the height of "o" at that font size
    TBeispiel b = Beispielmodell(schaltung);
    b.k1->Memo.Text = "2;3\r\nx<3 & \"y\" > 'z' ä € α 😀 \x01";
    b.k1->Resizing();
    b.f1->NeuerEingang(); // four inputs, the fourth open
    b.f1->Breite = 160;   // enlarged
    b.f1->Hoehe = 140;
    b.a1->TypLabel.Bezeichner = "A\"1&";
    auto& o = Neu<TSumme>(schaltung, "");
    Verbinde(*b.a1, 3, o, 2);
    Verbinde(*b.f1, 1, Neu<TGespeicherteAnzeige>(schaltung, "A2"), 1);
    dokument.Laufeinstellungen() = {"1.5", "20", "1E-5", true};
    Haupttabelle(schaltung).TriggerEdit.SetzeText("4");
    Haupttabelle(schaltung).TabelleTMinEdit.SetzeText("2");
    Haupttabelle(schaltung).TabelleTMaxEdit.SetzeText("18");
    Haupttabelle(schaltung).Automatisch = false;
    dokument.Modelleinstellungen().DokGleichnamig = false;
    dokument.Modelleinstellungen().DokName = "Doku.rtf";
    dokument.Modelleinstellungen().GraphStrichstaerke = 5;
    Fensterliste(schaltung).EingebauteAnlegen();
    Fensterliste(schaltung).Neu(FensterZeit, "0", "20").Caption = "Weg & Zeit";
    const std::string erster = Text();
    TDokument zweitesDokument;
    TSchaltung& zweite = zweitesDokument.Schaltung();
    Fensterliste(zweite).EingebauteAnlegen();
    TFakeModellUmgebung umgebung2;
    Massstab() = TMassstab{};
    Massstab().HoeheO = 16;
    ModellLesen(erster, "Modell.SML", zweitesDokument, umgebung2);
    EXPECT_EQ(ModellText(zweitesDokument, umgebung2), erster);

    ASSERT_EQ(zweite.Anzahl(), 7);
    const TBauElement& k = zweite.Element(0);
    EXPECT_EQ(static_cast<const TEditierbaresElement&>(k).Memo.Text, b.k1->Memo.Text);
    EXPECT_EQ(k.Links, 40);
    const TBauElement& f = zweite.Element(4);
    EXPECT_EQ(f.AnzahlEingaenge, 4);
    EXPECT_EQ(f.Breite, 160);
    EXPECT_EQ(f.Hoehe, 140);
    EXPECT_EQ(f.Eingaenge[1]->Quelle(), k.Ausgaenge[1].get());
    EXPECT_TRUE(f.Eingaenge[2]->Offen());
    EXPECT_EQ(f.Eingaenge[3]->Quelle(), zweite.Element(3).Ausgaenge[2].get());
    EXPECT_TRUE(f.Eingaenge[4]->Offen());
    EXPECT_EQ(zweite.Element(3).TypLabel.Bezeichner, "A\"1&");
    EXPECT_EQ(zweite.Element(5).Eingaenge[2]->Quelle(), zweite.Element(3).Ausgaenge[3].get());
    EXPECT_EQ(zweite.Element(5).TypLabel.Bezeichner, "");
    EXPECT_EQ(zweitesDokument.Laufeinstellungen().deltaT, "1E-5");
    EXPECT_TRUE(zweitesDokument.Laufeinstellungen().Sekunden);
    EXPECT_FALSE(Haupttabelle(zweite).Automatisch);
    EXPECT_EQ(Haupttabelle(zweite).TabelleTMaxEdit.Text(), "18");
    EXPECT_FALSE(zweitesDokument.Modelleinstellungen().DokGleichnamig);
    EXPECT_EQ(zweitesDokument.Modelleinstellungen().DokName, "Doku.rtf");
    EXPECT_EQ(Massstab().SchriftGroesse, 10);
    EXPECT_EQ(k.MinBreite, Skaliere(75, 10)) << "blocks are made at the file's font size";
    EXPECT_EQ(zweitesDokument.Modelleinstellungen().GraphStrichstaerke, 5);
    EXPECT_EQ(umgebung2.geladen, 1);
    EXPECT_EQ(Fensterliste(zweite).Fenster().size(), 4u);
    EXPECT_FALSE(zweitesDokument.Geaendert());
}

TEST_F(Modelldatei, TextsAreLatin1WithReferencesForEverythingElse)
{
    auto& k = Neu<TWert>(schaltung, "K1", "");
    k.Memo.Text = "ä x<3 € \xC2\x85";
    const std::string text = Text();
    EXPECT_NE(text.find("<Text>\xE4 xkleiner3 &#8364; &#133;</Text>\r\n"), std::string::npos) << text;

    TDokument zweites;
    TSchaltung& zweite = zweites.Schaltung();
    ModellLesen(text, "m.SML", zweites, umgebung);
    EXPECT_EQ(static_cast<TEditierbaresElement&>(zweite.Element(0)).Memo.Text, "ä x<3 € \xC2\x85");
}

TEST_F(Modelldatei, ReaderDecodesTheDeclaredOrGuessedCharacterSet)
{
    const auto datei = [](const std::string& deklaration, const std::string& text) {
        return deklaration + "<Simulation><GrafikFormulare/><Einstellungen tAnfang=\"0\" tEnde=\"1\" deltaT=\"1\" "
                             "Trigger=\"1\"/><Schaltung>"
                             "<Konstante Typ=\"1\" Bezeichner=\"K1\" X=\"1\" Y=\"2\"><Text>" +
               text + "</Text></Konstante></Schaltung></Simulation>";
    };
    struct Fall {
        std::string datei;
        std::string text;
    } faelle[] = {
        // Windows editors put the euro sign and typographic quotes at 0x80..0x9F.
        {datei(R"(<?xml version="1.0" encoding="iso-8859-1"?>)", "\x80 \x93x\x94 \xE4"), "€ “x” ä"},
        {datei(R"(<?xml version='1.0' encoding='ISO-8859-1'?>)", "\xFC"), "ü"},
        {datei(R"(<?xml version="1.0" encoding="UTF-8"?>)", "ä €"), "ä €"},
        {datei("", "ä"), "ä"},
        {datei("", "\xE4\x80"), "ä€"}, // no valid UTF-8: taken as Windows-1252
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        TDokument d;
        TSchaltung& s = d.Schaltung();
        TFakeModellUmgebung u;
        ModellLesen(f.datei, "m.SML", d, u);
        ASSERT_EQ(s.Anzahl(), 1);
        EXPECT_EQ(static_cast<TEditierbaresElement&>(s.Element(0)).Memo.Text, f.text);
    }
}

// A file of the given circuit section, with the default settings.
std::string Modell(const std::string& schaltung, const std::string& einstellungen = R"(<Einstellungen tAnfang="0" tEnde="10" deltaT="0.001" Trigger="1"/>)")
{
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<Simulation>\r\n<GrafikFormulare>\r\n</GrafikFormulare>\r\n" +
           einstellungen + "\r\n<Schaltung>\r\n" + schaltung + "</Schaltung>\r\n</Simulation>\r\n";
}

const std::string K1 = R"(<Konstante Typ="1" Bezeichner="K1" X="0" Y="0"><Text>1</Text></Konstante>)";

TEST_F(Modelldatei, UnknownTypesCreateNothingButKeepTheirPositions)
{
    Lesen(Modell(K1 + R"(<CommElement Typ="16" Bezeichner="C1" X="0" Y="0"/>)" + R"(<Fremd Typ="99" X="0" Y="0"/>)" +
                 R"(<Aggregierer Typ="19" Bezeichner="A1" X="0" Y="0"><Sources>1</Sources></Aggregierer>)" +
                 R"(<Funktion Typ="3" Bezeichner="F1" X="0" Y="0"><Sources>2;4.3;3;4;0</Sources></Funktion>)"));
    ASSERT_EQ(schaltung.Anzahl(), 3);
    const TBauElement& a = schaltung.Element(1);
    const TBauElement& f = schaltung.Element(2);
    EXPECT_EQ(a.Eingaenge[1]->Quelle(), schaltung.Element(0).Ausgaenge[1].get());
    ASSERT_EQ(f.AnzahlEingaenge, 5) << "a function gets an input per Sources entry";
    EXPECT_TRUE(f.Eingaenge[1]->Offen()) << "fed by the unknown type";
    EXPECT_EQ(f.Eingaenge[2]->Quelle(), a.Ausgaenge[3].get()) << "4.3: output 3 of the fourth element";
    EXPECT_TRUE(f.Eingaenge[3]->Offen());
    EXPECT_EQ(f.Eingaenge[4]->Quelle(), a.Ausgaenge[1].get()) << "4: output 1";
    EXPECT_TRUE(f.Eingaenge[5]->Offen());
}

TEST_F(Modelldatei, SectionsAreReadByPositionAndName)
{
    // The first window of a kind configures the built-in one, a further one is created; other
    // types are skipped. The settings are read in second place only.
    Fensterliste(schaltung).EingebauteAnlegen();
    Lesen(R"(<?xml version="1.0" encoding="iso-8859-1"?>)"
          R"(<Simulation><GrafikFormulare><ZeitGrafikFormular Caption="egal" Typ="8" xMin="1" xMax="2" yMin="3" yMax="4" xAutomatisch="nein"/>)"
          R"(<Irgendwas Typ="12"/><ZeitGrafikFormular Caption="a kleiner b" Typ="8" Left="5" Width="300" xMin="0" xMax="9" yMin="0" yMax="1">)"
          R"(<BackGround ImageFileName="..\..\x.jpg" TopLeft="1,2" x1="-1" x2="1" y1="0" y2="2"/></ZeitGrafikFormular></GrafikFormulare>)"
          R"(<Einstellungen tAnfang="1" tEnde="2" deltaT="0.5" Trigger="3" TabTMin="7">)"
          R"(<RichtungsFeld BenutzerDefiniert="1"  TermString="x1*x2"/><Dokumentation>Text.rtf</Dokumentation>)"
          R"(<SchriftGroesse>40</SchriftGroesse><GraphPenWidth>0</GraphPenWidth></Einstellungen>)"
          R"(<Schaltung>)" + K1 + R"(</Schaltung><Schaltung>)" + K1 + R"(</Schaltung></Simulation>)");
    const auto& liste = Fensterliste(schaltung).Fenster();
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0]->Caption, "Zeit-Grafik") << "the built-in window keeps its caption";
    EXPECT_EQ(liste[0]->xMinText + liste[0]->xMaxText + liste[0]->yMinText + liste[0]->yMaxText, "1234");
    EXPECT_FALSE(liste[0]->xAutomatisch);
    EXPECT_EQ(liste[3]->Caption, "a < b");
    EXPECT_EQ(liste[3]->Left, 5);
    EXPECT_EQ(liste[3]->Width, 300);
    EXPECT_EQ(liste[3]->xMaxText, "9");
    EXPECT_EQ(liste[3]->Grafik.BackGround.ImageFileName, "x.jpg") << "kept in the model's folder";
    EXPECT_EQ(liste[3]->Grafik.BackGround.TopLeft.y, 2);
    EXPECT_EQ(liste[3]->Grafik.BackGround.x1, -1);
    EXPECT_EQ(umgebung.fensterGeladen, 1);
    EXPECT_TRUE(Felder(schaltung).Richtungsfeld.BenutzerDefiniert);
    EXPECT_EQ(Felder(schaltung).Richtungsfeld.TermString, "x1*x2");
    EXPECT_EQ(dokument.Laufeinstellungen().tAnfang, "1");
    EXPECT_EQ(dokument.Laufeinstellungen().deltaT, "0.5");
    EXPECT_EQ(Haupttabelle(schaltung).TriggerEdit.Text(), "3");
    EXPECT_EQ(Haupttabelle(schaltung).TabelleTMinEdit.Text(), "7");
    EXPECT_EQ(Haupttabelle(schaltung).TabelleTMaxEdit.Text(), "10") << "absent: the field keeps its text";
    EXPECT_FALSE(dokument.Laufeinstellungen().Sekunden) << "no SekundenCB unchecks the box";
    EXPECT_FALSE(Haupttabelle(schaltung).Automatisch);
    EXPECT_FALSE(dokument.Modelleinstellungen().DokGleichnamig);
    EXPECT_EQ(dokument.Modelleinstellungen().DokName, "Text.rtf");
    EXPECT_EQ(Massstab().SchriftGroesse, 12) << "kept to the settings dialog's range";
    EXPECT_EQ(dokument.Modelleinstellungen().GraphStrichstaerke, 1);
    EXPECT_EQ(umgebung.schriftGesetzt, 1);
    EXPECT_EQ(schaltung.Anzahl(), 1) << "only the third child is the circuit";

    // Out of place, the sections are not read: settings keep what they were.
    schaltung.AllesLoeschen();
    TFakeModellUmgebung u;
    ModellLesen("<Simulation><Einstellungen tAnfang=\"5\" tEnde=\"2\" deltaT=\"0.5\" Trigger=\"3\"/><Schaltung>" + K1 +
                    "</Schaltung></Simulation>",
                "m.SML", dokument, u);
    EXPECT_EQ(dokument.Laufeinstellungen().tAnfang, "1");
    EXPECT_EQ(schaltung.Anzahl(), 0);
    EXPECT_TRUE(dokument.Modelleinstellungen().DokGleichnamig);
    EXPECT_EQ(Massstab().SchriftGroesse, 8);
}

TEST_F(Modelldatei, LoadErrorsClearEverythingAndSayWhatFailed)
{
    Fensterliste(schaltung).EingebauteAnlegen();
    const std::string O = R"(<Operator Typ="2" Bezeichner="O12" X="0" Y="0"><Text>+</Text>)";
    struct Fall {
        std::string datei;
        std::string meldung;
    } faelle[] = {
        {"<Schaltung/>", "Auto.SML ist keine gültige Simulation-Datei"},
        {"<simulation><Schaltung/></simulation>", "Auto.SML ist keine gültige Simulation-Datei"},
        {Modell(K1 + R"(<Konstante Typ="1" Bezeichner="K2" Y="0"/>)"),
         "'' ist kein gültiger Integerwert\n\rKonstante Nr. 2 fehlerhaft gespeichert"},
        {Modell(K1 + R"(<Konstante Typ="eins" Bezeichner="K2" X="0" Y="0"/>)"),
         "'eins' ist kein gültiger Integerwert\n\rModell fehlerhaft gespeichert"},
        {Modell(K1 + R"(<Konstante Typ="1" Bezeichner="Kx" X="0" Y="0" Width="breit"/>)"),
         "'breit' ist kein gültiger Integerwert\n\rKonstante Nr.  fehlerhaft gespeichert"},
        {Modell(K1 + R"(<Anzeige Typ="18" Bezeichner="A7" X="0" Y="0"><Sources>1</Sources></Anzeige>)"),
         "Stellen fehlt\n\rAnzeige Nr. 7 fehlerhaft gespeichert"},
        {Modell(K1 + O + "<Sources>1;x</Sources></Operator>"), "'x' ist keine gültige Quelle\n\rOperator Nr. 12 fehlerhaft gespeichert"},
        {Modell(K1 + O + "<Sources>1;</Sources></Operator>"), "'' ist keine gültige Quelle\n\rOperator Nr. 12 fehlerhaft gespeichert"},
        {Modell(K1 + O + "<Sources>1;-1</Sources></Operator>"), "'-1' ist keine gültige Quelle\n\rOperator Nr. 12 fehlerhaft gespeichert"},
        {Modell(K1 + O + "<Sources>1;3</Sources></Operator>"),
         "Quelle 3: es gibt kein Element Nr. 3\n\rOperator Nr. 12 fehlerhaft gespeichert"},
        {Modell(K1 + O + "<Sources>1.2;0</Sources></Operator>"),
         "Quelle 1.2: Konstante K1 hat keinen Ausgang 2\n\rOperator Nr. 12 fehlerhaft gespeichert"},
        {Modell(K1 + O + "<Sources>1;1;1</Sources></Operator>"),
         "Sources nennt 3 Quellen für 2 Eingänge\n\rOperator Nr. 12 fehlerhaft gespeichert"},
        {Modell(K1, R"(<Einstellungen tAnfang="0" tEnde="10" deltaT="0.001"/>)"),
         "Einstellung Trigger fehlt\n\rModell fehlerhaft gespeichert"},
        {Modell(K1, R"(<Einstellungen tAnfang="0" tEnde="10" deltaT="0.001" Trigger="1"><SchriftGroesse>gross</SchriftGroesse></Einstellungen>)"),
         "'gross' ist kein gültiger Integerwert\n\rModell fehlerhaft gespeichert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const int geloescht = fenster.geloescht;
        const int aufgeraeumt = umgebung.aufgeraeumt;
        Neu<TWert>(schaltung, "K9", "1"); // not stored yet
        Fensterliste(schaltung).Neu(FensterXY, "0", "1");
        EXPECT_EQ(FehlerVon([&] { Lesen(f.datei, "Auto.SML"); }), f.meldung);
        EXPECT_EQ(schaltung.Anzahl(), 0);
        EXPECT_TRUE(schaltung.Namen.empty());
        EXPECT_EQ(fenster.geloescht, geloescht + 1) << "the model file name is forgotten";
        EXPECT_EQ(umgebung.aufgeraeumt, aufgeraeumt + 1);
        EXPECT_EQ(Fensterliste(schaltung).Fenster().size(), 3u) << "the extra window is closed";
        EXPECT_EQ(umgebung.geladen, 0);
        EXPECT_FALSE(dokument.Geaendert()) << "the empty model is nothing to save";
    }
}

TEST_F(Modelldatei, MalformedXmlIsReportedInGermanWithItsPosition)
{
    struct Fall { const char* text; const char* meldung; };
    const Fall faelle[] = {
        {"<Simulation><Schaltung></Simulation>",
         "Kaputt.SML ist keine gültige Simulation-Datei: End-Tag passt nicht zum Start-Tag, oder es fehlt (Zeichen 25)"},
        {"hallo\n", "Kaputt.SML ist keine gültige Simulation-Datei: kein XML-Inhalt (Zeichen 6)"},
        {"<Simulation><Schaltung X=\"1></Schaltung></Simulation>",
         "Kaputt.SML ist keine gültige Simulation-Datei: fehlerhaftes Attribut (Zeichen 26)"},
        {"", "Kaputt.SML ist keine gültige Simulation-Datei: kein XML-Inhalt (Zeichen 0)"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(FehlerVon([&] { Lesen(f.text, "Kaputt.SML"); }), f.meldung) << f.text;
        EXPECT_EQ(schaltung.Anzahl(), 0);
    }
}

TEST_F(Modelldatei, SelfDependencyWhileWiringKeepsTheBlocks)
{
    // F1 feeds O1, which feeds F1: a loop without a state block.
    const std::string text = Modell(R"(<Funktion Typ="3" Bezeichner="F1" X="0" Y="0"><Text>x1</Text><Sources>2</Sources></Funktion>)"
                                    R"(<Operator Typ="2" Bezeichner="O1" X="0" Y="0"><Text>+</Text><Sources>1;0</Sources></Operator>)");
    EXPECT_EQ(FehlerVon([&] { Lesen(text); }), "Element O1 setzt sich selbst voraus");
    EXPECT_EQ(schaltung.Anzahl(), 2);
    EXPECT_EQ(fenster.geloescht, 0);
}

TEST_F(Modelldatei, TheTabsFollowAReadModelOnce)
{
    std::string bloecke;
    for (int i = 1; i <= 20; ++i)
        bloecke += R"(<Konstante Typ="1" Bezeichner="K)" + std::to_string(i) + R"(" X="0" Y="0"><Text>1</Text></Konstante>)";
    const int vorher = fenster.tabs;
    Lesen(Modell(bloecke));
    EXPECT_EQ(schaltung.Anzahl(), 20);
    EXPECT_EQ(fenster.tabs, vorher + 1);
}

TEST_F(Modelldatei, AStoredModelKeepsItsRangesAfterItsFirstRun)
{
    TDokument d;
    TFensterliste& liste = Fensterliste(d.Schaltung());
    liste.EingebauteAnlegen();
    EXPECT_TRUE(liste.BereicheNachLaufAnpassen) << "a new model fits its first run";
    ModellLesen(Text(), "m.SML", d, umgebung);
    EXPECT_FALSE(liste.BereicheNachLaufAnpassen);
    liste.AlleZuruecksetzen(d.Schaltung());
    EXPECT_TRUE(liste.BereicheNachLaufAnpassen) << "closed: the next model is new";
}

TEST_F(Modelldatei, StoredSizesAreAppliedAfterTheInputs)
{
    // A function of four inputs in its minimum height writes no Height and comes back as high.
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");
    for (int i = 0; i < 3; ++i) f.NeuerEingang();
    const int hoehe = f.Hoehe;
    std::string text = Text();
    EXPECT_EQ(text.find("Height"), std::string::npos);
    EXPECT_NE(text.find("<Sources>0;0;0;0</Sources>"), std::string::npos);
    TDokument ds;
    TSchaltung& s = ds.Schaltung();
    ModellLesen(text, "m.SML", ds, umgebung);
    EXPECT_EQ(s.Element(0).Hoehe, hoehe);
    EXPECT_EQ(s.Element(0).AnzahlEingaenge, 4);

    // A formula that grew the block while it was typed (the app's word wrap made it four lines)
    // keeps its height, though the file's text has no line break.
    auto& g = Neu<TFunktionsblock>(schaltung, "F2");
    g.Memo.Text = "Weg*sin(Winkel)+Geschwindigkeit*Zeit-Reibung";
    g.Memo.AngezeigteZeilen = 4;
    g.TextGeaendert();
    const int gewachsen = g.Hoehe;
    ASSERT_GT(gewachsen, g.MinHoeheBeimLaden());
    text = Text();
    EXPECT_NE(text.find("Height=\"" + std::to_string(gewachsen) + "\""), std::string::npos);
    TDokument dg;
    ModellLesen(text, "m.SML", dg, umgebung);
    EXPECT_EQ(dg.Schaltung().Element(1).Hoehe, gewachsen);
    EXPECT_EQ(dg.Schaltung().Element(0).Hoehe, hoehe);

    // A size below the minimum grows to it.
    TDokument dt;
    TSchaltung& t = dt.Schaltung();
    ModellLesen(Modell(R"(<Konstante Typ="1" Bezeichner="K1" X="0" Y="0" Width="5" Height="-3"><Text>1</Text></Konstante>)"),
                "m.SML", dt, umgebung);
    EXPECT_EQ(t.Element(0).Breite, t.Element(0).MinBreite);
    EXPECT_EQ(t.Element(0).Hoehe, t.Element(0).MinHoehe);
}

} // namespace

TEST_F(Modelldatei, GraphBlocksAndTheirWindowsComeBackWithTheBarClasses)
{
    GraphbloeckeEintragen();
    Fensterliste(schaltung).EingebauteAnlegen();
    TGrafikFenster& weg = Fensterliste(schaltung).Neu(FensterZeit, "0", "5");
    weg.Caption = "Weg";
    weg.yMaxText = "20";
    auto& balken = static_cast<TBalkenGrafikFenster&>(Fensterliste(schaltung).Eingebaut(FensterBalken));
    balken.Modus = BalkenRelativ;
    balken.SkalaAutomatisch = true;
    balken.KlassenzeilenSetzen({"x<1;0.5", "(1<=x) and (x<2);1.5"});
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& zeit = static_cast<TDisplay&>(schaltung.Hinzufuegen(BlockErzeugen(TypZeitGraph, 100, 10, "Z1")));
    auto& xy = static_cast<TDisplay&>(schaltung.Hinzufuegen(BlockErzeugen(TypXYGraph, 100, 90, "X1")));
    auto& bar = static_cast<TDisplay&>(schaltung.Hinzufuegen(BlockErzeugen(TypBalkenGraph, 100, 170, "B1")));
    zeit.Verknuepfen(weg);
    zeit.GraphFarbe = 255;
    xy.GraphVerbinden = false;
    Verbinde(k, 1, zeit, 1);
    Verbinde(k, 1, xy, 1);
    Verbinde(k, 1, xy, 2);
    Verbinde(k, 1, bar, 1);
    const std::string erster = Text();
    EXPECT_NE(erster.find("   <Balken>xkleiner1;0.5</Balken>\r\n   <Balken>(1kleiner=x) and (xkleiner2);1.5</Balken>\r\n"
                          "   <AutomatischCB>checked</AutomatischCB>\r\n"),
              std::string::npos);
    EXPECT_NE(erster.find("   <BalkenRG>2</BalkenRG>"), std::string::npos);

    schaltung.AllesLoeschen();
    Fensterliste(schaltung).Leeren();
    Fensterliste(schaltung).EingebauteAnlegen();
    ModellLesen(erster, "Modell.SML", dokument, umgebung);
    EXPECT_EQ(Text(), erster);
    ASSERT_EQ(Fensterliste(schaltung).Fenster().size(), 4u);
    EXPECT_EQ(Fensterliste(schaltung).Fenster()[3]->Caption, "Weg");
    EXPECT_EQ(Fensterliste(schaltung).Fenster()[3]->yMaxText, "20");
    auto& geladen = static_cast<TBalkenGrafikFenster&>(Fensterliste(schaltung).Eingebaut(FensterBalken));
    EXPECT_EQ(geladen.Modus, BalkenRelativ);
    EXPECT_EQ(geladen.AnzahlKlassen, 2);
    EXPECT_EQ(geladen.Klassenzeilen(), (std::vector<std::string>{"x<1;0.5", "(1<=x) and (x<2);1.5"}));
    EXPECT_EQ(geladen.AnzahlBalkenGraphen, 1) << "the table is laid out for the bar-graph block read";
    EXPECT_EQ(geladen.Tabelle.Cells(2, 0), "B1");
    ASSERT_EQ(schaltung.Anzahl(), 4);
    auto& z = static_cast<TDisplay&>(schaltung.Element(1));
    EXPECT_EQ(z.GrafikName, "Weg");
    EXPECT_EQ(z.Grafik, &Fensterliste(schaltung).Fenster()[3]->Grafik);
    EXPECT_EQ(z.GraphFarbe, 255u);
    EXPECT_FALSE(static_cast<TDisplay&>(schaltung.Element(2)).GraphVerbinden);
}

// The listing of whole circuits, with the program's own blocks: its sections and order, the
// blocks' own lines, window captions, the example models, and a listing after a run.

#include "Dateibloecke.h"
#include "Testleinwand.h"

#include "Blocktypen.h"
#include "blocks/Funktion.h"
#include "blocks/Konstante.h"
#include "blocks/Operator.h"
#include "blocks/Random.h"
#include "blocks/Schieberegler.h"
#include "listing/Gleichungsausgabe.h"
#include "measurement/CommElement.h"
#include "measurement/GoIOSimulation.h"
#include "measurement/GoIOStandard.h"
#include "listing/Gleichungsdokument.h"
#include "output/Anzeige.h"
#include "output/Display.h"
#include "output/FunktionsGraph.h"
#include "output/Tabelle.h"
#include "model/Eigenschaften.h"
#include "tables/Record.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

using namespace sim;
using namespace testbloecke;

namespace {

class Gleichungen : public MitSchaltung {
protected:
    void SetUp() override
    {
        MitSchaltung::SetUp();
        AlleBlocktypenEintragen();
        Fensterliste(schaltung).EingebauteAnlegen();
    }

    TBauElement& Block(int typ, const std::string& name, const std::string& text = {})
    {
        TBauElement& b = schaltung.Hinzufuegen(BlockErzeugen(typ, 10, 10, name));
        if (!text.empty()) static_cast<TEditierbaresElement&>(b).Memo.Text = text;
        return b;
    }
    std::string Liste(const std::string& modell = "Modell.SML")
    {
        dokument.DateiSetzen("/irgendwo/" + modell);
        dok.Vorbereiten(leinwand, 2000, 1000, false);
        GleichungenAusgeben(schaltung, dok, GleichungsAngaben(dokument));
        return dok.Klartext();
    }
    // One block of every type built so far, each read by another or by an output.
    void TearDown() override
    {
        // The sensor blocks go before the devices they were listed from.
        schaltung.AllesLoeschen();
        for (int fd : {terminal, gegenstelle})
            if (fd >= 0) ::close(fd);
    }
    void AlleBlockarten();

    // A serial port for the serial sensor block (a pseudo-terminal) and a USB device for the USB
    // sensor block: a run takes them, the listing must not.
    int terminal = -1, gegenstelle = -1;
    std::string ptyPfad;
    TGoIOSimulation usb{StandardMessUmgebung()};
    TGoIOGeraete usbGeraete{usb};
    static std::string Zeilen(std::initializer_list<std::string> zeilen)
    {
        std::string text;
        for (const auto& z : zeilen) text += z + "\n";
        return text;
    }

    listingtest::TTestleinwand leinwand;
    TGleichungsDokument dok;
};

} // namespace

TEST_F(Gleichungen, EinLeeresModellZeigtNurZeitUndElemente)
{
    EXPECT_EQ(Liste(), Zeilen({"Modell.SML", "Zeit:", "t = 0 ... 10 mit   Δt = 0.001", "", "Elemente:", ""}));
    // The heading at 1.2 times the size; "Zeit:" underlined; the delta a symbol-font glyph.
    EXPECT_EQ(dok.Zeilen()[0].Folie->Kinder()[0]->Schriftgroesse(), 12);
    EXPECT_EQ(dynamic_cast<const TSammelFolie&>(*dok.Zeilen()[1].Folie->Kinder()[0]).Kinder().size(), 2u);
    EXPECT_EQ(dynamic_cast<const TZeichen&>(*dok.Zeilen()[2].Folie->Kinder()[1]).Code, 1068);
}

TEST_F(Gleichungen, KonstantenDannGleichungenInAbhaengigkeitsfolgeDannZustaende)
{
    fenster.tAnfang.text = "-1";
    Block(TypKonstante, "K1", "2");
    Block(TypKonstante, "", "7"); // unnamed: not listed
    auto& f2 = Block(TypFunktion, "F2", "x1+1");
    auto& f1 = Block(TypFunktion, "F1", "K1*x1");
    auto& z = Block(TypZeit, "Z1");
    auto& summe = Block(TypOperator, "", "+"); // unnamed: inside the equation that reads it
    auto& k3 = Block(TypKonstante, "K3", "0.5");
    Verbinde(z, 1, f1, 1);
    Verbinde(f1, 1, f2, 1);
    Verbinde(f1, 1, summe, 1);
    Verbinde(k3, 1, summe, 2);
    auto& f3 = Block(TypFunktion, "F3", "x1*2");
    Verbinde(summe, 1, f3, 1);
    // Each block directly after the last block it reads: F3 (through the sum) right after F1.
    EXPECT_EQ(Liste(), Zeilen({"Modell.SML", "Zeit:", "t = -1 ... 10 mit   Δt = 0.001", "", "Konstanten:", "K1 = 2", "K3 = 0.5", "", "",
                               "Elemente:", "F1 = K1 * Z1", "F3 = (F1 + K3) * 2", "F2 = F1 + 1", "Zeit: Z1 = t", ""}));
}

TEST_F(Gleichungen, ZustandsbloeckeErscheinenAuchOhneRechnendenLeser)
{
    auto& k = Block(TypKonstante, "K1", "3");
    auto& i = Block(TypIntegrierer, "I1");
    auto& t = Block(TypTabelle, "T1");
    Block(TypSpeicher, "S1"); // read by nothing, fed by nothing
    Verbinde(k, 1, i, 1);
    Verbinde(i, 1, t, 1);
    const std::string liste = Liste();
    EXPECT_NE(liste.find("Elemente:\nI1 = ∫_0^t K1 dt ,  bzw. d/dt I1 = K1  mit  I1(0 ) = 0\nS1 := ;  Startwert: S1(0) := \n\n"),
              std::string::npos)
        << liste;
    EXPECT_NE(liste.find("\nTabellen:\nTabelliert von 0 bis 10, jeder 1 Schritt:\n    T1 = I1,  in Tabellen-Spalte 2\n\n"), std::string::npos)
        << liste;
}

TEST_F(Gleichungen, GraphenStehenEingeruecktUnterIhremFenster)
{
    auto& z = Block(TypZeit, "Z1");
    auto& f = Block(TypFunktion, "F1", "x1^2");
    Verbinde(z, 1, f, 1);
    auto& xy = Block(TypXYGraph, "X1");
    Verbinde(z, 1, xy, 1);
    Verbinde(f, 1, xy, 2);
    // A second time window whose caption holds a comparison sign.
    TGrafikFenster& weiteres = Fensterliste(schaltung).Neu(FensterZeit, "0", "5");
    weiteres.Caption = "y<0";
    auto& zg = dynamic_cast<TDisplay&>(Block(TypZeitGraph, "G1"));
    zg.Verknuepfen(weiteres);
    Verbinde(f, 1, zg, 1);
    Block(TypBalkenGraph, "B1");
    const std::string liste = Liste();
    const std::string graphen = Zeilen({"ZeitGraphen:  ", "In  Zeit-Grafik :  t von 0 bis  10,  y von -1 bis  10",
                                        "In  y<0 :  t von 0 bis  5,  y von -1 bis  10", "    G1 = Graph(t,F1(t))", "",
                                        "XYGraphen:  ", "In  xy-Grafik :,  x von 0 bis  10,  y von -1 bis  10", "    X1 = Graph(Z1(t), F1(t))",
                                        "", "BalkenGraphen:  ", "In  Balken-Grafik :", ""});
    ASSERT_GE(liste.size(), graphen.size());
    EXPECT_EQ(liste.substr(liste.size() - graphen.size()), graphen) << liste;
    // The caption keeps its underline and its "<".
    const auto& zeilen = dok.Zeilen();
    const auto fensterzeile = std::find_if(zeilen.begin(), zeilen.end(), [](const auto& z) { return z.Klartext.starts_with("In  y<0"); });
    ASSERT_NE(fensterzeile, zeilen.end());
    const auto& kopfteile = dynamic_cast<const TSammelFolie&>(*fensterzeile->Folie->Kinder()[0]).Kinder();
    ASSERT_EQ(kopfteile.size(), 4u);
    EXPECT_EQ(dynamic_cast<const TAFolie&>(*kopfteile[1]).Text, "y<0");
    EXPECT_NE(dynamic_cast<const TLinie*>(kopfteile[2].get()), nullptr);
    EXPECT_EQ(std::next(fensterzeile)->Einzug, 20);
}

TEST_F(Gleichungen, JedeBlockartSchreibtIhreZeileImRichtigenAbschnitt)
{
    AlleBlockarten();
    const std::string liste = Liste();
    // Computing blocks in dependency order (the corner shows as the block feeding it), then the
    // state blocks; outputs only in their sections.
    // The sensor blocks describe their devices: the USB block with the computing blocks, the serial
    // block (a state block) indented under its title.
    const std::string elemente = Zeilen({"Elemente:", "GoIOElement U1", " VendorID: 2295", " ProductID: 2", "DeviceName = GoTemp", "",
                                         "P1 = Pascal-Programm", "O1 = K1 * Z1", "F1 = O1 + 1", "Zeit: Z1 = t",
                                         "S1 := F1;  Startwert: S1(0) := K1", "I1 = ∫_0^t F1 dt ,  bzw. d/dt I1 = F1  mit  I1(0 ) = 0",
                                         "D1 = d/dt I1 ; Anzahl herangezogener Werte = 2 ; beidseitige Ausgleichsgerade = ja",
                                         "CommElement C1:",
                                         "      CommSensor: Typ = 0 commName = " + ptyPfad +
                                             ";  BaudRate = 9600;  Parity = no parity;  ByteSize = 8;  StopBits = 1 StopBit",
                                         "      ", ""});
    EXPECT_NE(liste.find(elemente), std::string::npos) << liste;
    for (const char* zeile : {"\n    G1 = Graph(t,I1(t))\n", "\n    X1 = Graph(Z1(t), I1(t))\n", "\nIn  Balken-Grafik :\n",
                              "\n    T1 = D1,  in Tabellen-Spalte 2\n"})
        EXPECT_NE(liste.find(zeile), std::string::npos) << zeile << " in\n" << liste;
    for (const char* name : {"A1", "KW1", "B1 ", "E1"}) EXPECT_EQ(liste.find(name), std::string::npos) << name;
}

void Gleichungen::AlleBlockarten()
{
    auto& k = Block(TypKonstante, "K1", "2");
    auto& z = Block(TypZeit, "Z1");
    auto& o = Block(TypOperator, "O1", "*");
    auto& ecke = Block(TypEcke, "E1");
    auto& f = Block(TypFunktion, "F1", "x1+1");
    auto& s = Block(TypSpeicher, "S1");
    auto& i = Block(TypIntegrierer, "I1");
    auto& d = Block(TypDifferenzierer, "D1");
    auto& p = Block(TypPascalFunktion, "P1");
    auto& t = Block(TypTabelle, "T1");
    auto& a = Block(TypAnzeige, "A1");
    auto& kw = Block(TypKennwerte, "KW1");
    auto& g = Block(TypZeitGraph, "G1");
    auto& xy = Block(TypXYGraph, "X1");
    auto& b = Block(TypBalkenGraph, "B1");
    Verbinde(k, 1, o, 1);
    Verbinde(z, 1, o, 2);
    Verbinde(o, 1, ecke, 1);
    Verbinde(ecke, 1, f, 1);
    Verbinde(f, 1, s, 1);
    Verbinde(k, 1, s, 2);
    Verbinde(f, 1, i, 1);
    Verbinde(i, 1, d, 1);
    Verbinde(z, 1, p, 1);
    Verbinde(d, 1, t, 1);
    Verbinde(s, 1, a, 1);
    Verbinde(s, 1, kw, 1);
    Verbinde(i, 1, g, 1);
    Verbinde(z, 1, xy, 1);
    Verbinde(i, 1, xy, 2);
    Verbinde(f, 1, b, 1);

    char pfad[256] = {};
    ASSERT_EQ(::openpty(&gegenstelle, &terminal, pfad, nullptr, nullptr), 0);
    auto& c = dynamic_cast<TCommElement&>(Block(TypCommElement, "C1"));
    ptyPfad = pfad;
    c.SensorWaehlen(ptyPfad, "neu");
    usb.Anstecken({"GoTemp", 2, BeispielRecord(2, 0.01F), [](long long) { return 100; }});
    Messgeraete(schaltung).UsbGeraeteSetzen(&usbGeraete);
    auto& u = Block(TypGoIOElement, "U1");
    Verbinde(u, 1, Block(TypTabelle, "T2"), 1);
}

TEST_F(Gleichungen, EinFunktionsGraphStehtAlsGleichungUnterDenElementen)
{
    auto& z = Block(TypZeit, "Z1");
    auto& f = Block(TypFunktion, "F2", "x1+1");
    auto& g = dynamic_cast<TFunktionsGraph&>(Block(TypFunktionsGraph, "F1"));
    g.DateiEdit.Text = "kurve.dat";
    g.Daten.xMin = 0.5L;
    g.Daten.xMax = 4;
    Verbinde(z, 1, g, 1);
    Verbinde(g, 1, f, 1);
    Block(TypFunktionsGraph, "F3"); // its input open: no function of anything
    const std::string liste = Liste();
    // F3 reads nothing: the front of the order; F1 before the function that reads it.
    EXPECT_NE(liste.find(Zeilen({"Elemente:", "FunktionsGraph F3", " Definitionsbereich: xMin = 0 , xMax = 10",
                                 "FunktionsGraph F1 = f(Z1),  f gegeben durch die Wertetabelle: kurve.dat",
                                 " Definitionsbereich: xMin = 0.5 , xMax = 4", "F2 = F1 + 1", "Zeit: Z1 = t", ""})),
              std::string::npos)
        << liste;
}

TEST_F(Gleichungen, GleichungAggregiererUndTafel)
{
    auto& z = Block(TypZeit, "Z1");
    auto& t = Block(TypFunktionsTafel, "T1");
    auto& g = Block(TypGleichung, "G1");
    auto& f = Block(TypFunktion, "F1", "G1*G1-T1");
    f.NeuerEingang();
    auto& a = Block(TypAggregierer, "A1");
    auto& fa = Block(TypFunktion, "", "x*G1");
    fa.NeuerEingang();
    Verbinde(z, 1, t, 1);
    Verbinde(g, 1, f, 1);
    Verbinde(t, 1, f, 2);
    Verbinde(f, 1, g, 1);
    Verbinde(a, 2, fa, 1);
    Verbinde(g, 1, fa, 2);
    Verbinde(fa, 1, a, 1);
    const std::string liste = Liste();
    for (const char* zeile : {"\nFunktions-Tafel T1:\n  für Z1∈]-oo ; 0[   ist T1(Z1 ) = 0\n  für Z1∈[0 ; oo[   ist T1(Z1 ) = 1\n",
                              "\nF1 = G1 * G1 - T1\n", "\nGleichung G1 ist Lösung der Gleichung F1 = 0\n",
                              "\nA1 = Summe von x * G1 über x=1..10(1)\n"})
        EXPECT_NE(liste.find(zeile), std::string::npos) << zeile << " in\n" << liste;
}

TEST_F(Gleichungen, EineFehlgeschlageneVorbereitungSchreibtNichts)
{
    dok.Vorbereiten(leinwand, 2000, 1000, false);
    TGleichungsAngaben angaben{"Modell.SML", "0", "10", "0.001", [] { throw EFehler("Term-Angabe fehlt."); }};
    EXPECT_EQ(FehlerVon([&] { GleichungenAusgeben(schaltung, dok, angaben); }), "Term-Angabe fehlt.");
    EXPECT_TRUE(dok.Zeilen().empty());
}

TEST_F(Gleichungen, NachEinemLaufBleibenAnzeigeUndTabelleUnveraendert)
{
    fenster.deltaT.text = "0.5";
    fenster.tEnde.text = "2";
    auto& k = Block(TypKonstante, "K1", "3");
    auto& i = Block(TypIntegrierer, "I1");
    auto& a = dynamic_cast<TAnzeige&>(Block(TypAnzeige, "A1"));
    auto& t = dynamic_cast<TTabelle&>(Block(TypTabelle, "T1"));
    Verbinde(k, 1, i, 1);
    Verbinde(i, 1, a, 1);
    Verbinde(i, 1, t, 1);
    TSimulationslauf(schaltung, fenster).Starten();
    const std::string anzeige = a.WertText();
    const long double zustand = i.A[1];
    auto zellen = [this] {
        std::vector<std::string> z;
        const auto& g = Haupttabelle(schaltung).Gitter;
        for (int c = 0; c < g.ColCount(); ++c)
            for (int r = 0; r < g.RowCount(); ++r) z.push_back(g.Cells(c, r));
        return z;
    };
    const auto vorher = zellen();
    const int spalte = t.Spalte, zeilen = Haupttabelle(schaltung).Zeilenzaehler;
    EXPECT_EQ(anzeige, "6.000000");
    Liste();
    Liste();
    EXPECT_EQ(a.WertText(), anzeige);
    EXPECT_EQ(i.A[1], zustand);
    EXPECT_EQ(zellen(), vorher);
    EXPECT_EQ(t.Spalte, spalte);
    EXPECT_EQ(Haupttabelle(schaltung).Zeilenzaehler, zeilen);
}

TEST_F(Gleichungen, NachEinemLaufBleibenDieErgebnisseAllerBlockartenUnveraendert)
{
    fenster.deltaT.text = "0.5";
    fenster.tEnde.text = "2";
    AlleBlockarten();
    TSimulationslauf(schaltung, fenster).Starten();
    // Everything a run leaves behind that a block's Init would reset, show or write anew.
    auto ergebnisse = [this] {
        std::vector<std::string> e;
        for (const auto& b : schaltung.Elemente()) {
            for (long double a : b->A) e.push_back(b->GetBezeichner() + ":" + ZahlText(a));
            if (const auto* anzeige = dynamic_cast<const TAnzeige*>(b.get())) e.push_back(anzeige->WertText());
        }
        const auto& g = Haupttabelle(schaltung).Gitter;
        for (int c = 0; c < g.ColCount(); ++c)
            for (int r = 0; r < g.RowCount(); ++r) e.push_back(g.Cells(c, r));
        for (int z : {fenster.portsGeoeffnet, fenster.grafikenGeloescht, fenster.felderGezeichnet, schaltung.Lauf.SchrittNr})
            e.push_back(std::to_string(z));
        return e;
    };
    const auto vorher = ergebnisse();
    Liste();
    EXPECT_EQ(ergebnisse(), vorher);
    EXPECT_TRUE(fenster.meldungen.empty());
}

TEST_F(Gleichungen, KonstantenZeigenIhrenEintragAuchVorDemErstenLauf)
{
    Block(TypKonstante, "K1", "2");
    Block(TypKonstante, "K2", "K1*3");
    auto& reihe = dynamic_cast<TKonstante&>(Block(TypKonstante, "K3", "1; 5; 9"));
    EXPECT_NE(Liste().find("Konstanten:\nK1 = 2\nK2 = 6\nK3 = 1\n"), std::string::npos);
    // A series' position stays, unless the text has changed since.
    reihe.NaechsterWert();
    EXPECT_NE(Liste().find("K3 = 5\n"), std::string::npos);
    EXPECT_EQ(reihe.WertIndex, 1);
    reihe.Memo.Text = "7;8";
    EXPECT_NE(Liste().find("K3 = 7\n"), std::string::npos);
    EXPECT_EQ(reihe.WertIndex, 0);
}

TEST_F(Gleichungen, EinFehlerDerVorbereitungStelltStartInitWiederHer)
{
    auto& z = Block(TypZeit, "Z1");
    auto& o = Block(TypOperator, "O1", "?");
    Verbinde(z, 1, o, 1);
    Verbinde(z, 1, o, 2);
    for (bool startInit : {true, false}) {
        schaltung.Lauf.StartInit = startInit; // false: between two steps of a run
        EXPECT_EQ(FehlerVon([this] { Liste(); }), "Eintrag ? in Operator O1 fehlerhaft");
        EXPECT_EQ(schaltung.Lauf.StartInit, startInit);
    }
    // The operator's sign is read from its text without the check of its inputs.
    static_cast<TEditierbaresElement&>(o).Memo.Text = "-";
    o.Trennen(2);
    EXPECT_NE(Liste().find("O1 = \n"), std::string::npos);
    EXPECT_EQ(dynamic_cast<TOperator&>(o).Op, U'-');
}

TEST_F(Gleichungen, EinOffenerFunktionseingangBleibtSeineVariableOhneMeldung)
{
    auto& z = Block(TypZeit, "Z1");
    auto& f = dynamic_cast<TFunktion&>(Block(TypFunktion, "F1", "x1 + 2*Z1"));
    f.PlusLabelClick();
    Verbinde(z, 1, f, 2);
    EXPECT_NE(Liste().find("\nF1 = x1 + 2 * Z1\n"), std::string::npos);
    EXPECT_TRUE(fenster.meldungen.empty());
    // A formula that cannot be read names its block.
    f.Memo.Text = "x1 +";
    const std::string fehler = FehlerVon([this] { Liste(); });
    EXPECT_TRUE(fehler.ends_with(" in Funktion F1")) << fehler;
}

TEST_F(Gleichungen, IntegraleBeginnenBeimEingestelltenAnfang)
{
    fenster.deltaT.text = "0.5";
    fenster.tEnde.text = "2";
    auto& k = Block(TypKonstante, "K1", "3");
    auto& i = Block(TypIntegrierer, "I1");
    Verbinde(k, 1, i, 1);
    TSimulationslauf(schaltung, fenster).Starten();
    // The field changed after the run: the listing shows the model, not the last run.
    fenster.tAnfang.text = "-1.5";
    EXPECT_NE(Liste().find("t = -1.5 ... 2 mit   Δt = 0.5\n"), std::string::npos);
    EXPECT_NE(Liste().find("I1 = ∫_(-1.5)^t K1 dt ,  bzw. d/dt I1 = K1  mit  I1(-1.5 ) = 0\n"), std::string::npos) << Liste();
    // No number in the field: the time line shows the text, the integral the last run's start.
    fenster.tAnfang.text = "a";
    const std::string liste = Liste();
    EXPECT_NE(liste.find("t = a ... 2"), std::string::npos);
    EXPECT_NE(liste.find("I1 = ∫_0^t K1"), std::string::npos) << liste;
}

namespace {

class Beispielmodelle : public Gleichungen {
protected:
    std::string Beispiel(const std::string& name)
    {
        dateibloecke::TFakeModellUmgebung umgebung;
        Laden(std::string(SIM_BEISPIELE) + "/" + name, dokument, umgebung);
        return Liste(name);
    }
};

} // namespace

TEST_F(Beispielmodelle, FreierFall)
{
    EXPECT_EQ(Beispiel("FreierFall.SML"),
              Zeilen({"FreierFall.SML", "Zeit:", "t = 0 ... 4 mit   Δt = 0.001", "", "Konstanten:", "g = 9.81", "h0 = 100", "", "",
                      "Elemente:", "a = -g", "h = ∫_0^t v dt  + h0,  bzw. d/dt h = v  mit  h(0 ) = h0",
                      "v = ∫_0^t a dt ,  bzw. d/dt v = a  mit  v(0 ) = 0", "", "ZeitGraphen:  ",
                      "In  Zeit-Grafik :  t von 0 bis  4,  y von 0 bis  100", "    Z1 = Graph(t,h(t))", ""}));
}

TEST_F(Beispielmodelle, Wachstum)
{
    EXPECT_EQ(Beispiel("Wachstum.SML"),
              Zeilen({"Wachstum.SML", "Zeit:", "t = 0 ... 10 mit   Δt = 0.01", "", "Konstanten:", "k = 0.1", "N0 = 10", "", "",
                      "Elemente:", "Zuwachs = k * N", "N = ∫_0^t Zuwachs dt  + N0,  bzw. d/dt N = Zuwachs  mit  N(0 ) = N0", "",
                      "ZeitGraphen:  ", "In  Zeit-Grafik :  t von 0 bis  10,  y von 0 bis  250", "    Z1 = Graph(t,N(t))", ""}));
}

TEST_F(Beispielmodelle, Beispiel)
{
    EXPECT_EQ(Beispiel("Beispiel.SML"),
              Zeilen({"Beispiel.SML", "Zeit:", "t = 0 ... 20 mit   Δt = 0.01", "", "Konstanten:", "D = 4", "r = 0.4", "x0 = 1", "", "",
                      "Elemente:", "a = -D * x - r * v", "x = ∫_0^t v dt  + x0,  bzw. d/dt x = v  mit  x(0 ) = x0",
                      "v = ∫_0^t a dt ,  bzw. d/dt v = a  mit  v(0 ) = 0", "", "ZeitGraphen:  ",
                      "In  Zeit-Grafik :  t von 0 bis  20,  y von -1 bis  1", "    Z1 = Graph(t,x(t))", "", "XYGraphen:  ",
                      "In  xy-Grafik :,  x von -1 bis  1,  y von -2 bis  2", "    X1 = Graph(x(t), v(t))", ""}));
}

TEST_F(Beispielmodelle, RaeuberBeute)
{
    EXPECT_EQ(Beispiel("RaeuberBeute.SML"),
              Zeilen({"RaeuberBeute.SML", "Zeit:", "t = 0 ... 30 mit   Δt = 0.001", "", "Konstanten:", "a = 1", "b = 0.1", "c = 1.5",
                      "d = 0.075", "B0 = 10", "R0 = 5", "", "", "Elemente:", "dR = -c * R + d * B * R", "dB = a * B - b * B * R",
                      "B = ∫_0^t dB dt  + B0,  bzw. d/dt B = dB  mit  B(0 ) = B0",
                      "R = ∫_0^t dR dt  + R0,  bzw. d/dt R = dR  mit  R(0 ) = R0", "", "ZeitGraphen:  ",
                      "In  Zeit-Grafik :  t von 0 bis  30,  y von 0 bis  60", "    Z1 = Graph(t,B(t))", "    Z2 = Graph(t,R(t))", "",
                      "XYGraphen:  ", "In  xy-Grafik :,  x von 0 bis  60,  y von 0 bis  30", "    X1 = Graph(B(t), R(t))", ""}));
}

TEST_F(Gleichungen, ReglerUndRecordfelderBeiDenKonstantenZufallBeiDenZustaenden)
{
    auto& s = dynamic_cast<TSchiebeRegler&>(Block(TypSchiebeRegler, "S1"));
    TEigenschaften e;
    s.GetEigenschaften(e);
    e.Schreiben("vmin", "0");
    e.Schreiben("vmax", "1");
    e.Schreiben("V0", "1");
    e.Schreiben("Step Pfeiltasten <-  ->", "0.3");
    ASSERT_TRUE(s.SetEigenschaften(e));
    auto& r = dynamic_cast<TRecord&>(Block(TypRecord, "Auto"));
    r.SchluesselSetzen(0, "Masse");
    r.WertSetzen(0, "2,5");
    auto& z = dynamic_cast<TRandom&>(Block(TypRandom, "R1"));
    z.EinstellungSetzen({TRandom::Normal, true, "0", "1"});
    auto& f = Block(TypFunktion, "F1", "x1 + Auto.Masse");
    Verbinde(z, 1, f, 1);
    schaltung.Initialisieren(); // the record's values in the constant table
    const std::string liste = Liste();
    EXPECT_NE(liste.find("Konstanten:\nS1 = 0.9, einstellbar von 0 bis 1\nAuto.Masse = 2.5\n\n\nElemente:\n"
                         "F1 = R1 + Auto.Masse\nR1 = Zufallszahl (Normalv., μ = 0, σ = 1)\n\n"),
              std::string::npos)
        << liste;
}

// The sensor blocks in runs of a circuit: the serial block against the simulated board and
// multimeter on pseudo-terminals and against a scripted laser library, the USB block against
// simulated devices on a clock that follows the steps. What starts a device (only a run), how
// often a step reads it, what ends it, the choices as undoable edits, the model file children and
// the listing lines.

#include "LaserAttrappe.h"
#include "Messhilfen.h"
#include "Testbloecke.h"

#include "measurement/CommElement.h"
#include "measurement/CommPort.h"
#include "measurement/GoIOElement.h"
#include "measurement/GoIOSimulation.h"
#include "measurement/GoIOStandard.h"
#include "measurement/Messbloecke.h"
#include "measurement/MicroControllerSensor.h"
#include "measurement/MultimeterSensor.h"
#include "measurement/VeltranoSensor.h"
#include "model/Blockfabrik.h"
#include "model/Eigenschaften.h"
#include "model/Gleichungsliste.h"
#include "model/befehle/Blockwerte.h"

#include "instruments/InstrumentSimulators.h"

#include <algorithm>

namespace {

using namespace sim;
using namespace messhilfen;
using testbloecke::MitSchaltung;
using testbloecke::Neu;
using testbloecke::TRekorder;

// The lines of a listing as text, each with the indentation it was placed at.
struct TListe : TGleichungsListe {
    std::vector<std::string> Zeilen;
    std::string Zeile;
    int Einzug = 0;
    void Schreibe(const std::string& text) override { Zeile += text; }
    void SchreibeTerm(const TTerm*) override {}
    void Integralzeichen(const TTerm*, const TTerm*) override {}
    void NeueZeile() override
    {
        Zeilen.push_back(std::string(static_cast<std::size_t>(Einzug / 10), ' ') + Zeile);
        Zeile.clear();
    }
    void EinzugAendern(int punkte) override { Einzug += punkte; }
};

class Sensorbloecke : public MitSchaltung {
protected:
    void SetUp() override
    {
        MitSchaltung::SetUp();
        MessbloeckeEintragen();
        MessAbbruch = false;
    }
    void TearDown() override
    {
        schaltung.AllesLoeschen();
        dokument.VerlaufLoeschen();
        EXPECT_TRUE(PortTabelle().empty()) << "a block left a port in the table";
    }
    template <class T> T& Block(int typ, const std::string& name)
    {
        return dynamic_cast<T&>(schaltung.Hinzufuegen(BlockErzeugen(typ, 10, 10, name)));
    }
    TCommElement& Seriell(const std::string& port, const std::string& typ, const std::string& name = "C1")
    {
        auto& c = Block<TCommElement>(TypCommElement, name);
        c.SensorWaehlen(port, typ);
        return c;
    }
    void Schritte(const char* tEnde, const char* deltaT)
    {
        fenster.tEnde.text = tEnde;
        fenster.deltaT.text = deltaT;
    }
    std::string Starten() { return FehlerVon([this] { lauf.Starten(); }); }
    TSimulationslauf lauf{schaltung, fenster};
    TLaserAttrappe bibliothek;            // outlives the blocks, which TearDown removes
};

TEST_F(Sensorbloecke, TheBoardIsReadOncePerStepOnItsLineOpenedForTheRunAndClosedAfter)
{
    instruments::BoardSimulator board;
    board.SetValues([](int n) { return 0.5L * n; });
    board.StartAnswering();
    auto& c = Seriell(board.SlavePath(), "microCt");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    testbloecke::Verbinde(c, 1, r, 1);
    Schritte("1", "0.1");
    EXPECT_EQ(Starten(), "(kein Fehler)");
    EXPECT_EQ(r.werte, (std::vector<long double>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}));
    std::vector<std::string> abfragen(11, "10?");
    abfragen[0] = "0:VAL 10?";
    EXPECT_EQ(board.Queries(), abfragen);
    ASSERT_NE(c.Leitung(), nullptr);
    EXPECT_FALSE(c.Leitung()->Offen()) << "closed at the run's end";
    EXPECT_EQ(c.Leitung()->Referenzen, 1);
}

TEST_F(Sensorbloecke, TheDebugBoxAndTheListingNeverReachTheDevice)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    auto& c = Seriell(board.SlavePath(), "microCt");
    fenster.debug = true;
    lauf.DebugGeklickt();
    fenster.debug = false;
    lauf.DebugGeklickt();
    TListe liste;
    c.FuerListeVorbereiten();
    c.Ausgeben(liste);
    EXPECT_TRUE(board.Queries().empty());
    EXPECT_FALSE(c.Leitung()->Offen());
}

TEST_F(Sensorbloecke, ABlockWithoutASensorStopsTheRunWithItsName)
{
    Block<TCommElement>(TypCommElement, "C1");
    EXPECT_EQ(Starten(), "Sensor von C1 nicht gewählt");
    schaltung.AllesLoeschen();
    TFalscheUmgebung uhr;
    TGoIOSimulation ohneGeraete(uhr);
    TGoIOGeraete keine(ohneGeraete);
    Messgeraete(schaltung).UsbGeraeteSetzen(&keine);
    Block<TGoIOElement>(TypGoIOElement, "G1");
    EXPECT_EQ(Starten(), "Sensor von G1 nicht gewählt");
    schaltung.AllesLoeschen();
}

// A type chosen again re-creates the sensor; a port no other sensor holds is made anew with the
// defaults and gets the instrument's line again, also when the properties name another port.
TEST_F(Sensorbloecke, TheBoardKeepsItsBaudRateThroughEveryChoice)
{
    auto& c = Seriell("/dev/ttyBoardA", "microCt");
    EXPECT_EQ(c.Leitung()->DCB.BaudRate, 38400);
    c.SensorWaehlen("/dev/ttyBoardA", "VC920");
    EXPECT_EQ(c.Leitung()->DCB.BaudRate, 2400);
    c.SensorWaehlen("/dev/ttyBoardA", "microCt");
    EXPECT_EQ(c.Leitung()->DCB.BaudRate, 38400);
    EXPECT_EQ(c.Leitung()->Referenzen, 1);
    EXPECT_EQ(c.CommSensorTypCB.Text, "microCt");

    TEigenschaften editor;
    c.GetEigenschaften(editor);
    editor.Schreiben("commName", "/dev/ttyBoardB");
    EXPECT_TRUE(c.SetEigenschaften(editor));
    EXPECT_EQ(c.Leitung()->CommName, "/dev/ttyBoardB");
    EXPECT_EQ(c.Leitung()->DCB.BaudRate, 38400);
    EXPECT_EQ(c.CommNamenCB.Text, "/dev/ttyBoardB");
    EXPECT_EQ(PortTabelle().size(), 1u) << "the old port went with its last holder";

    c.SensorWaehlen("", "VC820");
    EXPECT_EQ(c.CommSensorTypCB.Text, "microCt") << "no port text: nothing changes";
}

TEST_F(Sensorbloecke, AMultimeterReadsAtItsRateFromTheFirstRun)
{
    instruments::MultimeterSimulator meter(instruments::Family::Vc8x0);
    meter.StartStreaming(20, [](int) { return instruments::Vc8x0Frame("1.234", instruments::Vc8x0RangeNamed("V DC 4.000")); });
    auto& c = Seriell(meter.SlavePath(), "VC820");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    testbloecke::Verbinde(c, 1, r, 1);
    Schritte("0.5", "0.1");
    EXPECT_EQ(Starten(), "(kein Fehler)");
    meter.StopStreaming();
    EXPECT_EQ(meter.Baudrate(), 2400);
    ASSERT_EQ(r.werte.size(), 6u);
    // Each read waits for bytes; the frames of the stream decode to the display's value.
    EXPECT_EQ(std::count(r.werte.begin() + 1, r.werte.end(), 1.234L), 5) << testing::PrintToString(r.werte);
}

TEST_F(Sensorbloecke, ALaserBlockPollsEveryStepIsSwitchedOffAtTheEndAndAFailedOpenStopsTheRun)
{
    Messgeraete(schaltung).LaserbibliothekSetzen(&bibliothek);
    auto& c = Seriell("COM4", "LaskoC");
    EXPECT_EQ(c.Leitung(), nullptr) << "the library drives the line itself";
    auto& r = Neu<TRekorder>(schaltung, "A1");
    testbloecke::Verbinde(c, 1, r, 1);
    bibliothek.Werte = {1, 1, 2, 3, 4, 5, 6};
    Schritte("0.5", "0.1");
    EXPECT_EQ(Starten(), "(kein Fehler)");
    EXPECT_EQ(r.werte, (std::vector<long double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(bibliothek.Offen(), 0) << "switched off and closed by Beenden";
    EXPECT_EQ(bibliothek.Protokoll.back(), "CloseSensor");

    bibliothek.Codes = {{"OpenSensor", -2}};
    r.werte.clear();
    EXPECT_EQ(Starten(), "Error in Open Veltrano-Sensor\n\r" + bibliothek.Fehlertext);
    EXPECT_EQ(r.werte, std::vector<long double>{}) << "the run stopped before the outputs' first value";
    EXPECT_EQ(bibliothek.Fehlgriffe, 0);
}

TEST_F(Sensorbloecke, AChoiceIsOneEditThatUndoesToTheSensorAndLineBefore)
{
    auto& c = Block<TCommElement>(TypCommElement, "C1");
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TSensorWechsel>(c, [&] { c.SensorWaehlen("/dev/ttyA", "microCt"); })));
    c.Leitung()->DCB.BaudRate = 19200;
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TSensorWechsel>(c, [&] { c.SensorWaehlen("/dev/ttyB", "VC940"); })));
    EXPECT_FALSE(dokument.Ausfuehren(std::make_unique<TSensorWechsel>(c, [&] { c.SensorWaehlen("", "VC940"); })))
        << "a choice that changes nothing is no edit";
    EXPECT_EQ(c.CommSensorTypCB.Text, "VC940");
    ASSERT_TRUE(PortSuchen("/dev/ttyB"));
    EXPECT_FALSE(PortSuchen("/dev/ttyA"));

    dokument.Rueckgaengig();
    ASSERT_NE(dynamic_cast<TMicroControllerSensor*>(c.CommSensor.get()), nullptr);
    EXPECT_EQ(c.Leitung()->CommName, "/dev/ttyA");
    EXPECT_EQ(c.Leitung()->DCB.BaudRate, 19200) << "the line as it was";
    EXPECT_EQ(c.CommNamenCB.Text, "/dev/ttyA");
    EXPECT_EQ(c.CommSensorTypCB.Text, "microCt");
    EXPECT_EQ(PortTabelle().size(), 1u) << "the history holds no sensor and no port";

    dokument.Wiederholen();
    ASSERT_NE(dynamic_cast<TVC9X0MultimeterSensor*>(c.CommSensor.get()), nullptr);
    EXPECT_EQ(c.Leitung()->CommName, "/dev/ttyB");
    dokument.Rueckgaengig();
    dokument.Rueckgaengig();
    EXPECT_EQ(c.CommSensor, nullptr);
    EXPECT_EQ(c.CommSensorTypCB.Text, "neu");
    EXPECT_TRUE(PortTabelle().empty());
}

TEST_F(Sensorbloecke, TheSerialBlocksChildrenCarryTheSensorBackAndBadOnesKeepTheDefaults)
{
    auto& c = Seriell("COM3", "microCt");
    c.CommSensor->GlaettungsTyp = 1;
    c.CommSensor->GlaettungsLaenge = 5;
    static_cast<TMicroControllerSensor&>(*c.CommSensor).Query = "7?";
    std::vector<std::string> zeilen;
    c.Store(zeilen);
    zeilen.erase(zeilen.begin());
    auto& gelesen = Block<TCommElement>(TypCommElement, "C2");
    gelesen.Laden(TKinderzeilen(zeilen));
    auto* board = dynamic_cast<TMicroControllerSensor*>(gelesen.CommSensor.get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Query, "7?");
    EXPECT_EQ(board->GlaettungsLaenge, 5);
    EXPECT_EQ(gelesen.Leitung(), c.Leitung()) << "both on the one COM3";
    EXPECT_EQ(gelesen.CommNamenCB.Text, "COM3");
    EXPECT_EQ(gelesen.CommSensorTypCB.Text, "microCt");

    // A laser sensor by its type code; a child that cannot be read leaves the defaults.
    auto& laser = Block<TCommElement>(TypCommElement, "C3");
    laser.Laden(TKinderliste({{"commName", "COM5"}, {"kqSensorNr", "23"}, {"baudrate", "schnell"}, {"commSensorTyp", "1023"}}));
    auto* v = dynamic_cast<TVeltranoSensor*>(laser.CommSensor.get());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->KommName, "COM5");
    EXPECT_EQ(v->Baudrate, 115200);
    EXPECT_EQ(laser.CommSensorTypCB.Text, "LaskoC");

    auto& leer = Block<TCommElement>(TypCommElement, "C4");
    leer.Laden(TKinderliste());
    EXPECT_EQ(leer.CommSensor, nullptr) << "a block that never chose keeps no sensor";
}

TEST_F(Sensorbloecke, TheListingLinesDescribeTheSensorIndented)
{
    auto& c = Seriell("COM3", "microCt");
    auto& leer = Block<TCommElement>(TypCommElement, "C2");
    TListe liste;
    c.Ausgeben(liste);
    leer.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{
                                "CommElement C1:",
                                "   CommSensor: Typ = 1 commName = COM3;  BaudRate = 38400;  Parity = no parity;  ByteSize = 8;  "
                                "StopBits = 1 StopBit",
                                "    - MicroControllerSensor mit InitStr = 0:VAL 10? und Query = 10? - ",
                                "CommElement C2:",
                                "   ",
                            }));
    EXPECT_EQ(liste.Einzug, 0);
}

// ------------------------------------------------------------------------------------------------

// The devices' clock is the run's: measurement k is due at step k.
struct TSchrittuhr : TMessUmgebung {
    explicit TSchrittuhr(const TLaufzustand& lauf) : lauf_(lauf) {}
    std::int64_t Uhr() override { return 1000 + static_cast<std::int64_t>(lauf_.SchrittNr) * 100 + 1; }
    void Schlafen(int) override {}

private:
    const TLaufzustand& lauf_;
};

class TZaehlendeSimulation : public TGoIOSimulation {
public:
    using TGoIOSimulation::TGoIOSimulation;
    int Abfragen = 0;
    std::int32_t Sensor_GetLatestRawMeasurement(TGoIOHandle sensor) override
    {
        ++Abfragen;
        return TGoIOSimulation::Sensor_GetLatestRawMeasurement(sensor);
    }
};

class UsbBlock : public Sensorbloecke {
protected:
    void SetUp() override
    {
        Sensorbloecke::SetUp();
        Anstecken(simulation);
        Messgeraete(schaltung).UsbGeraeteSetzen(&geraete);
    }
    void TearDown() override
    {
        Sensorbloecke::TearDown();
        for (const TGoIOSimulation* s : {&simulation, &wackelig}) {
            EXPECT_EQ(s->Fehlgriffe(), 0);
            EXPECT_EQ(s->OffeneHandles(), 0);
            EXPECT_FALSE(s->Initialisiert());
        }
    }
    // A GoLink whose measurement n is 100 n raw, n volts.
    static void Anstecken(TGoIOSimulation& s, long long abziehenNach = -1)
    {
        TVirtuellesGeraet geraet;
        geraet.Name = "GoLink&1";
        geraet.ProductID = 3;
        geraet.Record = BeispielRecord(3, 0.01F);
        geraet.Rohwert = [](long long n) { return static_cast<std::int32_t>(100 * n); };
        geraet.VoltProEinheit = 0.01;
        geraet.AbziehenNach = abziehenNach;
        s.Anstecken(geraet);
    }
    TSchrittuhr uhr{schaltung.Lauf};
    TZaehlendeSimulation simulation{uhr}, wackelig{uhr};
    TGoIOGeraete geraete{simulation};
};

TEST_F(UsbBlock, OnlyARunStartsTheDeviceAndEveryStepTakesOneValueForAllItsReaders)
{
    auto& g = Block<TGoIOElement>(TypGoIOElement, "G1");
    ASSERT_NE(g.GoIOSensor, nullptr) << "a new block takes the first device";
    EXPECT_EQ(g.GoIOCB.Items, std::vector<std::string>{"GoLink 1"});
    EXPECT_EQ(g.GoIOCB.Text, "GoLink 1");
    g.GoIOSensor->GlaettungsTyp = 1;
    g.GoIOSensor->GlaettungsLaenge = 2;
    auto& a = Neu<TRekorder>(schaltung, "A1");
    auto& b = Neu<TRekorder>(schaltung, "A2");
    testbloecke::Verbinde(g, 1, a, 1);
    testbloecke::Verbinde(g, 1, b, 1);

    simulation.Protokoll.clear();
    fenster.debug = true;
    lauf.DebugGeklickt();
    fenster.debug = false;
    lauf.DebugGeklickt();
    EXPECT_TRUE(simulation.Protokoll.empty()) << "the Debug box starts nothing";
    a.werte.clear();
    b.werte.clear();

    Schritte("0.5", "0.1");
    EXPECT_EQ(Starten(), "(kein Fehler)");
    // Measurement k is 100 k raw, k volts; the mean of the last two steps.
    EXPECT_EQ(a.werte, (std::vector<long double>{0, 0.5, 1.5, 2.5, 3.5, 4.5}));
    EXPECT_EQ(b.werte, a.werte);
    EXPECT_EQ(simulation.Abfragen, 7) << "the opening reading and one per step and run start";
    const auto& p = simulation.Protokoll;
    EXPECT_NE(std::find(p.begin(), p.end(), "SetMeasurementPeriod 0.1"), p.end()) << testing::PrintToString(p);
}

TEST_F(UsbBlock, ALostDeviceStopsTheRun)
{
    Anstecken(wackelig, 3);
    TGoIOGeraete geraet(wackelig);
    Messgeraete(schaltung).UsbGeraeteSetzen(&geraet);
    auto& g = Block<TGoIOElement>(TypGoIOElement, "G1");
    testbloecke::Verbinde(g, 1, Neu<TRekorder>(schaltung, "A1"), 1);
    Schritte("1", "0.1");
    EXPECT_EQ(Starten(), "Der USB-Sensor GoLink von G1 antwortet nicht mehr");
    EXPECT_EQ(schaltung.Lauf.SchrittNr, 3);
    Messgeraete(schaltung).UsbGeraeteSetzen(&geraete);
}

TEST_F(UsbBlock, TheModelKeepsTheDeviceAlsoWhileItIsNotAttached)
{
    auto& g = Block<TGoIOElement>(TypGoIOElement, "G1");
    std::vector<std::string> zeilen;
    g.Store(zeilen);
    zeilen.erase(zeilen.begin());
    EXPECT_EQ(Kinder(zeilen), (std::vector<std::pair<std::string, std::string>>{
                                  {"vendorID", "2295"}, {"productID", "3"}, {"deviceName", "GoLink!1"}}));

    // Read back: found with its "!" taken for "&".
    auto gelesen = BlockErzeugen(TypGoIOElement, 0, 0, "G2");
    gelesen->Laden(TKinderzeilen(zeilen));
    auto& g2 = dynamic_cast<TGoIOElement&>(schaltung.Hinzufuegen(std::move(gelesen)));
    ASSERT_NE(g2.GoIOSensor, nullptr);
    EXPECT_EQ(g2.GoIOSensor->DeviceName, "GoLink&1");

    // Another device of the file is kept while it is away, and written back as it was.
    auto fremd = BlockErzeugen(TypGoIOElement, 0, 0, "G3");
    fremd->Laden(TKinderliste({{"vendorID", "2295"}, {"productID", "4"}, {"deviceName", "GoMotion!2"}}));
    auto& g3 = dynamic_cast<TGoIOElement&>(schaltung.Hinzufuegen(std::move(fremd)));
    EXPECT_EQ(g3.GoIOSensor, nullptr);
    std::vector<std::string> wieder;
    g3.Store(wieder);
    wieder.erase(wieder.begin());
    EXPECT_EQ(Kinder(wieder), (std::vector<std::pair<std::string, std::string>>{
                                  {"vendorID", "2295"}, {"productID", "4"}, {"deviceName", "GoMotion!2"}}));
    TListe liste;
    g3.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{"GoIOElement G3", " VendorID: 2295", " ProductID: 4",
                                                      "DeviceName = GoMotion!2", ""}));
    // Found again at the run's start if it came back; it did not.
    schaltung.Entfernen(&g);
    schaltung.Entfernen(&g2);
    EXPECT_EQ(Starten(), "Sensor von G3 nicht gewählt");
}

TEST_F(UsbBlock, ABlockWithoutADeviceHasAnEmptyListAndChoosingIsUndoable)
{
    TGoIOSimulation leer(uhr);
    TGoIOGeraete keine(leer);
    Messgeraete(schaltung).UsbGeraeteSetzen(&keine);
    auto& g = Block<TGoIOElement>(TypGoIOElement, "G1");
    EXPECT_TRUE(g.GoIOCB.Items.empty());
    EXPECT_EQ(g.GoIOSensor, nullptr);
    EXPECT_TRUE(fenster.meldungen.empty());

    Messgeraete(schaltung).UsbGeraeteSetzen(&geraete);
    g.ListeAuffrischen();
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TSensorWechsel>(g, [&] { g.GeraetWaehlen(0); })));
    ASSERT_NE(g.GoIOSensor, nullptr);
    EXPECT_EQ(g.GoIOCB.Text, "GoLink 1");
    dokument.Rueckgaengig();
    EXPECT_EQ(g.GoIOSensor, nullptr);
    EXPECT_FALSE(g.Gewaehlt);
    dokument.Wiederholen();
    ASSERT_NE(g.GoIOSensor, nullptr);
    EXPECT_EQ(g.GoIOSensor->DeviceName, "GoLink&1");
}

} // namespace

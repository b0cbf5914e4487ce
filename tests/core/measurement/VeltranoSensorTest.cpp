// The laser sensor against a scripted library on a fake clock: the call order of a run, the
// re-created instance, the failures that stop a run and those that end a series, the wait for the
// first value, the occupied port, the properties and the model file children.

#include "LaserAttrappe.h"
#include "Messhilfen.h"

#include "measurement/CommPort.h"
#include "measurement/Portliste.h"
#include "measurement/VeltranoSensor.h"
#include "model/Eigenschaften.h"

namespace {

using namespace sim;
using namespace messhilfen;

class Laser : public MessTest {
protected:
    TFalscheUmgebung umgebung;
    TLaserAttrappe bibliothek;
    TVeltranoSensor Sensor(const std::string& port = "/dev/ttyLaser") { return {port, LaskoCSensorNr, &umgebung, &bibliothek}; }
    void TearDown() override
    {
        EXPECT_EQ(bibliothek.Fehlgriffe, 0) << "a call through a handle that was never made or is gone";
        MessTest::TearDown();
    }
};

const std::vector<std::string> Oeffnen{
    "Create 23",      "IP_Interface=RS232", "IP_Port=/dev/ttyLaser", "OpenSensor", "S_Command=Get_Info", "SensorCommand",
    "?SA_Speed",      "?SA_Range",          "S_Command=Laser_On",    "SensorCommand", "S_Command=Set_OutputType",
    "SP_OutputType=1", "SensorCommand"};
const std::vector<std::string> Abschalten{"S_Command=Laser_Off", "S_Command=Set_OutputType", "SP_OutputType=0",
                                          "CloseSensor"};

std::vector<std::string> MitBefehlen(std::vector<std::string> zeilen)
{
    // Every S_Command is followed by its SensorCommand, after the parameter it takes.
    std::vector<std::string> ergebnis;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        ergebnis.push_back(zeilen[i]);
        const bool befehl = zeilen[i].rfind("S_Command=", 0) == 0 || zeilen[i].rfind("SP_", 0) == 0;
        const bool folgt = i + 1 < zeilen.size() && zeilen[i + 1].rfind("SP_", 0) == 0;
        if (befehl && !folgt && (i + 1 >= zeilen.size() || zeilen[i + 1] != "SensorCommand")) ergebnis.push_back("SensorCommand");
    }
    return ergebnis;
}

TEST_F(Laser, ARunCreatesOpensSwitchesOnPollsAndSwitchesOffAndTheInstanceGoesWithTheSensor)
{
    {
        TVeltranoSensor sensor = Sensor();
        EXPECT_EQ(sensor.CommSensorTyp, 1023);
        EXPECT_EQ(sensor.Baudrate, 115200);
        EXPECT_EQ(sensor.PortName(), "/dev/ttyLaser");
        bibliothek.Werte = {2.5, 2.5, 3.25};
        sensor.Initialisieren();
        EXPECT_EQ(sensor.LetzterWert, 2.5);
        EXPECT_TRUE(sensor.Offen());
        EXPECT_EQ(sensor.Wert(), 3.25);
        EXPECT_EQ(sensor.Wert(), 3.25) << "the last value repeats";
        sensor.Abschalten();
        EXPECT_FALSE(sensor.Offen());
        EXPECT_EQ(bibliothek.Offen(), 0);
        EXPECT_EQ(bibliothek.Instanzen(), 1) << "closed, not released: the next run re-creates it";
        std::vector<std::string> soll = Oeffnen;
        for (const auto& z : Abschalten) soll.push_back(z);
        EXPECT_EQ(bibliothek.OhnePolls(), MitBefehlen(soll));
        EXPECT_EQ(umgebung.Pumpen, 3) << "one message round per reading";
    }
    EXPECT_EQ(bibliothek.Instanzen(), 0);
    EXPECT_EQ(bibliothek.Protokoll.back(), "Release");
}

TEST_F(Laser, ASecondRunClosesAndReleasesTheOldInstanceFirst)
{
    TVeltranoSensor sensor = Sensor();
    sensor.Initialisieren();
    const std::int32_t erste = sensor.Handle;
    bibliothek.Protokoll.clear();
    sensor.Initialisieren();
    EXPECT_NE(sensor.Handle, erste);
    ASSERT_GE(bibliothek.Protokoll.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(bibliothek.Protokoll.begin(), bibliothek.Protokoll.begin() + 3),
              (std::vector<std::string>{"CloseSensor", "Release", "Create 23"}));
    EXPECT_EQ(bibliothek.Instanzen(), 1);
}

// Each failure of the setup stops the run with its text; the library's text follows after LF CR.
TEST_F(Laser, EveryFailedSetupStepRaisesItsText)
{
    const struct {
        const char* aufruf;
        std::string meldung;
    } faelle[] = {
        {"Create 23", "Veltrano-Sensor: Cannot create driver instance"},
        {"IP_Interface=RS232", "SetParameterString (IP_Interface, RS232)"},
        {"IP_Port=/dev/ttyLaser", "SetParameterString (IP_Port)"},
        {"OpenSensor", "Error in Open Veltrano-Sensor\n\r-2 (ERR_CANNOT_OPEN): At port 'COM4': no such device"},
        {"SensorCommand Set_OutputType", "Error in SetParameterInt SP_OutputType\n\r-2 (ERR_CANNOT_OPEN): At port 'COM4': no such device"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.aufruf);
        bibliothek.Codes = {{fall.aufruf, -5}};
        TVeltranoSensor sensor = Sensor();
        EXPECT_EQ(FehlerVon([&] { sensor.Initialisieren(); }), fall.meldung);
        EXPECT_TRUE(umgebung.Meldungen.empty()) << "raised, not shown: the run stops with it";
    }
}

// Right after the open the sensor has sent nothing: Poll says -13, which is no measured 0.
TEST_F(Laser, TheFirstValueIsWaitedForAndItsAbsenceStopsTheRun)
{
    TVeltranoSensor sensor = Sensor();
    bibliothek.PollsOhneDaten = 5;
    bibliothek.Werte = {7.5};
    sensor.Initialisieren();
    EXPECT_EQ(sensor.LetzterWert, 7.5);
    EXPECT_EQ(umgebung.Schlaefe, std::vector<int>(5, 10));

    bibliothek.PollsOhneDaten = 1000000;
    const std::int64_t vorher = umgebung.Zeit;
    EXPECT_EQ(FehlerVon([&] { sensor.Initialisieren(); }),
              "Error in Poll Veltrano-Sensor Error (RS232)\n\r-2 (ERR_CANNOT_OPEN): At port 'COM4': no such device");
    EXPECT_EQ(umgebung.Zeit - vorher, TVeltranoSensor::ErsterWertFrist);
    sensor.Abschalten();
    EXPECT_EQ(bibliothek.Offen(), 0);
}

TEST_F(Laser, AReadingWithoutANewValueKeepsThePreviousOneSilently)
{
    TVeltranoSensor sensor = Sensor();
    EXPECT_EQ(sensor.Messen(), 0) << "no instance yet: nothing is polled";
    EXPECT_TRUE(bibliothek.Protokoll.empty());
    bibliothek.Werte = {4.0};
    sensor.Initialisieren();
    bibliothek.Codes["Poll"] = -13;
    EXPECT_EQ(sensor.Messen(), 4.0);
    EXPECT_EQ(sensor.Wert(), 4.0);
    EXPECT_TRUE(umgebung.Meldungen.empty());
}

TEST_F(Laser, ASeriesPollsOncePerPeriodAndAFailedPollEndsItWithTheValuesSoFar)
{
    TVeltranoSensor sensor = Sensor();
    bibliothek.Werte = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5};
    sensor.Initialisieren();
    int periode = 100, dauer = 1000;
    sensor.Messreihe(periode, dauer);
    // The wait for the first value takes 1; each step polls for the ring and once more for Wert.
    EXPECT_EQ(sensor.Liste, (std::vector<std::string>{"2", "3", "4", "5", "5.5", "5.5", "5.5", "5.5", "5.5", "5.5"}));
    EXPECT_EQ(umgebung.Memo.size(), 10u);
    EXPECT_TRUE(umgebung.Meldungen.empty());

    umgebung.BeimPumpen = [&] {
        if (umgebung.Memo.size() == 13) bibliothek.Codes["Poll"] = -9;
    };
    sensor.Messreihe(periode, dauer);
    EXPECT_EQ(sensor.Liste.size(), 3u);
    EXPECT_EQ(umgebung.Meldungen, (std::vector<std::string>{
                                      "Error in Poll Veltrano-Sensor Error (RS232)\n\r-2 (ERR_CANNOT_OPEN): At port 'COM4': no such device"}));
}

TEST_F(Laser, ASeriesWithoutAnyValueEndsWithTheMessageAndNoValues)
{
    TVeltranoSensor sensor = Sensor();
    sensor.Initialisieren();
    bibliothek.PollsOhneDaten = 1000000;
    int periode = 100, dauer = 1000;
    sensor.Messreihe(periode, dauer);
    EXPECT_TRUE(sensor.Liste.empty());
    ASSERT_EQ(umgebung.Meldungen.size(), 1u);
    EXPECT_EQ(umgebung.Meldungen[0].rfind("Error in Poll Veltrano-Sensor Error (RS232)\n\r", 0), 0u);
}

// One port table for serial sensors and laser sensors, COM names of any length included.
TEST_F(Laser, APortThatASerialSensorHoldsIsToldAsTakenAndLeavesTheSensorWithoutNumber)
{
    for (const char* name : {"COM2", "COM10"}) {
        SCOPED_TRACE(name);
        umgebung.Meldungen.clear();
        TCommSensor seriell(name, &umgebung);
        std::string klein = name;
        klein[0] = 'c';
        TVeltranoSensor laser = Sensor(klein);
        EXPECT_EQ(umgebung.Meldungen, (std::vector<std::string>{"Veltrano-Sensor: " + klein + " bereits belegt"}));
        EXPECT_EQ(laser.SensorNr, 0);
        EXPECT_EQ(laser.CommSensorTyp, 0);
        EXPECT_EQ(laser.Baudrate, 0);
    }
    TCommSensor seriell("COM3", &umgebung);
    TVeltranoSensor laser = Sensor("COM5");
    umgebung.Meldungen.clear();
    laser.SetCommName("COM3");
    EXPECT_EQ(umgebung.Meldungen, (std::vector<std::string>{"Veltrano-Sensor: COM3 bereits belegt"}));
    EXPECT_EQ(laser.KommName, "COM3");
}

TEST_F(Laser, AComNameOpensTheDeviceAssignedToIt)
{
    const TPortZuordnung zuordnung("COM4", "/dev/pts/77");
    TVeltranoSensor laser = Sensor("COM4");
    laser.Initialisieren();
    EXPECT_EQ(bibliothek.Protokoll[2], "IP_Port=/dev/pts/77");
    EXPECT_EQ(laser.KommName, "COM4") << "the model keeps its name";
}

TEST_F(Laser, ThePropertiesAskTheDeviceOnceAndLeaveASensorInUseAlone)
{
    TVeltranoSensor sensor = Sensor("COM6");
    bibliothek.SpeedAntwort = 2;
    bibliothek.RangeAntwort = 2.5;
    TEigenschaften editor;
    sensor.GetEigenschaften(editor);
    std::vector<std::string> schluessel;
    for (const auto& [k, v] : editor.Zeilen()) schluessel.push_back(k);
    EXPECT_EQ(schluessel, (std::vector<std::string>{"kqSensorNr", "commName", "baudrate", "stopbits", "parity", "commSensorTyp",
                                                    "glaettungsTyp", "glaettungsLaenge", "speed", "range"}));
    EXPECT_EQ(editor.Lesen("kqSensorNr"), "23");
    EXPECT_EQ(editor.Lesen("stopbits"), "1 StopBit");
    EXPECT_EQ(editor.Lesen("parity"), "no parity");
    EXPECT_EQ(editor.Lesen("commSensorTyp"), "1023");
    EXPECT_EQ(editor.Lesen("speed"), "2");
    EXPECT_EQ(editor.Lesen("range"), "2.5");
    EXPECT_EQ(editor.AuswahlVon("baudrate").size(), 8u);
    EXPECT_EQ(editor.AuswahlVon("stopbits").size(), 3u);
    EXPECT_EQ(bibliothek.Offen(), 0) << "switched off again";
    EXPECT_EQ(bibliothek.Protokoll.back(), "CloseSensor");

    // Asked once: the apply reads the rows again without the device.
    const std::size_t aufrufe = bibliothek.Protokoll.size();
    TEigenschaften nochmal;
    sensor.GetEigenschaften(nochmal);
    EXPECT_EQ(bibliothek.Protokoll.size(), aufrufe);
    EXPECT_EQ(nochmal.Zeilen(), editor.Zeilen());

    // A sensor a run uses shows what it knows.
    sensor.SetCommName("COM7");
    sensor.Initialisieren();
    const std::size_t imLauf = bibliothek.Protokoll.size();
    TEigenschaften laufend;
    sensor.GetEigenschaften(laufend);
    EXPECT_EQ(bibliothek.Protokoll.size(), imLauf);
    EXPECT_EQ(laufend.Lesen("range"), "2.5");

    // Written back: labels to numbers.
    laufend.Schreiben("stopbits", "2 StopBits");
    laufend.Schreiben("parity", "even parity");
    laufend.Schreiben("baudrate", "9600");
    laufend.Schreiben("glaettungsLaenge", "4");
    EXPECT_TRUE(sensor.SetEigenschaften(laufend));
    EXPECT_EQ(sensor.StopBits, 2);
    EXPECT_EQ(sensor.Parity, 2);
    EXPECT_EQ(sensor.Baudrate, 9600);
    EXPECT_EQ(sensor.GlaettungsLaenge, 4);
    EXPECT_EQ(sensor.CommSensorTyp, 1023);
}

TEST_F(Laser, ADeviceThatDoesNotOpenForThePropertiesIsToldOnceAndGivesNoInfoRows)
{
    TVeltranoSensor sensor = Sensor();
    bibliothek.Codes = {{"OpenSensor", -2}};
    TEigenschaften editor, nochmal;
    sensor.GetEigenschaften(editor);
    sensor.GetEigenschaften(nochmal);
    EXPECT_FALSE(editor.Enthaelt("speed"));
    EXPECT_FALSE(editor.Enthaelt("range"));
    EXPECT_EQ(umgebung.Meldungen.size(), 1u);
    EXPECT_EQ(umgebung.Meldungen[0].rfind("Error in Open Veltrano-Sensor\n\r", 0), 0u);
}

TEST_F(Laser, TheModelFileKeepsTheLibrarysNumberThePortAndTheLineAsShown)
{
    TVeltranoSensor sensor = Sensor("COM3");
    sensor.GlaettungsTyp = 1;
    std::vector<std::string> zeilen;
    sensor.Speichern(zeilen);
    EXPECT_EQ(Kinder(zeilen), (std::vector<std::pair<std::string, std::string>>{{"commName", "COM3"},
                                                                                {"kqSensorNr", "23"},
                                                                                {"baudrate", "115200"},
                                                                                {"stopBits", "0"},
                                                                                {"parity", "0"},
                                                                                {"byteSize", "8"},
                                                                                {"commSensorTyp", "1023"},
                                                                                {"glaettungsTyp", "1"},
                                                                                {"glaettungsLaenge", "1"}}));
    TVeltranoSensor gelesen = Sensor("");
    gelesen.Laden(TKinderliste({{"commName", "COM8"}, {"kqSensorNr", "19"}, {"baudrate", "38400"}, {"stopBits", "2"},
                                {"parity", "2"}, {"byteSize", "5"}, {"glaettungsTyp", "2"}}));
    EXPECT_EQ(gelesen.KommName, "COM8");
    EXPECT_EQ(gelesen.SensorNr, 19);
    EXPECT_EQ(gelesen.Baudrate, 38400);
    EXPECT_EQ(gelesen.StopBits, 2);
    EXPECT_EQ(gelesen.Parity, 2);
    EXPECT_EQ(gelesen.ByteSize, 8) << "not read back";
    EXPECT_EQ(gelesen.GlaettungsTyp, 2);
    EXPECT_EQ(gelesen.Beschreiben(), "CommSensor: Typ = 1023 commName = COM8\n");
}

// The line settings a model number brings (shown and stored, not passed on).
TEST_F(Laser, TheLineFollowsTheModelNumber)
{
    const struct {
        int nummer, baud, stopbits, paritaet, bits;
    } faelle[] = {{1, 38400, 0, 0, 8}, {19, 38400, 0, 2, 7}, {5, 691500, 0, 0, 8}, {20, 9600, 0, 0, 8},
                  {8, 115200, 2, 0, 8}, {9, 115200, 2, 0, 8}, {23, 115200, 0, 0, 8}};
    for (const auto& f : faelle) {
        TVeltranoSensor sensor("COM1", f.nummer, &umgebung, &bibliothek);
        EXPECT_EQ(sensor.Baudrate, f.baud) << f.nummer;
        EXPECT_EQ(sensor.StopBits, f.stopbits) << f.nummer;
        EXPECT_EQ(sensor.Parity, f.paritaet) << f.nummer;
        EXPECT_EQ(sensor.ByteSize, f.bits) << f.nummer;
        EXPECT_EQ(sensor.CommSensorTyp, 1000 + f.nummer);
    }
}

} // namespace

// The sensor classes without a line: smoothing, the series pause and count, the board's answer
// parser, and the settings in the properties window and the model file.

#include "Messhilfen.h"

#include "base/Umwandlung.h"
#include "measurement/MicroControllerSensor.h"
#include "measurement/MultimeterSensor.h"
#include "measurement/Sensorwahl.h"
#include "model/Eigenschaften.h"

#include <deque>

namespace {

using namespace sim;
using namespace messhilfen;

// A sensor that reads from a prepared list.
class TListensensor : public TSensor {
public:
    std::deque<long double> Lesungen;
    long double Messen() override
    {
        const long double r = Lesungen.front();
        Lesungen.pop_front();
        return r;
    }
};

TEST(Glaettung, NoneMeanAndMedianOverTheRingFilledByTheFirstReading)
{
    struct Fall {
        int typ, laenge;
        std::vector<long double> lesungen; // the first is the initialisation's
        std::vector<long double> soll;     // Wert after each further reading
    };
    const Fall faelle[] = {
        {0, 4, {7, 1, 5, 2, 8}, {1, 5, 2, 8}},
        {1, 4, {7, 1, 5, 2, 8}, {(7 * 3 + 1) / 4.0L, (7 * 2 + 1 + 5) / 4.0L, (7 + 1 + 5 + 2) / 4.0L, (1 + 5 + 2 + 8) / 4.0L}},
        {2, 4, {0, 1, 5, 2, 8}, {0, 0.5L, 1.5L, 3.5L}},
        {2, 3, {4, 9, 1, 3, 3}, {4, 4, 3, 3}},
        {7, 1, {4, 9, 1}, {9, 1}},
        {1, 0, {4, 9, 1}, {9, 1}}, // a length below 1 still has one slot
    };
    for (const Fall& f : faelle) {
        TListensensor sensor;
        sensor.GlaettungsTyp = f.typ;
        sensor.GlaettungsLaenge = f.laenge;
        sensor.Lesungen.assign(f.lesungen.begin(), f.lesungen.end());
        sensor.Initialisieren();
        EXPECT_EQ(sensor.LetzterWert, f.lesungen[0]);
        for (long double soll : f.soll) EXPECT_EQ(sensor.Wert(), soll) << "type " << f.typ << " length " << f.laenge;
    }
}

TEST(Warten, SlicesOf200msWithMessagesThenTheRemainder)
{
    struct Fall {
        int ms;
        std::vector<int> schlaefe;
        int pumpen;
    };
    const Fall faelle[] = {
        {70, {70}, 0}, {200, {200}, 1}, {450, {200, 200, 50}, 2}, {600, {200, 200, 200}, 3}, {0, {}, 0}, {-30, {}, 0},
    };
    for (const Fall& f : faelle) {
        TFalscheUmgebung umgebung;
        Warten(umgebung, f.ms);
        EXPECT_EQ(umgebung.Schlaefe, f.schlaefe) << f.ms;
        EXPECT_EQ(umgebung.Pumpen, f.pumpen) << f.ms;
    }
}

TEST(Warten, TheStopButtonEndsThePauseAfterItsSlice)
{
    TFalscheUmgebung umgebung;
    umgebung.BeimPumpen = [] { MessAbbruch = true; };
    Warten(umgebung, 1050);
    EXPECT_EQ(umgebung.Schlaefe, std::vector<int>{200});
    MessAbbruch = false;
}

TEST(Messanzahl, DurationOverPeriodRoundedToEvenAndNoZeroPeriod)
{
    EXPECT_EQ(Messanzahl(100, 1000), 10);
    EXPECT_EQ(Messanzahl(400, 1000), 2) << "2.5 to even";
    EXPECT_EQ(Messanzahl(400, 1400), 4) << "3.5 to even";
    EXPECT_EQ(Messanzahl(300, 1000), 3);
    EXPECT_EQ(Messanzahl(-100, 1000), -10) << "no readings";
    EXPECT_EQ(FehlerVon([] { Messanzahl(0, 1000); }), "Die Mess-Periode 0 ms ist nicht möglich.");
}

TEST(MicroControllerWert, TheNumberAfterTheEqualsText)
{
    struct Fall {
        const char* antwort;
        const char* equals;
        long double soll;
    };
    const Fall faelle[] = {
        {"10=3.25\r\n", "=", 3.25L},     {"10=3,25\r\n", "=", 3.25L},   {"10=-12\r\n", "=", -12},
        {"VAL 10=0.5", "=", 0.5L},       {"A=1=2", "=", 1},             {"VAL=7.5\r\n", "VAL=", 7.5L},
        {"x VAL: 42;", "VAL: ", 42},     {"=5-", "=", 5} /* a minus that ends the answer */,
        {"10=12abc", "=", 12},
    };
    for (const Fall& f : faelle) EXPECT_EQ(MicroControllerWert(f.antwort, f.equals), f.soll) << f.antwort;
}

TEST(MicroControllerWert, NoEqualsTextOrNoNumberRaises)
{
    EXPECT_EQ(FehlerVon([] { MicroControllerWert("10 3.5\r\n", "="); }), "Sensor:10 3.5\r\n enthält keinen \"Equals-Wert\"");
    EXPECT_EQ(FehlerVon([] { MicroControllerWert("", "="); }), "Sensor: enthält keinen \"Equals-Wert\"");
    EXPECT_EQ(FehlerVon([] { MicroControllerWert("10= 3.5", "="); }), "'' ist kein gültiger Gleitkommawert")
        << "the scan stops at the blank";
    EXPECT_EQ(FehlerVon([] { MicroControllerWert("10=1.2.3", "="); }), "'1.2.3' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(FehlerVon([] { MicroControllerWert("10=3", ""); }), "Sensor:10=3 enthält keinen \"Equals-Wert\"");
}

TEST_F(MessTest, MicroControllerWithoutInitQueryOrEqualsTextRefusesToStart)
{
    for (std::string TMicroControllerSensor::*feld :
         {&TMicroControllerSensor::InitStr, &TMicroControllerSensor::Query, &TMicroControllerSensor::EqualsStr}) {
        TMicroControllerSensor sensor("COM3");
        sensor.*feld = "";
        EXPECT_EQ(FehlerVon([&] { sensor.Initialisieren(); }),
                  "Sensor auf COM3 hat keinen Init-, Query- oder Equals-String.");
    }
}

TEST_F(MessTest, MicroControllerKeepsItsQueryWhenTheInitialisationFails)
{
    TMicroControllerSensor sensor("COM3"); // never opened: the reading fails
    EXPECT_EQ(FehlerVon([&] { sensor.Initialisieren(); }).rfind("Fehler beim Schreiben von \"0:VAL 10?\r\n\" auf COM3", 0), 0u);
    EXPECT_EQ(sensor.Query, "10?");
}

TEST_F(MessTest, CreationSetsTheInstrumentsLine)
{
    TMicroControllerSensor board("COM3");
    EXPECT_EQ(board.CommSensorTyp, 1);
    EXPECT_EQ(board.Port->DCB.BaudRate, 38400);
    for (const char* modell : {"VC820", "VC940"}) {
        TVC8X0MultimeterSensor meter("COM4", modell);
        EXPECT_EQ(meter.CommSensorTyp, std::stoi(modell + 2));
        EXPECT_EQ(meter.Port->DCB.BaudRate, 2400) << "already before the first initialisation";
        EXPECT_TRUE(meter.Port->ClearRTS);
        EXPECT_FALSE(meter.Port->ClearDTR);
    }
    TVC9X0MultimeterSensor unbekannt("COM5", "VC123");
    EXPECT_EQ(unbekannt.CommSensorTyp, -1);
    EXPECT_EQ(unbekannt.Port->DCB.BaudRate, 9600);
}

TEST_F(MessTest, EachSensorKindStoresWhatTheModelFileReadsBack)
{
    for (int typ : {0, 1, 820, 960}) {
        auto sensor = CommSensorErzeugen(typ, "COM6");
        sensor->GlaettungsTyp = 2;
        sensor->GlaettungsLaenge = 5;
        sensor->Port->DCB.XoffLim = 150;
        if (auto* board = dynamic_cast<TMicroControllerSensor*>(sensor.get())) {
            board->InitStr = "0:VAL <1>";
            board->EqualsStr = "VAL=";
        }
        std::vector<std::string> zeilen;
        sensor->Speichern(zeilen);
        const auto kinder = Kinder(zeilen);
        ASSERT_GE(kinder.size(), 24u);
        EXPECT_EQ(kinder[0].first, "commName");
        EXPECT_EQ(kinder[21], (std::pair<std::string, std::string>{"commSensorTyp", std::to_string(typ)}));
        EXPECT_EQ(kinder[22].first, "glaettungsTyp");
        EXPECT_EQ(kinder[23].first, "glaettungsLaenge");
        sensor.reset(); // the port goes with its last sensor: the copy starts from the defaults

        const int gelesenerTyp = StrAlsGanzzahl(TKinderliste(kinder).Text("commSensorTyp"));
        auto kopie = CommSensorErzeugen(gelesenerTyp, TKinderliste(kinder).Text("commName"));
        kopie->Laden(TKinderliste(kinder));
        std::vector<std::string> wieder;
        kopie->Speichern(wieder);
        EXPECT_EQ(wieder, zeilen) << "type " << typ;
        EXPECT_EQ(CommSensorName(typ), typ == 0 ? "" : typ == 1 ? "microCt" : "VC" + std::to_string(typ));
    }
}

TEST_F(MessTest, PropertiesOfAMicroControllerInOrderAndBack)
{
    TMicroControllerSensor sensor("COM3");
    TEigenschaften editor;
    sensor.GetEigenschaften(editor);
    std::vector<std::string> schluessel;
    for (const auto& zeile : editor.Zeilen()) schluessel.push_back(zeile.first);
    ASSERT_EQ(schluessel.size(), 27u);
    EXPECT_EQ(std::vector<std::string>(schluessel.begin(), schluessel.begin() + 3),
              (std::vector<std::string>{"commSensorTyp", "commName", "baudrate"}));
    EXPECT_EQ(std::vector<std::string>(schluessel.end() - 5, schluessel.end()),
              (std::vector<std::string>{"glaettungsTyp", "glaettungsLaenge", "initstr", "query", "equals"}));
    EXPECT_EQ(editor.AuswahlVon("parity").size(), 5u) << "the port's pick lists reach the sensor's rows";

    TCommSensor nachbar("COM8");
    editor.Schreiben("commName", "COM8");
    editor.Schreiben("baudrate", "19200");
    editor.Schreiben("glaettungsTyp", "1");
    editor.Schreiben("query", "11?");
    EXPECT_TRUE(sensor.SetEigenschaften(editor));
    EXPECT_EQ(sensor.Port, nachbar.Port) << "a new port name takes that port";
    EXPECT_EQ(PortSuchen("COM3"), nullptr);
    EXPECT_EQ(nachbar.Port->DCB.BaudRate, 19200) << "the rows apply to the new port";
    EXPECT_EQ(sensor.GlaettungsTyp, 1);
    EXPECT_EQ(sensor.Query, "11?");

    editor.Schreiben("glaettungsLaenge", "viele");
    EXPECT_EQ(FehlerVon([&] { sensor.SetEigenschaften(editor); }), "'viele' ist kein gültiger Integerwert");
}

TEST_F(MessTest, ModelDescription)
{
    TMicroControllerSensor board("COM3");
    EXPECT_EQ(board.Beschreiben(), "CommSensor: Typ = 1 commName = COM3;  BaudRate = 38400;  Parity = no parity;  "
                                   "ByteSize = 8;  StopBits = 1 StopBit\n - MicroControllerSensor mit InitStr = "
                                   "0:VAL 10? und Query = 10? - ");
    TCommSensor ohnePort("");
    EXPECT_EQ(ohnePort.Beschreiben(), "CommSensor: Typ = 0 commName = \n");
}

} // namespace

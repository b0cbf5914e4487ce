// The measuring window's work on a fake clock: series from the simulated board and multimeter on
// pseudo-terminals, from simulated USB devices and from a scripted laser library; the header of
// the data file, the fields and their checks, the stop button, the port taken once and closed
// after every series, and a window closed while its series runs.

#include "LaserAttrappe.h"
#include "Messhilfen.h"

#include "base/LiesZahl.h"
#include "measurement/CommPort.h"
#include "measurement/GoIOSimulation.h"
#include "measurement/GoIOStandard.h"
#include "measurement/Messung.h"
#include "measurement/MultimeterSensor.h"
#include "output/Grafik.h"

#include "instruments/InstrumentSimulators.h"

namespace {

using namespace sim;
using namespace messhilfen;

struct TFeld : TZahlenfeld {
    TFeld(std::string name, std::string text) : name_(std::move(name)), Inhalt(std::move(text)) {}
    std::string Name() const override { return name_; }
    std::string Text() const override { return Inhalt; }
    std::string FensterTitel() const override { return "Messen"; }
    void FokusSetzen() override { ++Fokus; }

    std::string name_;
    std::string Inhalt;
    int Fokus = 0;
};

class Messung : public MessTest {
protected:
    void TearDown() override
    {
        messung.Schliessen();
        MessTest::TearDown();
    }
    // A series with the window's fields as typed.
    std::vector<std::string> Reihe(const std::string& p, const std::string& d)
    {
        periode.Inhalt = p;
        dauer.Inhalt = d;
        return messung.Messreihe(periode, dauer);
    }
    std::string Fehler(const std::string& p, const std::string& d)
    {
        return FehlerVon([&] { Reihe(p, d); });
    }

    TFalscheUmgebung umgebung;
    TMessung messung{umgebung};
    TFeld periode{"SamplePeriodEdit", "0.1"}, dauer{"MessdauerEdit", "1"};
};

TEST_F(Messung, ABoardSeriesTakesItsPortOnceAndClosesItAfterwards)
{
    instruments::BoardSimulator board;
    board.SetValues([](int n) { return 0.25L * n; });
    board.StartAnswering();
    messung.SchnittstelleWaehlen(TMessung::Seriell);
    messung.SerielleWahl(board.SlavePath(), "ctLab");
    ASSERT_EQ(PortTabelle().size(), 1u);
    EXPECT_EQ(PortTabelle()[0]->Referenzen, 1);

    // The comma of a German desktop is a decimal mark here.
    const auto zeilen = Reihe("0,1", "1");
    ASSERT_EQ(zeilen.size(), 12u);
    EXPECT_EQ(zeilen[0], "xMin=0");
    EXPECT_EQ(zeilen[1], "xMax=0.9");
    EXPECT_EQ(zeilen[2], "0.5") << "the first reading of each step goes into the ring, the second is its value";
    EXPECT_EQ(board.Baudrate(), 38400);
    EXPECT_FALSE(PortTabelle()[0]->Offen());
    EXPECT_EQ(messung.Kurve.Werte().size(), 10u);
    EXPECT_EQ(messung.Kurve.Werte()[9], 5);

    messung.Schliessen();
    EXPECT_TRUE(PortTabelle().empty()) << "the window lets its port go";
}

TEST_F(Messung, MultimetersReadAtTheirRateFromTheFirstSeries)
{
    for (const char* typ : {"VC820", "VC920"}) {
        SCOPED_TRACE(typ);
        const bool vc8 = typ[2] == '8';
        instruments::MultimeterSimulator meter(vc8 ? instruments::Family::Vc8x0 : instruments::Family::Vc9x0);
        meter.StartStreaming(20, [vc8](int) {
            return vc8 ? instruments::Vc8x0Frame("1.234", instruments::Vc8x0RangeNamed("V DC 4.000"))
                       : instruments::Vc9x0Frame("1.2340", instruments::Vc9x0RangeNamed("V DC 4.0000"));
        });
        messung.SchnittstelleWaehlen(TMessung::Seriell);
        messung.SerielleWahl(meter.SlavePath(), typ);
        const auto zeilen = Reihe("0.1", "0.5");
        meter.StopStreaming();
        EXPECT_EQ(meter.Baudrate(), 2400);
        EXPECT_EQ(zeilen, (std::vector<std::string>{"xMin=0", "xMax=0.4", "1.234", "1.234", "1.234", "1.234", "1.234"}));
        messung.Schliessen();
    }
}

TEST_F(Messung, TheFieldsAreCheckedBeforeAnythingIsMeasured)
{
    messung.SchnittstelleWaehlen(TMessung::Seriell);
    EXPECT_EQ(Fehler("0.1", "1"), "Kein Sensor gewählt");
    messung.SerielleWahl("/dev/ttyNirgends", "VC820");
    const struct {
        const char *p, *d;
        std::string meldung;
    } faelle[] = {
        {"", "1", "Eingabe von SamplePeriod in Messen fehlt."},
        {"0.1", "eins", "Ungültige Eingabe von Messdauer in Messen"},
        {"0.0004", "1", "Die Mess-Periode muss mindestens 0.001 s betragen."},
        {"-1", "1", "Die Mess-Periode muss mindestens 0.001 s betragen."},
        {"0.5", "0.2", "Die Mess-Dauer darf nicht kürzer als die Mess-Periode sein."},
        {"0.1", "1", "/dev/ttyNirgends kann nicht geöffnet werden"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Fehler(f.p, f.d), f.meldung) << f.p << " " << f.d;
    EXPECT_FALSE(messung.Laeuft());
}

TEST_F(Messung, ASeriesThatFailsClosesItsPortAsWell)
{
    instruments::BoardSimulator board;
    board.SetFault(instruments::Fault::Silence);
    board.StartAnswering();
    messung.SchnittstelleWaehlen(TMessung::Seriell);
    messung.SerielleWahl(board.SlavePath(), "ctLab");
    EXPECT_EQ(Fehler("0.1", "1"), board.SlavePath() + " antwortet nicht");
    ASSERT_EQ(PortTabelle().size(), 1u);
    EXPECT_FALSE(PortTabelle()[0]->Offen());
    EXPECT_FALSE(messung.Laeuft());
}

TEST_F(Messung, StoppedAfterThreeValuesTheRangeIsTwoPeriodsAndOneValueGivesNoHeader)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    messung.SchnittstelleWaehlen(TMessung::Seriell);
    messung.SerielleWahl(board.SlavePath(), "ctLab");
    umgebung.BeimPumpen = [&] {
        if (umgebung.Memo.size() == 3) messung.Anhalten();
    };
    const auto zeilen = Reihe("0.2", "2");
    EXPECT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[1], "xMax=0.4");

    umgebung.BeimPumpen = nullptr;
    const auto eine = Reihe("0.5", "0.5");
    EXPECT_EQ(eine.size(), 1u);
    EXPECT_EQ(umgebung.Meldungen, std::vector<std::string>{"Die Messreihe hat weniger als 2 Werte; sie ergibt keinen Funktionsgraphen."});
}

// Messages are processed between readings: the user may choose, or close the window, meanwhile.
TEST_F(Messung, NoSensorGoesWhileItsSeriesRunsAndClosingLetsThemGoAfterIt)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    messung.SchnittstelleWaehlen(TMessung::Seriell);
    messung.SerielleWahl(board.SlavePath(), "ctLab");
    TSensor* sensor = messung.Sensor();
    umgebung.BeimPumpen = [&] {
        messung.SerielleWahl(board.SlavePath(), "VC820");
        messung.SchnittstelleWaehlen(TMessung::Usb);
        EXPECT_EQ(messung.Sensor(), sensor);
        if (umgebung.Memo.size() == 2) messung.Schliessen();
    };
    const auto zeilen = Reihe("0.1", "1");
    EXPECT_EQ(zeilen.size(), 4u) << "ended after the reading during which the window closed";
    EXPECT_EQ(messung.Sensor(), nullptr);
    EXPECT_TRUE(PortTabelle().empty());
    EXPECT_EQ(messung.Schnittstelle, TMessung::Seriell);

    // Shown again: the choice is made anew.
    umgebung.BeimPumpen = nullptr;
    messung.Anzeigen();
    ASSERT_NE(messung.Sensor(), nullptr);
    EXPECT_EQ(Reihe("0.1", "0.3").size(), 5u);
}

TEST_F(Messung, ALaserSeriesIsSwitchedOffAfterwards)
{
    TLaserAttrappe bibliothek;
    bibliothek.Werte = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    messung.LaserbibliothekSetzen(&bibliothek);
    messung.SchnittstelleWaehlen(TMessung::Seriell);
    messung.SerielleWahl("/dev/ttyLaser", "LaskoC");
    const auto zeilen = Reihe("0.1", "0.3");
    EXPECT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(bibliothek.Offen(), 0);
    EXPECT_EQ(bibliothek.Protokoll.back(), "CloseSensor");
    bibliothek.Codes = {{"OpenSensor", -2}};
    EXPECT_EQ(Fehler("0.1", "0.3").rfind("Error in Open Veltrano-Sensor\n\r", 0), 0u);
    messung.Schliessen();
    EXPECT_EQ(bibliothek.Fehlgriffe, 0);
}

class UsbMessung : public Messung {
protected:
    void SetUp() override
    {
        Messung::SetUp();
        TVirtuellesGeraet geraet;
        geraet.Name = "GoTemp 7";
        geraet.ProductID = 2;
        geraet.Record = BeispielRecord(2, 0.05F);
        geraet.Rohwert = [](long long n) { return static_cast<std::int32_t>(n); };
        geraet.VoltProEinheit = 1;
        simulation.Anstecken(geraet);
        messung.UsbGeraeteSetzen(&geraete);
    }
    void TearDown() override
    {
        Messung::TearDown();
        EXPECT_EQ(simulation.Fehlgriffe(), 0);
        EXPECT_EQ(simulation.OffeneHandles(), 0);
    }
    TGoIOSimulation simulation{umgebung};
    TGoIOGeraete geraete{simulation};
};

TEST_F(UsbMessung, TheFirstDeviceIsChosenAndTheSeriesUsesItsRealPeriod)
{
    messung.SchnittstelleWaehlen(TMessung::Usb);
    EXPECT_EQ(messung.Geraete, std::vector<std::string>{"GoTemp 1"});
    EXPECT_EQ(messung.GeraetIndex, 0);
    EXPECT_EQ(simulation.OffeneHandles(), 0) << "opened for its period only";
    ASSERT_NE(messung.Sensor(), nullptr);

    // 40 ms asked, the device can do 50: 21 values over 0 ... 1 s.
    const auto zeilen = Reihe("0.04", "1");
    ASSERT_EQ(zeilen.size(), 23u);
    EXPECT_EQ(zeilen[1], "xMax=1");
    EXPECT_EQ(zeilen[2], "1.0000");
    EXPECT_EQ(messung.Kurve.Periode(), 50);
    EXPECT_EQ(messung.Kurve.Werte().size(), 21u) << "the memo lines came as the chunks did";
    EXPECT_EQ(umgebung.Memo.size(), 21u);
}

TEST_F(UsbMessung, ALockedLibraryIsToldOnceAndNoDevicesAreToldAsSuch)
{
    simulation.Gesperrt = true;
    messung.SchnittstelleWaehlen(TMessung::Usb);
    EXPECT_EQ(umgebung.Meldungen, std::vector<std::string>{KeinZugriffAufSensor(simulation)});
    EXPECT_EQ(messung.Sensor(), nullptr);

    TGoIOSimulation leer(umgebung);
    TGoIOGeraete keine(leer);
    messung.UsbGeraeteSetzen(&keine);
    umgebung.Meldungen.clear();
    messung.Anzeigen();
    EXPECT_EQ(umgebung.Meldungen, std::vector<std::string>{"Es wurden keine GoIO-Sensoren erkannt."});
    EXPECT_EQ(messung.Sensor(), nullptr);
}

// The live curve: the time axis over the duration asked for, the value axis over the values.
TEST(Messkurve, TakesTheNumbersOfTheMemoLinesAndSpansTheDuration)
{
    TMesskurve kurve;
    kurve.Beginnen(250, 2000);
    for (const char* zeile : {"1.5", "-0.5 (0L: Messbereich überschritten)", "keine Zahl", "2"}) kurve.Zeile(zeile);
    EXPECT_EQ(kurve.Werte(), (std::vector<long double>{1.5, -0.5, 2}));
    TGrafik grafik;
    kurve.Zeichnen(grafik);
    EXPECT_EQ(grafik.xMin, 0);
    EXPECT_EQ(grafik.xMax, 2);
    EXPECT_EQ(grafik.yMin, -0.5);
    EXPECT_EQ(grafik.yMax, 2);

    kurve.Beginnen(1000, 1000);
    for (int i = 0; i < 4; ++i) kurve.Wert(3);
    kurve.Zeichnen(grafik);
    EXPECT_EQ(grafik.xMax, 3) << "a series stopped late still shows all of it";
    EXPECT_LT(grafik.yMin, 3);
    EXPECT_GT(grafik.yMax, 3);
}

} // namespace

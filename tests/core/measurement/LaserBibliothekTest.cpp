// The laser sensor through the linked library against the simulated sensor on a pseudo-terminal:
// the commands that reach the device, the values a run and a series read, the line free again
// after the switch-off, and the message without a device.

#include "Messhilfen.h"

#include "base/Zahltext.h"
#include "measurement/VeltranoSensor.h"

#include "devsim/LaserSimulator.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

using namespace sim;
using namespace messhilfen;
using devsim::LaserSimulator;

class LaserBibliothek : public MessTest {
protected:
    void SetUp() override
    {
        MessTest::SetUp();
        ASSERT_TRUE(simulator.Ok());
        simulator.SetRate(2000);
        simulator.SetDataOn(true);
        // The simulated sensor sends in real time: every pause on the fake clock gives it a
        // moment of its own, so that waiting for a value never outruns it.
        umgebung.BeimSchlafen = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    }
    // Whether a value is a scaled value of the simulator's sequence (raw 7n mod 16368, range 10).
    static bool AusDerFolge(long double wert)
    {
        const long double roh = (wert / 10 + 0.01L) * 16368 / 1.02L;
        const long double ganz = std::round(roh);
        return std::fabs(roh - ganz) < 1e-6L && static_cast<long long>(ganz) % 7 == 0;
    }
    std::vector<int> Befehle() const
    {
        std::vector<int> codes;
        for (const auto& c : simulator.Commands()) codes.push_back(c.code);
        return codes;
    }

    LaserSimulator simulator{LaserSimulator::Link::Pty};
    TFalscheUmgebung umgebung;
};

TEST_F(LaserBibliothek, ARunReadsTheSensorsValuesAndTheSwitchOffFreesTheLine)
{
    TVeltranoSensor sensor(simulator.PtyPath(), LaskoCSensorNr, &umgebung);
    sensor.Initialisieren();
    EXPECT_TRUE(AusDerFolge(sensor.LetzterWert)) << sensor.LetzterWert;
    for (int i = 0; i < 20; ++i) {
        const long double wert = sensor.Wert();
        EXPECT_TRUE(AusDerFolge(wert)) << wert;
    }
    sensor.Abschalten();
    // Get_Info, Laser_On, Set_OutputType 1 at the start; Laser_Off, Set_OutputType 0 at the end.
    EXPECT_EQ(Befehle(), (std::vector<int>{0x49, 0x87, 0x90, 0x86, 0x90}));
    const auto befehle = simulator.Commands();
    EXPECT_EQ(befehle[2].words, std::vector<int32_t>{1});
    EXPECT_EQ(befehle[4].words, std::vector<int32_t>{0});

    // The line is free: the next run opens it again, with a new instance.
    const std::int32_t vorher = sensor.Handle;
    sensor.Initialisieren();
    EXPECT_TRUE(sensor.Offen());
    EXPECT_EQ(sensor.Handle, vorher) << "the released slot is the lowest free one";
    sensor.Abschalten();
}

TEST_F(LaserBibliothek, ASeriesGivesOneValueOfTheSequencePerPeriod)
{
    TVeltranoSensor sensor(simulator.PtyPath(), LaskoCSensorNr, &umgebung);
    sensor.Initialisieren();
    int periode = 50, dauer = 500;
    sensor.Messreihe(periode, dauer);
    sensor.Abschalten();
    ASSERT_EQ(sensor.Liste.size(), 10u);
    for (const std::string& text : sensor.Liste) {
        long double wert = 0;
        ASSERT_TRUE(TextAlsZahl(text, wert)) << text;
        EXPECT_TRUE(AusDerFolge(wert)) << text;
    }
    EXPECT_TRUE(umgebung.Meldungen.empty());
}

TEST_F(LaserBibliothek, WithoutADeviceTheRunStopsWithTheLibrarysReason)
{
    TVeltranoSensor sensor("/dev/kein-lasersensor", LaskoCSensorNr, &umgebung);
    const std::string meldung = FehlerVon([&] { sensor.Initialisieren(); });
    const std::string anfang = "Error in Open Veltrano-Sensor\n\r-2 (ERR_CANNOT_OPEN): ";
    EXPECT_EQ(meldung.substr(0, anfang.size()), anfang) << meldung;
    EXPECT_NE(meldung.find("/dev/kein-lasersensor"), std::string::npos) << meldung;
    EXPECT_FALSE(sensor.Offen());
}

} // namespace

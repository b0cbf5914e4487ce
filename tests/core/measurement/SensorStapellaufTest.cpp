// The headless runner on a model with a serial board block on COM3 and a laser block on COM4,
// run against the simulated board and the simulated laser sensor that "--port" names; and the
// messages when a port names no device.

#include "Messhilfen.h"

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "base/Zahltext.h"
#include "measurement/CommElement.h"
#include "model/Blockfabrik.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "persistence/Modelldatei.h"

#include "devsim/LaserSimulator.h"
#include "instruments/InstrumentSimulators.h"

#include <cmath>
#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

using namespace sim;
using namespace messhilfen;
namespace fs = std::filesystem;

class SensorStapellauf : public MessTest {
protected:
    void SetUp() override
    {
        MessTest::SetUp();
        AlleBlocktypenEintragen();
        ordner = fs::temp_directory_path() / ("sim_sensorstapel_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        // Saved and gone before the run: the runner's model is the only one holding the ports.
        TDokument dokument;
        TSchaltung& s = dokument.Schaltung();
        auto& board = dynamic_cast<TCommElement&>(s.Hinzufuegen(BlockErzeugen(TypCommElement, 10, 10, "C1")));
        board.SensorWaehlen("COM3", "microCt");
        auto& laser = dynamic_cast<TCommElement&>(s.Hinzufuegen(BlockErzeugen(TypCommElement, 10, 100, "C2")));
        laser.SensorWaehlen("COM4", "LaskoC");
        dokument.Laufeinstellungen().tEnde = "1";
        dokument.Laufeinstellungen().deltaT = "0.01";
        Speichern(Modell(), dokument, TModellUmgebung{});
    }
    void TearDown() override
    {
        fs::remove_all(ordner);
        MessTest::TearDown();
    }
    std::string Modell() const { return (ordner / "Sensoren.SML").string(); }
    int Starten(const std::vector<std::string>& ports)
    {
        std::vector<std::string> argumente{"--batch", Modell()};
        for (const std::string& p : ports) argumente.insert(argumente.end(), {"--port", p});
        aus.str({});
        fehler.str({});
        return Stapellauf(argumente, aus, fehler);
    }
    fs::path ordner;
    std::ostringstream aus, fehler;
};

TEST_F(SensorStapellauf, AHundredStepsReadTheSimulatorsThePortsNameForTheRun)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    devsim::LaserSimulator laser(devsim::LaserSimulator::Link::Pty);
    ASSERT_TRUE(laser.Ok());
    laser.SetRate(1000);
    laser.SetDataOn(true);
    ASSERT_EQ(Starten({"COM3=" + board.SlavePath(), "com4=" + laser.PtyPath()}), 0) << fehler.str();
    // The board counts its answers: the start's, then one per step.
    EXPECT_EQ(board.Queries().size(), 101u);
    std::istringstream zeilen(aus.str());
    std::string c1, c2;
    std::getline(zeilen, c1);
    std::getline(zeilen, c2);
    EXPECT_EQ(c1, "C1 = 100");
    ASSERT_EQ(c2.rfind("C2 = ", 0), 0u) << aus.str();
    long double wert = 0;
    ASSERT_TRUE(TextAlsZahl(c2.substr(5), wert));
    // A scaled value of the simulator's sequence (raw 7 n mod 16368 over the range 10).
    const long double roh = (wert / 10 + 0.01L) * 16368 / 1.02L;
    EXPECT_NEAR(static_cast<double>(roh), std::round(static_cast<double>(roh)), 1e-6);
    EXPECT_EQ(static_cast<long long>(std::round(roh)) % 7, 0);
    EXPECT_EQ(laser.Commands().back().code, 0x90) << "the laser's output set back at the end";
    EXPECT_EQ(fehler.str(), "");
}

TEST_F(SensorStapellauf, WithoutADeviceTheRunEndsWithTheMessageAndStatus1)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    EXPECT_EQ(Starten({"COM3=" + board.SlavePath(), "COM4=/dev/kein-lasersensor"}), 1);
    const std::string anfang = "Error in Open Veltrano-Sensor\n\r-2 (ERR_CANNOT_OPEN): At port '/dev/kein-lasersensor'";
    EXPECT_EQ(fehler.str().substr(0, anfang.size()), anfang) << fehler.str();
    EXPECT_EQ(aus.str(), "");

    EXPECT_EQ(Starten({"COM3=/dev/kein-board", "COM4=/dev/kein-lasersensor"}), 1);
    EXPECT_EQ(fehler.str(), "COM3 kann nicht geöffnet werden\n");
}

TEST_F(SensorStapellauf, APortOptionMustNameACOMPortAndAPath)
{
    for (const char* falsch : {"COM3", "COM3=", "ttyS0=/dev/ttyS0", "COMx=/dev/x"}) {
        EXPECT_EQ(Starten({falsch}), 2) << falsch;
        EXPECT_EQ(fehler.str().rfind("simulation: --port erwartet COMn=PFAD (jedes COMn einmal), nicht ", 0), 0u) << fehler.str();
    }
    EXPECT_EQ(Starten({"COM3=/dev/a", "com3=/dev/b"}), 2);
    EXPECT_TRUE(StapelAufruf({"--port", "COM1=/dev/x"}));
}

} // namespace

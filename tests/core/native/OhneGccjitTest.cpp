// The program where libgccjit.so.0 does not work: ctest runs these tests with a stand-in of that
// name first on the library path (searched before the system's cache), once a library without the
// compiler's functions and once one whose compiling fails. Either way the run is interpreted,
// without a word, and gives the interpreter's values.

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "native/Nativuebersetzer.h"
#include "persistence/Modelldatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

using namespace sim;
namespace fs = std::filesystem;

// Which stand-in ctest put first ("leer", "scheitern"); empty when run by hand.
std::string Ersatz()
{
    const char* e = std::getenv("ERSATZ_GCCJIT");
    return e ? e : "";
}

class TUmgebung : public TOhneFenster, public TModellUmgebung {
public:
    TUmgebung() : TOhneFenster(std::cerr) {}
};

class OhneGccjit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AlleBlocktypenEintragen(); }

    void SetUp() override
    {
        // The predator-prey example at a step ten times finer: 300,000 steps, long enough that
        // the headless runner would compile it.
        std::ifstream ein(std::string(SIM_BEISPIELE) + "/RaeuberBeute.SML", std::ios::binary);
        std::stringstream text;
        text << ein.rdbuf();
        std::string modell = text.str();
        const std::string::size_type stelle = modell.find("0.001");
        ASSERT_NE(stelle, std::string::npos);
        modell.replace(stelle, 5, "0.0001");
        std::ofstream(pfad_, std::ios::binary) << modell;
    }
    void TearDown() override { fs::remove(pfad_); }

    // The headless runner's output, its messages and its status.
    struct TAusgabe {
        std::string aus, fehler;
        int status;
    };
    TAusgabe Lauf(bool interpretiert) const
    {
        std::vector<std::string> argumente{"--batch", pfad_.string()};
        if (interpretiert) argumente.push_back("--interpretiert");
        std::ostringstream aus, fehler;
        const int status = Stapellauf(argumente, aus, fehler);
        return {aus.str(), fehler.str(), status};
    }

    // Compiles the loaded model as tests do (every run, however short): nothing comes of it.
    void NichtsWirdUebersetzt() const
    {
        TUmgebung u;
        TDokument d;
        Laden(pfad_.string(), d, u);
        nativ::TNativuebersetzer uebersetzer(nativ::TNativuebersetzer::TWann::Immer);
        TSimulationslauf lauf(d.Schaltung(), u);
        lauf.UebersetzerSetzen(&uebersetzer);
        lauf.Starten();
        EXPECT_EQ(uebersetzer.Uebersetzte(), 0);
        EXPECT_EQ(d.Schaltung().Lauf.AnzahlSchritte, 300000);
        EXPECT_TRUE(nativ::TNativuebersetzer::Lohnt(d.Schaltung().Lauf.AnzahlSchritte, d.Schaltung().Anzahl()))
            << "a run the headless runner would leave to the interpreter anyway";
    }

    void WieInterpretiert() const
    {
        const TAusgabe standard = Lauf(false), interpretiert = Lauf(true);
        EXPECT_EQ(standard.status, 0);
        EXPECT_EQ(standard.fehler, "") << "a missing or failing compiler is no news to the user";
        EXPECT_NE(standard.aus.find("B = "), std::string::npos) << standard.aus;
        EXPECT_EQ(standard.aus, interpretiert.aus);
    }

    fs::path pfad_ = fs::temp_directory_path() / ("ohne_gccjit_" + std::to_string(getpid()) + ".SML");
};

TEST_F(OhneGccjit, ALibraryWithoutTheCompilersFunctionsIsNotUsed)
{
    if (Ersatz() != "leer") GTEST_SKIP() << "runs through ctest, which puts the stand-in library first";
    EXPECT_FALSE(nativ::TNativuebersetzer::Verfuegbar());
    NichtsWirdUebersetzt();
    WieInterpretiert();
}

TEST_F(OhneGccjit, ACompilerThatFailsLeavesTheRunToTheInterpreter)
{
    if (Ersatz() != "scheitern") GTEST_SKIP() << "runs through ctest, which puts the stand-in library first";
    EXPECT_TRUE(nativ::TNativuebersetzer::Verfuegbar()) << "the stand-in has every function";
    NichtsWirdUebersetzt();
    WieInterpretiert();
}

} // namespace

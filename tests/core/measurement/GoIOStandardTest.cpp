// Switching simulated USB devices on: the description in SIMULATION_USB_SIM and the library the
// program then uses.

#include "Messhilfen.h"

#include "measurement/GoIOStandard.h"
#include "model/Eigenschaften.h"

#include <cstdlib>

namespace {

using namespace sim;
using namespace messhilfen;

std::string Zeile(const TGoIORecord& record, const char* zeile)
{
    TEigenschaften editor;
    RecordZeilen(record, editor);
    return editor.Lesen(zeile);
}

TEST(GoIOSimulationsWahl, DevicesWithTheirOptions)
{
    struct Geraet {
        std::string name;
        int produkt;
        const char* kuerzeste;            // the record's shortest period
        bool defekt;
        long long abziehen;
    };
    struct Fall {
        const char* beschreibung;
        bool gesperrt;
        std::vector<Geraet> geraete;
    };
    const Fall faelle[] = {
        {"", false, {}},
        {"GoLink", false, {{"simuliert/GoLink/1", 3, "0.01 s", false, -1}}},
        {" golink , GOTEMP periode=50,GoLink abziehen=300 defekt", false,
         {{"simuliert/GoLink/1", 3, "0.01 s", false, -1},
          {"simuliert/GoTemp/1", 2, "0.05 s", false, -1},
          {"simuliert/GoLink/2", 3, "0.01 s", true, 300}}},
        {"gesperrt, LabPro, CKSpectrometer", true,
         {{"simuliert/LabPro/1", 1, "0.01 s", false, -1}, {"simuliert/CK Spectrometer/1", 6, "0.01 s", false, -1}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        const TGoIOSimulationsWahl wahl = SimulationLesen(f.beschreibung);
        EXPECT_EQ(wahl.Gesperrt, f.gesperrt);
        ASSERT_EQ(wahl.Geraete.size(), f.geraete.size());
        for (std::size_t i = 0; i < f.geraete.size(); ++i) {
            const TVirtuellesGeraet& g = wahl.Geraete[i];
            EXPECT_EQ(g.Name, f.geraete[i].name);
            EXPECT_EQ(g.ProductID, f.geraete[i].produkt);
            EXPECT_EQ(Zeile(g.Record, "kleinstes Messintervall"), f.geraete[i].kuerzeste);
            EXPECT_EQ(g.OeffnenScheitert, f.geraete[i].defekt);
            EXPECT_EQ(g.AbziehenNach, f.geraete[i].abziehen);
        }
    }
}

TEST(GoIOSimulationsWahl, UnknownWordsAreRefusedByName)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"GoLunk", "GoLunk"},
        {"GoLink periode=", "periode="},
        {"GoLink periode=-5", "periode=-5"},
        {"GoLink, GoTemp schnell", "schnell"},
        {"gesperrt GoLink", "gesperrt"},
    };
    for (const auto& [beschreibung, wort] : faelle)
        EXPECT_EQ(FehlerVon([&] { SimulationLesen(beschreibung); }),
                  std::string("SIMULATION_USB_SIM: unbekannte Angabe \"") + wort + "\"")
            << beschreibung;
}

TEST(GoIOSimulationsWahl, TheVariableSwitchesTheProgramsLibraryToSimulatedDevices)
{
    // Read once, at the first use in this process.
    ASSERT_EQ(setenv(GoIOSimulationsVariable, "GoLink, GoTemp, GoLink", 1), 0);
    TFalscheUmgebung umgebung;
    EXPECT_EQ(GoIOGeraeteStandard().GeraeteListe(umgebung),
              (std::vector<std::string>{"GoTemp 1", "GoLink 1", "GoLink 2"}));
    EXPECT_TRUE(umgebung.Meldungen.empty());
    const auto sensor = GoIOGeraeteStandard().SensorErzeugen(0, &umgebung);
    ASSERT_TRUE(sensor);
    TEigenschaften editor;
    sensor->GetEigenschaften(editor);
    EXPECT_EQ(editor.Lesen("Langer Name des Sensors"), "Temperatur");
    unsetenv(GoIOSimulationsVariable);
}

} // namespace

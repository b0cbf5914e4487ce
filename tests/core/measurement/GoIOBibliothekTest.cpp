// The library backend binds the USB interface library by name at run time: against a stand-in
// library built with the tests (whose answers carry the arguments it received), and without one.

#include "Messhilfen.h"

#include "measurement/GoIOBibliothek.h"
#include "measurement/GoIOGeraete.h"
#include "model/Eigenschaften.h"

#include <dlfcn.h>

namespace {

using namespace sim;
using namespace messhilfen;

// What the stand-in still holds: library inits not undone * 100 + devices open.
int StandDerAttrappe()
{
    void* modul = dlopen(GOIO_ATTRAPPE, RTLD_NOW | RTLD_NOLOAD);
    if (!modul) return -1;
    const auto stand = reinterpret_cast<int (*)()>(dlsym(modul, "Attrappe_Stand"));
    const int ergebnis = stand ? stand() : -1;
    dlclose(modul);
    return ergebnis;
}

TEST(GoIOBibliothek, EveryCallReachesTheLoadedLibraryWithItsArguments)
{
    TFalscheUmgebung umgebung;
    TGoIOBibliothek bibliothek(GOIO_ATTRAPPE);
    TGoIOGeraete geraete(bibliothek);
    EXPECT_EQ(geraete.GeraeteListe(umgebung), std::vector<std::string>{"GoLink 1"});
    ASSERT_EQ(geraete.Eintraege().size(), 1u);
    EXPECT_EQ(geraete.Eintraege()[0].DeviceName, "attrappe-2295-3-0-260"); // vendor, product, n, buffer
    EXPECT_EQ(bibliothek.Grund(), "");

    auto sensor = geraete.SensorErzeugen(0, &umgebung);
    ASSERT_TRUE(sensor);
    int periode = 20, dauer = 100;
    sensor->Messreihe(periode, dauer);
    EXPECT_EQ(periode, 25);
    EXPECT_EQ(sensor->Liste, (std::vector<std::string>{"1.7500", "2.0000", "2.2500"}));

    TEigenschaften editor;
    sensor->GetEigenschaften(editor);
    EXPECT_EQ(editor.Lesen("kleinstes Messintervall"), "0.01 s");
    const std::pair<const char*, const char*> aenderungen[] = {
        {"Mittelwertbildung", "ja"},
        {"kleinstes Messintervall", "0.25 s"},
        {"Kalibrierung", "3 (Potenz (y = a * x^b))"},
        {"aktive Kalibrierungs-Seite", "2"},
    };
    for (const auto& [zeile, text] : aenderungen) editor.Schreiben(zeile, text);
    EXPECT_TRUE(sensor->SetEigenschaften(editor));
    TEigenschaften danach;
    sensor->GetEigenschaften(danach);
    for (const auto& [zeile, text] : aenderungen) EXPECT_EQ(danach.Lesen(zeile), text) << zeile;

    sensor.reset();
    EXPECT_TRUE(umgebung.Meldungen.empty());
    EXPECT_EQ(StandDerAttrappe(), 0) << "every init undone and every device closed";
}

TEST(GoIOBibliothek, WithoutTheLibraryTheListIsEmptyAndTheMessageSaysWhy)
{
    struct Fall {
        const char* pfad;
        const char* grund;
    };
    const Fall faelle[] = {
        {"/nicht/da/libGoIO_DLL.so", "Die GoIO-Bibliothek /nicht/da/libGoIO_DLL.so ist nicht installiert ("},
        {"libm.so.6", "Der GoIO-Bibliothek libm.so.6 fehlt die Funktion GoIO_Init."},
    };
    for (const Fall& f : faelle) {
        TFalscheUmgebung umgebung;
        TGoIOBibliothek bibliothek(f.pfad);
        TGoIOGeraete geraete(bibliothek);
        EXPECT_TRUE(geraete.GeraeteListe(umgebung).empty());
        ASSERT_EQ(umgebung.Meldungen.size(), 1u);
        EXPECT_TRUE(umgebung.Meldungen[0].starts_with(
            std::string("Kein Zugriff auf Sensor möglich;\randere GoIO-Anwendungen müssen zuerst beendet werden.\r") + f.grund))
            << umgebung.Meldungen[0];

        TGoIOSensor sensor(bibliothek, GoIOVendorID, "usb", 3, &umgebung);
        const std::string fehler = FehlerVon([&] { sensor.Initialisieren(); });
        EXPECT_TRUE(fehler.starts_with(
            std::string("Kein Zugriff auf GoIO-Sensoren möglich;\randere GoIO-Anwendungen müssen zuerst beendet werden.\r") +
            f.grund))
            << fehler;
    }
}

} // namespace

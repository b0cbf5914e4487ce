// Runs two models headless through the program's own run loop and compares each with the same
// recurrence in long double, measured in the same run: first (the headline) with the plain loop
// a programmer would write, compiled with -O2 in a file of its own, then with the loop written in
// a lambda of this file that records its state in captured variables:
//   (a) a damped oscillator: constants k = 4 and d = 0.1, the function "-k*x-d*v" of the two
//       integrators x and v, deltaT 1e-5, t 0..10 (10^6 steps), a display on x;
//   (b) a chain of 25 integrators, each fed by a function "sin(x1)" of the one before (the first
//       of the time), deltaT 1e-4, t 0..10 (10^5 steps).
// Each model runs interpreted and compiled (through libgccjit, when it is installed; the compiled
// code of the first round serves the later ones, and its compile time is printed apart).
// Then the compile times of chains of 10 to 10,000 blocks, and the whole process of a headless
// run of the oscillator over 10^7 steps, compiling included, against a plain C program of the
// same loop.
// Prints ns per step and the ratios with their targets; fails when a final value differs from the
// loops' by more than 1e-15 relative, or a compiled one from the interpreted one at all.

#include "Blocktypen.h"
#include "Rekurrenz.h"
#include "Stapellauf.h"
#include "base/Massstab.h"
#include "common/Modellbau.h"
#include "model/Elementtypen.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "native/Nativuebersetzer.h"
#include "persistence/Modelldatei.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace sim;
using bench::Block;
using bench::Verbinde;

constexpr int Runden = 7; // the fastest round counts: the machine is shared

double NsProSchritt(const std::function<void()>& lauf, long long schritte)
{
    const auto start = std::chrono::steady_clock::now();
    lauf();
    const auto ende = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(ende - start).count() / static_cast<double>(schritte);
}

struct TErgebnis {
    double programm = 1e300, schlicht = 1e300, hand = 1e300, uebersetzt = 1e300;
    long double endwertProgramm = 0, endwertSchlicht = 0, endwertHand = 0, endwertUebersetzt = 0;
    double uebersetzungMs = 0; // the first compiled run's extra time
};

double Sekunden(const std::function<void()>& aktion)
{
    const auto start = std::chrono::steady_clock::now();
    aktion();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The model's runs compiled: the best time per step and the value of `x` after the last.
void UebersetztMessen(TSchaltung& s, TLaufUmgebung& fenster, const TBauElement& x, long long schritte, TErgebnis& e)
{
    if (!nativ::TNativuebersetzer::Verfuegbar()) return;
    nativ::TNativuebersetzer uebersetzer;
    TSimulationslauf lauf(s, fenster);
    lauf.UebersetzerSetzen(&uebersetzer);
    double erste = 0;
    for (int r = 0; r < Runden; ++r) {
        const double zeit = NsProSchritt([&] { lauf.Starten(); }, schritte);
        if (r == 0) erste = zeit;
        e.uebersetzt = std::min(e.uebersetzt, zeit);
        e.endwertUebersetzt = const_cast<TBauElement&>(x).GetA();
    }
    if (uebersetzer.Uebersetzte() != 1) std::printf("compiled %d times, not once\n", uebersetzer.Uebersetzte());
    e.uebersetzungMs = (erste - e.uebersetzt) * static_cast<double>(schritte) / 1e6;
}

bool Bericht(const char* name, const TErgebnis& e, double ziel, double zielUebersetzt)
{
    const auto gleich = [&](long double w) { return std::fabs(e.endwertProgramm - w) <= 1e-15L * std::fabs(w); };
    const double verhaeltnis = e.programm / e.schlicht;
    std::printf("%-44s %9.2f ns/step  plain -O2 loop %8.2f ns/step  ratio %5.2f (target <= %.1f%s)\n", name, e.programm,
                e.schlicht, verhaeltnis, ziel, verhaeltnis <= ziel ? "" : ", MISSED");
    std::printf("%-44s %9s          loop in a lambda %6.2f ns/step  ratio %5.2f\n", "", "", e.hand, e.programm / e.hand);
    bool uebersetztGleich = true;
    if (e.uebersetzt < 1e300) {
        const double v = e.uebersetzt / e.schlicht;
        uebersetztGleich = std::memcmp(&e.endwertUebersetzt, &e.endwertProgramm, 10) == 0;
        std::printf("%-44s %9.2f ns/step  compiled, ratio to the plain loop %5.2f (target <= %.1f%s), %.1f ms to compile%s\n", "",
                    e.uebersetzt, v, zielUebersetzt, v <= zielUebersetzt ? "" : ", MISSED", e.uebersetzungMs,
                    uebersetztGleich ? "" : ", its final value DIFFERENT");
    } else {
        std::printf("%-44s libgccjit.so.0 is not installed: nothing compiled\n", "");
    }
    std::printf("%-44s final value %.18Lg, plain %.18Lg, lambda %.18Lg%s\n", "", e.endwertProgramm, e.endwertSchlicht, e.endwertHand,
                gleich(e.endwertSchlicht) && gleich(e.endwertHand) ? "" : "  DIFFERENT");
    return gleich(e.endwertSchlicht) && gleich(e.endwertHand) && uebersetztGleich;
}

// (a) The damped oscillator.
TErgebnis Oszillator()
{
    TErgebnis e;
    TOhneFenster fenster(std::cerr);
    TDokument dokument;
    dokument.Laufeinstellungen().deltaT = "0.00001";
    TSchaltung& s = dokument.Schaltung();
    TBauElement& x = bench::Oszillator(s, TypAnzeige, "A1");
    TSimulationslauf lauf(s, fenster);

    for (int r = 0; r < Runden; ++r) {
        long long schritte = 0;
        e.programm = std::min(e.programm, NsProSchritt([&] { lauf.Starten(); }, 1000000));
        schritte = s.Lauf.AnzahlSchritte;
        e.endwertProgramm = x.GetA();

        const long double k = 4, d = 0.1L, dt = s.Lauf.deltaT;
        long double xw = 1, vw = 0;
        e.hand = std::min(e.hand, NsProSchritt(
                                      [&] {
                                          for (long long i = 0; i < schritte; ++i) {
                                              const long double a = -(k * xw) - d * vw;
                                              const long double vAlt = vw;
                                              vw = vw + dt * a;
                                              xw = xw + dt * vAlt;
                                          }
                                      },
                                      schritte));
        e.endwertHand = xw;
        long double schlicht = 0;
        e.schlicht = std::min(e.schlicht, NsProSchritt([&] { schlicht = bench::Oszillator(schritte, k, d, dt); }, schritte));
        e.endwertSchlicht = schlicht;
        if (schritte != 1000000) std::printf("(a) ran %lld steps\n", schritte);
    }
    UebersetztMessen(s, fenster, x, 1000000, e);
    return e;
}

// (b) The chain of 25 integrators.
TErgebnis Kette()
{
    constexpr int Glieder = 25;
    TErgebnis e;
    TOhneFenster fenster(std::cerr);
    TDokument dokument;
    dokument.Laufeinstellungen().deltaT = "0.0001";
    TSchaltung& s = dokument.Schaltung();
    TBauElement* vorige = &Block(s, TypZeit, "Z1");
    for (int i = 1; i <= Glieder; ++i) {
        TBauElement& f = Block(s, TypFunktion, "F" + std::to_string(i), "sin(x1)");
        TBauElement& integrierer = Block(s, TypIntegrierer, "I" + std::to_string(i));
        Verbinde(*vorige, f, 1);
        Verbinde(f, integrierer, 1);
        vorige = &integrierer;
    }
    TSimulationslauf lauf(s, fenster);

    for (int r = 0; r < Runden; ++r) {
        e.programm = std::min(e.programm, NsProSchritt([&] { lauf.Starten(); }, 100000));
        const long long schritte = s.Lauf.AnzahlSchritte;
        e.endwertProgramm = vorige->GetA();

        const long double t0 = 0, dt = s.Lauf.deltaT;
        std::vector<long double> y(Glieder, 0.0L), fw(Glieder);
        e.hand = std::min(e.hand, NsProSchritt(
                                      [&] {
                                          for (long long k = 1; k <= schritte; ++k) {
                                              fw[0] = std::sin(t0 + (k - 1) * dt);
                                              for (int i = 1; i < Glieder; ++i) fw[static_cast<std::size_t>(i)] = std::sin(y[static_cast<std::size_t>(i - 1)]);
                                              for (int i = 0; i < Glieder; ++i) y[static_cast<std::size_t>(i)] = y[static_cast<std::size_t>(i)] + dt * fw[static_cast<std::size_t>(i)];
                                          }
                                      },
                                      schritte));
        e.endwertHand = y.back();
        long double schlicht = 0;
        e.schlicht = std::min(e.schlicht, NsProSchritt([&] { schlicht = bench::Kette(schritte, Glieder, t0, dt); }, schritte));
        e.endwertSchlicht = schlicht;
        if (schritte != 100000) std::printf("(b) ran %lld steps\n", schritte);
    }
    UebersetztMessen(s, fenster, *vorige, 100000, e);
    return e;
}

// The time to compile the step of a chain of `bloecke` blocks: functions "0.5*x1+0.25*x2" of the
// block before and the time, every fourth one latched by an integrator.
void Uebersetzungszeiten(const std::vector<int>& groessen)
{
    if (!nativ::TNativuebersetzer::Verfuegbar()) return;
    std::printf("Compile times of a chain of functions and integrators (best of 3):\n");
    for (const int bloecke : groessen) {
        TDokument dokument;
        TSchaltung& s = dokument.Schaltung();
        TBauElement& zeit = Block(s, TypZeit, "Z1");
        TBauElement* vorige = &zeit;
        for (int i = 1; s.Anzahl() < bloecke; ++i) {
            TBauElement& f = Block(s, TypFunktion, "F" + std::to_string(i), "0.5*x1+0.25*x2");
            dynamic_cast<TFunktion&>(f).PlusLabelClick();
            Verbinde(*vorige, f, 1);
            Verbinde(zeit, f, 2);
            vorige = &f;
            if (i % 3 == 0 && s.Anzahl() < bloecke) Verbinde(f, Block(s, TypIntegrierer, "I" + std::to_string(i)), 1);
        }
        s.Lauf.StartInit = true;
        s.Initialisieren();
        double beste = 1e300;
        for (int r = 0; r < 3; ++r) {
            nativ::TNativuebersetzer uebersetzer(nativ::TNativuebersetzer::TWann::Immer);
            std::unique_ptr<TUebersetzterLauf> code;
            beste = std::min(beste, Sekunden([&] { code = uebersetzer.Uebersetzen(s, 1); }));
            if (!code) std::printf("  %d blocks: not compiled\n", bloecke);
        }
        std::printf("  %6d blocks: %8.1f ms\n", bloecke, beste * 1e3);
    }
}

// The whole process of `simulation --batch` on the oscillator over 10^7 steps against a plain C
// program of its loop (schlichter_oszillator).
bool GanzerProzess()
{
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("bench_run_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string modell = (ordner / "Oszillator.SML").string();
    {
        TDokument dokument;
        dokument.Laufeinstellungen().deltaT = "0.00001";
        dokument.Laufeinstellungen().tEnde = "100";
        bench::Oszillator(dokument.Schaltung(), TypAnzeige, "A1");
        std::ofstream(modell, std::ios::binary) << ModellText(dokument);
    }
    const std::string aus = (ordner / "aus.txt").string();
    const auto laufen = [&](const std::string& befehl) {
        return Sekunden([&] {
            if (std::system((befehl + " > " + aus).c_str()) != 0) std::printf("failed: %s\n", befehl.c_str());
        });
    };
    const auto erste = [&] {
        std::ifstream f(aus);
        std::string zeile, x;
        while (std::getline(f, zeile))
            if (zeile.rfind("x = ", 0) == 0 || zeile.rfind("x=", 0) == 0) x = zeile;
        return x;
    };
    double programm = 1e300, interpretiert = 1e300, schlicht = 1e300;
    std::string xProgramm, xInterpretiert, xSchlicht;
    for (int r = 0; r < 3; ++r) {
        programm = std::min(programm, laufen(std::string(SIMULATION_PROGRAMM) + " --batch " + modell));
        xProgramm = erste();
        interpretiert = std::min(interpretiert, laufen(std::string(SIMULATION_PROGRAMM) + " --batch " + modell + " --interpretiert"));
        xInterpretiert = erste();
        schlicht = std::min(schlicht, laufen(std::string(SCHLICHT_PROGRAMM) + " 10000000"));
        xSchlicht = erste();
    }
    std::filesystem::remove_all(ordner);
    const double v = programm / schlicht;
    std::printf("Whole process, oscillator over 10^7 steps (best of 3): simulation --batch %.3f s, --interpretiert %.3f s, plain C %.3f s\n",
                programm, interpretiert, schlicht);
    std::printf("  ratio compiled %.2f (target <= 2%s), interpreted %.2f;  %s / %s / plain %s\n", v, v <= 2 ? "" : ", MISSED",
                interpretiert / schlicht, xProgramm.c_str(), xInterpretiert.c_str(), xSchlicht.c_str());
    return xProgramm == xInterpretiert;
}

} // namespace

// An argument "a" or "b" runs only that model (for a profiler); "compile N ..." only the compile
// times of chains of N blocks.
int main(int argc, char** argv)
{
    const std::string nur = argc > 1 ? argv[1] : "";
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    AlleBlocktypenEintragen();
    if (nur == "compile") {
        // "compile N ...": only the compile times, of chains of N blocks.
        std::vector<int> groessen;
        for (int i = 2; i < argc; ++i) groessen.push_back(std::atoi(argv[i]));
        Uebersetzungszeiten(groessen);
        return 0;
    }
    std::printf("Whole runs through the program's run loop against long double loops (best of %d):\n", Runden);
    const bool a = nur == "b" || Bericht("(a) damped oscillator, 7 blocks, 10^6 steps", Oszillator(), 4.0, 1.5);
    const bool b = nur == "a" || Bericht("(b) chain of 25 sine-fed integrators, 10^5", Kette(), 1.3, 1.1);
    if (!nur.empty()) return a && b ? 0 : 1;
    Uebersetzungszeiten({10, 100, 1000, 10000});
    const bool prozess = GanzerProzess();
    return a && b && prozess ? 0 : 1;
}

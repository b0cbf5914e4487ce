// Runs two models headless through the program's own run loop and compares each with the same
// recurrence in long double, measured in the same run: first (the headline) with the plain loop
// a programmer would write, compiled with -O2 in a file of its own, then with the loop written in
// a lambda of this file that records its state in captured variables:
//   (a) a damped oscillator: constants k = 4 and d = 0.1, the function "-k*x-d*v" of the two
//       integrators x and v, deltaT 1e-5, t 0..10 (10^6 steps), a display on x;
//   (b) a chain of 25 integrators, each fed by a function "sin(x1)" of the one before (the first
//       of the time), deltaT 1e-4, t 0..10 (10^5 steps).
// Prints ns per step and the ratios with their targets; fails when a final value differs from the
// loops' by more than 1e-15 relative.

#include "Blocktypen.h"
#include "Rekurrenz.h"
#include "Stapellauf.h"
#include "base/Massstab.h"
#include "common/Modellbau.h"
#include "model/Elementtypen.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>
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
    double programm = 1e300, schlicht = 1e300, hand = 1e300;
    long double endwertProgramm = 0, endwertSchlicht = 0, endwertHand = 0;
};

bool Bericht(const char* name, const TErgebnis& e, double ziel)
{
    const auto gleich = [&](long double w) { return std::fabs(e.endwertProgramm - w) <= 1e-15L * std::fabs(w); };
    const double verhaeltnis = e.programm / e.schlicht;
    std::printf("%-44s %9.2f ns/step  plain -O2 loop %8.2f ns/step  ratio %5.2f (target <= %.1f%s)\n", name, e.programm,
                e.schlicht, verhaeltnis, ziel, verhaeltnis <= ziel ? "" : ", MISSED");
    std::printf("%-44s %9s          loop in a lambda %6.2f ns/step  ratio %5.2f\n", "", "", e.hand, e.programm / e.hand);
    std::printf("%-44s final value %.18Lg, plain %.18Lg, lambda %.18Lg%s\n", "", e.endwertProgramm, e.endwertSchlicht, e.endwertHand,
                gleich(e.endwertSchlicht) && gleich(e.endwertHand) ? "" : "  DIFFERENT");
    return gleich(e.endwertSchlicht) && gleich(e.endwertHand);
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
    return e;
}

} // namespace

// An argument "a" or "b" runs only that model (for a profiler).
int main(int argc, char** argv)
{
    const std::string nur = argc > 1 ? argv[1] : "";
    AlleBlocktypenEintragen();
    std::printf("Whole runs through the program's run loop against long double loops (best of %d):\n", Runden);
    const bool a = nur == "b" || Bericht("(a) damped oscillator, 7 blocks, 10^6 steps", Oszillator(), 4.0);
    const bool b = nur == "a" || Bericht("(b) chain of 25 sine-fed integrators, 10^5", Kette(), 1.3);
    return a && b ? 0 : 1;
}

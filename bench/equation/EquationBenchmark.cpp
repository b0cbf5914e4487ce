// An equation block G1 solving y² = a(t) with a(t) = 2 + t at every step (yMin 0, yMax 10,
// epsilon 1e-6): the function "x1*x1-2-x2" of G1 and of the time feeds G1's input 1, a display
// reads G1; deltaT 1e-4, t 0..1 (10^4 steps), through the program's run loop.
// The reference is the same bracketing and bisection written by hand in long double, started from
// the same points, measured in the same run. Prints ns per step, the ratio with its target, and
// fails when the final solutions differ.

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "blocks/Gleichung.h"
#include "common/Modellbau.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "model/Simulationslauf.h"
#include "output/Anzeige.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

namespace {

using namespace sim;
using bench::Block;
using bench::Verbinde;

constexpr int Runden = 7; // the fastest round counts: the machine is shared
constexpr double Ziel = 3;

double NsProSchritt(const std::function<void()>& lauf, long long schritte)
{
    const auto start = std::chrono::steady_clock::now();
    lauf();
    const auto ende = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(ende - start).count() / static_cast<double>(schritte);
}

// The block's search for D(y) = y·y - 2 - t, written out: the bracket grows from the last solution by
// 1.25 below and above in turn until D changes sign, then bisection to the width epsilon.
struct THandsuche {
    long double yMin = 0, yMax = 10, epsilon = 1E-6L, loesung = 0;

    static bool Wechsel(long double a, long double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }
    static bool Gleich(long double a, long double b) { return (a >= 0 && b >= 0) || (a <= 0 && b <= 0); }

    long double Loesen(long double t)
    {
        const auto d = [t](long double y) { return y * y - 2 - t; };
        long double dl = epsilon, du = epsilon, lo = 0, hi = 0, dlo = 0;
        for (int runde = 1;; ++runde) {
            lo = loesung - dl;
            const bool unten = lo < yMin;
            if (unten) lo = yMin;
            hi = loesung + du;
            const bool oben = hi > yMax;
            if (oben) hi = yMax;
            dlo = d(lo);
            if (dlo == 0) return loesung = lo;
            const long double dhi = d(hi);
            if (dhi == 0) return loesung = hi;
            if (Wechsel(dlo, dhi)) break;
            if (unten && oben) return loesung = (lo + hi) / 2; // the block raises here; never reached
            (runde % 2 == 1 ? dl : du) *= 1.25L;
        }
        do {
            const long double mitte = (lo + hi) / 2;
            if (mitte == lo || mitte == hi) break;
            if (Gleich(d(mitte), dlo)) lo = mitte;
            else hi = mitte;
        } while (hi - lo >= epsilon);
        return loesung = (lo + hi) / 2;
    }
};

} // namespace

int main()
{
    AlleBlocktypenEintragen();
    TOhneFenster fenster(std::cerr);
    TDokument dokument;
    dokument.Laufeinstellungen().tEnde = "1";
    dokument.Laufeinstellungen().deltaT = "0.0001";
    TSchaltung& s = dokument.Schaltung();
    auto& g = static_cast<TGleichung&>(Block(s, TypGleichung, "G1"));
    g.yMin = 0;
    TBauElement& z = Block(s, TypZeit, "Z1");
    auto& f = static_cast<TFunktion&>(Block(s, TypFunktion, "F1", "x1*x1-2-x2"));
    f.PlusLabelClick();
    auto& anzeige = static_cast<TAnzeige&>(Block(s, TypAnzeige, "A1"));
    Verbinde(g, f, 1);
    Verbinde(z, f, 2);
    Verbinde(f, g, 1);
    Verbinde(g, anzeige, 1);
    TSimulationslauf lauf(s, fenster);

    double programm = 1e300, hand = 1e300;
    long double endeProgramm = 0, endeHand = 0;
    long long schritte = 0;
    for (int r = 0; r < Runden; ++r) {
        programm = std::min(programm, NsProSchritt([&] { lauf.Starten(); }, 10000));
        schritte = s.Lauf.AnzahlSchritte;
        endeProgramm = anzeige.WertLabel.Wert;

        const long double dt = s.Lauf.deltaT, t0 = s.Lauf.tAnfang;
        THandsuche suche;
        hand = std::min(hand, NsProSchritt(
                                  [&] {
                                      suche.loesung = suche.yMin;
                                      suche.Loesen(t0); // the display's first value
                                      for (long long k = 1; k <= schritte; ++k) suche.Loesen(t0 + k * dt);
                                  },
                                  schritte));
        endeHand = suche.loesung;
    }
    const double verhaeltnis = programm / hand;
    std::printf("Equation block solving y^2 = 2 + t over %lld steps against the hand-written search (best of %d):\n", schritte, Runden);
    std::printf("  program %9.2f ns/step  hand-written %8.2f ns/step  ratio %5.2f (target <= %.1f%s)\n", programm, hand, verhaeltnis,
                Ziel, verhaeltnis <= Ziel ? "" : ", MISSED");
    const bool gleich = endeProgramm == endeHand;
    std::printf("  final solution %.18Lg, hand-written %.18Lg%s\n", endeProgramm, endeHand, gleich ? "" : "  DIFFERENT");
    return gleich ? 0 : 1;
}

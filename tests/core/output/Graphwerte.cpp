// Not a test: the value of a function-graph rule at given points, for the numpy check next to it.
// Reads cases from stdin, each as: typ radius xMin xMax n y0 .. y(n-1) m x0 .. x(m-1); prints
// f(x) for every x, one per line, with 21 significant digits. The samples are turned into the
// block's data as a data file's are.

#include "base/Zahltext.h"
#include "output/Funktionsdatei.h"
#include "output/Graphdaten.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

bool Lesen(long double& wert)
{
    std::string text;
    return static_cast<bool>(std::cin >> text) && sim::TextAlsZahl(text, wert);
}

} // namespace

int main()
{
    long double typ = 0, radius = 0, n = 0, m = 0;
    while (Lesen(typ)) {
        sim::TFunktionsdaten datei;
        if (!Lesen(radius) || !Lesen(datei.xMin) || !Lesen(datei.xMax) || !Lesen(n)) return 2;
        for (long double i = 0, y = 0; i < n; ++i) {
            if (!Lesen(y)) return 2;
            datei.Werte.push_back(y);
        }
        const sim::TGraphdaten daten = sim::GraphdatenAus(datei);
        if (!Lesen(m)) return 2;
        for (long double i = 0, x = 0; i < m; ++i) {
            if (!Lesen(x)) return 2;
            std::printf("%.21Lg\n", sim::Funktionswert(daten, x, static_cast<int>(typ), static_cast<int>(radius)));
        }
    }
    return 0;
}

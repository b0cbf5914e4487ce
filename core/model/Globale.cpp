#include "model/Globale.h"

#include <cstdlib>

namespace sim {

Programmzustand& Global()
{
    static Programmzustand zustand;
    return zustand;
}

void Zuruecksetzen() { Global() = Programmzustand{}; }

int Skaliere(int x, int schriftGroesse)
{
    // Exact integer rounding: n / 8 with ties to the even quotient, symmetric for negative n.
    const long long n = static_cast<long long>(x) * schriftGroesse;
    const long long betrag = std::llabs(n);
    long long q = betrag / 8;
    const long long r = betrag % 8;
    if (r > 4 || (r == 4 && (q % 2) != 0)) ++q;
    return static_cast<int>(n < 0 ? -q : q);
}

int Skaliere(int x) { return Skaliere(x, Global().SchriftGroesse); }

} // namespace sim

#include "model/Konstantentabelle.h"

namespace sim {

TKonstantentabelle& Konstantentabelle()
{
    static TKonstantentabelle tabelle;
    return tabelle;
}

} // namespace sim

#pragma once
// The differentiator's history: a ring of the last values, read in age order, and the sort
// routine that lives beside it (the statistics' median and the sensors' smoothing use it).

#include <vector>

namespace sim {

class TPuffer {
public:
    explicit TPuffer(int groesse);

    int Groesse;                               // capacity
    int Position = 0;                          // the next slot written
    std::vector<long double> Werte;

    void Leeren();                             // all 0, Position 0
    // Grows to m when smaller; clears in every case.
    void Mindestens(int m);
    void Put(long double v);
    // The value of age j, 0 the oldest; j may exceed Groesse (the index wraps).
    long double Get(int j) const { return Werte[static_cast<std::size_t>((j + Position) % Groesse)]; }
};

// Sorts werte[erster..letzter] ascending in place (quicksort with the middle element as pivot).
void Sortieren(std::vector<long double>& werte, int erster, int letzter);

} // namespace sim

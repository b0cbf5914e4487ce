#include "blocks/Puffer.h"

#include <algorithm>
#include <utility>

namespace sim {

TPuffer::TPuffer(int groesse) : Groesse(std::max(1, groesse)), Werte(static_cast<std::size_t>(Groesse)) { Leeren(); }

void TPuffer::Leeren()
{
    std::fill(Werte.begin(), Werte.end(), 0.0L);
    Position = 0;
}

void TPuffer::Mindestens(int m)
{
    if (Groesse < m) {
        Groesse = m;
        Werte.resize(static_cast<std::size_t>(m));
    }
    Leeren();
}

void TPuffer::Put(long double v)
{
    Werte[static_cast<std::size_t>(Position)] = v;
    Position = (Position + 1) % Groesse;
}

void Sortieren(std::vector<long double>& werte, int erster, int letzter)
{
    // The larger part is handled by the loop, the smaller by recursion: the depth stays
    // logarithmic even for the inputs that make quicksort quadratic.
    while (erster < letzter) {
        const long double pivot = werte[static_cast<std::size_t>((erster + letzter) / 2)];
        int i = erster, j = letzter;
        while (i <= j) {
            while (werte[static_cast<std::size_t>(i)] < pivot) ++i;
            while (werte[static_cast<std::size_t>(j)] > pivot) --j;
            if (i <= j) {
                std::swap(werte[static_cast<std::size_t>(i)], werte[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (j - erster < letzter - i) {
            if (erster < j) Sortieren(werte, erster, j);
            erster = i;
        } else {
            if (i < letzter) Sortieren(werte, i, letzter);
            letzter = j;
        }
    }
}

} // namespace sim

#pragma once
// The circuit's table of named values: the identifiers of constant, slider and record-field blocks
// and their current values, same index. Written by those blocks in Init, read by named-constant terms
// at every evaluation (so a slider moved during a run takes effect at the next evaluation).

#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct TKonstantentabelle {
    std::vector<std::string> KonstantenNamen; // case-sensitive
    std::vector<long double> KonstantenWerte;

    // Index of `name` in KonstantenNamen, or -1.
    int IndexVon(std::string_view name) const
    {
        for (std::size_t i = 0; i < KonstantenNamen.size(); ++i)
            if (KonstantenNamen[i] == name) return static_cast<int>(i);
        return -1;
    }
    // The value in `slot`, 0 for a slot outside the table (the table was refilled with fewer names).
    long double Wert(int slot) const
    {
        return slot >= 0 && static_cast<std::size_t>(slot) < KonstantenWerte.size() ? KonstantenWerte[static_cast<std::size_t>(slot)] : 0.0L;
    }
};

// A table without names, for formulas read outside any circuit.
const TKonstantentabelle& KeineKonstanten();

} // namespace sim

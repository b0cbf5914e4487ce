#pragma once
// The circuit's table of named values: the identifiers of constant, slider and record-field blocks
// and their current values, same index. Written by those blocks in Init, read by named-constant terms
// at every evaluation (so a slider moved during a run takes effect at the next evaluation).
// Names are looked up through a hash index (a model with thousands of constants would otherwise
// initialise in quadratic time), so they change only through the table's operations.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sim {

class TKonstantentabelle {
public:
    std::vector<long double> KonstantenWerte; // by slot (Eintragen fills it up to the names)

    // The names by slot, case-sensitive.
    const std::vector<std::string>& KonstantenNamen() const { return namen_; }

    // Appends `name` with `wert` in a new slot (the values are filled up to the names first). A
    // name already in the table keeps its first slot for IndexVon.
    void Eintragen(const std::string& name, long double wert = 0.0L);
    // Removes the slot (and its value); the later slots move down by one.
    void Austragen(int slot);
    // Empties names and values.
    void Leeren();

    // Slot of the first occurrence of `name`, or -1.
    int IndexVon(std::string_view name) const
    {
        const auto it = index_.find(name);
        return it == index_.end() ? -1 : it->second;
    }
    // The value in `slot`, 0 for a slot outside the table (the table was refilled with fewer names).
    long double Wert(int slot) const
    {
        return slot >= 0 && static_cast<std::size_t>(slot) < KonstantenWerte.size() ? KonstantenWerte[static_cast<std::size_t>(slot)] : 0.0L;
    }

private:
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<std::string> namen_;
    std::unordered_map<std::string, int, THash, std::equal_to<>> index_;
};

// A table without names, for formulas read outside any circuit.
const TKonstantentabelle& KeineKonstanten();

} // namespace sim

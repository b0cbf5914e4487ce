#pragma once
// Many wires made at once (reading a model): whether any of them could be refused as a loop
// without a state block, decided for all in one pass instead of one search per wire.

#include <vector>

namespace sim {

class TAusgang;
class TBauElement;
class TSchaltung;

// A wire to make: input `eingang` of `nach` from output `von`.
struct TVerbindung {
    TBauElement* nach = nullptr;
    int eingang = 0;
    TAusgang* von = nullptr;
};

// True when some wire, the circuit's or one of `neue`, could be part of a loop that passes no
// state block, so that TBauElement::Verbinden might refuse one of `neue` ("setzt sich selbst
// voraus"); false when no wire of `neue` can be refused, whatever the order. Linear in the blocks
// and wires: a depth-first search for a cycle among the blocks that are no state blocks (those
// end every dependency).
bool SchleifeOhneZustandMoeglich(const TSchaltung& schaltung, const std::vector<TVerbindung>& neue);

} // namespace sim

#pragma once
// The prepared step of a run: which blocks take part in which phase of a step, decided once in
// the run's initialisation (TSchaltung::Initialisieren), so that a step does no type tests and
// walks no block that has nothing to do in a phase.
//
// A step (TSchaltung::Takt) raises SchrittNr and Wertstand, then runs the four lists in this
// order, each in list order (the circuit order of the blocks):
//   1. Zustaende        up() of every state block: each latches its inputs at the old time. No
//                       output changes (the TSynchronElement contract), so a value computed on
//                       demand for one of them counts for all the others.
//   2. Zeitbloecke      down() of the time blocks: time advances.
//   3. AndereZustaende  down() of the other state blocks: each computes its new state from what
//                       it latched (a differentiator with a look-ahead also reads on demand).
//   4. Ausgaben         Clock() of every output block: it records or shows the new state; a
//                       statistics block also changes its own output.
// After an operation of phases 2 to 4 has changed a block's outputs, the values remembered by
// what those outputs reach on demand are forgotten (AbhaengigeVergessen), nothing else: before
// the next operation that may ask for them (a down that reads on demand, a Clock, each on a
// block that reads a computing block: TElement::LiestBerechnetes), or all at once at the end of
// the step. A block computes on demand unless it holds what its step set
// (TElement::RechnetAufAnfrage: the state blocks and the output blocks, except an output block
// that computes its output when asked, the function graph). A block that changes its own
// outputs while it computes (an aggregator's parameters) has what reads them forgotten at once
// (TSchaltung::AusgaengeGeaendert). A state block with TSynchronElement::EulerSchritt is stepped in place: phase 1 sets
// Eingangswerte[1] := the value of EulerQuelle (its input 1), phase 3 sets
// A[1] := A[1] + deltaT · Eingangswerte[1]; both are exactly what its up and down would do.
//
// The lists hold the blocks the run's fresh initialisation found; blocks are not destroyed while
// a run is active (TSchaltung defers that), so the pointers stay valid for the run.

#include <vector>

namespace sim {

class TAusgabeElement;
class TSynchronElement;

struct TLaufplan {
    std::vector<TSynchronElement*> Zustaende;         // phase 1: every state block
    std::vector<TSynchronElement*> Zeitbloecke;       // phase 2: the state blocks with the Zeittakt trait
    std::vector<TSynchronElement*> AndereZustaende;   // phase 3: the other state blocks
    std::vector<TAusgabeElement*> Ausgaben;           // phase 4: every output block

    void Leeren()
    {
        Zustaende.clear();
        Zeitbloecke.clear();
        AndereZustaende.clear();
        Ausgaben.clear();
    }
};

} // namespace sim

#pragma once
// What the native code of a run calls and reads besides the blocks' own data: the blocks'
// interfaces for every block it does not compute itself (each call as the interpreter makes it,
// an exception kept for the run loop instead of passing through native frames), and the constant
// table's values.

#include <cstdint>
#include <exception>
#include <vector>

namespace sim {
class TBauElement;
struct TKonstantentabelle;
}

namespace sim::nativ {

// The data one compiled run shares with its native code. The native code reads Konstanten and
// Fehler where they are kept here.
struct TLaufdaten {
    // The constant table's values, with at least `Mindestens` slots: the table's own while it has
    // them (a slider moved meanwhile is read at once), else a copy padded with 0 as the table
    // reads a slot it does not have. Bound again before every batch of steps and after every call
    // of a block, the only times the table can change.
    long double* Konstanten = nullptr;
    std::int32_t Fehler = 0;                          // a call raised: the native code stops
    std::exception_ptr Ausnahme;                      // what it raised
    // A call changed the wiring: the native code stops after the step, and the interpreter runs
    // the next one (the program's reads and forgetting are those of the old wiring).
    std::int32_t Anhalten = 0;
    std::uint64_t Verdrahtung = 0;                    // the Verdrahtungsstand the program was built for
    const std::vector<std::vector<TBauElement*>>* Vergessenslisten = nullptr;
    TKonstantentabelle* Tabelle = nullptr;
    std::size_t Mindestens = 0;

    void KonstantenBinden();

private:
    std::vector<long double> ersatz_;
};

// The calls, with signatures the native code can make: the block's GetA, and its up, down or Clock
// (TAufrufart).
long double NativGetA(TLaufdaten* daten, TBauElement* block);
void NativAufruf(TLaufdaten* daten, TBauElement* block, std::uint32_t art);
// What the blocks of list `liste` reach on demand forgets its values, as the interpreter's step
// does before an operation that may ask for them.
void NativVergessen(TLaufdaten* daten, std::uint32_t liste);
// The value of a function table (TTafel) for its input's value x; it raises nothing.
long double NativTafelwert(const void* tafel, long double x);

} // namespace sim::nativ

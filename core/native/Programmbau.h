#pragma once
// The program of a circuit's step (Programm.h), from the run its initialisation prepared (the
// phase lists of TLaufplan, the wiring, the blocks' parsed formulas). It reads the circuit; the
// circuit knows nothing of it.
//
// What the native code computes itself: constants and other held values (read where they are
// kept), operators, functions, function tables (through the table's own search), corners, the
// time, store and integrator steps, and displays of a held value. Every other
// block is called through its interface at the place where the interpreter calls it. A computing
// block is computed natively only where that cannot change how often the interpreter would ask a
// block it calls: it gives the same value to every request (nothing new on every request
// upstream), and it remembers its value or computes from natively computed and held values only.

#include "native/Programm.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace sim {
class TFunktion;
class TOperator;
class TSchaltung;
class TTerm;
}

namespace sim::nativ {

struct TLaufdaten;

// What a program assumed of the circuit besides its phase lists, checked before every batch of
// steps: changes that the interpreter follows at once and the program only at the next
// initialisation (a wire, an input added to a function, an operator's sign read again).
class TAnnahmen {
public:
    bool Gelten(const TSchaltung& schaltung) const;

private:
    friend class TProgrammbau;
    std::uint64_t verdrahtung_ = 0;
    bool laufAktiv_ = false;
    std::size_t bloecke_ = 0;
    struct TFormel {
        const TFunktion* Block;
        const TTerm* Term;
        int Eingaenge;
    };
    std::vector<TFormel> formeln_;
    std::vector<std::pair<const TOperator*, char32_t>> operatoren_;
};

struct TBauergebnis {
    TProgramm Programm;
    TAnnahmen Annahmen;
    int NativeBloecke = 0;                            // blocks the native code computes or steps
};

// The program of the circuit's step as it is initialised now, for the run data `daten`; none when
// the circuit runs by the plain protocol (TLaufart::Nachfrage) or no block would be computed
// natively.
std::optional<TBauergebnis> ProgrammBauen(TSchaltung& schaltung, TLaufdaten& daten);

} // namespace sim::nativ

#pragma once
// Native code for the program of a step (Programm.h), built through libgccjit's interface from
// the program's instructions: one function that runs a batch of steps in a loop, keeping the
// compiled state blocks' values in its locals when nothing else reads them within the step (no
// block is called) and the step is small; a large step is cut into parts, each a function of its
// own, which the loop calls in order. It is compiled with -O2 and without any option
// that would let the compiler reorder or contract floating-point operations; the x87 extended
// arithmetic of long double has no fused operations, so every operation rounds as the
// interpreter's does.

#include "native/Programm.h"

#include <memory>
#include <vector>

namespace sim::nativ {

struct gcc_jit_result;

class TUebersetzung {
public:
    // The compiled program; none when libgccjit is missing or compiling fails.
    static std::unique_ptr<TUebersetzung> Erstellen(const TProgramm& programm);
    ~TUebersetzung();
    TUebersetzung(const TUebersetzung&) = delete;
    TUebersetzung& operator=(const TUebersetzung&) = delete;

    // Runs up to n >= 1 steps as the program says and returns how many ran: n, or fewer when a
    // step set Abbruch, or when a block's interface raised (then TLaufdaten::Fehler is set, and
    // the blocks hold what the interpreter would have left when it raised).
    long long Schritte(long long n) const { return schritte_(n); }
    const TProgramm& Programm() const { return programm_; }

private:
    TUebersetzung() = default;
    TProgramm programm_;
    std::vector<long double> zahlen_;                 // the literals a double does not hold, read by the code
    std::vector<long double> geteilt_;                // the values one part of the step hands to a later one
    gcc_jit_result* ergebnis_ = nullptr;
    long long (*schritte_)(long long) = nullptr;
};

} // namespace sim::nativ

#pragma once
// The compiler of a run's steps through libgccjit (TUebersetzer): it builds the program of the
// prepared step (Programmbau.h), compiles it (Uebersetzer.h) or reuses the code of an equal
// program (the next run of a series), and runs it in batches for the run loop. Without the
// library, for a run too short to pay for compiling, or when compiling fails, it declines and
// the interpreter runs as before.

#include "model/Uebersetzung.h"
#include "native/Aufrufe.h"

#include <memory>

namespace sim::nativ {

class TUebersetzung;

class TNativuebersetzer : public TUebersetzer {
public:
    // WennEsLohnt: only runs long enough to pay for compiling (Lohnt); Immer: every run (tests).
    enum class TWann { WennEsLohnt, Immer };
    explicit TNativuebersetzer(TWann wann = TWann::WennEsLohnt) : wann_(wann) {}
    ~TNativuebersetzer() override;

    // Whether compiling a run of `schritte` steps of `bloecke` blocks pays, by an estimate of
    // this machine's figures: an interpreted step costs about 10 ns a block, compiling about
    // 20 ms and 0.25 ms a block.
    static bool Lohnt(long long schritte, long long bloecke);

    // True when libgccjit could be loaded.
    static bool Verfuegbar();

    std::unique_ptr<TUebersetzterLauf> Uebersetzen(TSchaltung& schaltung, long long schritte) override;

    // Runs compiled since this compiler was made (tests and benchmarks look).
    int Uebersetzte() const { return uebersetzte_; }

private:
    TWann wann_;
    // The run data the code reads; one run at a time uses them, so an equal program of the next
    // run reads the same places and its code is reused.
    TLaufdaten daten_;
    std::shared_ptr<TUebersetzung> letzte_;
    int uebersetzte_ = 0;
};

} // namespace sim::nativ

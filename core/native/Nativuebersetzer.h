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
    // Compiling pays when the steps times the blocks reach `mindestaufwand` (the estimate of
    // the default: an interpreted step of a block costs about 10 ns, compiling about 30 ms).
    static constexpr long long Mindestaufwand = 5'000'000;
    explicit TNativuebersetzer(long long mindestaufwand = Mindestaufwand) : mindestaufwand_(mindestaufwand) {}
    ~TNativuebersetzer() override;

    // True when libgccjit could be loaded.
    static bool Verfuegbar();

    std::unique_ptr<TUebersetzterLauf> Uebersetzen(TSchaltung& schaltung, long long schritte) override;

    // Runs compiled since this compiler was made (tests and benchmarks look).
    int Uebersetzte() const { return uebersetzte_; }

private:
    long long mindestaufwand_;
    // The run data the code reads; one run at a time uses them, so an equal program of the next
    // run reads the same places and its code is reused.
    TLaufdaten daten_;
    std::shared_ptr<TUebersetzung> letzte_;
    int uebersetzte_ = 0;
};

} // namespace sim::nativ

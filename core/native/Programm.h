#pragma once
// The step of a prepared run as a straight program: what TSchaltung::Takt does for the circuit as
// initialised, with every decision of the demand protocol taken in advance (which blocks compute,
// in which order, what each formula's tree computes node by node). The compiler turns it into
// native code; two programs that compare equal do exactly the same, so compiled code is reused
// for an equal program.
//
// Registers hold long double values, each written by one instruction. Ok flags are the term
// tree's ok of one formula's evaluation. State slots are the compiled state blocks: their output
// and their latched input, kept by the native code between the loads at the start of a batch of
// steps and the stores back into the blocks (Zurueckschreiben, and at the end of the batch).
// Everything else is read where it is kept, when the interpreter would read it.

#include <cstdint>
#include <vector>

namespace sim {
class TBauElement;
}

namespace sim::nativ {

enum class TArt : std::uint8_t {
    Zahl,         // R[Ziel] := Zahl
    Lesen,        // R[Ziel] := *Adresse (a value some block holds)
    Zustand,      // R[Ziel] := S[A], the output of a compiled state block
    Konstante,    // R[Ziel] := slot Code of the constant table
    Rechnen,      // R[Ziel] := R[A] Code R[B] for Code + - * /
    Vergleich,    // R[Ziel] := R[A] Code R[B] ? 1 : 0 for the comparison codes < > = § $ !
    Logisch,      // R[Ziel] := (R[A] = 1) Code (R[B] = 1) ? 1 : 0 for & | #
    Auswahl,      // R[Ziel] := maximum (Code M) or minimum (Code m) of R[A] and R[B], as the operator term picks
    NichtNull,    // Ok[Ok] := Ok[Ok] and R[A] <> 0
    OkStart,      // Ok[Ok] := true
    OkNicht,      // Ok[Ok] := false
    Ergebnis,     // R[Ziel] := Ok[Ok] ? R[A] : 0
    Geteilt,      // R[Ziel] := R[B] = 0 ? 0 : R[A] / R[B]
    Ruf1,         // R[Ziel] := f(R[A], Ok[Ok]) for f = Adresse, long double(long double, bool&)
    Ruf2,         // R[Ziel] := f(R[A], R[B], Ok[Ok]), long double(long double, long double, bool&)
    RufGanz,      // R[Ziel] := f(R[A], Code, Ok[Ok]), long double(long double, int, bool&)
    RufOp,        // R[Ziel] := f(Code, R[A], R[B], Ok[Ok]), long double(char32_t, long double, long double, bool&)
    RufBlockOp,   // R[Ziel] := f(Code, R[A], R[B]), long double(char32_t, long double, long double)
    GetA,         // R[Ziel] := GetA of the block Adresse, through the block's interface
    Aufruf,       // up (Code 1), down (Code 2) or Clock (Code 3) of the block Adresse, through its interface
    Riegeln,      // L[A] := R[B]
    Zeit,         // S[A] := tAnfang + SchrittNr · deltaT
    Euler,        // S[A] := S[A] + deltaT · L[A]
    Halten,       // S[A] := L[A]
    Zurueckschreiben, // the block of S[A] gets S[A] (output and state)
    Wertstand,    // Wertstand := Wertstand + 1
    Vergessen,    // what the blocks of Vergessenslisten[Code] reach on demand forgets its values
    Anzeigen,     // display Anzeigen[Code] shows R[A]
    Tafel,        // R[Ziel] := the value of function table Adresse for R[A]
};

// Whether field A of an instruction of this kind names a state slot, not a register.
inline bool AIstZustand(TArt art)
{
    return art == TArt::Zustand || art == TArt::Riegeln || art == TArt::Zeit || art == TArt::Euler || art == TArt::Halten ||
           art == TArt::Zurueckschreiben;
}

enum TAufrufart : std::uint32_t { AufrufUp = 1, AufrufDown = 2, AufrufClock = 3 };

struct TBefehl {
    TArt Art = TArt::Zahl;
    std::int32_t Ziel = -1, A = -1, B = -1, Ok = -1;
    std::uint32_t Code = 0;
    long double Zahl = 0;
    const void* Adresse = nullptr;

    bool operator==(const TBefehl&) const = default;
};

// A compiled state block: where its output, its latch and (for a store) its state are kept.
struct TZustandsort {
    long double* Wert = nullptr;
    long double* Riegel = nullptr;
    long double* Zustand = nullptr;

    bool operator==(const TZustandsort&) const = default;
};

// A display the native code clocks: where its value, its flag and its change count are kept.
struct TAnzeigeort {
    long double* Wert = nullptr;
    bool* HatWert = nullptr;
    std::uint64_t* Stand = nullptr;

    bool operator==(const TAnzeigeort&) const = default;
};

// Where the run's data are kept that the program reads besides the blocks.
struct TLaufort {
    const long double* deltaT = nullptr;
    const long double* tAnfang = nullptr;
    int* SchrittNr = nullptr;
    const bool* Abbruch = nullptr;
    const std::int32_t* Anhalten = nullptr;  // a call changed the wiring: stop after this step
    std::uint64_t* Wertstand = nullptr;
    // The run's own data (TLaufdaten): the constant table's values as the native code reads them,
    // and the error flag the calls through the blocks' interfaces set.
    long double* const* Konstanten = nullptr;
    const std::int32_t* Fehler = nullptr;
    // The functions that call the blocks' interfaces (Aufrufe.h).
    const void* GetA = nullptr;
    const void* Aufruf = nullptr;
    const void* Vergessen = nullptr;
    const void* Tafelwert = nullptr;
    void* Daten = nullptr;

    bool operator==(const TLaufort&) const = default;
};

struct TProgramm {
    TLaufort Lauf;
    std::vector<TZustandsort> Zustaende;
    std::vector<TAnzeigeort> Anzeigen;
    std::vector<TBefehl> Schritt;          // one step, in order
    // The blocks whose outputs changed since what they reach was last forgotten, at each Vergessen.
    std::vector<std::vector<TBauElement*>> Vergessenslisten;
    std::int32_t Register = 0, OkFlags = 0;
    std::uint32_t Konstantenplaetze = 0;   // the constant table's slots it reads: 0 … this - 1
    // A block's interface is called somewhere in the step: the native code then keeps the blocks
    // up to date before each call and looks at Abbruch after each step.
    bool Aufrufe = false;

    bool operator==(const TProgramm&) const = default;
};

} // namespace sim::nativ

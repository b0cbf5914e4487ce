#pragma once
// A formula's term tree as instructions of a program (Programm.h): node by node what the tree's
// Berechne does, in the same order, with the same routines where a node calls one, so that the
// native code computes the same values bit for bit. No text is turned into code: the program is
// built from the parsed tree only.

#include "native/Programm.h"

#include <array>

namespace sim {
class TTerm;
struct TKonstantentabelle;
}

namespace sim::nativ {

// Appends instructions to a program and hands out its registers and ok flags.
class TSchreiber {
public:
    explicit TSchreiber(TProgramm& programm) : p_(programm) {}

    // Appends `befehl` with a new register as its target, which it returns.
    std::int32_t Wert(TBefehl befehl)
    {
        befehl.Ziel = p_.Register++;
        p_.Schritt.push_back(befehl);
        return befehl.Ziel;
    }
    void Befehl(const TBefehl& befehl) { p_.Schritt.push_back(befehl); }
    std::int32_t Zahl(long double wert) { return Wert({.Art = TArt::Zahl, .Zahl = wert}); }
    std::int32_t NeuesOk() { return p_.OkFlags++; }
    TProgramm& Programm() { return p_; }

private:
    TProgramm& p_;
};

// The slots x0 … xF of the argument vector as registers; -1 for a slot that reads 0.
using TSlots = std::array<std::int32_t, 16>;

// The instruction for operator code `op` where the term tree and the operator block compute alike
// (+ - *, the comparisons, the logical operators, max and min); false for the others.
bool GemeinsameArt(char32_t op, TArt& art);

// True when every node of `t` is of a kind TermBauen knows and its named constants are those of
// `tabelle`.
bool TermBekannt(const TTerm& t, const TKonstantentabelle& tabelle);

// Appends what computes `t` as its Berechne does on the slots `x`, clearing ok flag `ok` where
// the tree clears ok; returns the register of the value (meaningless once ok is false, as the
// tree's). `t` must be TermBekannt.
std::int32_t TermBauen(TSchreiber& s, const TTerm& t, const TSlots& x, std::int32_t ok);

} // namespace sim::nativ

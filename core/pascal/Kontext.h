#pragma once
// The run-time variable store of one Pascal function block: 16 slots x0 … xF, each either fed by
// an output of another block or holding a local value. The store lives as long as its block, so
// declared variables and "Result" keep their values from one execution to the next.

#include "expressions/Term.h"

#include <array>
#include <cstdint>
#include <string>

namespace sim {

class TAusgang;

// What a running program needs of the program around it.
class TPascalUmgebung {
public:
    virtual ~TPascalUmgebung() = default;
    // Process pending window messages (lets the user press "Abbrechen" during a long program).
    virtual void NachrichtenVerarbeiten() = 0;
    // writeln: one line for the "Pascal-Ausgabe" tab.
    virtual void ZeileAusgeben(const std::string& zeile) = 0;
    // The user pressed "Abbrechen".
    virtual bool Abbruch() const = 0;
};

class TKontext {
public:
    static constexpr int AnzahlSlots = 16;

    std::array<long double, AnzahlSlots> Lokalwerte{};
    // Messages and writeln lines go here; none: writeln prints nothing, and no messages are processed.
    TPascalUmgebung* Umgebung = nullptr;
    // Loop iterations left before every loop stops as on "Abbrechen"; negative: no limit. Bounds
    // the run of an untrusted program (the fuzzer's), whose nested short loops never reach a check.
    std::int64_t Durchlaufbudget = -1;

    const TAusgang* Quelle(int i) const { return quellen_[static_cast<std::size_t>(i)]; }
    void QuelleSetzen(int i, const TAusgang* quelle);
    void QuellenLoeschen();

    // The value of slot i: its source's current value (computed on demand), else the local value.
    long double LiesWert(int i) const;
    // A slot with a source keeps reading its source, so writing to an input has no lasting effect.
    void SchreibeWert(int i, long double wert) { Lokalwerte[static_cast<std::size_t>(i)] = wert; }

    // All 16 slots read afresh, as every evaluating statement reads them. Without sources the local
    // values are the argument vector themselves; with sources each source is asked once, in slot order.
    const TArgumente& SlotsLesen() { return quellenMaske_ == 0 ? Lokalwerte : SlotsMitQuellenLesen(); }

    // Counts one loop iteration against Durchlaufbudget; false when the budget is used up.
    bool NochEinDurchlauf()
    {
        if (Durchlaufbudget < 0) return true;
        if (Durchlaufbudget == 0) return false;
        --Durchlaufbudget;
        return true;
    }

    // The check of long programs: process pending messages, then tell whether the run was aborted.
    bool Abgebrochen();

private:
    const TArgumente& SlotsMitQuellenLesen();

    std::array<const TAusgang*, AnzahlSlots> quellen_{};
    std::uint32_t quellenMaske_ = 0;
    TArgumente argumente_{};
};

} // namespace sim

#pragma once
// The run-time variable store of one Pascal function block: 16 slots x0 … xF, each either fed by
// an output of another block or holding a local value. The store lives as long as its block, so
// declared variables and "Result" keep their values from one execution to the next.

#include "expressions/Term.h"

#include <array>
#include <cstdint>
#include <string>

namespace sim {

class TAnweisung;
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
    // Statements and loop iterations left before the program stops as on "Abbrechen"; negative: no
    // limit. Bounds the run of an untrusted program (the fuzzer's) that has no environment to abort it.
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

    // One evaluation: runs `programm` from its first statement with the count of Weiter at 0.
    void Ausfuehren(const TAnweisung& programm);

    // Counts one statement or loop iteration of the running evaluation; false once the program is
    // to stop: every 100th count processes pending messages and stops it when the run was
    // aborted (or the budget is used up), and every statement and loop then ends at once. Counting
    // statements and iterations together lets "Abbrechen" reach loops that each end below 100.
    bool Weiter()
    {
        if (gestoppt_) return false;
        if (Durchlaufbudget == 0) return !(gestoppt_ = true);
        if (Durchlaufbudget > 0) --Durchlaufbudget;
        if (++gezaehlt_ % 100 == 0 && Abgebrochen()) return !(gestoppt_ = true);
        return true;
    }

    // The check of long programs: process pending messages, then tell whether the run was aborted.
    bool Abgebrochen();

private:
    const TArgumente& SlotsMitQuellenLesen();

    std::array<const TAusgang*, AnzahlSlots> quellen_{};
    std::uint32_t quellenMaske_ = 0;
    TArgumente argumente_{};
    std::uint64_t gezaehlt_ = 0;
    bool gestoppt_ = false;
};

} // namespace sim

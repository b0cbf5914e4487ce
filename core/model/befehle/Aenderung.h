#pragma once
// A change of a value the document's parts hold (a table filter field, a bar window's mode, the
// run settings), given as the two ways to set it. The functions reach their target through the
// document they are called with, never through a pointer kept from before.

#include "model/Befehl.h"
#include "model/Laufeinstellungen.h"

#include <functional>
#include <string>

namespace sim {

class TAenderung : public TBefehl {
public:
    using TSetzen = std::function<void(TDokument&)>;
    // `gruppe` non-empty: a following change of the same group joins this one (typing).
    TAenderung(std::string name, TSetzen neu, TSetzen alt, std::string gruppe = {}, bool imLauf = false);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override { return name_; }
    bool Aufnehmen(const TBefehl& naechster) override;
    bool ImLauf() const override { return imLauf_; }

private:
    std::string name_;
    TSetzen neu_, alt_;
    std::string gruppe_;
    bool imLauf_;
};

// The run settings beside the Start button set to `neu` (typing into one field is one edit).
bool LaufeinstellungenSetzen(TDokument& dokument, const TLaufEinstellungen& neu);

} // namespace sim

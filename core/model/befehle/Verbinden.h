#pragma once
// Wiring: an input connected to an output (replacing the wire it had), or disconnected.

#include "model/Befehl.h"

namespace sim {

class TAusgang;
class TBauElement;

class TVerbinden : public TBefehl {
public:
    TVerbinden(TBauElement& nach, int eingang, TAusgang& von);
    // A self-dependency raises its EFehler and leaves the wiring as it was.
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* nach_;
    int eingang_;
    TBauElement* von_;
    int ausgang_;
    TBauElement* vorherVon_ = nullptr;                // the wire the input had, if any
    int vorherAusgang_ = 0;
};

class TTrennen : public TBefehl {
public:
    TTrennen(TBauElement& block, int eingang);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* block_;
    int eingang_;
    TBauElement* von_ = nullptr;
    int ausgang_ = 0;
};

} // namespace sim

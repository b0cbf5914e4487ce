#pragma once
// A block leaves the circuit with its wires. The command keeps the block and the wires, so that
// undoing it puts the block back at its place in the circuit order with every wire it had.

#include "model/Befehl.h"

#include <memory>
#include <vector>

namespace sim {

class TBauElement;

class TLoeschen : public TBefehl {
public:
    explicit TLoeschen(TBauElement& block);
    ~TLoeschen() override;
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    struct TDraht {
        TBauElement* von;
        int ausgang;
        TBauElement* nach;
        int eingang;
    };
    TBauElement* block_;
    std::unique_ptr<TBauElement> gehalten_;
    int index_ = -1;
    std::vector<TDraht> draehte_;
};

} // namespace sim

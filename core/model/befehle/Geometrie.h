#pragma once
// A block moved or resized. A drag changes the block live for the user to see; its end is this
// command, from the geometry at the press to the geometry at the release.

#include "model/Befehl.h"
#include "model/befehle/Blockgeometrie.h"

namespace sim {

class TGeometrie : public TBefehl {
public:
    TGeometrie(TBauElement& block, const TBlockgeometrie& vorher, const TBlockgeometrie& nachher);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* block_;
    TBlockgeometrie vorher_, nachher_;
};

} // namespace sim

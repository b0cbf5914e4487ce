#pragma once
// A graph block draws into another graphics window (chosen at its window label).

#include "model/Befehl.h"

#include <string>

namespace sim {

class TDisplay;

class TGrafikVerknuepfen : public TBefehl {
public:
    // `caption`: the window's caption in the document's window list.
    TGrafikVerknuepfen(TDisplay& block, std::string caption);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    bool Verknuepfen(TDokument& dokument, const std::string& caption);

    TDisplay* block_;
    std::string alt_, neu_;
};

} // namespace sim

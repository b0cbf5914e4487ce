#pragma once
// A block gets another identifier, with the circuit's checks (refused with their message).

#include "model/Befehl.h"

#include <string>

namespace sim {

class TBauElement;

class TUmbenennen : public TBefehl {
public:
    TUmbenennen(TBauElement& block, std::string neu);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* block_;
    std::string alt_, neu_;
};

} // namespace sim

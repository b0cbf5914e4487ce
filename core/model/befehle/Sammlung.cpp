#include "model/befehle/Sammlung.h"

namespace sim {

bool TSammlung::Ausfuehren(TDokument& dokument)
{
    std::vector<std::unique_ptr<TBefehl>> gemacht;
    const auto zuruecknehmen = [&] {
        for (auto it = gemacht.rbegin(); it != gemacht.rend(); ++it) (*it)->Zuruecknehmen(dokument);
    };
    for (auto& befehl : befehle_) {
        bool ok = false;
        try {
            ok = befehl->Ausfuehren(dokument);
        } catch (...) {
            if (befehl->NachFehlerBehalten()) befehl->Zuruecknehmen(dokument);
            zuruecknehmen();
            throw;
        }
        if (ok) gemacht.push_back(std::move(befehl));
    }
    befehle_ = std::move(gemacht);
    return !befehle_.empty();
}

void TSammlung::Zuruecknehmen(TDokument& dokument)
{
    for (auto it = befehle_.rbegin(); it != befehle_.rend(); ++it) (*it)->Zuruecknehmen(dokument);
}

void TSammlung::Wiederholen(TDokument& dokument)
{
    for (auto& befehl : befehle_) befehl->Wiederholen(dokument);
}

} // namespace sim

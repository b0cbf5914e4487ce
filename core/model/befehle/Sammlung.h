#pragma once
// Several edits as one (a selection moved or deleted, a fragment pasted): made in order, taken
// back in reverse order. When one of them refuses or fails, those made before it are taken back
// and the collection counts as refused (a failure is raised on).

#include "model/Befehl.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

class TSammlung : public TBefehl {
public:
    explicit TSammlung(std::string name) : name_(std::move(name)) {}
    void Hinzufuegen(std::unique_ptr<TBefehl> befehl) { befehle_.push_back(std::move(befehl)); }
    bool Leer() const { return befehle_.empty(); }

    // The commands that change nothing (a block not moved) are dropped; refused when none is left.
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    void Wiederholen(TDokument& dokument) override;
    std::string Name() const override { return name_; }

private:
    std::string name_;
    std::vector<std::unique_ptr<TBefehl>> befehle_;
};

} // namespace sim

#pragma once
// Edits of a function-graph block through its controls and the graph editor: ticking
// "recording", typing the name of the file to record into, and taking over the editor's samples.
// Each sets the block's whole state (TFunktionsGraph::TStand), so the undo gives it back as it was.

#include "model/Befehl.h"
#include "output/FunktionsGraph.h"

#include <memory>
#include <string>

namespace sim {

class TFunktionsGraphSetzen : public TBefehl {
public:
    TFunktionsGraphSetzen(TFunktionsGraph& block, TFunktionsGraph::TStand neu, std::string name);
    // False when the block is already in that state.
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override { return name_ + " " + block_->TypLabel.Bezeichner; }

private:
    TFunktionsGraph* block_;
    TFunktionsGraph::TStand alt_, neu_;
    std::string name_;
};

// "recording" ticked or unticked.
std::unique_ptr<TBefehl> AufnahmeSetzen(TFunktionsGraph& block, bool aufnahme);
// The name of the file a recording writes, as typed: ".dat" is added where it has another
// extension or none; a blank name is none. A name with a folder in it ("/" or "\") is refused
// with EFehler: a recording writes into the model's folder only.
std::unique_ptr<TBefehl> AufnahmedateiSetzen(TFunktionsGraph& block, const std::string& name);
// "Übernehmen" of the graph editor: the block takes the samples and the file they came from.
std::unique_ptr<TBefehl> GraphUebernehmen(TFunktionsGraph& block, const TGraphdaten& daten, const std::string& datei);

} // namespace sim

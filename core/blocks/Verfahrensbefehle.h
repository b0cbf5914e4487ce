#pragma once
// The edits of the function table's rows and of the aggregator's own controls (its type list and
// the "+" of a second parameter), each undoable.

#include "blocks/Tafel.h"
#include "model/Befehl.h"
#include "model/befehle/Blockgeometrie.h"

namespace sim {

class TAggregierer;

// The rows of a function table (a cell typed in the block, the table editor's "Tafel übernehmen").
class TTafelSetzen : public TBefehl {
public:
    TTafelSetzen(TTafel& block, TTafelzeilen neu);
    bool Ausfuehren(TDokument& dokument) override; // false when the rows are the same
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TTafel* block_;
    TTafelzeilen alt_, neu_;
};

// The aggregation type chosen in the block's list.
class TAggregatTypSetzen : public TBefehl {
public:
    TAggregatTypSetzen(TAggregierer& block, int index);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TAggregierer* block_;
    int alt_ = 0, neu_;
};

// The "+" of an aggregator with one parameter: output 3 for the second one, the block a row taller.
class TParameterHinzufuegen : public TBefehl {
public:
    explicit TParameterHinzufuegen(TAggregierer& block);
    bool Ausfuehren(TDokument& dokument) override; // false when the block has two parameters
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TAggregierer* block_;
    TBlockgeometrie vorher_;
};

} // namespace sim

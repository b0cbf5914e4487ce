#pragma once
// A new block enters the circuit (from the construction menu, or pasted). Undone, the block
// leaves the circuit but lives on in the command, so that later edits that name it find it again.
// A block that reads a device switches the run to real time.

#include "model/Befehl.h"

#include <memory>

namespace sim {

class TBauElement;

class TAnlegen : public TBefehl {
public:
    // `index` is the circuit position; -1 appends.
    explicit TAnlegen(std::unique_ptr<TBauElement> block, int index = -1);
    ~TAnlegen() override;
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

    TBauElement& Block() const { return *block_; }

private:
    std::unique_ptr<TBauElement> gehalten_;           // while the block is not in the circuit
    TBauElement* block_;
    int index_;
    bool sekundenVorher_ = false;
};

// A block of `typ` at (x, y) with the next free identifier, created through the document's
// history; raises EFehler for a type the factory does not know. The new block.
TBauElement& BlockAnlegen(TDokument& dokument, int typ, int x, int y);

} // namespace sim

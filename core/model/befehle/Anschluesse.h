#pragma once
// Connectors added and removed: the function's "+" adds an input; an open input (of a block whose
// inputs grow) or an unused output (of an aggregator) dropped on itself is removed.

#include "model/Befehl.h"
#include "model/befehle/Blockgeometrie.h"

namespace sim {

class TEingangHinzufuegen : public TBefehl {
public:
    explicit TEingangHinzufuegen(TBauElement& block);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* block_;
    TBlockgeometrie vorher_;
};

class TAnschlussEntfernen : public TBefehl {
public:
    TAnschlussEntfernen(TBauElement& block, bool eingang, int nummer);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* block_;
    bool eingang_;
    int nummer_;
    TBlockgeometrie vorher_;
};

} // namespace sim

#pragma once
// Edits of one block's own values: its properties (the properties window), its text (typed into
// the block), its chosen colour. Each keeps the block's geometry too, since a longer text makes
// the block grow, and the undo must give back the block as it was.

#include "model/Befehl.h"
#include "model/Eigenschaften.h"
#include "model/befehle/Blockgeometrie.h"
#include "model/befehle/Umbenennen.h"

#include <string>

namespace sim {

class TEigenschaftenSetzen : public TBefehl {
public:
    TEigenschaftenSetzen(TBauElement& block, TEigenschaften neu);
    // The block's SetEigenschaften: false when it refused (a rename refused, or a name no formula
    // could use). A value it could not read raises its message; what was applied until then
    // stays, and stays undoable. A new name is carried into the formulas that use the block.
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    void Wiederholen(TDokument& dokument) override;
    std::string Name() const override;
    bool NachFehlerBehalten() const override { return teilweise_; }

private:
    TBauElement* block_;
    TEigenschaften vorher_, neu_;
    TBlockgeometrie geometrieVorher_, geometrieNachher_;
    TVerweiseNachfuehren verweise_;
    bool teilweise_ = false;
};

class TTextSetzen : public TBefehl {
public:
    // `zeilen`: the lines the text takes after the app's word wrap (TMemo::AngezeigteZeilen).
    TTextSetzen(TEditierbaresElement& block, std::string text, int zeilen);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    void Wiederholen(TDokument& dokument) override;
    std::string Name() const override;
    // Typing on in the same block is the same edit.
    bool Aufnehmen(const TBefehl& naechster) override;

private:
    void Setzen(const std::string& text, int zeilen, const TBlockgeometrie* geometrie);

    TEditierbaresElement* block_;
    std::string alt_, neu_;
    int altZeilen_ = 0, neuZeilen_;
    TBlockgeometrie geometrieVorher_, geometrieNachher_;
};

class TFarbeSetzen : public TBefehl {
public:
    TFarbeSetzen(TBauElement& block, TFarbe neu);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;

private:
    TBauElement* block_;
    TFarbe alt_ = 0, neu_;
};

} // namespace sim

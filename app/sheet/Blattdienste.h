#pragma once
// What the construction sheet needs of the main window: the document it edits, the run that may
// forbid editing, and the block windows it opens.

class QWidget;

namespace sim {
class TBauElement;
class TDokument;
} // namespace sim

namespace simapp {

class TBlattdienste {
public:
    virtual ~TBlattdienste() = default;
    virtual sim::TDokument& Dokument() = 0;
    // A run holds the circuit: the sheet's controls do not edit it meanwhile.
    virtual bool LaufAktiv() const = 0;
    // True, after telling the user, while a run forbids editing, deleting and renaming.
    virtual bool LaufGesperrt() = 0;
    // "Eigenschaften" of the block menu.
    virtual void EigenschaftenZeigen(sim::TBauElement& block) = 0;
    // "Bezeichner wählen" of the title menu.
    virtual void BezeichnerWaehlen(sim::TBauElement& block) = 0;
    // "Hilfe" of the block menu: the help page of a block's help context.
    virtual void HilfeZeigen(int kontext) = 0;
    // The window messages of the sheet belong to.
    virtual QWidget* Fenster() = 0;
};

} // namespace simapp

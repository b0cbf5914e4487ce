#pragma once
// The inner controls of a block (memo, value field, track bar, statistics labels, grid), found
// through one registry keyed by Typ. A block type enters its maker once at start; a block with a
// text field and no maker of its own gets the memo, so every editable block is usable as soon as
// its core class exists.

#include <functional>
#include <memory>

class QFont;
class QString;
class QWidget;

namespace sim {
class TBauElement;
struct TLage;
struct TMemo;
class TBefehl;
class TEditierbaresElement;
}

namespace simapp {

// The controls of one block, children of its block widget. They show the core block's data and
// hand the user's edits to it.
class TBlockInhalt {
public:
    virtual ~TBlockInhalt() = default;
    // Re-read data and geometry from the core block (after a relayout, the properties window, a
    // rescale).
    virtual void Anwenden() = 0;
    // Show values that changed during a run (called a few times a second).
    virtual void Auffrischen() {}
    // Set by the block widget: the user changed the block through these controls, which may have
    // changed its size (the widget follows, the wires are redrawn).
    std::function<void()> NachAenderung;
    // Set by the block widget: whether the user may edit now (not while a run is active).
    std::function<bool()> Bearbeitbar;
    // Set by the block widget: an edit of the block, through the document's history; false when
    // it was refused or changed nothing.
    std::function<bool(std::unique_ptr<sim::TBefehl>)> Ausfuehren;

protected:
    // Runs `befehl` through Ausfuehren and tells NachAenderung; without a document (a control on
    // its own) the edit is dropped.
    bool Bearbeiten(std::unique_ptr<sim::TBefehl> befehl);
};

using TInhaltErzeuger = std::function<std::unique_ptr<TBlockInhalt>(sim::TBauElement& block, QWidget* eltern)>;

// Enters (or with an empty maker removes) the controls of `typ`.
void BlockInhaltEintragen(int typ, TInhaltErzeuger erzeuger);
// The maker of controls `Inhalt` for blocks of class `Block` (declining a block of another class,
// as test blocks under the same Typ are).
template <class Block, class Inhalt> TInhaltErzeuger Erzeuger()
{
    return [](sim::TBauElement& block, QWidget* eltern) -> std::unique_ptr<TBlockInhalt> {
        auto* passend = dynamic_cast<Block*>(&block);
        if (passend == nullptr) return nullptr;
        return std::make_unique<Inhalt>(*passend, eltern);
    };
}
// A control at its place in the block, as the core block laid it out.
void Platzieren(QWidget* w, const sim::TLage& lage);
// The controls for `block`: its type's maker (a maker may decline a block of another class), else
// the memo for a block with a text field, else none.
std::unique_ptr<TBlockInhalt> BlockInhaltErzeugen(sim::TBauElement& block, QWidget* eltern);
// The word-wrapping memo of an editable block, the controls of a block without a maker of its own;
// a block kind with more controls builds on it.
std::unique_ptr<TBlockInhalt> MemoInhaltErzeugen(sim::TEditierbaresElement& block, QWidget* eltern);
// The memo's frame and the margin inside it, in pixels.
constexpr int MemoRahmen = 1, MemoRand = 1;
// The lines `text` takes after word wrap in `memo` drawn in `schrift` (the block grows to show
// them all).
int MemoZeilen(const sim::TMemo& memo, const QString& text, const QFont& schrift);
// The program's makers, entered once at start (each block kind adds its line in BlockInhalte.cpp).
void AlleBlockInhalteEintragen();
// The makers of this file's controls.
void GrundinhalteEintragen();

} // namespace simapp

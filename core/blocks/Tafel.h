#pragma once
// The function table: a piecewise defined function of its one input. Each row of the table is an
// interval, its bounds with their brackets ("[" next to a bound puts the bound into the interval,
// "]" leaves it out) and the formula that holds on it; the rows cover the whole number line. A run
// checks the rows and builds a search tree over their left bounds, so a lookup costs O(log rows).

#include "model/Dienste.h"
#include "model/Element.h"
#include "model/Schaltung.h"
#include "model/Teile.h"

#include <array>
#include <string>
#include <vector>

namespace sim {

class TDokument;

// One row: left bracket, left bound, right bound, right bracket, formula.
using TTafelzeile = std::array<std::string, 5>;
using TTafelzeilen = std::vector<TTafelzeile>;

// The rows of a new block: 0 for x < 0, 1 for x >= 0.
TTafelzeilen StandardTafel();

class TTafel : public TBauElement {
public:
    TTafel(int x, int y, const std::string& bezeichner);

    TTafelzeilen Zeilen;                 // the grid inside the block, one row per interval
    TLage TafelGitter;                   // where the block shows the grid
    TLage EllipseButton;                 // the ".." that opens the table editor

    // Input 1 must be connected; the rows are checked (the first failure is raised) and the
    // search tree is built; a formula that cannot be read is raised as "Funktionstafel fehlerhaft".
    void Init() override;
    // The formula of the interval holding the input's value; 0 when none holds it or the formula
    // is not defined there.
    long double GetA() override;
    bool WerteVergessen() override;
    long double GetfutA(int n) override;
    bool CanRandomAccess(int n) override;
    bool SetztVoraus(const TElementBasis* other) const override;
    void Resizing() override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    // "Funktions-Tafel T1:" and a line per interval with its formula over the input's term.
    void Ausgeben(TGleichungsListe& liste) override;

    // A row's formula as Init reads it: implicit products made explicit, no blanks, the name of
    // the feeding output (and a bare "x", unless a constant is called so) as x1.
    std::string ZeilenFormel(const std::string& text) const;
    // The ".." button: the table editor shows this block's rows.
    void EditorButtonClick();
    // What GetA gives for the input's value x (the compiled step computes x itself).
    long double Wert(long double x) const;

private:
    struct TKnoten {
        long double Untergrenze = 0;
        char Klammer = '[';
        TTermZeiger Zeilenterm;
        int Kleiner = -1, Groesser = -1;          // indices into baum_, -1 for none
    };
    void Pruefen() const;
    void BaumBauen();
    void ZeileEinfuegen(int zeile);
    void BereichEinfuegen(int erste, int letzte);

    std::vector<TKnoten> baum_;                   // baum_[0] is the root
    TWertMerker merker_;
    mutable TArgumente argumente_{};
};

// The table editor window as the blocks use it; the app's TTafelFormular implements it.
class TTafelFenster {
public:
    virtual ~TTafelFenster() = default;
    // Shows `block`'s rows for editing (the caption names the block).
    virtual void Bearbeiten(const TTafel& block) = 0;
    // The interpolation window's result replaces the rows in the editor.
    virtual void ZeilenSetzen(const TTafelzeilen& zeilen) = 0;
};

// A document's table editor and the block it edits: a part of the document, so that the editor
// forgets a block that leaves the circuit.
class TTafelBearbeitung : public TTeil, public TSchaltungsbeobachter {
public:
    explicit TTafelBearbeitung(TSchaltung& schaltung) { schaltung.Beobachten(this); }
    void ElementWirdEntfernt(TBauElement& block) override
    {
        if (&block == Block) Block = nullptr;
    }

    TTafelFenster* Fenster = nullptr;   // set by the app; none in tests and the runner
    TTafel* Block = nullptr;            // none until ".." was pressed on a block
};
TTafelBearbeitung& TafelBearbeitung(TSchaltung& schaltung);

// "Tafel übernehmen": the rows of the editor up to and including the first with an empty formula
// (all rows when there is none).
TTafelzeilen UebernommeneZeilen(const TTafelzeilen& editor);
// ... as an edit of the document: the edited block gets them (nothing when no block is edited).
void TafelUebernehmen(TDokument& dokument, const TTafelzeilen& editor);

} // namespace sim

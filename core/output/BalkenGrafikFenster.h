#pragma once
// The bar-chart window as data: the display mode, the class table (a condition and a legend per
// class, then one result column per bar-graph block and run), the compiled conditions, and the
// wizard that fills the conditions from a template.

#include "expressions/Term.h"
#include "output/Grafikfenster.h"
#include "output/StringGridExt.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

class TBalkenGraph;

// "Balken zeigen": what the window's bar-graph blocks draw.
enum TBalkenModus : int {
    BalkenZeitwert = 0,            // one bar per step: the input value
    BalkenAbsolut = 1,             // one bar per class: how many values it counted
    BalkenRelativ = 2,             // the same divided by the number of values
};

class TBalkenGrafikFenster : public TGrafikFenster {
public:
    explicit TBalkenGrafikFenster(std::string caption);

    static constexpr int StandardBreite = 400;          // the class table's pixel width
    // The wizard fills at most this many classes: a range of millions would only hang the window.
    static constexpr int MaxKlassen = 100000;

    int Modus = BalkenZeitwert;                          // BalkenRG item index
    bool SkalaAutomatisch = false;                       // SkalaAutomatischCB (only stored)
    // The class table: column 0 the conditions, column 1 the legends, then the results; above the
    // title row the parameters of a sweep (KopfZeilen rows).
    TStringGridExt Tabelle{3, 101};
    int TabellenBreite = StandardBreite;
    // The room the "Format" page leaves the table (its width − BalkenRG width − 20); set by the app.
    int TabellenPlatz = 1000;
    std::function<void()> TabellenbreiteGeaendert;        // the app applies TabellenBreite
    int KopfZeilen = 0;
    int Laeufe = 0;
    int AnzahlKlassen = 0;
    int AnzahlBalkenGraphen = 0;
    // One per class (index i − 1 for class i); empty where the class has no condition.
    std::vector<TTermZeiger> Bedingungen;

    // The wizard's fields: kVonEdit, kBisEdit, BxEdit, LEdit.
    std::string kVonText = "0", kBisText = "10", BxText = "(k<=x) and (x<k+1)", LText = "k+0.5";

    // Ranges as every window, then the classes are counted and, in modes 1 and 2, compiled.
    void BereicheAnwenden(bool loeschen) override;
    // Clear, grid (x numbers only for the time values), then the class legends.
    void NeuZeichnen() override;
    // The table emptied to its first layout and the plot cleared.
    void Zuruecksetzen() override;

    // Counts the classes and compiles their conditions (a whole word "x" read as the value x1);
    // raises the parser's message for a condition that does not compile.
    void KlassenUebersetzen();
    // Whether class i (1-based) counts the value x: its condition evaluates to exactly 1.
    bool Zaehlt(int klasse, long double x) const;
    // The legend texts of the classes under the x axis, each centred on its bar.
    void KlassenLegenden();
    // Lays the table out for a run of `schaltung`: parameter rows, one result column per bar-graph
    // block of this window and run, the title row; the classes stay. Numbers the window's bar-graph
    // blocks' first columns 2, 3, ... in circuit order. A run rewrites the results; showing the
    // table outside a run keeps them.
    void TabelleVorbereiten(TSchaltung& schaltung, bool ergebnisseBehalten = false);
    // The first bar-graph block of `schaltung` that draws into this window, or none.
    TBalkenGraph* ErsterBalkenGraph(const TSchaltung& schaltung) const;
    // "anwenden": conditions and legends for k = round(kVon) … round(kBis).
    void AssistentAnwenden();
    // The table width for the number of columns (a bar-graph block came or went).
    void SpaltenbreiteAnpassen();

    // For the model file: the rows up to the last condition as "condition;legend", and back.
    std::vector<std::string> Klassenzeilen() const;
    void KlassenzeilenSetzen(const std::vector<std::string>& zeilen);

private:
    void SetzeBreite(int breite);
    // The row of the last non-empty condition, relative to the title row (0 when none).
    int LetzteKlasse() const;
};

} // namespace sim

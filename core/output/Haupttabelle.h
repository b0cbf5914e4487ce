#pragma once
// The main window's table ("Tabelle" tab): a string grid whose column 0 holds step numbers,
// column 1 the time, and column k + 1 the k-th table block, one set of block columns per run of
// a sweep; above the title row the names and values of the sweep's parameters. It and its filter
// settings live in the core, so that table blocks, the model file and the headless runner reach
// them without a window; the tab's widgets show and edit them.

#include "base/LiesZahl.h"
#include "model/Schaltung.h"
#include "model/Teile.h"
#include "output/StringGridExt.h"

#include <functional>
#include <string>

namespace sim {

// A filter field of the tab: its text lives here, the app's edit shows and edits it.
class TTabellenfeld : public TZahlenfeld {
public:
    TTabellenfeld(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    std::string Name() const override { return name_; }
    std::string Text() const override { return text_; }
    std::string FensterTitel() const override { return {}; }
    void FokusSetzen() override
    {
        if (Fokus) Fokus();
    }
    // Sets the text and tells the edit (Geaendert).
    void SetzeText(const std::string& text);

    std::function<void()> Fokus;                      // the app focuses its edit
    std::function<void(const std::string&)> Geaendert;

private:
    std::string name_, text_;
};

// The size of the main table.
struct TTabellenmass {
    long long Zeilen = 0, Spalten = 0;
};

// A part of the circuit's document; it follows the numbering of the table blocks.
class THaupttabelle : public TTeil, public TSchaltungsbeobachter {
public:
    THaupttabelle();
    explicit THaupttabelle(TSchaltung& schaltung);
    void Nummeriert(int spalten) override { Gitter.SetColCount(spalten); }

    // 2 columns, 1000 rows, 1 fixed row, default column width 100, column 0 width 50.
    TStringGridExt Gitter;
    int Breite = 225, Hoehe = 400;                    // the grid widget's pixel size
    int TabBreite = 1000;                             // width of the "Tabelle" tab, set by the app
    std::function<void()> BreiteGeaendert;            // the app applies Breite

    // The filter group: "Tabelliert wird jeder " [TriggerEdit] "-te Schritt", tMin, tMax, "autom.".
    TTabellenfeld TriggerEdit{"TriggerEdit", "1"};
    TTabellenfeld TabelleTMinEdit{"TabelleTMinEdit", "0"};
    TTabellenfeld TabelleTMaxEdit{"TabelleTMaxEdit", "10"};
    bool Automatisch = true;                          // TabellenTAutomatischCB
    std::function<void()> AutomatischGeaendert;

    int KopfZeilen = 0;                               // parameter rows above the title row
    int Laeufe = 0;                                   // runs of the sweep
    int Schrittweite = 1;                             // every n-th step is tabulated
    long double tMin = 0, tMax = 10;
    int Zeilenzaehler = 0;                            // data row last written in the current run

    // The most rows a preparation asks for: a run of millions of tabulated steps fills this many.
    static constexpr int MaxZeilen = 1000000;
    // The most cells a preparation makes (rows times columns).
    static constexpr long long MaxZellen = 10000000;

    // Prepares the table for a run of `schaltung` (run start, showing the tab): rows, the
    // parameter header rows, one column set per run, the title row. Raises LiesZahl's messages.
    void Vorbereiten(TSchaltung& schaltung);
    // The size of the table once `schaltung` has run completely (every run of a sweep) from
    // tAnfang to tEnde in steps of deltaT, computed before the run from the same fields and
    // arithmetic the run uses: the rows the preparation reckons, or more where the run tabulates
    // more steps (the table then grows), and one column set per run. Without table blocks the
    // table stays as it is. Raises LiesZahl's messages.
    TTabellenmass MassNachLauf(TSchaltung& schaltung, long double tAnfang, long double tEnde, long double deltaT);
    // After a run: the header rows and the title row become the fixed rows.
    void KopfzeilenAnwenden();
    // "autom." on: tMin and tMax take the texts of tAnfang and tEnde.
    void SetzeAutomatisch(bool an, const std::string& tAnfang, const std::string& tEnde);
    void ZeitbereichFolgen(const std::string& tAnfang, const std::string& tEnde);
    void SetzeBreite(int breite);
    // Rows of the grid visible at once: height / row height.
    int Sichtbar() const { return Hoehe / Gitter.DefaultRowHeight; }
    // Back to the state of program start (tests, a new main window).
    void Zuruecksetzen();
};

// The main table of the circuit's document.
THaupttabelle& Haupttabelle(TSchaltung& schaltung);

} // namespace sim

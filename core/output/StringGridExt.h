#pragma once
// The string grid every table of the program uses: cells edited in place, a context menu of
// clipboard, delete, transform and undo commands, CSV/spreadsheet/database files (core/tables)
// and printing (GitterDruck.h). This is the model; the app's item view shows it and forwards the
// user's actions.
//
// Cells are addressed column first. All commands go through the virtual cell interface (Col, Row,
// GetZelle, ...), which works in data coordinates, so a subclass that shifts coordinates (TCalcGrid
// with its header row and column) gets every command for free.

#include "output/Rueckgaengig.h"
#include "output/Teilgitter.h"

#include <functional>
#include <string>
#include <vector>

namespace sim {

// What a view of a grid is told. Coordinates are grid coordinates.
class TGitterBeobachter {
public:
    virtual ~TGitterBeobachter() = default;
    virtual void ZelleGeaendert(int spalte, int zeile) = 0;
    // Counts, many cells, sizes, fixed rows or the selection changed: read everything again.
    virtual void NeuAufgebaut() = 0;
    virtual void ObersteZeileGeaendert(int /*zeile*/) {}
    // Only column widths, or only the selection, changed (outside a group of changes).
    virtual void SpaltenbreitenGeaendert() { NeuAufgebaut(); }
    virtual void AuswahlGeaendert() { NeuAufgebaut(); }
};

// Pixel width of a text in the main window's font (AutoSize). The app installs its font metrics;
// without them every character counts 7 pixels.
using TZellbreite = std::function<int(const std::string&)>;
void ZellbreiteSetzen(TZellbreite messen);
int Zellbreite(const std::string& text);

class TStringGridExt {
public:
    static constexpr int StandardSpalten = 28;
    static constexpr int StandardZeilen = 101;

    TStringGridExt(int spalten = StandardSpalten, int zeilen = StandardZeilen);
    virtual ~TStringGridExt();
    TStringGridExt(const TStringGridExt&) = delete;
    TStringGridExt& operator=(const TStringGridExt&) = delete;

    // --- the grid itself, in grid coordinates ---
    int ColCount() const { return static_cast<int>(zellen_.size()); }
    int RowCount() const { return zeilen_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedRows = 0, FixedCols = 0;
    void SetFixedRows(int n);
    int DefaultColWidth = 64, DefaultRowHeight = 24;
    // A new default column width, given to every column.
    void SetDefaultColWidth(int breite);
    int ColWidth(int spalte) const;
    void SetColWidth(int spalte, int breite);
    const std::string& Cells(int spalte, int zeile) const;
    void SetCells(int spalte, int zeile, const std::string& text);
    // The selected range in grid coordinates.
    const TGitterRechteck& Selection() const { return auswahl_; }
    void SetSelection(const TGitterRechteck& r);
    int TopRow() const { return obersteZeile_; }
    void SetTopRow(int zeile);

    // Set when a cell is edited or a block is pasted; cleared by Clear, StrToCells, loading, saving.
    bool Geaendert = false;

    void Beobachten(TGitterBeobachter* beobachter) { beobachter_ = beobachter; }
    TGitterBeobachter* Beobachter() const { return beobachter_; }

    // --- the cell interface in data coordinates, in its slot order ---
    virtual int Col(int spalte) const { return spalte; }
    virtual int Row(int zeile) const { return zeile; }
    // Every column: width = min(max(default width - 30, widest cell text), 120) + 5.
    virtual void AutoSize();
    virtual void Select(int links, int oben, int rechts, int unten);
    virtual TGitterRechteck SelectionExt() const;
    virtual std::string GetZelle(int spalte, int zeile) const;   // "" outside the grid
    virtual void SetZelle(int spalte, int zeile, const std::string& text);
    virtual int GetColCountExt() const { return ColCount(); }
    virtual void SetColCountExt(int n) { SetColCount(n); }
    virtual int GetRowCountExt() const { return RowCount(); }
    virtual void SetRowCountExt(int n) { SetRowCount(n); }
    // The text a view draws in grid cell (spalte, zeile).
    virtual std::string Anzeigetext(int spalte, int zeile) const { return Cells(spalte, zeile); }

    // --- operations ---
    struct TAusdehnung {
        int Spalten = 0, Zeilen = 0;
        bool operator==(const TAusdehnung&) const = default;
    };
    // 1-based index of the last column and of the last row holding a non-empty cell (0, 0 when empty).
    TAusdehnung MaxColRow() const;
    void Clear();                                   // every cell empty, (0, 0) selected, not Geaendert
    void ClearR(const TGitterRechteck& r);
    // The used area: cells joined by ";", rows by "|".
    std::string CellsToStr() const;
    void StrToCells(const std::string& text);
    void Copy(const TGitterRechteck& r);            // Kopierpuffer := the cells of r (if valid)
    void Paste(int spalte, int zeile);              // Kopierpuffer with its top-left at (spalte, zeile)
    void TempGridToClipBoard() const;
    void ClipBoardToTempGrid() const;
    void InsertRowsBefore(int zeile, int anzahl);
    // Removes rows oben..unten over all columns; the rows below move up and the grid shrinks.
    void DeleteRows(int oben, int unten);

    // --- the commands of the context menu and the keys ---
    void KopierenClick();                           // Ctrl+C
    void AusschneidenClick();                       // Ctrl+X
    void EinfuegenOberhalbClick();                  // "oberhalb (neue Zeilen)"
    void UeberschreibenClick();                     // Ctrl+V
    void ZeileUnterhalbEinfuegenClick();            // "neue Zeile unterhalb einfügen"
    void LoeschenClick();                           // Del
    void AllesLoeschenClick();
    void MarkierteZeilenEntfernenClick();
    void SpiegelnVertikalClick();
    void SpiegelnHorizontalClick();
    void TransponierenClick();
    void AllesAuswaehlenClick();                    // Ctrl+A
    void UndoClick();                               // Ctrl+Z

    // Changes grouped into one notification of the view (NeuAufgebaut at the end).
    class TSammeln {
    public:
        explicit TSammeln(TStringGridExt& gitter) : gitter_(gitter) { ++gitter_.sammeln_; }
        ~TSammeln();
        TSammeln(const TSammeln&) = delete;
        TSammeln& operator=(const TSammeln&) = delete;

    private:
        TStringGridExt& gitter_;
    };

protected:
    void Neu();                                     // the view reads everything again (or later)
    void Teilweise(void (TGitterBeobachter::*meldung)()); // a smaller change, or Neu within a group

private:
    TSubGrid Bereich(const TGitterRechteck& r) const;
    void Merken(const std::string& art);            // a fresh record of this grid
    void Sichern(const TGitterRechteck& r);         // record kind "clear" with the cells of r
    void Einsetzen(const TSubGrid& zellen, int spalte, int zeile); // write and grow, no record
    TGitterRechteck Benutzt() const;                // the used area, data coordinates
    void Spiegeln(const TGitterRechteck& r, bool vertikal);
    void Transponieren(const TGitterRechteck& r);

    std::vector<std::vector<std::string>> zellen_;  // [column][row], grid coordinates
    int zeilen_ = 0;
    std::vector<int> breiten_;
    TGitterRechteck auswahl_{0, 0, 0, 0};
    int obersteZeile_ = 0;
    TGitterBeobachter* beobachter_ = nullptr;
    int sammeln_ = 0;
    bool neu_ = false;
};

} // namespace sim

#pragma once
// The grid of the table windows: a spreadsheet-like header row "A", "B", ... and header column
// "1", "2", ...; its cell interface shifts every index by one, so data cell (0, 0) sits below "A"
// and right of "1", and every command of the base works on the data cells only.

#include "output/StringGridExt.h"

namespace sim {

class TCalcGrid : public TStringGridExt {
public:
    // A grid of `spalten` x `zeilen` data cells.
    TCalcGrid(int spalten = 30, int zeilen = 100);

    static constexpr int Kopfspaltenbreite = 30;
    static constexpr int Kopfzeilenhoehe = 15;

    int Col(int spalte) const override { return spalte + 1; }
    int Row(int zeile) const override { return zeile + 1; }
    TGitterRechteck SelectionExt() const override;
    int GetColCountExt() const override { return ColCount() - 1; }
    void SetColCountExt(int n) override { SetColCount(n + 1); }
    int GetRowCountExt() const override { return RowCount() - 1; }
    void SetRowCountExt(int n) override { SetRowCount(n + 1); }
    void AutoSize() override;             // the header column keeps its width
    // Header letters and numbers; in data cells the text without blanks and line breaks, and a
    // formula text "=..." without its "=" and with "!" appended.
    std::string Anzeigetext(int spalte, int zeile) const override;
};

} // namespace sim

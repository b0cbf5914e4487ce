#include "output/CalcGrid.h"

#include <algorithm>

namespace sim {

TCalcGrid::TCalcGrid(int spalten, int zeilen) : TStringGridExt(spalten + 1, zeilen + 1)
{
    FixedRows = 1;
    FixedCols = 1;
    DefaultRowHeight = 18;
    SetDefaultColWidth(64);
    SetColWidth(0, Kopfspaltenbreite);
    Select(0, 0, 0, 0);
}

TGitterRechteck TCalcGrid::SelectionExt() const
{
    const TGitterRechteck& r = Selection();
    return {r.Left - 1, r.Top - 1, r.Right - 1, r.Bottom - 1};
}

void TCalcGrid::AutoSize()
{
    TSammeln sammeln(*this);
    TStringGridExt::AutoSize();
    SetColWidth(0, Kopfspaltenbreite);
}

std::string TCalcGrid::Anzeigetext(int spalte, int zeile) const
{
    if (zeile == 0) {
        if (spalte == 0) return "";
        const int code = 64 + spalte;
        return code < 127 ? std::string(1, static_cast<char>(code)) : std::string();
    }
    if (spalte == 0) return std::to_string(zeile);
    std::string text = Cells(spalte, zeile);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
    if (!text.empty() && text.front() == '=') text = text.substr(1) + "!";
    return text;
}

} // namespace sim

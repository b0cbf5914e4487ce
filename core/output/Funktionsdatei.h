#pragma once
// The function data file (.dat): a sampled function of one variable as text. Line 1 "xMin=...",
// line 2 "xMax=...", then one sample per line, equidistant over [xMin, xMax]. The function-graph
// block, the graph editor, and the table, scan and measuring windows exchange functions this way.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct TFunktionsdaten {
    long double xMin = 0, xMax = 0;
    std::vector<long double> Werte;           // y0 .. y(n-1)

    // (xMax - xMin) / (n - 1); 0 for fewer than two samples.
    long double deltaX() const;
    long double x(std::size_t i) const { return xMin + static_cast<long double>(i) * deltaX(); }
};

// Reads the text of a data file: in lines 1 and 2 everything up to and including the first "="
// is skipped; every further line that is not blank is one sample. Lines may end in CR LF or LF.
// Raises EFehler for a missing range line or a text that is no number.
TFunktionsdaten FunktionsdatenAusText(std::string_view text);
TFunktionsdaten FunktionsdatenLesen(const std::string& datei);

// "xMin=" + xMin, "xMax=" + xMax, the samples one per line, general format with "."; the file of
// a recording block ends without a final line break (`zeilenumbruchAmEnde` false).
std::string FunktionsdatenAlsText(const TFunktionsdaten& daten, bool zeilenumbruchAmEnde = true);
void FunktionsdatenSchreiben(const std::string& datei, const std::string& text);

// A table cell cleaned up to a number text ("aus Tabelle..."): only "-", digits, "E" and "e"
// survive, "," and "." become ".", everything else is dropped; a text that held "%" is divided
// by 100.
std::string ZahlBereinigt(std::string_view zelle);

// The data file of marked table cells (rows top to bottom, columns left to right), each cleaned.
std::string FunktionsdatenAusZellen(long double xMin, long double xMax, const std::vector<std::string>& zellen);

} // namespace sim

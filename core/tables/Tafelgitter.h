#pragma once
// The grids of the function-table editor (one row per interval, five columns) and of the
// interpolation window (support points, two columns): the editor's rules for a typed cell, its
// row count, and table files loaded into them.

#include "blocks/Interpolation.h"
#include "blocks/Tafel.h"

#include <array>
#include <string>
#include <vector>

namespace sim {

class TStringGridExt;

inline constexpr int TafelSpalten = 5;
inline constexpr int MaxTafelzeilen = 10000;

// The rows into the grid, which gets exactly their count (at least one) and five columns.
void TafelInsGitter(TStringGridExt& gitter, const TTafelzeilen& zeilen);
TTafelzeilen TafelAusGitter(const TStringGridExt& gitter);

// The user typed into cell (spalte, zeile), which holds the new text: brackets in columns 0 and 3,
// a number or nothing in columns 1 and 2, anything in column 4. An accepted bound or bracket is
// also the neighbouring interval's (the row above for the left one, the row below for the right
// one); a refused one becomes "?" there too. The first left bound stays "-oo", the last right
// bound "oo".
void TafelZelleBearbeitet(TStringGridExt& gitter, int spalte, int zeile);
// "Ändern": the count `text` (1 … MaxTafelzeilen, else EFehler); the last row stays the last row
// and ends at "oo" "[", the first starts at "-oo".
void TafelZeilenzahlAendern(TStringGridExt& gitter, const std::string& text);

// The grid's rows as (x, y) texts, for StuetzstellenLesen.
std::vector<std::array<std::string, 2>> StuetzstellenZeilen(const TStringGridExt& gitter);

// A table file (.xls or .mdb through the database import, .csv as text) into `ziel` with
// `spalten` columns and at least `mindestZeilen` rows. The file is read first: a file that fails
// raises its error and `ziel` keeps its cells; another extension reads nothing (false).
bool GitterdateiLaden(TStringGridExt& ziel, const std::string& datei, int spalten, int mindestZeilen);

} // namespace sim

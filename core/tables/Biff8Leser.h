#pragma once
// Reading the workbook stream of an Excel 8.0 (.xls) file: the sheet names and the cells of a
// sheet as texts. Understood are the shared string table (also where CONTINUE records carry it
// on), text, number and boolean/error cells (LABEL, LABELSST, RSTRING, NUMBER, RK, MULRK,
// BOOLERR) and formula cells by the result stored with them (a number, a text in the STRING
// record after them, a boolean or an error). Every length and index is checked against the
// stream; the table is laid out by the cells present (see TBlattinhalt).

#include "tables/Blattinhalt.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class TBiff8Mappe {
public:
    // Reads the workbook globals of `strom` (which must stay alive); raises EFehler when it is no
    // BIFF8 workbook stream or is encrypted.
    explicit TBiff8Mappe(std::string_view strom);

    // The worksheets in workbook order (chart and macro sheets have no cells and are left out).
    std::vector<std::string> Blattnamen() const;
    // The cells of the named sheet (the first of that name); raises EFehler
    // "Tabelle <name> nicht lesbar" when there is none, or it is too large.
    TTabellenzeilen Blatt(const std::string& name) const;

private:
    struct TBlatt {
        std::string name;
        std::uint32_t position;
    };
    std::string_view strom_;
    std::vector<TBlatt> blaetter_;
    std::vector<std::string> texte_;   // the shared string table
};

// Texts of numbers and error codes as the readers write them into cells.
std::string Biff8Zahl(double wert);
std::string Biff8Fehlertext(unsigned code);

} // namespace sim

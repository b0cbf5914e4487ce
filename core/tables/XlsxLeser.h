#pragma once
// Reading Excel 2007+ workbooks (.xlsx): the sheet names and the cells of a sheet as texts, from
// the parts of the package. Understood are shared strings (rich text too), inline strings,
// numbers, booleans, errors and formula cells by the result stored with them. The XML is parsed
// by pugixml, which expands no entities beyond the five predefined ones and character references
// and reads no document type definitions: a hostile file can neither grow nor reach outside.

#include "tables/Blattinhalt.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// The bytes of a part of the package by its name ("xl/workbook.xml"); none when it is absent.
using TPaketteile = std::function<std::optional<std::string>(const std::string& name)>;

class TXlsxMappe {
public:
    // Reads the workbook's sheet list; raises EFehler when the package holds no workbook.
    explicit TXlsxMappe(TPaketteile teile);

    std::vector<std::string> Blattnamen() const;
    // The cells of the named sheet; raises EFehler "Tabelle <name> nicht lesbar" when there is
    // none, or it is not readable or too large.
    TTabellenzeilen Blatt(const std::string& name) const;

private:
    struct TBlatt {
        std::string name, teil;
    };
    TPaketteile teile_;
    std::vector<TBlatt> blaetter_;
    std::string texteTeil_;   // the shared strings' part, "" when there is none
};

} // namespace sim

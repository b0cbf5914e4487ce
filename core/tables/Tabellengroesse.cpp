#include "tables/Tabellengroesse.h"

#include "base/Fehler.h"

namespace sim {

void ZellenPruefen(const std::string& tabelle, std::size_t zeilen, std::size_t spalten)
{
    if (spalten != 0 && zeilen > MaxImportzellen / spalten)
        throw EFehler("Tabelle " + tabelle + " ist zu groß: " + std::to_string(zeilen) + " Zeilen und " + std::to_string(spalten) +
                      " Spalten, höchstens " + std::to_string(MaxImportzellen) + " Zellen");
}

} // namespace sim

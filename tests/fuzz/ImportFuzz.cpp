// Fuzz target: arbitrary bytes as a table file of the import. The CSV reader and the reader of
// what the reading child process sends back (its output may be cut short when it is killed) give
// a table or EFehler, never a crash; an answer they accept is exactly one encoding of it.

#include "base/Fehler.h"
#include "output/StringGridExt.h"
#include "tables/CsvDatei.h"
#include "tables/Datenbank.h"
#include "tables/Leserprotokoll.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    try {
        sim::TStringGridExt gitter;
        sim::CsvEinlesen(gitter, bytes, "fuzz.csv");
        (void)gitter.CellsToStr();
    } catch (const sim::EFehler&) {
    }

    std::vector<std::string> namen;
    if (sim::TexteDekodieren(bytes, namen) && sim::TexteKodieren(namen) != bytes) std::abort();
    sim::TSaetze saetze;
    if (sim::SaetzeDekodieren(bytes, saetze)) {
        if (sim::SaetzeKodieren(saetze) != bytes) std::abort();
        try {
            sim::TStringGridExt gitter;
            sim::SaetzeEintragen(gitter, saetze, "fuzz");
        } catch (const sim::EFehler&) {
        }
    }
    return 0;
}

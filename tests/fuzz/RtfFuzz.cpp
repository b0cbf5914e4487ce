// Fuzz target: arbitrary bytes as a documentation file. The reader gives a document or raises
// EFehler, never crashes or hangs; what it read is written again and must read back equal, and its
// text grows at most linearly with the input.

#include "base/Fehler.h"
#include "persistence/Rtf.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    sim::TFormattext dokument;
    try {
        dokument = sim::RtfLesen(bytes);
    } catch (const sim::EFehler&) {
        return 0;
    }
    // Every input byte gives at most one character of at most 3 UTF-8 bytes (4 for a surrogate
    // pair, written with at least 14 bytes); a paragraph needs at least 4 bytes ("\par").
    std::size_t text = 0;
    for (const sim::TAbsatz& a : dokument.Absaetze)
        for (const sim::TTextlauf& l : a.Laeufe) text += l.Text.size();
    if (text > 3 * groesse || dokument.Absaetze.size() > groesse) std::abort();
    if (!(sim::RtfLesen(sim::RtfSchreiben(dokument)) == dokument)) std::abort();
    return 0;
}

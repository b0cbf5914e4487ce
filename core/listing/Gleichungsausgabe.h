#pragma once
// The equations listing of a circuit: the time interval, the constants, the equations of all
// computing blocks in dependency order, the state blocks, and what each graphics window and the
// table show. Every block writes its own lines (Ausgeben).

#include <functional>
#include <string>

namespace sim {

class TGleichungsDokument;
class TSchaltung;

struct TGleichungsAngaben {
    std::string Modellname;                 // the heading
    std::string tAnfang, tEnde, deltaT;     // the main window's time fields, as typed
    // Readies the blocks for Ausgeben (formulas parsed, operators read, constants holding their
    // values) without touching displays, tables, files, ports or devices. May raise; then nothing
    // more is written.
    std::function<void()> Vorbereiten;
};

// Writes the listing of `schaltung` into `dokument` (prepared for its surface). The graphics
// windows are those of the program's window list, the table range that of the main table.
void GleichungenAusgeben(TSchaltung& schaltung, TGleichungsDokument& dokument, const TGleichungsAngaben& angaben);

} // namespace sim

#pragma once
// The equations listing of a circuit: the time interval, the constants, the equations of all
// computing blocks in dependency order, the state blocks, and what each graphics window and the
// table show. Every block writes its own lines (Ausgeben).

#include <functional>
#include <string>

namespace sim {

class TDokument;
class TGleichungsDokument;
class TSchaltung;

struct TGleichungsAngaben {
    std::string Modellname;                 // the heading
    std::string tAnfang, tEnde, deltaT;     // the main window's time fields, as typed
    // Readies the blocks for Ausgeben (ListeVorbereiten). May raise; then nothing more is written.
    std::function<void()> Vorbereiten;
    long double Startzeit = 0;              // tAnfang's value (TGleichungsListe::Startzeit)
};

// What the listing of `dokument` shows: its file name (without the folder), its run settings,
// the start time they give (the last run's when the field is no number), and ListeVorbereiten of
// its circuit as the preparation.
TGleichungsAngaben GleichungsAngaben(TDokument& dokument);

// Readies every block of `schaltung` for its Ausgeben through TBauElement::FuerListeVorbereiten,
// and only that: no display, table, statistics, recording, random source, file, port or device
// is touched, and the results of a run stay as they are. Blocks that fill the constant table come
// first (records, then constants and sliders), then the others, each group in circuit order.
// StartInit is false meanwhile and restored afterwards, also when a block raises.
//
// A block type whose lines need something its Init would prepare (a parsed formula, a value
// read from its text) overrides FuerListeVorbereiten with just that part of its Init.
void ListeVorbereiten(TSchaltung& schaltung);

// Writes the listing of `schaltung` into `dokument` (prepared for its surface). The graphics
// windows are those of the program's window list, the table range that of the main table.
void GleichungenAusgeben(TSchaltung& schaltung, TGleichungsDokument& dokument, const TGleichungsAngaben& angaben);

} // namespace sim

#pragma once
// The model file (.SML): an XML document in ISO-8859-1 with CR LF line ends, written line by line
// and read back with an XML parser. Its sections, in this order under the root "Simulation":
// "GrafikFormulare" (the graphics windows), "Einstellungen" (run settings, field settings,
// documentation name, font size, pen width) and "Schaltung" (every block in circuit order, its
// children, and its wiring as "Sources": source positions in this section, ".n" for output n of a
// multi-output source, "0" for an open input).

#include "model/Gespeichert.h"
#include "model/Laufeinstellungen.h"

#include <string>
#include <string_view>
#include <vector>

namespace sim {

class TBauElement;
class TDokument;

// What the model file needs of the windows around the document. The run settings, the graphics
// windows, the fields and the main table's filter are the document's, which the file writes and
// reads itself; the hooks have empty defaults.
class TModellUmgebung {
public:
    virtual ~TModellUmgebung() = default;

    // The graphics section was read into the window list: the forms show their windows' new data.
    virtual void GrafikFensterGeladen() {}
    // SchriftGroesse was read: the construction tab's font, the sheet picture's font, HoeheO.
    virtual void SchriftGroesseGesetzt() {}
    // A load failed (the circuit is empty, the extra graphics windows are closed and the built-in
    // plots cleared): the slider start position is reset.
    virtual void LadefehlerAufraeumen() {}
    // A load succeeded: the wires are drawn.
    virtual void ModellGeladen() {}
};

// Every line of the model file `datei` in UTF-8, without line ends (the file name places the paths
// of background pictures relative to its folder).
std::vector<std::string> ModellZeilen(const TDokument& dokument, const TModellUmgebung& umgebung, const std::string& datei = {});
// The file's bytes: the lines in ISO-8859-1, each ended by CR LF.
std::string ModellText(const TDokument& dokument, const TModellUmgebung& umgebung, const std::string& datei = {});
// The same, for the document as the file saw it without windows (tests, the modified check).
std::string ModellText(const TDokument& dokument);
// A model file of the given blocks only (a copied selection): no graphics windows, the blocks in
// circuit order, wires among them; an input fed from a block outside them is written open.
std::string FragmentText(const TDokument& dokument, const std::vector<const TBauElement*>& bloecke);

// Writes the model to `datei`. The text goes to a temporary file next to it first; only when that
// is complete does an existing `datei` get its backup name (extension ".~sml") as a second name and
// the new file take its name (SicherSchreiben: the mode is kept, a symbolic link saved through).
// Raises EFehler with the system's message when any of this fails; the previous file is then left
// intact under its name.
void Speichern(const std::string& datei, const TDokument& dokument, const TModellUmgebung& umgebung);

// Reads a model from the bytes of a file named `datei` (the name serves the messages and becomes
// the document's file, beside which blocks find their files) into the document's empty circuit;
// the run settings and the model settings are the file's afterwards. Errors raise EFehler: a file that is no XML document (the parser's message),
// datei + " ist keine gültige Simulation-Datei", or a block element that cannot be read (its
// message, LF CR, and the block's description + " fehlerhaft gespeichert"); in these cases the
// circuit is cleared again and the windows are cleaned up. An error while wiring (a
// self-dependency) propagates with its own message and leaves the blocks read so far.
// Reading is no edit: afterwards, also after a failure, the history is empty and the document
// counts as saved.
void ModellLesen(std::string_view bytes, const std::string& datei, TDokument& dokument, TModellUmgebung& umgebung);
// The same for the file itself: a regular file of at most MaxModellgroesse bytes; one that cannot be
// read raises EFehler.
void Laden(const std::string& datei, TDokument& dokument, TModellUmgebung& umgebung);

// Bounds far above any real model, against files that would exhaust the program.
inline constexpr std::size_t MaxModellgroesse = std::size_t{64} << 20;
inline constexpr std::size_t MaxElemente = 20000;
inline constexpr std::size_t MaxBezeichnerlaenge = 200;

// The backup name of a model file: its extension replaced by ".~sml".
std::string Sicherungsname(const std::string& datei);

} // namespace sim

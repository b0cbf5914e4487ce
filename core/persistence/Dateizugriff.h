#pragma once
// Reading and writing whole files for the model and its documentation.

#include <string>
#include <string_view>

namespace sim {

// The bytes of a file. Raises EFehler "Die Datei <datei> kann nicht gelesen werden: <reason>".
std::string DateiLesen(const std::string& datei);

// Writes `text` as the file `datei` without risk to its previous content: the text goes to a
// temporary file next to it first; only when that is complete does an existing `datei` become
// `sicherung` (replacing an older backup) and the new file take its name. Raises EFehler with the
// system's message when any of this fails; the previous file (or its backup) is then left intact.
void SicherSchreiben(const std::string& datei, std::string_view text, const std::string& sicherung);

} // namespace sim

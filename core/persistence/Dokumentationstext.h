#pragma once
// The content of the documentation file: rich text (RTF), or plain text for a ".txt" file.

#include "persistence/Formattext.h"

#include <string>
#include <string_view>

namespace sim {

// The documentation in the bytes of the file `datei`: a name ending in ".txt" (any case) is plain
// text; other bytes are RTF when they begin with "{\rtf" and plain text otherwise. RTF that cannot
// be read raises EFehler with the reader's message, prefixed by the file name.
TFormattext DokumentationAusBytes(std::string_view bytes, const std::string& datei);

// Reads the documentation file; a file that cannot be read raises EFehler.
TFormattext DokumentationLaden(const std::string& datei);

// Writes the documentation as RTF to `datei`; an existing `datei` becomes `sicherung` (the model's
// name with ".~rtf", DokumentationsSicherung) once the new file is complete. Raises EFehler.
void DokumentationSpeichern(const std::string& datei, const TFormattext& text, const std::string& sicherung);

} // namespace sim

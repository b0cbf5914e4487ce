// The model file saves through a TErsatzdatei: the text goes to a temporary file in the target's
// folder, and only a complete file takes the target's name, after the old one got its backup name.

#include "persistence/Dateizugriff.h"
#include "persistence/Modelldatei.h"

#include "base/Dateipfade.h"

namespace sim {

std::string Sicherungsname(const std::string& datei) { return MitEndung(datei, ".~sml"); }

void Speichern(const std::string& datei, const TDokument& dokument, const TModellUmgebung& umgebung)
{
    SicherSchreiben(datei, ModellText(dokument, umgebung, datei), Sicherungsname(datei));
}

} // namespace sim

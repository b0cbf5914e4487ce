#include "base/Exportziel.h"

#include "base/Fehler.h"

#include <filesystem>
#include <system_error>

namespace sim {

void ExportzielPruefen(const std::string& datei)
{
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::file_status eigen = fs::symlink_status(datei, fehler);
    if (!fs::exists(eigen)) return;   // a free name
    // A link is judged by what it points to; one that points nowhere would create a file
    // wherever it leads.
    const fs::file_status ziel = fs::status(datei, fehler);
    const std::string vorne = "Die Datei " + datei + " kann nicht geschrieben werden: ";
    if (!fs::exists(ziel)) throw EFehler(vorne + "sie ist eine Verknüpfung auf eine nicht vorhandene Datei.");
    if (fs::is_directory(ziel)) throw EFehler(vorne + "das ist ein Ordner.");
    if (!fs::is_regular_file(ziel)) throw EFehler(vorne + "das ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket).");
}

} // namespace sim

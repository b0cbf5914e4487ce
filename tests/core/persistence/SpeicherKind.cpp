// Not a test: the child of the kill-during-save test. It saves a text as a file and kills itself
// at the step of the save its arguments name (or once so many bytes are written).
//   speicher_kind DATEI SICHERUNG TEXTDATEI SCHRITT BYTES

#include "base/Dateiersatz.h"

#include <csignal>
#include <cstdlib>
#include <string>

namespace {

sim::TErsatzschritt todesschritt;
std::size_t todesbytes = 0;

void Sterben(sim::TErsatzschritt schritt, std::size_t geschrieben)
{
    if (schritt == todesschritt && geschrieben >= todesbytes) std::raise(SIGKILL);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 6) return 2;
    todesschritt = static_cast<sim::TErsatzschritt>(std::atoi(argv[4]));
    todesbytes = std::strtoull(argv[5], nullptr, 10);
    const std::string text = sim::DateiLesen(argv[3]);
    sim::Ersatzhaken = Sterben;
    sim::SicherSchreiben(argv[1], text, argv[2]);
    return 0;
}

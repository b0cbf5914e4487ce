#include "persistence/Programmdaten.h"

#include "base/Dateipfade.h"

#include <filesystem>

namespace sim {

std::vector<std::string> ProgrammordnerKandidaten(const std::string& programmdatei, std::string_view name)
{
    const std::string ordner = OrdnerVon(programmdatei);
    const std::string basis = (ordner.empty() ? std::string(".") : ordner) + "/";
    return {basis + "../share/simulation/" + std::string(name), basis + std::string(name)};
}

std::string ProgrammordnerSuchen(const std::string& programmdatei, std::string_view name, std::string_view merkmal)
{
    namespace fs = std::filesystem;
    std::error_code egal;
    for (const std::string& ordner : ProgrammordnerKandidaten(programmdatei, name)) {
        const bool passt = merkmal.empty() ? fs::is_directory(ordner, egal)
                                           : fs::is_regular_file(fs::path(ordner) / merkmal, egal);
        if (passt) return fs::weakly_canonical(ordner, egal).string();
    }
    return {};
}

} // namespace sim

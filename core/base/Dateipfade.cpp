#include "base/Dateipfade.h"

#include <vector>

namespace sim {

namespace {

bool Trenner(char c) { return c == '/' || c == '\\'; }

std::string Verbunden(std::string_view ordner, std::string_view rest)
{
    if (ordner.empty()) return std::string(rest);
    std::string pfad(ordner);
    if (pfad.back() != '/') pfad += '/';
    return pfad + std::string(rest);
}

} // namespace

std::string OrdnerVon(std::string_view pfad)
{
    const std::size_t pos = pfad.find_last_of("/\\");
    if (pos == std::string_view::npos) return {};
    if (pos == 0) return "/";
    return std::string(pfad.substr(0, pos));
}

std::string DateinameVon(std::string_view pfad)
{
    const std::size_t pos = pfad.find_last_of("/\\");
    return std::string(pos == std::string_view::npos ? pfad : pfad.substr(pos + 1));
}

std::string MitEndung(std::string_view pfad, std::string_view endung)
{
    const std::size_t name = pfad.find_last_of("/\\");
    const std::size_t punkt = pfad.rfind('.');
    const bool hatEndung = punkt != std::string_view::npos && (name == std::string_view::npos || punkt > name + 1);
    return std::string(hatEndung ? pfad.substr(0, punkt) : pfad) + std::string(endung);
}

std::string PfadImModellordner(std::string_view modellOrdner, std::string_view gespeichert)
{
    const bool absolut = (!gespeichert.empty() && Trenner(gespeichert.front())) ||
                         (gespeichert.size() >= 2 && gespeichert[1] == ':');
    std::vector<std::string_view> teile;
    bool klettert = false;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i <= gespeichert.size(); ++i) {
        if (i < gespeichert.size() && !Trenner(gespeichert[i])) continue;
        const std::string_view teil = gespeichert.substr(anfang, i - anfang);
        anfang = i + 1;
        if (teil.empty() || teil == ".") continue;
        if (teil == "..") klettert = true;
        teile.push_back(teil);
    }
    if (teile.empty() || teile.back() == "..") return {};
    std::string_view letzter = teile.back();
    // "C:name" names a file on a drive's current folder: only the name is kept.
    if (absolut && teile.size() == 1 && letzter.size() >= 2 && letzter[1] == ':') letzter.remove_prefix(2);
    if (letzter.empty()) return {};
    if (absolut || klettert) return Verbunden(modellOrdner, letzter);
    std::string relativ;
    for (std::string_view teil : teile) {
        if (!relativ.empty()) relativ += '/';
        relativ += teil;
    }
    return Verbunden(modellOrdner, relativ);
}

std::string PfadZumSpeichern(std::string_view pfad, std::string_view modellOrdner)
{
    const bool absolut = (!pfad.empty() && Trenner(pfad.front())) || (pfad.size() >= 2 && pfad[1] == ':');
    // A relative path is one already read relative to the model's folder.
    if (!absolut) return PfadImModellordner("", pfad);
    std::string praefix(modellOrdner);
    if (!praefix.empty() && praefix.back() != '/') praefix += '/';
    std::string relativ = !praefix.empty() && pfad.substr(0, praefix.size()) == praefix ? std::string(pfad.substr(praefix.size()))
                                                                                        : DateinameVon(pfad);
    for (char& c : relativ)
        if (c == '\\') c = '/';
    return relativ;
}

} // namespace sim

#include "base/Textteile.h"

namespace sim {

std::vector<std::string> Teilen(std::string_view text, char trenner)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find(trenner, anfang);
        teile.emplace_back(text.substr(anfang, ende == std::string_view::npos ? std::string_view::npos : ende - anfang));
        if (ende == std::string_view::npos) return teile;
        anfang = ende + 1;
    }
}

std::vector<std::string_view> Zeilen(std::string_view text)
{
    std::vector<std::string_view> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        const std::size_t naechste = ende == std::string_view::npos ? text.size() : ende + 1;
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view zeile = text.substr(anfang, ende - anfang);
        if (naechste > ende && !zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        anfang = naechste;
    }
    return zeilen;
}

} // namespace sim

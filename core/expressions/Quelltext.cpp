#include "expressions/Quelltext.h"

namespace sim {

std::string QuelltextBereinigen(const std::string& text)
{
    enum class Zustand { Text, Zitat, Klammerkommentar, Zeilenkommentar };
    Zustand zustand = Zustand::Text;
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (zustand) {
        case Zustand::Klammerkommentar:
            if (c == '}') zustand = Zustand::Text;
            continue;
        case Zustand::Zeilenkommentar:
            if (c != '\r' && c != '\n') continue;
            zustand = Zustand::Text;
            break; // the line end itself is copied
        case Zustand::Zitat:
            if (c == '\'') zustand = Zustand::Text;
            if (c == '{' || c == '}') continue;
            break;
        case Zustand::Text:
            if (c == '\'') zustand = Zustand::Zitat;
            else if (c == '{') {
                zustand = Zustand::Klammerkommentar;
                continue;
            } else if (c == '}')
                continue;
            else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
                zustand = Zustand::Zeilenkommentar;
                ++i;
                continue;
            }
            break;
        }
        ergebnis += (c == '\r' || c == '\n') ? ' ' : c;
    }
    const auto leer = [](char c) { return c == ' ' || c == '\r' || c == '\n'; };
    std::size_t anfang = 0, ende = ergebnis.size();
    while (anfang < ende && leer(ergebnis[anfang])) ++anfang;
    while (ende > anfang && leer(ergebnis[ende - 1])) --ende;
    return ergebnis.substr(anfang, ende - anfang);
}

} // namespace sim

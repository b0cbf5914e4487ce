#include "expressions/Quelltext.h"

namespace sim {

std::string QuelltextBereinigen(std::string_view text)
{
    enum class Kommentar { Keiner, Klammer, Zeile };
    Kommentar kommentar = Kommentar::Keiner;
    bool zitat = false;
    std::string t;
    t.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (kommentar == Kommentar::Klammer) {
            if (c == '}') kommentar = Kommentar::Keiner;
            continue;
        }
        if (kommentar == Kommentar::Zeile) {
            if (c != '\r' && c != '\n') continue;
            kommentar = Kommentar::Keiner;
        }
        if (c == '\'') {
            zitat = !zitat;
        } else if (c == '{' || c == '}') {
            if (c == '{' && !zitat) kommentar = Kommentar::Klammer;
            continue;
        } else if (c == '/' && !zitat && i + 1 < text.size() && text[i + 1] == '/') {
            kommentar = Kommentar::Zeile;
            ++i;
            continue;
        }
        t += (c == '\r' || c == '\n') ? ' ' : c;
    }
    const std::size_t anfang = t.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return t.substr(anfang, t.find_last_not_of(' ') - anfang + 1);
}

} // namespace sim

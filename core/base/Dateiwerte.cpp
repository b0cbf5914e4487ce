#include "base/Dateiwerte.h"

#include "base/Fehler.h"
#include "base/Zahltext.h"

#include <cstdint>

namespace sim {

namespace {

std::string AllesErsetzen(std::string_view text, std::string_view alt, std::string_view neu)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t fund; (fund = text.find(alt, pos)) != std::string_view::npos; pos = fund + alt.size()) {
        ergebnis.append(text, pos, fund - pos);
        ergebnis.append(neu);
    }
    ergebnis.append(text, pos);
    return ergebnis;
}

bool GleichOhneGross(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string Maskiert(std::string_view text, bool attribut)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        switch (c) {
        case '&': ergebnis += "&amp;"; break;
        case '"': ergebnis += "&quot;"; break;
        case '\'': ergebnis += "&apos;"; break;
        case '<': ergebnis += "&lt;"; break;
        case '>': ergebnis += "&gt;"; break;
        default:
            if (code < 0x20 && (attribut || (c != '\t' && c != '\n' && c != '\r')))
                ergebnis += "&#" + std::to_string(code) + ";";
            else
                ergebnis += c;
        }
    }
    return ergebnis;
}

} // namespace

std::string VergleichszeichenAlsWorte(std::string_view text)
{
    return AllesErsetzen(AllesErsetzen(text, "<", "kleiner"), ">", "groesser");
}

std::string WorteAlsVergleichszeichen(std::string_view text)
{
    return AllesErsetzen(AllesErsetzen(text, "kleiner", "<"), "groesser", ">");
}

std::string JaNein(bool wert) { return wert ? "ja" : "nein"; }

bool LiesJaNein(std::string_view text) { return text == "ja"; }

std::string BoolText(bool wert) { return wert ? "-1" : "0"; }

bool LiesBool(std::string_view text)
{
    if (GleichOhneGross(text, "true")) return true;
    if (GleichOhneGross(text, "false")) return false;
    long double zahl = 0;
    if (!TextAlsZahl(text, zahl)) throw EFehler("'" + std::string(text) + "' ist kein gültiger Boolescher Wert");
    return zahl != 0;
}

std::string XmlMaskiert(std::string_view text) { return Maskiert(text, false); }

std::string XmlAttributMaskiert(std::string_view text) { return Maskiert(text, true); }

std::string XmlAttribut(std::string_view name, std::string_view wert)
{
    return " " + std::string(name) + "=\"" + XmlAttributMaskiert(wert) + "\"";
}

std::string SteuerzeichenText(char zeichen) { return "#" + std::to_string(static_cast<unsigned char>(zeichen)); }

char LiesSteuerzeichen(std::string_view text)
{
    if (text.size() == 1 && text[0] != '#') return text[0];
    std::int32_t code = -1;
    if (text.size() < 2 || text[0] != '#' || !TextAlsGanzzahl(text.substr(1), code) || code < 0 || code > 255)
        throw EFehler("'" + std::string(text) + "' ist kein gültiges Zeichen");
    return static_cast<char>(code);
}

std::string KindZeile(std::string_view name, std::string_view wert)
{
    return "    <" + std::string(name) + ">" + XmlMaskiert(wert) + "</" + std::string(name) + ">";
}

} // namespace sim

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

std::string XmlMaskiert(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': ergebnis += "&amp;"; break;
        case '"': ergebnis += "&quot;"; break;
        case '\'': ergebnis += "&apos;"; break;
        case '<': ergebnis += "&lt;"; break;
        case '>': ergebnis += "&gt;"; break;
        default: ergebnis += c;
        }
    }
    return ergebnis;
}

std::string KindZeile(std::string_view name, std::string_view wert)
{
    return "    <" + std::string(name) + ">" + XmlMaskiert(wert) + "</" + std::string(name) + ">";
}

} // namespace sim

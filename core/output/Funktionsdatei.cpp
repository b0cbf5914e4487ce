#include "output/Funktionsdatei.h"

#include "base/Fehler.h"
#include "base/Textteile.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"

#include <fstream>
#include <sstream>

namespace sim {

namespace {

long double Bereichswert(std::string_view zeile)
{
    const std::size_t gleich = zeile.find('=');
    return StrAlsZahl(gleich == std::string_view::npos ? zeile : zeile.substr(gleich + 1));
}

} // namespace

long double TFunktionsdaten::deltaX() const
{
    return Werte.size() < 2 ? 0 : (xMax - xMin) / static_cast<long double>(Werte.size() - 1);
}

TFunktionsdaten FunktionsdatenAusText(std::string_view text)
{
    const std::vector<std::string_view> zeilen = Zeilen(text);
    if (zeilen.size() < 2) throw EFehler("Die Datei enthält keine Angaben xMin und xMax.");
    TFunktionsdaten daten;
    daten.xMin = Bereichswert(zeilen[0]);
    daten.xMax = Bereichswert(zeilen[1]);
    // Blank lines (an editor's trailing empty line) hold no sample.
    for (std::size_t i = 2; i < zeilen.size(); ++i)
        if (zeilen[i].find_first_not_of(" \t\r") != std::string_view::npos) daten.Werte.push_back(StrAlsZahl(zeilen[i]));
    return daten;
}

TFunktionsdaten FunktionsdatenLesen(const std::string& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw EFehler("Datei " + datei + " kann nicht geöffnet werden.");
    std::stringstream s;
    s << ein.rdbuf();
    return FunktionsdatenAusText(s.str());
}

std::string FunktionsdatenAlsText(const TFunktionsdaten& daten, bool zeilenumbruchAmEnde)
{
    std::string text = "xMin=" + ZahlAlsText(daten.xMin) + "\nxMax=" + ZahlAlsText(daten.xMax);
    for (long double y : daten.Werte) text += "\n" + ZahlAlsText(y);
    if (zeilenumbruchAmEnde) text += "\n";
    return text;
}

void FunktionsdatenSchreiben(const std::string& datei, const std::string& text)
{
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << text;
    aus.close();
    if (!aus) throw EFehler("Datei " + datei + " kann nicht erstellt werden.");
}

std::string ZahlBereinigt(std::string_view zelle)
{
    std::string text;
    for (char c : zelle) {
        if (c == '-' || c == 'E' || c == 'e' || (c >= '0' && c <= '9'))
            text += c;
        else if (c == ',' || c == '.')
            text += '.';
    }
    long double wert = 0;
    if (zelle.find('%') != std::string_view::npos && TextAlsZahl(text, wert)) text = ZahlAlsText(wert / 100);
    return text;
}

std::string FunktionsdatenAusZellen(long double xMin, long double xMax, const std::vector<std::string>& zellen)
{
    std::string text = "xMin=" + ZahlAlsText(xMin) + "\nxMax=" + ZahlAlsText(xMax) + "\n";
    for (const std::string& zelle : zellen) text += ZahlBereinigt(zelle) + "\n";
    return text;
}

} // namespace sim

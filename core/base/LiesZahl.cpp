#include "base/LiesZahl.h"

#include "base/Zahltext.h"
#include "base/Fehler.h"

namespace sim {

std::string LiesZahlMeldung(std::string_view name, std::string_view text, std::string_view fensterTitel)
{
    long double wert = 0;
    if (!text.empty() && TextAlsZahl(text, wert)) return {};

    std::string feld(name);
    if (feld.size() >= 4 && feld.compare(feld.size() - 4, 4, "Edit") == 0) feld.resize(feld.size() - 4);
    if (!fensterTitel.empty()) feld += " in " + std::string(fensterTitel);

    if (text.empty()) return "Eingabe von " + feld + " fehlt.";
    if (text.find(',') != std::string_view::npos) return feld + " :Dezimaltrennzeichen ist \".\"";
    return "Ungültige Eingabe von " + feld;
}

long double LiesZahl(TZahlenfeld& feld)
{
    const std::string text = feld.Text();
    long double wert = 0;
    if (TextAlsZahl(text, wert)) return wert;
    const std::string meldung = LiesZahlMeldung(feld.Name(), text, feld.FensterTitel());
    feld.FokusSetzen();
    throw EFehler(meldung);
}

} // namespace sim

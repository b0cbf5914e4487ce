#include "base/Umwandlung.h"

#include "base/Zahltext.h"
#include "base/Fehler.h"
#include "base/Meldungstexte.h"

#include <string>

namespace sim {

long double StrAlsZahl(std::string_view text)
{
    long double wert = 0;
    if (!TextAlsZahl(text, wert)) throw EFehler("'" + Zitat(text) + "' ist kein gültiger Gleitkommawert");
    return wert;
}

std::int32_t StrAlsGanzzahl(std::string_view text)
{
    std::int32_t wert = 0;
    if (!TextAlsGanzzahl(text, wert)) throw EFehler("'" + Zitat(text) + "' ist kein gültiger Integerwert");
    return wert;
}

} // namespace sim

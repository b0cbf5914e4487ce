#include "output/Parameterlaeufe.h"

#include <algorithm>

#include "base/Fehler.h"
#include "model/Schaltung.h"

namespace sim {

namespace {

// The value in use, as the graph labels show it: "K1 = 2" gives "2".
std::string Wert(const TWertreihe& reihe, const std::string& name)
{
    const std::string text = reihe.Beschriftung();
    const std::string vorne = name + " = ";
    return text.rfind(vorne, 0) == 0 ? text.substr(vorne.size()) : text;
}

// One step of the odometer the run loop drives (TSchaltung::NaechsterLauf, without labels).
bool NaechsteKombination(const TSchaltung& schaltung)
{
    for (TBauElement* k : schaltung.Konstanten)
        if (auto* reihe = dynamic_cast<TWertreihe*>(k); reihe && reihe->NaechsterWert()) return true;
    return false;
}

} // namespace

TParameterlaeufe ParameterLaeufe(TSchaltung& schaltung)
{
    TParameterlaeufe p;
    std::vector<const TWertreihe*> reihen;
    long long laeufe = 1;
    for (TBauElement* k : schaltung.Konstanten)
        if (auto* reihe = dynamic_cast<TWertreihe*>(k)) {
            reihe->WertlisteVorbereiten();
            if (reihe->AnzahlWerte() > 1) {
                reihen.push_back(reihe);
                p.Namen.push_back(k->TypLabel.Bezeichner);
                laeufe = std::min<long long>(laeufe * reihe->AnzahlWerte(), MaxLaeufe + 1);
            }
        }
    if (laeufe > MaxLaeufe)
        throw EFehler("Die Wertreihen der Konstanten ergeben mehr als " + std::to_string(MaxLaeufe) +
                      " Läufe; so viele Spalten kann die Tabelle nicht zeigen");
    do {
        p.Werte.emplace_back();
        for (std::size_t i = 0; i < reihen.size(); ++i) p.Werte.back().push_back(Wert(*reihen[i], p.Namen[i]));
    } while (NaechsteKombination(schaltung));
    return p;
}

} // namespace sim

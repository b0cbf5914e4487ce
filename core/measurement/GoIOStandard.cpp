#include "measurement/GoIOStandard.h"

#include "base/Fehler.h"
#include "base/Textteile.h"
#include "measurement/GoIOBibliothek.h"
#include "measurement/Messumgebung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace sim {

namespace {

std::string Klein(std::string_view text)
{
    std::string klein(text);
    for (char& c : klein)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return klein;
}

// The product of a name as the device box shows it (case and blanks do not matter); -1 for none.
int ProduktVon(std::string_view wort)
{
    for (int id = 1; id <= 7; ++id) {
        std::string name = GoIOProduktName(id);
        std::erase(name, ' ');
        if (Klein(name) == Klein(wort)) return id;
    }
    return -1;
}

[[noreturn]] void Unbekannt(std::string_view was)
{
    throw EFehler(std::string(GoIOSimulationsVariable) + ": unbekannte Angabe \"" + std::string(was) + "\"");
}

long long Ganzzahl(std::string_view wort, std::string_view text)
{
    long long wert = 0;
    if (text.empty()) Unbekannt(wort);
    for (char c : text) {
        if (c < '0' || c > '9' || wert > 100000000) Unbekannt(wort);
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

template <typename T>
void Setze(TGoIORecord& record, std::size_t offset, T wert)
{
    std::memcpy(record.data() + offset, &wert, sizeof wert);
}

void Text(TGoIORecord& record, std::size_t offset, std::size_t breite, const char* text)
{
    std::memcpy(record.data() + offset, text, std::min(std::strlen(text), breite));
}

std::vector<std::string> Woerter(const std::string& text)
{
    std::vector<std::string> woerter;
    for (std::string& w : Teilen(text, ' '))
        if (!w.empty()) woerter.push_back(std::move(w));
    return woerter;
}

} // namespace

TGoIORecord BeispielRecord(int productId, float kuerzestePeriode)
{
    TGoIORecord r{};
    const bool temperatur = productId == 2;
    r[0] = 1;
    r[1] = temperatur ? 60 : 2;
    r[2] = 0x34;
    r[3] = 0x12;
    r[4] = 0x24;
    r[5] = 17;
    r[7] = 1;
    Text(r, 8, 20, temperatur ? "Temperatur" : "Spannung 0 bis 5 V");
    Text(r, 28, 12, temperatur ? "Temp" : "U");
    r[42] = 10;
    Setze(r, 44, kuerzestePeriode);
    Setze(r, 48, 0.1f);
    Setze<std::uint16_t>(r, 52, 10);
    r[57] = 2;
    r[58] = 1;
    Setze(r, 60, 0.0f);
    Setze(r, 64, 5.0f);
    r[69] = 2;
    for (std::size_t seite = 1; seite <= 3; ++seite) {
        Setze(r, 40 + 32 * seite, 0.0);
        Setze(r, 48 + 32 * seite, temperatur ? 0.1 : 1.0);
        Setze(r, 56 + 32 * seite, 0.0);
        Text(r, 64 + 32 * seite, 7, temperatur ? "Grad C" : "V");
    }
    return r;
}

TGoIOSimulationsWahl SimulationLesen(std::string_view beschreibung)
{
    TGoIOSimulationsWahl wahl;
    int anzahl[9] = {};
    for (const std::string& eintrag : Teilen(beschreibung, ',')) {
        const std::vector<std::string> woerter = Woerter(eintrag);
        if (woerter.empty()) continue;
        if (woerter.size() == 1 && Klein(woerter[0]) == "gesperrt") {
            wahl.Gesperrt = true;
            continue;
        }
        const int produkt = ProduktVon(woerter[0]);
        if (produkt < 0) Unbekannt(woerter[0]);
        TVirtuellesGeraet g;
        g.ProductID = produkt;
        g.Name = "simuliert/" + GoIOProduktName(produkt) + "/" + std::to_string(++anzahl[produkt]);
        float kuerzeste = 0.01f;
        for (std::size_t i = 1; i < woerter.size(); ++i) {
            const std::string& w = woerter[i];
            const std::string klein = Klein(w);
            if (klein == "defekt") {
                g.OeffnenScheitert = true;
            } else if (klein.starts_with("periode=")) {
                kuerzeste = static_cast<float>(Ganzzahl(w, std::string_view(w).substr(8))) / 1000;
            } else if (klein.starts_with("abziehen=")) {
                g.AbziehenNach = Ganzzahl(w, std::string_view(w).substr(9));
            } else {
                Unbekannt(w);
            }
        }
        g.Record = BeispielRecord(produkt, kuerzeste);
        // A slow wave about the middle of the converter's range, each device in its own phase.
        const double phase = static_cast<double>(wahl.Geraete.size());
        g.Rohwert = [phase](long long n) {
            return static_cast<std::int32_t>(std::lround(2048 + 1500 * std::sin(static_cast<double>(n) / 20 + phase)));
        };
        wahl.Geraete.push_back(std::move(g));
    }
    return wahl;
}

TGoIOSchnittstelle& GoIOStandard()
{
    static const std::unique_ptr<TGoIOSchnittstelle> bibliothek = []() -> std::unique_ptr<TGoIOSchnittstelle> {
        const char* wert = std::getenv(GoIOSimulationsVariable);
        if (!wert || !*wert) return std::make_unique<TGoIOBibliothek>();
        TGoIOSimulationsWahl wahl = SimulationLesen(wert);
        auto simulation = std::make_unique<TGoIOSimulation>(StandardMessUmgebung());
        simulation->Gesperrt = wahl.Gesperrt;
        for (TVirtuellesGeraet& g : wahl.Geraete) simulation->Anstecken(std::move(g));
        return simulation;
    }();
    return *bibliothek;
}

TGoIOGeraete& GoIOGeraeteStandard()
{
    static TGoIOGeraete geraete(GoIOStandard());
    return geraete;
}

} // namespace sim

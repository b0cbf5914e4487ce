#include "output/Kennwerte.h"

#include "base/Dateiwerte.h"
#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "blocks/Puffer.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Simulationslauf.h"
#include "output/Anzeige.h"
#include "output/Textmass.h"

#include <cmath>

namespace sim {

namespace {

struct TKennwertArt {
    const char* Titel;
    const char* Hinweis;
    const char* Schluessel;
};

constexpr std::array<TKennwertArt, TKennwerte::AnzahlKennwerte> Arten{{
    {"Summe", "Summe der Eingangswerte", "SummeZeigen"},
    {"arithm.Mittel", "arithm.Mittelwert der Eingangswerte", "MittelwertZeigen"},
    {"Streuung", "Streuung der Eingangswerte", "StreuungZeigen"},
    {"Minimum", "Minimum der Eingangswerte", "MinimumZeigen"},
    {"Maximum", "Maximum der Eingangswerte", "MaximumZeigen"},
    {"Median", "Median der Eingangswerte", "MedianZeigen"},
}};

constexpr TFarbe Silber = Farbwert(192, 192, 192);

} // namespace

const char* TKennwerte::Schluessel(int kennwert) { return Arten.at(static_cast<std::size_t>(kennwert)).Schluessel; }

TKennwerte::TKennwerte(int x, int y, const std::string& bezeichner) : TAusgabeElement(TypKennwerte, 1, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    Hilfekontext = 1062;
    for (std::size_t i = 0; i < Arten.size(); ++i) {
        TitelLabels[i].Text = Arten[i].Titel;
        WertLabels[i].Hinweis = Arten[i].Hinweis;
        WertLabels[i].Hintergrund = Silber;
    }
    SetzeGrundgroesse(95, 60);
    ZeilenAnwenden();
}

void TKennwerte::Init()
{
    TBauElement::Init();
    const long double x = Eingangswert(1);
    Anzahl = 1;
    Summe = x;
    QuadratSumme = x * x;
    Minimum = Maximum = x;
    if (Zeigen[Median] && Laufzustand().StartInit) {
        MedianWerte = std::make_unique<std::vector<long double>>();
        // Room for this run's values (the run's step count is set after the initialisation), up
        // to a million: a run of 2^31 steps must not claim 32 GB before its first step.
        const TLaufzustand& g = Laufzustand();
        const std::size_t schritte = static_cast<std::size_t>(TSimulationslauf::Schrittzahl(g.tAnfang, g.tEnde, g.deltaT));
        MedianWerte->reserve(std::min<std::size_t>(schritte, 1000000) + 1);
        MedianWerte->push_back(x);
    }
}

void TKennwerte::Clock()
{
    ++Anzahl;
    const long double x = Eingangswert(1);
    Summe += x;
    QuadratSumme += x * x;
    if (x < Minimum) Minimum = x;
    if (x > Maximum) Maximum = x;
    if (Zeigen[Median] && MedianWerte) MedianWerte->push_back(x);
    if (Anzahl % 100 == 0 || Anzahl > Laufzustand().AnzahlSchritte) Auffrischen();
}

void TKennwerte::Auffrischen()
{
    long double ausgabe = 0;
    for (int k = Summe_; k <= Maximum_; ++k) {
        if (!Zeigen[static_cast<std::size_t>(k)]) continue;
        // No value yet (a run that failed before this block's initialisation): nothing to show,
        // not the 0/0 of a mean.
        if (Anzahl == 0) {
            WertLabels[static_cast<std::size_t>(k)].Text.clear();
            continue;
        }
        const long double n = Anzahl;
        long double wert = 0;
        switch (k) {
        case Summe_: wert = Summe; break;
        case Mittelwert: wert = Summe / n; break;
        case Streuung: {
            const long double mittel = Summe / n;
            // Rounding can leave the variance of equal values slightly below 0: that spread is 0.
            const long double varianz = QuadratSumme / n - mittel * mittel;
            wert = std::sqrt(varianz < 0 ? 0.0L : varianz);
            break;
        }
        case Minimum_: wert = Minimum; break;
        default: wert = Maximum; break;
        }
        WertLabels[static_cast<std::size_t>(k)].Text = ZahlFest(wert, Stellen);
        ausgabe = wert;
    }
    SetA(ausgabe);
}

void TKennwerte::Beenden()
{
    if (Zeigen[Median] && MedianWerte && !MedianWerte->empty()) {
        std::vector<long double>& werte = *MedianWerte;
        const int anzahl = static_cast<int>(werte.size());
        Sortieren(werte, 0, anzahl - 1);
        const auto mitte = static_cast<std::size_t>(anzahl / 2);
        const long double median = anzahl % 2 == 1 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
        WertLabels[Median].Text = ZahlAlsText(median);
    }
    MedianWerte.reset();
    Auffrischen();
}

void TKennwerte::ZeilenAnwenden()
{
    int gezeigt = 0;
    for (std::size_t i = 0; i < Arten.size(); ++i) {
        TitelLabels[i].Sichtbar = WertLabels[i].Sichtbar = Zeigen[i];
        if (Zeigen[i]) ++gezeigt;
    }
    GrundHoehe = 22 + 36 * gezeigt;
    MinHoehe = Skaliere(GrundHoehe);
    Hoehe = MinHoehe;
    Resizing();
}

void TKennwerte::Resizing()
{
    TAusgabeElement::Resizing();
    // Hidden rows take no room; their labels keep the width a shown row would have.
    int y = 22;
    for (std::size_t i = 0; i < Arten.size(); ++i) {
        WertLabels[i].Lage.Breite = Breite - Skaliere(17);
        if (!Zeigen[i]) continue;
        TitelLabels[i].Lage = {Skaliere(8), Skaliere(y), Skaliere(60), Skaliere(15)};
        WertLabels[i].Lage = {Skaliere(8), Skaliere(y + 14), Breite - Skaliere(17), Skaliere(15)};
        y += 36;
    }
}

void TKennwerte::Store(std::vector<std::string>& zeilen) const
{
    TAusgabeElement::Store(zeilen);
    zeilen.push_back(KindZeile("Stellen", std::to_string(Stellen)));
    for (std::size_t i = 0; i < Arten.size(); ++i) zeilen.push_back(KindZeile(Arten[i].Schluessel, JaNein(Zeigen[i])));
}

void TKennwerte::Laden(const TGespeicherteKinder& kinder)
{
    TAusgabeElement::Laden(kinder);
    for (std::size_t i = 0; i < Arten.size(); ++i)
        if (kinder.Hat(Arten[i].Schluessel)) Zeigen[i] = LiesJaNein(kinder.Text(Arten[i].Schluessel));
    ZeilenAnwenden();
}

void TKennwerte::GetEigenschaften(TEigenschaften& editor) const
{
    TAusgabeElement::GetEigenschaften(editor);
    for (std::size_t i = 0; i < Arten.size(); ++i) JaNeinSchreiben(editor, Arten[i].Schluessel, Zeigen[i]);
}

bool TKennwerte::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ok = TAusgabeElement::SetEigenschaften(editor);
    // All flags read before any is applied: a refused text leaves the rows as they are laid out.
    std::array<bool, AnzahlKennwerte> zeigen{};
    for (std::size_t i = 0; i < Arten.size(); ++i) zeigen[i] = JaNeinLesen(editor, Arten[i].Schluessel);
    Zeigen = zeigen;
    ZeilenAnwenden();
    // Only ever wider, so that a value with Stellen decimals fits.
    const int fehlt = Textbreite(Breitenmuster(Stellen)) - WertLabels[Mittelwert].Lage.Breite;
    if (fehlt > 0) {
        Breite += fehlt;
        Resizing();
    }
    return ok;
}

} // namespace sim

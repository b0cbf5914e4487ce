#include "output/Scannen.h"

#include "base/Massstab.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

int Gerundet(long double v)
{
    return static_cast<int>(std::clamp<long long>(Runde(v), -1000000000, 1000000000));
}

} // namespace

TScanRahmen Anfangsrahmen(int bildBreite, int bildHoehe, int randabstand)
{
    return RahmenBegrenzt({randabstand, randabstand, bildBreite - randabstand, bildHoehe - randabstand}, bildBreite, bildHoehe);
}

TScanRahmen RahmenBegrenzt(TScanRahmen r, int bildBreite, int bildHoehe)
{
    const int xGrenze = std::max(1, bildBreite - 1), yGrenze = std::max(1, bildHoehe - 1);
    r.Links = std::clamp(r.Links, 0, xGrenze - 1);
    r.Rechts = std::clamp(r.Rechts, r.Links + 1, xGrenze);
    r.Oben = std::clamp(r.Oben, 0, yGrenze - 1);
    r.Unten = std::clamp(r.Unten, r.Oben + 1, yGrenze);
    return r;
}

TScanRahmen KanteSetzen(TScanRahmen r, TKante kante, int wert, int bildBreite, int bildHoehe)
{
    r = RahmenBegrenzt(r, bildBreite, bildHoehe);
    const int xGrenze = std::max(1, bildBreite - 1), yGrenze = std::max(1, bildHoehe - 1);
    switch (kante) {
    case KanteLinks: r.Links = std::clamp(wert, 0, r.Rechts - 1); break;
    case KanteRechts: r.Rechts = std::clamp(wert, r.Links + 1, xGrenze); break;
    case KanteOben: r.Oben = std::clamp(wert, 0, r.Unten - 1); break;
    case KanteUnten: r.Unten = std::clamp(wert, r.Oben + 1, yGrenze); break;
    }
    return r;
}

TKantenwahl KantenGreifen(const TScanRahmen& r, long double a, long double b, int griffweite)
{
    const long long x = Runde(a), y = Runde(b);
    return {std::llabs(x - r.Links) < griffweite, std::llabs(y - r.Oben) < griffweite, std::llabs(x - r.Rechts) < griffweite,
            std::llabs(y - r.Unten) < griffweite};
}

TScanRahmen KantenLoslassen(TScanRahmen r, const TKantenwahl& wahl, long double a, long double b, int bildBreite, int bildHoehe)
{
    const int x = Gerundet(a), y = Gerundet(b);
    for (TKante k : {KanteLinks, KanteOben, KanteRechts, KanteUnten})
        if (wahl[k]) r = KanteSetzen(r, k, k == KanteLinks || k == KanteRechts ? x : y, bildBreite, bildHoehe);
    return r;
}

long double ScanDeltaX(long double xMin, long double xMax, const TScanRahmen& rahmen)
{
    return (xMax - xMin) / (rahmen.Rechts - rahmen.Links);
}

TScanSpalten SpaltenScannen(const TBild& bild, const TScanRahmen& rahmen, TFarbe farbe, int toleranz, long double yMin,
                            long double yMax)
{
    TScanSpalten s;
    const int anzahl = rahmen.Rechts - rahmen.Links + 1;
    if (anzahl <= 0) return s;
    s.Werte.assign(static_cast<std::size_t>(anzahl), 0.0L);
    s.Gefunden.assign(static_cast<std::size_t>(anzahl), 0);
    // Rows outside the picture hold nothing; columns outside it stay unfound.
    const int links = std::max(rahmen.Links, 0), rechts = std::min(rahmen.Rechts, bild.Breite - 1);
    const int oben = std::max(rahmen.Oben, 0), unten = std::min(rahmen.Unten, bild.Hoehe - 1);
    if (links > rechts || oben > unten) return s;

    // One pass over the rows (sequential memory) instead of a walk up and down each column: per
    // column the first and the last row that match.
    const int schwelle = QuadratischeSchwelle(toleranz);
    const int breite = rechts - links + 1;
    std::vector<int> erste(static_cast<std::size_t>(breite), -1), letzte(static_cast<std::size_t>(breite), -1);
    for (int y = oben; y <= unten; ++y) {
        const TFarbe* zeile = bild.Zeile(y) + links;
        for (int i = 0; i < breite; ++i) {
            if (FarbabstandQuadrat(zeile[i], farbe) >= schwelle) continue;
            if (erste[static_cast<std::size_t>(i)] < 0) erste[static_cast<std::size_t>(i)] = y;
            letzte[static_cast<std::size_t>(i)] = y;
        }
    }
    const long double w = (yMax - yMin) / (rahmen.Unten - rahmen.Oben);
    for (int i = 0; i < breite; ++i) {
        const int ob = erste[static_cast<std::size_t>(i)], un = letzte[static_cast<std::size_t>(i)];
        if (ob < 0) continue;
        const std::size_t spalte = static_cast<std::size_t>(links + i - rahmen.Links);
        s.Gefunden[spalte] = 1;
        // The middle of the curve's pixels in this column.
        s.Werte[spalte] = (rahmen.Unten - (ob + un) / 2.0L) * w + yMin;
    }
    for (int i = 0; i < anzahl; ++i)
        if (s.Gefunden[static_cast<std::size_t>(i)]) {
            if (s.Erste < 0) s.Erste = i;
            s.Letzte = i;
        }
    return s;
}

std::vector<long double> LueckenGefuellt(const TScanSpalten& s)
{
    std::vector<long double> werte;
    if (s.Erste < 0) return werte;
    werte.reserve(static_cast<std::size_t>(s.Letzte - s.Erste + 1));
    int vorige = s.Erste;
    for (int i = s.Erste; i <= s.Letzte; ++i) {
        if (!s.Gefunden[static_cast<std::size_t>(i)]) continue;
        const long double a = s.Werte[static_cast<std::size_t>(vorige)], b = s.Werte[static_cast<std::size_t>(i)];
        const int g = i - vorige - 1;
        for (int k = 1; k <= g; ++k) werte.push_back(a + (b - a) * k / (g + 1));
        werte.push_back(b);
        vorige = i;
    }
    return werte;
}

std::vector<long double> Geglaettet(const std::vector<long double>& werte, int radius)
{
    const int n = static_cast<int>(werte.size());
    std::vector<long double> glatt(werte.size());
    for (int i = 0; i < n; ++i) {
        const int r = std::max(0, std::min({radius, i, n - 1 - i}));
        long double summe = 0;
        for (int j = i - r; j <= i + r; ++j) summe += werte[static_cast<std::size_t>(j)];
        glatt[static_cast<std::size_t>(i)] = r > 0 ? summe / (2 * r + 1) : werte[static_cast<std::size_t>(i)];
    }
    return glatt;
}

std::string IntervallFrage(const TScanSpalten& s)
{
    if (s.FehlendVorn() == 0 && s.FehlendHinten() == 0) return {};
    return "Die ersten " + std::to_string(s.FehlendVorn()) + " und die letzten " + std::to_string(s.FehlendHinten()) +
           " Werte konnten nicht gefunden werden. Intervall reduzieren?";
}

TScanErgebnis ScanErgebnis(const TScanSpalten& s, const TScanRahmen& rahmen, long double xMin, long double xMax, int radius)
{
    TScanErgebnis e;
    e.Rahmen = rahmen;
    // The step from the ranges themselves, not from a field that may not have followed them.
    const long double deltaX = ScanDeltaX(xMin, xMax, rahmen);
    e.Daten.xMin = xMin + s.FehlendVorn() * deltaX;
    e.Daten.xMax = xMax - s.FehlendHinten() * deltaX;
    e.Rahmen.Links += s.FehlendVorn();
    e.Rahmen.Rechts -= s.FehlendHinten();
    e.Daten.Werte = Geglaettet(LueckenGefuellt(s), radius);
    return e;
}

} // namespace sim

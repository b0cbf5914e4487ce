#include "measurement/Messkurve.h"

#include "base/Zahltext.h"
#include "output/Grafik.h"

#include <algorithm>
#include <cmath>

namespace sim {

void TMesskurve::Beginnen(int periode, int dauer)
{
    werte_.clear();
    periode_ = std::max(1, periode);
    dauer_ = std::max(periode_, dauer);
}

void TMesskurve::PeriodeSetzen(int periode) { periode_ = std::max(1, periode); }

void TMesskurve::Zeile(const std::string& memoZeile)
{
    // A mark after the number (an overload) is separated by a blank.
    long double wert = 0;
    if (TextAlsZahl(memoZeile.substr(0, memoZeile.find(' ')), wert)) Wert(wert);
}

void TMesskurve::Wert(long double wert) { werte_.push_back(wert); }

long double TMesskurve::Zeit(std::size_t i) const { return static_cast<long double>(i) * periode_ / 1000; }

std::string TMesskurve::CsvText() const
{
    std::string text = "t;Wert\r\n";
    for (std::size_t i = 0; i < werte_.size(); ++i) text += ZahlAlsText(Zeit(i)) + ";" + ZahlAlsText(werte_[i]) + "\r\n";
    return text;
}

void TMesskurve::Zeichnen(TGrafik& g) const
{
    const auto zeit = [this](std::size_t i) { return Zeit(i); };
    g.xMin = 0;
    g.xMax = std::max(static_cast<long double>(dauer_) / 1000, werte_.empty() ? 0 : zeit(werte_.size() - 1));
    long double lo = 0, hi = 1;
    bool erster = true;
    for (long double w : werte_) {
        if (!std::isfinite(w)) continue;
        lo = erster ? w : std::min(lo, w);
        hi = erster ? w : std::max(hi, w);
        erster = false;
    }
    if (!erster && hi <= lo) {
        // Equal values: a band around them, wide enough for large values too.
        const long double breite = std::max(0.1L, std::fabs(lo) * 1e-3L);
        lo -= breite;
        hi += breite;
    }
    g.yMin = lo;
    g.yMax = hi;
    g.Skalieren();
    g.Loeschen();
    g.Gitter(true);
    for (std::size_t i = 1; i < werte_.size(); ++i) g.Strecke(zeit(i - 1), werte_[i - 1], zeit(i), werte_[i], FarbeBlau);
    if (werte_.size() == 1) g.Punkt(0, werte_[0], FarbeBlau, 3);
}

} // namespace sim

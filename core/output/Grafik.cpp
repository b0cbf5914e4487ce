#include "output/Grafik.h"

#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "output/Zeichenflaeche.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

int Pixelwert(long double v)
{
    if (std::isnan(v)) return -TGrafik::Aussen;
    const long double begrenzt = std::clamp(v, static_cast<long double>(-TGrafik::Aussen), static_cast<long double>(TGrafik::Aussen));
    return static_cast<int>(Runde(begrenzt));
}

// Truncation toward zero of a grid index, kept within what the plot can ever show.
long long Gestutzt(long double v)
{
    if (std::isnan(v)) return 0;
    return static_cast<long long>(std::clamp(std::trunc(v), -1e15L, 1e15L));
}

// A division that found no 1-2-5 spacing (a range beyond what numbers can show) draws no lines
// rather than millions of them.
constexpr long long MaxGitterlinien = 1000;

} // namespace

int TGrafik::Breite() const { return Image ? Image->Breite() : 0; }
int TGrafik::Hoehe() const { return Image ? Image->Hoehe() : 0; }

void TGrafik::Skalieren()
{
    xFaktor = (Breite() - RandLinks - RandRechts) / (xMax - xMin);
    yFaktor = (Hoehe() - RandOben - RandUnten) / (yMax - yMin);
    LegendeX = 20;
}

void TGrafik::Loeschen()
{
    if (!Image) return;
    Image->Rechteck(0, 0, Breite() - 1, Hoehe() - 1, FarbeWeiss);
    Geaendert();
}

int TGrafik::XPixel(long double x) const { return Pixelwert((x - xMin) * xFaktor + RandLinks); }
int TGrafik::YPixel(long double y) const { return Pixelwert(Hoehe() - RandUnten - (y - yMin) * yFaktor); }
long double TGrafik::XWert(int px) const { return (px - RandLinks) / xFaktor + xMin; }
long double TGrafik::YWert(int py) const { return (Hoehe() - RandUnten - py) / yFaktor + yMin; }

bool TGrafik::ImBild(int px, int py) const
{
    return RandLinks <= px && px <= Breite() - RandRechts && RandOben <= py && py <= Hoehe() - RandUnten;
}

TGrafik::TGitterIndizes TGrafik::XGitter() const
{
    TGitterIndizes g;
    g.teilung = Teilung(Breite(), xFaktor, MinIntervalle, MaxIntervalle);
    g.a = Gestutzt(g.teilung.Index(xMin));
    g.b = Gestutzt(g.teilung.Index(xMax));
    if (XPixel(g.teilung.Wert(g.a)) < RandLinks) ++g.a;
    if (XPixel(g.teilung.Wert(g.b)) > Breite() - RandRechts) --g.b;
    return g;
}

TGrafik::TGitterIndizes TGrafik::YGitter() const
{
    TGitterIndizes g;
    g.teilung = Teilung(Hoehe(), yFaktor, MinIntervalle, MaxIntervalle);
    g.a = Gestutzt(g.teilung.Index(yMin));
    g.b = Gestutzt(g.teilung.Index(yMax));
    if (YPixel(g.teilung.Wert(g.a)) > Hoehe() - RandUnten) ++g.a;
    if (YPixel(g.teilung.Wert(g.b)) < RandOben) --g.b;
    return g;
}

void TGrafik::Gitter(bool mitX)
{
    if (!Image || !(xFaktor > 0) || !(yFaktor > 0)) return;
    const int w = Breite(), h = Hoehe();
    const int textHoehe = Image->TextHoehe();
    if (mitX) {
        const TGitterIndizes g = XGitter();
        for (long long s = g.a; g.b - g.a <= MaxGitterlinien && s <= g.b; ++s) {
            const long double v = g.teilung.Wert(s);
            const int px = XPixel(v);
            Image->Linie(px, h - RandUnten + Strichueberstand, px, RandOben, FarbeSilber, 1);
            XBeschriftung(v, ZahlAlsText(v, 5));
        }
    }
    const TGitterIndizes g = YGitter();
    for (long long s = g.a; g.b - g.a <= MaxGitterlinien && s <= g.b; ++s) {
        const long double v = g.teilung.Wert(s);
        const int py = YPixel(v);
        Image->Linie(RandLinks - Strichueberstand, py, w - RandRechts, py, FarbeSilber, 1);
        const std::string text = ZahlAlsText(v, 5);
        Image->Text(RandLinks - Image->TextBreite(text) - 10, py - textHoehe / 2, text, FarbeSchwarz);
    }
    Geaendert();
}

std::vector<TPunkt> ScheibenPunkte(int px, int py, int d)
{
    std::vector<TPunkt> punkte;
    const int r = d / 2;
    for (int i = 0; i <= r; ++i) punkte.push_back({px, py - i});
    for (int i = 1; i <= r; ++i) {
        punkte.push_back({px + i, py});
        punkte.push_back({px - i, py});
        punkte.push_back({px, py + i});
    }
    for (int j = 1; j <= r; ++j)
        for (int e = 1; e <= r; ++e)
            if (4 * (j * j + e * e) <= d * d) {
                punkte.push_back({px + j, py + e});
                punkte.push_back({px - j, py + e});
                punkte.push_back({px + j, py - e});
                punkte.push_back({px - j, py - e});
            }
    return punkte;
}

void TGrafik::Scheibe(int px, int py, TFarbe farbe, int d)
{
    if (!Image) return;
    for (const TPunkt& p : ScheibenPunkte(px, py, d)) Image->Pixel(p.x, p.y, farbe);
    Geaendert();
}

void TGrafik::Legende(const std::string& text, TFarbe farbe)
{
    if (!Image) return;
    const int h = Hoehe();
    const std::string beschriftung = text + ":";
    Image->Text(LegendeX, h - 20, beschriftung, FarbeSchwarz);
    const int x = LegendeX + Image->TextBreite(beschriftung);
    Image->Rechteck(x + 5, h - 17, x + 15, h - 7, farbe);
    LegendeX = x + 50;
    Geaendert();
}

void TGrafik::ParameterBeschriften(int px, int py, const std::vector<std::string>& zeilen)
{
    if (!Image) return;
    for (const std::string& zeile : zeilen) {
        // A curve that ends at the right edge would have its label cut off: it moves left until it fits.
        Image->Text(std::max(0, std::min(px, Breite() - Image->TextBreite(zeile) - 2)), py, zeile, FarbeSchwarz);
        py += 12;
    }
    Geaendert();
}

void TGrafik::XBeschriftung(long double x, const std::string& text)
{
    if (!Image) return;
    const int px = XPixel(x);
    Image->Text(px - Image->TextBreite(text) / 2, Hoehe() - RandUnten + static_cast<int>(Runde(1.1L * Image->TextHoehe())), text,
                FarbeSchwarz);
    Geaendert();
}

void TGrafik::Linie(int x1, int y1, int x2, int y2, TFarbe farbe)
{
    if (!Image) return;
    Image->Linie(x1, y1, x2, y2, farbe, Strichstaerke);
    Geaendert();
}

void TGrafik::Balken(long double links, long double rechts, long double basis, long double wert, TFarbe farbe)
{
    if (!Image) return;
    const int l = XPixel(links), r = XPixel(rechts), o = YPixel(wert), u = YPixel(basis);
    Image->Rechteck(std::min(l, r), std::min(o, u), std::max(l, r), std::max(o, u), farbe);
    Geaendert();
}

void TGrafik::Geaendert()
{
    if (Image) Image->Geaendert();
}

} // namespace sim

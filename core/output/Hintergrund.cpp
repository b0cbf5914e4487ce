#include "output/Hintergrund.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "output/Bilddatei.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace sim {

namespace {

long double Det(long double ax, long double ay, long double bx, long double by) { return ax * by - ay * bx; }

} // namespace

std::optional<THintergrundAbbildung> THintergrundAbbildung::Aus(const TBackGround& h, int bildHoehe)
{
    const long double H = bildHoehe;
    const long double p0x = h.BottomLeft.x, p0y = H - h.BottomLeft.y;
    const long double p1x = h.BottomRight.x, p1y = H - h.BottomRight.y;
    const long double p2x = h.TopRight.x, p2y = H - h.TopRight.y;
    const long double p3x = h.TopLeft.x, p3y = H - h.TopLeft.y;
    const long double nenner = Det(p1x - p2x, p1y - p2y, p3x - p2x, p3y - p2y);
    if (nenner == 0) return std::nullopt;
    // Weights that put (1, 1) on P2; w0 itself cancels.
    const long double w0 = 11;
    const long double w1 = w0 * Det(p0x - p2x, p0y - p2y, p3x - p2x, p3y - p2y) / nenner;
    const long double w3 = w0 * Det(p1x - p2x, p1y - p2y, p0x - p2x, p0y - p2y) / nenner;
    THintergrundAbbildung a;
    a.p0x_ = w0 * p0x, a.p0y_ = w0 * p0y;
    a.ax_ = w1 * p1x - w0 * p0x, a.ay_ = w1 * p1y - w0 * p0y;
    a.bx_ = w3 * p3x - w0 * p0x, a.by_ = w3 * p3y - w0 * p0y;
    a.w0_ = w0, a.wu_ = w1 - w0, a.wv_ = w3 - w0;
    return a;
}

bool THintergrundAbbildung::Bildpunkt(long double u, long double v, long double& x, long double& y) const
{
    const long double w = w0_ + wu_ * u + wv_ * v;
    if (!(w > 0) && !(w < 0)) return false;
    x = (p0x_ + ax_ * u + bx_ * v) / w;
    y = (p0y_ + ay_ * u + by_ * v) / w;
    return std::isfinite(x) && std::isfinite(y);
}

TBild Entzerren(const TBild& bild, const TBackGround& h, const TGrafik& plot, int breite, int hoehe)
{
    TBild ziel(std::max(breite, 0), std::max(hoehe, 0), FarbeWeiss);
    const auto abbildung = THintergrundAbbildung::Aus(h, bild.Hoehe);
    if (!abbildung || bild.Leer() || !(plot.xFaktor != 0) || !(plot.yFaktor != 0) || h.x2 == h.x1 || h.y2 == h.y1) return ziel;
    // u and v are linear in the pixel column and row; N and W linear in u and v.
    const long double du = 1 / (plot.xFaktor * (h.x2 - h.x1));
    const long double u0 = (plot.xMin - plot.RandLinks / plot.xFaktor - h.x1) / (h.x2 - h.x1);
    for (int j = 0; j < ziel.Hoehe; ++j) {
        const long double y = (hoehe - plot.RandUnten - j) / plot.yFaktor + plot.yMin;
        const long double v = (y - h.y1) / (h.y2 - h.y1);
        TFarbe* zeile = ziel.Zeile(j);
        for (int i = 0; i < ziel.Breite; ++i) {
            long double bx = 0, by = 0;
            if (!abbildung->Bildpunkt(u0 + i * du, v, bx, by)) continue;
            // Beyond these the point lies off the picture anyway; the bound keeps the conversion defined.
            if (std::fabs(bx) > 1e9L || std::fabs(by) > 1e9L) continue;
            const long long sx = Runde(bx), sy = bild.Hoehe - Runde(by);
            if (0 <= sx && sx < bild.Breite && 0 <= sy && sy < bild.Hoehe) zeile[i] = bild.Farbe(static_cast<int>(sx), static_cast<int>(sy));
        }
    }
    return ziel;
}

std::unique_ptr<TBild> HintergrundbildLesen(const std::string& datei)
{
    std::error_code fehler;
    if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) throw EFehler("Hintergrundbild: " + datei + " nicht gefunden");
    return std::make_unique<TBild>(BildLesen(datei));
}

void EckenSetzen(TBackGround& h, int bildBreite, int bildHoehe, int p)
{
    h.TopLeft = {p, p};
    h.TopRight = {bildBreite - p, p};
    h.BottomLeft = {p, bildHoehe - p};
    h.BottomRight = {bildBreite - p, bildHoehe - p};
}

const TPunkt& Ecke(const TBackGround& h, int i)
{
    switch (i) {
    case 0: return h.TopLeft;
    case 1: return h.TopRight;
    case 2: return h.BottomLeft;
    default: return h.BottomRight;
    }
}

TPunkt& Ecke(TBackGround& h, int i) { return const_cast<TPunkt&>(Ecke(static_cast<const TBackGround&>(h), i)); }

int EckeGreifen(const TBackGround& h, long double a, long double b, int griffweite)
{
    const long long x = Runde(a), y = Runde(b);
    for (int i = 0; i < 4; ++i) {
        const TPunkt& p = Ecke(h, i);
        if (std::llabs(x - p.x) < griffweite && std::llabs(y - p.y) < griffweite) return i;
    }
    return -1;
}

} // namespace sim

#include "output/Grafik.h"

#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "output/Hintergrund.h"
#include "output/Strecke.h"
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
    schritte_.clear();
    texte_.clear();
    vollstaendig_ = true;
    Werte = {};
    legendeXAnfang_ = LegendeX;
    if (!Image) return;
    Image->Rechteck(0, 0, Breite() - 1, Hoehe() - 1, FarbeWeiss);
    Geaendert();
}

void TGrafik::Merken(const TSchritt& schritt)
{
    if (!vollstaendig_) return;
    if (schritte_.size() >= MaxSchritte) {
        // Past the bound only the bitmap keeps the picture.
        vollstaendig_ = false;
        std::vector<TSchritt>().swap(schritte_);
        std::vector<std::string>().swap(texte_);
        return;
    }
    schritte_.push_back(schritt);
}

std::int32_t TGrafik::TextMerken(std::string text)
{
    if (!vollstaendig_) return -1;
    texte_.push_back(std::move(text));
    return static_cast<std::int32_t>(texte_.size() - 1);
}

bool TGrafik::Wiederholen()
{
    if (!Image || !vollstaendig_) return false;
    LegendeX = legendeXAnfang_;
    Image->Rechteck(0, 0, Breite() - 1, Hoehe() - 1, FarbeWeiss);
    for (const TSchritt& s : schritte_) Ausfuehren(s);
    Geaendert();
    return true;
}

bool TGrafik::Wiedergeben(TZeichenflaeche& ziel)
{
    if (!vollstaendig_) return false;
    TZeichenflaeche* const image = Image;
    const long double xf = xFaktor, yf = yFaktor;
    const int legendeX = LegendeX;
    Image = &ziel;
    Skalieren();
    const bool ok = Wiederholen();
    Image = image;
    xFaktor = xf, yFaktor = yf;
    LegendeX = legendeX;
    return ok;
}

void TGrafik::Ausfuehren(const TSchritt& s)
{
    switch (s.art) {
    case TSchritt::Gitter: GitterZeichnen(s.zahl != 0); break;
    case TSchritt::Legende: LegendeZeichnen(texte_[static_cast<std::size_t>(s.zahl)], s.farbe); break;
    case TSchritt::Parameter:
        ParameterZeichnen(SchrittX(s) + static_cast<int>(s.c), SchrittY(s) + static_cast<int>(s.d), texte_[static_cast<std::size_t>(s.zahl)]);
        break;
    case TSchritt::XText: XTextZeichnen(s.a, texte_[static_cast<std::size_t>(s.zahl)]); break;
    case TSchritt::Strecke: Image->Linie(XPixel(s.a), YPixel(s.b), XPixel(s.c), YPixel(s.d), s.farbe, s.zahl); break;
    case TSchritt::Punkt: ScheibeZeichnen(SchrittX(s), SchrittY(s), s.farbe, s.zahl); break;
    case TSchritt::Balken: BalkenZeichnen(s.a, s.b, s.c, s.d, s.farbe); break;
    case TSchritt::VerdeckteStrecke: {
        const int x1 = XPixel(s.a), y1 = YPixel(s.b), x2 = XPixel(s.c), y2 = YPixel(s.d);
        if (ImBild(x1, y1) && ImBild(x2, y2)) Image->Linie(x1, y1, x2, y2, s.farbe, s.zahl);
        break;
    }
    case TSchritt::VerdeckterPunkt:
        if (ImBild(XPixel(s.a), YPixel(s.b))) ScheibeZeichnen(XPixel(s.a), YPixel(s.b), s.farbe, s.zahl);
        break;
    case TSchritt::Richtung: RichtungZeichnen(s); break;
    case TSchritt::Pfeil: PfeilZeichnen(s); break;
    }
}

void TGrafik::TWertebereich::Aufnehmen(long double x, long double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (leer) {
        xMin = xMax = x;
        yMin = yMax = y;
        leer = false;
        return;
    }
    xMin = std::min(xMin, x), xMax = std::max(xMax, x);
    yMin = std::min(yMin, y), yMax = std::max(yMax, y);
}

void TGrafik::VerdeckteStrecke(long double x1, long double y1, long double x2, long double y2, TFarbe farbe)
{
    if (!Image) return;
    Merken(TSchritt::Mit(TSchritt::VerdeckteStrecke, x1, y1, x2, y2, farbe, Strichstaerke));
}

void TGrafik::VerdeckterPunkt(long double x, long double y, TFarbe farbe, int d)
{
    if (!Image) return;
    Merken(TSchritt::Bei(TSchritt::VerdeckterPunkt, x, y, farbe, d));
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
    if (!Image) return;
    TSchritt s;
    s.art = TSchritt::Gitter;
    s.zahl = mitX;
    Merken(s);
    GitterZeichnen(mitX);
    Geaendert();
}

void TGrafik::GitterZeichnen(bool mitX)
{
    if (!(xFaktor > 0) || !(yFaktor > 0)) return;
    HintergrundZeichnen();
    const int w = Breite(), h = Hoehe();
    const int textHoehe = Image->TextHoehe();
    if (mitX) {
        const TGitterIndizes g = XGitter();
        for (long long s = g.a; g.b - g.a <= MaxGitterlinien && s <= g.b; ++s) {
            const long double v = g.teilung.Wert(s);
            const int px = XPixel(v);
            Image->Linie(px, h - RandUnten + Strichueberstand, px, RandOben, FarbeSilber, 1);
            XTextZeichnen(v, ZahlAlsText(v, 5));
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
    TSchritt s = TSchritt::Bei(TSchritt::Punkt, px, py, farbe, d);
    s.pixel = true;
    Merken(s);
    ScheibeZeichnen(px, py, farbe, d);
    Geaendert();
}

void TGrafik::Punkt(long double x, long double y, TFarbe farbe, int d)
{
    if (!Image) return;
    Merken(TSchritt::Bei(TSchritt::Punkt, x, y, farbe, d));
    ScheibeZeichnen(XPixel(x), YPixel(y), farbe, d);
    Geaendert();
}

void TGrafik::ScheibeZeichnen(int px, int py, TFarbe farbe, int d)
{
    for (const TPunkt& p : ScheibenPunkte(px, py, d)) Image->Pixel(p.x, p.y, farbe);
}

void TGrafik::Legende(const std::string& text, TFarbe farbe)
{
    if (!Image) return;
    TSchritt s;
    s.art = TSchritt::Legende;
    s.farbe = farbe;
    s.zahl = TextMerken(text);
    Merken(s);
    LegendeZeichnen(text, farbe);
    Geaendert();
}

void TGrafik::LegendeZeichnen(const std::string& text, TFarbe farbe)
{
    const int h = Hoehe();
    const std::string beschriftung = text + ":";
    Image->Text(LegendeX, h - 20, beschriftung, FarbeSchwarz);
    const int x = LegendeX + Image->TextBreite(beschriftung);
    Image->Rechteck(x + 5, h - 17, x + 15, h - 7, farbe);
    LegendeX = x + 50;
}

void TGrafik::ParameterBeschriften(int px, int py, const std::vector<std::string>& zeilen)
{
    TSchritt s;
    s.a = px, s.b = py;
    s.pixel = true;
    Beschriften(s, zeilen);
}

void TGrafik::ParameterBeschriften(long double x, long double y, int dx, int dy, const std::vector<std::string>& zeilen)
{
    TSchritt s;
    s.a = static_cast<double>(x), s.b = static_cast<double>(y), s.c = dx, s.d = dy;
    Beschriften(s, zeilen);
}

void TGrafik::Beschriften(TSchritt s, const std::vector<std::string>& zeilen)
{
    if (!Image) return;
    std::string text;
    for (const std::string& zeile : zeilen) text += zeile + '\n';
    s.art = TSchritt::Parameter;
    s.zahl = TextMerken(text);
    Merken(s);
    ParameterZeichnen(SchrittX(s) + static_cast<int>(s.c), SchrittY(s) + static_cast<int>(s.d), text);
    Geaendert();
}

void TGrafik::ParameterZeichnen(int px, int py, const std::string& zeilen)
{
    for (std::size_t anfang = 0, ende; (ende = zeilen.find('\n', anfang)) != std::string::npos; anfang = ende + 1) {
        const std::string zeile = zeilen.substr(anfang, ende - anfang);
        // A curve that ends at the right edge would have its label cut off: it moves left until it fits.
        Image->Text(std::max(0, std::min(px, Breite() - Image->TextBreite(zeile) - 2)), py, zeile, FarbeSchwarz);
        py += 12;
    }
}

void TGrafik::XBeschriftung(long double x, const std::string& text)
{
    if (!Image) return;
    TSchritt s;
    s.art = TSchritt::XText;
    s.a = static_cast<double>(x);
    s.zahl = TextMerken(text);
    Merken(s);
    XTextZeichnen(x, text);
    Geaendert();
}

void TGrafik::XTextZeichnen(long double x, const std::string& text)
{
    const int px = XPixel(x);
    Image->Text(px - Image->TextBreite(text) / 2, Hoehe() - RandUnten + static_cast<int>(Runde(1.1L * Image->TextHoehe())), text,
                FarbeSchwarz);
}

void TGrafik::Strecke(long double x1, long double y1, long double x2, long double y2, TFarbe farbe)
{
    if (!Image) return;
    Merken(TSchritt::Mit(TSchritt::Strecke, x1, y1, x2, y2, farbe, Strichstaerke));
    Image->Linie(XPixel(x1), YPixel(y1), XPixel(x2), YPixel(y2), farbe, Strichstaerke);
    Geaendert();
}

void TGrafik::Balken(long double links, long double rechts, long double basis, long double wert, TFarbe farbe)
{
    if (!Image) return;
    Merken(TSchritt::Mit(TSchritt::Balken, links, rechts, basis, wert, farbe, 0));
    Werte.Aufnehmen(links, basis);
    Werte.Aufnehmen(rechts, wert);
    BalkenZeichnen(links, rechts, basis, wert, farbe);
    Geaendert();
}

void TGrafik::BalkenZeichnen(long double links, long double rechts, long double basis, long double wert, TFarbe farbe)
{
    const int l = XPixel(links), r = XPixel(rechts), o = YPixel(wert), u = YPixel(basis);
    const int plotLinks = RandLinks, plotRechts = Breite() - RandRechts, plotOben = RandOben, plotUnten = Hoehe() - RandUnten;
    // A bar entirely beside, above or below the plot draws nothing.
    if (std::max(l, r) < plotLinks || std::min(l, r) > plotRechts || std::max(o, u) < plotOben || std::min(o, u) > plotUnten) return;
    Image->Rechteck(std::max(std::min(l, r), plotLinks), std::max(std::min(o, u), plotOben), std::min(std::max(l, r), plotRechts),
                    std::min(std::max(o, u), plotUnten), farbe);
}

void TGrafik::Richtungselement(long double x, long double y, long double m, int laenge, TFarbe farbe)
{
    if (!Image) return;
    // A slope beyond what the record keeps is vertical all the same.
    const TSchritt s = TSchritt::Mit(TSchritt::Richtung, x, y, std::clamp(m, -1e300L, 1e300L), 0, farbe, laenge);
    Merken(s);
    RichtungZeichnen(s);
    Geaendert();
}

void TGrafik::RichtungZeichnen(const TSchritt& s)
{
    const auto versatz = Richtungsversatz(s.c, s.zahl, xFaktor, yFaktor);
    if (!versatz) return;
    const long double px = XPixel(s.a), py = YPixel(s.b);
    const long double dx = static_cast<long double>(versatz->dx), dy = static_cast<long double>(versatz->dy);
    LinieGekappt(px - dx, py + dy, px + dx, py - dy, s.farbe);
}

void TGrafik::Pfeil(long double x, long double y, long double u, long double v, TFarbe farbe)
{
    if (!Image) return;
    // A vector beyond what the record keeps is shortened, keeping its direction: its tip lies far
    // off the image either way.
    if (const long double gross = std::max(std::fabs(u), std::fabs(v)); gross > 1e300L) u *= 1e300L / gross, v *= 1e300L / gross;
    const TSchritt s = TSchritt::Mit(TSchritt::Pfeil, x, y, u, v, farbe, 0);
    Merken(s);
    PfeilZeichnen(s);
    Geaendert();
}

void TGrafik::PfeilZeichnen(const TSchritt& s)
{
    // The tip in pixels without the clamp of XPixel: a long shaft keeps its direction.
    const long double g = std::rint((static_cast<long double>(s.a) + s.c - xMin) * xFaktor + RandLinks);
    const long double h = std::rint(Hoehe() - RandUnten - (static_cast<long double>(s.b) + s.d - yMin) * yFaktor);
    for (const TPixellinie& l : PfeilLinien(XPixel(s.a), YPixel(s.b), g, h)) LinieGekappt(l.x1, l.y1, l.x2, l.y2, s.farbe);
}

void TGrafik::LinieGekappt(long double x1, long double y1, long double x2, long double y2, TFarbe farbe)
{
    TReelleStrecke strecke{x1, y1, x2, y2};
    // A pixel beyond each edge, so that lines leaving the image are drawn up to its border.
    if (!StreckeKappen(strecke, -2, -2, Breite() + 1, Hoehe() + 1)) return;
    Image->Linie(Pixelwert(strecke.x1), Pixelwert(strecke.y1), Pixelwert(strecke.x2), Pixelwert(strecke.y2), farbe, 1);
}

std::optional<TVersatz> Richtungsversatz(long double m, int laenge, long double xFaktor, long double yFaktor)
{
    if (!std::isfinite(m)) return std::nullopt;
    const long double hoch = m * yFaktor;
    if (!std::isfinite(hoch)) return TVersatz{0, (std::signbit(hoch) ? -1 : 1) * static_cast<long long>(laenge)};
    // hypot instead of the root of the squares: m * yFaktor squared may leave the range of numbers.
    const long double w = std::hypot(xFaktor, hoch);
    if (!(w > 0)) return std::nullopt;
    return TVersatz{Runde(laenge * xFaktor / w), Runde(hoch * laenge / w)};
}

std::vector<TPixellinie> PfeilLinien(long double e, long double f, long double g, long double h)
{
    if (!std::isfinite(g) || !std::isfinite(h)) return {};
    const long double o = std::hypot(g - e, h - f);
    if (o < 0.5L) return {};
    const long double E = std::rint(6 * (g - e) / o), F = std::rint(6 * (h - f) / o);
    return {{e, f, g, h}, {g + F - E, h - E - F, g, h}, {g - E - F, h + E - F, g, h}};
}

void TGrafik::HintergrundSetzen(const TBackGround& hintergrund, std::unique_ptr<TBild> bild)
{
    BackGround = hintergrund;
    HintergrundBild = std::move(bild);
    HintergrundNeu = true;
}

void TGrafik::HintergrundEntfernen()
{
    BackGround.ImageFileName.clear();
    HintergrundBild.reset();
    entzerrt_ = TBild();
    entzerrtFuer_ = {};
}

void TGrafik::HintergrundZeichnen()
{
    if (!HatHintergrund()) return;
    const TEntzerrungsstand stand{HintergrundBild.get(), Breite(), Hoehe(), RandLinks, RandUnten, xMin, yMin, xFaktor, yFaktor, BackGround};
    if (HintergrundNeu || !(stand == entzerrtFuer_)) {
        entzerrt_ = Entzerren(*HintergrundBild, BackGround, *this, Breite(), Hoehe());
        entzerrtFuer_ = stand;
    }
    HintergrundNeu = false;
    Image->BildZeichnen(entzerrt_);
}

void TGrafik::Geaendert()
{
    if (Image) Image->Geaendert();
}

} // namespace sim

#include "output/Grapheneditor.h"

#include "base/Dateipfade.h"
#include "base/Massstab.h"
#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "output/Funktionsdatei.h"
#include "output/Strecke.h"
#include "output/Zeichenflaeche.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace sim {

namespace {

constexpr long double Zoomfaktor = 1.5L;

// Rounded to the nearest whole number (ties to even), kept within lo..hi (also for NaN and huge
// values).
int Begrenzt(long double v, int lo, int hi)
{
    if (!(v >= lo)) return lo;
    if (v > hi) return hi;
    return static_cast<int>(Runde(v));
}

} // namespace

TGrapheneditor::TGrapheneditor()
{
    Grafik.xMin = Grafik.yMin = 0;
    Grafik.xMax = Grafik.yMax = 10;
}

void TGrapheneditor::Laden(const std::string& datei)
{
    const std::string endung = datei.size() >= 4 ? datei.substr(datei.size() - 4) : std::string();
    if (endung != ".dat" && endung != ".DAT") throw EFehler(datei + " :Falsches Datei-Format");
    if (DateinameVon(datei) == "*.dat") throw EFehler(datei + " : Keine Daten gewählt");
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) throw EFehler(datei + " : Datei " + datei + " existiert nicht");
    TFunktionsdaten inhalt;
    try {
        inhalt = FunktionsdatenLesen(datei);
    } catch (const EFehler& f) {
        throw EFehler("Lesefehler in Datei " + datei + ": " + f.what());
    }
    if (inhalt.Werte.size() < 2) throw EFehler("weniger als 2 Daten in " + datei);
    if (!(inhalt.xMax > inhalt.xMin)) throw EFehler("In Datei " + datei + " ist xMax nicht größer als xMin");

    Daten = GraphdatenAus(inhalt);
    if (Daten.yMin == Daten.yMax) Daten.yMax = 0.1L;
    Datei = datei;
    Geaendert = false;
    Heiss = {};
    Standardbereich();
}

void TGrapheneditor::Speichern(const std::string& datei)
{
    TFunktionsdaten inhalt;
    inhalt.xMin = Daten.xMin;
    inhalt.xMax = Daten.xMax;
    inhalt.Werte = Daten.Werte;
    FunktionsdatenSchreiben(datei, FunktionsdatenAlsText(inhalt, true));
    Datei = datei;
    Geaendert = false;
}

void TGrapheneditor::Leeren()
{
    Daten = {};
    Geaendert = false;
    PunkteZeigen = false;
    Heiss = {};
    Grafik.Loeschen();
}

void TGrapheneditor::YBereich(long double yMin, long double yMax)
{
    if (yMax > yMin) {
        Grafik.yMin = yMin;
        Grafik.yMax = yMax;
        return;
    }
    // Equal samples (yMax kept at 0.1, maybe below them): a band around the value, wide enough
    // to be a range even for large values.
    const long double breite = std::max(0.1L, std::fabs(yMin) * 1e-3L);
    Grafik.yMin = yMin - breite;
    Grafik.yMax = yMin + breite;
}

void TGrapheneditor::Standardbereich()
{
    if (!HatDaten()) return;
    Grafik.xMin = Daten.xMin;
    Grafik.xMax = Daten.xMax;
    YBereich(Daten.yMin, Daten.yMax);
    Zeichnen();
}

int TGrapheneditor::Index(long double x) const { return Begrenzt((x - Daten.xMin) / Daten.deltaX, 0, Daten.n() - 1); }

void TGrapheneditor::Zeichnen()
{
    if (!Grafik.Image || !HatDaten()) return;
    TGrafik& g = Grafik;
    g.Skalieren();
    g.Loeschen();
    g.Gitter(true);
    const long double h = Daten.deltaX;
    PunkteZeigen = g.XPixel(g.xMin + h) - g.XPixel(g.xMin) > 7;
    // Clipped in real coordinates (the pixel map is linear), so that the picture records real
    // points and redraws at any size.
    const long double links = Rand, oben = Rand, rechts = g.Breite() - Rand, unten = g.Hoehe() - Rand;
    const long double xLinks = g.XWert(Rand), xRechts = g.XWert(g.Breite() - Rand);
    const long double yUnten = g.YWert(g.Hoehe() - Rand), yOben = g.YWert(Rand);
    const auto px = [&](int i) { return (Daten.xMin + i * h - g.xMin) * g.xFaktor + g.RandLinks; };
    const auto py = [&](int i) { return g.Hoehe() - g.RandUnten - (Daten.Werte[static_cast<std::size_t>(i)] - g.yMin) * g.yFaktor; };
    const auto pixel = [](long double v) { return static_cast<int>(Runde(v)); };
    const int von = Index(g.xMin), bis = Index(g.xMax);
    for (int i = von; i < bis; ++i) {
        const auto wert = [&](int k) { return Daten.Werte[static_cast<std::size_t>(k)]; };
        TReelleStrecke s{Daten.xMin + i * h, wert(i), Daten.xMin + (i + 1) * h, wert(i + 1)};
        if (StreckeKappen(s, xLinks, yUnten, xRechts, yOben)) g.Strecke(s.x1, s.y1, s.x2, s.y2, Kurvenfarbe);
    }
    if (!PunkteZeigen) return;
    for (int i = von; i <= bis; ++i) {
        const long double x = px(i), y = py(i);
        if (x >= links && x <= rechts && y >= oben && y <= unten) g.Scheibe(pixel(x), pixel(y), FarbeRot, 3);
    }
}

void TGrapheneditor::Verschieben(TRichtung richtung)
{
    if (!HatDaten()) return;
    TGrafik& g = Grafik;
    const long double h = Daten.deltaX;
    const long double s = Schiebeweite;
    switch (richtung) {
    case TRichtung::Rechts:
    case TRichtung::Links: {
        const bool rechts = richtung == TRichtung::Rechts;
        const long double rest = rechts ? Daten.xMax - g.xMax : g.xMin - Daten.xMin;
        const long double schritt = std::min(std::max(s / g.xFaktor, h), rest);
        // A view already beyond the samples' end does not move back the other way.
        const long double k = std::max(0.0L, std::trunc(schritt / h));
        const long double weg = (rechts ? k : -k) * h;
        g.xMin += weg;
        g.xMax += weg;
        break;
    }
    case TRichtung::Oben:
    case TRichtung::Unten: {
        const long double weg = (richtung == TRichtung::Oben ? s : -s) / g.yFaktor;
        g.yMin += weg;
        g.yMax += weg;
        break;
    }
    }
    Zeichnen();
}

void TGrapheneditor::Zoomen(int px, int py, TZoom zoom)
{
    if (!HatDaten() || zoom == TZoom::Keiner) return;
    TGrafik& g = Grafik;
    const long double x = g.XWert(px), y = g.YWert(py);
    const long double h = Daten.deltaX;
    const auto vielfaches = [h](long double v) { return std::trunc(v / h) * h; };
    const bool xEnger = zoom == TZoom::ExpandX || zoom == TZoom::ZoomIn;
    const bool xWeiter = zoom == TZoom::CompressX || zoom == TZoom::ZoomOut;
    if (xEnger || xWeiter) {
        const long double f = xEnger ? 1 / Zoomfaktor : Zoomfaktor;
        // The limits at whole steps, but never outside the samples; a view narrower than one
        // step keeps the limits it had.
        const long double a = std::max(Daten.xMin, vielfaches(x - (x - g.xMin) * f));
        const long double b = std::min(Daten.xMax, vielfaches(x + (g.xMax - x) * f));
        if (b > a) {
            g.xMin = a;
            g.xMax = b;
        }
    }
    const bool yEnger = zoom == TZoom::ExpandY || zoom == TZoom::ZoomIn;
    const bool yWeiter = zoom == TZoom::CompressY || zoom == TZoom::ZoomOut;
    if (yEnger || yWeiter) {
        const long double f = yEnger ? 1 / Zoomfaktor : Zoomfaktor;
        const long double a = y - (y - g.yMin) * f, b = y + (g.yMax - y) * f;
        if (b > a) {
            g.yMin = a;
            g.yMax = b;
        }
    }
    Zeichnen();
}

void TGrapheneditor::MausBewegt(int px, int py)
{
    Heiss = {};
    if (!PunkteZeigen || !HatDaten() || !(Grafik.xFaktor > 0)) return;
    const int i = Index(Grafik.XWert(px));
    const int spalte = Grafik.XPixel(Daten.xMin + i * Daten.deltaX);
    const int zeile = Grafik.YPixel(Daten.Werte[static_cast<std::size_t>(i)]);
    if (std::abs(px - spalte) < 3 && std::abs(py - zeile) < 3) Heiss = {spalte, i};
}

bool TGrapheneditor::ZiehenMoeglich(int px) const { return Heiss.Index >= 0 && std::abs(px - Heiss.Spalte) < 3; }

int TGrapheneditor::Fallenlassen(int py)
{
    const int i = Heiss.Index;
    if (i < 0 || i >= Daten.n()) return -1;
    const long double y = Grafik.YWert(py);
    Daten.Werte[static_cast<std::size_t>(i)] = y;
    Daten.Erweitern(y);
    Geaendert = true;
    Zeichnen();
    return i;
}

void TGrapheneditor::WertSetzen(int index, long double wert)
{
    if (index < 0 || index >= Daten.n()) return;
    Daten.Werte[static_cast<std::size_t>(index)] = wert;
    // A typed value is an edit like a dragged one: it is offered for saving and stays in range.
    Daten.Erweitern(wert);
    Geaendert = true;
}

int TGrapheneditor::ObersteZeile() const
{
    if (!HatDaten()) return 0;
    return Begrenzt((Grafik.xMin - Daten.xMin) / Daten.deltaX, 0, Daten.n() - 1);
}

std::string TGrapheneditor::Zelle(long double wert)
{
    std::string text = ZahlFest(wert, 6);
    if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
    return text;
}

} // namespace sim

#include "output/Felder.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "model/Dokument.h"
#include "model/befehle/Aenderung.h"
#include "output/Grafikfenster.h"

#include <cmath>

namespace sim {

namespace {

// The grid of a field over the window's plot: (x, y) for i = 0 .. nX, j = 0 .. nY.
template <class F> void Gitterpunkte(const TGrafik& plot, long double deltaX, long double deltaY, F&& punkt)
{
    const int nX = FeldIntervalle(plot.xMin, plot.xMax, deltaX), nY = FeldIntervalle(plot.yMin, plot.yMax, deltaY);
    for (int i = 0; i <= nX; ++i)
        for (int j = 0; j <= nY; ++j) punkt(plot.xMin + i * deltaX, plot.yMin + j * deltaY);
}

TGrafikFenster& Zielfenster(TFensterliste& liste, const std::string& caption, const char* meldung)
{
    TGrafikFenster* ziel = liste.Suchen(caption);
    if (!ziel) throw EFehler(meldung);
    ziel->BereicheAnwenden(false);
    ziel->Grafik.Gitter(true);
    return *ziel;
}

// The attributes of a field element after the first: two blanks between them.
std::string Weiter(std::string_view name, std::string_view wert) { return " " + XmlAttribut(name, wert); }

std::string Farbtext(TFarbe farbe) { return std::to_string(static_cast<std::int32_t>(farbe)); }

void ZahlLesen(const TGespeichertesElement& e, const char* name, long double& wert)
{
    long double v = 0;
    if (TextAlsZahl(e.Attribut(name), v)) wert = v;
}

void GanzzahlLesen(const TGespeichertesElement& e, const char* name, std::int32_t& wert)
{
    std::int32_t v = 0;
    if (TextAlsGanzzahl(e.Attribut(name), v)) wert = v;
}

void FarbeLesen(const TGespeichertesElement& e, TFarbe& farbe)
{
    std::int32_t v = 0;
    if (TextAlsGanzzahl(e.Attribut("Color"), v)) farbe = static_cast<TFarbe>(v);
}

} // namespace

int FeldIntervalle(long double von, long double bis, long double abstand)
{
    if (!(abstand > 0) || !std::isfinite(abstand)) throw EFehler("Der Gitterabstand muss größer als 0 sein.");
    const long double verhaeltnis = (bis - von) / abstand;
    if (!(verhaeltnis < MaxFeldIntervalle + 1))
        throw EFehler("Das Gitter wäre zu fein: höchstens " + std::to_string(MaxFeldIntervalle) + " Abstände je Achse.");
    if (!(verhaeltnis > 0)) return 0;
    // 2.1 / 0.1 is 20.99999... in binary: that is the 21st interval, not the 20th.
    const int n = static_cast<int>(std::trunc(verhaeltnis * (1 + 1e-9L)));
    if (n > MaxFeldIntervalle)
        throw EFehler("Das Gitter wäre zu fein: höchstens " + std::to_string(MaxFeldIntervalle) + " Abstände je Achse.");
    return n;
}

std::string FeldabstandMeldung(long double abstand1, long double abstand2, long double x0, long double x1, long double y0,
                               long double y1)
{
    try {
        FeldIntervalle(x0, x1, abstand1);
        FeldIntervalle(y0, y1, abstand2);
    } catch (const EFehler& e) {
        return e.what();
    }
    return {};
}

bool FensterBereiche(const TGrafikFenster& fenster, long double& x0, long double& x1, long double& y0, long double& y1)
{
    const TGrafik& g = fenster.Grafik;
    x0 = g.xMin, x1 = g.xMax, y0 = g.yMin, y1 = g.yMax;
    long double a = 0, b = 0;
    if (TextAlsZahl(fenster.xMinText, a) && TextAlsZahl(fenster.xMaxText, b) && b > a) x0 = a, x1 = b;
    if (TextAlsZahl(fenster.yMinText, a) && TextAlsZahl(fenster.yMaxText, b) && b > a) y0 = a, y1 = b;
    return x1 > x0 && y1 > y0;
}

std::string RichtungsfeldVariablen(std::string_view term)
{
    return ErsetzeAlle("y", "x2", ErsetzeAlle("t", "x1", ErsetzeAlle("x", "x1", term, true), true), true);
}

std::string VektorfeldVariablen(std::string_view term) { return ErsetzeAlle("y", "x2", ErsetzeAlle("x", "x1", term, true), true); }

namespace {

// The default spacings: a 20th of the built-in window's x range, a 10th of its y range.
template <class T> T Vorgaben(const TFensterliste& liste, int art, long double T::*deltaX)
{
    T feld;
    long double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!liste.Fenster().empty() && FensterBereiche(liste.Eingebaut(art), x0, x1, y0, y1)) {
        feld.*deltaX = (x1 - x0) / 20;
        feld.DeltaY = (y1 - y0) / 10;
    }
    return feld;
}

} // namespace

TRichtungsfeld RichtungsfeldVorgaben(const TFensterliste& liste) { return Vorgaben(liste, FensterZeit, &TRichtungsfeld::DeltaT); }

TVektorfeld VektorfeldVorgaben(const TFensterliste& liste) { return Vorgaben(liste, FensterXY, &TVektorfeld::DeltaX); }

void RichtungsfeldZeichnen(const TRichtungsfeld& feld, TFensterliste& liste, const TKonstantentabelle& konstanten)
{
    try {
        TGrafik& plot = Zielfenster(liste, feld.Grafik, "keine gültige Zeit-Grafik ausgewählt").Grafik;
        const TTermZeiger f = LiesTerm(feld.TermString, konstanten);
        TArgumente x{};
        Gitterpunkte(plot, feld.DeltaT, feld.DeltaY, [&](long double t, long double y) {
            x[1] = t, x[2] = y;
            bool ok = true;
            const long double m = f->Auswerten(x, ok);
            // Where f is undefined or beyond any number the point stays empty.
            if (!ok || !std::isfinite(m)) return;
            plot.Punkt(t, y, feld.Color, 4);
            plot.Richtungselement(t, y, m, feld.Laenge, feld.Color);
        });
    } catch (const std::exception& fehler) {
        throw EFehler::Erweitert(fehler, "im Richtungsfeld-Formular");
    }
}

void VektorfeldZeichnen(TVektorfeld& feld, TFensterliste& liste, const TKonstantentabelle& konstanten)
{
    try {
        TGrafik& plot = Zielfenster(liste, feld.Grafik, "keine gültige xy-Grafik ausgewählt").Grafik;
        feld.TermString1 = VektorfeldVariablen(feld.TermString1);
        feld.TermString2 = VektorfeldVariablen(feld.TermString2);
        const TTermZeiger f1 = LiesTerm(feld.TermString1, konstanten);
        const TTermZeiger f2 = LiesTerm(feld.TermString2, konstanten);
        TArgumente a{};
        Gitterpunkte(plot, feld.DeltaX, feld.DeltaY, [&](long double x, long double y) {
            a[1] = x, a[2] = y;
            bool ok1 = true, ok2 = true;
            const long double u = f1->Auswerten(a, ok1), v = f2->Auswerten(a, ok2);
            if (!ok1 || !ok2 || !std::isfinite(u) || !std::isfinite(v)) return;
            plot.Punkt(x, y, feld.Color, 4);
            plot.Pfeil(x, y, u, v, feld.Color);
        });
    } catch (const std::exception& fehler) {
        throw EFehler::Erweitert(fehler, "im Vektorfeld-Formular");
    }
}

TFelder::TFelder(TSchaltung& schaltung) : schaltung_(schaltung) { schaltung.Beobachten(this); }

void TFelder::FelderZeichnen()
{
    TFensterliste& liste = Fensterliste(schaltung_);
    if (Richtungsfeld.Aktiv) RichtungsfeldZeichnen(Richtungsfeld, liste, schaltung_.Konstantentabelle);
    if (Vektorfeld.Aktiv) VektorfeldZeichnen(Vektorfeld, liste, schaltung_.Konstantentabelle);
}

void TFelder::AllesGeloescht()
{
    Richtungsfeld = {};
    Vektorfeld = {};
}

void TFelder::FensterGeschlossen(const std::string& caption)
{
    if (Richtungsfeld.Grafik == caption) Richtungsfeld.Grafik = TFensterliste::EingebauteCaption(FensterZeit);
    if (Vektorfeld.Grafik == caption) Vektorfeld.Grafik = TFensterliste::EingebauteCaption(FensterXY);
}

void TFelder::FensterUmbenannt(const std::string& alt, const std::string& neu)
{
    if (Richtungsfeld.Grafik == alt) Richtungsfeld.Grafik = neu;
    if (Vektorfeld.Grafik == alt) Vektorfeld.Grafik = neu;
}

TFelder& Felder(TSchaltung& schaltung) { return schaltung.Teile.Holen<TFelder>(); }

namespace {

// Allowed during a run too: a run reads the fields at its start only.
template <class T> bool FeldSetzen(TDokument& dokument, const T& neu, T TFelder::*feld, const char* name)
{
    const T alt = Felder(dokument.Schaltung()).*feld;
    if (alt == neu) return false;
    return dokument.Ausfuehren(std::make_unique<TAenderung>(
        name, [neu, feld](TDokument& d) { Felder(d.Schaltung()).*feld = neu; },
        [alt, feld](TDokument& d) { Felder(d.Schaltung()).*feld = alt; }, std::string(), true));
}

} // namespace

bool RichtungsfeldSetzen(TDokument& dokument, const TRichtungsfeld& feld)
{
    return FeldSetzen(dokument, feld, &TFelder::Richtungsfeld, "Richtungsfeld");
}

bool VektorfeldSetzen(TDokument& dokument, const TVektorfeld& feld)
{
    return FeldSetzen(dokument, feld, &TFelder::Vektorfeld, "Vektorfeld");
}

void FelderSchreiben(const TFelder& felder, std::vector<std::string>& zeilen)
{
    if (const TRichtungsfeld& r = felder.Richtungsfeld; r.BenutzerDefiniert)
        zeilen.push_back("<RichtungsFeld" + XmlAttribut("BenutzerDefiniert", "1") + Weiter("Aktiv", r.Aktiv ? "1" : "0") +
                         Weiter("DeltaT", ZahlAlsText(r.DeltaT)) + Weiter("DeltaY", ZahlAlsText(r.DeltaY)) +
                         Weiter("Laenge", std::to_string(r.Laenge)) + Weiter("Color", Farbtext(r.Color)) +
                         Weiter("TermString", r.TermString) + Weiter("Grafik", r.Grafik) + "/>");
    if (const TVektorfeld& v = felder.Vektorfeld; v.BenutzerDefiniert)
        zeilen.push_back("<VektorFeld" + XmlAttribut("BenutzerDefiniert", "1") + Weiter("Aktiv", v.Aktiv ? "1" : "0") +
                         Weiter("DeltaX", ZahlAlsText(v.DeltaX)) + Weiter("DeltaY", ZahlAlsText(v.DeltaY)) +
                         Weiter("Color", Farbtext(v.Color)) + Weiter("TermString1", v.TermString1) +
                         Weiter("TermString2", v.TermString2) + Weiter("Grafik", v.Grafik) + "/>");
}

void FeldLesen(TFelder& felder, const TGespeichertesElement& e)
{
    if (e.Name() == "RichtungsFeld") {
        TRichtungsfeld& r = felder.Richtungsfeld;
        r.BenutzerDefiniert = e.Attribut("BenutzerDefiniert") == "1";
        r.Aktiv = e.Attribut("Aktiv") == "1";
        ZahlLesen(e, "DeltaT", r.DeltaT);
        ZahlLesen(e, "DeltaY", r.DeltaY);
        std::int32_t laenge = r.Laenge;
        GanzzahlLesen(e, "Laenge", laenge);
        r.Laenge = laenge;
        FarbeLesen(e, r.Color);
        if (e.HatAttribut("TermString")) r.TermString = RichtungsfeldVariablen(e.Attribut("TermString"));
        if (e.HatAttribut("Grafik")) r.Grafik = e.Attribut("Grafik");
    } else if (e.Name() == "VektorFeld") {
        TVektorfeld& v = felder.Vektorfeld;
        v.BenutzerDefiniert = e.Attribut("BenutzerDefiniert") == "1";
        v.Aktiv = e.Attribut("Aktiv") == "1";
        ZahlLesen(e, "DeltaX", v.DeltaX);
        ZahlLesen(e, "DeltaY", v.DeltaY);
        FarbeLesen(e, v.Color);
        if (e.HatAttribut("TermString1")) v.TermString1 = VektorfeldVariablen(e.Attribut("TermString1"));
        if (e.HatAttribut("TermString2")) v.TermString2 = VektorfeldVariablen(e.Attribut("TermString2"));
        if (e.HatAttribut("Grafik")) v.Grafik = e.Attribut("Grafik");
    }
}

} // namespace sim

#include "output/Haupttabelle.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "model/Elementtypen.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "output/Parameterlaeufe.h"
#include "output/Tabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sim {

void TTabellenfeld::SetzeText(const std::string& text)
{
    if (text_ == text) return;
    text_ = text;
    if (Geaendert) Geaendert(text_);
}

THaupttabelle::THaupttabelle() : Gitter(2, 1000) { Zuruecksetzen(); }

// It lives as long as the circuit, so it never needs to stop observing it.
THaupttabelle::THaupttabelle(TSchaltung& schaltung) : THaupttabelle() { schaltung.Beobachten(this); }

void THaupttabelle::Zuruecksetzen()
{
    Gitter.Clear();
    Gitter.SetColCount(2);
    Gitter.SetRowCount(1000);
    Gitter.SetFixedRows(1);
    Gitter.SetDefaultColWidth(100);
    Gitter.SetColWidth(0, 50);
    Gitter.SetTopRow(0);
    Breite = 225;
    Hoehe = 400;
    TriggerEdit.SetzeText("1");
    TabelleTMinEdit.SetzeText("0");
    TabelleTMaxEdit.SetzeText("10");
    Automatisch = true;
    KopfZeilen = Laeufe = Zeilenzaehler = 0;
    Schrittweite = 1;
    tMin = 0;
    tMax = 10;
}

THaupttabelle& Haupttabelle(TSchaltung& schaltung) { return schaltung.Teile.Holen<THaupttabelle>(); }

void THaupttabelle::SetzeBreite(int breite)
{
    Breite = breite;
    if (BreiteGeaendert) BreiteGeaendert();
}

void THaupttabelle::SetzeAutomatisch(bool an, const std::string& tAnfang, const std::string& tEnde)
{
    Automatisch = an;
    if (an) ZeitbereichFolgen(tAnfang, tEnde);
    if (AutomatischGeaendert) AutomatischGeaendert();
}

void THaupttabelle::ZeitbereichFolgen(const std::string& tAnfang, const std::string& tEnde)
{
    if (!Automatisch) return;
    TabelleTMinEdit.SetzeText(tAnfang);
    TabelleTMaxEdit.SetzeText(tEnde);
}

void THaupttabelle::KopfzeilenAnwenden() { Gitter.SetFixedRows(KopfZeilen + 1); }

namespace {

struct TFilter {
    int Schrittweite;
    long double tMin, tMax;
};

TFilter FilterLesen(THaupttabelle& h)
{
    const std::int32_t schritt = StrAlsGanzzahl(h.TriggerEdit.Text());
    return {schritt == 0 ? 1 : schritt, LiesZahl(h.TabelleTMinEdit), LiesZahl(h.TabelleTMaxEdit)};
}

// The rows the preparation reckons for the tabulated steps within tMin..tMax.
long long GeplanteZeilen(const TFilter& f, long double deltaT)
{
    const long double schritte = (f.tMax - f.tMin) / (f.Schrittweite * deltaT);
    // A zero step width or an empty range leaves the two rows of the header and the start.
    const long long zeilen = std::isfinite(schritte) ? Runde(schritte) + 2 : 2;
    return std::clamp<long long>(zeilen, 2, THaupttabelle::MaxZeilen);
}

// The steps a run of `schritte` steps tabulates: every Schrittweite-th whose time (computed as
// TTabelle::Clock does) lies within tMin..tMax. The time is monotonic in the step, so those
// steps are one range, found by bisection.
long long TabellierteSchritte(const TFilter& f, int schritte, long double tAnfang, long double deltaT)
{
    const long long weite = std::llabs(static_cast<long long>(f.Schrittweite));
    const long long k = schritte / weite; // the steps k * weite for k = 1..k
    if (k == 0) return 0;
    const auto zeit = [&](long long i) { return static_cast<int>(i * weite) * deltaT + tAnfang; };
    const bool steigend = zeit(k) >= zeit(1);
    // The first i in [von, bis + 1] for which `gilt` holds, `gilt` false then true.
    const auto erstes = [](long long von, long long bis, auto&& gilt) {
        ++bis;
        while (von < bis) {
            const long long mitte = von + (bis - von) / 2;
            if (gilt(mitte)) {
                bis = mitte;
            } else {
                von = mitte + 1;
            }
        }
        return von;
    };
    const auto drin = [&](long long i) { return zeit(i) >= f.tMin && zeit(i) <= f.tMax; };
    // Rising times enter the range at tMin and leave it after tMax, falling ones the other way.
    const long long anfang = erstes(1, k, [&](long long i) { return steigend ? zeit(i) >= f.tMin : zeit(i) <= f.tMax; });
    if (anfang > k || !drin(anfang)) return 0;
    const long long ende = erstes(anfang, k, [&](long long i) { return !drin(i); });
    return ende - anfang;
}

} // namespace

TTabellenmass THaupttabelle::MassNachLauf(TSchaltung& schaltung, long double tAnfang, long double tEnde, long double deltaT)
{
    int tabellen = 0;
    for (const auto& e : schaltung.Elemente())
        if (dynamic_cast<const TTabelle*>(e.get())) ++tabellen;
    if (tabellen == 0) return {Gitter.RowCount(), Gitter.ColCount()};

    const TFilter filter = FilterLesen(*this);
    const TParameterlaeufe laeufe = ParameterLaeufe(schaltung);
    const long long kopf = static_cast<long long>(laeufe.Namen.size());
    long long zeilen = std::max(GeplanteZeilen(filter, deltaT), kopf + 2);
    // A run that tabulates more steps adds a row per step, up to MaxZeilen; deltaT 0 ends the
    // run before its steps.
    if (deltaT != 0) {
        const long long schritte = TabellierteSchritte(filter, TSimulationslauf::Schrittzahl(tAnfang, tEnde, deltaT), tAnfang, deltaT);
        zeilen = std::max(zeilen, std::min<long long>(kopf + 2 + schritte, MaxZeilen));
    }
    return {zeilen, 2 + static_cast<long long>(laeufe.Laeufe()) * tabellen};
}

void THaupttabelle::Vorbereiten(TSchaltung& schaltung)
{
    // 1. Rows for the tabulated steps within tMin..tMax.
    const TFilter filter = FilterLesen(*this);
    Schrittweite = filter.Schrittweite;
    tMin = filter.tMin;
    tMax = filter.tMax;
    const long double deltaT =
        schaltung.Dokument() ? FeldLesen(schaltung.Dokument()->Laufeinstellungen(), TLauffeld::deltaT,
                                         [&schaltung](TLauffeld feld) { schaltung.FeldFokussieren(feld); })
                             : schaltung.Lauf.deltaT;
    const long long zeilen = GeplanteZeilen(filter, deltaT);

    // The cells stay: a table shown again after a run keeps its values until a run overwrites them.
    TStringGridExt::TSammeln sammeln(Gitter);
    Gitter.SetRowCount(static_cast<int>(zeilen));

    // 2. The sweep's parameters: constants with more than one value.
    const TParameterlaeufe laeufe = ParameterLaeufe(schaltung);
    KopfZeilen = static_cast<int>(laeufe.Namen.size());
    if (Gitter.RowCount() < KopfZeilen + 2) Gitter.SetRowCount(KopfZeilen + 2);
    for (int i = 0; i < KopfZeilen; ++i) Gitter.SetCells(0, i, laeufe.Namen[static_cast<std::size_t>(i)]);

    // 3. One column per table block and parameter combination, in the order the runs take.
    std::vector<const TTabelle*> tabellen;
    for (const auto& e : schaltung.Elemente())
        if (const auto* t = dynamic_cast<const TTabelle*>(e.get())) tabellen.push_back(t);
    const int n = static_cast<int>(tabellen.size());
    Laeufe = laeufe.Laeufe();
    // The grid keeps every cell: a long run tabulated for many runs and table blocks is refused
    // before it is made.
    const long long spalten = 2 + static_cast<long long>(Laeufe) * n;
    if (spalten * Gitter.RowCount() > MaxZellen)
        throw EFehler("Die Tabelle hätte " + std::to_string(Gitter.RowCount()) + " Zeilen und " + std::to_string(spalten) +
                      " Spalten, höchstens " + std::to_string(MaxZellen) + " Zellen sind möglich");
    Gitter.SetColCount(static_cast<int>(spalten));
    for (int r = 0; r < Laeufe; ++r)
        for (int i = 0; i < KopfZeilen; ++i)
            Gitter.SetCells(2 + r * n, i, laeufe.Werte[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)]);

    // 4. and 5. Width and title row.
    SetzeBreite(std::min(Gitter.ColCount() * Gitter.DefaultColWidth + 30, TabBreite - 20));
    Gitter.SetCells(0, KopfZeilen, "SchrittNr");
    Gitter.SetCells(1, KopfZeilen, "t");
    for (const TTabelle* t : tabellen)
        for (int r = 1; r <= Laeufe; ++r) Gitter.SetCells((r - 1) * n + t->ErsteSpalte(), KopfZeilen, t->TypLabel.Bezeichner);
}

} // namespace sim

#include "output/BalkenGrafikFenster.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "model/Schaltung.h"
#include "output/BalkenGraph.h"
#include "output/Parameterlaeufe.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int SpalteBedingung = 0, SpalteLegende = 1;
constexpr int ErgebnisBreite = 70;

// The class table's first layout: 3 columns, 101 rows, the title row, no cells.
void Grundform(TStringGridExt& t)
{
    TStringGridExt::TSammeln sammeln(t);
    t.Clear();
    t.SetColCount(3);
    t.SetRowCount(101);
    t.SetFixedRows(1);
    t.SetColWidth(0, 200);
    t.SetColWidth(1, 50);
    t.SetColWidth(2, ErgebnisBreite);
    t.SetCells(0, 0, "Zählbedingung");
    t.SetCells(1, 0, "Legende");
    t.SetCells(2, 0, "Häufigkeit");
}

} // namespace

TBalkenGrafikFenster::TBalkenGrafikFenster(std::string caption) : TGrafikFenster(FensterBalken, std::move(caption))
{
    Grundform(Tabelle);
}

void TBalkenGrafikFenster::BereicheAnwenden(bool loeschen)
{
    TGrafikFenster::BereicheAnwenden(loeschen);
    KlassenUebersetzen();
}

void TBalkenGrafikFenster::NeuZeichnen()
{
    BereicheAnwenden(true);
    Grafik.Gitter(Modus == BalkenZeitwert);
    // In mode 0 the x axis is time: class legends there would be written over its numbers.
    if (Modus != BalkenZeitwert) KlassenLegenden();
}

void TBalkenGrafikFenster::Zuruecksetzen()
{
    Grundform(Tabelle);
    SetzeBreite(StandardBreite);
    KopfZeilen = Laeufe = AnzahlBalkenGraphen = 0;
    TGrafikFenster::Zuruecksetzen();
}

int TBalkenGrafikFenster::LetzteKlasse() const
{
    for (int r = Tabelle.RowCount() - 1; r > KopfZeilen; --r)
        if (!Tabelle.Cells(SpalteBedingung, r).empty()) return r - KopfZeilen;
    return 0;
}

void TBalkenGrafikFenster::KlassenUebersetzen()
{
    AnzahlKlassen = LetzteKlasse();
    Bedingungen.clear();
    if (Modus == BalkenZeitwert) return;
    Bedingungen.resize(static_cast<std::size_t>(AnzahlKlassen));
    for (int i = 1; i <= AnzahlKlassen; ++i) {
        const std::string& text = Tabelle.Cells(SpalteBedingung, KopfZeilen + i);
        // An empty row between classes counts nothing.
        if (!text.empty()) Bedingungen[static_cast<std::size_t>(i - 1)] = LiesTerm(ErsetzeAlle("x", "x1", text, true), *Konstanten);
    }
}

bool TBalkenGrafikFenster::Zaehlt(int klasse, long double x) const
{
    if (klasse < 1 || klasse > static_cast<int>(Bedingungen.size())) return false;
    const TTerm* bedingung = Bedingungen[static_cast<std::size_t>(klasse - 1)].get();
    if (!bedingung) return false;
    TArgumente argumente{};
    argumente[1] = x;
    bool ok = false;
    const long double wert = bedingung->Auswerten(argumente, ok);
    return ok && wert == 1;
}

void TBalkenGrafikFenster::KlassenLegenden()
{
    for (int i = 1; i <= AnzahlKlassen; ++i) {
        const std::string& text = Tabelle.Cells(SpalteLegende, KopfZeilen + i);
        if (!text.empty()) Grafik.XBeschriftung(i + 0.5L, text);
    }
}

TBalkenGraph* TBalkenGrafikFenster::ErsterBalkenGraph(const TSchaltung& schaltung) const
{
    for (const auto& e : schaltung.Elemente())
        if (auto* b = dynamic_cast<TBalkenGraph*>(e.get()); b && b->Fenster == this) return b;
    return nullptr;
}

void TBalkenGrafikFenster::TabelleVorbereiten(TSchaltung& schaltung, bool ergebnisseBehalten)
{
    TStringGridExt::TSammeln sammeln(Tabelle);

    // 1. and 2. The rows below the title row are kept aside (conditions and legends, the results
    // too when asked), and the grid is emptied. A copy of its own: the program-wide copy buffer
    // belongs to the user.
    const TStringGridExt::TAusdehnung benutzt = Tabelle.MaxColRow();   // 1-based
    const int spalten = ergebnisseBehalten ? benutzt.Spalten : SpalteLegende + 1;
    std::vector<std::vector<std::string>> klassen;
    for (int r = KopfZeilen + 1; r < benutzt.Zeilen; ++r) {
        klassen.emplace_back();
        for (int s = 0; s < spalten; ++s) klassen.back().push_back(Tabelle.Cells(s, r));
    }
    Tabelle.Clear();

    // 3. The sweep's parameters above the title row.
    const TParameterlaeufe laeufe = ParameterLaeufe(schaltung);
    KopfZeilen = static_cast<int>(laeufe.Namen.size());
    const int zeilen = KopfZeilen + 1 + static_cast<int>(klassen.size());
    if (Tabelle.RowCount() < zeilen + 1) Tabelle.SetRowCount(zeilen + 1);
    for (int i = 0; i < KopfZeilen; ++i) Tabelle.SetCells(0, i, laeufe.Namen[static_cast<std::size_t>(i)]);

    // The window's bar-graph blocks, in circuit order, take the columns from 2 on: blocks that
    // were deleted or moved to another window leave no gaps.
    std::vector<TBalkenGraph*> graphen;
    for (const auto& e : schaltung.Elemente())
        if (auto* b = dynamic_cast<TBalkenGraph*>(e.get()); b && b->Fenster == this) {
            b->ErsteSpalte = 2 + static_cast<int>(graphen.size());
            graphen.push_back(b);
        }
    AnzahlBalkenGraphen = static_cast<int>(graphen.size());
    const int n = AnzahlBalkenGraphen;

    // 4. One set of columns per run, the parameter values of the run in its first column.
    Laeufe = laeufe.Laeufe();
    Tabelle.SetColCount(2);
    Tabelle.SetColCount(2 + Laeufe * n);
    // Result columns as wide as a frequency needs in the window's font (at least the first one's 70).
    const int ergebnisbreite = std::max(ErgebnisBreite, Zellbreite("  0.000000") + 10);
    for (int s = 2; s < Tabelle.ColCount(); ++s) Tabelle.SetColWidth(s, ergebnisbreite);
    if (n > 0)
        for (int r = 0; r < Laeufe; ++r)
            for (int i = 0; i < KopfZeilen; ++i)
                Tabelle.SetCells(2 + r * n, i, laeufe.Werte[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)]);

    // 5. The blocks' names over their columns.
    for (const TBalkenGraph* b : graphen)
        for (int r = 1; r <= Laeufe; ++r) Tabelle.SetCells((r - 1) * n + b->ErsteSpalte, KopfZeilen, b->TypLabel.Bezeichner);

    // 6. Fixed rows and width.
    Tabelle.SetFixedRows(KopfZeilen + 1);
    int summe = 30;
    for (int s = 0; s < Tabelle.ColCount(); ++s) summe += Tabelle.ColWidth(s);
    SetzeBreite(std::min(summe, TabellenPlatz));

    // 7. Title cells and the classes back below them.
    Tabelle.SetCells(SpalteBedingung, KopfZeilen, "Zählbedingung B(x)");
    Tabelle.SetCells(SpalteLegende, KopfZeilen, "Legende");
    for (std::size_t i = 0; i < klassen.size(); ++i)
        for (std::size_t s = 0; s < klassen[i].size(); ++s)
            Tabelle.SetCells(static_cast<int>(s), KopfZeilen + 1 + static_cast<int>(i), klassen[i][s]);
    AnzahlKlassen = LetzteKlasse();
}

void TBalkenGrafikFenster::AssistentAnwenden()
{
    const long long von = Runde(Lies("kVonEdit", kVonText));
    const long long bis = Runde(Lies("kBisEdit", kBisText));
    if (bis < von) return;
    const int anzahl = static_cast<int>(std::min<long long>(bis - von + 1, MaxKlassen));
    TStringGridExt::TSammeln sammeln(Tabelle);
    if (Tabelle.RowCount() < KopfZeilen + 1 + anzahl) Tabelle.SetRowCount(KopfZeilen + 1 + anzahl);
    for (int j = 0; j < anzahl; ++j) {
        const std::string k = std::to_string(von + j);
        const int zeile = KopfZeilen + 1 + j;
        Tabelle.SetCells(SpalteBedingung, zeile, ErsetzeAlle("k", k, BxText, false));
        try {
            const TTermZeiger legende = LiesTerm(ErsetzeAlle("k", k, LText, false), *Konstanten);
            bool ok = false;
            const long double wert = legende->Auswerten(TArgumente{}, ok);
            if (ok) Tabelle.SetCells(SpalteLegende, zeile, ZahlAlsText(wert));
        } catch (const EFehler&) {
            // A legend that does not parse stays as it was.
        }
    }
}

void TBalkenGrafikFenster::SpaltenbreiteAnpassen() { SetzeBreite(Tabelle.ColCount() * Tabelle.DefaultColWidth + 30); }

void TBalkenGrafikFenster::SetzeBreite(int breite)
{
    TabellenBreite = breite;
    if (TabellenbreiteGeaendert) TabellenbreiteGeaendert();
}

std::vector<std::string> TBalkenGrafikFenster::Klassenzeilen() const
{
    std::vector<std::string> zeilen;
    // Every row up to the last class, empty ones too: the classes after a gap keep their places.
    const int letzte = KopfZeilen + LetzteKlasse();
    for (int r = KopfZeilen + 1; r <= letzte; ++r)
        zeilen.push_back(Tabelle.Cells(SpalteBedingung, r) + ";" + Tabelle.Cells(SpalteLegende, r));
    return zeilen;
}

void TBalkenGrafikFenster::KlassenzeilenSetzen(const std::vector<std::string>& zeilen)
{
    TStringGridExt::TSammeln sammeln(Tabelle);
    for (int r = KopfZeilen + 1; r < Tabelle.RowCount(); ++r) {
        Tabelle.SetCells(SpalteBedingung, r, "");
        Tabelle.SetCells(SpalteLegende, r, "");
    }
    const int noetig = KopfZeilen + 1 + static_cast<int>(zeilen.size());
    if (Tabelle.RowCount() < noetig) Tabelle.SetRowCount(noetig);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Legends are numbers or short words; a ";" inside a condition stays with the condition.
        const std::size_t trenner = zeilen[i].rfind(';');
        const int r = KopfZeilen + 1 + static_cast<int>(i);
        Tabelle.SetCells(SpalteBedingung, r, zeilen[i].substr(0, trenner));
        Tabelle.SetCells(SpalteLegende, r, trenner == std::string::npos ? "" : zeilen[i].substr(trenner + 1));
    }
    AnzahlKlassen = LetzteKlasse();
}

} // namespace sim

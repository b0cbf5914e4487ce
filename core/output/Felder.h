#pragma once
// Direction and vector fields drawn into graphics windows before the curves of a run: the
// direction field of y' = f(t, y) as short line elements of slope f at grid points of a time
// window, the vector field of x' = f1(x, y), y' = f2(x, y) as arrows at grid points of an xy
// window. Their settings are a part of the document: saved in the model file, changed by
// commands, drawn at the start of every run with "Grafik immer neu" when active.

#include "model/Element.h"
#include "model/Gespeichert.h"
#include "model/Schaltung.h"
#include "model/Teile.h"

#include <string>
#include <string_view>
#include <vector>

namespace sim {

class TFensterliste;
class TGrafikFenster;
class TKonstantentabelle;

struct TRichtungsfeld {
    bool BenutzerDefiniert = false;   // confirmed with OK, or read from a model
    bool Aktiv = false;               // drawn before every start
    long double DeltaT = 0.5L, DeltaY = 1;
    int Laenge = 20;                  // pixels to each side of a grid point
    TFarbe Color = 0;
    std::string TermString = "f(t,x) bzw. f(x,y)";   // with t, x as x1 and y as x2 once confirmed
    std::string Grafik = "Zeit-Grafik";
    bool operator==(const TRichtungsfeld&) const = default;
};

struct TVektorfeld {
    bool BenutzerDefiniert = false;
    bool Aktiv = false;
    long double DeltaX = 0.5L, DeltaY = 1;
    TFarbe Color = 0;
    std::string TermString1 = "f1(x,y)", TermString2 = "f2(x,y)";   // as typed until first drawn
    std::string Grafik = "xy-Grafik";
    bool operator==(const TVektorfeld&) const = default;
};

// More grid intervals than this along an axis are refused: the field would take minutes to draw
// and cover the plot in ink.
inline constexpr int MaxFeldIntervalle = 500;

// The last grid index along an axis from `von` to `bis` in steps of `abstand`: trunc of the ratio,
// with a tolerance for a ratio that falls a rounding error short of an integer. Raises EFehler
// for a step that is not positive or a grid beyond MaxFeldIntervalle.
int FeldIntervalle(long double von, long double bis, long double abstand);
// The message a field's spacing gets in a window with those ranges; empty when it fits.
std::string FeldabstandMeldung(long double abstand1, long double abstand2, long double x0, long double x1, long double y0,
                               long double y1);
// The ranges the window's fields show (its range texts; the plot's ranges where a text is no
// number). False when neither gives a range.
bool FensterBereiche(const TGrafikFenster& fenster, long double& x0, long double& x1, long double& y0, long double& y1);

// The field formulas with their variables as the terms read them: t and x become x1, y becomes
// x2 (direction field); x becomes x1, y becomes x2 (vector field). Whole words only.
std::string RichtungsfeldVariablen(std::string_view term);
std::string VektorfeldVariablen(std::string_view term);

// The settings a window shows before the user confirmed it (SetzeDefaultWerte): spacings from
// the ranges of the built-in time or xy window, the rest as a new field has it.
TRichtungsfeld RichtungsfeldVorgaben(const TFensterliste& liste);
TVektorfeld VektorfeldVorgaben(const TFensterliste& liste);

// Draws the field into its window (the first in the list with the caption `Grafik`): ranges
// applied, grid drawn, then a disc and a line element or arrow at every grid point where the
// formulas are defined and finite. Errors raise EFehler with " im Richtungsfeld-Formular" or
// "im Vektorfeld-Formular" after LF CR. The vector field keeps its formulas with x1 and x2 from
// then on.
void RichtungsfeldZeichnen(const TRichtungsfeld& feld, TFensterliste& liste, const TKonstantentabelle& konstanten);
void VektorfeldZeichnen(TVektorfeld& feld, TFensterliste& liste, const TKonstantentabelle& konstanten);

// The two fields of a document. It draws the active ones when the circuit starts a run with
// "Grafik immer neu", and forgets them with the model.
class TFelder : public TTeil, public TSchaltungsbeobachter {
public:
    // It lives as long as the circuit, so it never needs to stop observing it.
    explicit TFelder(TSchaltung& schaltung);
    TRichtungsfeld Richtungsfeld;
    TVektorfeld Vektorfeld;

    void FelderZeichnen() override;
    void AllesGeloescht() override;

    // A window was closed: fields drawing into it turn to the built-in window of its kind.
    void FensterGeschlossen(const std::string& caption);
    // A window was renamed: fields drawing into it follow.
    void FensterUmbenannt(const std::string& alt, const std::string& neu);

private:
    TSchaltung& schaltung_;
};
TFelder& Felder(TSchaltung& schaltung);

class TDokument;
// The fields' dialogs confirmed: one undoable edit each; false when nothing changed (or the
// document refused, during a run).
bool RichtungsfeldSetzen(TDokument& dokument, const TRichtungsfeld& feld);
bool VektorfeldSetzen(TDokument& dokument, const TVektorfeld& feld);

// The settings section's elements "RichtungsFeld" and "VektorFeld" of the fields the user
// defined; and reading one of them into the fields.
void FelderSchreiben(const TFelder& felder, std::vector<std::string>& zeilen);
void FeldLesen(TFelder& felder, const TGespeichertesElement& element);

} // namespace sim

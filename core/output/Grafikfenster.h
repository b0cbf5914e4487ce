#pragma once
// The graphics windows as data: kind, caption, the four range texts, the plot, and the program's
// ordered window list (the three built-in windows first). The app shows each window; graph blocks
// find theirs by caption.

#include "base/LiesZahl.h"
#include "expressions/Konstantentabelle.h"
#include "model/Teile.h"
#include "output/Grafik.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sim {

class TSchaltung;

inline constexpr int FensterZeit = 8;     // the same numbers as the graph block types
inline constexpr int FensterXY = 9;
inline constexpr int FensterBalken = 20;

class TGrafikFenster {
public:
    TGrafikFenster(int fensterArt, std::string caption);
    virtual ~TGrafikFenster() = default;
    TGrafikFenster(const TGrafikFenster&) = delete;
    TGrafikFenster& operator=(const TGrafikFenster&) = delete;

    const int FensterArt;
    std::string Caption;
    // The texts of xMinEdit, xMaxEdit, yMinEdit, yMaxEdit, as the user typed them.
    std::string xMinText, xMaxText, yMinText, yMaxText;
    bool xAutomatisch = true;          // "autom." (time windows only): x range follows tAnfang..tEnde
    int Left = 0, Top = 0, Width = 600, Height = 400;
    TGrafik Grafik;
    // Gives the named range field ("xMinEdit", ...) the focus; set by the app.
    std::function<void(const std::string&)> FokusSetzen;
    // The named values formulas of the window may use (a bar window's classes): the circuit's.
    const TKonstantentabelle* Konstanten = &KeineKonstanten();

    // Reads the four fields (LiesZahl messages name field and caption), checks Min < Max, stores them
    // in the plot (a bar window's x range two classes wider), Skalieren, and clears the image when
    // asked to.
    virtual void BereicheAnwenden(bool loeschen);
    // Clear and grid, as at the start of a run with "Grafik immer neu".
    virtual void NeuZeichnen();
    // Resetting all windows: the plot cleared and its background removed.
    virtual void Zuruecksetzen();
    // "Bereich anpassen": the range texts fitted to the values plotted since the last clear (see
    // GerundeterBereich), the picture drawn again at the new ranges from the plot's record. A time
    // window whose x range follows the run ("autom.") fits y only. False when nothing was plotted.
    virtual bool BereichAnpassen();
    // A range text changed: the background must be warped again.
    void BereichsTextGeaendert() { Grafik.HintergrundNeu = true; }

protected:
    // A field of this window read with LiesZahl (its messages name the field and the caption).
    long double Lies(const std::string& name, const std::string& text);
};

// A new window of that kind: bar-chart windows get their class table.
std::unique_ptr<TGrafikFenster> GrafikFensterErzeugen(int art, std::string caption);

// A part of the circuit's document.
class TFensterliste : public TTeil {
public:
    TFensterliste() = default;
    explicit TFensterliste(TSchaltung& schaltung);

    static constexpr const char* EingebauteCaption(int art)
    {
        return art == FensterZeit ? "Zeit-Grafik" : art == FensterXY ? "xy-Grafik" : "Balken-Grafik";
    }

    // Creates the three built-in windows when the list is empty.
    void EingebauteAnlegen();
    const std::vector<std::unique_ptr<TGrafikFenster>>& Fenster() const { return fenster_; }
    TGrafikFenster& Eingebaut(int art) const;
    // The window with that caption, or none.
    TGrafikFenster* Suchen(const std::string& caption) const;
    // A further window of that kind: captioned like the built-in one plus the smallest number from
    // 2 on that no window has, its x range copied from the main window's time fields.
    TGrafikFenster& Neu(int art, const std::string& tAnfangText, const std::string& tEndeText);

    // The graph blocks and fields ("Richtungsfeld-Formular", "Vektorfeld-Formular") that draw into
    // `fenster`, joined by ", "; empty when none.
    std::string Ausgaben(const TGrafikFenster& fenster, const TSchaltung& schaltung) const;
    // Removes an additional window; the blocks and fields drawing into it are relinked to the
    // built-in window of its kind. The built-in windows cannot be closed.
    void Schliessen(TGrafikFenster& fenster, TSchaltung& schaltung);
    // Renames a window and every block label (and field) showing its caption; "" or the refusal message.
    std::string Umbenennen(TGrafikFenster& fenster, const std::string& neu, TSchaltung& schaltung);
    // Closes every additional window, clears the built-in plots and removes their backgrounds.
    void AlleZuruecksetzen(TSchaltung& schaltung);
    // Every window re-reads its ranges, clears its plot and draws its grid (start of a run).
    void AlleNeuZeichnen();
    // Removes every window, the built-in ones too (program end, tests).
    void Leeren();
    // Whether `fenster` is (still) in the list.
    bool Enthaelt(const TGrafikFenster* fenster) const;

    // The ranges of a new model (not read from a file) are fitted to its first run that plotted
    // anything: the default ranges rarely show a new curve. Reading a model's windows, a fit and
    // a range the user typed end it; resetting the windows (a model closed) starts it again.
    bool BereicheNachLaufAnpassen = true;

    // Called after a window was added or before one is removed (the app creates or frees its form).
    std::function<void(TGrafikFenster&)> FensterAngelegt;
    std::function<void(TGrafikFenster&)> FensterEntfernt;

private:
    TGrafikFenster& Aufnehmen(std::unique_ptr<TGrafikFenster> fenster);

    const TKonstantentabelle* konstanten_ = &KeineKonstanten();
    std::vector<std::unique_ptr<TGrafikFenster>> fenster_;
};

// The window list of the circuit's document.
TFensterliste& Fensterliste(TSchaltung& schaltung);

} // namespace sim

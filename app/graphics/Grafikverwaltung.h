#pragma once
// Keeps a form for every graphics window of the core's window list: the three built-in windows
// inside their main-window tabs, further windows as top-level windows created from the menu
// "Grafiken". The run reaches the windows through it (clear and grid at start, snapshots at end).

#include <QObject>
#include <QPointer>

#include <map>

namespace sim {
class TDokument;
class TFensterliste;
class TGrafikFenster;
}

namespace simapp {

class TBackGroundFormular;
class TFormulardienste;
class TGrafikFormular;

class TGrafikverwaltung : public QObject {
    Q_OBJECT
public:
    // The forms of the window list of the document of `dienste`; the built-in windows on the tab
    // pages the services name.
    TGrafikverwaltung(TFormulardienste& dienste, QObject* eltern);
    ~TGrafikverwaltung() override;

    TGrafikFormular* Formular(const sim::TGrafikFenster& fenster) const;
    // The form of the built-in window of that kind (8, 9, 20).
    TGrafikFormular& Eingebaut(int art) const;
    // Menu "Grafiken": a further window of that kind, shown.
    TGrafikFormular& NeuesFenster(int art);
    // At a run's start with "Grafik immer neu": every window re-reads its ranges and is drawn anew.
    void AlleNeuZeichnen();
    // After every run: each window keeps a snapshot of its picture.
    void SchnappschuesseNehmen();
    // The built-in bar-chart window's table laid out as at a run start, its results kept (its tab
    // was shown).
    void BalkenTabelleVorbereiten();
    // A model is closed or replaced: further windows close, the built-in ones lose plot, background
    // and kept picture.
    void AlleZuruecksetzen();
    // The windows' data changed (a model was read): every form shows it, further windows appear.
    void AlleAktualisieren();
    // Time windows with "autom." take the run's time range.
    void ZeitbereichUebernehmen();
    // The background dialog of the windows ("Hintergrund..."), made on first use.
    TBackGroundFormular& Hintergrunddialog();

private:
    void Angelegt(sim::TGrafikFenster& fenster);
    void Entfernt(sim::TGrafikFenster& fenster);
    sim::TFensterliste& Liste() const;

    TFormulardienste& dienste_;
    sim::TDokument& dokument_;
    // Guarded: the tab pages own the built-in forms and may go first when the main window closes.
    std::map<const sim::TGrafikFenster*, QPointer<TGrafikFormular>> formulare_;
    QPointer<TBackGroundFormular> hintergrund_;
};

} // namespace simapp

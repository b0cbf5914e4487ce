#pragma once
// The main window: the run bar, the view tabs with the construction sheet, the menus and the
// model file commands, around one document and the run loop that drives it. It gives its windows
// what they need through small interfaces (the sheet's, the forms'); none of them includes it.

#include "common/Formulardienste.h"
#include "model/Dokument.h"
#include "model/Schaltung.h"
#include "sheet/Blattdienste.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QKeyEvent;

namespace sim {
class TModellUmgebung;
class TSimulationslauf;
namespace nativ {
class TNativuebersetzer;
}
} // namespace sim

namespace simapp {

class TAnsichten;
class TBearbeitenbefehle;
class TBezeichnerWaehlenFormular;
class TDateibefehle;
class TEigenschaftenFormular;
class TEinstellungenFormular;
class TGleichungsSeite;
class TGraphenFormular;
class TGrafikverwaltung;
class THilfeFormular;
class TKonstruktionsblatt;
class TLaufleiste;
class TMenues;
class TMessenFormular;
class TRecordFenster;
class TReglerleiste;
class TQtLaufUmgebung;
class TRichtungsfeldFormular;
class TScanFormular;
class TTabellenGraphFormular;
class TVektorfeldFormular;
class TTabellenSeite;

// The document, the run loop and their environment of a main window. A virtual base of the window:
// virtual bases are made first and destroyed last, so these outlive every child widget of the
// window, which may refer to them.
class THauptFormular;
class TQtLaufUmgebung;

struct THauptfensterDaten {
    explicit THauptfensterDaten(THauptFormular& fenster);
    ~THauptfensterDaten();
    std::unique_ptr<sim::TDokument> dokument_;
    std::unique_ptr<TQtLaufUmgebung> umgebung_;
    std::unique_ptr<sim::TSimulationslauf> lauf_;
    std::unique_ptr<sim::nativ::TNativuebersetzer> uebersetzer_;
};

class THauptFormular : public QMainWindow,
                       private virtual THauptfensterDaten,
                       public TBlattdienste,
                       public TFormulardienste,
                       public sim::TSchaltungsbeobachter,
                       public sim::TDokumentbeobachter,
                       public sim::TMeldungen {
    Q_OBJECT
public:
    explicit THauptFormular(QWidget* eltern = nullptr);
    ~THauptFormular() override;

    // The one document of the window and the run loop that drives its circuit.
    sim::TDokument& Dokument() override { return *dokument_; }
    sim::TSchaltung& Schaltung() { return dokument_->Schaltung(); }
    sim::TSimulationslauf& Lauf() { return *lauf_; }
    sim::TModellUmgebung& Modellumgebung();

    // The window's parts.
    TLaufleiste& Laufleiste() { return *laufleiste_; }
    TReglerleiste& Reglerleiste() { return *reglerleiste_; }
    TAnsichten& Ansichten() { return *ansichten_; }
    TMenues& Menues() { return *menues_; }
    TBearbeitenbefehle& Bearbeiten() { return *bearbeiten_; }
    TDateibefehle& Dateien() { return *dateien_; }
    TKonstruktionsblatt* Blatt() const { return blatt_; }
    TTabellenSeite* Tabellenseite() const { return tabellenSeite_; }
    TGleichungsSeite* Gleichungsseite() const { return gleichungsSeite_; }
    TGrafikverwaltung& Grafiken() { return *grafiken_; }
    // The record table window of the record blocks.
    TRecordFenster& RecordFenster() { return *recordFenster_; }

    // Opens the model file named on the command line (program start): as "öffnen" does after its
    // dialog, without asking (nothing is open yet).
    void ModellOeffnen(const QString& datei);

    // The settings dialog of the program; created at program start, or on first use.
    void SetzeEinstellungenFormular(TEinstellungenFormular* formular);
    TEinstellungenFormular* EinstellungenFormular();
    // The table-to-graph window ("Funktions-Graphen" -> "aus Tabelle..."), created on first use.
    TTabellenGraphFormular* TabellenGraphFormular();
    // The graph editor; created at program start, or on first use.
    TGraphenFormular* GraphenFormular();
    // The scan window and the two field dialogs; created at program start, or on first use.
    TScanFormular* ScanFormular();
    TRichtungsfeldFormular* RichtungsfeldFormular();
    TVektorfeldFormular* VektorfeldFormular();
    // The measuring window; created at program start, or on first use.
    TMessenFormular* MessenFormular();
    // The properties window and the identifier dialog; created at program start, or on first use.
    TEigenschaftenFormular* EigenschaftenFormular();
    TBezeichnerWaehlenFormular* BezeichnerWaehlenFormular();
    // The help window, made on first use over the help folder found beside the program; null
    // after a message when there is none.
    THilfeFormular* HilfeFormular();
    // The help folder to use instead of the one beside the program (a program run from elsewhere,
    // the tests).
    void HilfeordnerSetzen(const QString& ordner) { hilfeordner_ = ordner; }
    // "Online-Hilfe": the contents page.
    void HilfeInhaltZeigen();

    // After the font size changed: the sheet's font, HoeheO, block sizes.
    void SchriftGroesseAnwenden();
    // Shows or hides the view tabs and checks their "Ansicht" items as the circuit's tab data says.
    void TabsAnwenden();

    // Runs a command that replaces the model now, or, during a run, ends the run and runs it after.
    void NachDemLauf(std::function<void()> befehl);
    // The model goes: every block, the windows' data, the history (before reading another one).
    void ModellVerwerfen();
    // Every block's end of run (files, ports), with a message for what fails.
    void ModellBeenden();
    // The model's data shown anew (read, cleared).
    void ModellAnzeigen();

    // TBlattdienste
    bool LaufAktiv() const override;
    bool LaufGesperrt() override;
    void EigenschaftenZeigen(sim::TBauElement& block) override;
    void BezeichnerWaehlen(sim::TBauElement& block) override;
    void HilfeZeigen(int kontext) override;
    QWidget* Fenster() override { return this; }

    // TFormulardienste
    QWidget* EingebauteSeite(int art) override;
    QWidget* SichtbareSeite() override;
    QWidget* Hauptfenster() override { return this; }
    void BeschriftungWaehlen(const std::string& aktuell, std::function<bool(const std::string&)> uebernehmen,
                             QPoint ort) override;
    void GraphZeigen(const QString& datei) override;

    // TSchaltungsbeobachter
    void TitelAktualisiert() override;
    void TabsAktualisiert() override { TabsAnwenden(); }
    void AllesGeloescht() override;
    void ElementWirdEntfernt(sim::TBauElement& block) override;
    void FeldFokussieren(sim::TLauffeld feld) override;
    void GrafikenLoeschen() override;

    // TDokumentbeobachter: an edit was made, undone or made again.
    void DokumentGeaendert() override;

    // TMeldungen
    void Meldung(const std::string& text) override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void FormularAufbauen();
    void MenuesVerbinden();
    void StartButtonClick();
    void DebugCBClick();
    // Runs a core operation; an error it raises is shown to the user.
    template <typename F> void Melden(F&& aktion);
    // A key pressed anywhere in this window, before the control with the focus (`fokus`) sees
    // it. Returns true when the key is consumed.
    bool TasteVorab(const QKeyEvent& taste, QWidget* fokus);

    TLaufleiste* laufleiste_ = nullptr;               // child objects
    TReglerleiste* reglerleiste_ = nullptr;
    TRecordFenster* recordFenster_ = nullptr;
    TAnsichten* ansichten_ = nullptr;
    TMenues* menues_ = nullptr;
    TDateibefehle* dateien_ = nullptr;
    TBearbeitenbefehle* bearbeiten_ = nullptr;
    TKonstruktionsblatt* blatt_ = nullptr;
    TTabellenSeite* tabellenSeite_ = nullptr;
    TGleichungsSeite* gleichungsSeite_ = nullptr;
    TGrafikverwaltung* grafiken_ = nullptr;
    TEinstellungenFormular* einstellungenFormular_ = nullptr;
    TTabellenGraphFormular* tabellenGraphFormular_ = nullptr;
    TGraphenFormular* graphenFormular_ = nullptr;
    TScanFormular* scanFormular_ = nullptr;
    TRichtungsfeldFormular* richtungsfeldFormular_ = nullptr;
    TVektorfeldFormular* vektorfeldFormular_ = nullptr;
    TMessenFormular* messenFormular_ = nullptr;
    TEigenschaftenFormular* eigenschaftenFormular_ = nullptr;
    TBezeichnerWaehlenFormular* bezeichnerFormular_ = nullptr;
    THilfeFormular* hilfeFormular_ = nullptr;
    QString hilfeordner_;
    int angewandteSchriftGroesse_ = 0;
    bool schliessenNachLauf_ = false;
};

} // namespace simapp

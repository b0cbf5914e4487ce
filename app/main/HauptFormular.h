#pragma once
// The main window: run settings, Start/Abbrechen, progress bar, the view tabs and the menus.

#include "main/ZuletztGeoeffnet.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace sim {
struct TAnsichtTab;
class TBauElement;
class TSchaltung;
class TSimulationslauf;
} // namespace sim

namespace simapp {

class TBezeichnerWaehlenFormular;
class TEigenschaftenFormular;
class TEinstellungenFormular;
class TGrafikverwaltung;
class TKonstruktionsblatt;
class TQtLaufUmgebung;
class TTabellenGraphFormular;
class TTabellenSeite;

class THauptFormular : public QMainWindow {
    Q_OBJECT
public:
    explicit THauptFormular(QWidget* eltern = nullptr);
    ~THauptFormular() override;

    // The one circuit of the program and the run loop that drives it.
    sim::TSchaltung& Schaltung() { return *schaltung_; }
    sim::TSimulationslauf& Lauf() { return *lauf_; }

    // Shows or hides the view tabs and checks their "Ansicht" items as the circuit's tab data says
    // (after TabsAktualisieren).
    void TabsAnwenden();

    // Opens the model file named on the command line (program start): as "öffnen" does after its
    // dialog, without asking (nothing is open yet).
    void ModellOeffnen(const QString& datei);

    // The model file commands of the menu "Simulation". Oeffnen reads `datei` in place of the
    // current model (a failure is shown and leaves an empty model); the menu item asks first
    // whether to save a changed model, then shows its dialog. Speichern and SpeichernUnter return
    // false when nothing was saved (cancelled, or failed with a message).
    void Oeffnen(const QString& datei);
    void OeffnenMIClick();
    bool Speichern();
    bool SpeichernUnter();
    void AllesSchliessen();

    // The file of the current model; empty when it has none.
    const QString& Modelldatei() const { return modelldatei_; }
    // The model was torn down (AllesLoeschen): its file name is forgotten, the caption blank.
    void ModelldateiVergessen();
    const TZuletztGeoeffnet& Zuletzt() const { return zuletzt_; }

    // The settings dialog of the program; created at program start, or on first use.
    void SetzeEinstellungenFormular(TEinstellungenFormular* formular);
    TEinstellungenFormular* EinstellungenFormular();

    // The table-to-graph window ("Funktions-Graphen" -> "aus Tabelle..."), created on first use.
    TTabellenGraphFormular* TabellenGraphFormular();

    // After the settings dialog stored a new font size: the sheet's font, HoeheO, block sizes.
    void SchriftGroesseAnwenden();

    // The forms of the graphics windows.
    TGrafikverwaltung& Grafiken() { return *grafiken_; }
    // The properties window and the identifier dialog; created at program start, or on first use.
    TEigenschaftenFormular* EigenschaftenFormular();
    TBezeichnerWaehlenFormular* BezeichnerWaehlenFormular();
    // "Eigenschaften" of the block menu.
    void EigenschaftenZeigen(sim::TBauElement& block);
    // "Bezeichner wählen" of the title menu: the dialog beside the block.
    void BezeichnerWaehlen(sim::TBauElement& block);
    // True, after telling the user, while a run forbids editing, deleting and renaming.
    bool LaufGesperrt();
    // Before the circuit destroys a block: the sheet and the windows let go of it.
    void ElementWirdEntfernt(sim::TBauElement& block);
    // The block titles changed in the core (value display).
    void TitelAnwenden();

    // Whether the view tab whose page is `tab` is shown.
    bool TabSichtbar(QWidget* tab) const;

    // Group "Einstellungen"
    QGroupBox* EinstellungenGB;
    QLineEdit* deltaTEdit;
    QLineEdit* TAnfangEdit;
    QLineEdit* TEndeEdit;
    QCheckBox* SekundenCB;
    QCheckBox* DebugCB;
    QLineEdit* DebugAbEdit;
    QCheckBox* GrafikNeuCB;
    QPushButton* StartButton;
    QPushButton* AbbrechenButton;
    QProgressBar* ProgressBar1;

    // View tabs
    QTabWidget* PageControl1;
    QWidget* TextTS;
    QWidget* KonstruktionTS;
    QToolBar* KonstruktionToolBar;
    TKonstruktionsblatt* Blatt;
    QWidget* TabelleTS;
    TTabellenSeite* TabellenSeite = nullptr;   // the filter, the menu button and the main table
    QWidget* GleichungenTS;
    QWidget* ZeitGrafikTS;
    QWidget* XYGrafikTS;
    QWidget* BalkenGrafikTS;
    QWidget* PascalTS;
    QPlainTextEdit* PascalMemo;

    // Menus
    QMenu* SimulationMenu;
    QAction* OeffnenMI;
    QAction* SpeichernUnterMI;
    QAction* SpeichernMI;
    QAction* AllesSchliessenMI;
    QMenu* ZuletztMenu;
    QAction* EinstellungenMI;
    QAction* BeendenMI;
    QMenu* FunktionsGraphenMenu;
    QMenu* FelderMenu;
    QMenu* GrafikenMenu;
    QMenu* AnsichtMenu;
    QAction* ZeitGrafikMI;
    QAction* XYGrafikMI;
    QAction* BalkenGrafikMI;
    QAction* TabelleMI;
    QAction* PascalMI;
    QMenu* HilfeMenu;
    QAction* OnlineHilfeMI;
    QAction* UeberMI;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void FormularAufbauen();
    void MenuesAufbauen();
    QAction* AnsichtEintrag(const QString& text, const char* name, QWidget* tab);
    void AnsichtUmschalten(QAction* eintrag, QWidget* tab);
    void TabZeigen(QWidget* tab, bool sichtbar);
    sim::TAnsichtTab* AnsichtDaten(QWidget* tab);
    // "Vor dem Schließen speichern?" when the model was changed: true when the command may go on.
    bool AenderungenGesichert();
    // Runs a command that replaces the model now, or, during a run, ends the run and runs it after.
    void NachDemLauf(std::function<void()> befehl);
    void ZuletztAnzeigen();
    // Saves to `datei` (backup of an existing one); false after a message when it failed.
    bool SpeichernNach(const QString& datei);
    QString Startordner(const char* unterordner) const;
    void StartButtonClick();
    void AbbrechenButtonClick();
    void DebugCBClick();
    // Runs a core operation; an error it raises is shown to the user.
    template <typename F> void Melden(F&& aktion);
    // A key pressed anywhere in this window, before the control with the focus sees it.
    // Returns true when the key is consumed.
    bool TasteVorab(int taste);

    TEinstellungenFormular* einstellungenFormular_ = nullptr;
    TTabellenGraphFormular* tabellenGraphFormular_ = nullptr;
    TEigenschaftenFormular* eigenschaftenFormular_ = nullptr;
    TBezeichnerWaehlenFormular* bezeichnerFormular_ = nullptr;
    // Declared in this order so that the loop goes before the circuit and the circuit before the
    // environment it calls.
    std::unique_ptr<TQtLaufUmgebung> umgebung_;
    std::unique_ptr<sim::TSchaltung> schaltung_;
    std::unique_ptr<sim::TSimulationslauf> lauf_;
    bool schliessenNachLauf_ = false;
    QString modelldatei_;
    TZuletztGeoeffnet zuletzt_;
    TGrafikverwaltung* grafiken_ = nullptr; // a child object
};

} // namespace simapp

#pragma once
// The main window: run settings, Start/Abbrechen, progress bar, the view tabs and the menus.

#include <QMainWindow>

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace simapp {

class TEinstellungenFormular;

class THauptFormular : public QMainWindow {
    Q_OBJECT
public:
    explicit THauptFormular(QWidget* eltern = nullptr);
    ~THauptFormular() override;

    // Opens the model file named on the command line (program start).
    void ModellOeffnen(const QString& datei);

    // The settings dialog of the program; created at program start, or on first use.
    void SetzeEinstellungenFormular(TEinstellungenFormular* formular);
    TEinstellungenFormular* EinstellungenFormular();

    // After the settings dialog stored a new font size: the sheet's font, HoeheO, block sizes.
    void SchriftGroesseAnwenden();

    // Shows or hides a view tab; the "Ansicht" item of the tab shows the visibility as check mark.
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
    QWidget* TabelleTS;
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
    bool Speichern();
    // A key pressed anywhere in this window, before the control with the focus sees it.
    // Returns true when the key is consumed.
    bool TasteVorab(int taste);

    TEinstellungenFormular* einstellungenFormular_ = nullptr;
};

} // namespace simapp

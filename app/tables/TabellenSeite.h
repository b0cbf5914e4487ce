#pragma once
// The main window's "Tabelle" tab: the filter group (every n-th step, tMin, tMax, "autom."), the
// "Tabelle ..." button with its menu (copy, save, print) and the main table.

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;

namespace sim {
class TDokument;
class THaupttabelle;
class TStringGridExt;
} // namespace sim

namespace simapp {

class TFormulardienste;
class TGitterAnsicht;

class TTabellenSeite : public QWidget {
    Q_OBJECT
public:
    // Fills the tab page `seite` with the main table of the document of `dienste`.
    TTabellenSeite(TFormulardienste& dienste, QWidget* seite);
    ~TTabellenSeite() override;   // the core table forgets the widgets

    // The run's time range changed (an edit of the document): with "autom." tMin and tMax follow.
    void ZeitbereichFolgen();

    QGroupBox* FilterGB;
    QLineEdit* TriggerEdit;
    QLineEdit* TabelleTMinEdit;
    QLineEdit* TabelleTMaxEdit;
    QCheckBox* TabellenTAutomatischCB;
    QPushButton* TabellenMenuButton;
    QMenu* TabellenPopupMenu;
    TGitterAnsicht* Tabelle;

    // The menu's commands.
    void Kopieren();
    void Speichern();
    void Drucken();
    // Saving under a chosen name and filter entry (1 .xls, 2 .csv, 3 .xlsx); false after a message.
    bool SpeichernUnter(const QString& datei, int filter);
    // As at a run start (showing the tab); a message when a field cannot be read.
    void Vorbereiten();

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Anordnen();
    sim::THaupttabelle& Haupttabelle() const;

    TFormulardienste& dienste_;
    sim::TDokument& dokument_;                        // taken once: the page may outlive the services
};

// The "Tabelle ..." commands for any table (the main table, a bar-chart window's class table):
// copy every cell to the clipboard, save through the table save dialog, print after the printer
// setup. Saving asks before it overwrites a file; it returns the file written, "" when cancelled or
// refused (after a message).
void TabelleKopieren(sim::TStringGridExt& gitter);
QString TabelleSpeichern(QWidget* eltern, sim::TStringGridExt& gitter, const QString& modelldatei);
QString TabelleSpeichernUnter(QWidget* eltern, sim::TStringGridExt& gitter, const QString& datei, int filter);
void TabelleDrucken(QWidget* eltern, const sim::TStringGridExt& gitter);

} // namespace simapp

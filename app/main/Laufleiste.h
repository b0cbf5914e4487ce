#pragma once
// The run bar of the main window: the group "Einstellungen" with the time fields and the run
// switches, Start, Abbrechen and the progress bar. The fields show the document's run settings;
// what the user types goes to the document (the stored settings as an edit of the model).

#include "model/Laufeinstellungen.h"

#include <QObject>

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace sim {
class TDokument;
}

namespace simapp {

class TLaufleiste : public QObject {
    Q_OBJECT
public:
    // The widgets are children of `eltern`; Layout() arranges them.
    TLaufleiste(sim::TDokument& dokument, QWidget* eltern);

    QBoxLayout* Layout() const { return layout_; }
    // The fields and boxes show the document's settings (a model was read, an edit undone).
    void Anzeigen();
    // A time field whose text is no number gets the cursor.
    void Fokussieren(sim::TLauffeld feld);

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

private:
    // The controls' state to the document.
    void Uebernehmen();

    sim::TDokument& dokument_;
    QBoxLayout* layout_;
    bool anzeigen_ = false;                           // the controls are being filled from the document
};

} // namespace simapp

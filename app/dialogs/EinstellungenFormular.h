#pragma once
// The settings dialog "Einstellungen": documentation file naming, block font size, graph pen width.

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace sim {
class TDokument;
}

namespace simapp {

class TEinstellungenFormular : public QDialog {
    Q_OBJECT
public:
    explicit TEinstellungenFormular(sim::TDokument& dokument, QWidget* eltern = nullptr);

    // Loads the controls from the document's settings and shows the dialog modally.
    int Zeigen();

    // Loads the controls from the document's settings and the sheet's font size (what showing the
    // dialog does first).
    void Laden();

    // Called after OK stored the settings (an edit of the document); the main window applies the
    // new font size there.
    std::function<void()> NachUebernahme;

    QCheckBox* GleichnamigCB;
    QLineEdit* DokNameEdit;
    QSpinBox* SchriftGroesseSE;
    QSpinBox* StrichstaerkeSE;
    QPushButton* OKButton;
    QPushButton* AbbrechenButton;

private:
    void OKButtonClick();

    sim::TDokument& dokument_;
};

} // namespace simapp

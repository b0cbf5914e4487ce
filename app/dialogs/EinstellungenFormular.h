#pragma once
// The settings dialog "Einstellungen": documentation file naming, block font size, graph pen width.

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace simapp {

class TEinstellungenFormular : public QDialog {
    Q_OBJECT
public:
    explicit TEinstellungenFormular(QWidget* eltern = nullptr);

    // Loads the controls from the globals and shows the dialog modally.
    int Zeigen();

    // Loads the controls from the globals (what showing the dialog does first).
    void Laden();

    // Called after OK stored the globals; the main window applies the new font size there.
    std::function<void()> NachUebernahme;

    QCheckBox* GleichnamigCB;
    QLineEdit* DokNameEdit;
    QSpinBox* SchriftGroesseSE;
    QSpinBox* StrichstaerkeSE;
    QPushButton* OKButton;
    QPushButton* AbbrechenButton;

private:
    void OKButtonClick();
};

} // namespace simapp

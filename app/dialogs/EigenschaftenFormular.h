#pragma once
// The one properties window: a key/value list that the target block fills with GetEigenschaften
// and reads back with SetEigenschaften. It is shown without blocking the main window. A sensor of
// the measuring window can be its target as well: that is no edit of the model.

#include "model/Eigenschaften.h"

#include <QDialog>

#include <functional>
#include <memory>

class QPushButton;
class QTableWidget;

namespace sim {
class TBauElement;
class TBefehl;
class TSensor;
}

namespace simapp {

class TEigenschaftenFormular : public QDialog {
    Q_OBJECT
public:
    explicit TEigenschaftenFormular(QWidget* eltern = nullptr);

    // Fills the list from `block` and shows the window.
    void Oeffnen(sim::TBauElement& block);
    // The same for a sensor of the measuring window.
    void Oeffnen(sim::TSensor& sensor);
    sim::TBauElement* Ziel() const { return ziel_; }
    sim::TSensor* SensorZiel() const { return sensorZiel_; }
    // The block is about to be destroyed: the window lets go of it and closes.
    void ZielEntfernt(const sim::TBauElement& block);
    // The same for a sensor.
    void SensorEntfernt(const sim::TSensor& sensor);

    // The rows as the list shows them now.
    sim::TEigenschaften Zeilen() const;
    // The value cell of `schluessel`'s row, for the user (and tests) to edit; -1 when missing.
    int Zeile(const QString& schluessel) const;

    // Set by the main window: true (after a message) when a run forbids applying now.
    std::function<bool()> Gesperrt;
    // Set by the main window: the block took new properties; its widget and the wires follow.
    std::function<void(sim::TBauElement&)> Angewendet;
    // Set by the main window: the edit goes through the document's history (a raised message
    // comes back here). Without it the block takes the rows directly.
    std::function<bool(std::unique_ptr<sim::TBefehl>)> Ausfuehren;
    // Set by the main window: "Hilfe" shows the page of the target block's help context.
    std::function<void(int kontext)> HilfeZeigen;
    // Set by the main window: true (after a message) when the target sensor's series runs.
    std::function<bool()> SensorGesperrt;

    QTableWidget* ValueListEditor1;
    QPushButton* OKButton;
    QPushButton* HilfeButton;
    QPushButton* AbbrechenButton;

public slots:
    // Escape: closes and keeps the list.
    void reject() override;

private:
    void OKButtonClick();
    void Leeren();
    void Anzeigen(const sim::TEigenschaften& editor);

    sim::TBauElement* ziel_ = nullptr;
    sim::TSensor* sensorZiel_ = nullptr;
};

} // namespace simapp

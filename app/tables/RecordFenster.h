#pragma once
// The record table window as the record blocks of the document use it: it shows a block's table,
// hands the marked records back to the block ("Als Datenbank übernehmen"), and before the model is
// saved offers to save the table file of every block whose records are more than the model keeps.

#include "tables/Record.h"
#include "tables/TabellenGrundFormular.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

namespace simapp {

class TFormulardienste;

class TRecordFenster : public QObject, public sim::TRecordfenster {
    Q_OBJECT
public:
    TRecordFenster(TFormulardienste& dienste, QObject* eltern);
    ~TRecordFenster() override;

    TTabellenRecordFormular* Formular() const { return formular_; }

    // sim::TRecordfenster: the block's table in the grid, the window shown.
    void Zeigen(sim::TRecord& block) override;
    // Saving the model: for every record block holding changed records beyond the selected one,
    // the question "Record R1 enthält noch weitere Daten. Spoeichern?"; Yes saves its table
    // (the save dialog starts in the folder of `modelldatei`, the file the model goes to) and the
    // block names the file.
    void VorDemSpeichern(const QString& modelldatei);

private:
    void Fuellen(const sim::TRecord& block);
    // An edit of the block the window works for, through the document's history.
    void Aendern(const std::string& name, std::function<void(sim::TRecord&)> aenderung);
    sim::TRecord* Block() const;

    TFormulardienste& dienste_;
    sim::TDokument& dokument_;                        // outlives the window
    QPointer<TTabellenRecordFormular> formular_;     // a window of its own, which may go first
    bool speicherfrage_ = false;                      // saving for the model: the block names the file
};

} // namespace simapp

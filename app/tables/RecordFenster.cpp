#include "tables/RecordFenster.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "model/Dokument.h"
#include "tables/TabellenGrundFormular.h"
#include "tables/Tabellendialoge.h"

#include <QFileInfo>

namespace simapp {

TRecordFenster::TRecordFenster(TFormulardienste& dienste, QObject* eltern)
    : QObject(eltern), dienste_(dienste), dokument_(dienste.Dokument()), formular_(new TTabellenRecordFormular(dienste.Hauptfenster()))
{
    sim::Recordbearbeitung(dokument_.Schaltung()).Fenster = this;
    formular_->Uebernehmen = [this](const sim::TCalcGrid&, const sim::TGitterRechteck&) {
        const std::string datei = formular_->Tabellendatei().toStdString();
        Aendern("Datensätze von ", [this, datei](sim::TRecord& b) { b.AusTabelleUebernehmen(formular_->Gitter, datei); });
    };
    formular_->Dateilabel = [this] { return Block() ? QString::fromStdString(Block()->Daten().Dateiname) : QStringLiteral("*.xls"); };
    formular_->NachSpeichern = [this] {
        const std::string datei = formular_->Tabellendatei().toStdString();
        const bool merken = speicherfrage_;
        Aendern("Tabelle von ", [datei, merken](sim::TRecord& b) { b.TabelleGespeichert(datei, merken); });
    };
    formular_->Geschlossen = [this] {
        Aendern("Datensatz von ", [](sim::TRecord& b) { b.DatensatzZeigen(); });
        sim::Recordbearbeitung(dokument_.Schaltung()).Block = nullptr;
    };
}

TRecordFenster::~TRecordFenster()
{
    sim::TRecordbearbeitung& bearbeitung = sim::Recordbearbeitung(dokument_.Schaltung());
    if (bearbeitung.Fenster == this) bearbeitung.Fenster = nullptr;
    if (!formular_) return;
    formular_->Uebernehmen = nullptr;
    formular_->Dateilabel = nullptr;
    formular_->NachSpeichern = nullptr;
    formular_->Geschlossen = nullptr;
}

sim::TRecord* TRecordFenster::Block() const { return sim::Recordbearbeitung(dokument_.Schaltung()).Block; }

void TRecordFenster::Aendern(const std::string& name, std::function<void(sim::TRecord&)> aenderung)
{
    sim::TRecord* block = Block();
    if (!block) return;
    dokument_.Ausfuehren(std::make_unique<sim::TRecordAendern>(*block, name + block->TypLabel.Bezeichner, std::move(aenderung)));
}

void TRecordFenster::Fuellen(const sim::TRecord& block)
{
    sim::TCalcGrid& gitter = formular_->Gitter;
    const auto zellen = block.Tabellenzellen();
    sim::TStringGridExt::TSammeln sammeln(gitter);
    gitter.Clear();
    const int spalten = static_cast<int>(zellen.size()), zeilen = zellen.empty() ? 0 : static_cast<int>(zellen[0].size());
    if (gitter.GetColCountExt() < spalten) gitter.SetColCountExt(spalten);
    if (gitter.GetRowCountExt() < zeilen) gitter.SetRowCountExt(zeilen);
    for (int i = 0; i < spalten; ++i)
        for (int j = 0; j < zeilen; ++j) gitter.SetZelle(i, j, zellen[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    gitter.Geaendert = false;
}

void TRecordFenster::Zeigen(sim::TRecord& block)
{
    Fuellen(block);
    formular_->show();
    formular_->raise();
    formular_->activateWindow();
}

void TRecordFenster::VorDemSpeichern(const QString& modelldatei)
{
    sim::TSchaltung& schaltung = dokument_.Schaltung();
    for (const auto& element : schaltung.Elemente()) {
        auto* block = dynamic_cast<sim::TRecord*>(element.get());
        if (!block || !block->WeitereDaten()) continue;
        const QString frage = QString::fromStdString("Record " + block->TypLabel.Bezeichner + " enthält noch weitere Daten. Spoeichern?");
        if (Frage(dienste_.Hauptfenster(), QStringLiteral("Simulation"), frage, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            continue;
        sim::Recordbearbeitung(schaltung).Block = block;
        Aendern("Tabelle von ", [](sim::TRecord& b) { b.TabelleVorbereiten(); });
        Fuellen(*block);
        // Beside the model, where loading it looks for the table.
        int filter = 1;
        const QString ordner = modelldatei.isEmpty() ? QString() : QFileInfo(modelldatei).absolutePath();
        const QString datei = Tabellendialoge().Speichern(formular_, ordner, {"EXCEL-Tabelle (*.xls *.XLS)", "CSV-Datei (*.csv *.CSV)"}, filter);
        // Cancelled: the block keeps the file name it had.
        if (datei.isEmpty()) continue;
        speicherfrage_ = true;
        formular_->SpeichernUnter(datei, filter);
        speicherfrage_ = false;
    }
}

} // namespace simapp

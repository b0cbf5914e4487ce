#include "sheet/RecordBlockInhalt.h"

#include "sheet/BlockWidgets.h"
#include "base/Massstab.h"
#include "model/Elementtypen.h"
#include "tables/Record.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <array>
#include <memory>

namespace simapp {

namespace {

class TRecordInhalt : public TBlockInhalt {
public:
    TRecordInhalt(sim::TRecord& block, QWidget* eltern) : block_(block)
    {
        datei_ = new QLabel(eltern);
        datei_->setObjectName("FileNameLabel");
        knopf_ = new QToolButton(eltern);
        knopf_->setObjectName("TabelleButton");
        knopf_->setText("..");
        liste_ = new QComboBox(eltern);
        liste_->setObjectName("TupelNamenCB");
        felder_ = new QTableWidget(0, 2, eltern);
        felder_->setObjectName("VLE");
        felder_->setHorizontalHeaderLabels({"Feld", "Wert"});
        felder_->verticalHeader()->hide();
        // "Feld" and "Wert" share the width (65 units each at the base size).
        felder_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        felder_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        felder_->setContextMenuPolicy(Qt::CustomContextMenu);
        felder_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

        verbindungen_[0] = QObject::connect(knopf_, &QToolButton::clicked, knopf_, [this] {
            if (!Frei()) return;
            Aendern("Tabelle von ", [](sim::TRecord& b) { b.TabelleVorbereiten(); });
            block_.TabelleZeigen();
        });
        verbindungen_[1] = QObject::connect(liste_, &QComboBox::activated, liste_, [this](int index) {
            Aendern("Datensatz von ", [index](sim::TRecord& b) { b.DatensatzWaehlen(index); });
        });
        // After the editor has closed: the edit may rebuild the list, which must not happen
        // inside the list's own notice.
        verbindungen_[2] = QObject::connect(felder_, &QTableWidget::itemChanged, felder_, [this](QTableWidgetItem* item) {
            if (fuellen_) return;
            const int zeile = item->row(), spalte = item->column();
            const std::string text = item->text().toStdString();
            QTimer::singleShot(0, felder_, [this, lebt = lebt_, zeile, spalte, text] {
                if (!*lebt) return;
                if (spalte == 0) Aendern("Feldname von ", [zeile, text](sim::TRecord& b) { b.SchluesselSetzen(zeile, text); });
                else Aendern("Wert von ", [zeile, text](sim::TRecord& b) { b.WertSetzen(zeile, text); });
            });
        });
        verbindungen_[3] = QObject::connect(felder_, &QTableWidget::customContextMenuRequested, felder_, [this](QPoint ort) {
            QMenu menue(felder_);
            menue.setObjectName("FelderPopUpMenu");
            const bool aenderbar = block_.Daten().SchluesselAenderbar;
            const int zeile = felder_->currentRow();
            menue.addAction("neues Feld", [this] { Aendern("Feld von ", [](sim::TRecord& b) { b.FeldAnfuegen(); }); })->setEnabled(aenderbar);
            menue.addAction("Feld löschen", [this, zeile] {
                     Aendern("Feld von ", [zeile](sim::TRecord& b) { b.FeldEntfernen(zeile); });
                 })->setEnabled(aenderbar && zeile >= 0);
            menue.exec(felder_->viewport()->mapToGlobal(ort));
        });
        for (QWidget* w : std::array<QWidget*, 4>{datei_, knopf_, liste_, felder_}) w->show();
    }
    // The controls belong to the block widget and may outlive these controls by a moment.
    ~TRecordInhalt() override
    {
        *lebt_ = false;
        for (const auto& v : verbindungen_) QObject::disconnect(v);
    }

    void Anwenden() override
    {
        const sim::TRecordDaten& d = block_.Daten();
        datei_->setText(QString::fromStdString(d.Dateiname));
        {
            const QSignalBlocker sperre(liste_);
            liste_->clear();
            for (const std::string& name : d.TupelNamen) liste_->addItem(QString::fromStdString(name));
            liste_->setCurrentIndex(d.Auswahl);
        }
        fuellen_ = true;
        felder_->setRowCount(static_cast<int>(d.Felder.size()));
        for (int z = 0; z < felder_->rowCount(); ++z) {
            const sim::TRecordFeld& feld = d.Felder[static_cast<std::size_t>(z)];
            const std::array<const std::string*, 2> texte{&feld.Schluessel, &feld.Wert};
            for (int s = 0; s < 2; ++s) {
                QTableWidgetItem* item = felder_->item(z, s);
                if (!item) felder_->setItem(z, s, item = new QTableWidgetItem);
                item->setText(QString::fromStdString(*texte[static_cast<std::size_t>(s)]));
                // With several records the names come from the table.
                const bool editierbar = s == 1 || d.SchluesselAenderbar;
                item->setFlags(editierbar ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
            }
            felder_->setRowHeight(z, sim::Skaliere(15));
        }
        fuellen_ = false;
        if (block_.MarkierteZeile > 0) felder_->selectRow(block_.MarkierteZeile - 1);
        Platzieren(datei_, block_.FileNameLabel);
        Platzieren(knopf_, block_.TabelleButton);
        Platzieren(liste_, block_.TupelNamenCB);
        Platzieren(felder_, block_.VLE);
    }

private:
    bool Frei() const { return !Bearbeitbar || Bearbeitbar(); }
    // An edit of the block; refused or failed, the controls show the block as it is.
    void Aendern(const char* name, std::function<void(sim::TRecord&)> aenderung)
    {
        if (Frei()) Bearbeiten(std::make_unique<sim::TRecordAendern>(block_, name + block_.TypLabel.Bezeichner, std::move(aenderung)));
        Anwenden();
    }

    sim::TRecord& block_;
    QLabel* datei_;
    QToolButton* knopf_;
    QComboBox* liste_;
    QTableWidget* felder_;
    std::array<QMetaObject::Connection, 4> verbindungen_;
    bool fuellen_ = false;
    std::shared_ptr<bool> lebt_ = std::make_shared<bool>(true); // for the edits handed on later
};

} // namespace

void RecordBlockInhaltEintragen() { BlockInhaltEintragen(sim::TypRecord, Erzeuger<sim::TRecord, TRecordInhalt>()); }

} // namespace simapp

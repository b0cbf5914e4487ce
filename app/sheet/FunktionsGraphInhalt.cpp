#include "sheet/FunktionsGraphInhalt.h"

#include "common/Dialoge.h"
#include "common/Farben.h"
#include "sheet/BlockWidgets.h"
#include "base/Dateipfade.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "output/FunktionsGraph.h"
#include "output/FunktionsGraphSetzen.h"
#include "output/Graphenbearbeitung.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <array>

namespace simapp {

namespace {

// The small round button of the block: an ellipse.
class TRundKnopf : public QAbstractButton {
public:
    explicit TRundKnopf(QWidget* eltern) : QAbstractButton(eltern) { setCursor(Qt::PointingHandCursor); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(isDown() ? palette().color(QPalette::Mid) : palette().color(QPalette::Button));
        p.drawEllipse(rect().adjusted(0, 0, -1, -1));
    }
};

class TFunktionsGraphInhalt : public TBlockInhalt {
public:
    TFunktionsGraphInhalt(sim::TFunktionsGraph& block, QWidget* eltern)
        : block_(block), datei_(new QLineEdit(eltern)), aufnahme_(new QCheckBox("recording", eltern)), knopf_(new TRundKnopf(eltern)),
          def_(new QLabel(eltern))
    {
        datei_->setObjectName("DateiEdit");
        aufnahme_->setObjectName("AufnahmeCB");
        knopf_->setObjectName("GraphButton");
        knopf_->setToolTip("Graph zeigen / bearbeiten");
        def_->setObjectName("DefLabel");
        verbindungen_[0] = QObject::connect(aufnahme_, &QCheckBox::clicked, aufnahme_, [this](bool an) {
            if (!Frei() || !Bearbeiten(sim::AufnahmeSetzen(block_, an))) Anwenden();
        });
        verbindungen_[1] = QObject::connect(datei_, &QLineEdit::editingFinished, datei_, [this] { NameGetippt(); });
        verbindungen_[2] = QObject::connect(knopf_, &QAbstractButton::clicked, knopf_, [this] { GraphZeigen(); });
        for (QWidget* w : std::initializer_list<QWidget*>{datei_, aufnahme_, knopf_, def_}) w->show();
    }
    // The controls belong to the block widget and may outlive these by a moment.
    ~TFunktionsGraphInhalt() override
    {
        for (const auto& v : verbindungen_) QObject::disconnect(v);
    }

    void Anwenden() override
    {
        const auto platzieren = [](QWidget* w, const sim::TLage& l) { w->setGeometry(l.Links, l.Oben, l.Breite, l.Hoehe); };
        platzieren(datei_, block_.DateiEdit.Lage);
        platzieren(aufnahme_, block_.AufnahmeCB.Lage);
        platzieren(knopf_, block_.GraphButton);
        platzieren(def_, block_.DefLabel.Lage);
        const QString name = QString::fromStdString(block_.DateiEdit.Text);
        if (datei_->text() != name) datei_->setText(name);
        datei_->setReadOnly(block_.DateiEdit.NurLesen);
        aufnahme_->setChecked(block_.AufnahmeCB.Checked);
        QPalette p = aufnahme_->palette();
        p.setColor(QPalette::WindowText, Farbe(block_.AufnahmeCB.Schriftfarbe));
        aufnahme_->setPalette(p);
        def_->setText(QString::fromStdString(block_.DefLabel.Text));
    }

private:
    bool Frei() const { return !Bearbeitbar || Bearbeitbar(); }

    void NameGetippt()
    {
        const std::string name = datei_->text().toStdString();
        if (datei_->isReadOnly() || name == block_.DateiEdit.Text) return;
        try {
            if (!Frei() || !Bearbeiten(sim::AufnahmedateiSetzen(block_, name))) Anwenden();
        } catch (const std::exception& fehler) {
            Meldung(datei_, QString::fromUtf8(fehler.what()));
            Anwenden();
        }
    }

    // The block's file when it exists, else one the user picks; the editor shows it for the block.
    void GraphZeigen()
    {
        if (!block_.Schaltung) return;
        sim::TGraphenBearbeitung& bearbeitung = sim::GraphenBearbeitung(*block_.Schaltung);
        if (!bearbeitung.Fenster) return;
        QString datei = QString::fromStdString(block_.Datendatei());
        if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
            datei = Dialoge().DateiOeffnen(knopf_, "Daten-Datei öffnen", QDir(Startordner()).filePath("*.dat"),
                                           "Daten-Datei (*.dat *.DAT)");
            if (datei.isEmpty()) return;
        }
        bearbeitung.Fenster->GraphBearbeiten(block_, datei.toStdString());
    }

    // The model's folder, where its data files belong; else "Schaltungen" beside the program.
    QString Startordner() const
    {
        const sim::TDokument* dokument = block_.Schaltung->Dokument();
        if (dokument && !dokument->Datei().empty()) return QString::fromStdString(sim::OrdnerVon(dokument->Datei()));
        const QString schaltungen = QDir(QCoreApplication::applicationDirPath()).filePath("Schaltungen");
        return QFileInfo(schaltungen).isDir() ? schaltungen : QDir::currentPath();
    }

    sim::TFunktionsGraph& block_;
    QLineEdit* datei_;
    QCheckBox* aufnahme_;
    TRundKnopf* knopf_;
    QLabel* def_;
    std::array<QMetaObject::Connection, 3> verbindungen_;
};

} // namespace

void FunktionsGraphInhaltEintragen()
{
    BlockInhaltEintragen(sim::TypFunktionsGraph, [](sim::TBauElement& block, QWidget* eltern) -> std::unique_ptr<TBlockInhalt> {
        auto* graph = dynamic_cast<sim::TFunktionsGraph*>(&block);
        if (!graph) return nullptr;
        return std::make_unique<TFunktionsGraphInhalt>(*graph, eltern);
    });
}

} // namespace simapp

#include "sheet/RandomBlockInhalt.h"

#include "sheet/BlockWidgets.h"
#include "blocks/Random.h"
#include "model/Elementtypen.h"
#include "model/befehle/Aenderung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>
#include <cstdint>

namespace simapp {

namespace {

class TRandomInhalt : public TBlockInhalt {
public:
    TRandomInhalt(sim::TRandom& block, QWidget* eltern) : block_(block)
    {
        liste_ = new QComboBox(eltern);
        liste_->setObjectName("VerteilungCB");
        for (const char* name : sim::TRandom::Verteilungsnamen()) liste_->addItem(QString::fromUtf8(name));
        synchron_ = new QCheckBox("synchron", eltern);
        synchron_->setObjectName("SynchronCB");
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            edits_[i] = new QLineEdit(eltern);
            edits_[i]->setObjectName(i == 0 ? "Parameter1Edit" : "Parameter2Edit");
            labels_[i] = new QLabel(eltern);
            labels_[i]->setObjectName(i == 0 ? "Parameter1Label" : "Parameter2Label");
        }
        // Only the user's actions: the programme's own settings of the controls send none of these.
        verbindungen_[0] = QObject::connect(liste_, &QComboBox::activated, liste_, [this](int index) {
            sim::TRandom::TEinstellung e = block_.Einstellung();
            e.Verteilung = index;
            Einstellen(e, {});
        });
        verbindungen_[1] = QObject::connect(synchron_, &QCheckBox::clicked, synchron_, [this](bool an) {
            sim::TRandom::TEinstellung e = block_.Einstellung();
            e.Synchron = an;
            Einstellen(e, {});
        });
        for (std::size_t i = 0; i < edits_.size(); ++i)
            verbindungen_[2 + i] = QObject::connect(edits_[i], &QLineEdit::textEdited, edits_[i], [this, i](const QString& text) {
                sim::TRandom::TEinstellung e = block_.Einstellung();
                (i == 0 ? e.Parameter1 : e.Parameter2) = text.toStdString();
                Einstellen(e, i == 0 ? "Parameter1" : "Parameter2");
            });
        for (QWidget* w : {static_cast<QWidget*>(liste_), static_cast<QWidget*>(synchron_)}) w->show();
    }
    // The controls belong to the block widget and may outlive these controls by a moment.
    ~TRandomInhalt() override
    {
        for (const auto& v : verbindungen_) QObject::disconnect(v);
    }

    void Anwenden() override
    {
        const sim::TRandom::TEinstellung& e = block_.Einstellung();
        {
            const QSignalBlocker a(liste_), b(synchron_);
            liste_->setCurrentIndex(e.Verteilung);
            synchron_->setChecked(e.Synchron);
        }
        const std::array<const std::string*, 2> texte{&e.Parameter1, &e.Parameter2};
        const std::array<const sim::TRandom::TParameterLabel*, 2> namen{&block_.Parameter1Label, &block_.Parameter2Label};
        const std::array<const sim::TLage*, 2> lagen{&block_.Parameter1Edit, &block_.Parameter2Edit};
        for (std::size_t i = 0; i < edits_.size(); ++i) {
            if (const QString text = QString::fromStdString(*texte[i]); edits_[i]->text() != text) edits_[i]->setText(text);
            Platzieren(edits_[i], *lagen[i]);
            Platzieren(labels_[i], namen[i]->Lage);
            labels_[i]->setText(QString::fromStdString(namen[i]->Text));
            const bool sichtbar = i == 0 || block_.Parameter2Sichtbar;
            edits_[i]->setVisible(sichtbar);
            labels_[i]->setVisible(sichtbar);
        }
        Platzieren(liste_, block_.VerteilungCB);
        Platzieren(synchron_, block_.SynchronCB);
    }

private:
    // The block's settings as one edit; typing on in one edit joins the edit before.
    void Einstellen(const sim::TRandom::TEinstellung& neu, const char* feld)
    {
        if (Bearbeitbar && !Bearbeitbar()) {
            Anwenden(); // not during a run: the controls go back to the block's settings
            return;
        }
        sim::TRandom* block = &block_;
        const sim::TRandom::TEinstellung alt = block_.Einstellung();
        const std::string gruppe = feld ? "Random " + std::to_string(reinterpret_cast<std::uintptr_t>(block)) + feld : std::string();
        Bearbeiten(std::make_unique<sim::TAenderung>(
            "Random " + block_.TypLabel.Bezeichner, [block, neu](sim::TDokument&) { block->EinstellungSetzen(neu); },
            [block, alt](sim::TDokument&) { block->EinstellungSetzen(alt); }, gruppe));
        Anwenden();
    }

    sim::TRandom& block_;
    QComboBox* liste_;
    QCheckBox* synchron_;
    std::array<QLineEdit*, 2> edits_{};
    std::array<QLabel*, 2> labels_{};
    std::array<QMetaObject::Connection, 4> verbindungen_;
};

} // namespace

void RandomBlockInhaltEintragen() { BlockInhaltEintragen(sim::TypRandom, Erzeuger<sim::TRandom, TRandomInhalt>()); }

} // namespace simapp

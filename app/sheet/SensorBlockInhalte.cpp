#include "sheet/SensorBlockInhalte.h"

#include "sheet/BlockWidgets.h"
#include "measurement/CommElement.h"
#include "measurement/GoIOElement.h"
#include "measurement/Sensorstand.h"
#include "model/Elementtypen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <array>
#include <functional>

namespace simapp {

namespace {

// A box that says when its list is about to open.
class TAufklappBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> VorDemAufklappen;

    void showPopup() override
    {
        if (VorDemAufklappen) VorDemAufklappen();
        QComboBox::showPopup();
    }
};

// A box shows the block's entries and text.
void Zeigen(QComboBox* box, const sim::TAuswahlbox& daten)
{
    const QSignalBlocker sperre(box);
    QStringList eintraege;
    for (const std::string& e : daten.Items) eintraege << QString::fromStdString(e);
    QStringList jetzt;
    for (int i = 0; i < box->count(); ++i) jetzt << box->itemText(i);
    if (jetzt != eintraege) {
        box->clear();
        box->addItems(eintraege);
    }
    const QString text = QString::fromStdString(daten.Text);
    const int index = box->findText(text);
    if (box->isEditable()) box->setEditText(text);
    else box->setCurrentIndex(index);
    // The box keeps the height a combo box needs; the block's place gives its top and width.
    sim::TLage lage = daten.Lage;
    lage.Hoehe = std::min(lage.Hoehe, box->sizeHint().height());
    Platzieren(box, lage);
}

class TCommElementInhalt : public TBlockInhalt {
public:
    TCommElementInhalt(sim::TCommElement& block, QWidget* eltern)
        : block_(block), ports_(new TAufklappBox(eltern)), typen_(new QComboBox(eltern))
    {
        ports_->setObjectName("CommNamenCB");
        ports_->setEditable(true);
        ports_->setInsertPolicy(QComboBox::NoInsert);
        typen_->setObjectName("CommSensorTypCB");
        ports_->VorDemAufklappen = [this] {
            block_.PortsAuffrischen();
            Anwenden();
        };
        // The user's choices only: the program's own settings of the boxes send none of these.
        verbindungen_[0] = QObject::connect(ports_, &QComboBox::activated, ports_, [this] { Waehlen(); });
        verbindungen_[1] = QObject::connect(ports_->lineEdit(), &QLineEdit::editingFinished, ports_, [this] { Waehlen(); });
        verbindungen_[2] = QObject::connect(typen_, &QComboBox::activated, typen_, [this] { Waehlen(); });
        ports_->show();
        typen_->show();
    }
    ~TCommElementInhalt() override
    {
        for (const auto& v : verbindungen_) QObject::disconnect(v);
    }

    void Anwenden() override
    {
        Zeigen(ports_, block_.CommNamenCB);
        Zeigen(typen_, block_.CommSensorTypCB);
    }

private:
    void Waehlen()
    {
        const std::string port = ports_->currentText().toStdString();
        const std::string typ = typen_->currentText().toStdString();
        if (port == block_.CommNamenCB.Text && typ == block_.CommSensorTypCB.Text) return;
        if (Bearbeitbar && !Bearbeitbar()) {
            Anwenden();
            return;
        }
        sim::TCommElement* block = &block_;
        // No port or no type yet: the box shows the text, the block waits for the other one.
        if (port.empty() || typ.empty()) {
            (port.empty() ? block->CommSensorTypCB.Text : block->CommNamenCB.Text) = port.empty() ? typ : port;
            return;
        }
        Bearbeiten(std::make_unique<sim::TSensorWechsel>(block_, [block, port, typ] { block->SensorWaehlen(port, typ); }));
        Anwenden();
    }

    sim::TCommElement& block_;
    TAufklappBox* ports_;
    QComboBox* typen_;
    std::array<QMetaObject::Connection, 3> verbindungen_;
};

class TGoIOElementInhalt : public TBlockInhalt {
public:
    TGoIOElementInhalt(sim::TGoIOElement& block, QWidget* eltern) : block_(block), geraete_(new TAufklappBox(eltern))
    {
        geraete_->setObjectName("GoIOCB");
        geraete_->VorDemAufklappen = [this] {
            block_.ListeAuffrischen();
            Anwenden();
        };
        verbindung_ = QObject::connect(geraete_, &QComboBox::activated, geraete_, [this](int index) {
            if (Bearbeitbar && !Bearbeitbar()) {
                Anwenden();
                return;
            }
            sim::TGoIOElement* block = &block_;
            Bearbeiten(std::make_unique<sim::TSensorWechsel>(block_, [block, index] { block->GeraetWaehlen(index); }));
            Anwenden();
        });
        geraete_->show();
    }
    ~TGoIOElementInhalt() override { QObject::disconnect(verbindung_); }

    void Anwenden() override { Zeigen(geraete_, block_.GoIOCB); }

private:
    sim::TGoIOElement& block_;
    TAufklappBox* geraete_;
    QMetaObject::Connection verbindung_;
};

} // namespace

void SensorBlockInhalteEintragen()
{
    BlockInhaltEintragen(sim::TypCommElement, Erzeuger<sim::TCommElement, TCommElementInhalt>());
    BlockInhaltEintragen(sim::TypGoIOElement, Erzeuger<sim::TGoIOElement, TGoIOElementInhalt>());
}

} // namespace simapp

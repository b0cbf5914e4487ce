#include "dialogs/EigenschaftenFormular.h"

#include "common/Dialoge.h"
#include "measurement/Sensor.h"
#include "model/Element.h"
#include "model/befehle/Blockwerte.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QComboBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace simapp {

TEigenschaftenFormular::TEigenschaftenFormular(QWidget* eltern) : QDialog(eltern)
{
    setObjectName("EigenschaftenFormular");
    setWindowTitle("EigenschaftenFormular");
    setFixedSize(334, 391);
    setModal(false);

    ValueListEditor1 = new QTableWidget(0, 2, this);
    ValueListEditor1->setObjectName("ValueListEditor1");
    ValueListEditor1->setHorizontalHeaderLabels({"Schlüssel", "Wert"});
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->setColumnWidth(0, 150);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setFixedHeight(300);
    ValueListEditor1->setSelectionMode(QAbstractItemView::SingleSelection);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    HilfeButton = new QPushButton("Hilfe", this);
    HilfeButton->setObjectName("HilfeButton");
    AbbrechenButton = new QPushButton("Abbrechen", this);
    AbbrechenButton->setObjectName("AbbrechenButton");

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setContentsMargins(8, 0, 8, 0);
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(HilfeButton);
    knoepfe->addWidget(AbbrechenButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 8);
    haupt->addWidget(ValueListEditor1);
    haupt->addStretch();
    haupt->addLayout(knoepfe);

    connect(OKButton, &QPushButton::clicked, this, &TEigenschaftenFormular::OKButtonClick);
    connect(HilfeButton, &QPushButton::clicked, this, [this] {
        if (ziel_ && HilfeZeigen) HilfeZeigen(ziel_->Hilfekontext);
    });
    connect(AbbrechenButton, &QPushButton::clicked, this, [this] {
        Leeren();
        hide();
    });
}

void TEigenschaftenFormular::Oeffnen(sim::TBauElement& block)
{
    ziel_ = &block;
    sensorZiel_ = nullptr;
    sim::TEigenschaften editor;
    block.GetEigenschaften(editor);
    Anzeigen(editor);
}

void TEigenschaftenFormular::Oeffnen(sim::TSensor& sensor)
{
    ziel_ = nullptr;
    sensorZiel_ = &sensor;
    sim::TEigenschaften editor;
    sensor.GetEigenschaften(editor);
    Anzeigen(editor);
}

void TEigenschaftenFormular::Anzeigen(const sim::TEigenschaften& editor)
{
    ValueListEditor1->setRowCount(0);
    for (const auto& [schluessel, wert] : editor.Zeilen()) {
        const int zeile = ValueListEditor1->rowCount();
        ValueListEditor1->insertRow(zeile);
        auto* key = new QTableWidgetItem(QString::fromStdString(schluessel));
        key->setFlags(key->flags() & ~Qt::ItemIsEditable);
        ValueListEditor1->setItem(zeile, 0, key);
        auto* item = new QTableWidgetItem(QString::fromStdString(wert));
        ValueListEditor1->setItem(zeile, 1, item);
        // A row with a pick list ("ja"/"nein", ...) is chosen from a list; its text stays the value.
        if (const auto& texte = editor.AuswahlVon(schluessel); !texte.empty()) {
            auto* liste = new QComboBox(ValueListEditor1);
            liste->setObjectName(QString::fromStdString(schluessel) + "Auswahl");
            liste->setEditable(true);
            for (const std::string& text : texte) liste->addItem(QString::fromStdString(text));
            liste->setCurrentText(item->text());
            connect(liste, &QComboBox::currentTextChanged, ValueListEditor1, [item](const QString& text) { item->setText(text); });
            ValueListEditor1->setCellWidget(zeile, 1, liste);
        }
    }
    show();
    raise();
    activateWindow();
}

sim::TEigenschaften TEigenschaftenFormular::Zeilen() const
{
    sim::TEigenschaften editor;
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i) {
        const QTableWidgetItem* key = ValueListEditor1->item(i, 0);
        const QTableWidgetItem* wert = ValueListEditor1->item(i, 1);
        if (key) editor.Schreiben(key->text().toStdString(), wert ? wert->text().toStdString() : std::string());
    }
    return editor;
}

int TEigenschaftenFormular::Zeile(const QString& schluessel) const
{
    for (int i = 0; i < ValueListEditor1->rowCount(); ++i)
        if (const QTableWidgetItem* key = ValueListEditor1->item(i, 0); key && key->text() == schluessel) return i;
    return -1;
}

void TEigenschaftenFormular::ZielEntfernt(const sim::TBauElement& block)
{
    if (ziel_ != &block) return;
    ziel_ = nullptr;
    Leeren();
    hide();
}

void TEigenschaftenFormular::SensorEntfernt(const sim::TSensor& sensor)
{
    if (sensorZiel_ != &sensor) return;
    sensorZiel_ = nullptr;
    Leeren();
    hide();
}

void TEigenschaftenFormular::Leeren() { ValueListEditor1->setRowCount(0); }

void TEigenschaftenFormular::reject() { hide(); }

void TEigenschaftenFormular::OKButtonClick()
{
    // A value still being typed belongs to the list.
    if (QWidget* editor = QApplication::focusWidget(); editor && ValueListEditor1->isAncestorOf(editor))
        ValueListEditor1->setFocus();
    if (sensorZiel_) {
        if (SensorGesperrt && SensorGesperrt()) return;
        try {
            sensorZiel_->SetEigenschaften(Zeilen());
        } catch (const std::exception& fehler) {
            Meldung(this, QString::fromUtf8(fehler.what()));
            return;
        }
    }
    if (ziel_) {
        if (Gesperrt && Gesperrt()) return;
        sim::TBauElement& block = *ziel_;
        try {
            if (Ausfuehren) Ausfuehren(std::make_unique<sim::TEigenschaftenSetzen>(block, Zeilen()));
            else block.SetEigenschaften(Zeilen());
        } catch (const std::exception& fehler) {
            // A value the block could not read: the window stays, so the user can correct it.
            Meldung(this, fehler);
            if (Angewendet) Angewendet(block);
            return;
        }
        if (Angewendet) Angewendet(block);
    }
    Leeren();
    hide();
}

} // namespace simapp

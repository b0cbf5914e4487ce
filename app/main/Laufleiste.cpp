#include "main/Laufleiste.h"

#include "model/Dokument.h"
#include "model/befehle/Aenderung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace simapp {

namespace {

// The light green of the run settings' number fields (red 192, green 220, blue 192).
const QColor Hellgruen(192, 220, 192);

QLineEdit* Zahlenfeld(const char* name, QWidget* eltern)
{
    auto* edit = new QLineEdit(eltern);
    edit->setObjectName(name);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, Hellgruen);
    edit->setPalette(p);
    edit->setMaximumWidth(80);
    return edit;
}

} // namespace

TLaufleiste::TLaufleiste(sim::TDokument& dokument, QWidget* eltern) : QObject(eltern), dokument_(dokument)
{
    EinstellungenGB = new QGroupBox("Einstellungen", eltern);
    EinstellungenGB->setObjectName("EinstellungenGB");
    deltaTEdit = Zahlenfeld("deltaTEdit", EinstellungenGB);
    TAnfangEdit = Zahlenfeld("TAnfangEdit", EinstellungenGB);
    TEndeEdit = Zahlenfeld("TEndeEdit", EinstellungenGB);
    SekundenCB = new QCheckBox("Einheit=Sekunden", EinstellungenGB);
    SekundenCB->setObjectName("SekundenCB");
    DebugCB = new QCheckBox("Debug ab (Step:F7)", EinstellungenGB);
    DebugCB->setObjectName("DebugCB");
    DebugAbEdit = new QLineEdit(EinstellungenGB);
    DebugAbEdit->setObjectName("DebugAbEdit");
    DebugAbEdit->setMaximumWidth(60);
    GrafikNeuCB = new QCheckBox("Grafik immer neu", EinstellungenGB);
    GrafikNeuCB->setObjectName("GrafikNeuCB");

    auto* deltaTLabel = new QLabel("Schrittweite deltaT =", EinstellungenGB);
    deltaTLabel->setObjectName("deltaTLabel");
    deltaTLabel->setBuddy(deltaTEdit);
    auto* tAnfangLabel = new QLabel("Zeitintervall:  Von  ", EinstellungenGB);
    tAnfangLabel->setObjectName("TAnfangLabel");
    tAnfangLabel->setBuddy(TAnfangEdit);
    auto* tEndeLabel = new QLabel("bis", EinstellungenGB);
    tEndeLabel->setObjectName("TEndeLabel");
    tEndeLabel->setBuddy(TEndeEdit);

    auto* raster = new QGridLayout(EinstellungenGB);
    raster->addWidget(deltaTLabel, 0, 0);
    raster->addWidget(deltaTEdit, 0, 1);
    raster->addWidget(tAnfangLabel, 0, 2);
    raster->addWidget(TAnfangEdit, 0, 3);
    raster->addWidget(tEndeLabel, 0, 4);
    raster->addWidget(TEndeEdit, 0, 5);
    raster->addWidget(SekundenCB, 1, 0, 1, 2);
    auto* debugZeile = new QHBoxLayout;
    debugZeile->addWidget(DebugCB);
    debugZeile->addWidget(DebugAbEdit);
    debugZeile->addStretch();
    raster->addLayout(debugZeile, 1, 2, 1, 2);
    raster->addWidget(GrafikNeuCB, 1, 4, 1, 2);

    StartButton = new QPushButton("Start", eltern);
    StartButton->setObjectName("StartButton");
    AbbrechenButton = new QPushButton("Abbrechen", eltern);
    AbbrechenButton->setObjectName("AbbrechenButton");
    ProgressBar1 = new QProgressBar(eltern);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    auto* knoepfe = new QVBoxLayout;
    auto* knopfZeile = new QHBoxLayout;
    knopfZeile->addWidget(StartButton);
    knopfZeile->addWidget(AbbrechenButton);
    knoepfe->addLayout(knopfZeile);
    knoepfe->addWidget(ProgressBar1);
    knoepfe->addStretch();

    layout_ = new QHBoxLayout;
    layout_->addWidget(EinstellungenGB);
    layout_->addLayout(knoepfe);
    layout_->addStretch();

    Anzeigen();
    for (QLineEdit* feld : {deltaTEdit, TAnfangEdit, TEndeEdit, DebugAbEdit})
        connect(feld, &QLineEdit::textChanged, this, &TLaufleiste::Uebernehmen);
    // Toggled comes before clicked: the run's click handlers see the new state in the document.
    for (QCheckBox* box : {SekundenCB, DebugCB, GrafikNeuCB}) connect(box, &QCheckBox::toggled, this, &TLaufleiste::Uebernehmen);
}

void TLaufleiste::Anzeigen()
{
    const sim::TLaufEinstellungen& e = dokument_.Laufeinstellungen();
    anzeigen_ = true;
    const auto text = [](QLineEdit* feld, const std::string& wert) {
        const QString neu = QString::fromStdString(wert);
        if (feld->text() != neu) feld->setText(neu);
    };
    text(deltaTEdit, e.deltaT);
    text(TAnfangEdit, e.tAnfang);
    text(TEndeEdit, e.tEnde);
    text(DebugAbEdit, e.DebugAb);
    SekundenCB->setChecked(e.Sekunden);
    DebugCB->setChecked(e.Debug);
    GrafikNeuCB->setChecked(e.GrafikNeu);
    anzeigen_ = false;
}

void TLaufleiste::Uebernehmen()
{
    if (anzeigen_) return;
    sim::TLaufEinstellungen e = dokument_.Laufeinstellungen();
    e.deltaT = deltaTEdit->text().toStdString();
    e.tAnfang = TAnfangEdit->text().toStdString();
    e.tEnde = TEndeEdit->text().toStdString();
    e.DebugAb = DebugAbEdit->text().toStdString();
    e.Sekunden = SekundenCB->isChecked();
    e.Debug = DebugCB->isChecked();
    e.GrafikNeu = GrafikNeuCB->isChecked();
    sim::LaufeinstellungenSetzen(dokument_, e);
}

void TLaufleiste::Fokussieren(sim::TLauffeld feld)
{
    QLineEdit* edit = feld == sim::TLauffeld::deltaT ? deltaTEdit : feld == sim::TLauffeld::tAnfang ? TAnfangEdit : TEndeEdit;
    // A hidden or disabled edit cannot take the focus; asking would move it somewhere unexpected.
    if (edit->isEnabled() && edit->isVisible()) edit->setFocus(Qt::OtherFocusReason);
}

} // namespace simapp

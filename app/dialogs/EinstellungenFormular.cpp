#include "dialogs/EinstellungenFormular.h"

#include "base/Massstab.h"
#include "model/Dokument.h"
#include "model/befehle/Aenderung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace simapp {

TEinstellungenFormular::TEinstellungenFormular(sim::TDokument& dokument, QWidget* eltern) : QDialog(eltern), dokument_(dokument)
{
    setObjectName("EinstellungenFormular");
    setWindowTitle("Einstellungen");
    setFixedSize(462, 291);

    auto* dokumentationGB = new QGroupBox("Dokumentation", this);
    dokumentationGB->setObjectName("DokumentationGB");
    GleichnamigCB = new QCheckBox("gleichnamig", dokumentationGB);
    GleichnamigCB->setObjectName("GleichnamigCB");
    DokNameEdit = new QLineEdit(dokumentationGB);
    DokNameEdit->setObjectName("DokNameEdit");
    auto* dokForm = new QFormLayout(dokumentationGB);
    dokForm->addRow(GleichnamigCB);
    dokForm->addRow(new QLabel("anderer Name", dokumentationGB), DokNameEdit);

    auto* ansichtGB = new QGroupBox("Ansicht", this);
    ansichtGB->setObjectName("AnsichtGB");
    SchriftGroesseSE = new QSpinBox(ansichtGB);
    SchriftGroesseSE->setObjectName("SchriftGroesseSE");
    SchriftGroesseSE->setRange(8, 12);
    StrichstaerkeSE = new QSpinBox(ansichtGB);
    StrichstaerkeSE->setObjectName("StrichstaerkeSE");
    StrichstaerkeSE->setRange(1, 20);
    auto* ansichtForm = new QFormLayout(ansichtGB);
    ansichtForm->addRow(new QLabel("Schriftgröße der Elemente", ansichtGB), SchriftGroesseSE);
    ansichtForm->addRow(new QLabel("Pixelstärke von Graphen", ansichtGB), StrichstaerkeSE);

    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    AbbrechenButton = new QPushButton("Abbrechen", this);
    AbbrechenButton->setObjectName("AbbrechenButton");

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(AbbrechenButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(dokumentationGB);
    haupt->addWidget(ansichtGB);
    haupt->addStretch();
    haupt->addLayout(knoepfe);

    connect(GleichnamigCB, &QCheckBox::toggled, DokNameEdit, &QWidget::setDisabled);
    connect(OKButton, &QPushButton::clicked, this, &TEinstellungenFormular::OKButtonClick);
    // Abbrechen and Escape (QDialog's own key handling) close without storing.
    connect(AbbrechenButton, &QPushButton::clicked, this, &QDialog::reject);

    Laden();
}

void TEinstellungenFormular::Laden()
{
    const sim::TModelleinstellungen& g = dokument_.Modelleinstellungen();
    GleichnamigCB->setChecked(g.DokGleichnamig);
    DokNameEdit->setEnabled(!g.DokGleichnamig);
    DokNameEdit->setText(QString::fromStdString(g.DokName));
    SchriftGroesseSE->setValue(sim::Massstab().SchriftGroesse);
    StrichstaerkeSE->setValue(g.GraphStrichstaerke);
}

int TEinstellungenFormular::Zeigen()
{
    Laden();
    return exec();
}

void TEinstellungenFormular::OKButtonClick()
{
    // Take a value typed into a spin edit even when the user did not leave it.
    SchriftGroesseSE->interpretText();
    StrichstaerkeSE->interpretText();
    // The settings are stored with the model: changing them is an edit of it.
    struct TStand {
        sim::TModelleinstellungen modell;
        int schriftGroesse;
        void Anwenden(sim::TDokument& d) const
        {
            d.Modelleinstellungen() = modell;
            sim::Massstab().SchriftGroesse = schriftGroesse;
        }
    };
    const TStand alt{dokument_.Modelleinstellungen(), sim::Massstab().SchriftGroesse};
    TStand neu = alt;
    neu.modell.DokGleichnamig = GleichnamigCB->isChecked();
    neu.modell.DokName = DokNameEdit->text().toStdString();
    neu.modell.GraphStrichstaerke = StrichstaerkeSE->value();
    neu.schriftGroesse = SchriftGroesseSE->value();
    const bool gleich = neu.modell.DokGleichnamig == alt.modell.DokGleichnamig && neu.modell.DokName == alt.modell.DokName &&
                        neu.modell.GraphStrichstaerke == alt.modell.GraphStrichstaerke && neu.schriftGroesse == alt.schriftGroesse;
    if (!gleich)
        dokument_.Ausfuehren(std::make_unique<sim::TAenderung>(
            "Einstellungen", [neu](sim::TDokument& d) { neu.Anwenden(d); }, [alt](sim::TDokument& d) { alt.Anwenden(d); }));
    if (NachUebernahme) NachUebernahme();
    accept();
}

} // namespace simapp

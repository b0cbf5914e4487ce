#include "tables/InterpolationsFormular.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "common/QtZahlenfeld.h"
#include "tables/GitterAnsicht.h"
#include "tables/Tabellendialoge.h"
#include "tables/Gitterdateien.h"
#include "base/Fehler.h"
#include "model/Dokument.h"
#include "tables/Tafelgitter.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace simapp {

TInterpolationsFormular::TInterpolationsFormular(TFormulardienste& dienste, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dokument_(dienste.Dokument())
{
    setObjectName("InterpolationsFormular");
    setWindowTitle("Funktion(-stafel) aus Interpolation");
    resize(420, 520);

    Hauptmenue = new QMenuBar(this);
    DateiMenu = Hauptmenue->addMenu("Datei");
    StuetzstellenLadenMI = DateiMenu->addAction("Stützstellen laden ...", this, &TInterpolationsFormular::StuetzstellenLadenClick);
    StuetzstellenLadenMI->setObjectName("StuetzstellenLadenMI");
    StuetzstellenSpeichernMI = DateiMenu->addAction("Stützstellen speichern ...", this, &TInterpolationsFormular::StuetzstellenSpeichernClick);
    StuetzstellenSpeichernMI->setObjectName("StuetzstellenSpeichernMI");

    InterpolationRG = new QGroupBox("Interpolation", this);
    InterpolationRG->setObjectName("InterpolationRG");
    auto* arten = new QVBoxLayout(InterpolationRG);
    const char* namen[] = {"linear", "kubisch (Splines)", "exakt (Polynom)"};
    for (std::size_t i = 0; i < Interpolationsarten.size(); ++i) {
        Interpolationsarten[i] = new QRadioButton(QString::fromUtf8(namen[i]), InterpolationRG);
        Interpolationsarten[i]->setObjectName(QStringLiteral("Interpolationsart%1").arg(i));
        connect(Interpolationsarten[i], &QRadioButton::toggled, this, [this](bool an) {
            if (an) InterpolationRGClick();
        });
        arten->addWidget(Interpolationsarten[i]);
    }
    AnfangssteigungLabel = new QLabel("Anfangssteigung", this);
    AnfangssteigungLabel->setObjectName("AnfangssteigungLabel");
    mEdit = new QLineEdit(this);
    mEdit->setObjectName("mEdit");
    mEdit->setMaximumWidth(100);

    xLabel = new QLabel("x (Stützstelle)", this);
    xLabel->setObjectName("xLabel");
    yLabel = new QLabel("y (Wert)", this);
    yLabel->setObjectName("yLabel");
    StuetzstellenGrid = new TGitterAnsicht(Gitter, this);
    StuetzstellenGrid->setObjectName("StuetzstellenGrid");
    StuetzstellenGrid->horizontalHeader()->hide();
    Gitter.SetDefaultColWidth(120);

    TafelButton = new QPushButton("Interpolieren", this);
    TafelButton->setObjectName("TafelButton");
    AbbrechenButton = new QPushButton("Abbrechen", this);
    AbbrechenButton->setObjectName("AbbrechenButton");
    connect(TafelButton, &QPushButton::clicked, this, &TInterpolationsFormular::TafelButtonClick);
    connect(AbbrechenButton, &QPushButton::clicked, this, &TInterpolationsFormular::AbbrechenButtonClick);

    auto* steigung = new QHBoxLayout;
    steigung->addWidget(AnfangssteigungLabel);
    steigung->addWidget(mEdit);
    steigung->addStretch();
    auto* kopf = new QHBoxLayout;
    kopf->addSpacing(40);
    kopf->addWidget(xLabel);
    kopf->addSpacing(40);
    kopf->addWidget(yLabel);
    kopf->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(TafelButton);
    knoepfe->addWidget(AbbrechenButton);
    auto* spalte = new QVBoxLayout(this);
    spalte->setMenuBar(Hauptmenue);
    spalte->addWidget(InterpolationRG);
    spalte->addLayout(steigung);
    spalte->addLayout(kopf);
    spalte->addWidget(StuetzstellenGrid, 1);
    spalte->addLayout(knoepfe);

    Interpolationsarten[0]->setChecked(true);
    InterpolationRGClick();
    sim::InterpolationsBearbeitung(dokument_.Schaltung()).Fenster = this;
}

TInterpolationsFormular::~TInterpolationsFormular()
{
    sim::TInterpolationsBearbeitung& bearbeitung = sim::InterpolationsBearbeitung(dokument_.Schaltung());
    if (bearbeitung.Fenster == this) bearbeitung.Fenster = nullptr;
    delete StuetzstellenGrid; // the view goes before the grid it shows
}

void TInterpolationsFormular::Oeffnen(bool fuerFunktion)
{
    Interpolationsarten[0]->setEnabled(!fuerFunktion);
    Interpolationsarten[1]->setEnabled(!fuerFunktion);
    if (fuerFunktion) Interpolationsarten[2]->setChecked(true);
    show();
    raise();
    activateWindow();
}

sim::TInterpolationsart TInterpolationsFormular::Art() const
{
    for (std::size_t i = 0; i < Interpolationsarten.size(); ++i)
        if (Interpolationsarten[i]->isChecked()) return static_cast<sim::TInterpolationsart>(i);
    return sim::TInterpolationsart::Linear;
}

void TInterpolationsFormular::InterpolationRGClick()
{
    const bool splines = Art() == sim::TInterpolationsart::Kubisch;
    AnfangssteigungLabel->setVisible(splines);
    mEdit->setVisible(splines);
}

void TInterpolationsFormular::TafelButtonClick()
{
    try {
        const sim::TInterpolationsart art = Art();
        long double m = 0;
        if (art == sim::TInterpolationsart::Kubisch) {
            if (mEdit->text().trimmed().isEmpty()) throw sim::EFehler("Anfangssteigung muss angegeben werden.");
            m = LiesZahl(mEdit);
        }
        std::string hinweis;
        const sim::TStuetzpunkte punkte = sim::StuetzstellenLesen(sim::StuetzstellenZeilen(Gitter), hinweis);
        sim::AnzahlPruefen(art, punkte.size());
        if (!hinweis.empty()) Meldung(this, QString::fromStdString(hinweis));
        sim::InterpolationAnwenden(dokument_, art, punkte, m);
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return;
    }
    close();
}

void TInterpolationsFormular::AbbrechenButtonClick() { close(); }

void TInterpolationsFormular::StuetzstellenLadenClick()
{
    const QString datei = Tabellendialoge().Oeffnen(this, GitterdateiOrdner(), {"EXCEL-Tabelle (*.xls *.XLS)", "CSV-Datei (*.csv *.CSV)"});
    // Cancelled: the points being edited stay.
    if (!datei.isEmpty()) StuetzstellenLaden(datei);
}

bool TInterpolationsFormular::StuetzstellenLaden(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung != "xls" && endung != "csv") {
        Meldung(this, datei + " muss die Erweiterung .xls oder .csv haben");
        return false;
    }
    try {
        if (!sim::GitterdateiLaden(Gitter, datei.toStdString(), 2, static_cast<int>(sim::MaxStuetzstellen))) return false;
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return false;
    }
    LetzteGitterdatei() = datei;
    setWindowTitle("Stützstellen: " + datei);
    return true;
}

void TInterpolationsFormular::StuetzstellenSpeichernClick() { GitterSpeichernDialog(this, Gitter); }

bool TInterpolationsFormular::StuetzstellenSpeichern(const QString& datei, int filter) { return GitterSpeichern(this, Gitter, datei, filter); }

} // namespace simapp

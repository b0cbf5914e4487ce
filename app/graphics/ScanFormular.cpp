#include "graphics/ScanFormular.h"

#include "common/Dialoge.h"
#include "common/Formulardienste.h"
#include "common/QtZahlenfeld.h"
#include "common/QtZeichenflaeche.h"
#include "graphics/Bildansicht.h"
#include "base/Dateipfade.h"
#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "model/Dokument.h"
#include "output/Bilddatei.h"
#include "output/Funktionsdatei.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace simapp {

namespace {

QLineEdit* Feld(const char* name, const char* text, QWidget* eltern)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), eltern);
    edit->setObjectName(name);
    edit->setMaximumWidth(140);
    return edit;
}

QSpinBox* Drehfeld(QSpinBox* feld, const char* name)
{
    feld->setObjectName(name);
    feld->setRange(0, 0);
    return feld;
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TScanFormular::TScanFormular(TFormulardienste& dienste, QWidget* eltern)
    : TBildFormular(dienste.Dokument(), "ScanFormular", "Daten scannen", "Image2", eltern), dienste_(dienste)
{
    Image2 = Lupe();
    Image3 = new QLabel(this);
    Image3->setObjectName("Image3");
    Image3->setFixedSize(40, 20);
    Image3->setAutoFillBackground(true);

    auto* rahmen = new QGroupBox("Rahmen (Pixel)", this);
    RahmenLinksSE = Drehfeld(new QSpinBox(rahmen), "RahmenLinksSE");
    RahmenObenSE = Drehfeld(new TZeilenSpinBox(rahmen), "RahmenObenSE");
    RahmenRechtsSE = Drehfeld(new QSpinBox(rahmen), "RahmenRechtsSE");
    RahmenUntenSE = Drehfeld(new TZeilenSpinBox(rahmen), "RahmenUntenSE");
    auto* rahmenRaster = new QGridLayout(rahmen);
    rahmenRaster->addWidget(new QLabel("oben", rahmen), 0, 1);
    rahmenRaster->addWidget(RahmenObenSE, 1, 1);
    rahmenRaster->addWidget(new QLabel("links", rahmen), 2, 0);
    rahmenRaster->addWidget(RahmenLinksSE, 3, 0);
    rahmenRaster->addWidget(new QLabel("rechts", rahmen), 2, 2);
    rahmenRaster->addWidget(RahmenRechtsSE, 3, 2);
    rahmenRaster->addWidget(new QLabel("unten", rahmen), 4, 1);
    rahmenRaster->addWidget(RahmenUntenSE, 5, 1);

    auto* intervalle = new QGroupBox("Intervalle (Reell)", this);
    xMinEdit = Feld("xMinEdit", "0", intervalle);
    xMaxEdit = Feld("xMaxEdit", "10", intervalle);
    yMinEdit = Feld("yMinEdit", "0", intervalle);
    yMaxEdit = Feld("yMaxEdit", "10", intervalle);
    DeltaXEdit = Feld("DeltaXEdit", "", intervalle);
    DeltaXEdit->setReadOnly(true);
    auto* intervallFormular = new QFormLayout(intervalle);
    intervallFormular->addRow("xmin", xMinEdit);
    intervallFormular->addRow("xmax", xMaxEdit);
    intervallFormular->addRow(QString::fromUtf8("Δx"), DeltaXEdit);
    intervallFormular->addRow("ymin", yMinEdit);
    intervallFormular->addRow("ymax", yMaxEdit);

    auto* farbe = new QGroupBox("Farbe des Graphen", this);
    ToleranzSE = new QSpinBox(farbe);
    ToleranzSE->setObjectName("ToleranzSE");
    ToleranzSE->setRange(0, 442);
    ToleranzSE->setValue(50);
    auto* farbRaster = new QGridLayout(farbe);
    farbRaster->addWidget(Image3, 0, 0);
    farbRaster->addWidget(new QLabel("(in die Lupe Klicken)", farbe), 0, 1);
    farbRaster->addWidget(new QLabel("Toleranz:", farbe), 1, 0);
    farbRaster->addWidget(ToleranzSE, 1, 1);

    auto* glaettung = new QGroupBox("Gleitender Mittelwert", this);
    GlaettungSE = new QSpinBox(glaettung);
    GlaettungSE->setObjectName("GlaettungSE");
    GlaettungSE->setRange(0, 101);
    GlaettungSE->setSingleStep(2);
    GlaettungSE->setValue(1);
    auto* glaettungFormular = new QFormLayout(glaettung);
    glaettungFormular->addRow("Radius", GlaettungSE);

    ValueListEditor1 = new QTableWidget(3, 2, this);
    ValueListEditor1->setObjectName("ValueListEditor1");
    ValueListEditor1->horizontalHeader()->setVisible(false);
    ValueListEditor1->verticalHeader()->setVisible(false);
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ValueListEditor1->horizontalHeader()->setStretchLastSection(true);
    ValueListEditor1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ValueListEditor1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const char* zeilen[] = {"Width", "Height", "BitProPixel"};
    for (int i = 0; i < 3; ++i) {
        ValueListEditor1->setItem(i, 0, new QTableWidgetItem(zeilen[i]));
        ValueListEditor1->setItem(i, 1, new QTableWidgetItem(""));
    }
    ValueListEditor1->setFixedHeight(ValueListEditor1->verticalHeader()->length() + 2 * ValueListEditor1->frameWidth());

    ScannenButton = new QPushButton("Scannen...", this);
    ScannenButton->setObjectName("ScannenButton");
    connect(ScannenButton, &QPushButton::clicked, this, &TScanFormular::Scannen);

    for (QWidget* teil : std::initializer_list<QWidget*>{farbe, rahmen, intervalle, glaettung, ValueListEditor1, ScannenButton})
        Bedienspalte()->addWidget(teil);

    // The frame in red over the picture; its pen as wide as 1/240 of the frame (at least a line).
    Image1->Markieren = [this](QPainter& p) {
        const sim::TScanRahmen& r = rahmen_;
        QPen stift(QColor(255, 0, 0), std::max(1, (r.Rechts - r.Links) / 240));
        stift.setCosmetic((r.Rechts - r.Links) / 240 == 0);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygon({{r.Links, r.Oben}, {r.Rechts, r.Oben}, {r.Rechts, r.Unten}, {r.Links, r.Unten}, {r.Links, r.Oben}}));
    };
    Image2->FarbeGewaehlt = [this](sim::TFarbe f) {
        GraphFarbe = f;
        FarbeZeigen();
    };
    const std::pair<QSpinBox*, sim::TKante> kanten[] = {
        {RahmenLinksSE, sim::KanteLinks}, {RahmenObenSE, sim::KanteOben}, {RahmenRechtsSE, sim::KanteRechts}, {RahmenUntenSE, sim::KanteUnten}};
    for (const auto& [feld, kante] : kanten)
        connect(feld, &QSpinBox::valueChanged, this, [this, kante = kante](int wert) { RahmenSEChange(kante, wert); });
    connect(xMinEdit, &QLineEdit::textEdited, this, &TScanFormular::AktualisiereDeltaX);
    connect(xMaxEdit, &QLineEdit::textEdited, this, &TScanFormular::AktualisiereDeltaX);
    FarbeZeigen();
    resize(900, 650);
}

void TScanFormular::Greifen(long double a, long double b)
{
    gegriffen_ = sim::KantenGreifen(rahmen_, a, b, Image1->Anzeige().Griffweite());
    if (gegriffen_[0] || gegriffen_[1] || gegriffen_[2] || gegriffen_[3]) Image1->setCursor(Qt::PointingHandCursor);
}

void TScanFormular::Loslassen(long double a, long double b)
{
    const sim::TKantenwahl wahl = gegriffen_;
    gegriffen_ = {};
    Image1->setCursor(Qt::CrossCursor);
    if (wahl[0] || wahl[1] || wahl[2] || wahl[3]) RahmenSetzen(sim::KantenLoslassen(rahmen_, wahl, a, b, bild_.Breite, bild_.Hoehe));
}

void TScanFormular::Zeigen()
{
    show();
    raise();
    activateWindow();
}

QString TScanFormular::Datenordner() const
{
    if (!dokument_.Datei().empty()) return Text(sim::OrdnerVon(dokument_.Datei()));
    const QString schaltungen = QDir(QCoreApplication::applicationDirPath()).filePath("Schaltungen");
    return QFileInfo(schaltungen).isDir() ? schaltungen : QDir::currentPath();
}

void TScanFormular::oeffnen1Click()
{
    const QString datei = BilddateiWaehlen();
    if (!datei.isEmpty()) Oeffnen(datei);
}

bool TScanFormular::Oeffnen(const QString& datei)
{
    try {
        bild_ = sim::BildLesen(datei.toStdString());
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    setWindowTitle(QFileInfo(datei).fileName());
    ValueListEditor1->item(0, 1)->setText(QString::number(bild_.Breite));
    ValueListEditor1->item(1, 1)->setText(QString::number(bild_.Hoehe));
    ValueListEditor1->item(2, 1)->setText(bild_.BitProPixel > 0 ? QString::number(bild_.BitProPixel) : "Benutzerdefiniertes Format");
    Image1->BildSetzen(&bild_);
    for (QSpinBox* feld : {RahmenLinksSE, RahmenRechtsSE}) {
        const QSignalBlocker still(feld);
        feld->setRange(0, std::max(0, bild_.Breite - 1));
    }
    for (QSpinBox* feld : {RahmenObenSE, RahmenUntenSE}) {
        const QSignalBlocker still(feld);
        feld->setRange(0, std::max(0, bild_.Hoehe - 1));
    }
    RahmenSetzen(sim::Anfangsrahmen(bild_.Breite, bild_.Hoehe, Image1->Anzeige().Randabstand()));
    return true;
}

void TScanFormular::RahmenSetzen(const sim::TScanRahmen& rahmen)
{
    rahmen_ = sim::RahmenBegrenzt(rahmen, bild_.Breite, bild_.Hoehe);
    const std::pair<QSpinBox*, int> felder[] = {
        {RahmenLinksSE, rahmen_.Links}, {RahmenObenSE, rahmen_.Oben}, {RahmenRechtsSE, rahmen_.Rechts}, {RahmenUntenSE, rahmen_.Unten}};
    for (const auto& [feld, wert] : felder) {
        const QSignalBlocker still(feld);
        feld->setValue(wert);
    }
    Image1->update();
    AktualisiereDeltaX();
    LupeAktualisieren();
}

void TScanFormular::RahmenSEChange(sim::TKante kante, int wert) { RahmenSetzen(sim::KanteSetzen(rahmen_, kante, wert, bild_.Breite, bild_.Hoehe)); }

void TScanFormular::AktualisiereDeltaX()
{
    // While typing the field simply keeps its last value.
    long double xMin = 0, xMax = 0;
    if (!sim::TextAlsZahl(xMinEdit->text().toStdString(), xMin) || !sim::TextAlsZahl(xMaxEdit->text().toStdString(), xMax)) return;
    if (rahmen_.Rechts == rahmen_.Links) return;
    DeltaXEdit->setText(Text(sim::ZahlAlsText(sim::ScanDeltaX(xMin, xMax, rahmen_))));
}

void TScanFormular::FarbeZeigen()
{
    QPalette farben = Image3->palette();
    farben.setColor(QPalette::Window, AlsQColor(GraphFarbe));
    Image3->setPalette(farben);
}

bool TScanFormular::Scannen()
{
    QString datei = Dialoge().DateiSpeichern(this, "Daten speichern", Datenordner(), "Simulations-Daten (*.dat *.DAT)");
    if (datei.isEmpty()) return false; // cancelled: nothing to scan into
    if (QFileInfo(datei).suffix().isEmpty()) datei += ".dat";
    try {
        sim::ExportzielPruefen(datei.toStdString());
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    if (!UeberschreibenErlaubt(this, datei)) return false;
    long double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    try {
        xMin = LiesZahl(xMinEdit);
        xMax = LiesZahl(xMaxEdit);
        yMax = LiesZahl(yMaxEdit);
        yMin = LiesZahl(yMinEdit);
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    // A data file runs from xMin up to a larger xMax; anything else would not read back.
    if (!(xMax > xMin)) {
        Meldung(this, "xmin muss kleiner als xmax sein.");
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const sim::TScanSpalten spalten = sim::SpaltenScannen(bild_, rahmen_, GraphFarbe, ToleranzSE->value(), yMin, yMax);
    QApplication::restoreOverrideCursor();
    if (spalten.ZuWenige()) {
        Meldung(this, QString::fromUtf8(sim::ZuWenigeFarbwerte));
        return false;
    }
    const std::string frage = sim::IntervallFrage(spalten);
    if (!frage.empty() && Frage(this, "Hinweis", Text(frage), QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) return false;
    const sim::TScanErgebnis ergebnis = sim::ScanErgebnis(spalten, rahmen_, xMin, xMax, GlaettungSE->value());
    if (!frage.empty()) {
        xMinEdit->setText(Text(sim::ZahlAlsText(ergebnis.Daten.xMin)));
        xMaxEdit->setText(Text(sim::ZahlAlsText(ergebnis.Daten.xMax)));
        RahmenSetzen(ergebnis.Rahmen);
    }
    try {
        sim::FunktionsdatenSchreiben(datei.toStdString(), sim::FunktionsdatenAlsText(ergebnis.Daten));
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    dienste_.GraphZeigen(datei);
    return true;
}

} // namespace simapp

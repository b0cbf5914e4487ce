#include "dialogs/FeldFormulare.h"

#include "common/Dialoge.h"
#include "common/QtZahlenfeld.h"
#include "common/QtZeichenflaeche.h"
#include "base/Fehler.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Dokument.h"
#include "output/Grafikfenster.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace simapp {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString Zahl(long double x) { return Text(sim::ZahlAlsText(x)); }

QLineEdit* Feld(const char* name, QWidget* eltern)
{
    auto* edit = new QLineEdit(eltern);
    edit->setObjectName(name);
    return edit;
}

// The standard colours of a colour box, then the user's own.
struct TStandardfarbe {
    const char* name;
    sim::TFarbe farbe;
};
constexpr TStandardfarbe Standardfarben[] = {
    {"Schwarz", sim::Farbwert(0, 0, 0)},         {"Kastanienbraun", sim::Farbwert(128, 0, 0)}, {"Grün", sim::Farbwert(0, 128, 0)},
    {"Olivgrün", sim::Farbwert(128, 128, 0)},    {"Marineblau", sim::Farbwert(0, 0, 128)},     {"Violett", sim::Farbwert(128, 0, 128)},
    {"Blaugrün", sim::Farbwert(0, 128, 128)},    {"Grau", sim::Farbwert(128, 128, 128)},       {"Silber", sim::Farbwert(192, 192, 192)},
    {"Rot", sim::Farbwert(255, 0, 0)},           {"Hellgrün", sim::Farbwert(0, 255, 0)},       {"Gelb", sim::Farbwert(255, 255, 0)},
    {"Blau", sim::Farbwert(0, 0, 255)},          {"Fuchsie", sim::Farbwert(255, 0, 255)},      {"Aqua", sim::Farbwert(0, 255, 255)},
    {"Weiß", sim::Farbwert(255, 255, 255)},
};
constexpr const char* EigeneFarbe = "Benutzerdefiniert...";

QIcon Farbfeld(sim::TFarbe farbe)
{
    QPixmap feld(16, 12);
    feld.fill(AlsQColor(farbe));
    return QIcon(feld);
}

} // namespace

TFeldFormular::TFeldFormular(sim::TDokument& dokument, const char* name, const char* titel, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dokument_(dokument)
{
    setObjectName(name);
    setWindowTitle(titel);
    felder_ = new QWidget(this);
    DeltaYEdit = Feld("DeltaYEdit", felder_);
    AktivCB = new QCheckBox("vor jedem Start zeichnen", this);
    AktivCB->setObjectName("AktivCB");
    ColorBox1 = new QComboBox(this);
    ColorBox1->setObjectName("ColorBox1");
    for (const auto& f : Standardfarben) ColorBox1->addItem(Farbfeld(f.farbe), QString::fromUtf8(f.name), QVariant::fromValue(f.farbe));
    ColorBox1->addItem(EigeneFarbe);
    connect(ColorBox1, &QComboBox::activated, this, [this](int index) {
        if (ColorBox1->itemText(index) != EigeneFarbe) return;
        const QColor farbe = QColorDialog::getColor(AlsQColor(Farbe()), this);
        if (farbe.isValid()) FarbeSetzen(AlsFarbe(farbe));
        else ColorBox1->setCurrentIndex(0);
    });
    OKButton = new QPushButton("OK", this);
    OKButton->setObjectName("OKButton");
    AbbrechenButton = new QPushButton("Abbrechen", this);
    AbbrechenButton->setObjectName("AbbrechenButton");
    DefaultButton = new QPushButton("Defaultwerte setzen", this);
    DefaultButton->setObjectName("DefaultButton");
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(AbbrechenButton, &QPushButton::clicked, this, &QWidget::close);
    connect(DefaultButton, &QPushButton::clicked, this, &TFeldFormular::DefaultButtonClick);

    auto* farbe = new QHBoxLayout;
    farbe->addWidget(new QLabel("Farbe =", this));
    farbe->addWidget(ColorBox1);
    farbe->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(DefaultButton);
    knoepfe->addStretch();
    knoepfe->addWidget(OKButton);
    knoepfe->addWidget(AbbrechenButton);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(felder_);
    spalte->addLayout(farbe);
    spalte->addWidget(AktivCB);
    spalte->addLayout(knoepfe);
}

void TFeldFormular::Zeigen()
{
    show();
    raise();
    activateWindow();
}

void TFeldFormular::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    if (Definiert()) AusDokument();
    else SetzeDefaultWerte();
    GetWerte();
}

void TFeldFormular::DefaultButtonClick()
{
    SetzeDefaultWerte();
    GetWerte();
}

void TFeldFormular::GrafikListeFuellen(QComboBox* liste, int art)
{
    const QString gewaehlt = liste->currentText();
    liste->clear();
    for (const auto& f : sim::Fensterliste(dokument_.Schaltung()).Fenster())
        if (f->FensterArt == art) liste->addItem(Text(f->Caption));
    liste->setCurrentText(gewaehlt);
}

sim::TFarbe TFeldFormular::Farbe() const
{
    const QVariant wert = ColorBox1->currentData();
    return wert.isValid() ? wert.value<sim::TFarbe>() : 0;
}

void TFeldFormular::FarbeSetzen(sim::TFarbe farbe)
{
    int index = ColorBox1->findData(QVariant::fromValue(farbe));
    if (index < 0) {
        // A colour of the user's own sits before the last entry.
        index = ColorBox1->count() - 1;
        ColorBox1->insertItem(index, Farbfeld(farbe), "Benutzerdefiniert", QVariant::fromValue(farbe));
    }
    ColorBox1->setCurrentIndex(index);
}

void TFeldFormular::AbstaendePruefen(long double abstand1, long double abstand2, const std::string& grafik) const
{
    long double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const sim::TGrafikFenster* fenster = sim::Fensterliste(dokument_.Schaltung()).Suchen(grafik);
    if (!fenster || !sim::FensterBereiche(*fenster, x0, x1, y0, y1)) x0 = y0 = 0, x1 = y1 = 0;
    const std::string meldung = sim::FeldabstandMeldung(abstand1, abstand2, x0, x1, y0, y1);
    if (!meldung.empty()) throw sim::EFehler(meldung);
}

// ---- direction field ----

TRichtungsfeldFormular::TRichtungsfeldFormular(sim::TDokument& dokument, QWidget* eltern)
    : TFeldFormular(dokument, "RichtungsfeldFormular", "Richtungsfeld", eltern)
{
    TermEdit = Feld("TermEdit", felder_);
    DeltaTEdit = Feld("DeltaTEdit", felder_);
    LEdit = Feld("LEdit", felder_);
    ZeitGrafikCB = new QComboBox(felder_);
    ZeitGrafikCB->setObjectName("ZeitGrafikCB");
    ZeitGrafikCB->setEditable(true);
    auto* erklaerung = new QLabel(QString::fromUtf8("an den Stellen (t,y) werden Linien-Elemente der Länge l mit der Steigung m = f(t,y) gezeichnet."), felder_);
    erklaerung->setWordWrap(true);
    auto* ausschnitt = new QLabel(QString::fromUtf8("Der Ausschnitt [Tmin, Tmax] und [Ymin, Ymax] wird aus dem Zeit-Graphen-Fenster  übernommen."), felder_);
    ausschnitt->setWordWrap(true);
    auto* raster = new QGridLayout(felder_);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(erklaerung, 0, 0, 1, 3);
    raster->addWidget(new QLabel("m = y' =", felder_), 1, 0);
    raster->addWidget(TermEdit, 1, 1, 1, 2);
    raster->addWidget(new QLabel(QString::fromUtf8("Δt ="), felder_), 2, 0);
    raster->addWidget(DeltaTEdit, 2, 1);
    raster->addWidget(new QLabel(QString::fromUtf8("Δy ="), felder_), 3, 0);
    raster->addWidget(DeltaYEdit, 3, 1);
    raster->addWidget(new QLabel("l =", felder_), 4, 0);
    raster->addWidget(LEdit, 4, 1);
    raster->addWidget(new QLabel("Pixel", felder_), 4, 2);
    raster->addWidget(ausschnitt, 5, 0, 1, 3);
    raster->addWidget(ZeitGrafikCB, 6, 0, 1, 3);
}

bool TRichtungsfeldFormular::Definiert() const { return sim::Felder(dokument_.Schaltung()).Richtungsfeld.BenutzerDefiniert; }

void TRichtungsfeldFormular::AusDokument() { feld_ = sim::Felder(dokument_.Schaltung()).Richtungsfeld; }

void TRichtungsfeldFormular::SetzeDefaultWerte() { feld_ = sim::RichtungsfeldVorgaben(sim::Fensterliste(dokument_.Schaltung())); }

void TRichtungsfeldFormular::GetWerte()
{
    GrafikListeFuellen(ZeitGrafikCB, sim::FensterZeit);
    TermEdit->setText(Text(feld_.TermString));
    DeltaTEdit->setText(Zahl(feld_.DeltaT));
    DeltaYEdit->setText(Zahl(feld_.DeltaY));
    LEdit->setText(QString::number(feld_.Laenge));
    FarbeSetzen(feld_.Color);
    AktivCB->setChecked(feld_.Aktiv);
    ZeitGrafikCB->setCurrentText(Text(feld_.Grafik));
}

bool TRichtungsfeldFormular::OKButtonClick()
{
    sim::TRichtungsfeld neu = feld_;
    try {
        neu.DeltaT = LiesZahl(DeltaTEdit);
        neu.DeltaY = LiesZahl(DeltaYEdit);
        neu.Laenge = sim::StrAlsGanzzahl(LEdit->text().trimmed().toStdString());
        neu.Grafik = ZeitGrafikCB->currentText().toStdString();
        AbstaendePruefen(neu.DeltaT, neu.DeltaY, neu.Grafik);
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    neu.BenutzerDefiniert = true;
    neu.TermString = sim::RichtungsfeldVariablen(TermEdit->text().toStdString());
    neu.Color = Farbe();
    neu.Aktiv = AktivCB->isChecked();
    feld_ = neu;
    sim::RichtungsfeldSetzen(dokument_, neu);
    close();
    return true;
}

// ---- vector field ----

TVektorfeldFormular::TVektorfeldFormular(sim::TDokument& dokument, QWidget* eltern)
    : TFeldFormular(dokument, "VektorfeldFormular", "VektorfeldFormular", eltern)
{
    TermEdit1 = Feld("TermEdit1", felder_);
    TermEdit2 = Feld("TermEdit2", felder_);
    DeltaXEdit = Feld("DeltaXEdit", felder_);
    xyGrafikCB = new QComboBox(felder_);
    xyGrafikCB->setObjectName("xyGrafikCB");
    xyGrafikCB->setEditable(true);
    auto* erklaerung = new QLabel(QString::fromUtf8("an den Stellen (x,y) werden Vektor-Pfeile  (f1(x,y), f2(x,y)) gezeichnet."), felder_);
    erklaerung->setWordWrap(true);
    auto* raster = new QGridLayout(felder_);
    raster->setContentsMargins(0, 0, 0, 0);
    raster->addWidget(erklaerung, 0, 0, 1, 2);
    raster->addWidget(new QLabel("x' =", felder_), 1, 0);
    raster->addWidget(TermEdit1, 1, 1);
    raster->addWidget(new QLabel("y' =", felder_), 2, 0);
    raster->addWidget(TermEdit2, 2, 1);
    raster->addWidget(new QLabel(QString::fromUtf8("Δx ="), felder_), 3, 0);
    raster->addWidget(DeltaXEdit, 3, 1);
    raster->addWidget(new QLabel(QString::fromUtf8("Δy ="), felder_), 4, 0);
    raster->addWidget(DeltaYEdit, 4, 1);
    raster->addWidget(xyGrafikCB, 5, 0, 1, 2);
}

bool TVektorfeldFormular::Definiert() const { return sim::Felder(dokument_.Schaltung()).Vektorfeld.BenutzerDefiniert; }

void TVektorfeldFormular::AusDokument() { feld_ = sim::Felder(dokument_.Schaltung()).Vektorfeld; }

void TVektorfeldFormular::SetzeDefaultWerte() { feld_ = sim::VektorfeldVorgaben(sim::Fensterliste(dokument_.Schaltung())); }

void TVektorfeldFormular::GetWerte()
{
    // Filled at every showing: windows made since are offered too.
    GrafikListeFuellen(xyGrafikCB, sim::FensterXY);
    TermEdit1->setText(Text(feld_.TermString1));
    TermEdit2->setText(Text(feld_.TermString2));
    DeltaXEdit->setText(Zahl(feld_.DeltaX));
    DeltaYEdit->setText(Zahl(feld_.DeltaY));
    FarbeSetzen(feld_.Color);
    AktivCB->setChecked(feld_.Aktiv);
    xyGrafikCB->setCurrentText(Text(feld_.Grafik));
}

bool TVektorfeldFormular::OKButtonClick()
{
    sim::TVektorfeld neu = feld_;
    try {
        neu.DeltaX = LiesZahl(DeltaXEdit);
        neu.DeltaY = LiesZahl(DeltaYEdit);
        neu.Grafik = xyGrafikCB->currentText().toStdString();
        AbstaendePruefen(neu.DeltaX, neu.DeltaY, neu.Grafik);
    } catch (const sim::EFehler& e) {
        Meldung(this, QString::fromUtf8(e.what()));
        return false;
    }
    neu.BenutzerDefiniert = true;
    neu.TermString1 = TermEdit1->text().toStdString();
    neu.TermString2 = TermEdit2->text().toStdString();
    neu.Color = Farbe();
    neu.Aktiv = AktivCB->isChecked();
    feld_ = neu;
    sim::VektorfeldSetzen(dokument_, neu);
    close();
    return true;
}

} // namespace simapp

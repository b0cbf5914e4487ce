#include "tables/TabellenGrundFormular.h"

#include "common/Dialoge.h"
#include "tables/GitterAnsicht.h"
#include "common/QtZahlenfeld.h"
#include "tables/Tabellendialoge.h"
#include "output/Funktionsdatei.h"
#include "tables/CsvDatei.h"
#include "tables/Datenbank.h"
#include "tables/Tabellenspeichern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace simapp {

namespace {

bool EndetAuf(const QString& datei, const char* endung)
{
    return QFileInfo(datei).suffix() == QLatin1String(endung) || QFileInfo(datei).suffix() == QString(endung).toUpper();
}

} // namespace

TTabellenGrundFormular::TTabellenGrundFormular(QWidget* eltern) : QWidget(eltern, Qt::Window)
{
    setObjectName("TabellenGrundFormular");
    setWindowTitle("Tabellen");
    resize(575, 786);

    Hauptmenue = new QMenuBar(this);
    DateiMenu = Hauptmenue->addMenu("Datei");
    OeffnenMI = DateiMenu->addAction("öffnen ...", this, &TTabellenGrundFormular::OeffnenClick);
    OeffnenMI->setObjectName("OeffnenMI");
    SpeichernMI = DateiMenu->addAction("speichern ...", this, &TTabellenGrundFormular::SpeichernClick);
    SpeichernMI->setObjectName("SpeichernMI");

    TabellenNamenCB = new QComboBox(this);
    TabellenNamenCB->setObjectName("TabellenNamenCB");
    TabellenNamenCB->hide();
    connect(TabellenNamenCB, &QComboBox::currentIndexChanged, this, &TTabellenGrundFormular::TabelleWaehlen);

    Tabelle = new TGitterAnsicht(Gitter, this);
    Tabelle->setObjectName("Tabelle");

    UntenPanel = new QWidget(this);
    UntenPanel->setObjectName("UntenPanel");
    UntenPanel->setFixedHeight(150);
    Label1 = new QLabel(UntenPanel);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(UntenPanel);
    Label2->setObjectName("Label2");
    Label3 = new QLabel(UntenPanel);
    Label3->setObjectName("Label3");
    SpeichernButton = new QPushButton(UntenPanel);
    SpeichernButton->setObjectName("SpeichernButton");
    auto* unten = new QVBoxLayout(UntenPanel);
    unten->addWidget(Label1);
    unten->addWidget(Label2);
    unten->addWidget(Label3);
    unten->addStretch();
    auto* knopf = new QHBoxLayout;
    knopf->addStretch();
    knopf->addWidget(SpeichernButton);
    unten->addLayout(knopf);

    auto* spalte = new QVBoxLayout(this);
    spalte->setMenuBar(Hauptmenue);
    spalte->addWidget(TabellenNamenCB);
    spalte->addWidget(Tabelle, 1);
    spalte->addWidget(UntenPanel);
}

TTabellenGrundFormular::~TTabellenGrundFormular() { delete Tabelle; }

QString TTabellenGrundFormular::Ordner() const
{
    return datei_.isEmpty() ? LetzterOrdner(QStringLiteral("Tabellen")) : QFileInfo(datei_).absolutePath();
}

void TTabellenGrundFormular::OeffnenClick()
{
    const QString datei = Tabellendialoge().Oeffnen(
        this, Ordner(),
        {"EXCEL-Tabelle (*.xls *.XLS)", "Datenbank (*.mdb *.MDB)", "CSV-Datei (*.csv *.CSV)", "EXCEL-Arbeitsmappe (*.xlsx *.XLSX)"});
    if (datei.isEmpty()) return;
    OrdnerMerken(QStringLiteral("Tabellen"), datei);
    Oeffnen(datei);
}

namespace {

// The wait cursor while a table is read.
struct TWartezeiger {
    TWartezeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWartezeiger() { QApplication::restoreOverrideCursor(); }
    TWartezeiger(const TWartezeiger&) = delete;
    TWartezeiger& operator=(const TWartezeiger&) = delete;
};

} // namespace

bool TTabellenGrundFormular::Oeffnen(const QString& datei)
{
    datei_ = datei;
    setWindowTitle("Tabelle : " + datei);
    const std::string name = datei.toStdString();
    const TWartezeiger warten; // a damaged file may take the reader up to its time limit
    try {
        if (sim::IstDatenbankDatei(name)) {
            std::vector<std::string> tabellen;
            sim::LoadFromADOFile(Gitter, name, tabellen);
            namenFuellen_ = true;
            TabellenNamenCB->clear();
            for (const std::string& t : tabellen) TabellenNamenCB->addItem(QString::fromStdString(t));
            TabellenNamenCB->setCurrentIndex(0);
            namenFuellen_ = false;
            TabellenNamenCB->setVisible(tabellen.size() > 1);
        } else if (EndetAuf(datei, "csv")) {
            TabellenNamenCB->hide();
            sim::LoadFromCSVFile(Gitter, name);
        }
    } catch (const std::exception& fehler) {
        namenFuellen_ = false;
        Meldung(this, fehler);
        return false;
    }
    return true;
}

void TTabellenGrundFormular::TabelleWaehlen(int index)
{
    if (namenFuellen_ || index < 0) return;
    const TWartezeiger warten;
    try {
        sim::FetchADOData(Gitter, datei_.toStdString(), TabellenNamenCB->itemText(index).toStdString());
    } catch (const std::exception& fehler) {
        Meldung(this, fehler);
    }
}

void TTabellenGrundFormular::SpeichernClick()
{
    int filter = 1;
    const QString datei = Tabellendialoge().Speichern(
        this, Ordner(), {"EXCEL-Tabelle (*.xls *.XLS)", "CSV-Datei (*.csv *.CSV)", "EXCEL-Arbeitsmappe (*.xlsx *.XLSX)"}, filter);
    if (datei.isEmpty()) return;
    OrdnerMerken(QStringLiteral("Tabellen"), datei);
    SpeichernUnter(datei, filter);
}

bool TTabellenGrundFormular::SpeichernUnter(const QString& datei, int filter)
{
    const std::string name = sim::TabellenDateiname(datei.toStdString(), filter);
    try {
        sim::TabellenEndungPruefen(name);
        if (!UeberschreibenErlaubt(this, QString::fromStdString(name))) return false;
        sim::TabelleSpeichern(Gitter, name);
    } catch (const std::exception& fehler) {
        Meldung(this, fehler);
        return false;
    }
    datei_ = QString::fromStdString(name);
    setWindowTitle(datei_);
    if (NachSpeichern) NachSpeichern();
    return true;
}

void TTabellenGrundFormular::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    Gitter.Select(0, 0, 0, 0);
    Tabelle->setFocus();
    Gitter.Geaendert = false;
}

void TTabellenGrundFormular::GitterZuruecksetzen()
{
    sim::TStringGridExt::TSammeln sammeln(Gitter);
    Gitter.SetColCount(sim::TStringGridExt::StandardSpalten);
    Gitter.SetRowCount(sim::TStringGridExt::StandardZeilen);
    Gitter.Clear();
    TabellenNamenCB->hide();
}

void TTabellenGrundFormular::closeEvent(QCloseEvent* ereignis)
{
    GitterZuruecksetzen();
    QWidget::closeEvent(ereignis);
}

// --- the graph variant ---

TTabellenGraphFormular::TTabellenGraphFormular(QWidget* eltern) : TTabellenGrundFormular(eltern)
{
    setObjectName("TabellenGraphFormular");
    Label1->setText("Daten (in einem rechteckigen Bereich) markieren; nur numerische Werte einschließen");
    Label2->setText("Diese Daten werden (von links nach rechts und von oben nach unten)");
    Label3->setText("als  äquidistante Funktionswerte über dem Intervall [xMin, xMax] gespeichert.");
    SpeichernButton->setText("als Graph speichern");

    auto* bereich = new QWidget(UntenPanel);
    bereich->setFixedHeight(28);
    auto* xMinLabel = new QLabel("xMin", bereich);
    xMinLabel->move(13, 6);
    xMinEdit = new QLineEdit(bereich);
    xMinEdit->setObjectName("xMinEdit");
    xMinEdit->setGeometry(48, 2, 120, 22);
    auto* xMaxLabel = new QLabel("xMax", bereich);
    xMaxLabel->move(203, 6);
    xMaxEdit = new QLineEdit(bereich);
    xMaxEdit->setObjectName("xMaxEdit");
    xMaxEdit->setGeometry(256, 2, 120, 22);
    static_cast<QVBoxLayout*>(UntenPanel->layout())->insertWidget(3, bereich);

    connect(SpeichernButton, &QPushButton::clicked, this, [this] {
        int filter = 1;
        QString datei = Tabellendialoge().Speichern(this, "Schaltungen", {"Simulations-Daten (*.dat *.DAT)"}, filter);
        if (datei.isEmpty()) return;
        if (QFileInfo(datei).suffix().isEmpty()) datei += ".dat";
        if (UeberschreibenErlaubt(this, datei)) AlsGraphSpeichern(datei);
    });
}

bool TTabellenGraphFormular::AlsGraphSpeichern(const QString& datei)
{
    try {
        const long double xMin = LiesZahl(xMinEdit);
        const long double xMax = LiesZahl(xMaxEdit);
        const sim::TGitterRechteck r = Gitter.SelectionExt();
        std::vector<std::string> zellen;
        for (int z = r.Top; z <= r.Bottom; ++z)
            for (int c = r.Left; c <= r.Right; ++c) zellen.push_back(Gitter.GetZelle(c, z));
        sim::FunktionsdatenSchreiben(datei.toStdString(), sim::FunktionsdatenAusZellen(xMin, xMax, zellen));
    } catch (const std::exception& fehler) {
        Meldung(this, fehler);
        return false;
    }
    if (GraphZeigen) GraphZeigen(datei);
    return true;
}

// --- the record variant ---

TTabellenRecordFormular::TTabellenRecordFormular(QWidget* eltern) : TTabellenGrundFormular(eltern)
{
    setObjectName("TabellenRecordFormular");
    Label1->setText("Erste markierte Spalte (links): Datensatz-Namen");
    Label2->setText("Erste markierte Zeile  (oben) : Feld-Namen");
    Label3->setText("Spalte x, Zeile y:  Wert von Feld x in Datensatz y");
    SpeichernButton->setText("Als Datenbank übernehmen");
    connect(SpeichernButton, &QPushButton::clicked, this, [this] {
        if (!Uebernehmen) return;
        try {
            Uebernehmen(Gitter, Gitter.SelectionExt());
        } catch (const std::exception& fehler) {
            Meldung(this, fehler);
            return;
        }
        close();
    });
}

void TTabellenRecordFormular::closeEvent(QCloseEvent* ereignis)
{
    const QString label = Dateilabel ? Dateilabel() : QString();
    if (label != "*.xls" && Gitter.Geaendert &&
        Frage(this, "Simulation", "Änderungen speichern?", QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        SpeichernClick();
    TTabellenGrundFormular::closeEvent(ereignis);
    if (Geschlossen) Geschlossen();
}

} // namespace simapp

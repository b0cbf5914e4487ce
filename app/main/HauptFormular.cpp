#include "main/HauptFormular.h"

#include "dialogs/BezeichnerWaehlenFormular.h"
#include "common/Dialoge.h"
#include "dialogs/EigenschaftenFormular.h"
#include "dialogs/EinstellungenFormular.h"
#include "tables/GitterAnsicht.h"
#include "graphics/Grafikverwaltung.h"
#include "sheet/Konstruktionsblatt.h"
#include "main/QtLaufUmgebung.h"
#include "tables/TabellenGrundFormular.h"
#include "tables/TabellenSeite.h"
#include "base/Globale.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"
#include "persistence/Modelldatei.h"
#include "output/Textmass.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <clocale>

namespace simapp {

namespace {

// The light green of the run settings' number fields (red 192, green 220, blue 192).
const QColor Hellgruen(192, 220, 192);

QLineEdit* Zahlenfeld(const char* name, const char* text, QWidget* eltern)
{
    auto* edit = new QLineEdit(QString::fromLatin1(text), eltern);
    edit->setObjectName(name);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, Hellgruen);
    edit->setPalette(p);
    edit->setMaximumWidth(80);
    return edit;
}

QWidget* Tab(const char* name, QWidget* eltern)
{
    auto* tab = new QWidget(eltern);
    tab->setObjectName(name);
    return tab;
}

// Menu items whose features arrive with later steps: shown, but disabled.
QAction* SpaeterEintrag(QMenu* menue, const QString& text, const char* name)
{
    QAction* eintrag = menue->addAction(text);
    eintrag->setObjectName(name);
    eintrag->setEnabled(false);
    return eintrag;
}

} // namespace

THauptFormular::THauptFormular(QWidget* eltern) : QMainWindow(eltern)
{
    // Numbers use "." whatever the desktop's locale (QApplication may have adopted it).
    std::setlocale(LC_NUMERIC, "C");
    setObjectName("HauptFormular");
    setWindowTitle("Simulation");
    resize(1000, 600);

    FormularAufbauen();
    MenuesAufbauen();

    umgebung_ = std::make_unique<TQtLaufUmgebung>(*this);
    schaltung_ = std::make_unique<sim::TSchaltung>(umgebung_.get());
    lauf_ = std::make_unique<sim::TSimulationslauf>(*schaltung_, *umgebung_);
    grafiken_ = new TGrafikverwaltung(*this);

    GitterUmgebungEinrichten();
    TabellenSeite = new TTabellenSeite(*this, *schaltung_);
    // Showing the "Tabelle" or the "Balken-Grafik" tab prepares its table as a run start does (not
    // inside a run).
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (lauf_->Aktiv()) return;
        if (PageControl1->currentWidget() == TabelleTS) TabellenSeite->Vorbereiten();
        if (PageControl1->currentWidget() == BalkenGrafikTS) grafiken_->BalkenTabelleVorbereiten();
    });

    sim::Programmzustand& g = sim::Global();
    g.Zeitverbrauch = 0;
    g.StartInit = true;
    g.AnzahlTabellen = 0;
    g.Geaendert = false;
    g.SchriftGroesse = 8;
    SchriftGroesseAnwenden();
    // The tabs that follow the blocks start hidden and their "Ansicht" items unchecked: the model
    // is empty.
    schaltung_->TabsAktualisieren();

    connect(StartButton, &QPushButton::clicked, this, &THauptFormular::StartButtonClick);
    connect(AbbrechenButton, &QPushButton::clicked, this, &THauptFormular::AbbrechenButtonClick);
    connect(DebugCB, &QCheckBox::clicked, this, &THauptFormular::DebugCBClick);

    // Changing a run setting modifies the document; connected after the defaults are in place.
    for (QLineEdit* feld : {deltaTEdit, TAnfangEdit, TEndeEdit})
        connect(feld, &QLineEdit::textChanged, this, [] { sim::Global().Geaendert = true; });

    // The window sees keys before its controls (F7 single step, later the slider keys).
    qApp->installEventFilter(this);
}

THauptFormular::~THauptFormular()
{
    qApp->removeEventFilter(this);
    // The blocks go with the circuit; their widgets and the windows must not reach them after.
    if (schaltung_)
        for (const auto& e : schaltung_->Elemente()) ElementWirdEntfernt(*e);
}

void THauptFormular::FormularAufbauen()
{
    auto* zentrum = new QWidget(this);
    zentrum->setObjectName("Zentrum");
    setCentralWidget(zentrum);

    EinstellungenGB = new QGroupBox("Einstellungen", zentrum);
    EinstellungenGB->setObjectName("EinstellungenGB");
    deltaTEdit = Zahlenfeld("deltaTEdit", "0.001", EinstellungenGB);
    TAnfangEdit = Zahlenfeld("TAnfangEdit", "0", EinstellungenGB);
    TEndeEdit = Zahlenfeld("TEndeEdit", "10", EinstellungenGB);
    SekundenCB = new QCheckBox("Einheit=Sekunden", EinstellungenGB);
    SekundenCB->setObjectName("SekundenCB");
    DebugCB = new QCheckBox("Debug ab (Step:F7)", EinstellungenGB);
    DebugCB->setObjectName("DebugCB");
    DebugAbEdit = new QLineEdit("0", EinstellungenGB);
    DebugAbEdit->setObjectName("DebugAbEdit");
    DebugAbEdit->setMaximumWidth(60);
    GrafikNeuCB = new QCheckBox("Grafik immer neu", EinstellungenGB);
    GrafikNeuCB->setObjectName("GrafikNeuCB");
    GrafikNeuCB->setChecked(true);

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

    StartButton = new QPushButton("Start", zentrum);
    StartButton->setObjectName("StartButton");
    AbbrechenButton = new QPushButton("Abbrechen", zentrum);
    AbbrechenButton->setObjectName("AbbrechenButton");
    ProgressBar1 = new QProgressBar(zentrum);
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

    auto* oben = new QHBoxLayout;
    oben->addWidget(EinstellungenGB);
    oben->addLayout(knoepfe);
    oben->addStretch();

    PageControl1 = new QTabWidget(zentrum);
    PageControl1->setObjectName("PageControl1");
    TextTS = Tab("TextTS", PageControl1);
    KonstruktionTS = Tab("KonstruktionTS", PageControl1);
    TabelleTS = Tab("TabelleTS", PageControl1);
    GleichungenTS = Tab("GleichungenTS", PageControl1);
    ZeitGrafikTS = Tab("ZeitGrafikTS", PageControl1);
    XYGrafikTS = Tab("XYGrafikTS", PageControl1);
    BalkenGrafikTS = Tab("BalkenGrafikTS", PageControl1);
    PascalTS = Tab("PascalTS", PageControl1);
    PageControl1->addTab(TextTS, "*.txt");
    PageControl1->addTab(KonstruktionTS, "Konstruktion");
    PageControl1->addTab(TabelleTS, "Tabelle");
    PageControl1->addTab(GleichungenTS, "Gleichungen");
    PageControl1->addTab(ZeitGrafikTS, "Zeit-Grafik");
    PageControl1->addTab(XYGrafikTS, "xy-Grafik");
    PageControl1->addTab(BalkenGrafikTS, "Balken-Grafik");
    PageControl1->addTab(PascalTS, "Pascal-Ausgabe");

    Blatt = new TKonstruktionsblatt(*this, KonstruktionTS);
    KonstruktionToolBar = Blatt->WerkzeugleisteErzeugen(KonstruktionTS);
    auto* konstruktionLayout = new QVBoxLayout(KonstruktionTS);
    konstruktionLayout->setContentsMargins(0, 0, 0, 0);
    konstruktionLayout->setSpacing(0);
    konstruktionLayout->addWidget(KonstruktionToolBar);
    konstruktionLayout->addWidget(Blatt, 1);

    PascalMemo = new QPlainTextEdit(PascalTS);
    PascalMemo->setObjectName("PascalMemo");
    PascalMemo->setReadOnly(true);
    auto* pascalLayout = new QVBoxLayout(PascalTS);
    pascalLayout->addWidget(PascalMemo);

    PageControl1->setCurrentWidget(KonstruktionTS);

    auto* spalte = new QVBoxLayout(zentrum);
    spalte->addLayout(oben);
    spalte->addWidget(PageControl1, 1);
}

void THauptFormular::MenuesAufbauen()
{
    SimulationMenu = menuBar()->addMenu("Simulation");
    SimulationMenu->setObjectName("SimulationMenu");
    const auto eintrag = [this](const QString& text, const char* name, const QKeySequence& taste) {
        QAction* a = SimulationMenu->addAction(text);
        a->setObjectName(name);
        a->setShortcut(taste);
        return a;
    };
    OeffnenMI = eintrag("öffnen", "OeffnenMI", QKeySequence(Qt::CTRL | Qt::Key_O));
    SpeichernUnterMI = eintrag("speichern unter ...", "SpeichernUnterMI", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    SpeichernMI = eintrag("speichern", "SpeichernMI", QKeySequence(Qt::CTRL | Qt::Key_S));
    AllesSchliessenMI = eintrag("alles schließen", "AllesSchliessenMI", QKeySequence());
    connect(OeffnenMI, &QAction::triggered, this, &THauptFormular::OeffnenMIClick);
    connect(SpeichernUnterMI, &QAction::triggered, this, &THauptFormular::SpeichernUnter);
    connect(SpeichernMI, &QAction::triggered, this, &THauptFormular::Speichern);
    connect(AllesSchliessenMI, &QAction::triggered, this, &THauptFormular::AllesSchliessen);
    ZuletztMenu = SimulationMenu->addMenu("zuletzt geöffnet");
    ZuletztMenu->setObjectName("ZuletztMenu");
    ZuletztAnzeigen();
    SimulationMenu->addSeparator();
    EinstellungenMI = SimulationMenu->addAction("Einstellungen");
    EinstellungenMI->setObjectName("EinstellungenMI");
    connect(EinstellungenMI, &QAction::triggered, this, [this] { EinstellungenFormular()->Zeigen(); });
    SimulationMenu->addSeparator();
    BeendenMI = SimulationMenu->addAction("beenden");
    BeendenMI->setObjectName("BeendenMI");
    BeendenMI->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The same path as closing the window, so the save question comes while the model is intact.
    connect(BeendenMI, &QAction::triggered, this, &QWidget::close);

    FunktionsGraphenMenu = menuBar()->addMenu("Funktions-Graphen");
    FunktionsGraphenMenu->setObjectName("FunktionsGraphenMenu");
    SpaeterEintrag(FunktionsGraphenMenu, "zeigen / bearbeiten...", "FunktionsGraphZeigenMI");
    SpaeterEintrag(FunktionsGraphenMenu, "scannen...", "ScannenMI");
    SpaeterEintrag(FunktionsGraphenMenu, "messen...", "MessenMI");
    QAction* ausTabelle = FunktionsGraphenMenu->addAction("aus Tabelle...");
    ausTabelle->setObjectName("AusTabelleMI");
    connect(ausTabelle, &QAction::triggered, this, [this] { TabellenGraphFormular()->show(); });

    FelderMenu = menuBar()->addMenu("Felder");
    FelderMenu->setObjectName("FelderMenu");
    SpaeterEintrag(FelderMenu, "Richtungsfeld ...", "RichtungsfeldMI");
    SpaeterEintrag(FelderMenu, "Vektorfeld...", "VektorfeldMI");

    GrafikenMenu = menuBar()->addMenu("Grafiken");
    GrafikenMenu->setObjectName("GrafikenMenu");
    SpaeterEintrag(GrafikenMenu, "neues Zeit-Grafik-Fenster", "NeuesZeitGrafikFensterMI");
    SpaeterEintrag(GrafikenMenu, "neues XY-Grafik-Fenster", "NeuesXYGrafikFensterMI");
    SpaeterEintrag(GrafikenMenu, "neues BalkenGrafik-Fenster", "NeuesBalkenGrafikFensterMI");

    AnsichtMenu = menuBar()->addMenu("Ansicht");
    AnsichtMenu->setObjectName("AnsichtMenu");
    ZeitGrafikMI = AnsichtEintrag("Zeit-Grafik", "ZeitGrafikMI", ZeitGrafikTS);
    XYGrafikMI = AnsichtEintrag("xy-Grafik", "XYGrafikMI", XYGrafikTS);
    BalkenGrafikMI = AnsichtEintrag("BalkenGrafik", "BalkenGrafikMI", BalkenGrafikTS);
    TabelleMI = AnsichtEintrag("Tabelle", "TabelleMI", TabelleTS);
    PascalMI = AnsichtEintrag("Pascal", "PascalMI", PascalTS);

    HilfeMenu = menuBar()->addMenu("Hilfe");
    HilfeMenu->setObjectName("HilfeMenu");
    OnlineHilfeMI = SpaeterEintrag(HilfeMenu, "Online-Hilfe", "OnlineHilfeMI");
    UeberMI = HilfeMenu->addAction("über Simulation");
    UeberMI->setObjectName("UeberMI");
    connect(UeberMI, &QAction::triggered, this, [this] {
        // SIM_VERSION: the project version, defined by the build.
        Meldung(this, QStringLiteral("Simulation\nVersion " SIM_VERSION), QStringLiteral("über Simulation"));
    });
}

QAction* THauptFormular::AnsichtEintrag(const QString& text, const char* name, QWidget* tab)
{
    QAction* eintrag = AnsichtMenu->addAction(text);
    eintrag->setObjectName(name);
    eintrag->setCheckable(true);
    connect(eintrag, &QAction::triggered, this, [this, eintrag, tab] { AnsichtUmschalten(eintrag, tab); });
    return eintrag;
}

void THauptFormular::AnsichtUmschalten(QAction* eintrag, QWidget* tab)
{
    // The item toggles its tab and then shows the tab's visibility. While it is checked, the
    // automatic visibility by block types leaves the tab as the user set it.
    const bool sichtbar = !TabSichtbar(tab);
    if (sim::TAnsichtTab* daten = AnsichtDaten(tab)) {
        daten->Sichtbar = sichtbar;
        daten->AnsichtGeprueft = sichtbar;
    }
    TabZeigen(tab, sichtbar);
    eintrag->setChecked(sichtbar);
    if (sichtbar) PageControl1->setCurrentWidget(tab);
}

sim::TAnsichtTab* THauptFormular::AnsichtDaten(QWidget* tab)
{
    return schaltung_ ? schaltung_->Tab(PageControl1->tabText(PageControl1->indexOf(tab)).toStdString()) : nullptr;
}

void THauptFormular::TabsAnwenden()
{
    const std::pair<QWidget*, QAction*> paare[] = {{ZeitGrafikTS, ZeitGrafikMI}, {XYGrafikTS, XYGrafikMI},
                                                    {BalkenGrafikTS, BalkenGrafikMI}, {TabelleTS, TabelleMI},
                                                    {PascalTS, PascalMI}};
    for (const auto& [tab, eintrag] : paare) {
        if (const sim::TAnsichtTab* daten = AnsichtDaten(tab)) {
            TabZeigen(tab, daten->Sichtbar);
            eintrag->setChecked(daten->AnsichtGeprueft);
        }
    }
}

bool THauptFormular::TabSichtbar(QWidget* tab) const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(tab));
}

void THauptFormular::TabZeigen(QWidget* tab, bool sichtbar)
{
    PageControl1->setTabVisible(PageControl1->indexOf(tab), sichtbar);
}

void THauptFormular::SetzeEinstellungenFormular(TEinstellungenFormular* formular)
{
    einstellungenFormular_ = formular;
    if (formular) formular->NachUebernahme = [this] { SchriftGroesseAnwenden(); };
}

TTabellenGraphFormular* THauptFormular::TabellenGraphFormular()
{
    if (!tabellenGraphFormular_) tabellenGraphFormular_ = new TTabellenGraphFormular(this);
    return tabellenGraphFormular_;
}

TEinstellungenFormular* THauptFormular::EinstellungenFormular()
{
    if (!einstellungenFormular_) SetzeEinstellungenFormular(new TEinstellungenFormular(this));
    return einstellungenFormular_;
}

void THauptFormular::SchriftGroesseAnwenden()
{
    sim::Programmzustand& g = sim::Global();
    QFont schrift = KonstruktionTS->font();
    // Block sizes are given for a narrow sans serif: texts such as "arithm.Mittel" or "Sf(t)dt o"
    // fit the labels in these faces, not in the wider desktop default.
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), schrift.family()});
    schrift.setPointSize(g.SchriftGroesse);
    KonstruktionTS->setFont(schrift);
    g.HoeheO = QFontMetrics(schrift).height();
    sim::TextmesserSetzen([metrik = QFontMetrics(schrift)](const std::string& text) {
        return metrik.horizontalAdvance(QString::fromStdString(text));
    });
    if (schaltung_) {
        schaltung_->Neuskalieren();
        Blatt->Neuzeichnen();
    }
    update();
}

TEigenschaftenFormular* THauptFormular::EigenschaftenFormular()
{
    if (!eigenschaftenFormular_) {
        eigenschaftenFormular_ = new TEigenschaftenFormular(this);
        eigenschaftenFormular_->Gesperrt = [this] { return LaufGesperrt(); };
        eigenschaftenFormular_->Angewendet = [this](sim::TBauElement&) { Blatt->Neuzeichnen(); };
    }
    return eigenschaftenFormular_;
}

TBezeichnerWaehlenFormular* THauptFormular::BezeichnerWaehlenFormular()
{
    if (!bezeichnerFormular_) {
        bezeichnerFormular_ = new TBezeichnerWaehlenFormular(this);
        bezeichnerFormular_->Gesperrt = [this] { return LaufGesperrt(); };
        bezeichnerFormular_->Angewendet = [this](sim::TBauElement&) { Blatt->Neuzeichnen(); };
    }
    return bezeichnerFormular_;
}

void THauptFormular::EigenschaftenZeigen(sim::TBauElement& block) { EigenschaftenFormular()->Oeffnen(block); }

void THauptFormular::BezeichnerWaehlen(sim::TBauElement& block)
{
    const QPoint ecke = frameGeometry().topLeft();
    BezeichnerWaehlenFormular()->Oeffnen(*schaltung_, block, ecke + QPoint(block.Links + 80, block.Oben + 40));
}

bool THauptFormular::LaufGesperrt()
{
    if (!lauf_->Aktiv()) return false;
    Meldung(this, QStringLiteral("Während der Simulation nicht möglich."));
    return true;
}

void THauptFormular::ElementWirdEntfernt(sim::TBauElement& block)
{
    Blatt->ElementWirdEntfernt(block);
    if (eigenschaftenFormular_) eigenschaftenFormular_->ZielEntfernt(block);
    if (bezeichnerFormular_) bezeichnerFormular_->ZielEntfernt(block);
}

void THauptFormular::TitelAnwenden()
{
    Blatt->TitelAnwenden();
    update();
}

void THauptFormular::ModellOeffnen(const QString& datei) { Oeffnen(datei); }

void THauptFormular::NachDemLauf(std::function<void()> befehl)
{
    if (!lauf_->Aktiv()) {
        befehl();
        return;
    }
    // Replacing the model ends the run; the command runs from the event loop once it has unwound.
    sim::Global().Abbruch = true;
    lauf_->NachLauf([this, befehl = std::move(befehl)] { QTimer::singleShot(0, this, befehl); });
}

bool THauptFormular::AenderungenGesichert()
{
    if (!sim::Global().Geaendert) return true;
    const auto antwort = Frage(this, QStringLiteral("Erinnerung"), QStringLiteral("Vor dem Schließen speichern?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (antwort == QMessageBox::Yes) return Speichern();
    return antwort == QMessageBox::No;
}

QString THauptFormular::Startordner(const char* unterordner) const
{
    const QString ordner = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(unterordner));
    return QFileInfo(ordner).isDir() ? ordner : QDir::currentPath();
}

void THauptFormular::OeffnenMIClick()
{
    NachDemLauf([this] {
        if (!AenderungenGesichert()) return;
        const QString vorschlag = modelldatei_.isEmpty() ? Startordner("Simulationen") : modelldatei_;
        const QString datei = Dialoge().DateiOeffnen(this, QStringLiteral("Simulation öffnen"), vorschlag,
                                                     QStringLiteral("Simulation-Dateien (*.sml *.SML)"));
        if (!datei.isEmpty()) Oeffnen(datei);
    });
}

void THauptFormular::Oeffnen(const QString& datei)
{
    PageControl1->setTabText(PageControl1->indexOf(TextTS), QStringLiteral("*.txt"));
    schaltung_->AllesLoeschen();
    grafiken_->AlleZuruecksetzen();
    // The slider start position and the equations listing are reset here once they exist.
    modelldatei_ = datei;
    try {
        sim::Laden(datei.toStdString(), *schaltung_, *umgebung_);
    } catch (const std::exception& fehler) {
        // A file that could not be read leaves no model and no file name behind; a wiring error
        // leaves the blocks read so far, under the file's name.
        Meldung(this, QString::fromUtf8(fehler.what()));
        if (modelldatei_.isEmpty()) {
            zuletzt_.Entfernen(datei);
            ZuletztAnzeigen();
        } else {
            setWindowTitle(modelldatei_);
            Blatt->Abgleichen();
        }
        return;
    }
    setWindowTitle(datei);
    zuletzt_.Hinzufuegen(datei);
    ZuletztAnzeigen();
    // The documentation editor loads its file (sim::DokumentationZumLaden) once it exists.
    sim::Global().Geaendert = false;
}

bool THauptFormular::SpeichernNach(const QString& datei)
{
    try {
        sim::Speichern(datei.toStdString(), *schaltung_, *umgebung_);
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
        return false;
    }
    // The documentation editor saves its file (sim::DokumentationZumSpeichern) here once it exists.
    modelldatei_ = datei;
    setWindowTitle(datei);
    sim::Global().Geaendert = false;
    return true;
}

bool THauptFormular::Speichern()
{
    if (modelldatei_.isEmpty() || !QFileInfo::exists(modelldatei_)) return SpeichernUnter();
    return SpeichernNach(modelldatei_);
}

bool THauptFormular::SpeichernUnter()
{
    const QString vorschlag = modelldatei_.isEmpty() ? Startordner("Schaltungen") : modelldatei_;
    QString datei = Dialoge().DateiSpeichern(this, QStringLiteral("Simulation speichern unter"), vorschlag,
                                             QStringLiteral("Simulation-dateien (*.sml *.SML)"));
    if (datei.isEmpty()) return false;
    if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".sml");
    if (QFileInfo::exists(datei) && Frage(this, QStringLiteral("Simulation"), QStringLiteral("Datei existiert bereits. Überschreiben?"),
                                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    if (!SpeichernNach(datei)) return false;
    zuletzt_.Hinzufuegen(datei);
    ZuletztAnzeigen();
    return true;
}

void THauptFormular::AllesSchliessen()
{
    NachDemLauf([this] {
        if (!AenderungenGesichert()) return;
        Melden([this] { schaltung_->Abschliessen(); });
        schaltung_->AllesLoeschen();
        grafiken_->AlleZuruecksetzen();
        // The bar classes, the slider start position, the documentation editor and the equations
        // picture are reset here once they exist.
        PageControl1->setTabText(PageControl1->indexOf(TextTS), QStringLiteral("*.txt"));
        SekundenCB->setChecked(false);
        sim::Global().Geaendert = false;
    });
}

void THauptFormular::ModelldateiVergessen()
{
    modelldatei_.clear();
    setWindowTitle(QString());
}

void THauptFormular::ZuletztAnzeigen()
{
    ZuletztMenu->clear();
    int nummer = 0;
    for (const QString& datei : zuletzt_.Dateien()) {
        QAction* a = ZuletztMenu->addAction(QStringLiteral("&%1 %2").arg(++nummer).arg(QFileInfo(datei).fileName()));
        a->setToolTip(datei);
        a->setData(datei);
        connect(a, &QAction::triggered, this, [this, datei] {
            NachDemLauf([this, datei] {
                if (AenderungenGesichert()) Oeffnen(datei);
            });
        });
    }
    ZuletztMenu->setEnabled(nummer > 0);
}

template <typename F> void THauptFormular::Melden(F&& aktion)
{
    // No exception may leave a Qt event handler: the user reads the failure in a message box.
    try {
        aktion();
    } catch (const std::exception& fehler) {
        Meldung(this, QString::fromUtf8(fehler.what()));
    }
}

void THauptFormular::StartButtonClick()
{
    Melden([this] { lauf_->Starten(); });
}

void THauptFormular::AbbrechenButtonClick() { lauf_->Abbrechen(); }

void THauptFormular::DebugCBClick()
{
    Melden([this] { lauf_->DebugGeklickt(); });
}

void THauptFormular::closeEvent(QCloseEvent* ereignis)
{
    // Abbruch ends a running loop. We are then inside the loop's message processing, and the model
    // must stay intact until the loop has unwound: close again from the event loop afterwards,
    // where the save question and the tear-down find the model idle.
    if (schliessenNachLauf_) {
        // Already requested during this run: that request closes.
        sim::Global().Abbruch = true;
        ereignis->ignore();
        return;
    }
    const bool jetzt = lauf_->SchliessenAnfordern([this] {
        QTimer::singleShot(0, this, [this] {
            schliessenNachLauf_ = false;
            close();
        });
    });
    if (!jetzt) {
        schliessenNachLauf_ = true;
        ereignis->ignore();
        return;
    }
    if (sim::Global().Geaendert) {
        const auto antwort = Frage(this, QStringLiteral("Erinnerung"), QStringLiteral("Vor dem Beenden speichern?"),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Anything but "Nein" or a successful save keeps the window open (Cancel, Escape).
        const bool schliessen = antwort == QMessageBox::No || (antwort == QMessageBox::Yes && Speichern());
        if (!schliessen) {
            ereignis->ignore();
            return;
        }
    }
    Melden([this] { schaltung_->Abschliessen(); });
    schaltung_->AllesLoeschen();
    ereignis->accept();
}

bool THauptFormular::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && ziel->isWidgetType()) {
        // A key goes first to the focus widget (or the window when none has the focus) and then, if
        // ignored, to its parents; look at it once, on its first receiver.
        QWidget* erster = QApplication::focusWidget();
        if (!erster || erster->window() != this) erster = this;
        if (ziel == erster && TasteVorab(static_cast<QKeyEvent*>(ereignis)->key())) return true;
    }
    return QMainWindow::eventFilter(ziel, ereignis);
}

bool THauptFormular::TasteVorab(int taste)
{
    if (taste == Qt::Key_F7) {
        lauf_->SchrittTaste();
        return true;
    }
    // Escape drops a block chosen in the construction menu but not placed yet; otherwise the key
    // goes on to its control.
    if (taste == Qt::Key_Escape && Blatt) return Blatt->VormerkungVerwerfen();
    return false;
}

} // namespace simapp

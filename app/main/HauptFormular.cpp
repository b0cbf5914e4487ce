#include "main/HauptFormular.h"

#include "common/Dialoge.h"
#include "common/QtZahlenfeld.h"
#include "dialogs/BezeichnerWaehlenFormular.h"
#include "dialogs/EigenschaftenFormular.h"
#include "dialogs/EinstellungenFormular.h"
#include "dialogs/FeldFormulare.h"
#include "dialogs/HilfeFormular.h"
#include "editors/Dokumentationseditor.h"
#include "editors/GraphenFormular.h"
#include "graphics/Grafikverwaltung.h"
#include "graphics/ScanFormular.h"
#include "equations/GleichungsSeite.h"
#include "main/Ansichten.h"
#include "main/Dateibefehle.h"
#include "main/Laufleiste.h"
#include "main/Bearbeitenbefehle.h"
#include "main/Menues.h"
#include "main/QtLaufUmgebung.h"
#include "measuring/MessenFormular.h"
#include "main/Reglerleiste.h"
#include "sheet/Konstruktionsblatt.h"
#include "tables/GitterAnsicht.h"
#include "tables/RecordFenster.h"
#include "tables/TabellenGrundFormular.h"
#include "tables/TabellenSeite.h"
#include "base/Massstab.h"
#include "model/Simulationslauf.h"
#include "native/Nativuebersetzer.h"
#include "output/Grafikfenster.h"
#include "output/Textmass.h"
#include "persistence/Hilfe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <clocale>

namespace simapp {

// The environment keeps the window for later use only; nothing of it is reached before the
// window is complete.
THauptfensterDaten::THauptfensterDaten(THauptFormular& fenster)
    : dokument_(std::make_unique<sim::TDokument>()), umgebung_(std::make_unique<TQtLaufUmgebung>(fenster)),
      lauf_(std::make_unique<sim::TSimulationslauf>(dokument_->Schaltung(), *umgebung_)),
      uebersetzer_(std::make_unique<sim::nativ::TNativuebersetzer>())
{
}

THauptfensterDaten::~THauptfensterDaten() = default;

THauptFormular::THauptFormular(QWidget* eltern) : THauptfensterDaten(*this), QMainWindow(eltern)
{
    // Numbers use "." whatever the desktop's locale (QApplication may have adopted it).
    std::setlocale(LC_NUMERIC, "C");
    setObjectName("HauptFormular");
    setProperty(HauptfensterEigenschaft, true);
    setWindowTitle("Simulation");
    resize(1000, 600);

    sim::TSchaltung& schaltung = Schaltung();
    schaltung.MeldungenSetzen(this);
    FormularAufbauen();
    MenuesVerbinden();

    GitterUmgebungEinrichten();
    grafiken_ = new TGrafikverwaltung(*this, this);
    tabellenSeite_ = new TTabellenSeite(*this, ansichten_->TabelleTS);
    gleichungsSeite_ = new TGleichungsSeite(*this, ansichten_->GleichungenTS);
    recordFenster_ = new TRecordFenster(*this, this);
    // Showing the "Tabelle" or the "Balken-Grafik" tab prepares its table as a run start does (not
    // inside a run).
    connect(ansichten_->PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (lauf_->Aktiv()) return;
        QWidget* seite = ansichten_->PageControl1->currentWidget();
        if (seite == ansichten_->TabelleTS) tabellenSeite_->Vorbereiten();
        if (seite == ansichten_->BalkenGrafikTS) grafiken_->BalkenTabelleVorbereiten();
    });

    sim::Massstab().SchriftGroesse = 8;
    SchriftGroesseAnwenden();
    // The tabs that follow the blocks start hidden and their "Ansicht" items unchecked: the model
    // is empty.
    schaltung.Beobachten(this);
    dokument_->Beobachten(this);
    schaltung.TabsAktualisieren();

    connect(laufleiste_->StartButton, &QPushButton::clicked, this, &THauptFormular::StartButtonClick);
    connect(laufleiste_->AbbrechenButton, &QPushButton::clicked, this, [this] { lauf_->Abbrechen(); });
    connect(laufleiste_->DebugCB, &QCheckBox::clicked, this, &THauptFormular::DebugCBClick);

    // The window sees keys before its controls (F7 single step, the slider keys).
    qApp->installEventFilter(this);
}

THauptFormular::~THauptFormular()
{
    qApp->removeEventFilter(this);
    dokument_->NichtMehrBeobachten(this);
    Schaltung().NichtMehrBeobachten(this);
    Schaltung().MeldungenSetzen(nullptr);
    // The blocks go with the circuit; their widgets and the windows must not reach them after.
    for (const auto& e : Schaltung().Elemente()) ElementWirdEntfernt(*e);
    // The graphics forms let go of the window list's hooks while the forms still exist.
    delete grafiken_;
    grafiken_ = nullptr;
    // The measuring window's sensors tell the properties window as they go: while both exist.
    delete messenFormular_;
    messenFormular_ = nullptr;
}

void THauptFormular::FormularAufbauen()
{
    auto* zentrum = new QWidget(this);
    zentrum->setObjectName("Zentrum");
    setCentralWidget(zentrum);

    laufleiste_ = new TLaufleiste(*dokument_, zentrum);
    ansichten_ = new TAnsichten(Schaltung(), zentrum);

    blatt_ = new TKonstruktionsblatt(*this, ansichten_->KonstruktionTS);
    reglerleiste_ = new TReglerleiste(*dokument_, ansichten_->PageControl1, ansichten_->TextTS, zentrum);
    reglerleiste_->Blockmenue = [this](sim::TBauElement& block, QPoint ort) {
        blatt_->BlockmenueZeigen(block, ort);
    };
    // The track bars start right of the "*.txt" caption, which names the documentation file once
    // it is loaded or saved.
    connect(ansichten_->Dokumentation, &TDokumentationseditor::TitelGeaendert, reglerleiste_, [this] { reglerleiste_->Anordnen(); });
    QToolBar* werkzeuge = blatt_->WerkzeugleisteErzeugen(ansichten_->KonstruktionTS);
    auto* konstruktionLayout = new QVBoxLayout(ansichten_->KonstruktionTS);
    konstruktionLayout->setContentsMargins(0, 0, 0, 0);
    konstruktionLayout->setSpacing(0);
    konstruktionLayout->addWidget(werkzeuge);
    konstruktionLayout->addWidget(blatt_, 1);
    ansichten_->PageControl1->setCurrentWidget(ansichten_->KonstruktionTS);

    auto* spalte = new QVBoxLayout(zentrum);
    spalte->addLayout(laufleiste_->Layout());
    spalte->addWidget(ansichten_->PageControl1, 1);

    menues_ = new TMenues(menuBar());
    ansichten_->MenueAufbauen(menues_->AnsichtMenu);
    dateien_ = new TDateibefehle(*this, menues_->ZuletztMenu);
}

void THauptFormular::MenuesVerbinden()
{
    TMenues& m = *menues_;
    bearbeiten_ = new TBearbeitenbefehle(m, *blatt_, *this, ansichten_->KonstruktionTS);
    connect(m.OeffnenMI, &QAction::triggered, dateien_, &TDateibefehle::OeffnenMIClick);
    connect(m.SpeichernUnterMI, &QAction::triggered, dateien_, &TDateibefehle::SpeichernUnter);
    connect(m.SpeichernMI, &QAction::triggered, dateien_, &TDateibefehle::Speichern);
    connect(m.AllesSchliessenMI, &QAction::triggered, dateien_, &TDateibefehle::AllesSchliessen);
    connect(m.EinstellungenMI, &QAction::triggered, this, [this] { EinstellungenFormular()->Zeigen(); });
    // Compiling is on unless the user switched it off, also in an earlier session.
    const QString uebersetzen = QStringLiteral("Lauf/Uebersetzen");
    connect(m.UebersetzenMI, &QAction::toggled, this, [this, uebersetzen](bool an) {
        lauf_->UebersetzerSetzen(an ? uebersetzer_.get() : nullptr);
        QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation")).setValue(uebersetzen, an);
    });
    const bool an = QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation")).value(uebersetzen, true).toBool();
    m.UebersetzenMI->setChecked(an);
    lauf_->UebersetzerSetzen(an ? uebersetzer_.get() : nullptr);
    // The same path as closing the window, so the save question comes while the model is intact.
    connect(m.BeendenMI, &QAction::triggered, this, &QWidget::close);
    connect(m.FunktionsGraphZeigenMI, &QAction::triggered, this, [this] { GraphenFormular()->Zeigen(); });
    connect(m.MessenMI, &QAction::triggered, this, [this] { MessenFormular()->Zeigen(); });
    connect(m.AusTabelleMI, &QAction::triggered, this, [this] { TabellenGraphFormular()->show(); });
    connect(m.ScannenMI, &QAction::triggered, this, [this] { ScanFormular()->Zeigen(); });
    connect(m.RichtungsfeldMI, &QAction::triggered, this, [this] { RichtungsfeldFormular()->Zeigen(); });
    connect(m.VektorfeldMI, &QAction::triggered, this, [this] { VektorfeldFormular()->Zeigen(); });
    const std::pair<QAction*, int> neueFenster[] = {
        {m.NeuesZeitGrafikFensterMI, sim::FensterZeit}, {m.NeuesXYGrafikFensterMI, sim::FensterXY}, {m.NeuesBalkenGrafikFensterMI, sim::FensterBalken}};
    for (const auto& [eintrag, art] : neueFenster)
        connect(eintrag, &QAction::triggered, this, [this, art = art] { grafiken_->NeuesFenster(art); });
    connect(m.OnlineHilfeMI, &QAction::triggered, this, &THauptFormular::HilfeInhaltZeigen);
    connect(m.UeberMI, &QAction::triggered, this, [this] {
        // SIM_VERSION: the project version, defined by the build.
        simapp::Meldung(this, QStringLiteral("Simulation\nVersion " SIM_VERSION), QStringLiteral("über Simulation"));
    });
}

sim::TModellUmgebung& THauptFormular::Modellumgebung() { return *umgebung_; }

void THauptFormular::TabsAnwenden() { ansichten_->Anwenden(); }

void THauptFormular::SetzeEinstellungenFormular(TEinstellungenFormular* formular)
{
    einstellungenFormular_ = formular;
    if (formular) formular->NachUebernahme = [this] { SchriftGroesseAnwenden(); };
}

TTabellenGraphFormular* THauptFormular::TabellenGraphFormular()
{
    if (!tabellenGraphFormular_) {
        tabellenGraphFormular_ = new TTabellenGraphFormular(this);
        tabellenGraphFormular_->GraphZeigen = [this](const QString& datei) { GraphZeigen(datei); };
    }
    return tabellenGraphFormular_;
}

TGraphenFormular* THauptFormular::GraphenFormular()
{
    if (!graphenFormular_) graphenFormular_ = new TGraphenFormular(*this, this);
    return graphenFormular_;
}

void THauptFormular::GraphZeigen(const QString& datei) { GraphenFormular()->GraphenLaden(datei); }

TScanFormular* THauptFormular::ScanFormular()
{
    if (!scanFormular_) scanFormular_ = new TScanFormular(*this, this);
    return scanFormular_;
}

TRichtungsfeldFormular* THauptFormular::RichtungsfeldFormular()
{
    if (!richtungsfeldFormular_) richtungsfeldFormular_ = new TRichtungsfeldFormular(*dokument_, this);
    return richtungsfeldFormular_;
}

TVektorfeldFormular* THauptFormular::VektorfeldFormular()
{
    if (!vektorfeldFormular_) vektorfeldFormular_ = new TVektorfeldFormular(*dokument_, this);
    return vektorfeldFormular_;
}

TMessenFormular* THauptFormular::MessenFormular()
{
    if (!messenFormular_) {
        messenFormular_ = new TMessenFormular(*this, this);
        messenFormular_->EigenschaftenZeigen = [this](sim::TSensor& sensor) { EigenschaftenFormular()->Oeffnen(sensor); };
        messenFormular_->SensorGeht = [this](const sim::TSensor& sensor) {
            if (eigenschaftenFormular_) eigenschaftenFormular_->SensorEntfernt(sensor);
        };
    }
    return messenFormular_;
}

TEinstellungenFormular* THauptFormular::EinstellungenFormular()
{
    if (!einstellungenFormular_) SetzeEinstellungenFormular(new TEinstellungenFormular(*dokument_, this));
    return einstellungenFormular_;
}

void THauptFormular::SchriftGroesseAnwenden()
{
    sim::TMassstab& m = sim::Massstab();
    QWidget* seite = ansichten_->KonstruktionTS;
    QFont schrift = seite->font();
    // Block sizes are given for a narrow sans serif: texts such as "arithm.Mittel" or "Sf(t)dt o"
    // fit the labels in these faces, not in the wider desktop default.
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), schrift.family()});
    schrift.setPointSize(m.SchriftGroesse);
    seite->setFont(schrift);
    m.HoeheO = QFontMetrics(schrift).height();
    sim::TextmesserSetzen([metrik = QFontMetrics(schrift)](const std::string& text) {
        return metrik.horizontalAdvance(QString::fromStdString(text));
    });
    angewandteSchriftGroesse_ = m.SchriftGroesse;
    Schaltung().Neuskalieren();
    blatt_->Neuzeichnen();
    update();
}

TEigenschaftenFormular* THauptFormular::EigenschaftenFormular()
{
    if (!eigenschaftenFormular_) {
        eigenschaftenFormular_ = new TEigenschaftenFormular(this);
        eigenschaftenFormular_->Gesperrt = [this] { return LaufGesperrt(); };
        eigenschaftenFormular_->Angewendet = [this](sim::TBauElement&) { blatt_->Neuzeichnen(); };
        eigenschaftenFormular_->Ausfuehren = [this](std::unique_ptr<sim::TBefehl> befehl) {
            return dokument_->Ausfuehren(std::move(befehl));
        };
        eigenschaftenFormular_->HilfeZeigen = [this](int kontext) { HilfeZeigen(kontext); };
        eigenschaftenFormular_->SensorGesperrt = [this] {
            if (!messenFormular_ || !messenFormular_->ReiheLaeuft()) return false;
            simapp::Meldung(this, QStringLiteral("Während der Messung nicht möglich."));
            return true;
        };
    }
    return eigenschaftenFormular_;
}

TBezeichnerWaehlenFormular* THauptFormular::BezeichnerWaehlenFormular()
{
    if (!bezeichnerFormular_) {
        bezeichnerFormular_ = new TBezeichnerWaehlenFormular(this);
        bezeichnerFormular_->Gesperrt = [this] { return LaufGesperrt(); };
        bezeichnerFormular_->Angewendet = [this](sim::TBauElement&) { blatt_->Neuzeichnen(); };
    }
    return bezeichnerFormular_;
}

THilfeFormular* THauptFormular::HilfeFormular()
{
    if (!hilfeFormular_) {
        // Looked for again at every request until found: the message says where it was looked for.
        try {
            const std::string ordner = hilfeordner_.isEmpty()
                                           ? sim::HilfeordnerSuchen(QCoreApplication::applicationFilePath().toStdString())
                                           : hilfeordner_.toStdString();
            hilfeFormular_ = new THilfeFormular(sim::THilfe(ordner), this);
        } catch (const std::exception& fehler) {
            simapp::Meldung(this, QString::fromUtf8(fehler.what()));
        }
    }
    return hilfeFormular_;
}

void THauptFormular::HilfeInhaltZeigen()
{
    if (THilfeFormular* hilfe = HilfeFormular()) hilfe->InhaltZeigen();
}

void THauptFormular::HilfeZeigen(int kontext)
{
    if (THilfeFormular* hilfe = HilfeFormular()) hilfe->KontextZeigen(kontext);
}

void THauptFormular::EigenschaftenZeigen(sim::TBauElement& block) { EigenschaftenFormular()->Oeffnen(block); }

void THauptFormular::BezeichnerWaehlen(sim::TBauElement& block)
{
    const QPoint ecke = frameGeometry().topLeft();
    BezeichnerWaehlenFormular()->Oeffnen(*dokument_, block, ecke + QPoint(block.Links + 80, block.Oben + 40));
}

void THauptFormular::BeschriftungWaehlen(const std::string& aktuell, std::function<bool(const std::string&)> uebernehmen,
                                         QPoint ort)
{
    BezeichnerWaehlenFormular()->Oeffnen(aktuell, std::move(uebernehmen), ort);
}

bool THauptFormular::LaufAktiv() const { return lauf_->Aktiv(); }

bool THauptFormular::LaufGesperrt()
{
    if (!lauf_->Aktiv()) return false;
    simapp::Meldung(this, QStringLiteral("Während der Simulation nicht möglich."));
    return true;
}

QWidget* THauptFormular::EingebauteSeite(int art) { return ansichten_->GrafikSeite(art); }

QWidget* THauptFormular::SichtbareSeite() { return ansichten_->PageControl1->currentWidget(); }

void THauptFormular::ElementWirdEntfernt(sim::TBauElement& block)
{
    blatt_->ElementWirdEntfernt(block);
    if (eigenschaftenFormular_) eigenschaftenFormular_->ZielEntfernt(block);
    if (bezeichnerFormular_) bezeichnerFormular_->ZielEntfernt(block);
}

void THauptFormular::TitelAktualisiert()
{
    blatt_->TitelAnwenden();
    update();
}

void THauptFormular::AllesGeloescht()
{
    dateien_->ModelldateiVergessen();
    blatt_->Neuzeichnen();
}

void THauptFormular::FeldFokussieren(sim::TLauffeld feld) { laufleiste_->Fokussieren(feld); }

void THauptFormular::GrafikenLoeschen() { grafiken_->AlleNeuZeichnen(); }

void THauptFormular::Meldung(const std::string& text) { simapp::Meldung(this, QString::fromStdString(text)); }

void THauptFormular::DokumentGeaendert()
{
    // Whatever the edit was (or the undo of one): the windows show the document as it is now.
    laufleiste_->Anzeigen();
    if (sim::Massstab().SchriftGroesse != angewandteSchriftGroesse_) SchriftGroesseAnwenden();
    blatt_->Abgleichen();
    if (bearbeiten_) bearbeiten_->Aktualisieren();
    if (tabellenSeite_) tabellenSeite_->ZeitbereichFolgen();
    if (grafiken_) grafiken_->ZeitbereichUebernehmen();
}

void THauptFormular::ModellOeffnen(const QString& datei) { dateien_->Oeffnen(datei); }

void THauptFormular::NachDemLauf(std::function<void()> befehl)
{
    if (!lauf_->Aktiv()) {
        befehl();
        return;
    }
    // Replacing the model ends the run; the command runs from the event loop once it has unwound.
    Schaltung().Lauf.Abbruch = true;
    lauf_->NachLauf([this, befehl = std::move(befehl)] { QTimer::singleShot(0, this, befehl); });
}

void THauptFormular::ModellVerwerfen()
{
    // The old model's documentation must not be saved beside the next one.
    ansichten_->Dokumentation->Leeren();
    Schaltung().AllesLoeschen();
    grafiken_->AlleZuruecksetzen();
    gleichungsSeite_->Leeren();
    // The track bars follow the circuit.
    dokument_->VerlaufLoeschen();
}

void THauptFormular::ModellBeenden()
{
    Melden([this] { Schaltung().Abschliessen(); });
}

void THauptFormular::ModellAnzeigen()
{
    laufleiste_->Anzeigen();
    blatt_->Abgleichen();
    TabsAnwenden();
}

template <typename F> void THauptFormular::Melden(F&& aktion)
{
    // No exception may leave a Qt event handler: the user reads the failure in a message box.
    try {
        aktion();
    } catch (const std::exception& fehler) {
        simapp::Meldung(this, fehler);
    }
}

void THauptFormular::StartButtonClick()
{
    Melden([this] { lauf_->Starten(); });
}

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
        Schaltung().Lauf.Abbruch = true;
        ereignis->ignore();
        return;
    }
    // A measuring series in progress is inside its window's message processing as well: it stops,
    // and the window closes once it has returned.
    if (messenFormular_ && messenFormular_->ReiheLaeuft()) {
        messenFormular_->Messung().Anhalten();
        messenFormular_->NachReihe([this] { QTimer::singleShot(0, this, [this] { close(); }); });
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
    if (dateien_->Geaendert()) {
        const auto antwort = Frage(this, QStringLiteral("Erinnerung"), QStringLiteral("Vor dem Beenden speichern?"),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Anything but "Nein" or a successful save keeps the window open (Cancel, Escape).
        const bool schliessen = antwort == QMessageBox::No || (antwort == QMessageBox::Yes && dateien_->Speichern());
        if (!schliessen) {
            ereignis->ignore();
            return;
        }
    }
    ModellBeenden();
    Schaltung().AllesLoeschen();
    ereignis->accept();
}

bool THauptFormular::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress && ziel->isWidgetType()) {
        // A key goes first to the focus widget (or the window when none has the focus) and then, if
        // ignored, to its parents; look at it once, on its first receiver.
        QWidget* erster = QApplication::focusWidget();
        if (!erster || erster->window() != this) erster = this;
        if (ziel == erster && TasteVorab(*static_cast<QKeyEvent*>(ereignis), QApplication::focusWidget())) return true;
    }
    return QMainWindow::eventFilter(ziel, ereignis);
}

bool THauptFormular::TasteVorab(const QKeyEvent& ereignis, QWidget* fokus)
{
    const int taste = ereignis.key();
    if (taste == Qt::Key_F7) {
        lauf_->SchrittTaste();
        return true;
    }
    // Escape drops a block chosen in the construction menu but not placed yet; otherwise the key
    // goes on to its control.
    if (taste == Qt::Key_Escape && blatt_) return blatt_->VormerkungVerwerfen();
    return reglerleiste_->Taste(ereignis, fokus);
}

} // namespace simapp

#include "main/Dateibefehle.h"

#include "common/Dialoge.h"
#include "editors/Dokumentationseditor.h"
#include "main/Ansichten.h"
#include "main/HauptFormular.h"
#include "tables/RecordFenster.h"
#include "model/Dokument.h"
#include "persistence/Dokumentationsdatei.h"
#include "persistence/Modelldatei.h"
#include "persistence/Programmdaten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>

namespace simapp {

TDateibefehle::TDateibefehle(THauptFormular& haupt, QMenu* zuletztMenue)
    : QObject(&haupt), haupt_(haupt), zuletztMenue_(zuletztMenue)
{
    ZuletztAnzeigen();
}

QString TDateibefehle::Modelldatei() const { return QString::fromStdString(haupt_.Dokument().Datei()); }

void TDateibefehle::ModelldateiVergessen()
{
    haupt_.Dokument().DateiSetzen({});
    haupt_.setWindowTitle(QString());
}

bool TDateibefehle::Geaendert() const
{
    return haupt_.Dokument().Geaendert() || haupt_.Ansichten().Dokumentation->Geaendert();
}

bool TDateibefehle::AenderungenGesichert()
{
    if (!Geaendert()) return true;
    const auto antwort = Frage(&haupt_, QStringLiteral("Erinnerung"), QStringLiteral("Vor dem Schließen speichern?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (antwort == QMessageBox::Yes) return Speichern();
    return antwort == QMessageBox::No;
}

QString TDateibefehle::Startordner(const QString& vorgabe) const
{
    // The folder the user last took a model from or saved one to; before that `vorgabe`, if it
    // exists; else the documents folder (never the working folder).
    if (!QSettings(QStringLiteral("Simulation"), QStringLiteral("Simulation")).contains(QStringLiteral("Ordner/Modelle")) &&
        !vorgabe.isEmpty() && QFileInfo(vorgabe).isDir())
        return vorgabe;
    return LetzterOrdner(QStringLiteral("Modelle"));
}

QString TDateibefehle::Beispielordner() const
{
    return QString::fromStdString(
        sim::ProgrammordnerSuchen(QCoreApplication::applicationFilePath().toStdString(), sim::Beispielordner));
}

void TDateibefehle::OeffnenMIClick()
{
    haupt_.NachDemLauf([this] {
        if (!AenderungenGesichert()) return;
        const QString vorschlag = Modelldatei().isEmpty() ? Startordner(Beispielordner()) : Modelldatei();
        const QString datei = Dialoge().DateiOeffnen(&haupt_, QStringLiteral("Simulation öffnen"), vorschlag,
                                                     QStringLiteral("Simulation-Dateien (*.sml *.SML)"));
        if (datei.isEmpty()) return;
        OrdnerMerken(QStringLiteral("Modelle"), datei);
        Oeffnen(datei);
    });
}

void TDateibefehle::Oeffnen(const QString& datei)
{
    sim::TDokument& dokument = haupt_.Dokument();
    haupt_.ModellVerwerfen();
    dokument.DateiSetzen(datei.toStdString());
    try {
        sim::Laden(datei.toStdString(), dokument, haupt_.Modellumgebung());
    } catch (const std::exception& fehler) {
        // A file that could not be read leaves no model and no file name behind; a wiring error
        // leaves the blocks read so far, under the file's name.
        Meldung(&haupt_, fehler);
        if (dokument.Datei().empty()) {
            zuletzt_.Entfernen(datei);
            ZuletztAnzeigen();
        } else {
            haupt_.setWindowTitle(Modelldatei());
        }
        haupt_.ModellAnzeigen();
        BlattZeigen();
        return;
    }
    haupt_.setWindowTitle(datei);
    zuletzt_.Hinzufuegen(datei);
    ZuletztAnzeigen();
    haupt_.ModellAnzeigen();
    BlattZeigen();
    DokumentationLaden(datei);
}

void TDateibefehle::BlattZeigen()
{
    // Whatever tab was shown belonged to the model before (and may just have been hidden, which
    // leaves the next tab in line, an empty one); the sheet shows what was read.
    haupt_.Ansichten().PageControl1->setCurrentWidget(haupt_.Ansichten().KonstruktionTS);
}

void TDateibefehle::DokumentationLaden(const QString& modell)
{
    TDokumentationseditor& editor = *haupt_.Ansichten().Dokumentation;
    const std::string name = sim::DokumentationZumLaden(modell.toStdString(), haupt_.Dokument().Modelleinstellungen(),
                                                        [](const std::string& d) { return QFileInfo::exists(QString::fromStdString(d)); });
    if (name.empty()) {
        editor.Leeren();
        return;
    }
    try {
        editor.Laden(name);
    } catch (const std::exception& fehler) {
        // The model is read; only its documentation is missing.
        Meldung(&haupt_, QString::fromUtf8(fehler.what()));
        editor.Leeren();
        return;
    }
    haupt_.Ansichten().PageControl1->setCurrentWidget(haupt_.Ansichten().TextTS);
}

bool TDateibefehle::DokumentationSpeichern(const QString& modell)
{
    TAnsichten& ansichten = haupt_.Ansichten();
    if (!ansichten.TabSichtbar(ansichten.TextTS) || !ansichten.Dokumentation->Speichernswert()) return true;
    const std::string m = modell.toStdString();
    try {
        ansichten.Dokumentation->Speichern(sim::DokumentationZumSpeichern(m, haupt_.Dokument().Modelleinstellungen()),
                                          sim::DokumentationsSicherung(m));
    } catch (const std::exception& fehler) {
        // The model is saved; the text stays modified, so the next question offers saving it again.
        Meldung(&haupt_, QString::fromUtf8(fehler.what()));
        return false;
    }
    return true;
}

bool TDateibefehle::SpeichernNach(const QString& datei)
{
    sim::TDokument& dokument = haupt_.Dokument();
    haupt_.RecordFenster().VorDemSpeichern(datei);
    try {
        sim::Speichern(datei.toStdString(), dokument, haupt_.Modellumgebung());
    } catch (const std::exception& fehler) {
        Meldung(&haupt_, fehler);
        return false;
    }
    dokument.DateiSetzen(datei.toStdString());
    dokument.AlsGespeichertMarkieren();
    haupt_.setWindowTitle(datei);
    return true;
}

bool TDateibefehle::Speichern()
{
    const QString datei = Modelldatei();
    if (datei.isEmpty() || !QFileInfo::exists(datei)) return SpeichernUnter();
    return SpeichernNach(datei) && DokumentationSpeichern(datei);
}

bool TDateibefehle::SpeichernUnter()
{
    const QString vorschlag =
        Modelldatei().isEmpty() ? Startordner(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Schaltungen"))) : Modelldatei();
    QString datei = Dialoge().DateiSpeichern(&haupt_, QStringLiteral("Simulation speichern unter"), vorschlag,
                                             QStringLiteral("Simulation-dateien (*.sml *.SML)"));
    if (datei.isEmpty()) return false;
    OrdnerMerken(QStringLiteral("Modelle"), datei);
    if (QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".sml");
    if (!UeberschreibenErlaubt(&haupt_, datei)) return false;
    if (!SpeichernNach(datei)) return false;
    zuletzt_.Hinzufuegen(datei);
    ZuletztAnzeigen();
    return DokumentationSpeichern(datei);
}

void TDateibefehle::AllesSchliessen()
{
    haupt_.NachDemLauf([this] {
        if (!AenderungenGesichert()) return;
        haupt_.ModellBeenden();
        haupt_.ModellVerwerfen();
        // The bar classes, the slider start position and the equations picture are reset here once
        // they exist.
        sim::TDokument& dokument = haupt_.Dokument();
        dokument.Laufeinstellungen().Sekunden = false;
        dokument.VerlaufLoeschen();
        haupt_.ModellAnzeigen();
        BlattZeigen();
    });
}

void TDateibefehle::ZuletztAnzeigen()
{
    zuletztMenue_->clear();
    int nummer = 0;
    for (const QString& datei : zuletzt_.Dateien()) {
        QAction* a = zuletztMenue_->addAction(QStringLiteral("&%1 %2").arg(++nummer).arg(QFileInfo(datei).fileName()));
        a->setToolTip(datei);
        a->setData(datei);
        connect(a, &QAction::triggered, this, [this, datei] {
            haupt_.NachDemLauf([this, datei] {
                if (AenderungenGesichert()) Oeffnen(datei);
            });
        });
    }
    zuletztMenue_->setEnabled(nummer > 0);
}

} // namespace simapp

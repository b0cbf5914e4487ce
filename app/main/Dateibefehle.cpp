#include "main/Dateibefehle.h"

#include "common/Dialoge.h"
#include "editors/Dokumentationseditor.h"
#include "main/Ansichten.h"
#include "main/HauptFormular.h"
#include "model/Dokument.h"
#include "persistence/Dokumentationsdatei.h"
#include "persistence/Modelldatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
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

QString TDateibefehle::Startordner(const char* unterordner) const
{
    const QString ordner = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(unterordner));
    return QFileInfo(ordner).isDir() ? ordner : QDir::currentPath();
}

void TDateibefehle::OeffnenMIClick()
{
    haupt_.NachDemLauf([this] {
        if (!AenderungenGesichert()) return;
        const QString vorschlag = Modelldatei().isEmpty() ? Startordner("Simulationen") : Modelldatei();
        const QString datei = Dialoge().DateiOeffnen(&haupt_, QStringLiteral("Simulation öffnen"), vorschlag,
                                                     QStringLiteral("Simulation-Dateien (*.sml *.SML)"));
        if (!datei.isEmpty()) Oeffnen(datei);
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
        Meldung(&haupt_, QString::fromUtf8(fehler.what()));
        if (dokument.Datei().empty()) {
            zuletzt_.Entfernen(datei);
            ZuletztAnzeigen();
        } else {
            haupt_.setWindowTitle(Modelldatei());
            haupt_.ModellAnzeigen();
        }
        return;
    }
    haupt_.setWindowTitle(datei);
    zuletzt_.Hinzufuegen(datei);
    ZuletztAnzeigen();
    haupt_.ModellAnzeigen();
    DokumentationLaden(datei);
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
    try {
        sim::Speichern(datei.toStdString(), dokument, haupt_.Modellumgebung());
    } catch (const std::exception& fehler) {
        Meldung(&haupt_, QString::fromUtf8(fehler.what()));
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
    const QString vorschlag = Modelldatei().isEmpty() ? Startordner("Schaltungen") : Modelldatei();
    QString datei = Dialoge().DateiSpeichern(&haupt_, QStringLiteral("Simulation speichern unter"), vorschlag,
                                             QStringLiteral("Simulation-dateien (*.sml *.SML)"));
    if (datei.isEmpty()) return false;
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

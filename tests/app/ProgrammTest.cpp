// Program start: Qt's German texts, the start without a display, the windows of the start order.

#include "AppTestHilfen.h"
#include "dialogs/BezeichnerWaehlenFormular.h"
#include "dialogs/EigenschaftenFormular.h"
#include "dialogs/EinstellungenFormular.h"
#include "main/HauptFormular.h"
#include "main/Programm.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTranslator>

namespace simapp::test {
namespace {

using ProgrammTest = AppTest;

TEST_F(ProgrammTest, QtsOwnButtonsSpeakGerman)
{
    QTranslator uebersetzer;
    ASSERT_TRUE(QtUebersetzungLaden(*qApp, uebersetzer)) << "qtbase_de.qm missing (qt6-translations-l10n)";
    QMessageBox box(QMessageBox::Question, "Erinnerung", "Vor dem Beenden speichern?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Nein");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Abbrechen");
    QCoreApplication::removeTranslator(&uebersetzer);
}

TEST_F(ProgrammTest, WithoutADisplayTheProgramSaysSoInOneLine)
{
    // No display named, and one named whose X server does not exist (a stale DISPLAY).
    for (const char* anzeige : {"", ":4711"}) {
        SCOPED_TRACE(anzeige);
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(v);
        if (*anzeige) umgebung.insert("DISPLAY", anzeige);
        programm.setProcessEnvironment(umgebung);
        programm.start(SIMULATION_PROGRAMM, {});
        ASSERT_TRUE(programm.waitForFinished(30000));
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit); // no abort
        EXPECT_NE(programm.exitCode(), 0);
        const QString fehler = QString::fromUtf8(programm.readAllStandardError());
        EXPECT_EQ(fehler.count('\n'), 1) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains("kein Bildschirm gefunden")) << fehler.toStdString();
    }
}

TEST_F(ProgrammTest, TheHeadlessRunnerNeedsNoDisplay)
{
    // No display and no platform named: a GUI start would fail, the runner must not need one.
    QTemporaryDir ordner;
    const QString modell = ordner.filePath("Leer.SML");
    QFile f(modell);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<Simulation>\r\n<GrafikFormulare>\r\n</GrafikFormulare>\r\n"
            "<Einstellungen tAnfang=\"0\" tEnde=\"1\" deltaT=\"0.1\" Trigger=\"1\">\r\n</Einstellungen>\r\n"
            "<Schaltung>\r\n</Schaltung>\r\n</Simulation>\r\n");
    f.close();
    struct Fall {
        QStringList argumente;
        int code;
        QString fehler;
    };
    for (const Fall& fall : {Fall{{"--batch", modell}, 0, ""},
                             Fall{{"--batch", ordner.filePath("fehlt.SML")}, 1,
                                  "Die Datei " + ordner.filePath("fehlt.SML") + " kann nicht gelesen werden: Datei oder Verzeichnis nicht gefunden\n"},
                             Fall{{"--help"}, 0, ""}}) {
        SCOPED_TRACE(fall.argumente.join(' ').toStdString());
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(v);
        programm.setProcessEnvironment(umgebung);
        programm.start(SIMULATION_PROGRAMM, fall.argumente);
        ASSERT_TRUE(programm.waitForFinished(30000));
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programm.exitCode(), fall.code);
        EXPECT_EQ(QString::fromUtf8(programm.readAllStandardError()), fall.fehler);
        const QString aus = QString::fromUtf8(programm.readAllStandardOutput());
        EXPECT_EQ(aus.startsWith("Aufruf: simulation"), fall.argumente.first() == "--help") << aus.toStdString();
    }
}

TEST_F(ProgrammTest, TheModelNamedOnTheCommandLineIsOpened)
{
    QTemporaryDir ordner;
    const QString modell = ordner.filePath("Start.SML");
    QFile f(modell);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Simulation><GrafikFormulare/><Einstellungen tAnfang=\"2\" tEnde=\"5\" deltaT=\"0.5\" Trigger=\"1\">"
            "<SchriftGroesse>9</SchriftGroesse></Einstellungen><Schaltung/></Simulation>");
    f.close();
    TProgramm programm({modell});
    EXPECT_TRUE(Meldungen.empty()) << Meldungen.join('|').toStdString();
    EXPECT_EQ(programm.Hauptformular().windowTitle(), modell);
    EXPECT_EQ(programm.Hauptformular().Laufleiste().TEndeEdit->text(), "5");
    EXPECT_EQ(programm.Hauptformular().Ansichten().KonstruktionTS->font().pointSize(), 9);
    EXPECT_FALSE(programm.Hauptformular().Dokument().Geaendert());
}

TEST_F(ProgrammTest, StartCreatesTheMainWindowAndTheSettingsDialog)
{
    TProgramm programm({});
    THauptFormular& hf = programm.Hauptformular();
    EXPECT_EQ(QApplication::applicationName(), "Simulation");
    EXPECT_EQ(hf.windowTitle(), "Simulation");
    ASSERT_NE(hf.findChild<TEinstellungenFormular*>(), nullptr);
    EXPECT_EQ(hf.findChild<TEinstellungenFormular*>(), hf.EinstellungenFormular());
    // The identifier dialog and the properties window exist before anyone asks for them.
    ASSERT_NE(hf.findChild<TEigenschaftenFormular*>(), nullptr);
    ASSERT_NE(hf.findChild<TBezeichnerWaehlenFormular*>(), nullptr);
    EXPECT_TRUE(Meldungen.empty());
}

TEST_F(ProgrammTest, SettingsDialogKeepsGlobalsThatAModelMaySetBeforeIt)
{
    // A model opened from the command line sets these before the settings dialog is created.
    QTemporaryDir ordner;
    const QString modell = ordner.filePath("Start.SML");
    QFile f(modell);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Simulation><GrafikFormulare/><Einstellungen tAnfang=\"0\" tEnde=\"5\" deltaT=\"0.5\" Trigger=\"1\">"
            "<Dokumentation>x.txt</Dokumentation><GraphPenWidth>4</GraphPenWidth></Einstellungen><Schaltung/></Simulation>");
    f.close();
    TProgramm programm({modell});
    const sim::TModelleinstellungen& e = programm.Hauptformular().Dokument().Modelleinstellungen();
    EXPECT_FALSE(e.DokGleichnamig);
    EXPECT_EQ(e.DokName, "x.txt");
    EXPECT_EQ(e.GraphStrichstaerke, 4);
    programm.Hauptformular().EinstellungenFormular()->Laden();
    EXPECT_EQ(programm.Hauptformular().EinstellungenFormular()->StrichstaerkeSE->value(), 4);
    EXPECT_TRUE(Meldungen.empty());
}

} // namespace
} // namespace simapp::test

// Program start: Qt's German texts, the start without a display, the windows of the start order.

#include "AppTestHilfen.h"
#include "BezeichnerWaehlenFormular.h"
#include "EigenschaftenFormular.h"
#include "EinstellungenFormular.h"
#include "HauptFormular.h"
#include "Programm.h"

#include <QProcess>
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
        EXPECT_TRUE(fehler.contains("no display")) << fehler.toStdString();
    }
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
    sim::Global().DokGleichnamig = false;
    sim::Global().DokName = "x.txt";
    sim::Global().GraphStrichstaerke = 4;
    TProgramm programm({"/nicht/da.SML"});
    EXPECT_FALSE(sim::Global().DokGleichnamig);
    EXPECT_EQ(sim::Global().DokName, "x.txt");
    EXPECT_EQ(sim::Global().GraphStrichstaerke, 4);
    ASSERT_EQ(Meldungen.size(), 1); // the model file hook reports what it did with the argument
    EXPECT_TRUE(Meldungen[0].contains("/nicht/da.SML"));
}

} // namespace
} // namespace simapp::test

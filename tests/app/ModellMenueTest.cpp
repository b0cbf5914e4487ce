// The model file commands of the main window: "öffnen", "speichern", "speichern unter ...",
// "alles schließen", the caption, the recent models and their questions.

#include "AppTestHilfen.h"
#include "graphics/GrafikFormular.h"
#include "graphics/Grafikverwaltung.h"
#include "main/HauptFormular.h"
#include "tables/TabellenSeite.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "output/Grafikfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>

namespace simapp::test {
namespace {

// A time-like and a store-like block for the types the program has not entered yet.
class TBlock : public sim::TSynchronElement {
public:
    TBlock(int typ, int eingaenge, int x, int y, const std::string& name) : TSynchronElement(typ, eingaenge, 1, x, y, name) {}
};

class ModellMenueTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (!sim::BlocktypBekannt(sim::TypZeit))
            sim::BlocktypEintragen(sim::TypZeit, [](int x, int y, const std::string& n) -> std::unique_ptr<sim::TBauElement> {
                return std::make_unique<TBlock>(sim::TypZeit, 0, x, y, n);
            });
        if (!sim::BlocktypBekannt(sim::TypSpeicher))
            sim::BlocktypEintragen(sim::TypSpeicher, [](int x, int y, const std::string& n) -> std::unique_ptr<sim::TBauElement> {
                return std::make_unique<TBlock>(sim::TypSpeicher, 2, x, y, n);
            });
        hf = std::make_unique<THauptFormular>();
        hf->show();
    }
    void TearDown() override
    {
        hf->Dokument().AlsGespeichertMarkieren();
        hf.reset();
        AppTest::TearDown();
    }
    // Z1 at (40, 80) feeding input 1 of S1.
    void ModellBauen()
    {
        auto& s = hf->Schaltung();
        auto& z = s.Hinzufuegen(sim::BlockErzeugen(sim::TypZeit, 40, 80, "Z1"));
        auto& sp = s.Hinzufuegen(sim::BlockErzeugen(sim::TypSpeicher, 200, 80, "S1"));
        sp.Verbinden(1, z.Ausgaenge[1].get());
        Bearbeitet(hf->Dokument());
    }
    QString Datei(const char* name) const { return ordner.filePath(name); }
    static QByteArray Inhalt(const QString& datei)
    {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString TextTab() const { return hf->Ansichten().PageControl1->tabText(hf->Ansichten().PageControl1->indexOf(hf->Ansichten().TextTS)); }

    QTemporaryDir ordner;
    std::unique_ptr<THauptFormular> hf;
};

TEST_F(ModellMenueTest, SaveAsThenOpenBringsTheModelBack)
{
    ModellBauen();
    hf->Laufleiste().deltaTEdit->setText("0.01");
    hf->Laufleiste().SekundenCB->setChecked(true);
    sim::TGrafikFenster& weiteres = hf->Grafiken().NeuesFenster(sim::FensterXY).Fenster();
    weiteres.Caption = "Phasen";
    weiteres.yMaxText = "7";
    hf->Tabellenseite()->TriggerEdit->setText("5");
    Dateinamen = {Datei("Fall")}; // the default extension is added
    hf->Menues().SpeichernUnterMI->trigger();
    ASSERT_EQ(Dateidialoge.size(), 1u);
    EXPECT_EQ(Dateidialoge[0].Filter, "Simulation-dateien (*.sml *.SML)");
    const QString datei = Datei("Fall.sml");
    EXPECT_EQ(hf->Dateien().Modelldatei(), datei);
    EXPECT_EQ(hf->windowTitle(), datei);
    EXPECT_FALSE(hf->Dokument().Geaendert());
    const QByteArray text = Inhalt(datei);
    EXPECT_TRUE(text.contains("  <Zeit Typ=\"4\" Bezeichner=\"Z1\" X=\"40\" Y=\"80\">\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("    <Sources>1;0</Sources>\r\n"));
    EXPECT_TRUE(text.contains("deltaT=\"0.01\" SekundenCB=\"checked\" TabellenTAutomatischCB=\"checked\" Trigger=\"5\""));

    hf->Menues().AllesSchliessenMI->trigger();
    EXPECT_TRUE(Fragen.empty()) << "nothing changed since saving";
    EXPECT_EQ(hf->Schaltung().Anzahl(), 0);
    EXPECT_FALSE(hf->Laufleiste().SekundenCB->isChecked());
    EXPECT_TRUE(hf->Dateien().Modelldatei().isEmpty());
    EXPECT_TRUE(hf->windowTitle().isEmpty());
    EXPECT_EQ(sim::Fensterliste(hf->Schaltung()).Fenster().size(), 3u) << "the further window is closed";

    hf->Laufleiste().deltaTEdit->setText("1");
    hf->Tabellenseite()->TriggerEdit->setText("1");
    hf->Dokument().AlsGespeichertMarkieren();
    Dateinamen = {datei};
    hf->Menues().OeffnenMI->trigger();
    ASSERT_EQ(hf->Schaltung().Anzahl(), 2);
    const sim::TBauElement& s1 = hf->Schaltung().Element(1);
    EXPECT_EQ(s1.TypLabel.Bezeichner, "S1");
    EXPECT_EQ(s1.Links, 200);
    EXPECT_EQ(s1.Eingaenge[1]->Quelle(), hf->Schaltung().Element(0).Ausgaenge[1].get());
    // The sheet shows the blocks read (a block's widget is named by its identifier).
    const QWidget* widget = hf->Ansichten().KonstruktionTS->findChild<QWidget*>("S1");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->x(), 200);
    EXPECT_EQ(hf->Laufleiste().deltaTEdit->text(), "0.01");
    EXPECT_TRUE(hf->Laufleiste().SekundenCB->isChecked());
    EXPECT_EQ(hf->Tabellenseite()->TriggerEdit->text(), "5");
    EXPECT_EQ(hf->windowTitle(), datei);
    EXPECT_FALSE(hf->Dokument().Geaendert()) << "loading the fields does not count as a change";
    EXPECT_EQ(TextTab(), "*.txt");
    ASSERT_EQ(sim::Fensterliste(hf->Schaltung()).Fenster().size(), 4u);
    const sim::TGrafikFenster& wieder = *sim::Fensterliste(hf->Schaltung()).Fenster()[3];
    EXPECT_EQ(wieder.Caption, "Phasen");
    EXPECT_EQ(wieder.yMaxText, "7");
    ASSERT_NE(hf->Grafiken().Formular(wieder), nullptr);
    EXPECT_TRUE(hf->Grafiken().Formular(wieder)->isVisible());
    EXPECT_TRUE(Meldungen.empty()) << Meldungen.join("|").toStdString();
}

TEST_F(ModellMenueTest, OpenStartsInTheExamplesThatShipWithTheProgram)
{
    // The installed layout beside the test program: <bin>/../share/simulation/beispiele.
    const QString beispiele = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/simulation/beispiele");
    ASSERT_TRUE(QDir().mkpath(beispiele));
    struct TWeg {
        QString ordner;
        ~TWeg() { QDir(ordner).removeRecursively(); }
    } weg{beispiele};
    Dateinamen = {QString()};
    hf->Menues().OeffnenMI->trigger();
    ASSERT_EQ(Dateidialoge.size(), 1u);
    EXPECT_EQ(Dateidialoge[0].Vorschlag, QDir(beispiele).canonicalPath());

    QDir(beispiele).removeRecursively();
    Dateinamen = {QString()};
    hf->Menues().OeffnenMI->trigger();
    ASSERT_EQ(Dateidialoge.size(), 2u);
    EXPECT_EQ(Dateidialoge[1].Vorschlag, LetzterOrdner("Modelle")) << "without examples: the documents folder, not the working one";
}

TEST_F(ModellMenueTest, OpeningAChangedModelAsksFirst)
{
    const QString andere = Datei("Andere.SML");
    ModellBauen();
    Dateinamen = {andere};
    hf->Menues().SpeichernUnterMI->trigger();
    hf->Laufleiste().deltaTEdit->setText("0.5"); // a change

    Antworten = {QMessageBox::Cancel};
    hf->Menues().OeffnenMI->trigger();
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Titel, "Erinnerung");
    EXPECT_EQ(Fragen[0].Text, "Vor dem Schließen speichern?");
    EXPECT_EQ(Dateidialoge.size(), 1u) << "Cancel shows no dialog";
    EXPECT_EQ(hf->Laufleiste().deltaTEdit->text(), "0.5");

    // "Ja" saves to the model's file first (its old version becomes the backup), then opens.
    Antworten = {QMessageBox::Yes};
    Dateinamen = {andere};
    hf->Menues().OeffnenMI->trigger();
    EXPECT_EQ(Dateidialoge.size(), 2u);
    EXPECT_EQ(Dateidialoge[1].Vorschlag, andere) << "the dialog proposes the current model";
    EXPECT_EQ(Dateidialoge[1].Filter, "Simulation-Dateien (*.sml *.SML)");
    EXPECT_TRUE(Inhalt(andere).contains("deltaT=\"0.5\""));
    EXPECT_TRUE(QFileInfo::exists(Datei("Andere.~sml")));
    EXPECT_EQ(hf->Schaltung().Anzahl(), 2);
}

TEST_F(ModellMenueTest, SaveAsOverAnExistingFileAsksAndKeepsABackup)
{
    const QString datei = Datei("Da.SML");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vorher");
    f.close();
    ModellBauen();
    Dateinamen = {datei, datei};
    Antworten = {QMessageBox::Cancel, QMessageBox::Ok};
    hf->Menues().SpeichernUnterMI->trigger();
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Text, "Datei existiert bereits. Überschreiben?");
    EXPECT_EQ(Fragen[0].Knoepfe, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(Inhalt(datei), "vorher");
    EXPECT_TRUE(hf->Dokument().Geaendert());

    hf->Menues().SpeichernUnterMI->trigger();
    EXPECT_EQ(Inhalt(Datei("Da.~sml")), "vorher");
    EXPECT_TRUE(Inhalt(datei).startsWith("<?xml"));

    // "speichern" with a file name saves there without asking; the previous version is the backup.
    const QByteArray erste = Inhalt(datei);
    hf->Schaltung().Element(0).Links = 60;
    hf->Menues().SpeichernMI->trigger();
    EXPECT_EQ(Fragen.size(), 2u);
    EXPECT_EQ(Dateidialoge.size(), 2u);
    EXPECT_EQ(Inhalt(Datei("Da.~sml")), erste);
    EXPECT_TRUE(Inhalt(datei).contains("X=\"60\""));
}

TEST_F(ModellMenueTest, AFailedLoadLeavesNoModelThatCouldOverwriteTheFile)
{
    const QString datei = Datei("Kaputt.SML");
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<Schaltung/>");
    f.close();
    ModellBauen();
    hf->Dokument().AlsGespeichertMarkieren();
    hf->Dateien().Oeffnen(datei);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], datei + " ist keine gültige Simulation-Datei");
    EXPECT_EQ(hf->Schaltung().Anzahl(), 0);
    EXPECT_TRUE(hf->Dateien().Modelldatei().isEmpty());
    // "speichern" now asks for a name instead of writing the empty model over the file.
    Dateinamen = {""};
    hf->Menues().SpeichernMI->trigger();
    EXPECT_EQ(Dateidialoge.size(), 1u);
    EXPECT_EQ(Inhalt(datei), "<Schaltung/>");
}

TEST_F(ModellMenueTest, AFailedSaveSaysSoAndKeepsTheModelChanged)
{
    ModellBauen();
    Dateinamen = {Datei("gibt/es/nicht.SML")};
    EXPECT_FALSE(hf->Dateien().SpeichernUnter());
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith("Die Datei " + Datei("gibt/es/nicht.SML") + " konnte nicht gespeichert werden"))
        << Meldungen[0].toStdString();
    EXPECT_TRUE(hf->Dokument().Geaendert());
    EXPECT_TRUE(hf->Dateien().Modelldatei().isEmpty());
}

TEST_F(ModellMenueTest, RecentModelsNewestFirstAndOpenedFromTheMenu)
{
    ModellBauen();
    for (const char* name : {"A.SML", "B.SML"}) {
        Dateinamen = {Datei(name)};
        hf->Menues().SpeichernUnterMI->trigger();
    }
    hf->Dateien().Oeffnen(Datei("A.SML"));
    const auto eintraege = hf->Menues().ZuletztMenu->actions();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_TRUE(hf->Menues().ZuletztMenu->isEnabled());
    EXPECT_EQ(eintraege[0]->text(), "&1 A.SML");
    EXPECT_EQ(eintraege[1]->text(), "&2 B.SML");
    EXPECT_EQ(hf->Dateien().Zuletzt().Dateien(), (QStringList{Datei("A.SML"), Datei("B.SML")}));

    // A second window (the next session) finds the list, and its entries open their model.
    THauptFormular zweites;
    ASSERT_EQ(zweites.Menues().ZuletztMenu->actions().size(), 2);
    zweites.Menues().ZuletztMenu->actions()[1]->trigger();
    EXPECT_EQ(zweites.Dateien().Modelldatei(), Datei("B.SML"));
    EXPECT_EQ(zweites.Schaltung().Anzahl(), 2);

    // A model that is gone leaves the list when it fails to open.
    QFile::remove(Datei("B.SML"));
    zweites.Dateien().Oeffnen(Datei("B.SML"));
    EXPECT_EQ(zweites.Dateien().Zuletzt().Dateien(), QStringList{Datei("A.SML")});
}

// Whatever tab was in front, a model read, a failed read and "alles schließen" show the sheet.
TEST_F(ModellMenueTest, TheSheetComesToTheFrontAfterOpeningClosingOrAFailedRead)
{
    ModellBauen();
    Dateinamen = {Datei("A.SML")};
    hf->Menues().SpeichernUnterMI->trigger();
    QFile kaputt(Datei("Kaputt.SML"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("<Schaltung/>");
    kaputt.close();
    QTabWidget* tabs = hf->Ansichten().PageControl1;
    const std::function<void()> befehle[] = {
        [&] { hf->Dateien().Oeffnen(Datei("A.SML")); },
        [&] { hf->Dateien().Oeffnen(Datei("Kaputt.SML")); },
        [&] { hf->Menues().AllesSchliessenMI->trigger(); },
    };
    for (const auto& befehl : befehle) {
        hf->Ansichten().ZeitGrafikMI->trigger(); // shown and in front
        ASSERT_EQ(tabs->currentWidget(), hf->Ansichten().ZeitGrafikTS);
        befehl();
        EXPECT_EQ(tabs->currentWidget(), hf->Ansichten().KonstruktionTS);
    }
    EXPECT_EQ(Meldungen.size(), 1) << "the failed read";
}

// The model dialogs start where the user last took or put a model, also after a restart; before
// that not in the folder the program happened to be started from.
TEST_F(ModellMenueTest, FileDialogsRememberTheLastFolderOfModelsAcrossStarts)
{
    ModellBauen();
    Dateinamen = {Datei("A.SML")};
    hf->Menues().SpeichernUnterMI->trigger();
    ASSERT_EQ(Dateidialoge.size(), 1u);
    EXPECT_NE(Dateidialoge[0].Vorschlag, QDir::currentPath());
    EXPECT_EQ(Dateidialoge[0].Vorschlag, LetzterOrdner(QStringLiteral("Unbekannt"))) << "the documents folder at first";
    Antworten = {QMessageBox::No};
    hf->Menues().AllesSchliessenMI->trigger();
    Dateinamen = {""};
    hf->Menues().OeffnenMI->trigger();
    ASSERT_EQ(Dateidialoge.size(), 2u);
    EXPECT_EQ(Dateidialoge[1].Vorschlag, ordner.path());

    THauptFormular naechsterStart;
    Dateinamen = {""};
    naechsterStart.Menues().OeffnenMI->trigger();
    ASSERT_EQ(Dateidialoge.size(), 3u);
    EXPECT_EQ(Dateidialoge[2].Vorschlag, ordner.path());
    // A table saved elsewhere does not move the models' folder.
    QTemporaryDir tabellen;
    OrdnerMerken(QStringLiteral("Tabellen"), tabellen.filePath("t.csv"));
    EXPECT_EQ(LetzterOrdner(QStringLiteral("Modelle")), ordner.path());
    EXPECT_EQ(LetzterOrdner(QStringLiteral("Tabellen")), tabellen.path());
}

TEST_F(ModellMenueTest, ShortcutsOfTheFileCommands)
{
    EXPECT_EQ(hf->Menues().OeffnenMI->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(hf->Menues().SpeichernMI->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(hf->Menues().SpeichernUnterMI->shortcut(), QKeySequence("Ctrl+Shift+S"));
    EXPECT_EQ(hf->Menues().BeendenMI->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST_F(ModellMenueTest, CloseAllAsksWhenChanged)
{
    ModellBauen();
    hf->Laufleiste().SekundenCB->setChecked(true);
    TGrafikFormular& zeitGrafik = hf->Grafiken().Eingebaut(sim::FensterZeit);
    zeitGrafik.SchnappschussNehmen(); // as after a run
    Antworten = {QMessageBox::Cancel, QMessageBox::No};
    hf->Menues().AllesSchliessenMI->trigger();
    EXPECT_EQ(hf->Schaltung().Anzahl(), 2);
    EXPECT_FALSE(zeitGrafik.Schnappschuss().isNull());
    hf->Menues().AllesSchliessenMI->trigger();
    EXPECT_TRUE(zeitGrafik.Schnappschuss().isNull()) << "the old model's picture is not copied or saved any more";
    ASSERT_EQ(Fragen.size(), 2u);
    EXPECT_EQ(Fragen[1].Text, "Vor dem Schließen speichern?");
    EXPECT_EQ(hf->Schaltung().Anzahl(), 0);
    EXPECT_FALSE(hf->Laufleiste().SekundenCB->isChecked());
    EXPECT_FALSE(hf->Dokument().Geaendert());
}

} // namespace
} // namespace simapp::test

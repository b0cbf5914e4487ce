// The graph editor and the function-graph block on the sheet: the block's round button opens its
// file in the editor, a sample dragged with the mouse or typed in the table, "Übernehmen", the
// closing question, the hand-over of "aus Tabelle...", the recording box; and a model with a
// function graph giving the same values in the window and in the headless runner.

#include "AppTestHilfen.h"
#include "Blocktypen.h"
#include "editors/GraphenFormular.h"
#include "main/HauptFormular.h"
#include "main/Programm.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"
#include "tables/GitterAnsicht.h"
#include "tables/TabellenGrundFormular.h"
#include "base/Zahltext.h"
#include "model/Blockfabrik.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "model/befehle/Blockwerte.h"
#include "output/Funktionsdatei.h"
#include "output/FunktionsGraph.h"
#include "output/Haupttabelle.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace simapp::test {
namespace {

using sim::TBauElement;

class GraphenFormularTest : public MitProgrammbloecken {
protected:
    void SetUp() override
    {
        MitProgrammbloecken::SetUp();
        ASSERT_TRUE(ordner.isValid());
        editor = hf->GraphenFormular();
    }

    sim::TFunktionsGraph& Graph(QPoint punkt = {250, 100}) { return dynamic_cast<sim::TFunktionsGraph&>(Anlegen("FunktionsGraph", punkt)); }
    QString Datei(const QString& name, const QByteArray& text)
    {
        QFile f(ordner.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return ordner.filePath(name);
    }
    QString Zelle(int zeile, int spalte) const { return editor->GraphSG->model()->index(zeile, spalte).data().toString(); }
    QString Eigenschaft(int zeile) const { return editor->ValueListEditor1->item(zeile, 1)->text(); }

    QTemporaryDir ordner;
    TGraphenFormular* editor = nullptr; // owned by hf
};

TEST_F(GraphenFormularTest, TheRoundButtonOpensTheFileAndUebernehmenGivesTheBlockTheEditedSamples)
{
    sim::TFunktionsGraph& g = Graph();
    const QString kurve = Datei("kurve.dat", "xMin=0\nxMax=4\n0\n1\n4\n9\n16\n");
    auto* knopf = Kind<QAbstractButton>(g, "GraphButton");
    ASSERT_NE(knopf, nullptr);

    // No file yet: the dialog chooses one.
    Dateinamen.push_back(kurve);
    QTest::mouseClick(knopf, Qt::LeftButton);
    ASSERT_EQ(Dateidialoge.size(), 1u);
    EXPECT_EQ(Dateidialoge[0].Filter, "Daten-Datei (*.dat *.DAT)");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EXPECT_EQ(editor->windowTitle(), "Graph F1 = " + kurve);
    EXPECT_TRUE(editor->UebernehmenButton->isVisible());
    EXPECT_EQ(Eigenschaft(1), "4");
    EXPECT_EQ(Eigenschaft(4), "16");
    ASSERT_EQ(editor->GraphSG->model()->rowCount(), 5);
    EXPECT_EQ(Zelle(2, 0), "3");
    EXPECT_EQ(Zelle(2, 1), "  2.000000");
    EXPECT_EQ(Zelle(2, 2), "  4.000000");

    // Sample 2 dragged up to the row of 6 with the mouse.
    sim::TGrapheneditor& e = editor->Editor();
    ASSERT_TRUE(e.PunkteZeigen);
    const QPoint punkt(e.Grafik.XPixel(2), e.Grafik.YPixel(4));
    const QPoint ziel(punkt.x(), e.Grafik.YPixel(6));
    QTest::mouseMove(editor->GrafikImage, punkt);
    QTest::mousePress(editor->GrafikImage, Qt::LeftButton, {}, punkt);
    QTest::mouseRelease(editor->GrafikImage, Qt::LeftButton, {}, ziel);
    const long double neu = e.Grafik.YWert(ziel.y());
    EXPECT_NEAR(static_cast<double>(neu), 6, 0.1);
    EXPECT_EQ(e.Daten.Werte[2], neu);
    EXPECT_TRUE(e.Geaendert);
    EXPECT_EQ(Zelle(2, 2), QString::fromStdString(sim::TGrapheneditor::Zelle(neu)));
    EXPECT_EQ(editor->GraphSG->currentIndex().row(), 2) << "the changed row is selected";
    EXPECT_EQ(g.Daten.n(), 0) << "the block keeps its own samples until Übernehmen";

    // "Übernehmen": the block takes the samples; closing asks to save the changed file first.
    Antworten.push_back(QMessageBox::Yes);
    QTest::mouseClick(editor->UebernehmenButton, Qt::LeftButton);
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Titel, "Erinnerung");
    EXPECT_EQ(Fragen[0].Text, "Graphen vor dem Schließen speichern?");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(editor->UebernehmenButton->isVisible());
    EXPECT_FALSE(e.HatDaten());
    EXPECT_EQ(sim::FunktionsdatenLesen(kurve.toStdString()).Werte[2], sim::FunktionsdatenAusText(sim::FunktionsdatenAlsText(
                                                                                       {0, 4, {neu}})).Werte[0]);
    EXPECT_EQ(g.Daten.n(), 5);
    EXPECT_EQ(g.Daten.Werte[2], neu);
    EXPECT_EQ(g.DateiEdit.Text, "kurve.dat");
    EXPECT_EQ(Kind<QLineEdit>(g, "DateiEdit")->text(), "kurve.dat");
    EXPECT_EQ(Kind<QLabel>(g, "DefLabel")->text(), "Def=[0,4]");
    EXPECT_TRUE(hf->Dokument().Geaendert());

    // The file exists now: the button opens it without a dialog.
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(Dateidialoge.size(), 1u);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), "Graph F1 = " + kurve);
    EXPECT_EQ(e.Daten.Werte, sim::FunktionsdatenLesen(kurve.toStdString()).Werte);

    // Undone, the block is as before.
    editor->close();
    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_EQ(g.Daten.n(), 0);
    EXPECT_EQ(Kind<QLineEdit>(g, "DateiEdit")->text(), "*.dat");
    EXPECT_EQ(Kind<QLabel>(g, "DefLabel")->text(), "[,]");
}

TEST_F(GraphenFormularTest, TableEditsAndTheClosingQuestion)
{
    ASSERT_TRUE(editor->GraphenLaden(Datei("k.dat", "xMin=1\nxMax=2\n5\n6\n")));
    EXPECT_EQ(editor->windowTitle(), ordner.filePath("k.dat") + " (Rohdaten)");
    EXPECT_FALSE(editor->UebernehmenButton->isVisible()) << "no block attached";
    QAbstractItemModel* m = editor->GraphSG->model();
    EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsSelectable) << "only y cells";
    EXPECT_TRUE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(1, 2), "7.25"));
    EXPECT_TRUE(m->setData(m->index(0, 2), "kein Wert"));
    EXPECT_EQ(editor->Editor().Daten.Werte, (std::vector<long double>{0, 7.25L})) << "no number counts as 0";
    EXPECT_EQ(Eigenschaft(4), "7.25");

    // Cancel keeps the editor open; No closes it without saving and empties it.
    Antworten = {QMessageBox::Cancel, QMessageBox::No};
    editor->close();
    EXPECT_TRUE(editor->isVisible());
    editor->close();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(Fragen.size(), 2u);
    EXPECT_EQ(sim::FunktionsdatenLesen(ordner.filePath("k.dat").toStdString()).Werte, (std::vector<long double>{5, 6}));
    EXPECT_EQ(m->rowCount(), 50);
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_EQ(Zelle(0, 2), "");
    EXPECT_EQ(Eigenschaft(0), "");

    // A file the editor cannot show: its message, and the editor stays as it was.
    EXPECT_FALSE(editor->GraphenLaden(Datei("eins.dat", "xMin=0\nxMax=1\n5\n")));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "weniger als 2 Daten in " + ordner.filePath("eins.dat"));
}

TEST_F(GraphenFormularTest, ZoomAndShiftButtons)
{
    QString text = "xMin=0\nxMax=20\n";
    for (int i = 0; i <= 20; ++i) text += QString::number(i % 5) + "\n";
    ASSERT_TRUE(editor->GraphenLaden(Datei("z.dat", text.toLatin1())));
    sim::TGrafik& g = editor->Editor().Grafik;
    QTest::mouseClick(editor->ExpandXSB, Qt::LeftButton);
    QTest::mouseClick(editor->ZoomInSB, Qt::LeftButton);
    EXPECT_FALSE(editor->ExpandXSB->isChecked()) << "one zoom direction at a time";
    QTest::mouseClick(editor->ZoomInSB, Qt::LeftButton);
    EXPECT_FALSE(editor->ZoomInSB->isChecked()) << "and none is allowed";
    QTest::mouseClick(editor->ExpandXSB, Qt::LeftButton);
    QTest::mouseClick(editor->GrafikImage, Qt::LeftButton, {}, QPoint(g.XPixel(10), g.YPixel(2)));
    EXPECT_EQ(g.xMin, 3) << "10 - 10 / 1.5, truncated";
    EXPECT_EQ(g.xMax, 16);
    QTest::mouseClick(editor->VerschiebenRechtsSB, Qt::LeftButton);
    EXPECT_GT(g.xMin, 3);
    EXPECT_EQ(editor->GraphSG->rowAt(0), static_cast<int>(g.xMin)) << "the table follows the view";
    QTest::mouseClick(editor->DefaultSB, Qt::LeftButton);
    EXPECT_EQ(g.xMin, 0);
    EXPECT_EQ(g.xMax, 20);
}

TEST_F(GraphenFormularTest, AusTabelleAndTheMenuShowTheEditor)
{
    hf->Menues().FunktionsGraphZeigenMI->trigger();
    EXPECT_TRUE(editor->isVisible());
    editor->close();

    sim::TFunktionsGraph& g = Graph();
    Dateinamen.push_back(Datei("a.dat", "xMin=0\nxMax=1\n1\n2\n"));
    QTest::mouseClick(Kind<QAbstractButton>(g, "GraphButton"), Qt::LeftButton);
    ASSERT_TRUE(editor->UebernehmenButton->isVisible());

    // "aus Tabelle...": the marked cells become a file, which the editor shows for no block.
    TTabellenGraphFormular* tabelle = hf->TabellenGraphFormular();
    tabelle->Gitter.StrToCells("1|2,5|4");
    QItemSelectionModel* auswahl = tabelle->Tabelle->selectionModel();
    auswahl->select(QItemSelection(tabelle->Tabelle->model()->index(0, 0), tabelle->Tabelle->model()->index(2, 0)),
                    QItemSelectionModel::ClearAndSelect);
    tabelle->xMinEdit->setText("0");
    tabelle->xMaxEdit->setText("1");
    ASSERT_TRUE(tabelle->AlsGraphSpeichern(ordner.filePath("t.dat")));
    EXPECT_TRUE(Meldungen.empty()) << Meldungen.join('|').toStdString();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), ordner.filePath("t.dat") + " (Rohdaten)");
    EXPECT_FALSE(editor->UebernehmenButton->isVisible());
    EXPECT_EQ(editor->Editor().Daten.Werte, (std::vector<long double>{1, 2.5L, 4}));
    EXPECT_EQ(editor->Editor().Daten.deltaX, 0.5L);
}

class GraphenFormularStart : public AppTest {};

TEST_F(GraphenFormularStart, TheProgramMakesTheEditorThatTheBlocksReach)
{
    TProgramm programm({});
    sim::TGraphenBearbeitung& b = sim::GraphenBearbeitung(programm.Hauptformular().Schaltung());
    EXPECT_EQ(b.Fenster, programm.Hauptformular().GraphenFormular());
}

TEST_F(GraphenFormularTest, TheRecordingBoxAndTheNameOfTheFileToRecord)
{
    sim::TFunktionsGraph& g = Graph();
    auto* box = Kind<QCheckBox>(g, "AufnahmeCB");
    auto* name = Kind<QLineEdit>(g, "DateiEdit");
    ASSERT_TRUE(box && name);
    EXPECT_TRUE(name->isReadOnly());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_TRUE(g.AufnahmeCB.Checked);
    EXPECT_FALSE(name->isReadOnly());
    EXPECT_EQ(box->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    name->setText("messung");
    emit name->editingFinished();
    EXPECT_EQ(g.DateiEdit.Text, "messung.dat");
    EXPECT_EQ(name->text(), "messung.dat");
    name->setText("../messung.dat");
    emit name->editingFinished();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].contains("darf keinen Ordner enthalten")) << Meldungen[0].toStdString();
    EXPECT_EQ(name->text(), "messung.dat");

    for (int i = 0; i < 2; ++i) ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(name->text(), "*.dat");
    EXPECT_TRUE(name->isReadOnly());
}

TEST_F(GraphenFormularTest, AModelWithAFunctionGraphRunsHeadlessWithTheWindowsValues)
{
    TBauElement& z = Anlegen("Zeit", {40, 100});
    sim::TFunktionsGraph& g = Graph({200, 100});
    TBauElement& t = Anlegen("Tabelle", {380, 100});
    Verbinden(z, g, 1);
    Verbinden(g, t, 1);
    ASSERT_EQ(g.Eingaenge[1]->Quelle(), z.Ausgaenge[1].get());
    ASSERT_EQ(t.Eingaenge[1]->Quelle(), g.Ausgaenge[1].get());

    // The samples through the editor, the blended parabolas through the properties.
    Dateinamen.push_back(Datei("kurve.dat", "xMin=0\nxMax=2\n1\n5\n3\n4\n0\n"));
    QTest::mouseClick(Kind<QAbstractButton>(g, "GraphButton"), Qt::LeftButton);
    QTest::mouseClick(editor->UebernehmenButton, Qt::LeftButton);
    sim::TEigenschaften e;
    g.GetEigenschaften(e);
    e.Schreiben("mittelwertTyp", "gleitende quadratische Splines");
    ASSERT_TRUE(hf->Dokument().Ausfuehren(std::make_unique<sim::TEigenschaftenSetzen>(g, e)));
    hf->Laufleiste().TEndeEdit->setText("2");
    hf->Laufleiste().deltaTEdit->setText("0.125");
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_TRUE(Meldungen.empty()) << Meldungen.join('|').toStdString();

    const QString modell = ordner.filePath("M.SML");
    Dateinamen.push_back(modell);
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    const QString csv = ordner.filePath("werte.csv");
    QProcess programm;
    programm.start(SIMULATION_PROGRAMM, {"--batch", modell, "--csv", csv});
    ASSERT_TRUE(programm.waitForFinished(30000));
    ASSERT_EQ(programm.exitCode(), 0) << programm.readAllStandardError().toStdString();

    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 17);
    ASSERT_EQ(zeilen[0], "t;Z1;F1");
    const int spalte = 2;
    const sim::THaupttabelle& tabelle = sim::Haupttabelle(hf->Schaltung());
    int verschieden = 0;
    for (int k = 1; k <= 16; ++k) {
        long double wert = 0;
        ASSERT_TRUE(sim::TextAlsZahl(zeilen[k].split(';')[spalte].toStdString(), wert));
        const std::string fenster = tabelle.Gitter.Cells(2, tabelle.KopfZeilen + 1 + k);
        EXPECT_EQ(sim::ZahlFest(wert, 6), fenster) << "step " << k;
        // Between the samples the parabolas differ from the straight line.
        const long double linear = sim::Funktionswert(g.Daten, k * 0.125L, sim::LineareInterpolation, 1);
        if (std::fabs(wert - linear) > 1e-6L) ++verschieden;
    }
    EXPECT_GT(verschieden, 4);
}

} // namespace
} // namespace simapp::test

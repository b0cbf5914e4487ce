// The bar-chart window: its "Format" tab (mode, table menu, wizard), a run of a bar graph built
// from the real blocks, and further bar-chart windows from the menu.

#include "AppTestHilfen.h"
#include "graphics/BalkenGrafikFormular.h"
#include "Blocktypen.h"
#include "tables/GitterAnsicht.h"
#include "graphics/Grafikverwaltung.h"
#include "main/HauptFormular.h"
#include "tables/Tabellendialoge.h"
#include "model/Elementtypen.h"
#include "model/Konstruktion.h"
#include "model/Schaltung.h"
#include "output/BalkenGrafikFenster.h"
#include "output/BalkenGraph.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace simapp::test {
namespace {

class BalkenGrafikFormularTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        sim::AlleBlocktypenEintragen();
        hf = std::make_unique<THauptFormular>();
        hf->resize(1000, 700);
        hf->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hf.get()));
    }
    void TearDown() override
    {
        hf.reset();
        Standardtabellendialoge();
        AppTest::TearDown();
    }
    TBalkenGrafikFormular& Formular() { return static_cast<TBalkenGrafikFormular&>(hf->Grafiken().Eingebaut(sim::FensterBalken)); }
    sim::TBalkenGrafikFenster& Fenster() { return static_cast<sim::TBalkenGrafikFenster&>(Formular().Fenster()); }
    // The text the class table's view shows in grid cell (spalte, zeile).
    QString Angezeigt(int spalte, int zeile)
    {
        TGitterModell* m = Formular().KlassenTabelle->Modell();
        return m->data(m->index(zeile - m->Gitter().FixedRows, spalte), Qt::DisplayRole).toString();
    }
    std::unique_ptr<THauptFormular> hf;
};

TEST_F(BalkenGrafikFormularTest, OpeningTheWizardLeavesTheMainWindowItsSize)
{
    hf->resize(1000, 600);
    hf->Ansichten().PageControl1->setTabVisible(hf->Ansichten().PageControl1->indexOf(hf->Ansichten().BalkenGrafikTS), true);
    hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().BalkenGrafikTS);
    TBalkenGrafikFormular& f = Formular();
    f.BalkenGrafikPC->setCurrentWidget(f.FormatTS);
    QTest::qWait(10);
    const QSize vorher = hf->size();
    f.AssistentUmschalten();
    QTest::qWait(10);
    ASSERT_TRUE(f.AssistentOffen());
    EXPECT_EQ(hf->size(), vorher);
    EXPECT_LE(hf->minimumSizeHint().height(), 600);
    EXPECT_TRUE(f.AssistentAnwendenButton->isVisible()) << "reachable, by scrolling if need be";
}

TEST_F(BalkenGrafikFormularTest, TheFormatTabHoldsTheModeTheTableMenuAndTheCollapsibleWizard)
{
    TBalkenGrafikFormular& f = Formular();
    EXPECT_EQ(f.parentWidget(), hf->Ansichten().BalkenGrafikTS);
    ASSERT_EQ(f.BalkenGrafikPC->count(), 2);
    EXPECT_EQ(f.BalkenGrafikPC->tabText(0), "Format");
    EXPECT_EQ(f.BalkenGrafikPC->tabText(1), "BalkenGrafik");
    EXPECT_EQ(f.BalkenTS->findChild<QWidget*>("GrafikImage")->parentWidget(), f.BalkenTS) << "the picture is on its tab";
    EXPECT_EQ(f.yMinEdit->text(), "0");
    EXPECT_EQ(f.yMaxEdit->text(), "10");

    EXPECT_EQ(f.BalkenRG->title(), "Balken zeigen");
    const QStringList modi = {"Zeitwert", "absolute Häufigkeit", "relative Häufigkeit"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.BalkenRGKnoepfe->button(i)->text(), modi[i]);
    EXPECT_EQ(f.BalkenRGKnoepfe->checkedId(), 0);
    f.BalkenRGKnoepfe->button(2)->click();
    EXPECT_EQ(Fenster().Modus, sim::BalkenRelativ);
    EXPECT_EQ(f.SkalaAutomatischCB->text(), "Skala automatisch");
    f.SkalaAutomatischCB->click();
    EXPECT_TRUE(Fenster().SkalaAutomatisch);

    TGitterModell* m = f.KlassenTabelle->Modell();
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->rowCount(), 100);
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(m->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString(), QStringList({"Zählbedingung", "Legende", "Häufigkeit"})[s]);

    // The wizard opens and closes with a click on its group.
    f.BalkenGrafikPC->setCurrentWidget(f.FormatTS);
    QTest::qWait(10);
    EXPECT_EQ(f.AssistentGB->title(), "Assistent [+]");
    EXPECT_FALSE(f.AssistentOffen());
    QTest::mouseClick(f.AssistentGB, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(f.AssistentGB->title(), "Assistent [-]");
    ASSERT_TRUE(f.AssistentOffen());
    EXPECT_TRUE(f.BxEdit->isVisibleTo(&f));
    EXPECT_EQ(f.kVonEdit->text(), "0");
    EXPECT_EQ(f.kBisEdit->text(), "10");
    EXPECT_EQ(f.BxEdit->text(), "(k<=x) and (x<k+1)");
    EXPECT_EQ(f.LEdit->text(), "k+0.5");
    f.kBisEdit->clear();
    QTest::keyClicks(f.kBisEdit, "2");
    f.BxEdit->selectAll();
    QTest::keyClicks(f.BxEdit, "x>k");
    QTest::mouseClick(f.AssistentAnwendenButton, Qt::LeftButton);
    EXPECT_EQ(Angezeigt(0, 1), "x>0");
    EXPECT_EQ(Angezeigt(0, 3), "x>2");
    EXPECT_EQ(Angezeigt(1, 3), "2.5");
    EXPECT_EQ(Angezeigt(0, 4), "");
    QTest::mouseClick(f.AssistentGB, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_FALSE(f.AssistentOffen());

    f.kVonEdit->setText("");
    QTest::keyClicks(f.kVonEdit, "a");
    QTest::mouseClick(f.AssistentAnwendenButton, Qt::LeftButton);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].contains("kVon")) << Meldungen[0].toStdString();
    Meldungen.clear();

    // The table menu: copy, save (the caption stays), print.
    const auto aktionen = f.TabellenPopupMenu->actions();
    ASSERT_EQ(aktionen.size(), 3);
    EXPECT_EQ(aktionen[0]->text(), "kopieren");
    EXPECT_EQ(aktionen[1]->text(), "speichern ...");
    EXPECT_EQ(aktionen[2]->text(), "drucken ...");
    aktionen[0]->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Zählbedingung\tLegende\tHäufigkeit\r\nx>0\t0.5"))
        << QApplication::clipboard()->text().left(60).toStdString();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath("klassen.csv");
    // The dialog opens in the model file's folder.
    Dateinamen = {ordner.filePath("Modell.sml")};
    hf->Menues().SpeichernUnterMI->trigger();
    ASSERT_EQ(hf->Dateien().Modelldatei(), ordner.filePath("Modell.sml"));
    QString dialogordner;
    Tabellendialoge().Speichern = [&](QWidget*, const QString& start, const QStringList&, int& filter) {
        dialogordner = start;
        filter = 2;
        return datei;
    };
    const QString titel = hf->windowTitle();
    aktionen[1]->trigger();
    EXPECT_EQ(QDir(dialogordner), QDir(ordner.path()));
    QFile csv(datei);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Windows-1252, as every character fits there.
    EXPECT_TRUE(csv.readLine().startsWith("Z\xE4hlbedingung;Legende;H\xE4ufigkeit"));
    EXPECT_TRUE(csv.readLine().startsWith("x>0;0.5;"));
    EXPECT_EQ(hf->windowTitle(), titel);
    EXPECT_TRUE(Meldungen.isEmpty());
    // Saving again asks before the file is replaced; Cancel leaves it.
    csv.close();
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("alt");
    csv.close();
    Antworten = {QMessageBox::Cancel};
    aktionen[1]->trigger();
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Text, "Datei existiert bereits. Überschreiben?");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), "alt");
}

TEST_F(BalkenGrafikFormularTest, ARunFromTheMainWindowCountsTheTimeIntoClassesAndDrawsTheirBars)
{
    // K1 = 1, Z1 the time, F1 = Z1*K1, B1 counts F1 into the wizard's unit classes.
    auto& k1 = static_cast<sim::TEditierbaresElement&>(sim::BlockAnlegen(hf->Dokument(), sim::TypKonstante, 20, 20));
    k1.Memo.Text = "1";
    sim::TBauElement& z1 = sim::BlockAnlegen(hf->Dokument(), sim::TypZeit, 20, 120);
    auto& f1 = static_cast<sim::TEditierbaresElement&>(sim::BlockAnlegen(hf->Dokument(), sim::TypFunktion, 160, 120));
    f1.Memo.Text = z1.TypLabel.Bezeichner + "*" + k1.TypLabel.Bezeichner;
    auto& b1 = static_cast<sim::TBalkenGraph&>(sim::BlockAnlegen(hf->Dokument(), sim::TypBalkenGraph, 320, 120));
    b1.GraphFarbe = sim::FarbeBlau;
    f1.Verbinden(1, z1.Ausgaenge[1].get());
    b1.Verbinden(1, f1.Ausgaenge[1].get());
    EXPECT_EQ(b1.Fenster, &Fenster());

    TBalkenGrafikFormular& f = Formular();
    f.BalkenRGKnoepfe->button(sim::BalkenAbsolut)->click();
    QTest::mouseClick(f.AssistentGB, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseClick(f.AssistentAnwendenButton, Qt::LeftButton);
    hf->Laufleiste().deltaTEdit->setText("0.5");
    hf->Laufleiste().TEndeEdit->setText("10");
    // Started from the sheet with the "Format" page in front: neither the window's tab nor the
    // picture's page has been laid out yet.
    hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().KonstruktionTS);
    f.BalkenGrafikPC->setCurrentWidget(f.FormatTS);
    QTest::qWait(20);
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();

    // t = 0.5, 1, ..., 10: one value in [0, 1) and in [10, 11), two in every class between.
    EXPECT_EQ(Formular().KlassenTabelle->Modell()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "B1");
    for (int k = 0; k <= 10; ++k) {
        const int anzahl = (k == 0 || k == 10) ? 1 : 2;
        EXPECT_EQ(Angezeigt(2, k + 1), QString::fromStdString(sim::TBalkenGraph::Zelltext(anzahl))) << "class " << k;
    }

    const QImage& bild = f.Schnappschuss();
    ASSERT_FALSE(bild.isNull());
    const sim::TGrafik& g = Fenster().Grafik;
    auto blau = [&](long double x, long double y) {
        const QColor c = bild.pixelColor(g.XPixel(x), g.YPixel(y));
        return c.blue() > 200 && c.red() < 60 && c.green() < 60;
    };
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const int anzahl = (i == 1 || i == 11) ? 1 : 2;
        EXPECT_TRUE(blau(i + 0.5L, anzahl / 2.0L)) << "inside the bar of class " << i;
        EXPECT_FALSE(blau(i + 0.5L, anzahl + 0.5L)) << "above it";
    }
    EXPECT_FALSE(blau(0.5L, 0.5L)) << "no class left of 1";
    // The run drew on a picture of about the size it is seen at.
    hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().BalkenGrafikTS);
    f.BalkenGrafikPC->setCurrentWidget(f.BalkenTS);
    QTest::qWait(20);
    const QWidget* bildflaeche = f.BalkenTS->findChild<QWidget*>("GrafikImage");
    EXPECT_NEAR(bild.width(), bildflaeche->width(), 10);
    EXPECT_NEAR(bild.height(), bildflaeche->height(), 10);

    // Showing the tab again lays the table out as a run would and keeps the results.
    hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().KonstruktionTS);
    hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().BalkenGrafikTS);
    EXPECT_EQ(Angezeigt(2, 2), QString::fromStdString(sim::TBalkenGraph::Zelltext(2)));
}

TEST_F(BalkenGrafikFormularTest, FurtherBarChartWindowsComeFromTheMenuWithTablesOfTheirOwn)
{
    auto* neu = hf->findChild<QAction*>("NeuesBalkenGrafikFensterMI");
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(neu->isEnabled());
    neu->trigger();
    const auto& fenster = sim::Fensterliste(hf->Schaltung()).Fenster();
    ASSERT_EQ(fenster.size(), 4u);
    auto* zwei = dynamic_cast<TBalkenGrafikFormular*>(hf->Grafiken().Formular(*fenster[3]));
    ASSERT_NE(zwei, nullptr);
    EXPECT_EQ(zwei->windowTitle(), "Balken-Grafik 2");
    EXPECT_TRUE(zwei->isWindow());
    zwei->AssistentAnwenden();
    auto& kern = static_cast<sim::TBalkenGrafikFenster&>(zwei->Fenster());
    EXPECT_EQ(kern.Klassenzeilen().size(), 11u);
    EXPECT_TRUE(Fenster().Klassenzeilen().empty()) << "the built-in window's table is its own";
    zwei->close();
    QTest::qWait(10);
    EXPECT_EQ(sim::Fensterliste(hf->Schaltung()).Fenster().size(), 3u);
}

} // namespace
} // namespace simapp::test

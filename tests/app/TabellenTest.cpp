// The grid view with its context menu and keys, the main table on the "Tabelle" tab during a run,
// saving and printing tables, and the table windows.

#include "AppTestHilfen.h"
#include "tables/GitterAnsicht.h"
#include "main/HauptFormular.h"
#include "tables/TabellenGrundFormular.h"
#include "tables/TabellenSeite.h"
#include "tables/Tabellendialoge.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"
#include "output/Funktionsdatei.h"
#include "output/Haupttabelle.h"
#include "output/Tabelle.h"
#include "output/Zwischenablage.h"
#include "tables/Fremdleser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace simapp::test {
namespace {

class TabellenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        GitterUmgebungEinrichten();
        sim::Rueckgaengig().Vergessen();
        ASSERT_TRUE(ordner.isValid());
    }
    void TearDown() override
    {
        Standardtabellendialoge();
        AppTest::TearDown();
    }
    static void Markieren(TGitterAnsicht& a, int links, int oben, int rechts, int unten)
    {
        a.selectionModel()->select(QItemSelection(a.model()->index(oben, links), a.model()->index(unten, rechts)),
                                   QItemSelectionModel::ClearAndSelect);
        a.selectionModel()->setCurrentIndex(a.model()->index(oben, links), QItemSelectionModel::NoUpdate);
    }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

TEST_F(TabellenTest, ContextMenuAndKeysWorkOnTheGrid)
{
    sim::TStringGridExt g;
    g.StrToCells("a1;b1;c1;d1|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4");
    TGitterAnsicht ansicht(g);
    ansicht.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ansicht));

    Markieren(ansicht, 1, 0, 2, 1);
    ansicht.Aktion("KopierenMI")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "b1\tc1\r\nb2\tc2\r\n");
    Markieren(ansicht, 1, 2, 1, 2);
    ansicht.Aktion("EinfuegenOberhalbMI")->trigger();
    EXPECT_EQ(g.CellsToStr(), "a1;b1;c1;d1|a2;b2;c2;d2|;b1;c1;|;b2;c2;|a3;b3;c3;d3|a4;b4;c4;d4");
    EXPECT_EQ(ansicht.model()->rowCount(), 103);
    EXPECT_EQ(ansicht.model()->data(ansicht.model()->index(3, 2)).toString(), "c2");

    QTest::keyClick(&ansicht, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(g.CellsToStr(), "a1;b1;c1;d1|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4");
    EXPECT_EQ(ansicht.model()->rowCount(), 101);

    // Del empties the selection; text from another program with blanks pastes with Ctrl+V.
    Markieren(ansicht, 0, 0, 3, 0);
    QTest::keyClick(&ansicht, Qt::Key_Delete);
    EXPECT_EQ(g.CellsToStr(), ";;;|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4");
    QApplication::clipboard()->setText("1 2 3\n");
    Markieren(ansicht, 1, 0, 1, 0);
    QTest::keyClick(&ansicht, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.CellsToStr(), ";1;2;3|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4");
    EXPECT_TRUE(g.Geaendert);

    // Editing a cell writes the core cell.
    ansicht.model()->setData(ansicht.model()->index(3, 3), "neu");
    EXPECT_EQ(g.GetZelle(3, 3), "neu");

    const QStringList menue = {"kopieren", "ausschneiden", "einfügen", "löschen", "transformieren", "alles auswählen", "rückgängig"};
    QStringList texte;
    for (QAction* a : ansicht.Kontextmenue->actions()) texte << a->text();
    EXPECT_EQ(texte, menue);
}

TEST_F(TabellenTest, CalcGridShowsSpreadsheetHeadersThatStayOutOfTheCells)
{
    sim::TCalcGrid g;
    g.StrToCells("=a + b;x");
    TGitterAnsicht ansicht(g);
    EXPECT_EQ(ansicht.model()->rowCount(), 100);
    EXPECT_EQ(ansicht.model()->columnCount(), 30);
    EXPECT_EQ(ansicht.model()->headerData(0, Qt::Horizontal).toString(), "A");
    EXPECT_EQ(ansicht.model()->headerData(1, Qt::Vertical).toString(), "2");
    EXPECT_EQ(ansicht.model()->data(ansicht.model()->index(0, 0)).toString(), "a+b!");
    EXPECT_EQ(ansicht.model()->data(ansicht.model()->index(0, 0), Qt::EditRole).toString(), "=a + b");
    EXPECT_TRUE(ansicht.horizontalHeader()->isVisibleTo(&ansicht));
}

TEST_F(TabellenTest, MainTableFillsDuringARunAndSavesByExtension)
{
    THauptFormular hf;
    hf.show();
    auto& s = hf.Schaltung();
    sim::TabellenBlocktypEintragen();
    s.Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 10, 10, "T1"));
    hf.Laufleiste().deltaTEdit->setText("0.01");
    hf.Tabellenseite()->TriggerEdit->setText("10");
    EXPECT_EQ(sim::Haupttabelle(hf.Schaltung()).TriggerEdit.Text(), "10");
    hf.Laufleiste().StartButton->click();
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();

    TGitterAnsicht& tabelle = *hf.Tabellenseite()->Tabelle;
    // The step numbers of a long run and their title fit their column.
    for (const char* text : {"SchrittNr", "1000000"})
        EXPECT_GT(tabelle.columnWidth(0), tabelle.fontMetrics().horizontalAdvance(text) + 4) << text;
    EXPECT_EQ(tabelle.model()->rowCount(), 101);   // 102 rows, one of them the fixed title row
    EXPECT_EQ(tabelle.model()->headerData(2, Qt::Horizontal).toString(), "T1");
    EXPECT_EQ(tabelle.model()->data(tabelle.model()->index(100, 1)).toString(), "10.000000");
    EXPECT_EQ(tabelle.model()->data(tabelle.model()->index(100, 2)).toString(), "nicht def.");

    // Showing the tab prepares the table again; the values of the run stay.
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().KonstruktionTS);
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().TabelleTS);
    EXPECT_EQ(tabelle.model()->data(tabelle.model()->index(100, 1)).toString(), "10.000000");

    // "autom.": tMin and tMax follow the run's time range; off, they can be edited.
    EXPECT_FALSE(hf.Tabellenseite()->TabelleTMaxEdit->isEnabled());
    hf.Laufleiste().TEndeEdit->setText("5");
    EXPECT_EQ(hf.Tabellenseite()->TabelleTMaxEdit->text(), "5");
    hf.Tabellenseite()->TabellenTAutomatischCB->click();
    EXPECT_TRUE(hf.Tabellenseite()->TabelleTMaxEdit->isEnabled());
    hf.Laufleiste().TEndeEdit->setText("7");
    EXPECT_EQ(sim::Haupttabelle(hf.Schaltung()).TabelleTMaxEdit.Text(), "5");

    EXPECT_TRUE(hf.Tabellenseite()->SpeichernUnter(Pfad("lauf"), 2));
    EXPECT_TRUE(QFile::exists(Pfad("lauf.csv")));
    EXPECT_EQ(hf.windowTitle(), "Simulation") << "the caption names the model, which has no file";
    EXPECT_FALSE(hf.Tabellenseite()->SpeichernUnter(Pfad("lauf.txt"), 1));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], Pfad("lauf.txt") + " muss die Erweiterung .xls, .xlsx oder .csv haben");

    // "drucken ...": the printer chosen in the setup dialog prints the table.
    Tabellendialoge().Drucker = [this](QWidget*, QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(Pfad("haupttabelle.pdf"));
        return true;
    };
    hf.Tabellenseite()->Drucken();
    EXPECT_GT(QFileInfo(Pfad("haupttabelle.pdf")).size(), 1000);

    hf.Tabellenseite()->Kopieren();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("SchrittNr\tt\tT1\r\n0\t0.000000\t\r\n10\t0.100000\tnicht def.\r\n"));
}

TEST_F(TabellenTest, SavingOverAnExistingTableFileAsksFirstAndTheCaptionKeepsNamingTheModel)
{
    THauptFormular hf;
    hf.Tabellenseite()->Vorbereiten();   // the title row, as when the tab is shown
    const auto schreiben = [](const QString& datei, const QByteArray& bytes) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const auto inhalt = [](const QString& datei) {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    schreiben(Pfad("lauf.csv"), "alt");
    schreiben(Pfad("lauf.txt"), "alt");
    hf.setWindowTitle("vorher");
    // The menu's dialog returns the name without extension: the question is about the final name.
    Tabellendialoge().Speichern = [this](QWidget*, const QString&, const QStringList&, int& filter) {
        filter = 2;
        return Pfad("lauf");
    };
    struct TFall {
        const char* name;
        QMessageBox::StandardButton antwort;
        bool gespeichert;
    };
    const TFall faelle[] = {
        {"Abbrechen", QMessageBox::Cancel, false},
        {"OK", QMessageBox::Ok, true},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fragen.clear();
        Antworten = {fall.antwort};
        hf.Tabellenseite()->TabellenPopupMenu->actions()[1]->trigger();
        ASSERT_EQ(Fragen.size(), 1u);
        EXPECT_EQ(Fragen[0].Text, "Datei existiert bereits. Überschreiben?");
        EXPECT_EQ(Fragen[0].Knoepfe, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(inhalt(Pfad("lauf.csv")) == "alt", !fall.gespeichert);
        EXPECT_EQ(hf.windowTitle(), "vorher") << "the caption names the model, saved or not";
    }
    EXPECT_TRUE(inhalt(Pfad("lauf.csv")).startsWith("SchrittNr;t")) << inhalt(Pfad("lauf.csv")).left(40).toStdString();

    // A refused extension is reported before anything is asked, and the caption stays.
    Fragen.clear();
    EXPECT_FALSE(hf.Tabellenseite()->SpeichernUnter(Pfad("lauf.txt"), 2));
    EXPECT_TRUE(Fragen.empty());
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], Pfad("lauf.txt") + " muss die Erweiterung .xls, .xlsx oder .csv haben");
    EXPECT_EQ(hf.windowTitle(), "vorher");
    EXPECT_EQ(inhalt(Pfad("lauf.txt")), "alt");

    // The table window asks the same before its file is replaced.
    TTabellenGraphFormular f;
    ASSERT_TRUE(f.SpeichernUnter(Pfad("daten"), 1));
    Antworten = {QMessageBox::Cancel};
    f.setWindowTitle("Fenster");
    EXPECT_FALSE(f.SpeichernUnter(Pfad("daten.xls"), 1));
    EXPECT_EQ(f.windowTitle(), "Fenster");
    EXPECT_EQ(Fragen.size(), 1u);
}

TEST_F(TabellenTest, ALongRunTellsTheViewOfItsCellsInFewNotices)
{
    THauptFormular hf;
    hf.show();
    hf.Ansichten().PageControl1->setCurrentWidget(hf.Ansichten().TabelleTS);
    sim::TabellenBlocktypEintragen();
    hf.Schaltung().Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 10, 10, "T1"));
    hf.Laufleiste().deltaTEdit->setText("0.001");   // 10000 tabulated steps, three cells each
    int meldungen = 0, neu = 0;
    QObject::connect(hf.Tabellenseite()->Tabelle->model(), &QAbstractItemModel::dataChanged, [&] { ++meldungen; });
    QObject::connect(hf.Tabellenseite()->Tabelle->model(), &QAbstractItemModel::modelReset, [&] { ++neu; });
    hf.Laufleiste().StartButton->click();
    EXPECT_EQ(sim::Haupttabelle(hf.Schaltung()).Gitter.Cells(0, 10001), "10000");
    // At most one notice per pause in which the run lets the window work (every 100 steps at most).
    EXPECT_LE(meldungen, 10000 / 100 + 1);
    // The table's header rows become fixed after the run: the view reads it all again.
    EXPECT_GE(neu, 1);
}

// The pages' text as pdftotext reads it, pages separated by form feeds.
QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(20000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(TabellenTest, PrintedTableRepeatsItsTitleRowOnEveryPage)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    sim::TStringGridExt g(3, 120);
    g.SetFixedRows(1);
    g.SetZelle(0, 0, "SchrittNr");
    g.SetZelle(1, 0, "Größe");
    for (int r = 1; r < 120; ++r) {
        g.SetZelle(0, r, std::to_string(r));
        g.SetZelle(1, r, "w" + std::to_string(r * 10));
    }
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(Pfad("tabelle.pdf"));
    drucker.setPageSize(QPageSize(QPageSize::A4));
    GitterDrucken(g, drucker);

    const QString text = PdfText(Pfad("tabelle.pdf"));
    const QStringList seiten = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(seiten.size(), 2) << text.toStdString();
    for (const QString& seite : seiten)
        if (!seite.trimmed().isEmpty()) {
            EXPECT_TRUE(seite.contains("SchrittNr") && seite.contains("Größe")) << seite.toStdString();
        }
    EXPECT_TRUE(seiten[0].contains("w10"));
    EXPECT_TRUE(text.contains("119") && text.contains("w1190"));
    EXPECT_FALSE(seiten[0].contains("w1190"));
}

TEST_F(TabellenTest, TableWindowOpensSavesAndWritesMarkedNumbersAsGraphData)
{
    TTabellenGraphFormular f;
    f.show();
    f.Gitter.StrToCells("Zeit;Weg|0;1,5 m|1;50%|2;3");
    EXPECT_TRUE(f.SpeichernUnter(Pfad("daten"), 1));
    EXPECT_EQ(f.Tabellendatei(), Pfad("daten.xls"));
    EXPECT_EQ(f.windowTitle(), Pfad("daten.xls"));

    TTabellenGrundFormular g;
    ASSERT_TRUE(g.Oeffnen(Pfad("daten.xls")));
    EXPECT_EQ(g.windowTitle(), "Tabelle : " + Pfad("daten.xls"));
    EXPECT_TRUE(g.TabellenNamenCB->isHidden());   // one sheet
    EXPECT_EQ(g.Gitter.GetZelle(1, 1), "1,5 m");

    // Column "Weg", rows 1..3 marked with the mouse: cleaned numbers between xMin and xMax.
    Markieren(*f.Tabelle, 1, 1, 1, 3);
    EXPECT_EQ(f.Gitter.SelectionExt(), (sim::TGitterRechteck{1, 1, 1, 3}));
    f.xMinEdit->setText("0");
    f.xMaxEdit->setText("2");
    QString gezeigt;
    f.GraphZeigen = [&](const QString& datei) { gezeigt = datei; };
    ASSERT_TRUE(f.AlsGraphSpeichern(Pfad("weg.dat")));
    EXPECT_EQ(gezeigt, Pfad("weg.dat"));
    const sim::TFunktionsdaten d = sim::FunktionsdatenLesen(Pfad("weg.dat").toStdString());
    EXPECT_EQ(d.Werte, (std::vector<long double>{1.5L, 0.5L, 3}));
    EXPECT_EQ(d.xMax, 2);

    f.xMaxEdit->setText("2,5");
    EXPECT_FALSE(f.AlsGraphSpeichern(Pfad("weg2.dat")));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].startsWith("xMax in ")) << Meldungen[0].toStdString();

    // Closing resets the grid to 28 x 101 cells.
    f.close();
    EXPECT_EQ(f.Gitter.ColCount(), 28);
    EXPECT_EQ(f.Gitter.CellsToStr(), "");
}

TEST_F(TabellenTest, TableWindowsOpenAndSaveExcel2007Workbooks)
{
    TTabellenGrundFormular f;
    f.show();
    QStringList filter;
    Tabellendialoge().Oeffnen = [&](QWidget*, const QString&, const QStringList& angeboten) {
        filter = angeboten;
        return QStringLiteral(SIM_TABELLENDATEN "/mappe.xlsx");
    };
    f.OeffnenClick();
    EXPECT_TRUE(filter.contains("EXCEL-Arbeitsmappe (*.xlsx *.XLSX)")) << filter.join("|").toStdString();
    // A workbook LibreOffice wrote: both sheets offered, the first shown.
    EXPECT_FALSE(f.TabellenNamenCB->isHidden());
    ASSERT_EQ(f.TabellenNamenCB->count(), 2);
    EXPECT_EQ(f.Gitter.GetZelle(0, 0), "Größe");
    EXPECT_EQ(f.Gitter.GetZelle(0, 1), "3") << "a formula's result";
    f.TabellenNamenCB->setCurrentIndex(1);
    EXPECT_EQ(f.Gitter.CellsToStr(), "zweites Blatt");

    // Saved with the third filter entry and no extension: an .xlsx that reads back.
    f.Gitter.StrToCells("Zeit;Weg|0;1.5|1;Höhe");
    Tabellendialoge().Speichern = [&](QWidget*, const QString&, const QStringList& angeboten, int& gewaehlt) {
        filter = angeboten;
        gewaehlt = 3;
        return Pfad("weg");
    };
    f.SpeichernClick();
    EXPECT_EQ(filter.value(2), "EXCEL-Arbeitsmappe (*.xlsx *.XLSX)");
    EXPECT_EQ(f.Tabellendatei(), Pfad("weg.xlsx"));
    TTabellenGrundFormular g;
    ASSERT_TRUE(g.Oeffnen(Pfad("weg.xlsx")));
    EXPECT_TRUE(g.TabellenNamenCB->isHidden());
    EXPECT_EQ(g.Gitter.CellsToStr(), "Zeit;Weg|0;1.5|1;Höhe");

    // The main table's "speichern ..." offers the same kinds.
    THauptFormular hf;
    Tabellendialoge().Speichern = [&](QWidget*, const QString&, const QStringList& angeboten, int& gewaehlt) {
        filter = angeboten;
        gewaehlt = 3;
        return Pfad("lauf");
    };
    hf.Tabellenseite()->Speichern();
    EXPECT_EQ(filter, (QStringList{"EXCEL-Tabelle (*.xls)", "CSV-Datei (*.csv)", "EXCEL-Arbeitsmappe (*.xlsx)"}));
    EXPECT_TRUE(QFile::exists(Pfad("lauf.xlsx")));
    EXPECT_EQ(hf.windowTitle(), "Simulation") << "the caption names the model";
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(TabellenTest, DatabaseWithSeveralTablesShowsTheirNames)
{
    const QString datei = QStringLiteral(SIM_FIXTURES "/access97-tables.mdb");
    if (!QFile::exists(datei)) GTEST_SKIP() << "outside test files in " SIM_FIXTURES " are absent";
    TTabellenGrundFormular f;
    ASSERT_TRUE(f.Oeffnen(datei));
    EXPECT_FALSE(f.TabellenNamenCB->isHidden());
    const int index = f.TabellenNamenCB->findText("Table1");
    ASSERT_GE(index, 0);
    f.TabellenNamenCB->setCurrentIndex(index);
    EXPECT_EQ(f.Gitter.GetZelle(1, 1), "hijklmnop");
}

TEST_F(TabellenTest, AFileTheReaderCannotFinishGivesAMessageAndTheWindowLivesOn)
{
    // A FIFO named like a database: the reading child waits for a writer until its time limit.
    const QString datei = Pfad("haengt.mdb");
    ASSERT_EQ(::mkfifo(datei.toLocal8Bit().constData(), 0600), 0);
    const sim::TKindgrenzen vorher = sim::Tabellenlesergrenzen();
    sim::Tabellenlesergrenzen().Sekunden = 0.5;
    TTabellenGrundFormular f;
    f.Gitter.SetZelle(0, 0, "bleibt");
    EXPECT_FALSE(f.Oeffnen(datei));
    sim::Tabellenlesergrenzen() = vorher;
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Tabelle haengt.mdb nicht lesbar\nDas Lesen dauerte länger als 0.5 Sekunden und wurde abgebrochen.");
    EXPECT_EQ(f.Gitter.GetZelle(0, 0), "bleibt");
    EXPECT_FALSE(QApplication::overrideCursor());
}

} // namespace
} // namespace simapp::test

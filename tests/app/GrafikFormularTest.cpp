// The graphics windows: built-in ones in their tabs, further windows from the menu, a run drawing
// into the picture, and saving, copying and printing the picture.

#include "AppTestHilfen.h"
#include "dialogs/BezeichnerWaehlenFormular.h"
#include "graphics/GrafikFormular.h"
#include "graphics/Grafikverwaltung.h"
#include "main/HauptFormular.h"
#include "base/Massstab.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"
#include "graphics/BalkenGrafikFormular.h"
#include "output/BalkenGrafikFenster.h"
#include "output/BalkenGraph.h"
#include "output/Display.h"
#include "output/Grafikfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace simapp::test {
namespace {

// A source whose output at step n is werte[n].
class TFolge : public sim::TBauElement {
public:
    TFolge(std::vector<long double> w) : TBauElement(sim::TypOperator, 0, 1, 0, 0, "F1"), werte(std::move(w)) {}
    long double GetA() override { return werte.at(static_cast<std::size_t>(Laufzustand().SchrittNr)); }
    std::vector<long double> werte;
};

class GrafikFormularTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        hf = std::make_unique<THauptFormular>();
        hf->resize(1000, 700);
        hf->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hf.get()));
    }
    void TearDown() override
    {
        hf.reset();
        AppTest::TearDown();
    }
    // A time graph Z1 in red fed by a source with the given values, run over 0..5 with deltaT 1.
    sim::TZeitGraph& ZeitgraphLaufen(std::vector<long double> werte)
    {
        auto& s = hf->Schaltung();
        auto& quelle = s.Hinzufuegen(std::make_unique<TFolge>(std::move(werte)));
        auto& graph = static_cast<sim::TZeitGraph&>(s.Hinzufuegen(std::make_unique<sim::TZeitGraph>(0, 0, "Z1")));
        graph.GraphFarbe = sim::FarbeRot;
        graph.Verbinden(1, quelle.Ausgaenge[1].get());
        hf->Laufleiste().deltaTEdit->setText("1");
        hf->Laufleiste().TEndeEdit->setText("5");
        hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().ZeitGrafikTS);
        QTest::qWait(20);
        QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
        return graph;
    }
    // A graph of that kind in red fed by the source, run over 0..5 with deltaT 1 on the window's tab
    // (a bar chart showing time values, a negative one among them).
    TGrafikFormular& LaufMit(int art, std::vector<long double> werte)
    {
        auto& s = hf->Schaltung();
        auto& quelle = s.Hinzufuegen(std::make_unique<TFolge>(std::move(werte)));
        std::unique_ptr<sim::TDisplay> block;
        if (art == sim::FensterZeit) block = std::make_unique<sim::TZeitGraph>(0, 0, "Z1");
        else if (art == sim::FensterXY) block = std::make_unique<sim::TXYGraph>(0, 0, "X1");
        else block = std::make_unique<sim::TBalkenGraph>(0, 0, "B1");
        auto& graph = static_cast<sim::TDisplay&>(s.Hinzufuegen(std::move(block)));
        graph.GraphFarbe = sim::FarbeRot;
        for (int e = 1; e <= graph.AnzahlEingaenge; ++e) graph.Verbinden(e, quelle.Ausgaenge[1].get());
        hf->Laufleiste().deltaTEdit->setText("1");
        hf->Laufleiste().TEndeEdit->setText("5");
        hf->Ansichten().PageControl1->setCurrentWidget(art == sim::FensterZeit ? hf->Ansichten().ZeitGrafikTS
                                           : art == sim::FensterXY ? hf->Ansichten().XYGrafikTS
                                                                    : hf->Ansichten().BalkenGrafikTS);
        QTest::qWait(20);
        QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
        return hf->Grafiken().Eingebaut(art);
    }
    // What the window shows of its picture.
    static QImage Gezeigt(TGrafikFormular& f)
    {
        QApplication::processEvents();
        return f.findChild<QWidget*>("GrafikImage")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage Gelesen(const QString& datei) { return QImage(datei).convertToFormat(QImage::Format_RGB32); }
    // The share of pixels in which the two pictures differ clearly (1 when the sizes differ).
    static double Abweichung(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size()) return 1;
        long anders = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                anders += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 96;
            }
        return static_cast<double>(anders) / (a.width() * a.height());
    }
    static long Farbige(const QImage& bild)
    {
        long n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) != QColor(Qt::white);
        return n;
    }
    static bool Rot(const QImage& bild, int x, int y)
    {
        const QColor c = bild.pixelColor(x, y);
        return c.red() > 200 && c.green() < 80 && c.blue() < 80;
    }
    std::unique_ptr<THauptFormular> hf;
};

TEST_F(GrafikFormularTest, BuiltInWindowsLiveInTheirTabsAndFurtherOnesAreNumbered)
{
    TGrafikFormular& zeit = hf->Grafiken().Eingebaut(sim::FensterZeit);
    EXPECT_EQ(zeit.parentWidget(), hf->Ansichten().ZeitGrafikTS);
    EXPECT_EQ(hf->Grafiken().Eingebaut(sim::FensterXY).parentWidget(), hf->Ansichten().XYGrafikTS);
    EXPECT_EQ(zeit.xMaxEdit->text(), "10");
    EXPECT_FALSE(zeit.xMaxEdit->isEnabled()) << "autom. follows the main window's time range";

    hf->Laufleiste().TEndeEdit->setText("7");
    EXPECT_EQ(zeit.xMaxEdit->text(), "7");
    // Switched off the range stays; switched on again it takes the main window's range at once.
    zeit.xautomatischCB->setChecked(false);
    EXPECT_TRUE(zeit.xMaxEdit->isEnabled());
    hf->Laufleiste().TAnfangEdit->setText("2");
    hf->Laufleiste().TEndeEdit->setText("8");
    EXPECT_EQ(zeit.xMaxEdit->text(), "7");
    zeit.xautomatischCB->setChecked(true);
    EXPECT_EQ(zeit.xMinEdit->text(), "2");
    EXPECT_EQ(zeit.xMaxEdit->text(), "8");
    EXPECT_EQ(zeit.Fenster().xMaxText, "8");
    EXPECT_FALSE(zeit.xMaxEdit->isEnabled());
    hf->Laufleiste().TAnfangEdit->setText("0");
    hf->Laufleiste().TEndeEdit->setText("7");

    auto* neu = hf->findChild<QAction*>("NeuesZeitGrafikFensterMI");
    ASSERT_NE(neu, nullptr);
    ASSERT_TRUE(neu->isEnabled());
    neu->trigger();
    neu->trigger();
    const auto& fenster = sim::Fensterliste(hf->Schaltung()).Fenster();
    ASSERT_EQ(fenster.size(), 5u);
    EXPECT_EQ(fenster[3]->Caption, "Zeit-Grafik 2");
    TGrafikFormular* drei = hf->Grafiken().Formular(*fenster[4]);
    ASSERT_NE(drei, nullptr);
    EXPECT_EQ(drei->windowTitle(), "Zeit-Grafik 3");
    EXPECT_TRUE(drei->isWindow());
    EXPECT_EQ(drei->xMaxEdit->text(), "7") << "a new window starts with the main window's time range";
    drei->close();
    QTest::qWait(10);
    EXPECT_EQ(sim::Fensterliste(hf->Schaltung()).Fenster().size(), 4u);
    neu->trigger();
    EXPECT_EQ(sim::Fensterliste(hf->Schaltung()).Fenster()[4]->Caption, "Zeit-Grafik 3");
}

TEST_F(GrafikFormularTest, ARunDrawsTheCurveInterruptedWhereItLeavesThePlot)
{
    sim::Fensterliste(hf->Schaltung()).BereicheNachLaufAnpassen = false; // the ranges of a stored model
    ZeitgraphLaufen({1, 2, 20, 3, 4, 5});
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
    TGrafikFormular& f = hf->Grafiken().Eingebaut(sim::FensterZeit);
    const QImage& bild = f.Schnappschuss();
    ASSERT_FALSE(bild.isNull()) << "the snapshot after the run";
    const sim::TGrafik& g = f.Fenster().Grafik;
    auto mitte = [&](long double t0, long double y0, long double t1, long double y1) {
        return QPoint((g.XPixel(t0) + g.XPixel(t1)) / 2, (g.YPixel(y0) + g.YPixel(y1)) / 2);
    };
    const QPoint drin1 = mitte(0, 1, 1, 2), drin2 = mitte(3, 3, 4, 4);
    EXPECT_TRUE(Rot(bild, drin1.x(), drin1.y()));
    EXPECT_TRUE(Rot(bild, drin2.x(), drin2.y()));
    // Between t = 1 and t = 3 the curve left the plot: no red in those columns.
    int rote = 0;
    for (int x = g.XPixel(1) + 3; x <= g.XPixel(3) - 3; ++x)
        for (int y = 0; y < bild.height(); ++y) rote += Rot(bild, x, y);
    EXPECT_EQ(rote, 0);
}

// A new model's first run fits the ranges to its values; a later curve out of sight comes into
// view with "Bereich anpassen"; a model read from a file keeps its stored ranges.
TEST_F(GrafikFormularTest, RangesFitTheFirstRunOfANewModelAndOnRequest)
{
    TGrafikFormular& f = hf->Grafiken().Eingebaut(sim::FensterZeit);
    ZeitgraphLaufen({0, 20, 45, 80, 125, 180});
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
    EXPECT_EQ(f.yMinEdit->text(), "-20");
    EXPECT_EQ(f.yMaxEdit->text(), "200");
    EXPECT_EQ(f.xMinEdit->text(), "0") << "x follows the run's time range";
    const sim::TGrafik& g = f.Fenster().Grafik;
    const auto oben = QPoint((g.XPixel(4) + g.XPixel(5)) / 2, (g.YPixel(125) + g.YPixel(180)) / 2);
    EXPECT_TRUE(Rot(f.Schnappschuss(), oben.x(), oben.y())) << "the curve's top is in the picture";

    // The user's range stays for the next runs; the command fits again.
    f.yMaxEdit->selectAll();
    QTest::keyClicks(f.yMaxEdit, "50");
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(f.yMaxEdit->text(), "50");
    EXPECT_FALSE(Rot(f.Schnappschuss(), oben.x(), oben.y()));
    QTest::mouseClick(f.BereichAnpassenButton, Qt::LeftButton);
    EXPECT_EQ(f.yMaxEdit->text(), "200");
    EXPECT_TRUE(Rot(Gezeigt(f), oben.x(), oben.y())) << "drawn again at the fitted ranges";
    EXPECT_TRUE(Meldungen.isEmpty());

    // The mouse read-out and the fit belong to the model: both start again after "alles schließen".
    QTest::mouseMove(f.findChild<QWidget*>("GrafikImage"), QPoint(200, 100));
    EXPECT_FALSE(f.MausXEdit->text().isEmpty());
    Antworten = {QMessageBox::No};
    hf->Menues().AllesSchliessenMI->trigger();
    EXPECT_TRUE(f.MausXEdit->text().isEmpty());
    EXPECT_TRUE(f.MausYEdit->text().isEmpty());
    EXPECT_TRUE(sim::Fensterliste(hf->Schaltung()).BereicheNachLaufAnpassen);
    QTest::mouseClick(f.BereichAnpassenButton, Qt::LeftButton);
    EXPECT_EQ(Meldungen, QStringList{"Die Grafik zeigt noch keine Werte: erst die Simulation starten."});
}

TEST_F(GrafikFormularTest, ThePictureIsSavedAsJpegBitmapPngAndSvgAndPrinted)
{
    ZeitgraphLaufen({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
    TGrafikFormular& f = hf->Grafiken().Eingebaut(sim::FensterZeit);
    QTemporaryDir ordner;
    for (const char* name : {"a.jpg", "a.bmp", "a.png"}) {
        const QString datei = ordner.filePath(name);
        ASSERT_TRUE(f.BildSpeichern(datei)) << name;
        QImage gelesen(datei);
        ASSERT_FALSE(gelesen.isNull()) << name;
        EXPECT_EQ(gelesen.size(), f.Schnappschuss().size()) << name;
    }
    const QString svg = ordner.filePath("a.svg");
    ASSERT_TRUE(f.BildSpeichern(svg));
    QFile datei(svg);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.contains("<svg"));
    EXPECT_TRUE(inhalt.contains("<polyline") || inhalt.contains("<path") || inhalt.contains("<line")) << "vector graphics";
    EXPECT_FALSE(inhalt.contains("<image")) << "not a bitmap inside";
    EXPECT_TRUE(inhalt.contains(">Z1:<") || inhalt.contains("Z1:")) << "the legend as text";

    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath("a.pdf"));
    f.Drucken(drucker);
    QFile pdf(ordner.filePath("a.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");

    // A printer that cannot start its document prints nothing and says why.
    QPrinter kaputt(QPrinter::HighResolution);
    kaputt.setOutputFormat(QPrinter::PdfFormat);
    kaputt.setOutputFileName(ordner.filePath("fehlt/a.pdf"));
    f.Drucken(kaputt);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Grafik-Speicher-Problem!\n Bereich verkleinern!");
    EXPECT_FALSE(QFile::exists(ordner.filePath("fehlt/a.pdf")));
    Meldungen.clear();
}

TEST_F(GrafikFormularTest, SavingFromTheMenuAddsJpgAndAsksBeforeOverwriting)
{
    ZeitgraphLaufen({1, 2, 3, 4, 5, 6});
    TGrafikFormular& f = hf->Grafiken().Eingebaut(sim::FensterZeit);
    const auto aktionen = f.GrafikPopupMenu->actions();
    ASSERT_GE(aktionen.size(), 4);
    EXPECT_EQ(aktionen[0]->text(), "kopieren");
    EXPECT_EQ(aktionen[1]->text(), "drucken...");
    EXPECT_EQ(aktionen[2]->text(), "speichern...");
    EXPECT_EQ(aktionen[3]->text(), "Hintergrund...");
    QTemporaryDir ordner;
    const QString jpg = ordner.filePath("Bild.jpg");

    Dateinamen = {ordner.filePath("Bild")};
    aktionen[2]->trigger();
    ASSERT_EQ(Dateidialoge.size(), 1u);
    EXPECT_EQ(QFileInfo(Dateidialoge[0].Vorschlag).fileName(), "Simulation1");
    EXPECT_TRUE(Dateidialoge[0].Filter.startsWith("JPEG-Grafikdatei (*.jpg);;Bitmaps (*.bmp)"));
    EXPECT_EQ(LetzterOrdner("Bilder"), ordner.path()) << "the next picture dialog starts there";
    EXPECT_TRUE(Fragen.empty());
    ASSERT_TRUE(QFile::exists(jpg)) << "a name without extension is saved as JPEG";
    EXPECT_TRUE(QImage(jpg).format() != QImage::Format_Invalid);

    // An existing file: Cancel leaves it alone, OK overwrites it.
    QFile::resize(jpg, 0);
    for (const auto antwort : {QMessageBox::Cancel, QMessageBox::Ok}) {
        Dateinamen = {jpg};
        Antworten = {antwort};
        aktionen[2]->trigger();
        ASSERT_FALSE(Fragen.empty());
        EXPECT_EQ(Fragen.back().Text, "Datei existiert bereits. Überschreiben?");
        EXPECT_EQ(QFileInfo(jpg).size() > 0, antwort == QMessageBox::Ok);
    }
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(GrafikFormularTest, SavedCopiedAndPrintedPicturesShowWhatTheWindowShowsAlsoAfterAResize)
{
    QTemporaryDir ordner;
    for (int art : {sim::FensterZeit, sim::FensterXY, sim::FensterBalken}) {
        SCOPED_TRACE(art);
        TGrafikFormular& f = LaufMit(art, {1, 2, -3, 4, 5, 6});
        ASSERT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
        for (const QSize groesse : {QSize(1000, 700), QSize(1240, 860)}) {
            // The bar chart shows its picture's tab, which changes the picture's size a little.
            hf->resize(groesse);
            const QImage fenster = Gezeigt(f);
            ASSERT_GT(Farbige(fenster), 1000);
            const QString name = ordner.filePath(QString("b%1-%2").arg(art).arg(groesse.width()));
            for (const char* endung : {".png", ".bmp", ".jpg", ".svg"}) ASSERT_TRUE(f.BildSpeichern(name + endung)) << endung;
            EXPECT_EQ(Gelesen(name + ".png"), fenster);
            EXPECT_EQ(Gelesen(name + ".bmp"), fenster);
            EXPECT_LT(Abweichung(Gelesen(name + ".jpg"), fenster), 0.01);
            f.Kopieren();
            EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), fenster);

            // The vector file drawn by an independent renderer: the same picture, not a blank page.
            QSvgRenderer svg(name + ".svg");
            ASSERT_TRUE(svg.isValid());
            QImage gemalt(fenster.size(), QImage::Format_RGB32);
            gemalt.fill(Qt::white);
            QPainter maler(&gemalt);
            svg.render(&maler);
            maler.end();
            EXPECT_GT(Farbige(gemalt), Farbige(fenster) / 2);
            EXPECT_LT(Abweichung(gemalt, fenster), 0.02);

            // The printed page holds the same picture, scaled to the page width.
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(name + ".pdf");
            f.Drucken(drucker);
            EXPECT_TRUE(QFileInfo(name + ".pdf").size() > 0);
        }
        hf->Schaltung().AllesLoeschen();
    }
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(GrafikFormularTest, AResizedWindowDrawsItsPictureAnewAtTheNewSize)
{
    TGrafikFormular& f = LaufMit(sim::FensterZeit, {1, 2, 3, 4, 5, 6});
    const QSize vorher = f.Flaeche().Bild().size();
    hf->resize(1300, 900);
    const QImage vergroessert = Gezeigt(f);
    ASSERT_NE(vergroessert.size(), vorher);
    // The same run at this size draws the same picture: grid, numbers, legend and curve, not a
    // stretched copy of the smaller one.
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(Gezeigt(f), vergroessert);

    // A long record is drawn anew once resizing has stopped, the stretched picture standing in
    // meanwhile.
    sim::TGrafik& g = f.Fenster().Grafik;
    for (std::size_t i = 0; i <= TGrafikFormular::SofortSchritte; ++i) g.Strecke(i % 10, 1, i % 10 + 1, 2 + i % 3, sim::FarbeBlau);
    hf->resize(1100, 760);
    QApplication::processEvents();
    TQtZeichenflaeche erwartet;
    erwartet.Neu(f.Flaeche().Breite(), f.Flaeche().Hoehe());
    ASSERT_TRUE(g.Wiedergeben(erwartet));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Gezeigt(f) == erwartet.Bild().convertToFormat(QImage::Format_RGB32); }, 10000));

    // A further window is laid out after its grid was drawn: it shows the grid of its own size.
    TGrafikFormular& neu = hf->Grafiken().NeuesFenster(sim::FensterXY);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu));
    const QImage gezeigt = Gezeigt(neu);
    ASSERT_NE(gezeigt.size(), QSize(600, 400));
    neu.Fenster().NeuZeichnen();
    EXPECT_EQ(Gezeigt(neu), gezeigt);
}

TEST_F(GrafikFormularTest, TheChosenFilterDecidesTheKindOfANameWithoutExtension)
{
    TGrafikFormular& f = LaufMit(sim::FensterZeit, {1, 2, 3, 4, 5, 6});
    QTemporaryDir ordner;
    QAction* speichern = f.GrafikPopupMenu->actions()[2];
    const struct {
        int filter;
        const char* name;
        const char* datei;
        QByteArray art;
    } faelle[] = {{3, "fall2", "fall2.png", "png"}, {2, "fall3", "fall3.bmp", "bmp"}, {4, "fall4", "fall4.svg", "svg"},
                  {1, "fall5", "fall5.jpg", "jpeg"}, {1, "fall6.png", "fall6.png", "png"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Dateinamen = {ordner.filePath(fall.name)};
        Filterwahl = {fall.filter};
        speichern->trigger();
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).filter(QString(fall.name).section('.', 0, 0)),
                  QStringList{fall.datei});
        EXPECT_EQ(QImageReader(ordner.filePath(fall.datei)).format(), fall.art);
    }
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(GrafikFormularTest, APictureIsNotSavedOverAFolderADeviceOrADanglingLink)
{
    TGrafikFormular& f = LaufMit(sim::FensterZeit, {1, 2, 3, 4, 5, 6});
    QTemporaryDir ordner;
    const QString folder = ordner.filePath("bilder.png");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString rohr = ordner.filePath("rohr.png");
    ASSERT_EQ(::mkfifo(rohr.toLocal8Bit().constData(), 0600), 0);
    const QString link = ordner.filePath("weg.png");
    ASSERT_TRUE(QFile::link(ordner.filePath("fehlt/ziel.png"), link));
    const struct {
        QString datei;
        const char* grund;
    } faelle[] = {{folder, "das ist ein Ordner."},
                  {rohr, "das ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)."},
                  {link, "sie ist eine Verknüpfung auf eine nicht vorhandene Datei."}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei.toStdString());
        QString fehler;
        EXPECT_FALSE(f.BildSpeichern(fall.datei, &fehler));
        EXPECT_EQ(fehler, "Die Datei " + fall.datei + " kann nicht geschrieben werden: " + QString::fromUtf8(fall.grund));
        // From the menu: the message, and no question about overwriting.
        Dateinamen = {fall.datei};
        f.GrafikPopupMenu->actions()[2]->trigger();
        ASSERT_EQ(Meldungen.size(), 1);
        EXPECT_EQ(Meldungen[0], fehler);
        Meldungen.clear();
    }
    EXPECT_TRUE(Fragen.empty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("fehlt")));
}

TEST_F(GrafikFormularTest, RenamingAWindowGoesThroughTheIdentifierDialogAndRefusesATakenCaption)
{
    auto& graph = static_cast<sim::TZeitGraph&>(hf->Schaltung().Hinzufuegen(std::make_unique<sim::TZeitGraph>(0, 0, "Z1")));
    TGrafikFormular& f = hf->Grafiken().NeuesFenster(sim::FensterZeit);
    graph.Verknuepfen(f.Fenster());
    QAction* umbenennen = nullptr;
    for (QAction* a : f.GrafikPopupMenu->actions())
        if (a->text() == "umbenennen") umbenennen = a;
    ASSERT_NE(umbenennen, nullptr);
    TBezeichnerWaehlenFormular& dialog = *hf->BezeichnerWaehlenFormular();

    umbenennen->trigger();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.BezeichnerEdit->text(), "Zeit-Grafik 2");
    dialog.BezeichnerEdit->setText("xy-Grafik");
    dialog.OKButton->click();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Beschriftung \"xy-Grafik\" bereits vergeben.");
    EXPECT_TRUE(dialog.isVisible()) << "a refused caption can be corrected";
    EXPECT_EQ(f.Fenster().Caption, "Zeit-Grafik 2");
    EXPECT_EQ(graph.GrafikName, "Zeit-Grafik 2");

    dialog.BezeichnerEdit->setText("Phasen");
    dialog.OKButton->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(f.windowTitle(), "Phasen");
    EXPECT_EQ(graph.GrafikName, "Phasen");
    Meldungen.clear();
}

TEST_F(GrafikFormularTest, ClosingAWindowAsksBeforeItsGraphsMoveToTheBuiltInOne)
{
    auto& s = hf->Schaltung();
    auto& z1 = static_cast<sim::TZeitGraph&>(s.Hinzufuegen(std::make_unique<sim::TZeitGraph>(0, 0, "Z1")));
    auto& z2 = static_cast<sim::TZeitGraph&>(s.Hinzufuegen(std::make_unique<sim::TZeitGraph>(0, 100, "Z2")));
    TGrafikFormular& f = hf->Grafiken().NeuesFenster(sim::FensterZeit);
    sim::TGrafikFenster& fenster = f.Fenster();
    z1.Verknuepfen(fenster);
    z2.Verknuepfen(fenster);

    Antworten = {QMessageBox::Cancel};
    f.close();
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Titel, "Einverständnis");
    EXPECT_EQ(Fragen[0].Text, "Die Ausgabe von: Z1, Z2 werden nach Zeit-Grafik umgeleitet. OK?");
    EXPECT_EQ(Fragen[0].Knoepfe, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(sim::Fensterliste(hf->Schaltung()).Enthaelt(&fenster)) << "Cancel keeps the window";
    EXPECT_EQ(z1.GrafikName, "Zeit-Grafik 2");

    Antworten = {QMessageBox::Ok};
    f.close();
    EXPECT_EQ(Fragen.size(), 2u);
    EXPECT_EQ(sim::Fensterliste(hf->Schaltung()).Fenster().size(), 3u);
    sim::TGrafikFenster& eingebaut = sim::Fensterliste(hf->Schaltung()).Eingebaut(sim::FensterZeit);
    for (const sim::TZeitGraph* z : {&z1, &z2}) {
        EXPECT_EQ(z->GrafikName, "Zeit-Grafik");
        EXPECT_EQ(z->Grafik, &eingebaut.Grafik);
    }
}

TEST_F(GrafikFormularTest, ARangeWithMinAboveMaxAbortsTheRunWithTheWindowsMessage)
{
    TGrafikFormular& f = hf->Grafiken().Eingebaut(sim::FensterXY);
    f.yMinEdit->setText("5");
    QTest::keyClick(f.yMinEdit, Qt::Key_0); // typing reaches the core window: "50"
    ZeitgraphLaufen({1, 2, 3, 4, 5, 6});
    ASSERT_FALSE(Meldungen.isEmpty());
    EXPECT_EQ(Meldungen.back(), "xy-Grafik-Ausschnitt: Min < Max erforderlich");
    Meldungen.clear();
}

} // namespace
} // namespace simapp::test

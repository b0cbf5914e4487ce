// The scan window: a picture opened, its frame moved by mouse and spin boxes, the curve's colour
// picked in the magnifier, and a scan written as a data file that the graph editor then shows.

#include "AppTestHilfen.h"
#include "editors/GraphenFormular.h"
#include "graphics/Bildansicht.h"
#include "graphics/ScanFormular.h"
#include "output/Funktionsdatei.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace simapp::test {
namespace {

constexpr QRgb Blau = qRgb(0, 0, 255);

class ScanFormularTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        hf = std::make_unique<THauptFormular>();
        scan = hf->ScanFormular();
        scan->resize(900, 650);
        scan->Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(scan));
    }
    void TearDown() override
    {
        hf.reset();
        AppTest::TearDown();
    }
    // A 400 x 300 white picture with a blue line from column `von` to `bis` (inclusive), 3 rows
    // thick around row 245 - (x - 20) / 2 (2.5 at x = 20 with frame rows 50 .. 250 and y 0 .. 100).
    QString Bild(int von = 0, int bis = 399)
    {
        QImage bild(400, 300, QImage::Format_RGB32);
        bild.fill(Qt::white);
        for (int x = von; x <= bis; ++x)
            for (int d = -1; d <= 1; ++d) bild.setPixel(x, 245 - (x - 20) / 2 + d, Blau);
        const QString datei = ordner.filePath("linie.bmp");
        EXPECT_TRUE(bild.save(datei, "BMP"));
        return datei;
    }
    // A click at picture point (a, b) of Image1.
    QPoint Bildpunkt(long double a, long double b) const
    {
        const sim::TBildanzeige& anzeige = scan->Image1->Anzeige();
        return QPoint(static_cast<int>(std::lround(static_cast<double>(anzeige.AnzeigeX(a)))), static_cast<int>(std::lround(static_cast<double>(anzeige.AnzeigeY(b)))));
    }
    void Rahmen(int links, int oben, int rechts, int unten)
    {
        scan->RahmenLinksSE->setValue(links);
        scan->RahmenRechtsSE->setValue(rechts);
        scan->RahmenObenSE->setValue(oben);
        scan->RahmenUntenSE->setValue(unten);
    }
    void BlauWaehlen()
    {
        // A right click on the line shows it in the magnifier; a click into its middle picks it.
        QTest::mouseClick(scan->Image1, Qt::RightButton, {}, Bildpunkt(120, 195));
        QTest::mouseClick(scan->Image2, Qt::LeftButton, {}, QPoint(75, 75));
    }

    QTemporaryDir ordner;
    std::unique_ptr<THauptFormular> hf;
    TScanFormular* scan = nullptr;
};

TEST_F(ScanFormularTest, OpeningAPictureShowsItsDataAndFramesIt)
{
    Dateinamen = {Bild()};
    scan->oeffnen1Click();
    ASSERT_EQ(scan->Bild().Breite, 400);
    EXPECT_EQ(scan->windowTitle(), "linie.bmp");
    EXPECT_EQ(scan->ValueListEditor1->item(0, 1)->text(), "400");
    EXPECT_EQ(scan->ValueListEditor1->item(1, 1)->text(), "300");
    EXPECT_EQ(scan->ValueListEditor1->item(2, 1)->text(), "24");
    EXPECT_TRUE(Dateidialoge.at(0).Filter.startsWith("JPEG-Grafikdatei (*.jpg"));
    const int p = scan->Image1->Anzeige().Randabstand();
    EXPECT_GE(p, 1);
    EXPECT_EQ(scan->Rahmen(), (sim::TScanRahmen{p, p, 400 - p, 300 - p}));
    EXPECT_EQ(scan->RahmenRechtsSE->value(), 400 - p);

    // A file that is no picture is refused with a message; the picture stays.
    QFile text(ordner.filePath("text.jpg"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("kein Bild");
    text.close();
    EXPECT_FALSE(scan->Oeffnen(text.fileName()));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_TRUE(Meldungen[0].contains("weder ein JPEG-Bild noch eine Bitmap")) << Meldungen[0].toStdString();
    EXPECT_EQ(scan->Bild().Breite, 400);
}

TEST_F(ScanFormularTest, TheFrameStaysInThePictureAndInOrderAndFollowsTheMouse)
{
    ASSERT_TRUE(scan->Oeffnen(Bild()));
    Rahmen(20, 50, 380, 250);
    EXPECT_EQ(scan->Rahmen(), (sim::TScanRahmen{20, 50, 380, 250}));
    scan->RahmenLinksSE->setValue(390);
    EXPECT_EQ(scan->Rahmen().Links, 379) << "stops before the right edge";
    EXPECT_EQ(scan->RahmenLinksSE->value(), 379);
    scan->RahmenLinksSE->setValue(20);
    // The up arrow of a row field moves the edge up: the row number falls.
    scan->RahmenObenSE->stepUp();
    EXPECT_EQ(scan->Rahmen().Oben, 49);
    scan->RahmenObenSE->setValue(50);

    // Grabbing near the top-left corner moves both edges to where the button is released.
    QTest::mousePress(scan->Image1, Qt::LeftButton, {}, Bildpunkt(21, 51));
    EXPECT_EQ(scan->Image1->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseRelease(scan->Image1, Qt::LeftButton, {}, Bildpunkt(60, 80));
    EXPECT_EQ(scan->Image1->cursor().shape(), Qt::CrossCursor);
    EXPECT_NEAR(scan->Rahmen().Links, 60, 2);
    EXPECT_NEAR(scan->Rahmen().Oben, 80, 2);
    EXPECT_EQ(scan->Rahmen().Rechts, 380);
    EXPECT_EQ(scan->RahmenLinksSE->value(), scan->Rahmen().Links);

    // Frame columns and the x range give the step; a text that is no number leaves it.
    Rahmen(20, 50, 380, 250);
    scan->xMinEdit->setText("0");
    scan->xMaxEdit->clear();
    QTest::keyClicks(scan->xMaxEdit, "18");
    EXPECT_EQ(scan->DeltaXEdit->text(), "0.05");
    QTest::keyClicks(scan->xMaxEdit, "x");
    EXPECT_EQ(scan->DeltaXEdit->text(), "0.05");
}

TEST_F(ScanFormularTest, AScanWritesTheDataFileAndTheGraphEditorShowsIt)
{
    ASSERT_TRUE(scan->Oeffnen(Bild()));
    Rahmen(20, 50, 380, 250);
    scan->xMinEdit->setText("0");
    scan->xMaxEdit->setText("360");
    scan->yMinEdit->setText("0");
    scan->yMaxEdit->setText("100");
    scan->GlaettungSE->setValue(0);
    BlauWaehlen();
    EXPECT_EQ(scan->GraphFarbe, sim::Farbwert(0, 0, 255));
    EXPECT_EQ(scan->Image3->palette().color(QPalette::Window), QColor(0, 0, 255));

    // A cancelled save dialog scans nothing and says nothing.
    Dateinamen = {""};
    EXPECT_FALSE(scan->Scannen());
    EXPECT_TRUE(Meldungen.isEmpty());

    const QString datei = ordner.filePath("linie");
    Dateinamen = {datei};
    ASSERT_TRUE(scan->Scannen()) << (Meldungen.isEmpty() ? "" : Meldungen[0].toStdString());
    const sim::TFunktionsdaten daten = sim::FunktionsdatenLesen((datei + ".dat").toStdString());
    EXPECT_EQ(daten.xMin, 0);
    EXPECT_EQ(daten.xMax, 360);
    ASSERT_EQ(daten.Werte.size(), 361u);
    // The line rises a row every second column; a row is 0.5 of y.
    for (std::size_t i = 0; i < daten.Werte.size(); ++i) EXPECT_NEAR(static_cast<double>(daten.Werte[i]), 2.5 + (i / 2) * 0.5, 1e-12) << i;
    EXPECT_EQ(QString::fromStdString(hf->GraphenFormular()->Editor().Datei), datei + ".dat");
    EXPECT_TRUE(hf->GraphenFormular()->isVisible());
}

TEST_F(ScanFormularTest, MissingEndsAreAskedAboutAndTooFewValuesWriteNothing)
{
    // The line covers columns 100 .. 299 of the frame's 20 .. 380.
    ASSERT_TRUE(scan->Oeffnen(Bild(100, 299)));
    Rahmen(20, 50, 380, 250);
    scan->xMinEdit->setText("0");
    scan->xMaxEdit->setText("36");
    BlauWaehlen();
    const QString datei = ordner.filePath("teil.dat");
    Dateinamen = {datei};
    Antworten = {QMessageBox::Cancel};
    EXPECT_FALSE(scan->Scannen());
    ASSERT_EQ(Fragen.size(), 1u);
    EXPECT_EQ(Fragen[0].Titel, "Hinweis");
    EXPECT_EQ(Fragen[0].Text, "Die ersten 80 und die letzten 81 Werte konnten nicht gefunden werden. Intervall reduzieren?");
    EXPECT_FALSE(QFile::exists(datei));

    Dateinamen = {datei};
    Antworten = {QMessageBox::Ok};
    ASSERT_TRUE(scan->Scannen());
    EXPECT_EQ(scan->xMinEdit->text(), "8");
    EXPECT_EQ(scan->xMaxEdit->text(), "27.9");
    EXPECT_EQ(scan->Rahmen().Links, 100);
    EXPECT_EQ(scan->Rahmen().Rechts, 299);
    EXPECT_EQ(sim::FunktionsdatenLesen(datei.toStdString()).Werte.size(), 200u);

    // A colour nowhere in the picture.
    scan->GraphFarbe = sim::Farbwert(255, 0, 0);
    Dateinamen = {ordner.filePath("nichts.dat")};
    Antworten = {QMessageBox::Ok};
    EXPECT_FALSE(scan->Scannen());
    EXPECT_EQ(Meldungen.back(), "Zu wenige passenden Farbwerte gefunden");
    EXPECT_FALSE(QFile::exists(ordner.filePath("nichts.dat")));
}

} // namespace
} // namespace simapp::test

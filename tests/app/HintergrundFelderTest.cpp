// Background pictures of graphics windows through their dialog (an undoable edit that survives
// saving and reopening the model) and the direction and vector field dialogs with a run that
// draws the field.

#include "AppTestHilfen.h"
#include "dialogs/FeldFormulare.h"
#include "graphics/Bildansicht.h"
#include "graphics/GrafikFormular.h"
#include "graphics/Grafikverwaltung.h"
#include "graphics/HintergrundFormular.h"
#include "main/Dateibefehle.h"
#include "output/Felder.h"
#include "output/Grafikfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace simapp::test {
namespace {

class HintergrundFelderTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        hf = std::make_unique<THauptFormular>();
        hf->resize(1000, 700);
        hf->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(hf.get()));
        hf->Ansichten().PageControl1->setCurrentWidget(hf->Ansichten().ZeitGrafikTS);
        QTest::qWait(20);
    }
    void TearDown() override
    {
        hf.reset();
        AppTest::TearDown();
    }
    TGrafikFormular& Zeit() { return hf->Grafiken().Eingebaut(sim::FensterZeit); }
    sim::TGrafik& Plot() { return Zeit().Fenster().Grafik; }
    // A 200 x 100 picture in one colour.
    QString Bild(QColor farbe)
    {
        QImage bild(200, 100, QImage::Format_RGB32);
        bild.fill(farbe);
        const QString datei = ordner.filePath("hinter.bmp");
        EXPECT_TRUE(bild.save(datei, "BMP"));
        return datei;
    }
    // The window's picture at the pixel of a real point.
    QColor Farbe(long double x, long double y) { return Zeit().Flaeche().Bild().pixelColor(Plot().XPixel(x), Plot().YPixel(y)); }

    QTemporaryDir ordner;
    std::unique_ptr<THauptFormular> hf;
};

TEST_F(HintergrundFelderTest, ABackgroundIsAnUndoableEditAndSurvivesSavingAndReopening)
{
    Zeit().HintergrundMI->trigger();
    TBackGroundFormular& dialog = hf->Grafiken().Hintergrunddialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.OKButton->isEnabled()) << "no picture yet";
    EXPECT_FALSE(dialog.EntfernenButton->isEnabled());
    EXPECT_EQ(dialog.x1Edit->text(), Zeit().xMinEdit->text());
    EXPECT_EQ(dialog.y1Edit->text(), "-1");
    EXPECT_EQ(dialog.y2Edit->text(), "10");

    Dateinamen = {Bild(QColor(0, 160, 0))};
    dialog.oeffnen1Click();
    ASSERT_TRUE(dialog.OKButton->isEnabled());
    EXPECT_TRUE(dialog.BildGehoertDialog());
    const int p = dialog.Image1->Anzeige().Randabstand();
    EXPECT_EQ(dialog.Hintergrund().TopLeft, (sim::TPunkt{p, p}));
    EXPECT_EQ(dialog.Hintergrund().BottomRight, (sim::TPunkt{200 - p, 100 - p}));
    EXPECT_EQ(dialog.EckenSE[7]->value(), 100 - p);

    // Moving a corner by its spin box; the row boxes count down on their up arrow.
    dialog.EckenSE[1]->stepUp();
    EXPECT_EQ(dialog.Hintergrund().TopLeft.y, p - 1);
    dialog.EckenSE[1]->setValue(0);
    dialog.EckenSE[0]->setValue(0);
    dialog.EckenSE[2]->setValue(200), dialog.EckenSE[3]->setValue(0);
    dialog.EckenSE[4]->setValue(0), dialog.EckenSE[5]->setValue(100);
    dialog.EckenSE[6]->setValue(200), dialog.EckenSE[7]->setValue(100);
    dialog.x1Edit->setText("2"), dialog.x2Edit->setText("8"), dialog.y1Edit->setText("1"), dialog.y2Edit->setText("9");

    const bool geaendert = hf->Dokument().Geaendert();
    EXPECT_FALSE(geaendert);
    ASSERT_TRUE(dialog.OKButtonClick());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.BildGehoertDialog()) << "the window has it now";
    ASSERT_TRUE(Plot().HatHintergrund());
    EXPECT_EQ(Plot().BackGround.x1, 2);
    EXPECT_EQ(Plot().BackGround.y2, 9);
    EXPECT_TRUE(hf->Dokument().Geaendert());
    QApplication::processEvents();
    EXPECT_EQ(Farbe(5.3L, 4.6L), QColor(0, 160, 0)) << "inside the real rectangle: the picture";
    EXPECT_EQ(Farbe(9.5L, 9.5L), QColor(Qt::white)) << "outside it: white";

    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_FALSE(Plot().HatHintergrund());
    EXPECT_NE(Farbe(5.3L, 4.6L), QColor(0, 160, 0));
    ASSERT_TRUE(hf->Dokument().Wiederholen());
    EXPECT_TRUE(Plot().HatHintergrund());
    EXPECT_EQ(Farbe(5.3L, 4.6L), QColor(0, 160, 0));

    // Saved beside the picture and opened again: the window shows it again.
    const QString modell = ordner.filePath("M.SML");
    Dateinamen = {modell};
    ASSERT_TRUE(hf->Dateien().SpeichernUnter());
    hf->Dateien().AllesSchliessen();
    EXPECT_FALSE(Plot().HatHintergrund());
    hf->Dateien().Oeffnen(modell);
    ASSERT_TRUE(Plot().HatHintergrund());
    EXPECT_EQ(Plot().BackGround.ImageFileName, ordner.filePath("hinter.bmp").toStdString());
    EXPECT_EQ(Plot().BackGround.x2, 8);
    QApplication::processEvents();
    EXPECT_EQ(Farbe(5.3L, 4.6L), QColor(0, 160, 0));

    // The dialog shows the window's background; "Entfernen" takes it away.
    Zeit().HintergrundMI->trigger();
    EXPECT_TRUE(dialog.EntfernenButton->isEnabled());
    EXPECT_TRUE(dialog.OKButton->isEnabled());
    EXPECT_EQ(dialog.x2Edit->text(), "8");
    dialog.EntfernenButton->click();
    EXPECT_FALSE(Plot().HatHintergrund());
    EXPECT_EQ(Plot().BackGround.ImageFileName, "");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(HintergrundFelderTest, AMissingPictureIsNamedAndCornersAreGrabbedInOrder)
{
    Zeit().HintergrundMI->trigger();
    TBackGroundFormular& dialog = hf->Grafiken().Hintergrunddialog();
    EXPECT_FALSE(dialog.Oeffne(ordner.filePath("weg.jpg")));
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Hintergrundbild: " + ordner.filePath("weg.jpg") + " nicht gefunden");
    EXPECT_EQ(dialog.Hintergrund().ImageFileName, "");

    ASSERT_TRUE(dialog.OeffnenUndEckenSetzen(Bild(Qt::red)));
    const sim::TBildanzeige& a = dialog.Image1->Anzeige();
    const auto bildschirm = [&](int x, int y) {
        return QPoint(static_cast<int>(a.AnzeigeX(x)), static_cast<int>(a.AnzeigeY(y)));
    };
    // Pressed on the top-left corner and released elsewhere: that corner moves, no other.
    const sim::TPunkt links = dialog.Hintergrund().TopLeft;
    QTest::mousePress(dialog.Image1, Qt::LeftButton, {}, bildschirm(links.x, links.y));
    QTest::mouseRelease(dialog.Image1, Qt::LeftButton, {}, bildschirm(50, 40));
    EXPECT_NEAR(dialog.Hintergrund().TopLeft.x, 50, 1);
    EXPECT_NEAR(dialog.Hintergrund().TopLeft.y, 40, 1);
    EXPECT_EQ(dialog.EckenSE[0]->value(), dialog.Hintergrund().TopLeft.x);
    EXPECT_NE(dialog.Hintergrund().TopRight, dialog.Hintergrund().TopLeft);
    dialog.close();
    EXPECT_FALSE(dialog.BildGehoertDialog()) << "closing releases the picture the dialog still owned";
}

TEST_F(HintergrundFelderTest, TheDirectionFieldDialogTakesAllOrNothingAndARunDrawsTheField)
{
    hf->Menues().RichtungsfeldMI->trigger();
    TRichtungsfeldFormular& dialog = *hf->RichtungsfeldFormular();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Richtungsfeld");
    EXPECT_EQ(dialog.TermEdit->text(), "f(t,x) bzw. f(x,y)");
    EXPECT_EQ(dialog.DeltaTEdit->text(), "0.5");
    EXPECT_EQ(dialog.DeltaYEdit->text(), "1.1") << "y -1 .. 10 of the time window, in 10";
    EXPECT_EQ(dialog.LEdit->text(), "20");
    EXPECT_EQ(dialog.ZeitGrafikCB->currentText(), "Zeit-Grafik");

    // A bad field refuses the whole dialog: nothing is taken, it stays open.
    dialog.TermEdit->setText("t - y");
    dialog.DeltaYEdit->setText("zwei");
    EXPECT_FALSE(dialog.OKButtonClick());
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(sim::Felder(hf->Schaltung()).Richtungsfeld, sim::TRichtungsfeld{});
    EXPECT_TRUE(dialog.isVisible());
    dialog.DeltaYEdit->setText("0.0001");
    EXPECT_FALSE(dialog.OKButtonClick()) << "a grid of 110000 rows";
    EXPECT_EQ(Meldungen.back(), QString::fromUtf8("Das Gitter wäre zu fein: höchstens 500 Abstände je Achse."));

    dialog.DeltaYEdit->setText("1");
    dialog.AktivCB->setChecked(true);
    dialog.ColorBox1->setCurrentIndex(dialog.ColorBox1->findText("Rot"));
    ASSERT_TRUE(dialog.OKButtonClick());
    EXPECT_FALSE(dialog.isVisible());
    const sim::TRichtungsfeld& feld = sim::Felder(hf->Schaltung()).Richtungsfeld;
    EXPECT_TRUE(feld.BenutzerDefiniert);
    EXPECT_TRUE(feld.Aktiv);
    EXPECT_EQ(feld.TermString, "x1 - x2");
    EXPECT_EQ(feld.Color, sim::FarbeRot);
    EXPECT_EQ(feld.DeltaY, 1);
    EXPECT_TRUE(hf->Dokument().Geaendert());
    // Shown again: the confirmed settings, with the formula as it is kept.
    dialog.Zeigen();
    EXPECT_EQ(dialog.TermEdit->text(), "x1 - x2");
    dialog.close();

    // A run draws the field (red) before its curves.
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    QTest::qWait(50);
    const QImage bild = Zeit().Flaeche().Bild();
    int rot = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) rot += bild.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_GT(rot, 21 * 12 * 13) << "at least the discs of the 21 x 12 points";

    ASSERT_TRUE(hf->Dokument().Rueckgaengig());
    EXPECT_FALSE(sim::Felder(hf->Schaltung()).Richtungsfeld.BenutzerDefiniert);
}

TEST_F(HintergrundFelderTest, TheVectorFieldDialogOffersTheXyWindowsThereAreWhenShown)
{
    hf->Grafiken().NeuesFenster(sim::FensterXY);
    hf->Menues().VektorfeldMI->trigger();
    TVektorfeldFormular& dialog = *hf->VektorfeldFormular();
    EXPECT_EQ(dialog.windowTitle(), "VektorfeldFormular");
    ASSERT_EQ(dialog.xyGrafikCB->count(), 2);
    EXPECT_EQ(dialog.xyGrafikCB->itemText(1), "xy-Grafik 2");
    EXPECT_EQ(dialog.TermEdit1->text(), "f1(x,y)");
    dialog.TermEdit1->setText("y");
    dialog.TermEdit2->setText("-x");
    dialog.xyGrafikCB->setCurrentIndex(1);
    ASSERT_TRUE(dialog.OKButtonClick());
    const sim::TVektorfeld& feld = sim::Felder(hf->Schaltung()).Vektorfeld;
    EXPECT_EQ(feld.TermString1, "y") << "kept as typed until first drawn";
    EXPECT_EQ(feld.Grafik, "xy-Grafik 2");
    hf->Grafiken().NeuesFenster(sim::FensterXY);
    dialog.Zeigen();
    EXPECT_EQ(dialog.xyGrafikCB->count(), 3);
    EXPECT_EQ(dialog.xyGrafikCB->currentText(), "xy-Grafik 2");
}

} // namespace
} // namespace simapp::test

// LiesZahl over Qt line edits: the field's name, its window's caption and the focus.

#include "AppTestHilfen.h"
#include "main/HauptFormular.h"
#include "common/QtZahlenfeld.h"
#include "base/Fehler.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace simapp::test {
namespace {

using QtZahlenfeldTest = AppTest;

std::string Fehlertext(QLineEdit* edit)
{
    try {
        LiesZahl(edit);
    } catch (const sim::EFehler& e) {
        return e.what();
    }
    return {};
}

TEST_F(QtZahlenfeldTest, OnTheMainWindowTheMessageNamesTheFieldAndItTakesTheFocus)
{
    THauptFormular hf;
    hf.show();
    hf.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hf));
    hf.Laufleiste().StartButton->setFocus();
    hf.Laufleiste().deltaTEdit->setText("0,001");
    EXPECT_EQ(Fehlertext(hf.Laufleiste().deltaTEdit), "deltaT :Dezimaltrennzeichen ist \".\"");
    EXPECT_TRUE(hf.Laufleiste().deltaTEdit->hasFocus());

    hf.Laufleiste().TEndeEdit->setText("");
    EXPECT_EQ(Fehlertext(hf.Laufleiste().TEndeEdit), "Eingabe von TEnde fehlt.");
    EXPECT_TRUE(hf.Laufleiste().TEndeEdit->hasFocus());

    hf.Laufleiste().TAnfangEdit->setText("2.5");
    EXPECT_EQ(LiesZahl(hf.Laufleiste().TAnfangEdit), 2.5L);
}

TEST_F(QtZahlenfeldTest, OffTheMainWindowTheMessageNamesTheWindow)
{
    QDialog fenster;
    fenster.setWindowTitle("Zeit-Grafik");
    auto* xMin = new QLineEdit("1e", &fenster);
    xMin->setObjectName("xMinEdit");
    EXPECT_EQ(Fehlertext(xMin), "Ungültige Eingabe von xMin in Zeit-Grafik");

    // A form embedded into another window keeps its own caption.
    THauptFormular hf;
    auto* eingebettet = new QWidget(hf.Ansichten().ZeitGrafikTS);
    eingebettet->setWindowTitle("Zeit-Grafik");
    eingebettet->setProperty(FormularEigenschaft, true);
    auto* yMax = new QLineEdit("", eingebettet);
    yMax->setObjectName("yMaxEdit");
    EXPECT_EQ(Fehlertext(yMax), "Eingabe von yMax in Zeit-Grafik fehlt.");
}

TEST_F(QtZahlenfeldTest, AFieldThatCannotTakeTheFocusLeavesItWhereItIs)
{
    THauptFormular hf;
    hf.show();
    hf.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hf));
    hf.Laufleiste().TEndeEdit->setFocus();
    hf.Laufleiste().deltaTEdit->setText("x");
    hf.Laufleiste().deltaTEdit->setEnabled(false);
    EXPECT_EQ(Fehlertext(hf.Laufleiste().deltaTEdit), "Ungültige Eingabe von deltaT");
    EXPECT_TRUE(hf.Laufleiste().TEndeEdit->hasFocus());
}

} // namespace
} // namespace simapp::test

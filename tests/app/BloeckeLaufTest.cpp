// A model of the computing and output blocks built on the construction sheet with the mouse, run
// from the Start button: the display and the statistics show the results of the last step.

#include "AppTestHilfen.h"
#include "sheet/BlockWidgets.h"
#include "Blocktypen.h"
#include "main/HauptFormular.h"
#include "sheet/Konstruktionsblatt.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace simapp::test {
namespace {

using sim::TBauElement;

class BloeckeLaufTest : public MitProgrammbloecken {
protected:
    // The label's text once the widgets have looked at the core again (they do so on a timer).
    QString Angezeigt(QLabel* label, const QString& erwartet)
    {
        for (int i = 0; i < 50 && label->text() != erwartet; ++i) QTest::qWait(20);
        return label->text();
    }
};

} // namespace

TEST_F(BloeckeLaufTest, DieStreckeDerUebersichtLaeuftAufHundertProzent)
{
    TBauElement& k1 = Anlegen("Konstante", QPoint(30, 40));
    TBauElement& z1 = Anlegen("Zeit", QPoint(30, 140));
    TBauElement& f1 = Anlegen("Funktion", QPoint(170, 80));
    TBauElement& i1 = Anlegen("Integrierer", QPoint(330, 80));
    TBauElement& a1 = Anlegen("Anzeige", QPoint(500, 40));
    TBauElement& w1 = Anlegen("Kennwerte", QPoint(500, 140));
    Text(k1, "2");
    Text(f1, "K1*Z1");
    ASSERT_NE(Kind<QLabel>(f1, "PlusLabel"), nullptr);
    QTest::mouseClick(Kind<QLabel>(f1, "PlusLabel"), Qt::LeftButton);
    ASSERT_EQ(f1.AnzahlEingaenge, 2) << "the + adds an input";
    Verbinden(k1, f1, 1);
    Verbinden(z1, f1, 2);
    Verbinden(f1, i1, 1);
    Verbinden(i1, a1, 1);
    Verbinden(i1, w1, 1);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();

    hf->Laufleiste().deltaTEdit->setText("0.1");
    hf->Laufleiste().TAnfangEdit->setText("0");
    hf->Laufleiste().TEndeEdit->setText("1");
    int hoechster = 0;
    QObject::connect(hf->Laufleiste().ProgressBar1, &QProgressBar::valueChanged, hf.get(), [&](int wert) { hoechster = std::max(hoechster, wert); });
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();
    EXPECT_EQ(hoechster, 100);
    EXPECT_EQ(hf->Schaltung().Lauf.AnzahlSchritte, 10);

    QLabel* wert = Kind<QLabel>(a1, "WertLabel");
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(Angezeigt(wert, "0.900000"), "0.900000") << "the integrator's final value";
    QLabel* mittel = Kind<QLabel>(w1, "WertLabel1");
    ASSERT_NE(mittel, nullptr);
    EXPECT_TRUE(mittel->isVisible());
    EXPECT_FALSE(Kind<QLabel>(w1, "WertLabel0")->isVisible());
    // I1 is 0.01·k·(k−1) at step k: the mean of the eleven values is 0.3.
    EXPECT_EQ(Angezeigt(mittel, "0.300000"), "0.300000");

    // A look by eye: the picture of the sheet after the run.
    if (!qEnvironmentVariableIsEmpty("SIM_BILDSCHIRMFOTO"))
        hf->grab().save(qEnvironmentVariable("SIM_BILDSCHIRMFOTO"));
}

} // namespace simapp::test

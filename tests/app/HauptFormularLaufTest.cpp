// The main window driving the core's run loop: Start, Abbrechen, F7, Debug, closing during a run,
// and the view tabs that follow the blocks.

#include "AppTestHilfen.h"
#include "main/HauptFormular.h"
#include "model/Element.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace simapp::test {
namespace {

// A state block that counts its steps; its value is the number of steps done.
class TZaehler : public sim::TSynchronElement {
public:
    explicit TZaehler(const std::string& bezeichner) : TSynchronElement(12, 0, 1, 0, 0, bezeichner) {}
    void down() override
    {
        ++Schritte;
        SetA(Schritte);
    }
    int Schritte = 0;
};

// An output block standing in for a time graph (type 8), for the tab that follows it.
class TTestGraph : public sim::TAusgabeElement {
public:
    explicit TTestGraph(const std::string& bezeichner) : TAusgabeElement(8, 1, 0, 0, 0, bezeichner) {}
    void Clock() override {}
};

class HauptFormularLaufTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        NeuesFormular();
    }
    // A main window with one counting block R1.
    void NeuesFormular()
    {
        hf.reset();
        hf = std::make_unique<THauptFormular>();
        hf->show();
        hf->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(hf.get()));
        auto& s = hf->Schaltung();
        zaehler = static_cast<TZaehler*>(&s.Hinzufuegen(std::make_unique<TZaehler>(s.NeuerBezeichner(12))));
    }
    void TearDown() override
    {
        hf.reset();
        AppTest::TearDown();
    }

    void Zeitraum(const char* deltaT, const char* tAnfang, const char* tEnde)
    {
        hf->Laufleiste().deltaTEdit->setText(deltaT);
        hf->Laufleiste().TAnfangEdit->setText(tAnfang);
        hf->Laufleiste().TEndeEdit->setText(tEnde);
    }

    // Calls `beiNachrichten` whenever the running loop processes messages, until it returns false.
    void WaehrendDesLaufs(std::function<bool()> beiNachrichten)
    {
        auto* uhr = new QTimer(hf.get());
        uhr->setInterval(0);
        QObject::connect(uhr, &QTimer::timeout, uhr, [uhr, f = std::move(beiNachrichten)] {
            if (!f()) uhr->deleteLater();
        });
        uhr->start();
    }

    // The key goes to the control with the focus, as a real key press does.
    void F7()
    {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : hf.get(), Qt::Key_F7);
    }

    // A click on the check mark at the box's left end, where a user clicks.
    void DebugKlicken() { QTest::mouseClick(hf->Laufleiste().DebugCB, Qt::LeftButton, {}, QPoint(5, hf->Laufleiste().DebugCB->height() / 2)); }

    std::unique_ptr<THauptFormular> hf;
    TZaehler* zaehler = nullptr;
};

TEST_F(HauptFormularLaufTest, DecimalCommaInDeltaTStopsTheStartAndFocusesTheField)
{
    Zeitraum("0,001", "0", "10");
    hf->Laufleiste().StartButton->setFocus();
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "deltaT :Dezimaltrennzeichen ist \".\"");
    EXPECT_TRUE(hf->Laufleiste().deltaTEdit->hasFocus());
    EXPECT_EQ(zaehler->Schritte, 0);
    EXPECT_EQ(hf->Laufleiste().ProgressBar1->value(), 0);
    EXPECT_FALSE(hf->Lauf().Aktiv());
}

TEST_F(HauptFormularLaufTest, AnOpenInputShowsItsMessageAndTheProgressBarReturnsToZero)
{
    // R1 -> O1 (second input open) -> graph: the operator's output is used, so its open input counts.
    auto& s = hf->Schaltung();
    auto& op = s.Hinzufuegen(std::make_unique<sim::TBauElement>(2, 2, 1, 0, 0, s.NeuerBezeichner(2)));
    auto& graph = s.Hinzufuegen(std::make_unique<TTestGraph>(s.NeuerBezeichner(8)));
    op.Verbinden(1, zaehler->Ausgaenge[1].get());
    graph.Verbinden(1, op.Ausgaenge[1].get());
    hf->Laufleiste().ProgressBar1->setValue(50);
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Eingang 2 von Operator O1 offen");
    EXPECT_EQ(hf->Laufleiste().ProgressBar1->value(), 0);
    EXPECT_EQ(zaehler->Schritte, 0);
}

TEST_F(HauptFormularLaufTest, StartRunsEveryStep)
{
    Zeitraum("0.01", "0", "2");
    hf->Ansichten().PascalMemo->setPlainText("Ausgabe des letzten Laufs");
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_TRUE(Meldungen.empty()) << Meldungen.join("|").toStdString();
    EXPECT_EQ(zaehler->Schritte, 200);
    EXPECT_TRUE(hf->Ansichten().PascalMemo->toPlainText().isEmpty()); // a start clears the Pascal output
    EXPECT_EQ(hf->Laufleiste().ProgressBar1->value(), 0); // the end step resets it
}

TEST_F(HauptFormularLaufTest, F7AdvancesOneStepInSingleStepMode)
{
    Zeitraum("0.1", "0", "1");
    hf->Laufleiste().DebugCB->setChecked(true);
    hf->Laufleiste().DebugAbEdit->setText("0");
    hf->Laufleiste().deltaTEdit->setFocus(); // F7 is seen by the window before the field that has the focus
    std::vector<int> gesehen;   // steps done at each pause
    std::vector<int> fortschritt;
    int tasten = 0;
    WaehrendDesLaufs([&] {
        if (hf->Schaltung().Lauf.Schritt) return true; // F7 not consumed yet
        gesehen.push_back(zaehler->Schritte);
        fortschritt.push_back(hf->Laufleiste().ProgressBar1->value());
        if (tasten < 3) {
            ++tasten;
            F7();
            return true;
        }
        QTest::mouseClick(hf->Laufleiste().AbbrechenButton, Qt::LeftButton);
        return false;
    });
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_TRUE(Meldungen.empty()) << Meldungen.join("|").toStdString();
    EXPECT_EQ(gesehen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(fortschritt, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(zaehler->Schritte, 4);
    EXPECT_EQ(hf->Laufleiste().ProgressBar1->value(), 0);
    EXPECT_FALSE(hf->Lauf().Aktiv());
    // The value display showed the block's value in its title while paused.
    EXPECT_EQ(zaehler->TypLabel.Beschriftung, "R1=4.0000");
}

TEST_F(HauptFormularLaufTest, AbbrechenEndsARunAndResetsTheProgressBar)
{
    Zeitraum("0.001", "0", "1000"); // a million steps: only Abbrechen ends it early
    int fortschrittBeimAbbruch = -1;
    WaehrendDesLaufs([&] {
        fortschrittBeimAbbruch = hf->Laufleiste().ProgressBar1->value();
        QTest::mouseClick(hf->Laufleiste().AbbrechenButton, Qt::LeftButton);
        EXPECT_EQ(hf->Laufleiste().ProgressBar1->value(), 0);
        return false;
    });
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(zaehler->Schritte, 100); // messages are processed every 100 steps
    EXPECT_GE(fortschrittBeimAbbruch, 0);
    EXPECT_EQ(hf->Laufleiste().ProgressBar1->value(), 0);
    EXPECT_FALSE(hf->Lauf().Aktiv());
}

TEST_F(HauptFormularLaufTest, ClosingDuringARunWaitsUntilTheLoopHasUnwound)
{
    for (const QMessageBox::StandardButton antwort : {QMessageBox::No, QMessageBox::Cancel}) {
        const bool schliesst = antwort == QMessageBox::No;
        SCOPED_TRACE(schliesst ? "Nein" : "Abbrechen");
        NeuesFormular();
        Zeitraum("0.001", "0", "1000");
        Bearbeitet(hf->Dokument());
        bool schliessenWaehrendLauf = true;
        bool aktivBeiFrage = true;
        int fragen = 0;
        Dialoge().Frage = [&](QWidget*, const QString&, const QString& text, QMessageBox::StandardButtons) {
            ++fragen;
            aktivBeiFrage = hf->Lauf().Aktiv();
            EXPECT_EQ(text, "Vor dem Beenden speichern?");
            EXPECT_EQ(hf->Schaltung().Anzahl(), 1); // the model is still intact when asked
            return antwort;
        };
        WaehrendDesLaufs([&] {
            schliessenWaehrendLauf = hf->close();
            schliessenWaehrendLauf = hf->close() || schliessenWaehrendLauf; // a second request adds nothing
            return false;
        });
        QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
        EXPECT_FALSE(schliessenWaehrendLauf);
        EXPECT_EQ(zaehler->Schritte, 100); // the close request ended the run
        EXPECT_TRUE(hf->isVisible());      // not yet closed: the run had to unwind first
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(); // every pending close request
        EXPECT_EQ(hf->isVisible(), !schliesst);
        EXPECT_FALSE(aktivBeiFrage);
        EXPECT_EQ(fragen, 1);
        EXPECT_EQ(hf->Schaltung().Anzahl(), schliesst ? 0 : 1); // closing tears the model down
    }
}

TEST_F(HauptFormularLaufTest, CloseAllDuringARunEndsTheRunAndThenClears)
{
    Zeitraum("0.001", "0", "1000");
    hf->Dokument().AlsGespeichertMarkieren();
    bool intaktWaehrendLauf = false;
    WaehrendDesLaufs([&] {
        hf->Menues().AllesSchliessenMI->trigger();
        intaktWaehrendLauf = hf->Schaltung().Anzahl() == 1;
        return false;
    });
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(zaehler->Schritte, 100) << "the command ended the run";
    EXPECT_TRUE(intaktWaehrendLauf) << "the loop's blocks stay until it has unwound";
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(hf->Schaltung().Anzahl(), 0);
}

TEST_F(HauptFormularLaufTest, StartWhileARunIsActiveIsIgnored)
{
    Zeitraum("0.001", "0", "0.3");
    int gestartet = 0;
    WaehrendDesLaufs([&] {
        ++gestartet;
        QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
        return gestartet < 2;
    });
    QTest::mouseClick(hf->Laufleiste().StartButton, Qt::LeftButton);
    EXPECT_EQ(gestartet, 2);
    EXPECT_EQ(zaehler->Schritte, 300); // one run of 300 steps, not a second one inside it
}

TEST_F(HauptFormularLaufTest, DebugBoxShowsAndHidesTheValuesInTheTitles)
{
    DebugKlicken();
    ASSERT_TRUE(hf->Laufleiste().DebugCB->isChecked());
    EXPECT_EQ(zaehler->TypLabel.Beschriftung, "R1=0.0000");
    DebugKlicken();
    EXPECT_EQ(zaehler->TypLabel.Beschriftung, "Random R1");

    hf->Laufleiste().TEndeEdit->setText("");
    DebugKlicken();
    ASSERT_EQ(Meldungen.size(), 1);
    EXPECT_EQ(Meldungen[0], "Eingabe von TEnde fehlt.");
}

TEST_F(HauptFormularLaufTest, ViewTabsFollowTheBlocksUntilTheUserTogglesThem)
{
    auto& s = hf->Schaltung();
    auto& graph = s.Hinzufuegen(std::make_unique<TTestGraph>(s.NeuerBezeichner(8)));
    EXPECT_TRUE(hf->Ansichten().TabSichtbar(hf->Ansichten().ZeitGrafikTS));
    EXPECT_TRUE(hf->Ansichten().ZeitGrafikMI->isChecked()) << "the mark shows the tab";
    s.Entfernen(&graph);
    EXPECT_FALSE(hf->Ansichten().TabSichtbar(hf->Ansichten().ZeitGrafikTS));

    hf->Ansichten().ZeitGrafikMI->trigger(); // the user shows the tab: it stays without a graph block
    EXPECT_TRUE(hf->Ansichten().TabSichtbar(hf->Ansichten().ZeitGrafikTS));
    auto& zweiter = s.Hinzufuegen(std::make_unique<TTestGraph>(s.NeuerBezeichner(8)));
    s.Entfernen(&zweiter);
    EXPECT_TRUE(hf->Ansichten().TabSichtbar(hf->Ansichten().ZeitGrafikTS));
    EXPECT_TRUE(hf->Ansichten().ZeitGrafikMI->isChecked());
}

TEST_F(HauptFormularLaufTest, AllesLoeschenHidesTheViewTabsAndBlanksTheCaption)
{
    auto& s = hf->Schaltung();
    s.Hinzufuegen(std::make_unique<TTestGraph>(s.NeuerBezeichner(8)));
    hf->Ansichten().PascalMI->trigger();
    ASSERT_TRUE(hf->Ansichten().TabSichtbar(hf->Ansichten().PascalTS));
    s.AllesLoeschen();
    EXPECT_EQ(hf->windowTitle(), "");
    for (QWidget* tab : {hf->Ansichten().ZeitGrafikTS, hf->Ansichten().XYGrafikTS, hf->Ansichten().BalkenGrafikTS, hf->Ansichten().TabelleTS, hf->Ansichten().PascalTS})
        EXPECT_FALSE(hf->Ansichten().TabSichtbar(tab)) << tab->objectName().toStdString();
    EXPECT_FALSE(hf->Ansichten().PascalMI->isChecked());
    // The tabs follow the blocks again.
    s.Hinzufuegen(std::make_unique<TTestGraph>(s.NeuerBezeichner(8)));
    EXPECT_TRUE(hf->Ansichten().TabSichtbar(hf->Ansichten().ZeitGrafikTS));
}

} // namespace
} // namespace simapp::test

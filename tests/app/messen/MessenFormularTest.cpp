// The measuring window with the simulated instruments (a test program of its own, test_messen):
// a series from the board, the VC820 and VC920 multimeters, the laser sensor (through the library)
// and a simulated USB device, each with its live curve and saved as a data file that the graph
// editor then shows; the window closed while a series runs; the properties of the window's sensor;
// the sensor blocks' boxes on the sheet. The series run on a fake clock that gives the devices a
// real moment at every pause.

#include "AppTestHilfen.h"
#include "dialogs/EigenschaftenFormular.h"
#include "editors/GraphenFormular.h"
#include "measuring/MessenFormular.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"
#include "measurement/CommElement.h"
#include "measurement/CommPort.h"
#include "measurement/GoIOSimulation.h"
#include "measurement/GoIOStandard.h"
#include "measurement/MicroControllerSensor.h"
#include "measurement/Sensor.h"
#include "model/Schaltung.h"

#include "devsim/LaserSimulator.h"
#include "instruments/InstrumentSimulators.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <chrono>
#include <functional>
#include <thread>

namespace simapp::test {
namespace {

// A clock that moves only when the series sleeps; every sleep also lets the real devices send.
struct TTestuhr : sim::TMessUmgebung {
    std::int64_t Zeit = 1000;
    std::function<void()> BeimPumpen;
    void NachrichtenVerarbeiten() override
    {
        if (BeimPumpen) BeimPumpen();
    }
    void Schlafen(int ms) override
    {
        Zeit += std::max(ms, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::int64_t Uhr() override { return Zeit; }
};

// How many pixels of the curve's colour the picture has.
int Kurvenpunkte(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == QColor(0, 0, 255)) ++n;
    return n;
}

class MessenFormularTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        sim::MessAbbruch = false;
        hf = std::make_unique<THauptFormular>();
        hf->show();
        fenster = hf->MessenFormular();
        fenster->ZeitquelleSetzen(&uhr);
        hf->Menues().MessenMI->trigger();
        ASSERT_TRUE(fenster->isVisible());
    }
    void TearDown() override
    {
        hf.reset();
        EXPECT_TRUE(sim::PortTabelle().empty()) << "the window left a port in the table";
        AppTest::TearDown();
    }
    void Seriell(const QString& port, const QString& typ)
    {
        fenster->SeriellRB->click();
        ASSERT_TRUE(fenster->CommNamenCB->isVisible());
        ASSERT_FALSE(fenster->GoIOSensorenCB->isVisible());
        fenster->CommNamenCB->setEditText(port);
        fenster->CommSensorTypCB->setCurrentText(typ);
        emit fenster->CommSensorTypCB->activated(fenster->CommSensorTypCB->currentIndex());
        ASSERT_NE(fenster->Messung().Sensor(), nullptr);
    }
    // A series of `werte` values at `periode` seconds over `dauer`: its live curve is drawn while
    // it runs, and the saved file is what the graph editor then shows.
    void ReiheSpeichernUndZeigen(const QString& name, double periode = 0.1, const QString& dauer = "1", int werte = 10)
    {
        // The picture after the third value. Its axes span the values so far, so it differs from
        // the picture of the whole series by its scale even when all values lie on one line.
        QImage waehrend;
        uhr.BeimPumpen = [&] {
            if (fenster->Memo1->blockCount() >= 3 && waehrend.isNull()) waehrend = fenster->Kurvenflaeche().Bild().copy();
        };
        fenster->SamplePeriodEdit->setText(QString::number(periode).replace('.', ','));
        fenster->MessdauerEdit->setText(dauer);
        fenster->StartPauseSB->click();
        uhr.BeimPumpen = nullptr;
        EXPECT_FALSE(fenster->StartPauseSB->isChecked());
        EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
        const QStringList zeilen = fenster->Memo1->toPlainText().split('\n');
        ASSERT_EQ(zeilen.size(), werte + 2) << fenster->Memo1->toPlainText().toStdString();
        EXPECT_EQ(zeilen[0], "xMin=0");
        EXPECT_EQ(zeilen[1], "xMax=" + QString::number((werte - 1) * periode));
        EXPECT_EQ(fenster->Messung().Kurve.Werte().size(), static_cast<std::size_t>(werte));
        EXPECT_GT(Kurvenpunkte(waehrend), 0) << "the curve was drawn during the series";
        EXPECT_GT(Kurvenpunkte(fenster->Kurvenflaeche().Bild()), 0);
        EXPECT_NE(fenster->Kurvenflaeche().Bild(), waehrend) << "the whole series is drawn at its end";

        const QString datei = ordner.filePath(name);
        Dateinamen.push_back(datei);
        ASSERT_TRUE(fenster->AlsFunktionsgraphSpeichern());
        ASSERT_TRUE(QFile::exists(datei + ".dat"));
        TGraphenFormular* editor = hf->GraphenFormular();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->Editor().Daten.n(), werte);
        EXPECT_DOUBLE_EQ(static_cast<double>(editor->Editor().Daten.xMax), (werte - 1) * periode);
        editor->close();
    }

    QTemporaryDir ordner;
    TTestuhr uhr;
    std::unique_ptr<THauptFormular> hf;
    TMessenFormular* fenster = nullptr;
};

TEST_F(MessenFormularTest, SeriesFromTheBoardAndTheMultimetersAreSavedForTheGraphEditor)
{
    {
        instruments::BoardSimulator board;
        board.SetValues([](int n) { return 0.5L * n; });
        board.StartAnswering();
        Seriell(QString::fromStdString(board.SlavePath()), "ctLab");
        ReiheSpeichernUndZeigen("board");
        EXPECT_EQ(board.Baudrate(), 38400);
        // The same series as a table of time and value.
        Dateinamen.push_back(ordner.filePath("board"));
        ASSERT_TRUE(fenster->AlsCsvSpeichern());
        QFile csv(ordner.filePath("board.csv"));
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(csv.readAll()).split("\r\n");
        ASSERT_EQ(zeilen.size(), 12);
        EXPECT_EQ(zeilen[0], "t;Wert");
        EXPECT_EQ(zeilen[1], "0;1") << "the second answer of each step is its value";
        EXPECT_EQ(zeilen[10], "0.9;10");
    }
    for (const char* typ : {"VC820", "VC920"}) {
        SCOPED_TRACE(typ);
        const bool vc8 = typ[2] == '8';
        instruments::MultimeterSimulator meter(vc8 ? instruments::Family::Vc8x0 : instruments::Family::Vc9x0);
        meter.StartStreaming(20, [vc8](int n) {
            const std::string anzeige = std::to_string(1000 + 10 * n);
            return vc8 ? instruments::Vc8x0Frame(anzeige.substr(0, 1) + "." + anzeige.substr(1), instruments::Vc8x0RangeNamed("V DC 4.000"))
                       : instruments::Vc9x0Frame(anzeige.substr(0, 1) + "." + anzeige.substr(1) + "0",
                                                 instruments::Vc9x0RangeNamed("V DC 4.0000"));
        });
        Seriell(QString::fromStdString(meter.SlavePath()), typ);
        ReiheSpeichernUndZeigen(typ);
        meter.StopStreaming();
        EXPECT_EQ(meter.Baudrate(), 2400) << "at the meter's rate from the first series";
    }
    fenster->close();
}

TEST_F(MessenFormularTest, ALaserSeriesThroughTheLibrary)
{
    devsim::LaserSimulator laser(devsim::LaserSimulator::Link::Pty);
    ASSERT_TRUE(laser.Ok());
    laser.SetRate(1000);
    laser.SetDataOn(true);
    Seriell(QString::fromStdString(laser.PtyPath()), "LaskoC");
    ReiheSpeichernUndZeigen("laser");
    EXPECT_EQ(laser.Commands().back().code, 0x90) << "switched off after the series";
    fenster->close();
}

TEST_F(MessenFormularTest, AUsbSeriesUsesTheDevicesPeriod)
{
    sim::TGoIOSimulation simulation(uhr);
    sim::TVirtuellesGeraet geraet;
    geraet.Name = "GoLink";
    geraet.ProductID = 3;
    geraet.Record = sim::BeispielRecord(3, 0.01F);
    geraet.Rohwert = [](long long n) { return static_cast<std::int32_t>(40 * n); };
    simulation.Anstecken(geraet);
    sim::TGoIOGeraete geraete(simulation);
    fenster->Messung().UsbGeraeteSetzen(&geraete);
    fenster->UsbRB->click();
    EXPECT_TRUE(fenster->GoIOSensorenCB->isVisible());
    EXPECT_FALSE(fenster->CommNamenCB->isVisible());
    EXPECT_EQ(fenster->GoIOSensorenCB->currentText(), "GoLink 1");
    EXPECT_EQ(fenster->SamplePeriodEdit->text(), "0.1") << "the period the device measures at";
    // The device measures for the duration, a period and 10 ms more, and its values come in
    // chunks of 300: the curve grows chunk by chunk, 502 values over 0 ... 5.01 s.
    ReiheSpeichernUndZeigen("usb", 0.01, "5", 502);
    fenster->close();
    EXPECT_EQ(simulation.OffeneHandles(), 0);
    EXPECT_EQ(simulation.Fehlgriffe(), 0);
}

TEST_F(MessenFormularTest, ClosingTheWindowDuringASeriesStopsItAndLetsItsPortGo)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    Seriell(QString::fromStdString(board.SlavePath()), "ctLab");
    // The properties window shows the window's sensor; it lets go when the sensor goes.
    fenster->EigenschaftenButton->click();
    TEigenschaftenFormular* eigenschaften = hf->EigenschaftenFormular();
    ASSERT_EQ(eigenschaften->SensorZiel(), fenster->Messung().Sensor());
    uhr.BeimPumpen = [&] {
        EXPECT_FALSE(fenster->CommNamenCB->isEnabled());
        EXPECT_FALSE(fenster->EigenschaftenButton->isEnabled());
        if (fenster->Memo1->blockCount() == 3 && fenster->isVisible()) fenster->close();
    };
    fenster->MessdauerEdit->setText("10");
    fenster->StartPauseSB->click();
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(fenster->Memo1->blockCount(), 5) << "the header and the values so far";
    EXPECT_EQ(fenster->Messung().Sensor(), nullptr);
    EXPECT_EQ(eigenschaften->SensorZiel(), nullptr);
    EXPECT_TRUE(sim::PortTabelle().empty());
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("|").toStdString();
}

TEST_F(MessenFormularTest, TheMainWindowClosedDuringASeriesWaitsForIt)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    Seriell(QString::fromStdString(board.SlavePath()), "ctLab");
    bool geschlossen = false;
    uhr.BeimPumpen = [&] {
        if (fenster->Memo1->blockCount() == 2 && !geschlossen) {
            geschlossen = true;
            hf->close();
            EXPECT_TRUE(hf->isVisible()) << "not while the series is on the stack";
        }
    };
    fenster->MessdauerEdit->setText("10");
    fenster->StartPauseSB->click();
    uhr.BeimPumpen = nullptr;
    EXPECT_EQ(fenster->Memo1->blockCount(), 4) << "the header and the values so far";
    QTRY_VERIFY(!hf->isVisible());
}

TEST_F(MessenFormularTest, ThePropertiesOfTheWindowsSensorAreNoEditOfTheModel)
{
    Seriell("/dev/ttyNirgends", "ctLab");
    fenster->EigenschaftenButton->click();
    TEigenschaftenFormular* eigenschaften = hf->EigenschaftenFormular();
    ASSERT_TRUE(eigenschaften->isVisible());
    const int zeile = eigenschaften->Zeile("query");
    ASSERT_GE(zeile, 0);
    eigenschaften->ValueListEditor1->item(zeile, 1)->setText("7?");
    eigenschaften->OKButton->click();
    EXPECT_EQ(static_cast<sim::TMicroControllerSensor*>(fenster->Messung().Sensor())->Query, "7?");
    EXPECT_FALSE(hf->Dokument().Geaendert());
    fenster->close();
}

TEST_F(MessenFormularTest, WrongFieldsAreToldAndNothingIsMeasured)
{
    fenster->StartPauseSB->click();
    EXPECT_EQ(Meldungen, QStringList{"Kein Sensor gewählt"});
    EXPECT_FALSE(fenster->StartPauseSB->isChecked());
    Seriell("/dev/ttyNirgends", "VC820");
    Meldungen.clear();
    fenster->SamplePeriodEdit->setText("0.0001");
    fenster->StartPauseSB->click();
    EXPECT_EQ(Meldungen, QStringList{"Die Mess-Periode muss mindestens 0.001 s betragen."});
    EXPECT_TRUE(fenster->SamplePeriodEdit->isEnabled());
    fenster->close();
}

// The sensor blocks' boxes on the sheet: a choice is an edit that can be undone.
class SensorBlockInhalteTest : public MitProgrammbloecken {};

TEST_F(SensorBlockInhalteTest, TheBoxesOfTheSerialBlockChooseTheSensorAsAnEdit)
{
    auto& block = dynamic_cast<sim::TCommElement&>(sim::BlockAnlegen(hf->Dokument(), sim::TypCommElement, 30, 30));
    TBlockWidget* widget = hf->Blatt()->BlockWidget(&block);
    ASSERT_NE(widget, nullptr);
    auto* ports = widget->findChild<QComboBox*>("CommNamenCB");
    auto* typen = widget->findChild<QComboBox*>("CommSensorTypCB");
    ASSERT_TRUE(ports && typen);
    EXPECT_EQ(typen->currentText(), "neu");
    EXPECT_EQ(typen->count(), 8);
    ports->setEditText("/dev/ttyBlock");
    emit ports->lineEdit()->editingFinished();
    ASSERT_NE(block.CommSensor, nullptr) << "port and the type neu: a plain sensor";
    typen->setCurrentText("microCt");
    emit typen->activated(typen->currentIndex());
    ASSERT_NE(dynamic_cast<sim::TMicroControllerSensor*>(block.CommSensor.get()), nullptr);
    EXPECT_EQ(block.Leitung()->DCB.BaudRate, 38400);
    hf->Menues().RueckgaengigMI->trigger();
    EXPECT_EQ(dynamic_cast<sim::TMicroControllerSensor*>(block.CommSensor.get()), nullptr);
    EXPECT_EQ(typen->currentText(), "neu");
    hf->Menues().RueckgaengigMI->trigger();
    hf->Menues().RueckgaengigMI->trigger();
    hf->Schaltung().AllesLoeschen();
}

} // namespace
} // namespace simapp::test

// The serial port over a pseudo-terminal: opening only real terminals, the line settings in raw
// mode, the emulated timeouts, hang-ups, the settings in the properties window and the model file,
// the port list with its COM names, and the shared port table.

#include "Messhilfen.h"

#include "measurement/CommPort.h"
#include "measurement/Portliste.h"
#include "measurement/Sensor.h"
#include "model/Eigenschaften.h"

#include "devsim/Simulator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace sim;
using namespace messhilfen;
namespace fs = std::filesystem;

// How many of this process's descriptors are open on `pfad`.
int OffeneDeskriptoren(const std::string& pfad)
{
    int anzahl = 0;
    for (const auto& eintrag : fs::directory_iterator("/proc/self/fd")) {
        std::error_code fehler;
        if (fs::read_symlink(eintrag.path(), fehler) == pfad) ++anzahl;
    }
    return anzahl;
}

class CommPortTest : public MessTest {
protected:
    void SetUp() override
    {
        MessTest::SetUp();
        ASSERT_TRUE(sim_.Ok());
        port_ = PortHolen(sim_.SlavePath());
    }
    void TearDown() override
    {
        Freigeben(port_);
        MessTest::TearDown();
    }
    // Transfers the settings, then keeps the port's time on the fake clock.
    void UebertragenMitFalscherZeit()
    {
        port_->Uebertragen();
        port_->ZeitSetzen(&zeit_);
    }
    devsim::PtySimulator sim_;
    TCommPort* port_ = nullptr;
    TFalschePortZeit zeit_;
};

TEST_F(CommPortTest, TransferSetsRawModeAndTheLineAndToleratesMissingModemLines)
{
    port_->DCB.BaudRate = 2400;
    port_->DCB.ByteSize = 7;
    port_->Uebertragen();
    EXPECT_TRUE(port_->Offen());
    EXPECT_TRUE(sim_.IsRaw());
    EXPECT_EQ(sim_.Baudrate(), 2400);
    EXPECT_FALSE(port_->ModemleitungenVerfuegbar()) << "a pty has no DTR or RTS";
    port_->Schreiben("10?\r\n");
    ASSERT_TRUE(sim_.WaitForBytes(5, 2000));
    EXPECT_EQ(sim_.Take(), "10?\r\n") << "raw: no CR LF translation";
    ASSERT_TRUE(sim_.Write("A=1\r\n"));
    EXPECT_EQ(port_->Lesen(), "A=1\r\n");
}

TEST_F(CommPortTest, TransferPurgesWhatCameBefore)
{
    port_->PortOeffnen();
    ASSERT_TRUE(sim_.Write("old bytes"));
    usleep(20000);
    port_->Uebertragen();
    ASSERT_TRUE(sim_.Write("new"));
    EXPECT_EQ(port_->Lesen(), "new");
}

TEST_F(CommPortTest, SettingsTheLineCannotTakeCloseThePortWithTheMessage)
{
    const std::string soll = "Einstellungen für " + sim_.SlavePath() + " konnten nicht übertragen werden\n\r" +
                             "Invalid argument";
    for (auto verderben : std::initializer_list<void (*)(TDCB&)>{
             [](TDCB& d) { d.ByteSize = 9; }, [](TDCB& d) { d.Parity = 5; }, [](TDCB& d) { d.BaudRate = 12345; }}) {
        const TDCB gut = port_->DCB;
        verderben(port_->DCB);
        EXPECT_EQ(FehlerVon([&] { port_->Uebertragen(); }), soll);
        EXPECT_FALSE(port_->Offen());
        port_->DCB = gut;
    }
}

TEST_F(CommPortTest, ASilentDeviceGivesAnEmptyTextAfterTheReadTotalTimeout)
{
    UebertragenMitFalscherZeit();
    EXPECT_EQ(port_->Lesen(), "");
    EXPECT_EQ(zeit_.Zeit, 265) << "1 ms for each of the 255 bytes asked for, and 10 ms";
    EXPECT_TRUE(port_->Offen());
}

TEST_F(CommPortTest, AReadEndsWhenTheIntervalPassesWithoutANewByte)
{
    UebertragenMitFalscherZeit();
    zeit_.Zuege.emplace(0, [&] { sim_.Write("ab"); });
    zeit_.Zuege.emplace(6, [&] { sim_.Write("cd"); });
    zeit_.Zuege.emplace(30, [&] { sim_.Write("ef"); });
    EXPECT_EQ(port_->Lesen(), "abcd");
    EXPECT_EQ(zeit_.Zeit, 16) << "10 ms after the last byte";
    EXPECT_EQ(port_->Lesen(), "ef");
    EXPECT_EQ(zeit_.Zeit, 40);
}

TEST_F(CommPortTest, IntervalAndMultiplierInfiniteReturnWithTheFirstBytesOrEmptyAfterTheConstant)
{
    struct Fall {
        std::uint32_t konstante;
        std::int64_t sendetUm; // -1: the device stays silent
        std::int64_t endeUm;
        bool timeOut;
        const char* was;
    };
    const Fall faelle[] = {
        {500, 0, 0, false, "bytes already there: at once"},
        {500, 300, 300, false, "the first bytes that come"},
        {500, -1, 500, false, "none: empty once the constant has passed"},
        {5000, -1, 1000, true, "still pending after a second"},
    };
    for (const Fall& f : faelle) {
        port_->Timeouts.ReadIntervalTimeout = 0xFFFFFFFFu;
        port_->Timeouts.ReadTotalTimeoutMultiplier = 0xFFFFFFFFu;
        port_->Timeouts.ReadTotalTimeoutConstant = f.konstante;
        UebertragenMitFalscherZeit();
        zeit_.Zeit = 0;
        zeit_.Zuege.clear();
        if (f.sendetUm >= 0) {
            zeit_.Zuege.emplace(f.sendetUm, [&] { sim_.Write("abc"); });
            // A second burst must not be waited for.
            zeit_.Zuege.emplace(f.sendetUm + 5, [&] { sim_.Write("def"); });
        }
        const std::string meldung = FehlerVon([&] {
            const std::string gelesen = port_->Lesen();
            EXPECT_EQ(gelesen, f.sendetUm >= 0 ? "abc" : "") << f.was;
        });
        EXPECT_EQ(zeit_.Zeit, f.endeUm) << f.was;
        EXPECT_EQ(meldung, f.timeOut ? "TimeOut beim Lesen von " + sim_.SlavePath() : "(kein Fehler)") << f.was;
        EXPECT_EQ(port_->Offen(), !f.timeOut) << f.was;
    }
}

TEST_F(CommPortTest, AReadTakesAtMost255BytesAndAnInfiniteIntervalReturnsAtOnce)
{
    port_->Uebertragen();
    ASSERT_TRUE(sim_.Write(std::string(300, 'x')));
    EXPECT_EQ(port_->Lesen().size(), 255u);
    EXPECT_EQ(port_->Lesen(), std::string(45, 'x'));
    port_->Timeouts.ReadIntervalTimeout = 0xFFFFFFFFu;
    port_->Timeouts.ReadTotalTimeoutMultiplier = 0;
    port_->Timeouts.ReadTotalTimeoutConstant = 0;
    EXPECT_EQ(port_->Lesen(), "") << "nothing there: nothing waited for";
    ASSERT_TRUE(sim_.Write("abc"));
    std::string da;
    for (int versuch = 0; versuch < 1000 && da.empty(); ++versuch) {
        da = port_->Lesen();
        if (da.empty()) usleep(1000);
    }
    EXPECT_EQ(da, "abc");
}

TEST_F(CommPortTest, AReadStillGoingAfterASecondTimesOutAndClosesThePort)
{
    port_->Timeouts.ReadIntervalTimeout = 0;
    port_->Timeouts.ReadTotalTimeoutMultiplier = 0;
    port_->Timeouts.ReadTotalTimeoutConstant = 5000;
    UebertragenMitFalscherZeit();
    EXPECT_EQ(FehlerVon([&] { port_->Lesen(); }), "TimeOut beim Lesen von " + sim_.SlavePath());
    EXPECT_EQ(zeit_.Zeit, 1000);
    EXPECT_FALSE(port_->Offen());
}

TEST(CommPortHangUp, AHungUpPeerEndsReadsAndWritesWithTheSystemMessage)
{
    for (bool lesen : {true, false}) {
        devsim::PtySimulator sim;
        TCommPort port(sim.SlavePath());
        port.Uebertragen();
        sim.HangUp();
        if (lesen)
            EXPECT_EQ(FehlerVon([&] { port.Lesen(); }), "Fehler beim Lesen von " + sim.SlavePath() + ": Input/output error");
        else
            EXPECT_EQ(FehlerVon([&] { port.Schreiben("10?\r\n"); }),
                      "Fehler beim Schreiben von \"10?\r\n\" auf " + sim.SlavePath() + ": Input/output error");
        EXPECT_FALSE(port.Offen());
    }
}

TEST_F(CommPortTest, ReadingAClosedPortFails)
{
    EXPECT_EQ(FehlerVon([&] { port_->Lesen(); }), "Fehler beim Lesen von " + sim_.SlavePath() + ": Bad file descriptor");
}

TEST(CommPortSafeForm, ANameThatIsNoTerminalIsNeitherOpenedForWritingNorWrittenTo)
{
    const fs::path ordner = fs::temp_directory_path() / ("commport-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const std::string datei = (ordner / "datei").string();
    std::ofstream(datei) << "Inhalt";
    const std::string fifo = (ordner / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {datei, fifo, ordner.string(), std::string("/dev/null"), (ordner / "fehlt").string()}) {
        TCommPort port(name);
        EXPECT_EQ(FehlerVon([&] { port.Uebertragen(); }), name + " kann nicht geöffnet werden");
        EXPECT_EQ(FehlerVon([&] { port.Schreiben("x"); }).rfind("Fehler beim Schreiben von \"x\" auf " + name, 0), 0u);
        EXPECT_FALSE(port.Offen());
    }
    std::ifstream ein(datei);
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, "Inhalt");
    EXPECT_FALSE(fs::exists(ordner / "fehlt")) << "an open creates nothing";
    fs::remove_all(ordner);
}

// ------------------------------------------------------------------------------------------------

TEST(CommPortSettings, DefaultsInThePropertiesWindow)
{
    TCommPort port("COM2");
    TEigenschaften editor;
    port.GetEigenschaften(editor);
    const std::vector<std::pair<std::string, std::string>> soll{
        {"baudrate", "9600"},      {"parity", "no parity"},  {"bytesize", "8"},      {"stopbits", "1 StopBit"},
        {"xonLim", "80"},          {"xoffLim", "200"},       {"xonChar", "#17"},     {"xoffChar", "#19"},
        {"errorChar", "#0"},       {"eofChar", "#0"},        {"evtChar", "#0"},      {"inQueue", "8192"},
        {"outQueue", "8192"},      {"clearDTR", "-1"},       {"clearRTS", "-1"},     {"readIntervalTimeout", "10"},
        {"readTotalTimeoutMultiplier", "1"}, {"readTotalTimeoutConstant", "10"},
        {"writeTotalTimeoutMultiplier", "1"}, {"writeTotalTimeoutConstant", "5000"},
    };
    EXPECT_EQ(editor.Zeilen(), soll);
    EXPECT_EQ(editor.AuswahlVon("baudrate"),
              (std::vector<std::string>{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(editor.AuswahlVon("parity"), (std::vector<std::string>{"no parity", "odd parity", "even parity",
                                                                      "mark parity", "space parity"}));
    EXPECT_EQ(editor.AuswahlVon("stopbits"), (std::vector<std::string>{"1 StopBit", "1.5 StopBits", "2 StopBits"}));
    for (const auto& [schluessel, wert] : soll) {
        const bool mitListe = schluessel == "baudrate" || schluessel == "parity" || schluessel == "stopbits";
        EXPECT_EQ(editor.AuswahlVon(schluessel).empty(), !mitListe) << schluessel;
    }
    EXPECT_EQ(port.Beschreibung(),
              " commName = COM2;  BaudRate = 9600;  Parity = no parity;  ByteSize = 8;  StopBits = 1 StopBit\n");
}

TEST(CommPortSettings, EditedLabelsAndCharactersReachTheRecordAndTheModelFile)
{
    TCommPort port("COM2");
    TEigenschaften editor;
    port.GetEigenschaften(editor);
    editor.Schreiben("parity", "even parity");
    editor.Schreiben("stopbits", "2 StopBits");
    editor.Schreiben("xonChar", "#1");
    editor.Schreiben("clearDTR", "0");
    editor.Schreiben("writeTotalTimeoutConstant", "250");
    EXPECT_TRUE(port.SetEigenschaften(editor));
    EXPECT_EQ(port.DCB.Parity, 2);
    EXPECT_EQ(port.DCB.StopBits, 2);
    EXPECT_EQ(port.DCB.XonChar, 1);
    EXPECT_FALSE(port.ClearDTR);
    EXPECT_EQ(port.Timeouts.WriteTotalTimeoutConstant, 250u);

    std::vector<std::string> zeilen;
    port.Speichern(zeilen);
    const auto kinder = Kinder(zeilen);
    ASSERT_EQ(kinder.size(), 21u);
    EXPECT_EQ(kinder[0], (std::pair<std::string, std::string>{"commName", "COM2"}));
    EXPECT_EQ(kinder[2], (std::pair<std::string, std::string>{"parity", "2"})) << "stored as a number";
    EXPECT_EQ(kinder[4], (std::pair<std::string, std::string>{"stopbits", "2"}));
    EXPECT_EQ(zeilen[2], "    <parity>2</parity>");

    TCommPort geladen("COM2");
    geladen.Laden(TKinderliste(kinder));
    TEigenschaften vorher, nachher;
    port.GetEigenschaften(vorher);
    geladen.GetEigenschaften(nachher);
    EXPECT_EQ(nachher.Zeilen(), vorher.Zeilen());
}

TEST(CommPortSettings, AMalformedRowRaisesTheConversionError)
{
    struct Fall {
        const char* schluessel;
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"baudrate", "schnell", "'schnell' ist kein gültiger Integerwert"},
        {"parity", "some parity", "'some parity' ist kein gültiger Integerwert"},
        {"xonChar", "#300", "'#300' ist kein gültiger Integerwert"},
        {"clearRTS", "vielleicht", "'vielleicht' ist kein gültiger Boolescher Wert"},
    };
    for (const Fall& f : faelle) {
        TCommPort port("COM1");
        TEigenschaften editor;
        port.GetEigenschaften(editor);
        editor.Schreiben(f.schluessel, f.text);
        EXPECT_EQ(FehlerVon([&] { port.SetEigenschaften(editor); }), f.meldung) << f.schluessel;
    }
}

// ------------------------------------------------------------------------------------------------

TEST(Portliste, RealSerialPortsThenStableNamesAndComNamesMapToThem)
{
    const fs::path wurzel = fs::temp_directory_path() / ("portliste-" + std::to_string(::getpid()));
    const fs::path klassen = wurzel / "class", geraete = wurzel / "dev", nachId = wurzel / "by-id";
    auto tty = [&](const std::string& name, bool geraet, const char* typ) {
        fs::create_directories(klassen / name);
        if (geraet) fs::create_directory_symlink(wurzel, klassen / name / "device");
        if (typ) std::ofstream(klassen / name / "type") << typ << "\n";
        std::ofstream(geraete / name);
    };
    fs::create_directories(geraete);
    fs::create_directories(nachId);
    tty("tty1", false, nullptr);        // a virtual console
    tty("ttyS10", true, "4");
    tty("ttyS2", true, "4");
    tty("ttyS3", true, "0");            // a UART slot without a chip
    tty("ttyUSB0", true, nullptr);
    fs::create_symlink(geraete / "ttyUSB0", nachId / "usb-Messgeraet_123-if00-port0");

    const std::vector<std::string> liste = PortListe({klassen.string(), geraete.string(), nachId.string()});
    const std::vector<std::string> soll{(geraete / "ttyS2").string(), (geraete / "ttyS10").string(),
                                        (geraete / "ttyUSB0").string(),
                                        (nachId / "usb-Messgeraet_123-if00-port0").string()};
    EXPECT_EQ(liste, soll);
    EXPECT_EQ(PortPfad("COM1", liste), soll[0]);
    EXPECT_EQ(PortPfad("com3", liste), soll[2]);
    EXPECT_EQ(PortPfad("COM4", liste), soll[3]);
    for (const char* name : {"COM5", "COM9", "COM0", "COM10", "/dev/ttyS2"}) EXPECT_EQ(PortPfad(name, liste), name);
    EXPECT_TRUE(PortListe({(wurzel / "fehlt").string(), geraete.string(), (wurzel / "fehlt").string()}).empty());
    fs::remove_all(wurzel);
}

// ------------------------------------------------------------------------------------------------

TEST(PortTabelle, TwoSensorsOnOneNameShareOneOpenPortAndTheLastReleaseClosesIt)
{
    devsim::PtySimulator sim;
    ASSERT_TRUE(sim.Ok());
    const int eigene = OffeneDeskriptoren(sim.SlavePath()); // the simulator keeps the slave open
    {
        auto a = std::make_unique<TCommSensor>(sim.SlavePath());
        auto b = std::make_unique<TCommSensor>(sim.SlavePath());
        TCommSensor anderer("COM7");
        ASSERT_EQ(a->Port, b->Port);
        EXPECT_NE(anderer.Port, a->Port);
        EXPECT_EQ(a->Port->Referenzen, 2);
        EXPECT_EQ(PortTabelle().size(), 2u);
        a->Port->Uebertragen();
        b->Port->Uebertragen();
        EXPECT_EQ(OffeneDeskriptoren(sim.SlavePath()), eigene + 1) << "one open port for both";

        a.reset();
        ASSERT_EQ(PortSuchen(sim.SlavePath()), b->Port);
        EXPECT_EQ(b->Port->Referenzen, 1);
        EXPECT_TRUE(b->Port->Offen()) << "the other sensor still reads through it";
        ASSERT_TRUE(sim.Write("x"));
        EXPECT_EQ(b->Port->Lesen(), "x");

        b.reset();
        EXPECT_EQ(PortSuchen(sim.SlavePath()), nullptr);
        EXPECT_EQ(OffeneDeskriptoren(sim.SlavePath()), eigene) << "the last release closed it";
    }
    EXPECT_TRUE(PortTabelle().empty());
}

TEST(PortTabelle, SetCommNameTakesTheNewPortAndReleasesTheOld)
{
    TCommSensor sensor("COM1");
    TCommSensor nachbar("COM2");
    sensor.SetCommName("COM2");
    EXPECT_EQ(sensor.Port, nachbar.Port);
    EXPECT_EQ(nachbar.Port->Referenzen, 2);
    EXPECT_EQ(PortSuchen("COM1"), nullptr) << "no reference of the old port is left behind";
    sensor.Port->DCB.BaudRate = 4800;
    sensor.SetCommName("COM2");
    EXPECT_EQ(nachbar.Port->Referenzen, 2);
    EXPECT_EQ(nachbar.Port->DCB.BaudRate, 4800) << "the same name keeps the port and its settings";
    sensor.SetCommName("");
    EXPECT_EQ(sensor.Port, nullptr);
    EXPECT_EQ(nachbar.Port->Referenzen, 1);
}

TEST(PortTabelle, AComNameIsOnePortWhateverItsCaseAndPathsStayApart)
{
    TCommSensor a("COM2"), b("com2"), c("Com2");
    ASSERT_EQ(b.Port, a.Port);
    EXPECT_EQ(c.Port, a.Port);
    EXPECT_EQ(a.Port->Referenzen, 3);
    EXPECT_EQ(a.Port->CommName, "COM2") << "the name it was first taken by";
    EXPECT_EQ(PortSuchen("cOM2"), a.Port);
    TCommSensor d("COM12"), e("com12");
    EXPECT_EQ(e.Port, d.Port);
    TCommSensor f("/dev/ttyUSB0"), g("/dev/ttyusb0"), h("COMX"), i("comx");
    EXPECT_NE(g.Port, f.Port) << "paths are the file system's, which tells case apart";
    EXPECT_NE(i.Port, h.Port) << "no COM name";
    EXPECT_EQ(PortTabelle().size(), 6u);

    // The name typed again in another case in the properties window keeps the port.
    TEigenschaften editor;
    a.GetEigenschaften(editor);
    editor.Schreiben("commName", "com2");
    editor.Schreiben("baudrate", "4800");
    EXPECT_TRUE(a.SetEigenschaften(editor));
    EXPECT_EQ(a.Port, b.Port);
    EXPECT_EQ(b.Port->Referenzen, 3);
    EXPECT_EQ(b.Port->DCB.BaudRate, 4800);
}

TEST(PortTabelle, RunStartTransfersEveryPortAndRunEndClosesThem)
{
    devsim::PtySimulator eins, zwei;
    TCommSensor a(eins.SlavePath()), b(zwei.SlavePath());
    AllePortsUebertragen();
    EXPECT_TRUE(a.Port->Offen());
    EXPECT_TRUE(b.Port->Offen());
    EXPECT_TRUE(eins.IsRaw());
    AllePortsSchliessen();
    EXPECT_FALSE(a.Port->Offen());
    EXPECT_FALSE(b.Port->Offen());
}

} // namespace

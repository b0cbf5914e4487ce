// Series from the simulated instruments over a pseudo-terminal, paced on a fake clock: the values,
// the pauses, a peer that hangs up or misbehaves, and the stop button.

#include "Messhilfen.h"

#include "base/Zahltext.h"
#include "measurement/MicroControllerSensor.h"
#include "measurement/MultimeterSensor.h"

#include "instruments/InstrumentSimulators.h"

namespace {

using namespace sim;
using namespace messhilfen;
using instruments::Family;
using instruments::Fault;
using instruments::Frame;

std::vector<std::int64_t> Zeiten(const TFalscheUmgebung& umgebung)
{
    std::vector<std::int64_t> zeiten;
    for (const auto& zeile : umgebung.Memo) zeiten.push_back(zeile.first);
    return zeiten;
}

std::vector<std::string> Zeilen(const TFalscheUmgebung& umgebung)
{
    std::vector<std::string> zeilen;
    for (const auto& zeile : umgebung.Memo) zeilen.push_back(zeile.second);
    return zeilen;
}

TEST_F(MessTest, BoardSeriesOfTen)
{
    instruments::BoardSimulator board;
    board.SetValues([](int n) { return 0.5L * n; });
    board.StartAnswering();
    TFalscheUmgebung umgebung;
    TMicroControllerSensor sensor(board.SlavePath(), &umgebung);
    sensor.Port->Uebertragen();
    EXPECT_EQ(board.Baudrate(), 38400);
    sensor.Initialisieren();
    EXPECT_EQ(sensor.LetzterWert, 0);

    int periode = 150, dauer = 1500;
    sensor.Messreihe(periode, dauer);
    // Each step queries twice: the first answer goes into the ring, the second is the step's value.
    const std::vector<std::string> soll{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    EXPECT_EQ(sensor.Liste, soll);
    EXPECT_EQ(Zeilen(umgebung), soll);
    std::vector<std::string> abfragen(21, "10?");
    abfragen[0] = "0:VAL 10?";
    EXPECT_EQ(board.Queries(), abfragen);
    std::vector<int> schlaefe;
    for (int i = 0; i < 10; ++i) schlaefe.insert(schlaefe.end(), {100, 150});
    EXPECT_EQ(umgebung.Schlaefe, schlaefe) << "100 ms for the answer, then the period";
    std::vector<std::int64_t> zeiten;
    for (int i = 0; i < 10; ++i) zeiten.push_back(1000 + 100 + 250 * i);
    EXPECT_EQ(Zeiten(umgebung), zeiten);
}

TEST_F(MessTest, BoardAnswersWithACommaAndALongerEqualsText)
{
    instruments::BoardSimulator board;
    board.SetValues([](int n) { return 0.25L * n - 1; });
    board.SetFormat(',', "VAL=");
    board.StartAnswering();
    TFalscheUmgebung umgebung;
    TMicroControllerSensor sensor(board.SlavePath(), &umgebung);
    sensor.EqualsStr = "VAL=";
    sensor.GlaettungsTyp = 1;
    sensor.GlaettungsLaenge = 2;
    sensor.Port->Uebertragen();
    sensor.Initialisieren();
    EXPECT_EQ(sensor.LetzterWert, -1);
    int periode = 100, dauer = 300;
    sensor.Messreihe(periode, dauer);
    // Answers -0.75, -0.5 | -0.25, 0 | 0.25, 0.5: the mean of each step's two answers.
    EXPECT_EQ(sensor.Liste, (std::vector<std::string>{"-0.625", "-0.125", "0.375"}));
}

TEST_F(MessTest, BoardNumbersOfAnySizeArriveWithoutAnExponent)
{
    const std::vector<long double> werte{7.5E-5L, 1234567, -0.000123L, 1.5E10L, 0.1L, -42};
    instruments::BoardSimulator board;
    board.SetValues([&](int n) { return werte[static_cast<std::size_t>(n) % werte.size()]; });
    board.StartAnswering();
    TFalscheUmgebung umgebung;
    TMicroControllerSensor sensor(board.SlavePath(), &umgebung);
    sensor.Port->Uebertragen();
    for (long double soll : werte) EXPECT_EQ(sensor.Messen(), soll) << static_cast<double>(soll);
}

struct TAnzeige {
    Frame rahmen;
    const char* text; // the value as the series lists it
};

std::vector<TAnzeige> VC8X0Anzeigen()
{
    auto f = [](const char* anzeige, const char* bereich) {
        return instruments::Vc8x0Frame(anzeige, instruments::Vc8x0RangeNamed(bereich));
    };
    return {
        {f("0.000", "V DC 4.000"), "0"},          {f("1.234", "V DC 4.000"), "1.234"},
        {f("-123.4", "mV DC 400.0"), "-0.1234"},  {f("12.34", "kOhm 40.00"), "12340"},
        {f("399.9", "uA DC 400.0"), "0.0003999"}, {f("-0567", "V DC 1000"), "-567"},
        {f("1.000", "MOhm 4.000"), "1000000"},    {f("47.00", "nF 40.00"), "4.7E-8"},
        {f("0.001", "V DC 4.000"), "0.001"},      {f("-09.99", "A DC 10.00"), "-9.99"},
        {f("3.300", "kHz 4.000"), "3300"},
    };
}

std::vector<TAnzeige> VC9X0Anzeigen()
{
    auto f = [](const char* anzeige, const char* bereich) {
        return instruments::Vc9x0Frame(anzeige, instruments::Vc9x0RangeNamed(bereich));
    };
    return {
        {f("0.0000", "V DC 4.0000"), "0"},
        {f("1.2345", "V DC 4.0000"), "1.2345"},
        {f("-12.345", "V DC 40.000"), "-12.345"},
        {f("123.45", "mV DC 400.00"), "0.12345"},
        {f("3.3000", "kOhm 4.0000"), "3300"},
        {f("47.000", "nF 40.000"), "4.7E-8"},
        {f("-199.99", "uA DC 400.00"), "-0.00019999"},
        {f("09.50", "A DC 10.000"), "9.5"},
        {f("1.5000", "MHz 4.0000"), "1500000"},
        {f("0021.3", "degC 1000.0"), "21.3"},
        {f("0.0010", "V DC 4.0000"), "0.001"},
    };
}

std::unique_ptr<TVCMultimeterSensor> Multimeter(Family familie, const std::string& port, TMessUmgebung* umgebung)
{
    if (familie == Family::Vc8x0) return std::make_unique<TVC8X0MultimeterSensor>(port, "VC820", umgebung);
    return std::make_unique<TVC9X0MultimeterSensor>(port, "VC940", umgebung);
}

TEST_F(MessTest, MultimeterSeriesOfTenFromEitherFamily)
{
    for (Family familie : {Family::Vc8x0, Family::Vc9x0}) {
        for (int msProLesung : {0, 30}) {
            const auto anzeigen = familie == Family::Vc8x0 ? VC8X0Anzeigen() : VC9X0Anzeigen();
            instruments::MultimeterSimulator meter(familie);
            TFalscheUmgebung umgebung;
            umgebung.MsProPumpe = msProLesung;
            auto sensor = Multimeter(familie, meter.SlavePath(), &umgebung);
            sensor->Port->Uebertragen();
            EXPECT_EQ(meter.Baudrate(), 2400) << "the first transfer already has the instrument's rate";

            ASSERT_TRUE(meter.Send(anzeigen[0].rahmen));
            sensor->Initialisieren();
            EXPECT_EQ(sensor->LetzterWert, anzeigen[0].rahmen.meant);
            EXPECT_EQ(sensor->InitDauer, msProLesung);
            std::size_t naechste = 1;
            ASSERT_TRUE(meter.Send(anzeigen[naechste++].rahmen));
            umgebung.BeimSchlafen = [&] { meter.Send(anzeigen[naechste++ % anzeigen.size()].rahmen); };

            int periode = 100, dauer = 1000;
            sensor->Messreihe(periode, dauer);
            std::vector<std::string> soll;
            for (std::size_t i = 1; i <= 10; ++i) soll.push_back(anzeigen[i].text);
            EXPECT_EQ(sensor->Liste, soll);
            EXPECT_EQ(Zeilen(umgebung), soll);
            EXPECT_EQ(umgebung.Schlaefe, std::vector<int>(10, 100 - msProLesung)) << "the pause less a reading's time";
            if (msProLesung == 0) {
                std::vector<std::int64_t> zeiten;
                for (int i = 0; i < 10; ++i) zeiten.push_back(1000 + 100 * i);
                EXPECT_EQ(Zeiten(umgebung), zeiten);
            }
            EXPECT_LE(sensor->Empfangspuffer.size(), 14u) << "the buffer does not grow with the series";
        }
    }
}

TEST_F(MessTest, ReadingsOfADisplayWithoutANumberKeepTheLastValueAndAreMarkedInTheMemo)
{
    for (Family familie : {Family::Vc8x0, Family::Vc9x0}) {
        const bool vc8 = familie == Family::Vc8x0;
        auto rahmen = [&](const char* anzeige) {
            return vc8 ? instruments::Vc8x0Frame(anzeige, instruments::Vc8x0RangeNamed("V DC 4.000"))
                       : instruments::Vc9x0Frame(anzeige, instruments::Vc9x0RangeNamed("V DC 4.0000"));
        };
        // For VC9X0 a digit that is no number stands in for the blank display.
        Frame ohneZahl = rahmen(vc8 ? "" : "1.2345");
        if (!vc8) ohneZahl.bytes[2] = ';';
        const std::vector<Frame> folge{rahmen(vc8 ? "1.234" : "1.2340"), rahmen("0L"), ohneZahl,
                                       rahmen(vc8 ? "2.345" : "2.3450")};
        instruments::MultimeterSimulator meter(familie);
        TFalscheUmgebung umgebung;
        auto sensor = Multimeter(familie, meter.SlavePath(), &umgebung);
        sensor->Port->Uebertragen();
        ASSERT_TRUE(meter.Send(folge[0]));
        sensor->Initialisieren();
        std::size_t naechste = 0;
        ASSERT_TRUE(meter.Send(folge[naechste++]));
        umgebung.BeimSchlafen = [&] {
            if (naechste < folge.size()) meter.Send(folge[naechste++]);
        };
        int periode = 100, dauer = 400;
        sensor->Messreihe(periode, dauer);
        EXPECT_EQ(sensor->Liste, (std::vector<std::string>{"1.234", "1.234", "1.234", "2.345"}));
        EXPECT_EQ(Zeilen(umgebung), (std::vector<std::string>{"1.234", "1.234 (0L: Messbereich überschritten)",
                                                              "1.234 (Anzeige ohne Zahl)", "2.345"}));
    }
}

TEST_F(MessTest, AVC9X0MeterOnIts7O1LineReadsTheSameAtThePortsSettingsOf8N1)
{
    instruments::MultimeterSimulator meter(Family::Vc9x0);
    meter.SetParityAsBit7(true);
    TVC9X0MultimeterSensor sensor(meter.SlavePath(), "VC920");
    sensor.Port->Uebertragen();
    EXPECT_EQ(sensor.Port->DCB.ByteSize, 8);
    EXPECT_EQ(sensor.Port->DCB.Parity, 0);
    for (const TAnzeige& anzeige : VC9X0Anzeigen()) {
        const std::string aufDerLeitung = meter.OnTheLine(anzeige.rahmen);
        ASSERT_NE(aufDerLeitung, anzeige.rahmen.bytes);
        EXPECT_EQ(aufDerLeitung.substr(aufDerLeitung.size() - 2), "\r\x8a") << "CR has odd parity already, LF not";
        ASSERT_TRUE(meter.Send(anzeige.rahmen));
        EXPECT_EQ(ZahlAlsText(sensor.Messen(), 15), anzeige.text);
    }
}

TEST_F(MessTest, AVC9X0SensorOnAMeterThatSendsNoCarriageReturnKeepsItsBufferShort)
{
    instruments::MultimeterSimulator meter(Family::Vc8x0);
    TVC9X0MultimeterSensor sensor(meter.SlavePath(), "VC940");
    // Each read returns with the first bytes that come.
    sensor.Port->Timeouts.ReadIntervalTimeout = sensor.Port->Timeouts.ReadTotalTimeoutMultiplier = 0xFFFFFFFFu;
    sensor.Port->Timeouts.ReadTotalTimeoutConstant = 900;
    sensor.Port->Uebertragen();
    std::size_t groesster = 0;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(meter.Send(VC8X0Anzeigen()[1].rahmen));
        sensor.Messen();
        groesster = std::max(groesster, sensor.Empfangspuffer.size());
    }
    EXPECT_LE(groesster, 10u);
    EXPECT_EQ(sensor.VCWert, 0) << "no frame of its family came";
}

TEST_F(MessTest, APeerThatHangsUpMidSeriesEndsItWithTheLineError)
{
    for (int art = 0; art < 3; ++art) {
        instruments::BoardSimulator board;
        instruments::MultimeterSimulator meter(art == 1 ? Family::Vc8x0 : Family::Vc9x0);
        const std::string pfad = art == 0 ? board.SlavePath() : meter.SlavePath();
        TFalscheUmgebung umgebung;
        std::unique_ptr<TCommSensor> sensor;
        const auto anzeigen = art == 1 ? VC8X0Anzeigen() : VC9X0Anzeigen();
        if (art == 0) {
            board.StartAnswering();
            sensor = std::make_unique<TMicroControllerSensor>(pfad, &umgebung);
        } else {
            sensor = Multimeter(art == 1 ? Family::Vc8x0 : Family::Vc9x0, pfad, &umgebung);
        }
        sensor->Port->Uebertragen();
        meter.Send(anzeigen[0].rahmen);
        sensor->Initialisieren();
        meter.Send(anzeigen[1].rahmen);
        int schlaefe = 0;
        // The board sleeps twice a step, a multimeter once: hang up in the pause after value 5.
        umgebung.BeimSchlafen = [&] {
            ++schlaefe;
            if (schlaefe == (art == 0 ? 10 : 5)) {
                board.HangUp();
                meter.HangUp();
            } else if (art != 0) {
                meter.Send(anzeigen[1].rahmen);
            }
        };
        int periode = 100, dauer = 1000;
        const std::string fehler = FehlerVon([&] { sensor->Messreihe(periode, dauer); });
        if (art == 0) EXPECT_EQ(fehler, "Fehler beim Schreiben von \"10?\r\n\" auf " + pfad + ": Input/output error");
        else EXPECT_EQ(fehler, "Fehler beim Lesen von " + pfad + ": Input/output error");
        EXPECT_EQ(sensor->Liste.size(), 5u);
        EXPECT_FALSE(sensor->Port->Offen());
    }
}

TEST_F(MessTest, AMisbehavingMultimeterLeavesTheLastValueAndRecovers)
{
    for (Family familie : {Family::Vc8x0, Family::Vc9x0}) {
        const auto anzeigen = familie == Family::Vc8x0 ? VC8X0Anzeigen() : VC9X0Anzeigen();
        instruments::MultimeterSimulator meter(familie);
        auto sensor = Multimeter(familie, meter.SlavePath(), nullptr);
        sensor->Port->Uebertragen();
        ASSERT_TRUE(meter.Send(anzeigen[1].rahmen));
        sensor->Initialisieren();
        ASSERT_EQ(sensor->VCWert, anzeigen[1].rahmen.meant);
        for (Fault fehler : {Fault::Garbage, Fault::Partial, Fault::WrongCheck, Fault::Silence}) {
            meter.SetFault(fehler);
            meter.Send(anzeigen[2].rahmen);
            EXPECT_EQ(sensor->Messen(), anzeigen[1].rahmen.meant) << static_cast<int>(fehler);
        }
        meter.SetFault(Fault::None);
        ASSERT_TRUE(meter.Send(anzeigen[3].rahmen));
        EXPECT_EQ(sensor->Messen(), anzeigen[3].rahmen.meant) << "a good frame after the bad ones";
    }
}

TEST_F(MessTest, AMisbehavingBoardRaisesItsMessages)
{
    struct Fall {
        Fault fehler;
        std::string beginn; // of the message
    };
    const Fall faelle[] = {
        {Fault::Silence, " antwortet nicht"},
        {Fault::Garbage, "Sensor:\x13"},
        {Fault::WrongCheck, "Sensor:10 0\r\n enthält keinen \"Equals-Wert\""},
        {Fault::Partial, "'' ist kein gültiger Gleitkommawert"},
    };
    for (const Fall& f : faelle) {
        instruments::BoardSimulator board;
        board.SetFault(f.fehler);
        board.StartAnswering();
        TMicroControllerSensor sensor(board.SlavePath());
        sensor.Port->Uebertragen();
        const std::string meldung = FehlerVon([&] { sensor.Messen(); });
        if (f.fehler == Fault::Silence) EXPECT_EQ(meldung, board.SlavePath() + f.beginn);
        else EXPECT_EQ(meldung.rfind(f.beginn, 0), 0u) << meldung;
    }
}

TEST_F(MessTest, TheStopButtonEndsASeriesAfterItsCurrentReading)
{
    instruments::MultimeterSimulator meter(Family::Vc8x0);
    TFalscheUmgebung umgebung;
    TVC8X0MultimeterSensor sensor(meter.SlavePath(), "VC840", &umgebung);
    sensor.Port->Uebertragen();
    const auto anzeigen = VC8X0Anzeigen();
    meter.Send(anzeigen[1].rahmen);
    sensor.Initialisieren();
    umgebung.BeimSchlafen = [&] { meter.Send(anzeigen[2].rahmen); };
    meter.Send(anzeigen[2].rahmen);
    umgebung.BeimPumpen = [&] {
        if (umgebung.Memo.size() == 3) MessAbbruch = true;
    };
    int periode = 100, dauer = 1000;
    sensor.Messreihe(periode, dauer);
    EXPECT_EQ(sensor.Liste.size(), 3u);
    EXPECT_EQ(umgebung.Schlaefe.size(), 2u) << "no pause after the stop";
}

TEST_F(MessTest, APeriodOfZeroIsRefusedBeforeAnythingIsSent)
{
    instruments::BoardSimulator board;
    board.StartAnswering();
    TFalscheUmgebung umgebung;
    TMicroControllerSensor sensor(board.SlavePath(), &umgebung);
    sensor.Port->Uebertragen();
    sensor.Initialisieren();
    int periode = 0, dauer = 1000;
    EXPECT_EQ(FehlerVon([&] { sensor.Messreihe(periode, dauer); }), "Die Mess-Periode 0 ms ist nicht möglich.");
    EXPECT_EQ(board.Queries().size(), 1u);
}

} // namespace

namespace {

TEST_F(MessTest, AStreamingMultimeterIsReadAsItSends)
{
    instruments::MultimeterSimulator meter(Family::Vc9x0);
    const Frame rahmen = instruments::Vc9x0Frame("-1.5000", instruments::Vc9x0RangeNamed("V DC 4.0000"));
    TVC9X0MultimeterSensor sensor(meter.SlavePath(), "VC960");
    sensor.Port->Uebertragen();
    meter.StartStreaming(5, [&](int) { return rahmen; });
    long double wert = 0;
    for (int versuch = 0; versuch < 20 && wert == 0; ++versuch) wert = sensor.Messen();
    meter.StopStreaming();
    EXPECT_EQ(wert, -1.5L);
}

} // namespace

// USB interface sensors against simulated devices on a fake clock: listing, opening, a run and a
// series with the device's own period, the failures (locked library, a device that does not
// open, one unplugged during a series) and the record's property rows and writes. Every test
// ends with the library uninitialised, no device open and no call through a closed handle.

#include "Messhilfen.h"

#include "measurement/GoIOGeraete.h"
#include "measurement/GoIOSimulation.h"
#include "model/Eigenschaften.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

namespace {

using namespace sim;
using namespace messhilfen;

const char* const KeinZugriffListe = "Kein Zugriff auf Sensor möglich;\randere GoIO-Anwendungen müssen zuerst beendet werden.";
const char* const KeinZugriffSensor =
    "Kein Zugriff auf GoIO-Sensoren möglich;\randere GoIO-Anwendungen müssen zuerst beendet werden.";

// The simulated library with two more failures and the clock times at which a series asked for
// its measurements.
class TPruefSimulation : public TGoIOSimulation {
public:
    explicit TPruefSimulation(TMessUmgebung& uhr) : TGoIOSimulation(uhr), uhr_(uhr) {}
    bool PeriodeFehlt = false;        // the period command fails: the answer stays zero
    bool RecordFehlt = false;
    std::vector<std::int64_t> Abfragen;

    int Sensor_SendCmdAndGetResponse(TGoIOHandle sensor, unsigned char befehl, const void* parameter, int laenge,
                                     void* antwort, int* antwortLaenge, int timeoutMs) override
    {
        if (PeriodeFehlt && befehl == GoIOBefehlPeriode) {
            Protokoll.push_back("SendCmd 28");
            return -1;
        }
        return TGoIOSimulation::Sensor_SendCmdAndGetResponse(sensor, befehl, parameter, laenge, antwort, antwortLaenge,
                                                             timeoutMs);
    }
    int Sensor_DDSMem_GetRecord(TGoIOHandle sensor, unsigned char* record) override
    {
        if (RecordFehlt) return -1;
        return TGoIOSimulation::Sensor_DDSMem_GetRecord(sensor, record);
    }
    int Sensor_GetNumMeasurementsAvailable(TGoIOHandle sensor) override
    {
        Abfragen.push_back(uhr_.Uhr());
        return TGoIOSimulation::Sensor_GetNumMeasurementsAvailable(sensor);
    }

private:
    TMessUmgebung& uhr_;
};

class GoIOTest : public ::testing::Test {
protected:
    TFalscheUmgebung umgebung;
    TPruefSimulation bibliothek{umgebung};
    TGoIOGeraete geraete{bibliothek};

    void SetUp() override { GoIOAbbruch = false; }
    void TearDown() override
    {
        EXPECT_EQ(bibliothek.Fehlgriffe(), 0) << "a call through an invalid handle or outside an init";
        EXPECT_EQ(bibliothek.OffeneHandles(), 0) << "a device left open";
        EXPECT_FALSE(bibliothek.Initialisiert()) << "the library left initialised";
        GoIOAbbruch = false;
    }

    // A device whose shortest period is `kuerzesteMs`; raw value n reads n / 2 volts. Its record
    // has calibration pages 0 .. 2.
    static TVirtuellesGeraet Geraet(std::string name, int produkt = 3, float kuerzesteMs = 1)
    {
        TVirtuellesGeraet g;
        g.Name = std::move(name);
        g.ProductID = produkt;
        const float sekunden = kuerzesteMs / 1000;
        std::memcpy(g.Record.data() + 44, &sekunden, sizeof sekunden);
        g.Record[58] = 1;
        g.Record[69] = 2;
        g.Rohwert = [](long long n) { return static_cast<std::int32_t>(n); };
        g.VoltProEinheit = 0.5;
        return g;
    }
    std::unique_ptr<TGoIOSensor> Sensor(const std::string& name, int produkt = 3)
    {
        return std::make_unique<TGoIOSensor>(bibliothek, GoIOVendorID, name, produkt, &umgebung);
    }
    // The protocol without the calls a series repeats per chunk.
    std::vector<std::string> Ablauf() const
    {
        std::vector<std::string> ablauf;
        for (const std::string& z : bibliothek.Protokoll)
            if (!z.starts_with("GetNumMeasurementsAvailable") && !z.starts_with("ReadRawMeasurements")) ablauf.push_back(z);
        return ablauf;
    }
    std::vector<std::string> Schreibzugriffe() const
    {
        std::vector<std::string> s;
        for (const std::string& z : bibliothek.Protokoll)
            if (z.starts_with("Set") && !z.starts_with("SetMeasurementPeriod")) s.push_back(z);
        return s;
    }
    int Geschlafen() const { return std::accumulate(umgebung.Schlaefe.begin(), umgebung.Schlaefe.end(), 0); }
};

TEST_F(GoIOTest, DevicesListByProductAndNumberAndTheChosenOneBecomesTheSensor)
{
    bibliothek.Anstecken(Geraet("link-a", 3));
    bibliothek.Anstecken(Geraet("temp", 2));
    bibliothek.Anstecken(Geraet("link-b", 3));
    bibliothek.Anstecken(Geraet("ohne", 0));
    bibliothek.Anstecken(Geraet("neun", 9));          // beyond the product IDs asked for
    bibliothek.Anstecken(Geraet(std::string(300, 'x'), 4));

    EXPECT_EQ(geraete.GeraeteListe(umgebung),
              (std::vector<std::string>{"unbekannt 1", "GoTemp 1", "GoLink 1", "GoLink 2", "GoMotion 1"}));
    EXPECT_TRUE(umgebung.Meldungen.empty());
    ASSERT_EQ(geraete.Eintraege().size(), 5u);
    EXPECT_EQ(geraete.Eintraege()[4].DeviceName, std::string(259, 'x'));

    const auto zweiter = geraete.SensorErzeugen(3, &umgebung);
    ASSERT_TRUE(zweiter);
    EXPECT_EQ(zweiter->DeviceName, "link-b");
    EXPECT_EQ(zweiter->ProductID, 3);
    EXPECT_EQ(zweiter->VendorID, 2295);
    EXPECT_FALSE(geraete.SensorErzeugen(-1));
    EXPECT_FALSE(geraete.SensorErzeugen(5));

    // The library is initialised around the listing only.
    EXPECT_EQ(bibliothek.Protokoll.front(), "Init");
    EXPECT_EQ(bibliothek.Protokoll.back(), "Uninit");
    EXPECT_EQ(std::count_if(bibliothek.Protokoll.begin(), bibliothek.Protokoll.end(),
                            [](const std::string& z) { return z.starts_with("UpdateListOfAvailableDevices 2295 "); }),
              9);
}

TEST_F(GoIOTest, ALockedLibraryShowsWhyListsNothingAndOpensNothing)
{
    bibliothek.Anstecken(Geraet("link"));
    ASSERT_EQ(geraete.GeraeteListe(umgebung).size(), 1u);

    bibliothek.Gesperrt = true;
    EXPECT_TRUE(geraete.GeraeteListe(umgebung).empty());
    EXPECT_EQ(umgebung.Meldungen, std::vector<std::string>{KeinZugriffListe});
    EXPECT_TRUE(geraete.Eintraege().empty());
    EXPECT_FALSE(geraete.SensorErzeugen(0));

    const auto sensor = Sensor("link");
    int periode = 100, dauer = 1000;
    EXPECT_EQ(FehlerVon([&] { sensor->Initialisieren(); }), KeinZugriffSensor);
    EXPECT_EQ(FehlerVon([&] { sensor->Messreihe(periode, dauer); }), KeinZugriffSensor);
    EXPECT_FALSE(sensor->SensorHandle);
    EXPECT_TRUE(sensor->Liste.empty());
    EXPECT_EQ(std::count(bibliothek.Protokoll.begin(), bibliothek.Protokoll.end(), "Sensor_Open link"), 0);
}

TEST_F(GoIOTest, ASeriesRunsAtTheDevicesPeriodInChunksOf300Periods)
{
    struct Fall {
        int periode, kuerzeste, dauer;
        const char* gesetzt;              // the period asked of the device, in seconds
        int periodeSoll;
        std::vector<std::int64_t> abfragen; // ms after the start at which the chunks end
        std::size_t werte;                // the device measures once per period: T div P
        const char* letzter;              // the last value, werte / 2 volts
    };
    // T = D + P + 10, chunk C = 300 P, N = T div C + 1 chunks, the last one cut at T.
    const Fall faelle[] = {
        {40, 50, 1000, "0.04", 50, {1060}, 21, "10.5000"},
        {100, 10, 1000, "0.1", 100, {1110}, 11, "5.5000"},
        {1, 1, 1000, "0.001", 1, {300, 600, 900, 1011}, 1011, "505.5000"},
        {2, 1, 2000, "0.002", 2, {600, 1200, 1800, 2012}, 1006, "503.0000"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.periode);
        bibliothek.Protokoll.clear();
        bibliothek.Abfragen.clear();
        bibliothek.Anstecken(Geraet("link" + std::to_string(f.periode), 3, static_cast<float>(f.kuerzeste)));
        const auto sensor = Sensor("link" + std::to_string(f.periode));
        const std::int64_t start = umgebung.Zeit;
        int periode = f.periode, dauer = f.dauer;
        sensor->Messreihe(periode, dauer);

        EXPECT_EQ(periode, f.periodeSoll);
        EXPECT_EQ(dauer, f.dauer);
        std::vector<std::int64_t> abfragen;
        for (std::int64_t t : bibliothek.Abfragen) abfragen.push_back(t - start);
        EXPECT_EQ(abfragen, f.abfragen);
        std::vector<std::int32_t> soll(f.werte);
        std::iota(soll.begin(), soll.end(), 1);
        EXPECT_EQ(sensor->Rohwerte, soll) << "every measurement once, in order";
        ASSERT_EQ(sensor->Liste.size(), f.werte);
        EXPECT_EQ(sensor->Liste.front(), "0.5000");
        EXPECT_EQ(sensor->Liste.back(), f.letzter);
        EXPECT_EQ(Ablauf(), (std::vector<std::string>{"Init", "Sensor_Open " + sensor->DeviceName,
                                                      std::string("SetMeasurementPeriod ") + f.gesetzt, "SendCmd 28",
                                                      "ClearIO", "SendCmd 24", "SendCmd 25", "Sensor_Close", "Uninit"}));
        EXPECT_FALSE(sensor->SensorHandle);
        EXPECT_TRUE(umgebung.Meldungen.empty());
    }
}

TEST_F(GoIOTest, UnpluggingDuringASeriesEndsItWithAMessageAndKeepsTheValuesSoFar)
{
    TVirtuellesGeraet g = Geraet("link");
    g.AbziehenNach = 500;                 // during the second chunk of 300
    bibliothek.Anstecken(g);
    const auto sensor = Sensor("link");
    int periode = 1, dauer = 1000;
    sensor->Messreihe(periode, dauer);

    EXPECT_EQ(umgebung.Meldungen,
              std::vector<std::string>{"Der USB-Sensor GoLink antwortet nicht mehr; die Messreihe wurde beendet."});
    EXPECT_EQ(sensor->Liste.size(), 300u);
    EXPECT_EQ(Geschlafen(), 600) << "the series must not wait out its remaining chunks";
    const std::vector<std::string> ablauf = Ablauf();
    EXPECT_EQ(std::vector<std::string>(ablauf.end() - 3, ablauf.end()),
              (std::vector<std::string>{"SendCmd 25", "Sensor_Close", "Uninit"}));
    EXPECT_FALSE(sensor->SensorHandle);

    // Gone from the list too.
    umgebung.Meldungen.clear();
    EXPECT_TRUE(geraete.GeraeteListe(umgebung).empty());
    EXPECT_TRUE(umgebung.Meldungen.empty());
}

TEST_F(GoIOTest, TheStopButtonEndsASeriesAfterItsSliceWithTheValuesSoFar)
{
    bibliothek.Anstecken(Geraet("link"));
    const auto sensor = Sensor("link");
    umgebung.BeimPumpen = [] { GoIOAbbruch = true; };
    int periode = 1, dauer = 1000;
    sensor->Messreihe(periode, dauer);

    EXPECT_EQ(Geschlafen(), 200);
    EXPECT_EQ(sensor->Liste.size(), 200u);
    EXPECT_TRUE(umgebung.Meldungen.empty());
    EXPECT_EQ(Ablauf().end()[-3], "SendCmd 25");
}

TEST_F(GoIOTest, ASeriesWhosePeriodCannotBeReadStillStopsTheDevice)
{
    bibliothek.PeriodeFehlt = true;
    bibliothek.Anstecken(Geraet("link"));
    const auto sensor = Sensor("link");
    int periode = 100, dauer = 1000;
    sensor->Messreihe(periode, dauer);

    EXPECT_EQ(periode, 0);
    EXPECT_TRUE(sensor->Liste.empty());
    EXPECT_EQ(Geschlafen(), 0);
    const std::vector<std::string> ablauf = Ablauf();
    EXPECT_EQ(std::vector<std::string>(ablauf.end() - 3, ablauf.end()),
              (std::vector<std::string>{"SendCmd 25", "Sensor_Close", "Uninit"}));
}

TEST_F(GoIOTest, ADeviceThatDoesNotOpenRaisesInsteadOfReadingZeros)
{
    TVirtuellesGeraet g = Geraet("link");
    g.OeffnenScheitert = true;
    bibliothek.Anstecken(g);
    const auto sensor = Sensor("link");
    int periode = 100, dauer = 1000;

    // Never opened: no reading through a missing handle, and the ring is there.
    EXPECT_EQ(FehlerVon([&] { sensor->Wert(); }), "Sensorhandle ungültig");
    EXPECT_EQ(FehlerVon([&] { sensor->Initialisieren(); }), "Sensorhandle ungültig");
    EXPECT_EQ(FehlerVon([&] { sensor->Starten(periode); }), "Sensorhandle ungültig");
    EXPECT_EQ(FehlerVon([&] { sensor->Messreihe(periode, dauer); }), "Sensorhandle ungültig");
    EXPECT_EQ(FehlerVon([&] { sensor->PeriodeLesen(); }), "Sensorhandle ungültig");
    EXPECT_FALSE(sensor->SensorHandle);
    EXPECT_EQ(periode, 100);
    sensor->Stoppen();                     // nothing to stop
    EXPECT_EQ(std::count_if(bibliothek.Protokoll.begin(), bibliothek.Protokoll.end(),
                            [](const std::string& z) { return z.starts_with("SendCmd"); }),
              0);
}

TEST_F(GoIOTest, ARunReadsTheNewestValueWhileListingLeavesTheLibraryToIt)
{
    bibliothek.Anstecken(Geraet("link", 3, 20));
    bibliothek.Anstecken(Geraet("zweiter"));
    const auto sensor = Sensor("link");
    int periode = 10;
    sensor->Starten(periode);
    EXPECT_EQ(periode, 20);
    EXPECT_EQ(sensor->LetzterWert, 0);

    umgebung.Zeit += 100;                  // 5 measurements
    EXPECT_EQ(sensor->Wert(), 2.5L);
    // A device box opened during the run lists without uninitialising the library under it.
    EXPECT_EQ(geraete.GeraeteListe(umgebung).size(), 2u);
    umgebung.Zeit += 45;                   // 7 measurements
    EXPECT_EQ(sensor->Wert(), 3.5L);
    EXPECT_EQ(std::count(bibliothek.Protokoll.begin(), bibliothek.Protokoll.end(), "Init"), 1);

    // Initialising again closes the open device first instead of leaking it.
    sensor->Initialisieren();
    EXPECT_EQ(bibliothek.OffeneHandles(), 1);
    sensor->Stoppen();
    EXPECT_FALSE(sensor->SensorHandle);
    EXPECT_TRUE(sensor->Liste.empty());

    // A sensor destroyed while it measures closes its device.
    auto zweiter = Sensor("zweiter");
    zweiter->Starten(periode);
    zweiter.reset();
    EXPECT_EQ(bibliothek.Protokoll.back(), "Uninit");
}

TEST_F(GoIOTest, VoltsAreFixedWithFourDecimalsAfterSixSignificantDigits)
{
    TVirtuellesGeraet g = Geraet("link");
    g.VoltProEinheit = 1.0 / 3;
    g.VoltNull = -1;
    bibliothek.Anstecken(g);
    const auto sensor = Sensor("link");
    sensor->Initialisieren();
    sensor->Rohwerte = {0, 1, 2, 3, 373};
    sensor->Umrechnen();
    EXPECT_EQ(sensor->Liste, (std::vector<std::string>{"-1.0000", "-0.6667", "-0.3333", "0.0000", "123.3330"}));
    sensor->Schliessen();
}

TEST_F(GoIOTest, TheRecordRowsFollowTheSensorsOwnAndTheDeviceIsClosedAgain)
{
    bibliothek.Anstecken(Geraet("link"));
    const auto sensor = Sensor("link");
    TEigenschaften editor;
    sensor->GetEigenschaften(editor);

    const auto& zeilen = editor.Zeilen();
    ASSERT_GT(zeilen.size(), 6u);
    const std::vector<std::pair<std::string, std::string>> kopf(zeilen.begin(), zeilen.begin() + 6);
    EXPECT_EQ(kopf, (std::vector<std::pair<std::string, std::string>>{{"glaettungsTyp", "0"},
                                                                      {"glaettungsLaenge", "1"},
                                                                      {"deviceName", "link"},
                                                                      {"vendorID", "2295"},
                                                                      {"productID", "3"},
                                                                      {"MemMapVersion", "0"}}));
    EXPECT_EQ(editor.Lesen("kleinstes Messintervall"), "0.001 s");
    EXPECT_EQ(bibliothek.Protokoll,
              (std::vector<std::string>{"Init", "Sensor_Open link", "GetRecord", "Sensor_Close", "Uninit"}));
    EXPECT_FALSE(sensor->SensorHandle);
}

TEST_F(GoIOTest, ARecordThatCannotBeReadIsReportedAndLeavesTheSensorsOwnRows)
{
    bibliothek.Anstecken(Geraet("link"));
    const auto sensor = Sensor("link");
    struct Fall {
        bool gesperrt, recordFehlt;
        const char* meldung;
    };
    const Fall faelle[] = {{false, true, "Sensor-Eigenschaften nicht abrufbar"}, {true, false, KeinZugriffSensor}};
    for (const Fall& f : faelle) {
        bibliothek.Gesperrt = f.gesperrt;
        bibliothek.RecordFehlt = f.recordFehlt;
        umgebung.Meldungen.clear();
        TEigenschaften editor;
        sensor->GetEigenschaften(editor);
        EXPECT_EQ(editor.Zeilen().size(), 5u) << f.meldung;
        EXPECT_EQ(umgebung.Meldungen, std::vector<std::string>{f.meldung});
    }
}

TEST_F(GoIOTest, PropertyWritesReachTheDeviceOnlyForRowsThatChanged)
{
    struct Fall {
        std::vector<std::pair<const char*, std::string>> aenderungen;
        std::vector<std::string> schreiben;
        bool ergebnis;
        std::vector<std::string> meldungen;
    };
    const Fall faelle[] = {
        {{}, {}, true, {}},
        {{{"Mittelwertbildung", "ja"}}, {"SetAveraging 1"}, true, {}},
        {{{"kleinstes Messintervall", "0.02 s"}, {"Kalibrierung", "2 (quadratisch (y = cx^2 + bx + a))"}},
         {"SetMinSamplePeriod 0.02", "SetCalibrationEquation 2"},
         true,
         {}},
        {{{"Mittelwertbildung", "ja"}, {"aktive Kalibrierungs-Seite", "2"}}, {"SetAveraging 1", "SetActiveCalPage 2"}, true, {}},
        // Page 7 is beyond the record's highest page, 300 beyond a byte: the other rows are still written.
        {{{"aktive Kalibrierungs-Seite", "7"}, {"Mittelwertbildung", "ja"}},
         {"SetAveraging 1", "SetActiveCalPage 7"},
         false,
         {"Aktive Kalibrierungs-Seite konnte nicht geändert werden"}},
        {{{"Kalibrierung", "300"}}, {}, false, {"Kalibrierungsgleichung konnte nicht geändert werden"}},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        const std::string name = "link" + std::to_string(++nummer);
        SCOPED_TRACE(name);
        bibliothek.Anstecken(Geraet(name));
        const auto sensor = Sensor(name);
        TEigenschaften editor;
        sensor->GetEigenschaften(editor);
        for (const auto& [zeile, text] : f.aenderungen) editor.Schreiben(zeile, text);
        bibliothek.Protokoll.clear();
        umgebung.Meldungen.clear();

        EXPECT_EQ(sensor->SetEigenschaften(editor), f.ergebnis);
        EXPECT_EQ(Schreibzugriffe(), f.schreiben);
        EXPECT_EQ(umgebung.Meldungen, f.meldungen);
        EXPECT_EQ(bibliothek.OffeneHandles(), 0);
        if (!f.ergebnis) continue;
        // Read back, the device shows what was written.
        TEigenschaften danach;
        sensor->GetEigenschaften(danach);
        for (const auto& [zeile, text] : f.aenderungen) EXPECT_EQ(danach.Lesen(zeile), text) << zeile;
    }
}

TEST_F(GoIOTest, PropertyWritesWithoutRecordRowsOrWithABadNumberWriteNothing)
{
    bibliothek.Anstecken(Geraet("link"));
    const auto sensor = Sensor("link");

    TEigenschaften eigene;
    eigene.Schreiben("glaettungsTyp", "1");
    eigene.Schreiben("glaettungsLaenge", "4");
    EXPECT_TRUE(sensor->SetEigenschaften(eigene));
    EXPECT_EQ(sensor->GlaettungsLaenge, 4);
    EXPECT_TRUE(bibliothek.Protokoll.empty()) << "no record rows, no device access";

    TEigenschaften editor;
    sensor->GetEigenschaften(editor);
    editor.Schreiben("Mittelwertbildung", "ja");
    editor.Schreiben("kleinstes Messintervall", "schnell s");
    bibliothek.Protokoll.clear();
    EXPECT_EQ(FehlerVon([&] { sensor->SetEigenschaften(editor); }), "'schnell' ist kein gültiger Gleitkommawert");
    EXPECT_TRUE(Schreibzugriffe().empty());
}

TEST_F(GoIOTest, PropertiesDuringARunUseItsOpenDevice)
{
    bibliothek.Anstecken(Geraet("link"));
    const auto sensor = Sensor("link");
    int periode = 10;
    sensor->Starten(periode);
    TEigenschaften editor;
    sensor->GetEigenschaften(editor);
    editor.Schreiben("Mittelwertbildung", "ja");
    EXPECT_TRUE(sensor->SetEigenschaften(editor));
    EXPECT_EQ(Schreibzugriffe(), std::vector<std::string>{"SetAveraging 1"});
    EXPECT_EQ(std::count(bibliothek.Protokoll.begin(), bibliothek.Protokoll.end(), "Sensor_Open link"), 1);
    umgebung.Zeit += 30;
    EXPECT_EQ(sensor->Wert(), 1.5L) << "the run goes on";
    sensor->Stoppen();
}

TEST_F(GoIOTest, AModelFileFindsItsDeviceWithEveryAmpersandWrittenAsExclamationMark)
{
    bibliothek.Anstecken(Geraet("usb#vid_08f7&pid_0003#1", 3));
    bibliothek.Anstecken(Geraet("usb#vid_08f7&pid_0003#2", 3));
    bibliothek.Anstecken(Geraet("temp&1", 2));
    geraete.GeraeteListe(umgebung);
    struct Fall {
        int vendor, produkt;
        const char* name;
        int position;
    };
    const Fall faelle[] = {
        {2295, 3, "usb#vid_08f7!pid_0003#2", 2}, {2295, 3, "usb#vid_08f7&pid_0003#2", 2}, {2295, 2, "temp!1", 0},
        {2295, 2, "usb#vid_08f7!pid_0003#1", -1}, {2294, 3, "usb#vid_08f7!pid_0003#1", -1}, {2295, 3, "usb", -1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(geraete.GeraetSuchen(f.vendor, f.produkt, f.name), f.position) << f.name;
    EXPECT_EQ(GeraeteNameImModell("a&b&c"), "a!b!c");
}

// Listing, choosing, the properties with a write, a series, a run and the end, one after the
// other on one sensor: the path the sanitizer build checks for memory faults.
TEST_F(GoIOTest, ASensorsWholeLife)
{
    bibliothek.Anstecken(Geraet("erster", 3, 50));
    bibliothek.Anstecken(Geraet("zweiter", 3, 50));
    ASSERT_EQ(geraete.GeraeteListe(umgebung), (std::vector<std::string>{"GoLink 1", "GoLink 2"}));
    auto sensor = geraete.SensorErzeugen(1, &umgebung);
    ASSERT_TRUE(sensor);
    sensor->GlaettungsTyp = 1;
    sensor->GlaettungsLaenge = 3;

    TEigenschaften editor;
    sensor->GetEigenschaften(editor);
    editor.Schreiben("kleinstes Messintervall", "0.1 s");
    ASSERT_TRUE(sensor->SetEigenschaften(editor));

    int periode = 40, dauer = 1000;
    sensor->Messreihe(periode, dauer);
    EXPECT_EQ(periode, 100) << "the period just written is the device's shortest";
    EXPECT_EQ(sensor->Liste.size(), 11u);

    sensor->Starten(periode);
    umgebung.Zeit += 300;
    EXPECT_EQ(sensor->Wert(), (1.5L + 5.5L + 5.5L) / 3) << "the ring starts from the last value of the series";
    sensor->Stoppen();
    sensor.reset();
    EXPECT_TRUE(umgebung.Meldungen.empty());
}

} // namespace

#pragma once
// A laser triangulation sensor read through the laser sensor library, which opens and drives the
// serial line itself: the sensor keeps only the port name, the library's sensor type number and
// the instance handle. The sensor block offers it as "LaskoC" (type 23).
//
// Call order per run: Initialisieren (create the instance, configure, open, laser on, digital
// output, first value), a Wert per step (Poll), Abschalten at the end (laser off, analog output,
// close). The instance is released when the sensor goes, or re-created by the next Initialisieren.
//
// Failures: a failed setup or open raises "Error in <what>" + LF CR + the library's text, so that
// the run or the series stops instead of reading zeros; a failed Poll during a step keeps the
// previous value; during a series it ends the series with that message and keeps the values.

#include "measurement/Sensor.h"
#include "measurement/Tavolix.h"

#include <cstdint>
#include <optional>
#include <string>

namespace sim {

// The library's type number of the "LaskoC" entry.
inline constexpr int LaskoCSensorNr = 23;

class TVeltranoSensor : public TCommSensor {
public:
    // Without a library: the linked one. A port that a serial sensor holds already is told as
    // "Veltrano-Sensor: <name> bereits belegt"; the sensor then has number 0 and no settings.
    TVeltranoSensor(const std::string& portName, int sensorNr, TMessUmgebung* umgebung = nullptr,
                    TTavolixSchnittstelle* bibliothek = nullptr);
    // Releases the instance.
    ~TVeltranoSensor() override;

    std::int32_t Handle = 0;          // the library instance, 0 for none
    int SensorNr = 0;                 // "kqSensorNr"
    std::string KommName;             // "commName"
    int Baudrate = 0, StopBits = 0, Parity = 0, ByteSize = 0;  // shown and stored, not passed on
    long double PollWert = 0;         // the last value Poll delivered

    void BibliothekSetzen(TTavolixSchnittstelle* bibliothek);
    TTavolixSchnittstelle& Bibliothek() const { return *bibliothek_; }
    // Open from Initialisieren (or the properties' look at the device) to Abschalten.
    bool Offen() const { return offen_; }

    void SetCommName(const std::string& name) override;
    // Creates, configures and opens the instance (closing and releasing a previous one first),
    // switches the laser on and the output to digital, waits for the first value (at most
    // ErsterWertFrist ms) and takes it.
    void Initialisieren() override;
    // The newest value, or the previous one while Poll has none.
    long double Messen() override;
    // Polls `dauer` / `periode` values, one per period.
    void Messreihe(int& periode, int& dauer) override;
    // Laser off, analog output, close; results are ignored. Nothing without an open instance.
    void Abschalten();

    void Speichern(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    // The stored rows, then the TCommSensor rows, then "speed" and "range" as the device reports
    // them. The device is asked (opened for that and switched off again) once for its port and
    // number; a sensor open for a run or a series is left alone, and the last report is shown. A
    // device that does not answer is told and leaves the two rows out.
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;

    // How long Initialisieren and a series wait for the sensor's first value.
    static constexpr int ErsterWertFrist = 2000;

protected:
    std::string EigenerPortName() const override { return KommName; }

private:
    // Steps up to the open sensor with digital output (Initialisieren without the first value).
    void Oeffnen();
    // Sends the command `befehl` with the int parameter `name` = `wert` (none for an empty name).
    std::int32_t Befehl(const char* befehl, const char* name = nullptr, std::int32_t wert = 0);
    // "Error in " + was + LF CR + the library's pending text.
    std::string Fehlertext(const std::string& was);
    // Polls until a value came; false after ErsterWertFrist.
    bool AufErstenWertWarten();
    void InfoMerken();
    void PortPruefen(const std::string& name);

    TTavolixSchnittstelle* bibliothek_;
    bool offen_ = false;
    struct TInfo {
        std::string Speed, Range;
    };
    std::optional<TInfo> info_;           // the device's last report
    mutable bool gefragt_ = false;        // the properties asked the device for this port and number
    void InfoVergessen()
    {
        info_.reset();
        gefragt_ = false;
    }
};

} // namespace sim

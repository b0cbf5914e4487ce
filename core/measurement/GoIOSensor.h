#pragma once
// A sensor on a USB measuring interface. The device measures by itself at the period it is set
// to: a run starts it (Starten), reads its newest value each step (Wert) and stops it (Stoppen); a
// series collects the raw values in chunks and converts them at the end (Messreihe). The sensor
// record in the device's own memory is shown and partly written as properties.
//
// Failures: a device that does not open raises (the run or the series stops with the message);
// a lost device ends a series with a message and keeps the values collected; a record that
// cannot be read or written is reported by a message and leaves the rest of the action done.

#include "measurement/GoIORecord.h"
#include "measurement/GoIOSchnittstelle.h"
#include "measurement/Sensor.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// Ends a USB series after its current chunk; set by the measuring window's stop button.
extern bool GoIOAbbruch;
// The series pause of Warten, ended by GoIOAbbruch.
void GoIOWarten(TMessUmgebung& umgebung, int millisekunden);

// Why the library refused: the texts the user sees, with the backend's reason when it has one.
std::string KeinZugriffAufSensor(const TGoIOSchnittstelle& bibliothek);       // listing
std::string KeinZugriffAufGoIOSensoren(const TGoIOSchnittstelle& bibliothek); // opening

class TGoIOSensor : public TSensor {
public:
    TGoIOSensor(TGoIOSchnittstelle& bibliothek, int vendorID, const std::string& deviceName, int productID,
                TMessUmgebung* umgebung = nullptr);
    // Closes the device when it is open.
    ~TGoIOSensor() override;

    int VendorID;
    int ProductID;
    std::string DeviceName;
    TGoIOHandle SensorHandle = nullptr;  // the opened device, or none
    std::vector<std::int32_t> Rohwerte;  // the raw values a series collected

    TGoIOSchnittstelle& Bibliothek() const { return bibliothek_; }

    // Opens the device (closing it first when it is open), empties Rohwerte and takes the first
    // reading. Raises "Kein Zugriff auf GoIO-Sensoren möglich; ..." when the library is held by
    // another program and "Sensorhandle ungültig" when the device does not open.
    void Initialisieren() override;
    // The device's newest measurement in volts. Raises "Sensorhandle ungültig" when not open.
    long double Messen() override;
    // The period the device measures at, in seconds.
    long double PeriodeLesen();
    // Closes the device and gives the library back; nothing when it is not open.
    void Schliessen();
    // Opens the device and starts it at `periode` ms, which becomes the period the device really
    // uses. Clears GoIOAbbruch.
    void Starten(int& periode);
    // Stops the device, converts the collected values into Liste and closes; nothing when not open.
    void Stoppen();
    // Liste := every raw value in volts, fixed with 4 decimals.
    void Umrechnen();
    // A series: starts at `periode` (replaced by the device's period), collects for `dauer` ms in
    // chunks of 300 periods (each value of a chunk goes to the memo), then stops and converts. The device is stopped and closed however
    // the series ends.
    void Messreihe(int& periode, int& dauer) override;
    // The device's sensor record; none, with the message shown, when it cannot be read. Uses the
    // open device, or opens it for the read (without a reading) and closes it again.
    std::optional<TGoIORecord> DDSLesen() const;

    // The smoothing rows, "deviceName", "vendorID", "productID", then the record's rows.
    void GetEigenschaften(TEigenschaften& editor) const override;
    // The smoothing rows; then the record rows present in the editor whose text differs from the
    // device's are written to it ("Mittelwertbildung", "kleinstes Messintervall", "Kalibrierung",
    // "aktive Kalibrierungs-Seite"), each failure shown by its message. False when a write failed.
    bool SetEigenschaften(const TEigenschaften& editor) override;

private:
    TGoIOHandle Handle() const;
    // Collects the chunks of a started series; false when the device was lost.
    bool Sammeln(int periode, int dauer);

    TGoIOSchnittstelle& bibliothek_;
};

} // namespace sim

#pragma once
// Simulated USB interface devices behind the library interface: for the tests, and for trying the
// program without hardware (GoIOStandard.h). A device measures by itself on the clock it is given,
// one raw value per period after the start command, and can be made to fail: the library locked
// by another program, a device that will not open, a device unplugged during a series.
//
// It also checks its caller: every call with an unknown or closed handle, or while the library is
// not initialised, counts as a Fehlgriff. Like a library that keeps no count of its users, one
// GoIO_Uninit ends it for everyone and invalidates every open handle.

#include "measurement/GoIORecord.h"
#include "measurement/GoIOSchnittstelle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sim {

class TMessUmgebung;

struct TVirtuellesGeraet {
    std::string Name;                 // the device name the list reports
    int ProductID = 3;
    // The sensor record. Its float at byte 44 ("kleinstes Messintervall", seconds) is the shortest
    // period the device can do; a shorter one asked for is raised to it.
    TGoIORecord Record{};
    // The raw value of measurement n of a series (n >= 1); n = 0 is the value before the first.
    std::function<std::int32_t(long long n)> Rohwert;
    double VoltProEinheit = 5.0 / 4096; // ConvertToVoltage: raw * VoltProEinheit + VoltNull
    double VoltNull = 0;
    bool OeffnenScheitert = false;
    long long AbziehenNach = -1;      // unplugged once a series took that many measurements; -1 never
};

class TGoIOSimulation : public TGoIOSchnittstelle {
public:
    // The devices measure on the environment's clock.
    explicit TGoIOSimulation(TMessUmgebung& uhr);

    void Anstecken(TVirtuellesGeraet geraet);
    // The device as it is now (its record after the writes).
    const TVirtuellesGeraet& Geraet(int index) const { return geraete_.at(static_cast<std::size_t>(index)).Geraet; }
    bool Abgezogen(int index) const { return geraete_.at(static_cast<std::size_t>(index)).Abgezogen; }

    bool Gesperrt = false;            // another program holds the library: GoIO_Init fails

    // What the caller did: one line per call that asks or changes the devices ("Sensor_Open <name>",
    // "SendCmd 24", ...); conversions and latest values, called per value, are left out.
    std::vector<std::string> Protokoll;
    int Fehlgriffe() const { return fehlgriffe_; }
    bool Initialisiert() const { return initialisiert_; }
    int OffeneHandles() const { return static_cast<int>(handles_.size()); }

    int UpdateListOfAvailableDevices(int vendorId, int productId) override;
    int GetNthAvailableDeviceName(char* name, int laenge, int vendorId, int productId, int n) override;
    TGoIOHandle Sensor_Open(const char* name, int vendorId, int productId, int striktePruefung) override;
    int Sensor_Close(TGoIOHandle sensor) override;
    int Sensor_SetMeasurementPeriod(TGoIOHandle sensor, double sekunden, int timeoutMs) override;
    int Sensor_SendCmdAndGetResponse(TGoIOHandle sensor, unsigned char befehl, const void* parameter, int parameterLaenge,
                                     void* antwort, int* antwortLaenge, int timeoutMs) override;
    int Sensor_ClearIO(TGoIOHandle sensor) override;
    int Sensor_GetNumMeasurementsAvailable(TGoIOHandle sensor) override;
    int Sensor_ReadRawMeasurements(TGoIOHandle sensor, std::int32_t* werte, int maxAnzahl) override;
    std::int32_t Sensor_GetLatestRawMeasurement(TGoIOHandle sensor) override;
    double Sensor_ConvertToVoltage(TGoIOHandle sensor, std::int32_t rohwert) override;
    int Sensor_DDSMem_GetRecord(TGoIOHandle sensor, unsigned char* record) override;
    int Sensor_DDSMem_SetAveraging(TGoIOHandle sensor, unsigned char mittelwert) override;
    int Sensor_DDSMem_SetMinSamplePeriod(TGoIOHandle sensor, float sekunden) override;
    int Sensor_DDSMem_SetCalibrationEquation(TGoIOHandle sensor, char gleichung) override;
    int Sensor_DDSMem_SetActiveCalPage(TGoIOHandle sensor, unsigned char seite) override;

protected:
    int Init() override;
    int Uninit() override;

private:
    struct Zustand {
        TVirtuellesGeraet Geraet;
        bool Offen = false;
        int PeriodeMs = 100;
        bool Misst = false;
        std::int64_t Start = 0;       // clock time of the start command
        long long Genommen = 0;       // measurements taken when it stopped
        long long Gelesen = 0;        // measurements handed out or dropped
        bool Abgezogen = false;
    };

    // The device of a handle after it took the measurements due by now; none (a Fehlgriff) for an
    // unknown handle or an uninitialised library.
    Zustand* Zu(TGoIOHandle sensor);
    long long Genommen(Zustand& z);

    TMessUmgebung& uhr_;
    std::vector<Zustand> geraete_;
    std::map<std::uintptr_t, std::size_t> handles_;   // handle -> device
    std::uintptr_t naechsterHandle_ = 0x5100;
    std::vector<std::string> liste_;                  // names of the last list refresh
    bool initialisiert_ = false;
    int fehlgriffe_ = 0;
};

} // namespace sim

#pragma once
// The USB interface library as the sensors see it: the library's calls (GoIO.h) as virtual
// operations, so that the installed library (TGoIOBibliothek) and simulated devices
// (TGoIOSimulation) serve the same sensor code.
//
// The library is initialised through Anmelden/Abmelden only, which count: the first Anmelden
// initialises it, the last Abmelden uninitialises it. Listing the devices while a sensor measures
// therefore does not pull the library away under it.

#include "measurement/GoIO.h"

#include <cstdint>
#include <string>

namespace sim {

using TGoIOHandle = GOIO_SENSOR_HANDLE;

class TGoIOSchnittstelle {
public:
    virtual ~TGoIOSchnittstelle() = default;

    // Initialises the library on first use; false (nothing counted) when the library refuses.
    bool Anmelden();
    // Ends one Anmelden; the last one uninitialises the library.
    void Abmelden();
    int Anmeldungen() const { return anmeldungen_; }

    // Why the library cannot be used, when the backend knows more than a refused init (the
    // library is not installed, say); empty otherwise.
    virtual std::string Grund() const { return {}; }

    virtual int UpdateListOfAvailableDevices(int vendorId, int productId) = 0;
    virtual int GetNthAvailableDeviceName(char* name, int laenge, int vendorId, int productId, int n) = 0;
    virtual TGoIOHandle Sensor_Open(const char* name, int vendorId, int productId, int striktePruefung) = 0;
    virtual int Sensor_Close(TGoIOHandle sensor) = 0;
    virtual int Sensor_SetMeasurementPeriod(TGoIOHandle sensor, double sekunden, int timeoutMs) = 0;
    virtual int Sensor_SendCmdAndGetResponse(TGoIOHandle sensor, unsigned char befehl, const void* parameter,
                                             int parameterLaenge, void* antwort, int* antwortLaenge, int timeoutMs) = 0;
    virtual int Sensor_ClearIO(TGoIOHandle sensor) = 0;
    virtual int Sensor_GetNumMeasurementsAvailable(TGoIOHandle sensor) = 0;
    virtual int Sensor_ReadRawMeasurements(TGoIOHandle sensor, std::int32_t* werte, int maxAnzahl) = 0;
    virtual std::int32_t Sensor_GetLatestRawMeasurement(TGoIOHandle sensor) = 0;
    virtual double Sensor_ConvertToVoltage(TGoIOHandle sensor, std::int32_t rohwert) = 0;
    virtual int Sensor_DDSMem_GetRecord(TGoIOHandle sensor, unsigned char* record) = 0;
    virtual int Sensor_DDSMem_SetAveraging(TGoIOHandle sensor, unsigned char mittelwert) = 0;
    virtual int Sensor_DDSMem_SetMinSamplePeriod(TGoIOHandle sensor, float sekunden) = 0;
    virtual int Sensor_DDSMem_SetCalibrationEquation(TGoIOHandle sensor, char gleichung) = 0;
    virtual int Sensor_DDSMem_SetActiveCalPage(TGoIOHandle sensor, unsigned char seite) = 0;

protected:
    // The library's own init and uninit, called by Anmelden and Abmelden only.
    virtual int Init() = 0;
    virtual int Uninit() = 0;

private:
    int anmeldungen_ = 0;
};

// One Anmelden for the life of a scope; Angemeldet() tells whether the library accepted it.
class TGoIOAnmeldung {
public:
    explicit TGoIOAnmeldung(TGoIOSchnittstelle& bibliothek) : bibliothek_(bibliothek), ok_(bibliothek.Anmelden()) {}
    ~TGoIOAnmeldung()
    {
        if (ok_) bibliothek_.Abmelden();
    }
    TGoIOAnmeldung(const TGoIOAnmeldung&) = delete;
    TGoIOAnmeldung& operator=(const TGoIOAnmeldung&) = delete;
    bool Angemeldet() const { return ok_; }

private:
    TGoIOSchnittstelle& bibliothek_;
    bool ok_;
};

} // namespace sim

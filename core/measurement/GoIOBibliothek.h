#pragma once
// The installed USB interface library, bound by name at run time. Without it (or with a library
// that lacks one of the calls) the library refuses to initialise, so the device list stays empty
// and Grund() says why.

#include "measurement/GoIOSchnittstelle.h"

#include <memory>
#include <string>

namespace sim {

class TGoIOBibliothek : public TGoIOSchnittstelle {
public:
    // The name the dynamic loader searches for (system folders, LD_LIBRARY_PATH), or a path.
    static constexpr const char* StandardName = "libGoIO_DLL.so";

    explicit TGoIOBibliothek(std::string name = StandardName);
    ~TGoIOBibliothek() override;

    std::string Grund() const override { return grund_; }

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
    // Loads the library on first use (a later call tries again after a failure).
    int Init() override;
    int Uninit() override;

private:
    struct Funktionen;
    bool Laden();

    std::string name_;
    void* modul_ = nullptr;
    std::unique_ptr<Funktionen> f_;
    std::string grund_;
};

} // namespace sim

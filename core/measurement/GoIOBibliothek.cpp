#include "measurement/GoIOBibliothek.h"

#include <dlfcn.h>

namespace sim {

// Every call the program makes; each is looked up by its name.
#define GOIO_FUNKTIONEN(X)                                                                             \
    X(GoIO_Init)                                                                                       \
    X(GoIO_Uninit)                                                                                     \
    X(GoIO_UpdateListOfAvailableDevices)                                                               \
    X(GoIO_GetNthAvailableDeviceName)                                                                  \
    X(GoIO_Sensor_Open)                                                                                \
    X(GoIO_Sensor_Close)                                                                               \
    X(GoIO_Sensor_SetMeasurementPeriod)                                                                \
    X(GoIO_Sensor_SendCmdAndGetResponse)                                                               \
    X(GoIO_Sensor_ClearIO)                                                                             \
    X(GoIO_Sensor_GetNumMeasurementsAvailable)                                                         \
    X(GoIO_Sensor_ReadRawMeasurements)                                                                 \
    X(GoIO_Sensor_GetLatestRawMeasurement)                                                             \
    X(GoIO_Sensor_ConvertToVoltage)                                                                    \
    X(GoIO_Sensor_DDSMem_GetRecord)                                                                    \
    X(GoIO_Sensor_DDSMem_SetAveraging)                                                                 \
    X(GoIO_Sensor_DDSMem_SetMinSamplePeriod)                                                           \
    X(GoIO_Sensor_DDSMem_SetCalibrationEquation)                                                       \
    X(GoIO_Sensor_DDSMem_SetActiveCalPage)

struct TGoIOBibliothek::Funktionen {
#define GOIO_FELD(name) decltype(&::name) name = nullptr;
    GOIO_FUNKTIONEN(GOIO_FELD)
#undef GOIO_FELD
};

TGoIOBibliothek::TGoIOBibliothek(std::string name) : name_(std::move(name)) {}

TGoIOBibliothek::~TGoIOBibliothek()
{
    if (modul_) dlclose(modul_);
}

bool TGoIOBibliothek::Laden()
{
    if (f_) return true;
    void* modul = dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modul) {
        const char* fehler = dlerror();
        grund_ = "Die GoIO-Bibliothek " + name_ + " ist nicht installiert (" + (fehler ? fehler : "") + ").";
        return false;
    }
    auto f = std::make_unique<Funktionen>();
#define GOIO_BINDEN(name)                                                                              \
    f->name = reinterpret_cast<decltype(&::name)>(dlsym(modul, #name));                                \
    if (!f->name) {                                                                                    \
        grund_ = "Der GoIO-Bibliothek " + name_ + " fehlt die Funktion " #name ".";                    \
        dlclose(modul);                                                                                \
        return false;                                                                                  \
    }
    GOIO_FUNKTIONEN(GOIO_BINDEN)
#undef GOIO_BINDEN
    modul_ = modul;
    f_ = std::move(f);
    grund_.clear();
    return true;
}

int TGoIOBibliothek::Init()
{
    if (!Laden()) return -1;
    return f_->GoIO_Init();
}

int TGoIOBibliothek::Uninit() { return f_ ? f_->GoIO_Uninit() : -1; }

// Without the library nothing was opened, so every call fails as with an unplugged device.
int TGoIOBibliothek::UpdateListOfAvailableDevices(int vendorId, int productId)
{
    return f_ ? f_->GoIO_UpdateListOfAvailableDevices(vendorId, productId) : 0;
}

int TGoIOBibliothek::GetNthAvailableDeviceName(char* name, int laenge, int vendorId, int productId, int n)
{
    return f_ ? f_->GoIO_GetNthAvailableDeviceName(name, laenge, vendorId, productId, n) : -1;
}

TGoIOHandle TGoIOBibliothek::Sensor_Open(const char* name, int vendorId, int productId, int striktePruefung)
{
    return f_ ? f_->GoIO_Sensor_Open(name, vendorId, productId, striktePruefung) : nullptr;
}

int TGoIOBibliothek::Sensor_Close(TGoIOHandle sensor) { return f_ ? f_->GoIO_Sensor_Close(sensor) : -1; }

int TGoIOBibliothek::Sensor_SetMeasurementPeriod(TGoIOHandle sensor, double sekunden, int timeoutMs)
{
    return f_ ? f_->GoIO_Sensor_SetMeasurementPeriod(sensor, sekunden, timeoutMs) : -1;
}

int TGoIOBibliothek::Sensor_SendCmdAndGetResponse(TGoIOHandle sensor, unsigned char befehl, const void* parameter,
                                                  int parameterLaenge, void* antwort, int* antwortLaenge, int timeoutMs)
{
    return f_ ? f_->GoIO_Sensor_SendCmdAndGetResponse(sensor, befehl, parameter, parameterLaenge, antwort, antwortLaenge,
                                                      timeoutMs)
              : -1;
}

int TGoIOBibliothek::Sensor_ClearIO(TGoIOHandle sensor) { return f_ ? f_->GoIO_Sensor_ClearIO(sensor) : -1; }

int TGoIOBibliothek::Sensor_GetNumMeasurementsAvailable(TGoIOHandle sensor)
{
    return f_ ? f_->GoIO_Sensor_GetNumMeasurementsAvailable(sensor) : -1;
}

int TGoIOBibliothek::Sensor_ReadRawMeasurements(TGoIOHandle sensor, std::int32_t* werte, int maxAnzahl)
{
    return f_ ? f_->GoIO_Sensor_ReadRawMeasurements(sensor, werte, maxAnzahl) : -1;
}

std::int32_t TGoIOBibliothek::Sensor_GetLatestRawMeasurement(TGoIOHandle sensor)
{
    return f_ ? f_->GoIO_Sensor_GetLatestRawMeasurement(sensor) : 0;
}

double TGoIOBibliothek::Sensor_ConvertToVoltage(TGoIOHandle sensor, std::int32_t rohwert)
{
    return f_ ? f_->GoIO_Sensor_ConvertToVoltage(sensor, rohwert) : 0.0;
}

int TGoIOBibliothek::Sensor_DDSMem_GetRecord(TGoIOHandle sensor, unsigned char* record)
{
    return f_ ? f_->GoIO_Sensor_DDSMem_GetRecord(sensor, record) : -1;
}

int TGoIOBibliothek::Sensor_DDSMem_SetAveraging(TGoIOHandle sensor, unsigned char mittelwert)
{
    return f_ ? f_->GoIO_Sensor_DDSMem_SetAveraging(sensor, mittelwert) : -1;
}

int TGoIOBibliothek::Sensor_DDSMem_SetMinSamplePeriod(TGoIOHandle sensor, float sekunden)
{
    return f_ ? f_->GoIO_Sensor_DDSMem_SetMinSamplePeriod(sensor, sekunden) : -1;
}

int TGoIOBibliothek::Sensor_DDSMem_SetCalibrationEquation(TGoIOHandle sensor, char gleichung)
{
    return f_ ? f_->GoIO_Sensor_DDSMem_SetCalibrationEquation(sensor, gleichung) : -1;
}

int TGoIOBibliothek::Sensor_DDSMem_SetActiveCalPage(TGoIOHandle sensor, unsigned char seite)
{
    return f_ ? f_->GoIO_Sensor_DDSMem_SetActiveCalPage(sensor, seite) : -1;
}

} // namespace sim

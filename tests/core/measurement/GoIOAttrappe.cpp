// A stand-in for the USB interface library, loaded by name like the real one: one device, whose
// answers carry the arguments it received, so that a test sees every argument arrive in its place.

#include "measurement/GoIO.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

int initialisiert = 0;
int offen = 0;
double periode = 0.1;
int wartend = 0;
unsigned char record[176];
bool recordBereit = false;
int geraet;                           // its address is the handle

bool Gueltig(GOIO_SENSOR_HANDLE h) { return h == &geraet && initialisiert > 0; }

} // namespace

extern "C" {

// Library calls not yet balanced, and devices open: 0 when the caller cleaned up.
__attribute__((visibility("default"))) int Attrappe_Stand() { return initialisiert * 100 + offen; }

std::int32_t GoIO_Init() { return ++initialisiert, 0; }
std::int32_t GoIO_Uninit() { return --initialisiert, 0; }

std::int32_t GoIO_UpdateListOfAvailableDevices(std::int32_t vendorId, std::int32_t productId)
{
    return vendorId == 2295 && productId == 3 ? 1 : 0;
}

std::int32_t GoIO_GetNthAvailableDeviceName(char* name, std::int32_t laenge, std::int32_t vendorId,
                                            std::int32_t productId, std::int32_t n)
{
    std::snprintf(name, static_cast<std::size_t>(laenge), "attrappe-%d-%d-%d-%d", vendorId, productId, n, laenge);
    return 0;
}

GOIO_SENSOR_HANDLE GoIO_Sensor_Open(const char* name, std::int32_t vendorId, std::int32_t productId,
                                    std::int32_t striktePruefung)
{
    if (std::strcmp(name, "attrappe-2295-3-0-260") != 0 || vendorId != 2295 || productId != 3 || striktePruefung != 1)
        return nullptr;
    ++offen;
    return &geraet;
}

std::int32_t GoIO_Sensor_Close(GOIO_SENSOR_HANDLE sensor) { return Gueltig(sensor) ? (--offen, 0) : -1; }

std::int32_t GoIO_Sensor_SetMeasurementPeriod(GOIO_SENSOR_HANDLE sensor, double sekunden, std::int32_t timeoutMs)
{
    if (!Gueltig(sensor) || timeoutMs != 2000) return -1;
    periode = sekunden;
    return 0;
}

// The device reports 5 ms more than it was asked for; the start command queues three measurements.
std::int32_t GoIO_Sensor_SendCmdAndGetResponse(GOIO_SENSOR_HANDLE sensor, unsigned char befehl, const void*,
                                               std::int32_t parameterLaenge, void* antwort, std::int32_t* antwortLaenge,
                                               std::int32_t timeoutMs)
{
    if (!Gueltig(sensor) || parameterLaenge != 0 || !antwort || !antwortLaenge || timeoutMs != 2000) return -1;
    if (befehl == 28) {
        const std::int32_t ms = static_cast<std::int32_t>(std::lround(periode * 1000)) + 5;
        std::memcpy(antwort, &ms, sizeof ms);
        *antwortLaenge = sizeof ms;
    } else if (befehl == 24) {
        wartend = 3;
    }
    return 0;
}

std::int32_t GoIO_Sensor_ClearIO(GOIO_SENSOR_HANDLE sensor) { return Gueltig(sensor) ? 0 : -1; }
std::int32_t GoIO_Sensor_GetNumMeasurementsAvailable(GOIO_SENSOR_HANDLE sensor) { return Gueltig(sensor) ? wartend : -1; }

std::int32_t GoIO_Sensor_ReadRawMeasurements(GOIO_SENSOR_HANDLE sensor, std::int32_t* werte, std::int32_t maxAnzahl)
{
    if (!Gueltig(sensor)) return -1;
    const int anzahl = wartend < maxAnzahl ? wartend : maxAnzahl;
    for (int i = 0; i < anzahl; ++i) werte[i] = 7 + i;
    wartend -= anzahl;
    return anzahl;
}

std::int32_t GoIO_Sensor_GetLatestRawMeasurement(GOIO_SENSOR_HANDLE sensor) { return Gueltig(sensor) ? 42 : 0; }
double GoIO_Sensor_ConvertToVoltage(GOIO_SENSOR_HANDLE sensor, std::int32_t rohwert)
{
    return Gueltig(sensor) ? rohwert * 0.25 : 0;
}

std::int32_t GoIO_Sensor_DDSMem_GetRecord(GOIO_SENSOR_HANDLE sensor, unsigned char* ziel)
{
    if (!Gueltig(sensor)) return -1;
    if (!recordBereit) {
        const float kuerzeste = 0.01f;
        std::memcpy(record + 44, &kuerzeste, sizeof kuerzeste);
        record[58] = 1;
        record[69] = 2;
        recordBereit = true;
    }
    std::memcpy(ziel, record, sizeof record);
    return 0;
}

std::int32_t GoIO_Sensor_DDSMem_SetAveraging(GOIO_SENSOR_HANDLE sensor, unsigned char mittelwert)
{
    return Gueltig(sensor) ? (record[43] = mittelwert, 0) : -1;
}
std::int32_t GoIO_Sensor_DDSMem_SetMinSamplePeriod(GOIO_SENSOR_HANDLE sensor, float sekunden)
{
    return Gueltig(sensor) ? (std::memcpy(record + 44, &sekunden, sizeof sekunden), 0) : -1;
}
std::int32_t GoIO_Sensor_DDSMem_SetCalibrationEquation(GOIO_SENSOR_HANDLE sensor, char gleichung)
{
    return Gueltig(sensor) ? (record[58] = static_cast<unsigned char>(gleichung), 0) : -1;
}
std::int32_t GoIO_Sensor_DDSMem_SetActiveCalPage(GOIO_SENSOR_HANDLE sensor, unsigned char seite)
{
    return Gueltig(sensor) ? (record[70] = seite, 0) : -1;
}

} // extern "C"

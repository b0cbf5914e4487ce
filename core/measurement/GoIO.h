#pragma once
// The functions of the USB interface library that the program calls, as the program calls them.
// They are declared here and never linked: the library backend finds them by name at run time
// (GoIOBibliothek.cpp), so the program starts and runs without the library installed.
//
// Conventions the program relies on: GoIO_Init is negative when the library cannot be used (another
// program holds it); GoIO_Sensor_Open gives 0 on failure; the other calls give 0 or a count on
// success and a negative value on failure (an unplugged device).

#include <cstdint>

extern "C" {

// An opened device; 0 is none.
typedef void* GOIO_SENSOR_HANDLE;

std::int32_t GoIO_Init();
std::int32_t GoIO_Uninit();
// The number of attached devices of that vendor and product; refreshes the list the next call reads.
std::int32_t GoIO_UpdateListOfAvailableDevices(std::int32_t vendorId, std::int32_t productId);
// The n-th device name of the last refresh into `name` (at most `laenge` bytes with the terminator).
std::int32_t GoIO_GetNthAvailableDeviceName(char* name, std::int32_t laenge, std::int32_t vendorId,
                                            std::int32_t productId, std::int32_t n);
GOIO_SENSOR_HANDLE GoIO_Sensor_Open(const char* name, std::int32_t vendorId, std::int32_t productId,
                                    std::int32_t striktePruefung);
std::int32_t GoIO_Sensor_Close(GOIO_SENSOR_HANDLE sensor);
std::int32_t GoIO_Sensor_SetMeasurementPeriod(GOIO_SENSOR_HANDLE sensor, double sekunden, std::int32_t timeoutMs);
// Sends command `befehl` with `parameterLaenge` parameter bytes; `antwortLaenge` holds the room of
// `antwort` on entry and the bytes received on return.
std::int32_t GoIO_Sensor_SendCmdAndGetResponse(GOIO_SENSOR_HANDLE sensor, unsigned char befehl,
                                               const void* parameter, std::int32_t parameterLaenge,
                                               void* antwort, std::int32_t* antwortLaenge, std::int32_t timeoutMs);
std::int32_t GoIO_Sensor_ClearIO(GOIO_SENSOR_HANDLE sensor);
std::int32_t GoIO_Sensor_GetNumMeasurementsAvailable(GOIO_SENSOR_HANDLE sensor);
// Moves up to `maxAnzahl` waiting measurements into `werte`; the number moved.
std::int32_t GoIO_Sensor_ReadRawMeasurements(GOIO_SENSOR_HANDLE sensor, std::int32_t* werte, std::int32_t maxAnzahl);
std::int32_t GoIO_Sensor_GetLatestRawMeasurement(GOIO_SENSOR_HANDLE sensor);
double GoIO_Sensor_ConvertToVoltage(GOIO_SENSOR_HANDLE sensor, std::int32_t rohwert);
// Fills the device's 176-byte sensor record.
std::int32_t GoIO_Sensor_DDSMem_GetRecord(GOIO_SENSOR_HANDLE sensor, unsigned char* record);
std::int32_t GoIO_Sensor_DDSMem_SetAveraging(GOIO_SENSOR_HANDLE sensor, unsigned char mittelwert);
std::int32_t GoIO_Sensor_DDSMem_SetMinSamplePeriod(GOIO_SENSOR_HANDLE sensor, float sekunden);
std::int32_t GoIO_Sensor_DDSMem_SetCalibrationEquation(GOIO_SENSOR_HANDLE sensor, char gleichung);
std::int32_t GoIO_Sensor_DDSMem_SetActiveCalPage(GOIO_SENSOR_HANDLE sensor, unsigned char seite);

} // extern "C"

namespace sim {

constexpr int GoIOVendorID = 2295;
constexpr int GoIONamenLaenge = 260;          // device name buffer, terminator included
constexpr int GoIORecordLaenge = 176;         // bytes of the sensor record
constexpr unsigned char GoIOBefehlStart = 24; // start measuring
constexpr unsigned char GoIOBefehlStopp = 25; // stop measuring
constexpr unsigned char GoIOBefehlPeriode = 28; // answer: the period in ms as a 32-bit integer
constexpr int GoIOTimeoutMs = 2000;

} // namespace sim

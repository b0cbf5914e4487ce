#pragma once
// The laser sensor library as the program uses it: the eleven calls it binds, as virtual
// operations, so that the library itself (TavolixBibliothek, linked with the program) and a
// scripted stand-in in the tests serve the same sensor code. Handles, codes and texts are those of
// tavolix.h: 0 success, negative codes for failures, the error text handed out by GetError.

#include <cstdint>
#include <string>

namespace sim {

class TTavolixSchnittstelle {
public:
    virtual ~TTavolixSchnittstelle() = default;
    virtual std::int32_t CreateSensorInstance(std::int32_t sensorTyp) = 0;
    virtual std::int32_t ReleaseSensorInstance(std::int32_t handle) = 0;
    virtual std::int32_t SetParameterString(std::int32_t handle, const char* name, const char* wert) = 0;
    virtual std::int32_t SetParameterInt(std::int32_t handle, const char* name, std::int32_t wert) = 0;
    virtual std::int32_t GetParameterInt(std::int32_t handle, const char* name, std::int32_t* wert) = 0;
    virtual std::int32_t GetParameterDouble(std::int32_t handle, const char* name, double* wert) = 0;
    virtual std::int32_t OpenSensor(std::int32_t handle) = 0;
    virtual std::int32_t CloseSensor(std::int32_t handle) = 0;
    virtual std::int32_t SensorCommand(std::int32_t handle) = 0;
    virtual std::int32_t Poll(std::int32_t handle, std::int32_t* rohwerte, double* werte, std::int32_t anzahl) = 0;
    virtual std::int32_t GetError(std::int32_t handle, char* text, std::uint32_t laenge) = 0;
};

// The library linked with the program.
TTavolixSchnittstelle& TavolixBibliothek();

// Room for an error text of the library with its terminator (TAVOLIX_ERROR_TEXT_SIZE).
inline constexpr std::uint32_t TavolixFehlertextGroesse = 1024;
// The pending error text of `handle` (GetError clears it).
std::string TavolixFehlertext(TTavolixSchnittstelle& bibliothek, std::int32_t handle);

} // namespace sim

#include "measurement/Tavolix.h"

#include <tavolix.h>

#include <array>

namespace sim {

namespace {

class TGelinkteBibliothek : public TTavolixSchnittstelle {
public:
    std::int32_t CreateSensorInstance(std::int32_t typ) override { return ::CreateSensorInstance(typ); }
    std::int32_t ReleaseSensorInstance(std::int32_t h) override { return ::ReleaseSensorInstance(h); }
    std::int32_t SetParameterString(std::int32_t h, const char* name, const char* wert) override
    {
        return ::SetParameterString(h, name, wert);
    }
    std::int32_t SetParameterInt(std::int32_t h, const char* name, std::int32_t wert) override
    {
        return ::SetParameterInt(h, name, wert);
    }
    std::int32_t GetParameterInt(std::int32_t h, const char* name, std::int32_t* wert) override
    {
        return ::GetParameterInt(h, name, wert);
    }
    std::int32_t GetParameterDouble(std::int32_t h, const char* name, double* wert) override
    {
        return ::GetParameterDouble(h, name, wert);
    }
    std::int32_t OpenSensor(std::int32_t h) override { return ::OpenSensor(h); }
    std::int32_t CloseSensor(std::int32_t h) override { return ::CloseSensor(h); }
    std::int32_t SensorCommand(std::int32_t h) override { return ::SensorCommand(h); }
    std::int32_t Poll(std::int32_t h, std::int32_t* roh, double* werte, std::int32_t anzahl) override
    {
        return ::Poll(h, roh, werte, anzahl);
    }
    std::int32_t GetError(std::int32_t h, char* text, std::uint32_t laenge) override { return ::GetError(h, text, laenge); }
};

static_assert(TavolixFehlertextGroesse == TAVOLIX_ERROR_TEXT_SIZE);

} // namespace

TTavolixSchnittstelle& TavolixBibliothek()
{
    static TGelinkteBibliothek bibliothek;
    return bibliothek;
}

std::string TavolixFehlertext(TTavolixSchnittstelle& bibliothek, std::int32_t handle)
{
    std::array<char, TavolixFehlertextGroesse> text{};
    bibliothek.GetError(handle, text.data(), static_cast<std::uint32_t>(text.size()));
    text.back() = '\0';
    return text.data();
}

} // namespace sim

#pragma once
// A scripted stand-in for the laser sensor library: it logs every call with its arguments, answers
// with the codes a test sets per call, and delivers values from a list. It also checks its
// caller: a call on a handle it never made, or after its release, counts as a Fehlgriff.

#include "measurement/Tavolix.h"

#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace messhilfen {

class TLaserAttrappe : public sim::TTavolixSchnittstelle {
public:
    std::vector<std::string> Protokoll;     // "OpenSensor", "S_Command=Laser_On", "SensorCommand", ...
    // The result of a call by its log entry ("OpenSensor": -2); a command's by "SensorCommand " and
    // its name ("SensorCommand Get_Info": -8).
    std::map<std::string, std::int32_t> Codes;
    std::string Fehlertext = "-2 (ERR_CANNOT_OPEN): At port 'COM4': no such device";
    int PollsOhneDaten = 0;                 // the first polls that find no value yet (-13)
    std::deque<double> Werte{1.5};          // the values polls deliver; the last one repeats
    std::int32_t SpeedAntwort = 0;
    double RangeAntwort = 10;
    int Fehlgriffe = 0;
    std::int32_t NaechsterHandle = 1;

    int Offen() const { return static_cast<int>(offen_.size()); }
    int Instanzen() const { return static_cast<int>(lebend_.size()); }
    // The log entries without the polls.
    std::vector<std::string> OhnePolls() const
    {
        std::vector<std::string> ohne;
        for (const auto& z : Protokoll)
            if (z != "Poll") ohne.push_back(z);
        return ohne;
    }

    std::int32_t CreateSensorInstance(std::int32_t typ) override
    {
        const std::int32_t code = Ergebnis("Create " + std::to_string(typ));
        if (code != 0) return 0;
        lebend_.insert(NaechsterHandle);
        return NaechsterHandle++;
    }
    std::int32_t ReleaseSensorInstance(std::int32_t h) override
    {
        Pruefen(h);
        offen_.erase(h);
        lebend_.erase(h);
        return Ergebnis("Release");
    }
    std::int32_t SetParameterString(std::int32_t h, const char* name, const char* wert) override
    {
        Pruefen(h);
        if (std::string(name) == "S_Command") befehl_ = wert;
        return Ergebnis(std::string(name) + "=" + wert);
    }
    std::int32_t SetParameterInt(std::int32_t h, const char* name, std::int32_t wert) override
    {
        Pruefen(h);
        return Ergebnis(std::string(name) + "=" + std::to_string(wert));
    }
    std::int32_t GetParameterInt(std::int32_t h, const char* name, std::int32_t* wert) override
    {
        Pruefen(h);
        *wert = SpeedAntwort;
        return Ergebnis(std::string("?") + name);
    }
    std::int32_t GetParameterDouble(std::int32_t h, const char* name, double* wert) override
    {
        Pruefen(h);
        *wert = RangeAntwort;
        return Ergebnis(std::string("?") + name);
    }
    std::int32_t OpenSensor(std::int32_t h) override
    {
        Pruefen(h);
        const std::int32_t code = Ergebnis("OpenSensor");
        if (code == 0) offen_.insert(h);
        return code;
    }
    std::int32_t CloseSensor(std::int32_t h) override
    {
        Pruefen(h);
        offen_.erase(h);
        return Ergebnis("CloseSensor");
    }
    std::int32_t SensorCommand(std::int32_t h) override
    {
        Pruefen(h);
        const std::int32_t code = Ergebnis("SensorCommand");
        auto it = Codes.find("SensorCommand " + befehl_);
        return it == Codes.end() ? code : it->second;
    }
    std::int32_t Poll(std::int32_t h, std::int32_t* roh, double* werte, std::int32_t anzahl) override
    {
        Pruefen(h);
        Protokoll.push_back("Poll");
        // The library writes one raw value and one scaled value per requested value.
        if (!roh || !werte || anzahl != 1 || !offen_.count(h)) ++Fehlgriffe;
        if (auto it = Codes.find("Poll"); it != Codes.end() && it->second != 0) return it->second;
        if (PollsOhneDaten > 0) {
            --PollsOhneDaten;
            return -13;
        }
        *werte = Werte.front();
        if (Werte.size() > 1) Werte.pop_front();
        if (roh) *roh = 4711;
        return 0;
    }
    std::int32_t GetError(std::int32_t h, char* text, std::uint32_t laenge) override
    {
        Pruefen(h);
        Protokoll.push_back("GetError");
        std::memset(text, 0, laenge);
        std::strncpy(text, Fehlertext.c_str(), laenge - 1);
        return -2;
    }

private:
    std::int32_t Ergebnis(const std::string& eintrag)
    {
        Protokoll.push_back(eintrag);
        auto it = Codes.find(eintrag);
        return it == Codes.end() ? 0 : it->second;
    }
    void Pruefen(std::int32_t h)
    {
        if (!lebend_.count(h)) ++Fehlgriffe;
    }

    std::set<std::int32_t> lebend_, offen_;
    std::string befehl_;
};

} // namespace messhilfen

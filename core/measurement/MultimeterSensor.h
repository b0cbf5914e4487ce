#pragma once
// Digital multimeters that send their display contents continuously: VC820 and VC840 in one frame
// family, VC920, VC940 and VC960 in another.

#include "measurement/Sensor.h"

#include <string>

namespace sim {

class TMultimeterSensor : public TCommSensor {
public:
    TMultimeterSensor(const std::string& portName, const std::string& multiMeterName, TMessUmgebung* umgebung = nullptr);

    std::string MultiMeterName;
    long double MultimeterWert = 0;

    void Initialisieren() override;
    // A reading per step, not smoothed, paced by period - InitDauer.
    void Messreihe(int& periode, int& dauer) override;
    void Speichern(std::vector<std::string>& zeilen) const override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;
};

class TVCMultimeterSensor : public TMultimeterSensor {
public:
    // A known model sets its line (2400 baud, 8N1, RTS cleared, DTR set) at once, so that the
    // first transfer of the port already reads at the instrument's rate.
    TVCMultimeterSensor(const std::string& portName, const std::string& multiMeterName, TMessUmgebung* umgebung = nullptr);

    std::string Empfangspuffer;       // bytes received and not yet consumed
    long double VCWert = 0;           // the last decoded display value; kept across Initialisieren

    // Empties the buffer and sets the model's type number and line settings again.
    void Initialisieren() override;

protected:
    // Processes messages and appends what the port has to the buffer.
    void Empfangen();

private:
    void ModellEinstellen();
};

// Reads the newest complete frame of the VC820/VC840 family; VCWert stays without one.
class TVC8X0MultimeterSensor : public TVCMultimeterSensor {
public:
    using TVCMultimeterSensor::TVCMultimeterSensor;
    long double Messen() override;
};

// Reads the newest complete frame of the VC920/VC940/VC960 family; VCWert stays without one.
class TVC9X0MultimeterSensor : public TVCMultimeterSensor {
public:
    using TVCMultimeterSensor::TVCMultimeterSensor;
    long double Messen() override;
};

} // namespace sim

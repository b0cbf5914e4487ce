#pragma once
// Digital multimeters that send their display contents continuously: VC820 and VC840 in one frame
// family, VC920, VC940 and VC960 in another.

#include "measurement/Sensor.h"
#include "measurement/VCRahmen.h"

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
    // What the newest frame showed; VCWert stays the last number when that was none.
    TVCAnzeige Anzeige = TVCAnzeige::KeinRahmen;

    // Empties the buffer and sets the model's type number and line settings again.
    void Initialisieren() override;

protected:
    // Processes messages, appends what the port has to the buffer, decodes the newest frame with
    // `decodieren` and drops what it consumed. The result is VCWert.
    long double Empfangen(TVCErgebnis (*decodieren)(std::string_view));
    // A reading taken while the display showed no number ("0L" or blank) is marked in the memo:
    // its value is the last number before.
    std::string MemoVermerk() const override;
    void LeitungEinstellen() override { ModellEinstellen(); }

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

#pragma once
// A microcontroller board that answers a query text with "...=number".

#include "measurement/Sensor.h"

#include <string>

namespace sim {

// The number in a board's answer: what follows the first `equals` (of any length), from its first
// character on while digits, points, commas and minus signs come (a minus that ends the answer is
// not taken); "." and "," are both decimal marks. Raises "Sensor:<answer> enthält keinen
// \"Equals-Wert\"" without `equals`, and the conversion error for an empty or malformed number.
long double MicroControllerWert(const std::string& antwort, const std::string& equals);

class TMicroControllerSensor : public TCommSensor {
public:
    // CommSensorTyp 1; the port runs at 38400 baud.
    explicit TMicroControllerSensor(const std::string& portName, TMessUmgebung* umgebung = nullptr);

    std::string InitStr = "0:VAL 10?";
    std::string Query = "10?";
    std::string EqualsStr = "=";

    // The one reading of the initialisation sends InitStr instead of Query. Raises "Sensor auf
    // <port> hat keinen Init-, Query- oder Equals-String." when one of the three is empty.
    void Initialisieren() override;
    // Writes Query + CR LF and reads the answer at once; raises "<port> antwortet nicht" when
    // there is none.
    long double Messen() override;
    // Per step: query, 100 ms, answer into the ring, then Wert (a second query) into the list.
    void Messreihe(int& periode, int& dauer) override;
    void Speichern(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;
    std::string Beschreiben() const override;

protected:
    void LeitungEinstellen() override;

private:
    void Abfragen();
};

} // namespace sim

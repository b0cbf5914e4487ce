#pragma once
// The serial sensor block (type 16, "CommSensor"): a state block without inputs whose output is
// one reading of a serial instrument per step. Two boxes choose the port and the instrument; the
// sensor exists once both are chosen (or the model file names them).
//
// Only a run that ends with Abschliessen starts the sensor (its Init at the fresh start); the
// Debug box's initialisation and the equations listing leave the device alone. The port is
// transferred by the circuit's TMessgeraete before the blocks' Init and closed at the run's end;
// a laser sensor is switched off in Beenden.

#include "measurement/Auswahlbox.h"
#include "measurement/Messgeraete.h"
#include "measurement/Sensor.h"
#include "measurement/Sensorstand.h"
#include "model/Element.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

class TCommElement : public TSynchronElement, public TSensorblock, public TSensorwahl {
public:
    TCommElement(int x, int y, const std::string& bezeichner);
    ~TCommElement() override;

    TAuswahlbox CommNamenCB;          // the system's serial ports (any device path may be typed)
    TAuswahlbox CommSensorTypCB;      // "neu", "microCt", "VC820" .. "VC960", "LaskoC"
    std::unique_ptr<TCommSensor> CommSensor;

    // The instruments of the type box.
    static const std::vector<std::string>& Sensortypen();

    // The sensor for a port text and a type text; nothing unless both are non-empty. The old
    // sensor goes first (a port no other sensor holds goes with it), the new one takes the port.
    void SensorWaehlen(const std::string& port, const std::string& typ);
    // The port box's entries read anew from the system.
    void PortsAuffrischen();

    // At the fresh start of a run: the sensor's initialisation, A[1] its first reading. Raises
    // "Sensor von <id> nicht gewählt" without a sensor.
    void Init() override;
    // One reading per step (smoothed as set).
    void down() override;
    // A laser sensor is switched off.
    void Beenden() override;
    int Zeitbedarf() const override;
    void Resizing() override;

    // The base rows, then the sensor's.
    void GetEigenschaften(TEigenschaften& editor) const override;
    // The base; then the sensor's, whose failure is told and makes the result false.
    bool SetEigenschaften(const TEigenschaften& editor) override;
    void Store(std::vector<std::string>& zeilen) const override;
    // "commSensorTyp" picks the sensor (as CommSensorErzeugen), on the port "commName"; its other
    // children are read as far as they can be (a bad one leaves the rest at their defaults).
    void Laden(const TGespeicherteKinder& kinder) override;
    void Ausgeben(TGleichungsListe& liste) override;
    void Eingefuegt() override;

    // TSensorblock
    void GeraeteAnwenden() override;
    TCommPort* Leitung() const override { return CommSensor ? CommSensor->Port : nullptr; }
    // TSensorwahl
    TSensorstand Stand() const override;
    void StandSetzen(const TSensorstand& stand) override;

private:
    TMessUmgebung* Umgebung() const;
    TTavolixSchnittstelle* Laserbibliothek() const;
    void SensorAusKindern(const TGespeicherteKinder& kinder);

    bool gestartet_ = false;          // the run's Init started the sensor
};

} // namespace sim

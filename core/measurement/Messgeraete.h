#pragma once
// What the sensor blocks of a circuit measure with: the environment their sensors run in, the
// USB device list and the laser sensor library they use, and the serial ports of their sensors,
// opened at the start of a run and closed at its end. A part of the circuit's document, made by
// the first sensor block that joins it.
//
// The environment of the blocks' sensors processes no window messages: a reading happens in the
// middle of a step, where the run loop cannot take a user action (a deleted block, a second
// Start); the loop itself processes them between steps. Messages go to the circuit's user.

#include "measurement/Messumgebung.h"
#include "model/Schaltung.h"
#include "model/Teile.h"

#include <string>
#include <vector>

namespace sim {

class TCommPort;
class TGoIOGeraete;
class TTavolixSchnittstelle;

// A block whose sensor lives in the part's environment.
class TSensorblock {
public:
    virtual ~TSensorblock() = default;
    // The part's environment, device list or library changed: the sensor takes them.
    virtual void GeraeteAnwenden() = 0;
    // The serial port the block's sensor holds, or none.
    virtual TCommPort* Leitung() const { return nullptr; }
};

class TMessgeraete : public TTeil, public TSchaltungsbeobachter {
public:
    explicit TMessgeraete(TSchaltung& schaltung);

    // The blocks' environment: real clock and sleep, no message processing, messages told
    // through the circuit. Tests give one of their own (none: the blocks' again).
    TMessUmgebung& Umgebung() { return *umgebung_; }
    void UmgebungSetzen(TMessUmgebung* umgebung);
    // The USB devices to choose from (none: the program's, GoIOGeraeteStandard).
    TGoIOGeraete& UsbGeraete();
    void UsbGeraeteSetzen(TGoIOGeraete* geraete);
    // The laser sensor library (none: the linked one).
    TTavolixSchnittstelle& Laserbibliothek();
    void LaserbibliothekSetzen(TTavolixSchnittstelle* bibliothek);

    // At the start of a run that ends with Abschliessen: every port a sensor block of the circuit
    // holds is transferred (opened and configured), each once, in circuit order. At its end those
    // ports are closed. A failure raises (the run ends, and the ports opened so far are closed).
    void SeriellePortsOeffnen() override;
    void SeriellePortsSchliessen() override;

private:
    class TBlockUmgebung : public TMessUmgebung {
    public:
        explicit TBlockUmgebung(TSchaltung& schaltung) : schaltung_(schaltung) {}
        void Meldung(const std::string& text) override;

    private:
        TSchaltung& schaltung_;
    };
    void Anwenden();

    TSchaltung& schaltung_;
    TBlockUmgebung blockUmgebung_;
    TMessUmgebung* umgebung_;
    TGoIOGeraete* usbGeraete_ = nullptr;
    TTavolixSchnittstelle* laserbibliothek_ = nullptr;
    std::vector<std::string> offen_;              // the ports opened by this run, by name
};

TMessgeraete& Messgeraete(TSchaltung& schaltung);

} // namespace sim

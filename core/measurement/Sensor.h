#pragma once
// The measuring instruments: TSensor takes single readings, smooths them over the last few and
// runs a timed series; TCommSensor adds the shared serial port and the pacing of a series.

#include "measurement/Messumgebung.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class TCommPort;
class TEigenschaften;
class TGespeicherteKinder;

class TSensor {
public:
    // Without an environment the sensor uses the real clock and sleep (StandardMessUmgebung).
    explicit TSensor(TMessUmgebung* umgebung = nullptr);
    virtual ~TSensor() = default;
    TSensor(const TSensor&) = delete;
    TSensor& operator=(const TSensor&) = delete;

    int GlaettungsTyp = 0;            // 0 none, 1 arithmetic mean, other: median
    int GlaettungsLaenge = 1;         // readings smoothed over; takes effect in Initialisieren
    std::vector<long double> Werte;   // the ring of the last readings
    int Position = 0;                 // the slot the next reading overwrites
    std::vector<std::string> Liste;   // the readings of the last series
    long double LetzterWert = 0;      // the reading Initialisieren took
    std::vector<long double> Sortierfeld;

    // Empties Liste, sizes the ring (at least one slot), takes one reading and fills the ring with it.
    virtual void Initialisieren();
    // One raw reading; the base has none and returns 0.
    virtual long double Messen();
    // A reading, stored in the ring, and the smoothed value.
    virtual long double Wert();
    // A series, period and duration in ms; the base only empties Liste.
    virtual void Messreihe(int& periode, int& dauer);
    // Model file children "glaettungsTyp", "glaettungsLaenge".
    virtual void Speichern(std::vector<std::string>& zeilen) const;
    // Reads back every key of Speichern that is present; raises the conversion error of a bad one.
    virtual void Laden(const TGespeicherteKinder& kinder);
    virtual void GetEigenschaften(TEigenschaften& editor) const;
    virtual bool SetEigenschaften(const TEigenschaften& editor);

    void UmgebungSetzen(TMessUmgebung* umgebung);
    TMessUmgebung& Umgebung() const { return *umgebung_; }

protected:
    // Stores a reading in the ring (slot 0 without smoothing).
    void Speichere(long double messwert);
    // The smoothed value of the ring.
    long double Geglaettet();

private:
    TMessUmgebung* umgebung_;
};

class TCommSensor : public TSensor {
public:
    // Takes the shared port of that name (none for an empty name).
    explicit TCommSensor(const std::string& portName, TMessUmgebung* umgebung = nullptr);
    // Releases its port (which closes with its last reference).
    ~TCommSensor() override;

    int CommSensorTyp = 0;            // 0 plain, 1 microcontroller, 820 .. 960 multimeters, 1000 + n laser
    TCommPort* Port = nullptr;
    int InitDauer = 0;                // ms the last Initialisieren took: the cost of one reading

    // The port's name, or the sensor's own port text when it has no port.
    std::string PortName() const;

    // Times the inherited Initialisieren on the environment's clock.
    void Initialisieren() override;
    // Processes messages; a plain serial sensor has no protocol and reads 0.
    long double Messen() override;
    // Empties Liste and clears MessAbbruch.
    void Messreihe(int& periode, int& dauer) override;
    void Speichern(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;

    // Takes the port of the new name and releases the one held before (none for an empty name).
    // A port the sensor holds alone was made anew with the defaults: it gets the sensor's line.
    virtual void SetCommName(const std::string& name);
    // The sensor's part of the model description; lines end in "\n".
    virtual std::string Beschreiben() const;
    // Releases the port without taking another.
    void PortLoslassen();

protected:
    // The port text of a sensor that drives its line itself (no TCommPort).
    virtual std::string EigenerPortName() const { return {}; }
    // Sets the line settings the instrument needs on the held port (the board's 38400 baud, a
    // multimeter's 2400 baud); a plain sensor needs none.
    virtual void LeitungEinstellen() {}
    // The held port; raises "<name> kann nicht geöffnet werden" without one.
    TCommPort& Leitung() const;
    // What the memo line of a series adds after the value of the reading just taken.
    virtual std::string MemoVermerk() const { return {}; }
    // The readings of a series: count = duration / period rounded; each reading (from `lesung`)
    // goes as text to Liste and, with its MemoVermerk, to the memo; then messages, then the pause
    // of period - InitDauer.
    // Ends early when MessAbbruch is set or `lesung` gives no value. A period of 0 ms is refused
    // with a message.
    void Reihe(int periode, int dauer, const std::function<std::optional<long double>()>& lesung);
};

// Readings of a series: duration / period rounded to nearest (ties to even). Raises
// "Die Mess-Periode 0 ms ist nicht möglich." for a zero period.
int Messanzahl(int periode, int dauer);

} // namespace sim

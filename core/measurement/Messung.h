#pragma once
// The work of the measuring window "Messen", without the window: the interface chosen, the lists
// of ports and USB devices, the sensor of each interface, and the timed series whose values
// become the lines of a function data file. The window shows it and hands over the user's
// actions; the series reaches the user through the window's environment (messages processed
// between readings, each value appended to the memo, message boxes).
//
// While a series runs (the environment processes messages, so the user can act meanwhile) no
// sensor is replaced or destroyed: choices are refused, and closing the window only stops the
// series and lets the sensors go once it has returned.

#include "measurement/GoIOGeraete.h"
#include "measurement/Messkurve.h"
#include "measurement/Sensor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sim {

class TGoIOGeraete;
class TTavolixSchnittstelle;
class TZahlenfeld;

class TMessung {
public:
    explicit TMessung(TMessUmgebung& umgebung);
    ~TMessung();
    TMessung(const TMessung&) = delete;
    TMessung& operator=(const TMessung&) = delete;

    // The USB devices and the laser library the window's sensors use (none: the program's).
    void UsbGeraeteSetzen(TGoIOGeraete* geraete) { usbGeraete_ = geraete; }
    void LaserbibliothekSetzen(TTavolixSchnittstelle* bibliothek) { laserbibliothek_ = bibliothek; }

    // The instruments of the serial interface's box: "ctLab", "VC820" .. "VC960", "LaskoC".
    static const std::vector<std::string>& Sensortypen();

    static constexpr int Seriell = 0, Usb = 1;
    int Schnittstelle = -1;               // none chosen yet
    std::vector<std::string> PortNamen;   // the serial ports of the system
    std::vector<std::string> Geraete;     // the attached USB devices
    std::string PortText, TypText;        // the serial choice
    int GeraetIndex = -1;                 // the USB choice
    std::string PeriodeText;              // the chosen device's period in seconds; "" when unknown

    // The interface chosen (a click on the radio group), then Anzeigen. Refused during a series.
    void SchnittstelleWaehlen(int index);
    // The window is shown: the lists of the chosen interface are filled anew. USB: the first
    // device is chosen ("Es wurden keine GoIO-Sensoren erkannt." when there is none). A serial
    // choice whose sensor went with the closed window is made again.
    void Anzeigen();
    // The serial sensor for a port and a type text; nothing unless both are non-empty.
    void SerielleWahl(const std::string& port, const std::string& typ);
    // The USB device of the list entry: its sensor is opened to ask the period it measures at
    // (PeriodeText, which the period field then shows), and closed again. A failure is told.
    void GeraetWaehlen(int index);
    // The sensor of the chosen interface ("Eigenschaften"), or none.
    TSensor* Sensor() const;
    bool Laeuft() const { return laeuft_; }

    // A series with the period and duration of the two fields (seconds, "," taken as "."). The
    // lines of the memo after it: "xMin=0", "xMax=" + (n - 1) * period, then one value per line;
    // with fewer than 2 values a message and no header. Raises: no sensor ("Kein Sensor
    // gewählt"), a bad field, a period under 1 ms or a duration shorter than the period, and the
    // failures of the series (the ports are closed and a laser switched off in any case).
    std::vector<std::string> Messreihe(TZahlenfeld& periode, TZahlenfeld& dauer);
    // The start button released during a series: it ends after its current reading.
    void Anhalten();
    // The window closes: the sensors go, at once or once the running series has returned.
    void Schliessen();

    // The values of the last or the running series over time, for the live curve.
    TMesskurve Kurve;
    // Told before a sensor of the window goes (the properties window lets go of it).
    std::function<void(const TSensor&)> SensorGeht;

private:
    // The window's environment, with every memo line also read into the curve.
    class TReihenUmgebung : public TMessUmgebung {
    public:
        TReihenUmgebung(TMessUmgebung& fenster, TMesskurve& kurve) : fenster_(fenster), kurve_(kurve) {}
        void NachrichtenVerarbeiten() override { fenster_.NachrichtenVerarbeiten(); }
        void Schlafen(int ms) override { fenster_.Schlafen(ms); }
        std::int64_t Uhr() override { return fenster_.Uhr(); }
        void MemoZeile(const std::string& zeile) override;
        void Meldung(const std::string& text) override { fenster_.Meldung(text); }
        TMessUmgebung& Fenster() { return fenster_; }

    private:
        TMessUmgebung& fenster_;
        TMesskurve& kurve_;
    };

    TGoIOGeraete& UsbGeraete() const;
    void SensorenFreigeben();
    template <class T> void Freigeben(std::unique_ptr<T>& sensor)
    {
        if (sensor && SensorGeht) SensorGeht(*sensor);
        sensor.reset();
    }
    std::vector<std::string> SerielleReihe(int& periode, int& dauer);

    TReihenUmgebung umgebung_;
    TGoIOGeraete* usbGeraete_ = nullptr;
    TTavolixSchnittstelle* laserbibliothek_ = nullptr;
    std::unique_ptr<TCommSensor> commSensor_;
    std::unique_ptr<TGoIOSensor> goioSensor_;
    std::vector<TGoIOEintrag> eintraege_;  // the USB list's entries
    bool laeuft_ = false;
    bool schliessen_ = false;             // closed during the series
};

} // namespace sim

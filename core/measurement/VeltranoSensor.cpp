#include "measurement/VeltranoSensor.h"

#include "base/Fehler.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "measurement/CommPort.h"
#include "measurement/Portliste.h"
#include "model/Eigenschaften.h"
#include "model/Gespeichert.h"

namespace sim {

namespace {

constexpr std::int32_t KeineDaten = -13;  // Poll: no value has arrived yet
constexpr int WarteScheibe = 10;          // ms between two polls while waiting for the first value

// The line a model of that number runs at, as the sensor shows and stores it.
void LeitungNachModell(TVeltranoSensor& s)
{
    switch (s.SensorNr) {
    case 1:
    case 19: s.Baudrate = 38400; break;
    case 5: s.Baudrate = 691500; break;
    case 20: s.Baudrate = 9600; break;
    default: s.Baudrate = 115200;
    }
    s.StopBits = s.SensorNr == 8 || s.SensorNr == 9 ? 2 : 0;
    s.Parity = s.SensorNr == 19 ? 2 : 0;
    s.ByteSize = s.SensorNr == 19 ? 7 : 8;
}

} // namespace

TVeltranoSensor::TVeltranoSensor(const std::string& portName, int sensorNr, TMessUmgebung* umgebung,
                                 TTavolixSchnittstelle* bibliothek)
    : TCommSensor("", umgebung), KommName(portName), bibliothek_(bibliothek ? bibliothek : &TavolixBibliothek())
{
    if (PortSuchen(portName)) {
        PortPruefen(portName);
        return;
    }
    SensorNr = sensorNr;
    CommSensorTyp = 1000 + sensorNr;
    LeitungNachModell(*this);
}

TVeltranoSensor::~TVeltranoSensor()
{
    if (Handle) bibliothek_->ReleaseSensorInstance(Handle);
}

void TVeltranoSensor::BibliothekSetzen(TTavolixSchnittstelle* bibliothek)
{
    TTavolixSchnittstelle* neu = bibliothek ? bibliothek : &TavolixBibliothek();
    if (neu == bibliothek_) return;
    // An instance belongs to the library that made it.
    if (Handle) bibliothek_->ReleaseSensorInstance(Handle);
    Handle = 0;
    offen_ = false;
    bibliothek_ = neu;
}

// The same port table as the serial sensors': a serial sensor on the port holds its line.
void TVeltranoSensor::PortPruefen(const std::string& name)
{
    if (PortSuchen(name)) Umgebung().Meldung("Veltrano-Sensor: " + name + " bereits belegt");
}

void TVeltranoSensor::SetCommName(const std::string& name)
{
    if (name != KommName) InfoVergessen();
    KommName = name;
    PortPruefen(name);
}

std::string TVeltranoSensor::Fehlertext(const std::string& was)
{
    return "Error in " + was + "\n" + "\r" + TavolixFehlertext(*bibliothek_, Handle);
}

std::int32_t TVeltranoSensor::Befehl(const char* befehl, const char* name, std::int32_t wert)
{
    bibliothek_->SetParameterString(Handle, "S_Command", befehl);
    if (name) bibliothek_->SetParameterInt(Handle, name, wert);
    return bibliothek_->SensorCommand(Handle);
}

void TVeltranoSensor::InfoMerken()
{
    std::int32_t speed = 0;
    double range = 0;
    if (bibliothek_->GetParameterInt(Handle, "SA_Speed", &speed) != 0 ||
        bibliothek_->GetParameterDouble(Handle, "SA_Range", &range) != 0)
        return;
    info_ = TInfo{std::to_string(speed), ZahlAlsText(range)};
}

void TVeltranoSensor::Oeffnen()
{
    if (Handle) {
        offen_ = false;
        if (bibliothek_->CloseSensor(Handle) != 0) throw EFehler(Fehlertext("Veltrano-Sensor: CloseSensor"));
        if (bibliothek_->ReleaseSensorInstance(Handle) != 0) throw EFehler(Fehlertext("Veltrano-Sensor: ReleaseSensorInstance"));
        Handle = 0;
    }
    Handle = bibliothek_->CreateSensorInstance(SensorNr);
    if (!Handle) throw EFehler("Veltrano-Sensor: Cannot create driver instance");
    if (bibliothek_->SetParameterString(Handle, "IP_Interface", "RS232") != 0)
        throw EFehler("SetParameterString (IP_Interface, RS232)");
    // A COM name of a model file stands for a device of this system, as for the serial sensors.
    if (bibliothek_->SetParameterString(Handle, "IP_Port", GeraetePfad(KommName).c_str()) != 0)
        throw EFehler("SetParameterString (IP_Port)");
    if (bibliothek_->OpenSensor(Handle) != 0) throw EFehler(Fehlertext("Open Veltrano-Sensor"));
    offen_ = true;
    if (Befehl("Get_Info") == 0) InfoMerken();
    Befehl("Laser_On");
    if (Befehl("Set_OutputType", "SP_OutputType", 1) != 0) throw EFehler(Fehlertext("SetParameterInt SP_OutputType"));
}

bool TVeltranoSensor::AufErstenWertWarten()
{
    std::int32_t roh = 0;
    double wert = 0;
    const std::int64_t beginn = Umgebung().Uhr();
    for (;;) {
        const std::int32_t ergebnis = bibliothek_->Poll(Handle, &roh, &wert, 1);
        if (ergebnis == 0) return true;
        if (ergebnis != KeineDaten || Umgebung().Uhr() - beginn >= ErsterWertFrist) return false;
        Umgebung().Schlafen(WarteScheibe);
    }
}

void TVeltranoSensor::Initialisieren()
{
    Oeffnen();
    // Right after the open the sensor has sent nothing yet: that is no measured 0.
    if (!AufErstenWertWarten()) throw EFehler(Fehlertext("Poll Veltrano-Sensor Error (RS232)"));
    TCommSensor::Initialisieren();
}

long double TVeltranoSensor::Messen()
{
    Umgebung().NachrichtenVerarbeiten();
    std::int32_t roh = 0;
    double wert = 0;
    if (Handle && bibliothek_->Poll(Handle, &roh, &wert, 1) == 0) PollWert = wert;
    return PollWert;
}

void TVeltranoSensor::Messreihe(int& periode, int& dauer)
{
    TCommSensor::Messreihe(periode, dauer);
    Messanzahl(periode, dauer); // a period of 0 ms is refused before the sensor is asked
    if (!AufErstenWertWarten()) {
        Umgebung().Meldung(Fehlertext("Poll Veltrano-Sensor Error (RS232)"));
        return;
    }
    Reihe(periode, dauer, [this]() -> std::optional<long double> {
        std::int32_t roh = 0;
        double wert = 0;
        if (bibliothek_->Poll(Handle, &roh, &wert, 1) != 0) {
            Umgebung().Meldung(Fehlertext("Poll Veltrano-Sensor Error (RS232)"));
            return std::nullopt;
        }
        PollWert = wert;
        Speichere(wert);
        return Wert();
    });
}

void TVeltranoSensor::Abschalten()
{
    if (!Handle || !offen_) return;
    Befehl("Laser_Off");
    Befehl("Set_OutputType", "SP_OutputType", 0);
    bibliothek_->CloseSensor(Handle);
    offen_ = false;
}

void TVeltranoSensor::Speichern(std::vector<std::string>& zeilen) const
{
    zeilen.push_back(KindZeile("commName", KommName));
    zeilen.push_back(KindZeile("kqSensorNr", std::to_string(SensorNr)));
    zeilen.push_back(KindZeile("baudrate", std::to_string(Baudrate)));
    zeilen.push_back(KindZeile("stopBits", std::to_string(StopBits)));
    zeilen.push_back(KindZeile("parity", std::to_string(Parity)));
    zeilen.push_back(KindZeile("byteSize", std::to_string(ByteSize)));
    TCommSensor::Speichern(zeilen);
}

void TVeltranoSensor::Laden(const TGespeicherteKinder& kinder)
{
    TCommSensor::Laden(kinder);
    if (kinder.Hat("kqSensorNr")) SensorNr = StrAlsGanzzahl(kinder.Text("kqSensorNr"));
    if (kinder.Hat("commName")) KommName = kinder.Text("commName");
    if (kinder.Hat("baudrate")) Baudrate = StrAlsGanzzahl(kinder.Text("baudrate"));
    if (kinder.Hat("parity")) Parity = StrAlsGanzzahl(kinder.Text("parity"));
    if (kinder.Hat("stopBits")) StopBits = StrAlsGanzzahl(kinder.Text("stopBits"));
    InfoVergessen();
}

void TVeltranoSensor::GetEigenschaften(TEigenschaften& editor) const
{
    editor.Schreiben("kqSensorNr", std::to_string(SensorNr));
    editor.Schreiben("commName", KommName);
    editor.Schreiben("baudrate", std::to_string(Baudrate));
    editor.Auswahl("baudrate", Baudraten());
    editor.Schreiben("stopbits", StopbitsAlsText(StopBits));
    editor.Auswahl("stopbits", StopbitTexte());
    editor.Schreiben("parity", ParitaetAlsText(Parity));
    editor.Auswahl("parity", ParitaetsTexte());
    TCommSensor::GetEigenschaften(editor);
    if (!offen_ && !gefragt_) {
        gefragt_ = true;
        // The look at the device re-creates the instance, as the start of a run does; a sensor
        // in use by a run or a series is left alone.
        auto& sensor = const_cast<TVeltranoSensor&>(*this);
        try {
            sensor.Oeffnen();
        } catch (const std::exception& fehler) {
            Umgebung().Meldung(fehler.what());
        }
        sensor.Abschalten();
    }
    if (!info_) return;
    editor.Schreiben("speed", info_->Speed);
    editor.Schreiben("range", info_->Range);
}

bool TVeltranoSensor::SetEigenschaften(const TEigenschaften& editor)
{
    const std::string name = editor.Lesen("commName");
    if (name != KommName) SetCommName(name);
    const int nummer = StrAlsGanzzahl(editor.Lesen("kqSensorNr"));
    if (nummer != SensorNr) InfoVergessen();
    SensorNr = nummer;
    Baudrate = StrAlsGanzzahl(editor.Lesen("baudrate"));
    StopBits = StopbitsAusText(editor.Lesen("stopbits"));
    Parity = ParitaetAusText(editor.Lesen("parity"));
    return TCommSensor::SetEigenschaften(editor);
}

} // namespace sim

#include "measurement/MicroControllerSensor.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Umwandlung.h"
#include "measurement/CommPort.h"
#include "model/Eigenschaften.h"
#include "model/Gespeichert.h"

namespace sim {

long double MicroControllerWert(const std::string& antwort, const std::string& equals)
{
    const std::size_t fund = equals.empty() ? std::string::npos : antwort.find(equals);
    if (fund == std::string::npos) throw EFehler("Sensor:" + antwort + " enthält keinen \"Equals-Wert\"");
    const std::string rest = antwort.substr(fund + equals.size());
    std::string zahl;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '-' && i + 1 == rest.size()) break;
        if ((c >= '0' && c <= '9') || c == '-') zahl += c;
        else if (c == '.' || c == ',') zahl += '.';
        else break;
    }
    return StrAlsZahl(zahl);
}

TMicroControllerSensor::TMicroControllerSensor(const std::string& portName, TMessUmgebung* umgebung)
    : TCommSensor(portName, umgebung)
{
    CommSensorTyp = 1;
    LeitungEinstellen();
}

void TMicroControllerSensor::LeitungEinstellen()
{
    if (Port) Port->DCB.BaudRate = 38400;
}

void TMicroControllerSensor::Initialisieren()
{
    if (InitStr.empty() || Query.empty() || EqualsStr.empty())
        throw EFehler("Sensor auf " + PortName() + " hat keinen Init-, Query- oder Equals-String.");
    const std::string query = Query;
    Query = InitStr;
    try {
        TCommSensor::Initialisieren();
    } catch (...) {
        Query = query;
        throw;
    }
    Query = query;
}

void TMicroControllerSensor::Abfragen() { Leitung().Schreiben(Query + "\r\n"); }

long double TMicroControllerSensor::Messen()
{
    Umgebung().NachrichtenVerarbeiten();
    Abfragen();
    const std::string antwort = Leitung().Lesen();
    if (antwort.empty()) throw EFehler(PortName() + " antwortet nicht");
    return MicroControllerWert(antwort, EqualsStr);
}

void TMicroControllerSensor::Messreihe(int& periode, int& dauer)
{
    TCommSensor::Messreihe(periode, dauer);
    Reihe(periode, dauer, [this] {
        Abfragen();
        Umgebung().Schlafen(100);
        Speichere(MicroControllerWert(Leitung().Lesen(), EqualsStr));
        return Wert();
    });
}

void TMicroControllerSensor::Speichern(std::vector<std::string>& zeilen) const
{
    TCommSensor::Speichern(zeilen);
    zeilen.push_back(KindZeile("initstr", VergleichszeichenAlsWorte(InitStr)));
    zeilen.push_back(KindZeile("query", VergleichszeichenAlsWorte(Query)));
    zeilen.push_back(KindZeile("equals", VergleichszeichenAlsWorte(EqualsStr)));
}

void TMicroControllerSensor::Laden(const TGespeicherteKinder& kinder)
{
    TCommSensor::Laden(kinder);
    if (kinder.Hat("equals")) EqualsStr = WorteAlsVergleichszeichen(kinder.Text("equals"));
    if (kinder.Hat("initstr")) InitStr = WorteAlsVergleichszeichen(kinder.Text("initstr"));
    if (kinder.Hat("query")) Query = WorteAlsVergleichszeichen(kinder.Text("query"));
}

void TMicroControllerSensor::GetEigenschaften(TEigenschaften& editor) const
{
    TCommSensor::GetEigenschaften(editor);
    editor.Schreiben("initstr", InitStr);
    editor.Schreiben("query", Query);
    editor.Schreiben("equals", EqualsStr);
}

bool TMicroControllerSensor::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ergebnis = TCommSensor::SetEigenschaften(editor);
    InitStr = editor.Lesen("initstr");
    Query = editor.Lesen("query");
    EqualsStr = editor.Lesen("equals");
    return ergebnis;
}

std::string TMicroControllerSensor::Beschreiben() const
{
    return TCommSensor::Beschreiben() + " - MicroControllerSensor mit InitStr = " + InitStr + " und Query = " + Query +
           " - ";
}

} // namespace sim

#include "measurement/MultimeterSensor.h"

#include "base/Dateiwerte.h"
#include "measurement/CommPort.h"
#include "model/Eigenschaften.h"

namespace sim {

TMultimeterSensor::TMultimeterSensor(const std::string& portName, const std::string& multiMeterName,
                                     TMessUmgebung* umgebung)
    : TCommSensor(portName, umgebung), MultiMeterName(multiMeterName)
{
}

void TMultimeterSensor::Initialisieren()
{
    TCommSensor::Initialisieren();
    MultimeterWert = 0;
}

void TMultimeterSensor::Messreihe(int& periode, int& dauer)
{
    Liste.clear();
    Reihe(periode, dauer, [this] { return Messen(); });
}

void TMultimeterSensor::Speichern(std::vector<std::string>& zeilen) const
{
    TCommSensor::Speichern(zeilen);
    zeilen.push_back(KindZeile("multiMeterName", MultiMeterName));
}

void TMultimeterSensor::GetEigenschaften(TEigenschaften& editor) const
{
    TCommSensor::GetEigenschaften(editor);
    editor.Schreiben("multiMeterName", MultiMeterName);
}

bool TMultimeterSensor::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ergebnis = TCommSensor::SetEigenschaften(editor);
    MultiMeterName = editor.Lesen("multiMeterName");
    return ergebnis;
}

// ------------------------------------------------------------------------------------------------

TVCMultimeterSensor::TVCMultimeterSensor(const std::string& portName, const std::string& multiMeterName,
                                         TMessUmgebung* umgebung)
    : TMultimeterSensor(portName, multiMeterName, umgebung)
{
    ModellEinstellen();
}

void TVCMultimeterSensor::ModellEinstellen()
{
    static const char* const Modelle[] = {"VC820", "VC840", "VC920", "VC940", "VC960"};
    CommSensorTyp = -1;
    for (const char* modell : Modelle)
        if (MultiMeterName == modell) CommSensorTyp = std::stoi(modell + 2);
    if (CommSensorTyp < 0 || !Port) return;
    Port->DCB.BaudRate = 2400;
    Port->DCB.ByteSize = 8;
    Port->DCB.Parity = 0;
    Port->DCB.StopBits = 0;
    Port->ClearRTS = true;
    Port->ClearDTR = false;
}

void TVCMultimeterSensor::Initialisieren()
{
    Empfangspuffer.clear();
    Anzeige = TVCAnzeige::KeinRahmen;
    ModellEinstellen();
    TMultimeterSensor::Initialisieren();
}

long double TVCMultimeterSensor::Empfangen(TVCErgebnis (*decodieren)(std::string_view))
{
    Umgebung().NachrichtenVerarbeiten();
    Empfangspuffer += Leitung().Lesen();
    const TVCErgebnis ergebnis = decodieren(Empfangspuffer);
    if (ergebnis.Anzeige != TVCAnzeige::KeinRahmen) Anzeige = ergebnis.Anzeige;
    if (ergebnis.Wert) VCWert = *ergebnis.Wert;
    Empfangspuffer.erase(0, ergebnis.Verbraucht);
    return VCWert;
}

std::string TVCMultimeterSensor::MemoVermerk() const
{
    switch (Anzeige) {
    case TVCAnzeige::Ueberlauf: return " (0L: Messbereich überschritten)";
    case TVCAnzeige::OhneZahl: return " (Anzeige ohne Zahl)";
    default: return {};
    }
}

long double TVC8X0MultimeterSensor::Messen() { return Empfangen(VC8X0Wert); }

long double TVC9X0MultimeterSensor::Messen() { return Empfangen(VC9X0Wert); }

} // namespace sim

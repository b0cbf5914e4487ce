#include "measurement/Sensor.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "measurement/CommPort.h"
#include "measurement/Portliste.h"
#include "model/Eigenschaften.h"
#include "model/Gespeichert.h"

#include <algorithm>
#include <climits>

namespace sim {

TSensor::TSensor(TMessUmgebung* umgebung)
    : Werte(1, 0.0L), Sortierfeld(1, 0.0L), umgebung_(umgebung ? umgebung : &StandardMessUmgebung())
{
}

void TSensor::UmgebungSetzen(TMessUmgebung* umgebung) { umgebung_ = umgebung ? umgebung : &StandardMessUmgebung(); }

void TSensor::Initialisieren()
{
    Liste.clear();
    const std::size_t n = static_cast<std::size_t>(std::max(1, GlaettungsLaenge));
    Werte.assign(n, 0.0L);
    Sortierfeld.assign(n, 0.0L);
    Position = 0;
    LetzterWert = Messen();
    std::fill(Werte.begin(), Werte.end(), LetzterWert);
}

long double TSensor::Messen() { return 0; }

void TSensor::Speichere(long double messwert)
{
    if (GlaettungsTyp == 0) {
        Werte[0] = messwert;
        return;
    }
    const int n = static_cast<int>(Werte.size());
    Position = std::clamp(Position, 0, n - 1);
    Werte[static_cast<std::size_t>(Position)] = messwert;
    Position = (Position + 1) % n;
}

long double TSensor::Geglaettet()
{
    const std::size_t n = Werte.size();
    if (GlaettungsTyp == 0) return Werte[0];
    if (GlaettungsTyp == 1) {
        long double summe = 0;
        for (long double w : Werte) summe += w;
        return summe / static_cast<long double>(n);
    }
    Sortierfeld.resize(n);
    for (std::size_t i = 0; i < n; ++i) Sortierfeld[i] = Werte[(static_cast<std::size_t>(Position) + i) % n];
    std::sort(Sortierfeld.begin(), Sortierfeld.end());
    if (n % 2 == 1) return Sortierfeld[n / 2];
    return (Sortierfeld[n / 2 - 1] + Sortierfeld[n / 2]) / 2;
}

long double TSensor::Wert()
{
    Speichere(Messen());
    return Geglaettet();
}

void TSensor::Messreihe(int& /*periode*/, int& /*dauer*/) { Liste.clear(); }

void TSensor::Speichern(std::vector<std::string>& zeilen) const
{
    zeilen.push_back(KindZeile("glaettungsTyp", std::to_string(GlaettungsTyp)));
    zeilen.push_back(KindZeile("glaettungsLaenge", std::to_string(GlaettungsLaenge)));
}

void TSensor::Laden(const TGespeicherteKinder& kinder)
{
    if (kinder.Hat("glaettungsTyp")) GlaettungsTyp = StrAlsGanzzahl(kinder.Text("glaettungsTyp"));
    if (kinder.Hat("glaettungsLaenge")) GlaettungsLaenge = StrAlsGanzzahl(kinder.Text("glaettungsLaenge"));
}

void TSensor::GetEigenschaften(TEigenschaften& editor) const
{
    editor.Schreiben("glaettungsTyp", std::to_string(GlaettungsTyp));
    editor.Schreiben("glaettungsLaenge", std::to_string(GlaettungsLaenge));
}

bool TSensor::SetEigenschaften(const TEigenschaften& editor)
{
    const int typ = StrAlsGanzzahl(editor.Lesen("glaettungsTyp"));
    GlaettungsLaenge = StrAlsGanzzahl(editor.Lesen("glaettungsLaenge"));
    GlaettungsTyp = typ;
    return true;
}

// ------------------------------------------------------------------------------------------------

int Messanzahl(int periode, int dauer)
{
    if (periode == 0) throw EFehler("Die Mess-Periode 0 ms ist nicht möglich.");
    return static_cast<int>(std::clamp<long long>(Runde(static_cast<long double>(dauer) / periode), INT_MIN, INT_MAX));
}

TCommSensor::TCommSensor(const std::string& portName, TMessUmgebung* umgebung) : TSensor(umgebung)
{
    if (!portName.empty()) Port = PortHolen(portName);
}

// A port shared with another sensor stays open for it: the port closes with its last reference.
TCommSensor::~TCommSensor()
{
    Liste.clear();
    PortLoslassen();
}

std::string TCommSensor::PortName() const { return Port ? Port->CommName : EigenerPortName(); }

TCommPort& TCommSensor::Leitung() const
{
    if (!Port) throw EFehler(PortName() + " kann nicht geöffnet werden");
    return *Port;
}

void TCommSensor::Initialisieren()
{
    const std::int64_t vorher = Umgebung().Uhr();
    TSensor::Initialisieren();
    InitDauer = static_cast<int>(Umgebung().Uhr() - vorher);
}

long double TCommSensor::Messen()
{
    Umgebung().NachrichtenVerarbeiten();
    return 0;
}

void TCommSensor::Messreihe(int& periode, int& dauer)
{
    TSensor::Messreihe(periode, dauer);
    MessAbbruch = false;
}

void TCommSensor::Reihe(int periode, int dauer, const std::function<std::optional<long double>()>& lesung)
{
    const int anzahl = Messanzahl(periode, dauer);
    const int pause = periode - InitDauer;
    for (int i = 1; i <= anzahl && !MessAbbruch; ++i) {
        const std::optional<long double> wert = lesung();
        if (!wert) return;
        const std::string text = ZahlAlsText(*wert, 15);
        Liste.push_back(text);
        Umgebung().MemoZeile(text + MemoVermerk());
        Umgebung().NachrichtenVerarbeiten();
        Warten(Umgebung(), pause);
    }
}

void TCommSensor::SetCommName(const std::string& name)
{
    TCommPort* alt = Port;
    // The new port first: renaming to the same name keeps the shared port and its settings.
    Port = name.empty() ? nullptr : PortHolen(name);
    Freigeben(alt);
    if (Port && Port != alt && Port->Referenzen == 1) LeitungEinstellen();
}

void TCommSensor::PortLoslassen()
{
    Freigeben(Port);
    Port = nullptr;
}

void TCommSensor::Speichern(std::vector<std::string>& zeilen) const
{
    if (Port) Port->Speichern(zeilen);
    zeilen.push_back(KindZeile("commSensorTyp", std::to_string(CommSensorTyp)));
    TSensor::Speichern(zeilen);
}

void TCommSensor::Laden(const TGespeicherteKinder& kinder)
{
    if (Port) Port->Laden(kinder);
    TSensor::Laden(kinder);
}

void TCommSensor::GetEigenschaften(TEigenschaften& editor) const
{
    editor.Schreiben("commSensorTyp", std::to_string(CommSensorTyp));
    editor.Schreiben("commName", PortName());
    if (Port) Port->GetEigenschaften(editor);
    TSensor::GetEigenschaften(editor);
}

bool TCommSensor::SetEigenschaften(const TEigenschaften& editor)
{
    bool ergebnis = true;
    if (Port) {
        const std::string name = editor.Lesen("commName");
        if (PortSchluessel(name) != PortSchluessel(Port->CommName)) SetCommName(name);
        if (Port) ergebnis = Port->SetEigenschaften(editor);
    }
    return TSensor::SetEigenschaften(editor) && ergebnis;
}

std::string TCommSensor::Beschreiben() const
{
    const std::string kopf = "CommSensor: Typ = " + std::to_string(CommSensorTyp);
    if (Port) return kopf + Port->Beschreibung();
    return kopf + " commName = " + PortName() + "\n";
}

} // namespace sim

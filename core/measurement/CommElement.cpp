#include "measurement/CommElement.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "measurement/Portliste.h"
#include "measurement/Sensorwahl.h"
#include "measurement/VeltranoSensor.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Laufzustand.h"
#include "model/Schaltung.h"

namespace sim {

TCommElement::TCommElement(int x, int y, const std::string& bezeichner) : TSynchronElement(TypCommElement, 0, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    Hilfekontext = 1033;
    PortsAuffrischen();
    CommSensorTypCB.Items = Sensortypen();
    CommSensorTypCB.Text = "neu";
    SetzeGrundgroesse(85, 80);
}

TCommElement::~TCommElement() = default;

const std::vector<std::string>& TCommElement::Sensortypen()
{
    static const std::vector<std::string> typen{"neu", "microCt", "VC820", "VC840", "VC920", "VC940", "VC960", "LaskoC"};
    return typen;
}

void TCommElement::PortsAuffrischen() { CommNamenCB.Items = PortListe(); }

TMessUmgebung* TCommElement::Umgebung() const { return Schaltung ? &Messgeraete(*Schaltung).Umgebung() : nullptr; }

TTavolixSchnittstelle* TCommElement::Laserbibliothek() const
{
    return Schaltung ? &Messgeraete(*Schaltung).Laserbibliothek() : nullptr;
}

void TCommElement::Eingefuegt()
{
    Messgeraete(*Schaltung);
    GeraeteAnwenden();
}

void TCommElement::GeraeteAnwenden()
{
    if (!CommSensor) return;
    CommSensor->UmgebungSetzen(Umgebung());
    if (auto* laser = dynamic_cast<TVeltranoSensor*>(CommSensor.get())) laser->BibliothekSetzen(Laserbibliothek());
}

void TCommElement::SensorWaehlen(const std::string& port, const std::string& typ)
{
    if (port.empty() || typ.empty()) return;
    CommSensor.reset();
    CommSensor = CommSensorNachText(typ, port, Umgebung(), Laserbibliothek());
    CommNamenCB.Text = port;
    CommSensorTypCB.Text = typ;
}

void TCommElement::Init()
{
    TSynchronElement::Init();
    const TLaufzustand& g = Laufzustand();
    if (!g.StartInit || !g.Geraetelauf) return;
    if (!CommSensor) throw EFehler("Sensor von " + TypLabel.Bezeichner + " nicht gewählt");
    // Set first: a sensor that fails halfway through is switched off again at the run's end.
    gestartet_ = true;
    CommSensor->Initialisieren();
    SetA(CommSensor->LetzterWert);
}

void TCommElement::down()
{
    if (gestartet_ && CommSensor) SetA(CommSensor->Wert());
}

void TCommElement::Beenden()
{
    TSynchronElement::Beenden();
    if (!gestartet_) return;
    gestartet_ = false;
    if (auto* laser = dynamic_cast<TVeltranoSensor*>(CommSensor.get())) laser->Abschalten();
}

int TCommElement::Zeitbedarf() const { return CommSensor ? CommSensor->InitDauer : 0; }

void TCommElement::Resizing()
{
    TSynchronElement::Resizing();
    const int breite = Breite - Skaliere(20);
    CommNamenCB.Lage = {Skaliere(7), Skaliere(20), breite, Skaliere(30)};
    CommSensorTypCB.Lage = {Skaliere(7), Skaliere(50), breite, Skaliere(30)};
}

void TCommElement::GetEigenschaften(TEigenschaften& editor) const
{
    TSynchronElement::GetEigenschaften(editor);
    if (CommSensor) CommSensor->GetEigenschaften(editor);
}

bool TCommElement::SetEigenschaften(const TEigenschaften& editor)
{
    if (!TSynchronElement::SetEigenschaften(editor)) return false;
    if (!CommSensor) return true;
    bool ok = false;
    try {
        ok = CommSensor->SetEigenschaften(editor);
    } catch (const std::exception& fehler) {
        if (Schaltung) Schaltung->Melden(fehler.what());
        ok = false;
    }
    CommNamenCB.Text = CommSensor->PortName();
    return ok;
}

void TCommElement::Store(std::vector<std::string>& zeilen) const
{
    TSynchronElement::Store(zeilen);
    if (CommSensor) CommSensor->Speichern(zeilen);
}

void TCommElement::SensorAusKindern(const TGespeicherteKinder& kinder)
{
    CommSensor.reset();
    if (!kinder.Hat("commSensorTyp") && !kinder.Hat("commName")) return;
    std::int32_t typ = 0;
    TextAlsGanzzahl(kinder.Text("commSensorTyp"), typ);
    const std::string port = kinder.Text("commName");
    CommSensor = CommSensorErzeugen(typ, port, Umgebung(), Laserbibliothek());
    try {
        CommSensor->Laden(kinder);
    } catch (const std::exception&) {
        // A model from elsewhere may carry values this system cannot take: the defaults stay.
    }
    CommNamenCB.Text = CommSensor->PortName();
    CommSensorTypCB.Text = CommSensorName(typ);
}

void TCommElement::Laden(const TGespeicherteKinder& kinder)
{
    TSynchronElement::Laden(kinder);
    SensorAusKindern(kinder);
}

void TCommElement::Ausgeben(TGleichungsListe& liste)
{
    liste.Textzeile("CommElement " + TypLabel.Bezeichner + ":");
    liste.EinzugAendern(30);
    if (CommSensor) {
        // The description's line breaks are the listing's.
        const std::string text = CommSensor->Beschreiben();
        std::size_t anfang = 0;
        for (std::size_t ende; (ende = text.find('\n', anfang)) != std::string::npos; anfang = ende + 1)
            liste.Textzeile(text.substr(anfang, ende - anfang));
        if (anfang < text.size()) liste.Schreibe(text.substr(anfang));
    }
    liste.NeueZeile();
    liste.EinzugAendern(-30);
}

TSensorstand TCommElement::Stand() const
{
    TSensorstand stand{{CommNamenCB.Text, CommSensorTypCB.Text}, {}};
    if (CommSensor) CommSensor->Speichern(stand.Zeilen);
    return stand;
}

void TCommElement::StandSetzen(const TSensorstand& stand)
{
    SensorAusKindern(TKinderzeilen(stand.Zeilen));
    if (stand.Texte.size() == 2) {
        CommNamenCB.Text = stand.Texte[0];
        CommSensorTypCB.Text = stand.Texte[1];
    }
}

} // namespace sim

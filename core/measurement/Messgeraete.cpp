#include "measurement/Messgeraete.h"

#include "measurement/CommPort.h"
#include "measurement/GoIOStandard.h"
#include "measurement/Portliste.h"
#include "measurement/Tavolix.h"

#include <algorithm>

namespace sim {

TMessgeraete::TMessgeraete(TSchaltung& schaltung) : schaltung_(schaltung), blockUmgebung_(schaltung), umgebung_(&blockUmgebung_)
{
    schaltung.Beobachten(this);
}

void TMessgeraete::TBlockUmgebung::Meldung(const std::string& text)
{
    if (schaltung_.Meldungen()) schaltung_.Melden(text);
    else TMessUmgebung::Meldung(text);
}

TMessgeraete& Messgeraete(TSchaltung& schaltung) { return schaltung.Teile.Holen<TMessgeraete>(); }

void TMessgeraete::Anwenden()
{
    for (const auto& block : schaltung_.Elemente())
        if (auto* sensorblock = dynamic_cast<TSensorblock*>(block.get())) sensorblock->GeraeteAnwenden();
}

void TMessgeraete::UmgebungSetzen(TMessUmgebung* umgebung)
{
    umgebung_ = umgebung ? umgebung : &blockUmgebung_;
    Anwenden();
}

TGoIOGeraete& TMessgeraete::UsbGeraete() { return usbGeraete_ ? *usbGeraete_ : GoIOGeraeteStandard(); }

void TMessgeraete::UsbGeraeteSetzen(TGoIOGeraete* geraete)
{
    usbGeraete_ = geraete;
    Anwenden();
}

TTavolixSchnittstelle& TMessgeraete::Laserbibliothek()
{
    return laserbibliothek_ ? *laserbibliothek_ : TavolixBibliothek();
}

void TMessgeraete::LaserbibliothekSetzen(TTavolixSchnittstelle* bibliothek)
{
    laserbibliothek_ = bibliothek;
    Anwenden();
}

void TMessgeraete::SeriellePortsOeffnen()
{
    offen_.clear();
    // The Debug box's initialisation has no end that would close them again.
    if (!schaltung_.Lauf.Geraetelauf) return;
    for (const auto& block : schaltung_.Elemente()) {
        const auto* sensorblock = dynamic_cast<const TSensorblock*>(block.get());
        TCommPort* port = sensorblock ? sensorblock->Leitung() : nullptr;
        if (!port) continue;
        const std::string schluessel = PortSchluessel(port->CommName);
        if (std::find(offen_.begin(), offen_.end(), schluessel) != offen_.end()) continue;
        offen_.push_back(schluessel);
        port->Uebertragen();
    }
}

void TMessgeraete::SeriellePortsSchliessen()
{
    for (const std::string& name : offen_)
        if (TCommPort* port = PortSuchen(name)) port->PortSchliessen();
    offen_.clear();
}

} // namespace sim

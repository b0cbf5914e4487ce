#include "measurement/GoIOElement.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "measurement/GoIOStandard.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Laufzustand.h"
#include "model/Schaltung.h"

#include <algorithm>
#include <climits>

namespace sim {

TGoIOElement::TGoIOElement(int x, int y, const std::string& bezeichner) : TBauElement(TypGoIOElement, 0, 1, x, y, bezeichner)
{
    Hilfekontext = 1034;
    SetzeGrundgroesse(95, 50);
}

TGoIOElement::~TGoIOElement() = default;

TMessUmgebung* TGoIOElement::Umgebung() const { return Schaltung ? &Messgeraete(*Schaltung).Umgebung() : nullptr; }

void TGoIOElement::ListeAuffrischen()
{
    TGoIOGeraete& geraete = Schaltung ? Messgeraete(*Schaltung).UsbGeraete() : GoIOGeraeteStandard();
    GoIOCB.Items = geraete.GeraeteListe(Umgebung() ? *Umgebung() : StandardMessUmgebung());
    eintraege_ = geraete.Eintraege();
    gelistet_ = true;
    if (const int position = Position(); position >= 0) GoIOCB.Text = GoIOCB.Items[static_cast<std::size_t>(position)];
}

int TGoIOElement::Position() const
{
    if (!Gewaehlt) return -1;
    const std::string gesucht = GeraeteNameImModell(DeviceName);
    for (std::size_t i = 0; i < eintraege_.size(); ++i)
        if (eintraege_[i].VendorID == VendorID && eintraege_[i].ProductID == ProductID &&
            GeraeteNameImModell(eintraege_[i].DeviceName) == gesucht)
            return static_cast<int>(i);
    return -1;
}

void TGoIOElement::GeraetWaehlen(int index)
{
    if (index < 0 || index >= static_cast<int>(eintraege_.size())) return;
    const TGoIOEintrag& e = eintraege_[static_cast<std::size_t>(index)];
    TGoIOGeraete& geraete = Schaltung ? Messgeraete(*Schaltung).UsbGeraete() : GoIOGeraeteStandard();
    GoIOSensor.reset();
    GoIOSensor = std::make_unique<TGoIOSensor>(geraete.Bibliothek(), e.VendorID, e.DeviceName, e.ProductID, Umgebung());
    Gewaehlt = true;
    VendorID = e.VendorID;
    ProductID = e.ProductID;
    DeviceName = e.DeviceName;
    GoIOCB.Text = GoIOCB.Items[static_cast<std::size_t>(index)];
}

void TGoIOElement::GeraetSuchen()
{
    GoIOSensor.reset();
    if (const int position = Position(); position >= 0) GeraetWaehlen(position);
}

void TGoIOElement::Eingefuegt()
{
    Messgeraete(*Schaltung);
    if (gelistet_) {
        GeraeteAnwenden();
        return;
    }
    ListeAuffrischen();
    if (Gewaehlt) GeraetSuchen();
    else GeraetWaehlen(0);
}

void TGoIOElement::GeraeteAnwenden()
{
    if (GoIOSensor) GoIOSensor->UmgebungSetzen(Umgebung());
}

void TGoIOElement::Init()
{
    TBauElement::Init();
    schritt_ = -1;
    const TLaufzustand& g = Laufzustand();
    if (!g.StartInit || !g.Geraetelauf) return;
    if (!GoIOSensor && Gewaehlt) {
        ListeAuffrischen();
        GeraetSuchen();
    }
    if (!GoIOSensor) throw EFehler("Sensor von " + TypLabel.Bezeichner + " nicht gewählt");
    gestartet_ = true;
    int periode = static_cast<int>(std::clamp<long long>(Runde(g.deltaT * 1000), 0, INT_MAX));
    GoIOSensor->Starten(periode);
}

long double TGoIOElement::GetA()
{
    const int schritt = Laufzustand().SchrittNr;
    if (!gestartet_ || !GoIOSensor || schritt == schritt_) return A[1];
    schritt_ = schritt;
    if (GoIOSensor->Bibliothek().Sensor_GetNumMeasurementsAvailable(GoIOSensor->SensorHandle) < 0)
        throw EFehler("Der USB-Sensor " + GoIOProduktName(ProductID) + " von " + TypLabel.Bezeichner +
                      " antwortet nicht mehr");
    SetA(GoIOSensor->Wert());
    return A[1];
}

void TGoIOElement::Beenden()
{
    TBauElement::Beenden();
    if (!gestartet_) return;
    gestartet_ = false;
    if (GoIOSensor) GoIOSensor->Stoppen();
}

void TGoIOElement::Resizing()
{
    TBauElement::Resizing();
    GoIOCB.Lage = {Skaliere(7), Skaliere(20), Breite - Skaliere(17), Skaliere(30)};
}

void TGoIOElement::GetEigenschaften(TEigenschaften& editor) const
{
    TBauElement::GetEigenschaften(editor);
    if (GoIOSensor) GoIOSensor->GetEigenschaften(editor);
}

bool TGoIOElement::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ok = TBauElement::SetEigenschaften(editor);
    if (GoIOSensor) GoIOSensor->SetEigenschaften(editor);
    return ok;
}

void TGoIOElement::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    KinderSchreiben(zeilen);
}

void TGoIOElement::KinderSchreiben(std::vector<std::string>& zeilen) const
{
    if (!Gewaehlt) return;
    zeilen.push_back(KindZeile("vendorID", std::to_string(VendorID)));
    zeilen.push_back(KindZeile("productID", std::to_string(ProductID)));
    zeilen.push_back(KindZeile("deviceName", GeraeteNameImModell(DeviceName)));
}

void TGoIOElement::GeraetAusKindern(const TGespeicherteKinder& kinder)
{
    Gewaehlt = kinder.Hat("deviceName");
    if (!Gewaehlt) return;
    std::int32_t zahl = 0;
    VendorID = TextAlsGanzzahl(kinder.Text("vendorID"), zahl) ? zahl : GoIOVendorID;
    ProductID = TextAlsGanzzahl(kinder.Text("productID"), zahl) ? zahl : 0;
    // The file writes "&" as "!"; the listing's name is taken when the device is found.
    DeviceName = kinder.Text("deviceName");
}

void TGoIOElement::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    GeraetAusKindern(kinder);
}

void TGoIOElement::Ausgeben(TGleichungsListe& liste)
{
    liste.Textzeile("GoIOElement " + TypLabel.Bezeichner);
    if (Gewaehlt) {
        liste.Textzeile(" VendorID: " + std::to_string(VendorID));
        liste.Textzeile(" ProductID: " + std::to_string(ProductID));
        liste.Textzeile("DeviceName = " + GeraeteNameImModell(DeviceName));
    }
    liste.NeueZeile();
}

TSensorstand TGoIOElement::Stand() const
{
    TSensorstand stand{{GoIOCB.Text}, {}};
    KinderSchreiben(stand.Zeilen);
    return stand;
}

void TGoIOElement::StandSetzen(const TSensorstand& stand)
{
    GeraetAusKindern(TKinderzeilen(stand.Zeilen));
    GeraetSuchen();
    if (!stand.Texte.empty()) GoIOCB.Text = stand.Texte[0];
}

} // namespace sim

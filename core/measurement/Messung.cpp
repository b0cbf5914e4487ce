#include "measurement/Messung.h"

#include "base/Fehler.h"
#include "base/LiesZahl.h"
#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "measurement/CommPort.h"
#include "measurement/GoIOStandard.h"
#include "measurement/Portliste.h"
#include "measurement/Sensorwahl.h"
#include "measurement/VeltranoSensor.h"

#include <algorithm>
#include <climits>

namespace sim {

namespace {

// A field of the window read with "," as a decimal mark as well.
class TKommaFeld : public TZahlenfeld {
public:
    explicit TKommaFeld(TZahlenfeld& feld) : feld_(feld) {}
    std::string Name() const override { return feld_.Name(); }
    std::string Text() const override
    {
        std::string text = feld_.Text();
        std::replace(text.begin(), text.end(), ',', '.');
        return text;
    }
    std::string FensterTitel() const override { return feld_.FensterTitel(); }
    void FokusSetzen() override { feld_.FokusSetzen(); }

private:
    TZahlenfeld& feld_;
};

int Millisekunden(long double sekunden)
{
    return static_cast<int>(std::clamp<long long>(Runde(sekunden * 1000), INT_MIN, INT_MAX));
}

} // namespace

void TMessung::TReihenUmgebung::MemoZeile(const std::string& zeile)
{
    kurve_.Zeile(zeile);
    fenster_.MemoZeile(zeile);
}

TMessung::TMessung(TMessUmgebung& umgebung) : umgebung_(umgebung, Kurve) {}

TMessung::~TMessung() { SensorenFreigeben(); }

const std::vector<std::string>& TMessung::Sensortypen()
{
    static const std::vector<std::string> typen{"ctLab", "VC820", "VC840", "VC920", "VC940", "VC960", "LaskoC"};
    return typen;
}

TGoIOGeraete& TMessung::UsbGeraete() const { return usbGeraete_ ? *usbGeraete_ : GoIOGeraeteStandard(); }

TSensor* TMessung::Sensor() const
{
    if (Schnittstelle == Seriell) return commSensor_.get();
    if (Schnittstelle == Usb) return goioSensor_.get();
    return nullptr;
}

void TMessung::SchnittstelleWaehlen(int index)
{
    if (laeuft_ || (index != Seriell && index != Usb)) return;
    Schnittstelle = index;
    Anzeigen();
}

void TMessung::Anzeigen()
{
    if (laeuft_) return;
    schliessen_ = false;
    if (Schnittstelle == Seriell) {
        PortNamen = PortListe();
        if (!commSensor_) SerielleWahl(PortText, TypText);
        return;
    }
    if (Schnittstelle != Usb) return;
    Geraete.clear();
    eintraege_.clear();
    TGoIOGeraete& geraete = UsbGeraete();
    {
        // The library held by another program is told once, not as "no devices" as well.
        const TGoIOAnmeldung anmeldung(geraete.Bibliothek());
        if (!anmeldung.Angemeldet()) {
            umgebung_.Meldung(KeinZugriffAufSensor(geraete.Bibliothek()));
            return;
        }
        Geraete = geraete.GeraeteListe(umgebung_);
        eintraege_ = geraete.Eintraege();
    }
    if (Geraete.empty()) {
        umgebung_.Meldung("Es wurden keine GoIO-Sensoren erkannt.");
        Freigeben(goioSensor_);
        PeriodeText.clear();
        GeraetIndex = -1;
        return;
    }
    GeraetWaehlen(0);
}

void TMessung::SerielleWahl(const std::string& port, const std::string& typ)
{
    if (laeuft_ || port.empty() || typ.empty()) return;
    Freigeben(commSensor_);
    // The sensor takes its port once and lets it go when it goes.
    commSensor_ = CommSensorNachText(typ, port, &umgebung_, laserbibliothek_);
    PortText = port;
    TypText = typ;
}

void TMessung::GeraetWaehlen(int index)
{
    if (laeuft_) return;
    Freigeben(goioSensor_);
    PeriodeText.clear();
    GeraetIndex = -1;
    if (index < 0 || index >= static_cast<int>(eintraege_.size())) return;
    GeraetIndex = index;
    const TGoIOEintrag& e = eintraege_[static_cast<std::size_t>(index)];
    goioSensor_ = std::make_unique<TGoIOSensor>(UsbGeraete().Bibliothek(), e.VendorID, e.DeviceName, e.ProductID, &umgebung_);
    try {
        goioSensor_->Initialisieren();
        PeriodeText = ZahlAlsText(goioSensor_->PeriodeLesen());
    } catch (const std::exception& fehler) {
        umgebung_.Meldung(fehler.what());
    }
    goioSensor_->Schliessen();
}

void TMessung::Anhalten()
{
    GoIOAbbruch = true;
    MessAbbruch = true;
}

void TMessung::SensorenFreigeben()
{
    Freigeben(commSensor_);
    Freigeben(goioSensor_);
}

void TMessung::Schliessen()
{
    if (!laeuft_) {
        SensorenFreigeben();
        return;
    }
    schliessen_ = true;
    Anhalten();
}

std::vector<std::string> TMessung::SerielleReihe(int& periode, int& dauer)
{
    TCommSensor& sensor = *commSensor_;
    auto* laser = dynamic_cast<TVeltranoSensor*>(&sensor);
    struct TAufraeumen {
        TCommSensor& sensor;
        TVeltranoSensor* laser;
        ~TAufraeumen()
        {
            if (sensor.Port) sensor.Port->PortSchliessen();
            if (laser) laser->Abschalten();
        }
    } aufraeumen{sensor, laser};
    if (sensor.Port) sensor.Port->Uebertragen();
    sensor.Initialisieren();
    MessAbbruch = false;
    sensor.Messreihe(periode, dauer);
    return sensor.Liste;
}

std::vector<std::string> TMessung::Messreihe(TZahlenfeld& periodeFeld, TZahlenfeld& dauerFeld)
{
    if (laeuft_) return {};
    if (!Sensor()) throw EFehler("Kein Sensor gewählt");
    TKommaFeld periodeText(periodeFeld), dauerText(dauerFeld);
    const long double p = LiesZahl(periodeText);
    const long double d = LiesZahl(dauerText);
    int periode = Millisekunden(p), dauer = Millisekunden(d);
    if (periode < 1) {
        periodeFeld.FokusSetzen();
        throw EFehler("Die Mess-Periode muss mindestens 0.001 s betragen.");
    }
    if (dauer < periode) {
        dauerFeld.FokusSetzen();
        throw EFehler("Die Mess-Dauer darf nicht kürzer als die Mess-Periode sein.");
    }

    laeuft_ = true;
    struct TEnde {
        TMessung& messung;
        ~TEnde()
        {
            messung.laeuft_ = false;
            if (messung.schliessen_) messung.SensorenFreigeben();
        }
    } ende{*this};
    Kurve.Beginnen(periode, dauer);
    std::vector<std::string> zeilen;
    if (Schnittstelle == Seriell) {
        zeilen = SerielleReihe(periode, dauer);
    } else {
        GoIOAbbruch = false;
        goioSensor_->Messreihe(periode, dauer);
        Kurve.PeriodeSetzen(periode);
        zeilen = goioSensor_->Liste;
    }
    if (zeilen.size() < 2) {
        umgebung_.Meldung("Die Messreihe hat weniger als 2 Werte; sie ergibt keinen Funktionsgraphen.");
        return zeilen;
    }
    const long double xMax = static_cast<long double>(zeilen.size() - 1) * periode / 1000;
    zeilen.insert(zeilen.begin(), {"xMin=0", "xMax=" + ZahlAlsText(xMax)});
    return zeilen;
}

} // namespace sim

#pragma once
// The USB sensor block (type 17, "USBSensor"): a block without inputs whose output is the newest
// value of a USB interface sensor. The device measures by itself at the period deltaT, set when a
// run starts it; the block takes one value per step, at the step's first request, so that every
// reader of the step (and the value display) sees the same value and the smoothing spans steps.
//
// The box lists the attached devices (anew when it opens). The chosen device is kept by vendor,
// product and name also while it is not attached, so that a model keeps it and finds it again.

#include "measurement/Auswahlbox.h"
#include "measurement/GoIOGeraete.h"
#include "measurement/Messgeraete.h"
#include "measurement/Sensorstand.h"
#include "model/Element.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

class TGoIOElement : public TBauElement, public TSensorblock, public TSensorwahl {
public:
    TGoIOElement(int x, int y, const std::string& bezeichner);
    ~TGoIOElement() override;

    TAuswahlbox GoIOCB;
    std::unique_ptr<TGoIOSensor> GoIOSensor;
    // The device chosen; Gewaehlt is false for a block that never had one.
    bool Gewaehlt = false;
    int VendorID = GoIOVendorID, ProductID = 0;
    std::string DeviceName;

    // Lists the attached devices anew (the box opens); the box keeps the chosen device's entry.
    void ListeAuffrischen();
    // The device of entry `index` of the last listing; nothing for an index outside it.
    void GeraetWaehlen(int index);

    // At the fresh start of a run: the device starts measuring every round(deltaT * 1000) ms.
    // A device chosen earlier but not found when the block joined is looked for again; without
    // one, "Sensor von <id> nicht gewählt" is raised.
    void Init() override;
    // The newest value, taken at the step's first request. Raises when the device was lost.
    long double GetA() override;
    // Stops the device a run started.
    void Beenden() override;
    void Resizing() override;

    // The base rows, then the sensor's.
    void GetEigenschaften(TEigenschaften& editor) const override;
    // The base result; the sensor's rows are applied (their result does not count).
    bool SetEigenschaften(const TEigenschaften& editor) override;
    // "vendorID", "productID", "deviceName" ("&" as "!") of the chosen device.
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void Ausgeben(TGleichungsListe& liste) override;
    // A new block lists the devices and takes the first; a read one looks for its device.
    void Eingefuegt() override;

    // TSensorblock
    void GeraeteAnwenden() override;
    // TSensorwahl
    TSensorstand Stand() const override;
    void StandSetzen(const TSensorstand& stand) override;

private:
    TMessUmgebung* Umgebung() const;
    // The chosen device's entry in the last listing, or -1.
    int Position() const;
    // The sensor of the chosen device when the last listing has it.
    void GeraetSuchen();
    void GeraetAusKindern(const TGespeicherteKinder& kinder);
    void KinderSchreiben(std::vector<std::string>& zeilen) const;

    std::vector<TGoIOEintrag> eintraege_; // the entries of the last listing
    bool gelistet_ = false;
    bool gestartet_ = false;
    int schritt_ = -1;                    // the step the value was taken at
};

} // namespace sim

#pragma once
// The list of attached USB devices, as the USB sensor block, the measuring window and the model
// reader choose from it.

#include "measurement/GoIOSensor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct TGoIOEintrag {
    std::string DeviceName;           // as the library reports it, at most 259 characters
    int VendorID = GoIOVendorID;
    int ProductID = 0;
};

// A device name as the model file keeps it: every "&" written as "!".
std::string GeraeteNameImModell(std::string_view deviceName);

class TGoIOGeraete {
public:
    explicit TGoIOGeraete(TGoIOSchnittstelle& bibliothek) : bibliothek_(bibliothek) {}

    // Lists the attached devices anew and gives the items of the device box, product name + " "
    // + the device's number within its product (from 1). When the library cannot be used, the
    // list stays empty and the environment shows why.
    std::vector<std::string> GeraeteListe(TMessUmgebung& umgebung);
    const std::vector<TGoIOEintrag>& Eintraege() const { return eintraege_; }

    // A sensor for the entry at `position`; none for a position outside the list.
    std::unique_ptr<TGoIOSensor> SensorErzeugen(int position, TMessUmgebung* umgebung = nullptr) const;
    // The position of the first entry with that vendor, product and name, or -1. A name read from
    // a model file matches with its "!" taken for "&".
    int GeraetSuchen(int vendorID, int productID, std::string_view deviceName) const;

    TGoIOSchnittstelle& Bibliothek() const { return bibliothek_; }

private:
    TGoIOSchnittstelle& bibliothek_;
    std::vector<TGoIOEintrag> eintraege_;
};

} // namespace sim

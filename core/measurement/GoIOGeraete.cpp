#include "measurement/GoIOGeraete.h"

#include <algorithm>
#include <array>

namespace sim {

std::string GeraeteNameImModell(std::string_view deviceName)
{
    std::string name(deviceName);
    std::replace(name.begin(), name.end(), '&', '!');
    return name;
}

std::vector<std::string> TGoIOGeraete::GeraeteListe(TMessUmgebung& umgebung)
{
    eintraege_.clear();
    std::vector<std::string> eintraege;
    const TGoIOAnmeldung anmeldung(bibliothek_);
    if (!anmeldung.Angemeldet()) {
        umgebung.Meldung(KeinZugriffAufSensor(bibliothek_));
        return eintraege;
    }
    for (int produkt = 0; produkt <= 8; ++produkt) {
        const int anzahl = bibliothek_.UpdateListOfAvailableDevices(GoIOVendorID, produkt);
        for (int j = 0; j < anzahl; ++j) {
            std::array<char, GoIONamenLaenge> name{};
            if (bibliothek_.GetNthAvailableDeviceName(name.data(), GoIONamenLaenge, GoIOVendorID, produkt, j) < 0) continue;
            // A library that fills the whole buffer cannot make the name run beyond it.
            name.back() = '\0';
            eintraege_.push_back({std::string(name.data()), GoIOVendorID, produkt});
            eintraege.push_back(GoIOProduktName(produkt) + " " + std::to_string(j + 1));
        }
    }
    return eintraege;
}

std::unique_ptr<TGoIOSensor> TGoIOGeraete::SensorErzeugen(int position, TMessUmgebung* umgebung) const
{
    if (position < 0 || position >= static_cast<int>(eintraege_.size())) return nullptr;
    const TGoIOEintrag& e = eintraege_[static_cast<std::size_t>(position)];
    return std::make_unique<TGoIOSensor>(bibliothek_, e.VendorID, e.DeviceName, e.ProductID, umgebung);
}

int TGoIOGeraete::GeraetSuchen(int vendorID, int productID, std::string_view deviceName) const
{
    const std::string gesucht = GeraeteNameImModell(deviceName);
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const TGoIOEintrag& e = eintraege_[i];
        if (e.VendorID == vendorID && e.ProductID == productID && GeraeteNameImModell(e.DeviceName) == gesucht)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace sim

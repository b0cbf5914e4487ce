#pragma once
// Which USB library the program uses. The environment variable SIMULATION_USB_SIM, read here and
// nowhere else, switches simulated devices on in place of the installed library: a list of
// devices separated by ",", each a product name ("GoLink", "GoTemp", "GoMotion", "LabPro", ...)
// followed by options separated by blanks:
//   periode=MS    the shortest period the device can do, in ms (default 10)
//   abziehen=N    the device is unplugged once a series took N measurements
//   defekt        the device does not open
// and the word "gesperrt" as an item of its own: the library is held by another program.
// Example: SIMULATION_USB_SIM="GoLink, GoLink periode=50, GoTemp abziehen=100"

#include "measurement/GoIOGeraete.h"
#include "measurement/GoIOSimulation.h"

#include <string_view>
#include <vector>

namespace sim {

inline constexpr const char* GoIOSimulationsVariable = "SIMULATION_USB_SIM";

struct TGoIOSimulationsWahl {
    bool Gesperrt = false;
    std::vector<TVirtuellesGeraet> Geraete;
};

// The devices a value of SIMULATION_USB_SIM describes. Raises an EFehler that names the variable
// for an unknown product or option.
TGoIOSimulationsWahl SimulationLesen(std::string_view beschreibung);

// A record such as a device of that product carries, with the given shortest period.
TGoIORecord BeispielRecord(int productId, float kuerzestePeriode);

// The library for the whole program: the simulated devices when SIMULATION_USB_SIM is set and not
// empty, else the installed library. Built on first use.
TGoIOSchnittstelle& GoIOStandard();
// The device list over it.
TGoIOGeraete& GoIOGeraeteStandard();

} // namespace sim

#pragma once
// The name of the documentation file that travels with a model: named like the model
// (DokGleichnamig) or by the name the settings hold (DokName), always inside the model's folder.

#include <functional>
#include <string>

namespace sim {

struct TModelleinstellungen;

// The documentation file to load with the model file `modell`: with DokGleichnamig the model's
// name with ".rtf", otherwise DokName; when that file does not exist, the model's name with ".txt".
// "" when none of them exists. `existiert` tells whether a file exists.
std::string DokumentationZumLaden(const std::string& modell, const TModelleinstellungen& einstellungen,
                                  const std::function<bool(const std::string&)>& existiert);

// The documentation file to save with `modell`: the model's name, or DokName, with ".rtf".
std::string DokumentationZumSpeichern(const std::string& modell, const TModelleinstellungen& einstellungen);

// The backup of the documentation file: the model's name with ".~rtf".
std::string DokumentationsSicherung(const std::string& modell);

} // namespace sim

#include "persistence/Dokumentationsdatei.h"

#include "base/Dateipfade.h"
#include "base/Globale.h"

namespace sim {

namespace {

// DokName comes from a model file: only a file in the model's folder (or below it) may be meant.
std::string AndererName(const std::string& modell) { return PfadImModellordner(OrdnerVon(modell), Global().DokName); }

} // namespace

std::string DokumentationZumLaden(const std::string& modell, const std::function<bool(const std::string&)>& existiert)
{
    std::string name = Global().DokGleichnamig ? MitEndung(modell, ".rtf") : AndererName(modell);
    if (!name.empty() && !existiert(name)) name.clear();
    if (name.empty()) {
        const std::string text = MitEndung(modell, ".txt");
        if (existiert(text)) name = text;
    }
    return name;
}

std::string DokumentationZumSpeichern(const std::string& modell)
{
    const std::string anderer = Global().DokGleichnamig ? std::string() : AndererName(modell);
    return MitEndung(anderer.empty() ? modell : anderer, ".rtf");
}

std::string DokumentationsSicherung(const std::string& modell) { return MitEndung(modell, ".~rtf"); }

} // namespace sim

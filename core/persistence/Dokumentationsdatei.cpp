#include "persistence/Dokumentationsdatei.h"

#include "base/Dateipfade.h"
#include "model/Dokument.h"

namespace sim {

namespace {

// DokName comes from a model file: only a file in the model's folder (or below it) may be meant.
std::string AndererName(const std::string& modell, const TModelleinstellungen& e)
{
    return PfadImModellordner(OrdnerVon(modell), e.DokName);
}

} // namespace

std::string DokumentationZumLaden(const std::string& modell, const TModelleinstellungen& e,
                                  const std::function<bool(const std::string&)>& existiert)
{
    std::string name = e.DokGleichnamig ? MitEndung(modell, ".rtf") : AndererName(modell, e);
    if (!name.empty() && !existiert(name)) name.clear();
    if (name.empty()) {
        const std::string text = MitEndung(modell, ".txt");
        if (existiert(text)) name = text;
    }
    return name;
}

std::string DokumentationZumSpeichern(const std::string& modell, const TModelleinstellungen& e)
{
    const std::string anderer = e.DokGleichnamig ? std::string() : AndererName(modell, e);
    return MitEndung(anderer.empty() ? modell : anderer, ".rtf");
}

std::string DokumentationsSicherung(const std::string& modell) { return MitEndung(modell, ".~rtf"); }

} // namespace sim

#include "model/Translator.h"

#include "base/Textteile.h"
#include "model/Eigenschaften.h"

namespace sim {

TTranslator::TTranslator(std::string_view paare)
{
    for (const std::string& paar : Teilen(paare, ',')) {
        const std::size_t gleich = paar.find('=');
        anzeigen_.push_back(paar.substr(0, gleich));
        werte_.push_back(gleich == std::string::npos ? std::string() : paar.substr(gleich + 1));
    }
}

std::string TTranslator::Wert(std::string_view anzeige) const
{
    for (std::size_t i = 0; i < anzeigen_.size(); ++i)
        if (anzeigen_[i] == anzeige) return werte_[i];
    return {};
}

std::string TTranslator::Anzeige(std::string_view wert) const
{
    for (std::size_t i = 0; i < werte_.size(); ++i)
        if (werte_[i] == wert) return anzeigen_[i];
    return {};
}

void TTranslator::AuswahlSetzen(TEigenschaften& editor, const std::string& schluessel) const
{
    editor.Auswahl(schluessel, anzeigen_);
}

} // namespace sim

#include "tables/Blattinhalt.h"

#include "base/Fehler.h"

#include <algorithm>

namespace sim {

void TBlattinhalt::Setzen(std::uint32_t zeile, std::uint32_t spalte, std::string text)
{
    if (text.empty()) return;
    const std::uint64_t zeilen = std::max<std::uint64_t>(zeilen_.size(), zeile + std::uint64_t{1});
    const std::uint64_t spalten = std::max<std::uint64_t>(spalten_, spalte + std::uint64_t{1});
    if (zeilen * spalten > maxZellen_)
        throw EFehler("Tabelle " + name_ + " nicht lesbar: " + std::to_string(zeilen) + " Zeilen mal " + std::to_string(spalten) +
                      " Spalten sind mehr als " + std::to_string(maxZellen_) + " Zellen");
    textbytes_ += text.size();
    if (textbytes_ > maxTextbytes_)
        throw EFehler("Tabelle " + name_ + " nicht lesbar: mehr als " + std::to_string(maxTextbytes_) + " Bytes Text");
    if (zeilen_.size() <= zeile) zeilen_.resize(zeile + std::size_t{1});
    std::vector<std::string>& reihe = zeilen_[zeile];
    if (reihe.size() <= spalte) reihe.resize(spalte + std::size_t{1});
    reihe[spalte] = std::move(text);
    spalten_ = static_cast<std::uint32_t>(spalten);
}

TTabellenzeilen TBlattinhalt::Zeilen() &&
{
    for (std::vector<std::string>& reihe : zeilen_) reihe.resize(spalten_);
    return std::move(zeilen_);
}

} // namespace sim

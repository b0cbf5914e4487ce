#include "measurement/Sensorstand.h"

#include "base/Fehler.h"
#include "model/Element.h"

namespace sim {

namespace {

// The references XmlMaskiert writes: the five named ones and decimal character codes.
std::string Aufgeloest(std::string_view text)
{
    static const std::pair<std::string_view, char> benannt[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            bool gefunden = false;
            for (const auto& [name, zeichen] : benannt)
                if (text.substr(i, name.size()) == name) {
                    ergebnis += zeichen;
                    i += name.size();
                    gefunden = true;
                    break;
                }
            if (gefunden) continue;
            const std::size_t ende = text.find(';', i);
            if (text.substr(i, 2) == "&#" && ende != std::string_view::npos) {
                int code = 0;
                bool zahl = ende > i + 2;
                for (std::size_t k = i + 2; k < ende && zahl; ++k) {
                    zahl = text[k] >= '0' && text[k] <= '9' && code < 256;
                    code = code * 10 + (text[k] - '0');
                }
                if (zahl && code < 256) {
                    ergebnis += static_cast<char>(code);
                    i = ende + 1;
                    continue;
                }
            }
        }
        ergebnis += text[i++];
    }
    return ergebnis;
}

} // namespace

TKinderzeilen::TKinderzeilen(const std::vector<std::string>& zeilen)
{
    for (const std::string& zeile : zeilen) {
        const std::size_t auf = zeile.find('<'), zu = zeile.find('>', auf), ende = zeile.rfind("</");
        if (auf == std::string::npos || zu == std::string::npos || ende == std::string::npos || ende < zu) continue;
        kinder_.emplace_back(zeile.substr(auf + 1, zu - auf - 1), Aufgeloest(std::string_view(zeile).substr(zu + 1, ende - zu - 1)));
    }
}

bool TKinderzeilen::Hat(std::string_view name) const
{
    for (const auto& kind : kinder_)
        if (kind.first == name) return true;
    return false;
}

std::string TKinderzeilen::Text(std::string_view name) const
{
    for (const auto& kind : kinder_)
        if (kind.first == name) return kind.second;
    return {};
}

std::vector<std::string> TKinderzeilen::Alle(std::string_view name) const
{
    std::vector<std::string> alle;
    for (const auto& kind : kinder_)
        if (kind.first == name) alle.push_back(kind.second);
    return alle;
}

TSensorWechsel::TSensorWechsel(TBauElement& block, std::function<void()> waehlen) : block_(&block), waehlen_(std::move(waehlen))
{
}

TSensorwahl& TSensorWechsel::Wahl() const
{
    auto* wahl = dynamic_cast<TSensorwahl*>(block_);
    if (!wahl) throw EFehler(block_->TypLabel.Bezeichner + " hat keinen Sensor");
    return *wahl;
}

bool TSensorWechsel::Ausfuehren(TDokument&)
{
    vorher_ = Wahl().Stand();
    waehlen_();
    nachher_ = Wahl().Stand();
    return !(nachher_ == vorher_);
}

void TSensorWechsel::Zuruecknehmen(TDokument&) { Wahl().StandSetzen(vorher_); }

void TSensorWechsel::Wiederholen(TDokument&) { Wahl().StandSetzen(nachher_); }

std::string TSensorWechsel::Name() const { return "Sensorwahl von " + block_->TypLabel.Bezeichner; }

} // namespace sim

#include "model/befehle/Umbenennen.h"

#include "expressions/Formeltext.h"
#include "model/Dokument.h"
#include "model/Element.h"
#include "model/Schaltung.h"

#include <algorithm>
#include <utility>

namespace sim {

namespace {

// The names formulas use for the block: its identifier, its further outputs, its further names.
std::vector<std::string> Namen(const TBauElement& block)
{
    std::vector<std::string> namen{block.TypLabel.Bezeichner};
    for (int n = 2; n <= block.AnzahlAusgaenge; ++n) namen.push_back(block.AusgangsnameVon(n));
    for (std::string& name : block.ZusaetzlicheNamen()) namen.push_back(std::move(name));
    return namen;
}

bool Liest(const TBauElement& leser, const TBauElement& quelle)
{
    for (int i = 1; i <= leser.AnzahlEingaenge; ++i)
        if (leser.Quellblock(i) == &quelle) return true;
    return false;
}

void TextSetzen(TEditierbaresElement& block, const std::string& text, const TBlockgeometrie* geometrie)
{
    block.Memo.Text = text;
    block.TextGeaendert();
    if (geometrie) geometrie->Anwenden(block);
}

} // namespace

bool BezeichnerEingabePruefen(TSchaltung& schaltung, const std::string& neu)
{
    if (InFormelnNennbar(neu)) return true;
    schaltung.Melden("Bezeichner \"" + neu +
                     "\" ist in Formeln nicht verwendbar: Leerzeichen, Komma, Apostroph, Klammern, Semikolon und "
                     "Rechenzeichen sind in Bezeichnern nicht erlaubt.");
    return false;
}

void TVerweiseNachfuehren::Vorher(const TBauElement& block)
{
    vorher_ = Namen(block);
    texte_.clear();
}

void TVerweiseNachfuehren::Nachher(TSchaltung& schaltung, const TBauElement& block)
{
    const std::vector<std::string> nachher = Namen(block);
    std::vector<std::pair<std::string, std::string>> umbenennungen;
    bool benannteWerte = false;
    for (std::size_t i = 0; i < vorher_.size() && i < nachher.size(); ++i) {
        if (vorher_[i].empty() || nachher[i].empty() || vorher_[i] == nachher[i]) continue;
        umbenennungen.emplace_back(vorher_[i], nachher[i]);
        if (schaltung.Konstantentabelle.IndexVon(nachher[i]) >= 0) benannteWerte = true;
    }
    if (umbenennungen.empty()) return;
    for (const auto& e : schaltung.Elemente()) {
        auto* text = dynamic_cast<TEditierbaresElement*>(e.get());
        if (!text || text == &block || !(benannteWerte || Liest(*text, block))) continue;
        std::string neu = NamenUmbenennen(text->Memo.Text, umbenennungen, TNamensModus::Programm);
        if (neu == text->Memo.Text) continue;
        TText t{text, text->Memo.Text, std::move(neu), TBlockgeometrie::Von(*text), {}};
        TextSetzen(*text, t.neu, nullptr);
        t.geometrieNachher = TBlockgeometrie::Von(*text);
        texte_.push_back(std::move(t));
    }
}

void TVerweiseNachfuehren::Zuruecknehmen()
{
    for (auto it = texte_.rbegin(); it != texte_.rend(); ++it) TextSetzen(*it->block, it->alt, &it->geometrieVorher);
}

void TVerweiseNachfuehren::Wiederholen()
{
    for (const TText& t : texte_) TextSetzen(*t.block, t.neu, &t.geometrieNachher);
}

TUmbenennen::TUmbenennen(TBauElement& block, std::string neu) : block_(&block), neu_(std::move(neu)) {}

bool TUmbenennen::Ausfuehren(TDokument& dokument)
{
    alt_ = block_->TypLabel.Bezeichner;
    if (neu_ == alt_) return false;
    TSchaltung& schaltung = dokument.Schaltung();
    if (!BezeichnerEingabePruefen(schaltung, neu_)) return false;
    verweise_.Vorher(*block_);
    if (!schaltung.Umbenennen(*block_, neu_)) return false;
    verweise_.Nachher(schaltung, *block_);
    return true;
}

void TUmbenennen::Zuruecknehmen(TDokument& dokument)
{
    verweise_.Zuruecknehmen();
    dokument.Schaltung().Umbenennen(*block_, alt_);
}

void TUmbenennen::Wiederholen(TDokument& dokument)
{
    dokument.Schaltung().Umbenennen(*block_, neu_);
    verweise_.Wiederholen();
}

std::string TUmbenennen::Name() const { return "Umbenennen von " + alt_ + " in " + neu_; }

} // namespace sim

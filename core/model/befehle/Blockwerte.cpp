#include "model/befehle/Blockwerte.h"

#include "model/Dokument.h"
#include "model/Schaltung.h"

#include <exception>

namespace sim {

namespace {

bool Gleich(const TEigenschaften& a, const TEigenschaften& b) { return a.Zeilen() == b.Zeilen(); }

TEigenschaften Lesen(const TBauElement& block)
{
    TEigenschaften e;
    block.GetEigenschaften(e);
    return e;
}

} // namespace

TEigenschaftenSetzen::TEigenschaftenSetzen(TBauElement& block, TEigenschaften neu) : block_(&block), neu_(std::move(neu)) {}

bool TEigenschaftenSetzen::Ausfuehren(TDokument& dokument)
{
    vorher_ = Lesen(*block_);
    geometrieVorher_ = TBlockgeometrie::Von(*block_);
    teilweise_ = false;
    const std::string alt = block_->TypLabel.Bezeichner;
    const std::string name = neu_.Lesen("Name");
    if (name != alt && !BezeichnerEingabePruefen(dokument.Schaltung(), name)) return false;
    verweise_.Vorher(*block_);
    const auto nachfuehren = [&] {
        if (block_->TypLabel.Bezeichner != alt) verweise_.Nachher(dokument.Schaltung(), *block_);
    };
    bool ok = false;
    try {
        ok = block_->SetEigenschaften(neu_);
        nachfuehren();
    } catch (...) {
        nachfuehren();
        geometrieNachher_ = TBlockgeometrie::Von(*block_);
        teilweise_ = !Gleich(Lesen(*block_), vorher_) || geometrieNachher_ != geometrieVorher_;
        neu_ = Lesen(*block_); // what took effect is what a redo makes again
        throw;
    }
    geometrieNachher_ = TBlockgeometrie::Von(*block_);
    return ok;
}

void TEigenschaftenSetzen::Zuruecknehmen(TDokument&)
{
    verweise_.Zuruecknehmen();
    block_->SetEigenschaften(vorher_);
    geometrieVorher_.Anwenden(*block_);
}

void TEigenschaftenSetzen::Wiederholen(TDokument&)
{
    try {
        block_->SetEigenschaften(neu_);
    } catch (const std::exception&) {
        // Only values that were read once come back; a failure here changes nothing more.
    }
    verweise_.Wiederholen();
    geometrieNachher_.Anwenden(*block_);
}

std::string TEigenschaftenSetzen::Name() const { return "Eigenschaften von " + block_->TypLabel.Bezeichner; }

TTextSetzen::TTextSetzen(TEditierbaresElement& block, std::string text, int zeilen)
    : block_(&block), neu_(std::move(text)), neuZeilen_(zeilen)
{
}

void TTextSetzen::Setzen(const std::string& text, int zeilen, const TBlockgeometrie* geometrie)
{
    block_->Memo.Text = text;
    block_->Memo.AngezeigteZeilen = zeilen;
    block_->TextGeaendert();
    if (geometrie) geometrie->Anwenden(*block_);
}

bool TTextSetzen::Ausfuehren(TDokument&)
{
    alt_ = block_->Memo.Text;
    altZeilen_ = block_->Memo.AngezeigteZeilen;
    if (alt_ == neu_ && altZeilen_ == neuZeilen_) return false;
    geometrieVorher_ = TBlockgeometrie::Von(*block_);
    Setzen(neu_, neuZeilen_, nullptr);
    geometrieNachher_ = TBlockgeometrie::Von(*block_);
    return true;
}

void TTextSetzen::Zuruecknehmen(TDokument&) { Setzen(alt_, altZeilen_, &geometrieVorher_); }

void TTextSetzen::Wiederholen(TDokument&) { Setzen(neu_, neuZeilen_, &geometrieNachher_); }

std::string TTextSetzen::Name() const { return "Text von " + block_->TypLabel.Bezeichner; }

bool TTextSetzen::Aufnehmen(const TBefehl& naechster)
{
    const auto* text = dynamic_cast<const TTextSetzen*>(&naechster);
    if (!text || text->block_ != block_) return false;
    neu_ = text->neu_;
    neuZeilen_ = text->neuZeilen_;
    geometrieNachher_ = text->geometrieNachher_;
    return true;
}

TFarbeSetzen::TFarbeSetzen(TBauElement& block, TFarbe neu) : block_(&block), neu_(neu) {}

bool TFarbeSetzen::Ausfuehren(TDokument&)
{
    if (!block_->HatFarbwahl()) return false;
    alt_ = block_->Farbwahl();
    if (alt_ == neu_) return false;
    block_->FarbwahlSetzen(neu_);
    return true;
}

void TFarbeSetzen::Zuruecknehmen(TDokument&) { block_->FarbwahlSetzen(alt_); }

std::string TFarbeSetzen::Name() const { return "Farbe von " + block_->TypLabel.Bezeichner; }

} // namespace sim

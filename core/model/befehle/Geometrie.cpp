#include "model/befehle/Geometrie.h"

namespace sim {

TGeometrie::TGeometrie(TBauElement& block, const TBlockgeometrie& vorher, const TBlockgeometrie& nachher)
    : block_(&block), vorher_(vorher), nachher_(nachher)
{
}

bool TGeometrie::Ausfuehren(TDokument&)
{
    if (vorher_ == nachher_) return false;
    nachher_.Anwenden(*block_);
    return true;
}

void TGeometrie::Zuruecknehmen(TDokument&) { vorher_.Anwenden(*block_); }

std::string TGeometrie::Name() const
{
    const bool verschoben = vorher_.Breite == nachher_.Breite && vorher_.Hoehe == nachher_.Hoehe;
    return (verschoben ? "Verschieben von " : "Größe von ") + block_->TypLabel.Bezeichner;
}

} // namespace sim

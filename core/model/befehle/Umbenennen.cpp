#include "model/befehle/Umbenennen.h"

#include "model/Dokument.h"

namespace sim {

TUmbenennen::TUmbenennen(TBauElement& block, std::string neu) : block_(&block), neu_(std::move(neu)) {}

bool TUmbenennen::Ausfuehren(TDokument& dokument)
{
    alt_ = block_->TypLabel.Bezeichner;
    if (neu_ == alt_) return false;
    return dokument.Schaltung().Umbenennen(*block_, neu_);
}

void TUmbenennen::Zuruecknehmen(TDokument& dokument) { dokument.Schaltung().Umbenennen(*block_, alt_); }

std::string TUmbenennen::Name() const { return "Umbenennen von " + alt_ + " in " + neu_; }

} // namespace sim

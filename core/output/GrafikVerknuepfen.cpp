#include "output/GrafikVerknuepfen.h"

#include "model/Dokument.h"
#include "output/Display.h"
#include "output/Grafikfenster.h"

namespace sim {

TGrafikVerknuepfen::TGrafikVerknuepfen(TDisplay& block, std::string caption) : block_(&block), neu_(std::move(caption)) {}

bool TGrafikVerknuepfen::Verknuepfen(TDokument& dokument, const std::string& caption)
{
    // By caption, at the time: the window may have been made again since.
    TGrafikFenster* fenster = Fensterliste(dokument.Schaltung()).Suchen(caption);
    if (!fenster || fenster->FensterArt != block_->Typ) return false;
    block_->Verknuepfen(*fenster);
    return true;
}

bool TGrafikVerknuepfen::Ausfuehren(TDokument& dokument)
{
    alt_ = block_->GrafikName;
    return alt_ != neu_ && Verknuepfen(dokument, neu_);
}

void TGrafikVerknuepfen::Zuruecknehmen(TDokument& dokument)
{
    if (!Verknuepfen(dokument, alt_)) {
        block_->GrafikName = alt_;
        block_->GrafikSuchen(); // the built-in window of its kind
    }
}

std::string TGrafikVerknuepfen::Name() const { return "Grafik von " + block_->TypLabel.Bezeichner; }

} // namespace sim

#include "model/Dokument.h"

#include <algorithm>

namespace sim {

TDokument::TDokument() { schaltung_.dokument_ = this; }

TDokument::~TDokument()
{
    // Commands may hold blocks taken out of the circuit; they go before the circuit's parts.
    verlauf_.clear();
}

bool TDokument::Ausfuehren(std::unique_ptr<TBefehl> befehl)
{
    if (!befehl || (schaltung_.LaufAktiv() && !befehl->ImLauf())) return false;
    try {
        if (!befehl->Ausfuehren(*this)) return false;
    } catch (...) {
        if (befehl->NachFehlerBehalten()) Aufnehmen(std::move(befehl));
        throw;
    }
    Aufnehmen(std::move(befehl));
    return true;
}

void TDokument::Aufnehmen(std::unique_ptr<TBefehl> befehl)
{
    verlauf_.resize(position_); // the undone edits can no longer be made again
    // Keystrokes of one field join the edit before them, unless the file was saved in between:
    // the saved stand must stay distinguishable from the joined edit.
    if (position_ > 0 && verlauf_.back().id != gespeichert_ && verlauf_.back().befehl->Aufnehmen(*befehl)) {
        verlauf_.back().id = naechsteId_++;
    } else {
        verlauf_.push_back({std::move(befehl), naechsteId_++});
        ++position_;
    }
    Benachrichtigen();
}

std::string TDokument::RueckgaengigName() const { return KannRueckgaengig() ? verlauf_[position_ - 1].befehl->Name() : ""; }

std::string TDokument::WiederholenName() const { return KannWiederholen() ? verlauf_[position_].befehl->Name() : ""; }

bool TDokument::Rueckgaengig()
{
    if (!KannRueckgaengig() || schaltung_.LaufAktiv()) return false;
    verlauf_[position_ - 1].befehl->Zuruecknehmen(*this);
    --position_;
    Benachrichtigen();
    return true;
}

bool TDokument::Wiederholen()
{
    if (!KannWiederholen() || schaltung_.LaufAktiv()) return false;
    verlauf_[position_].befehl->Wiederholen(*this);
    ++position_;
    Benachrichtigen();
    return true;
}

void TDokument::VerlaufLoeschen()
{
    verlauf_.clear();
    position_ = 0;
    gespeichert_ = 0;
    Benachrichtigen();
}

void TDokument::VerlaufVerwerfen()
{
    verlauf_.clear();
    position_ = 0;
    gespeichert_ = ~std::uint64_t{0}; // a stand no history reaches
    Benachrichtigen();
}

void TDokument::Beobachten(TDokumentbeobachter* beobachter)
{
    if (beobachter && std::find(beobachter_.begin(), beobachter_.end(), beobachter) == beobachter_.end())
        beobachter_.push_back(beobachter);
}

void TDokument::NichtMehrBeobachten(TDokumentbeobachter* beobachter)
{
    beobachter_.erase(std::remove(beobachter_.begin(), beobachter_.end(), beobachter), beobachter_.end());
}

void TDokument::Benachrichtigen()
{
    const auto beobachter = beobachter_;
    for (TDokumentbeobachter* b : beobachter) b->DokumentGeaendert();
}

} // namespace sim

#pragma once
// A model as the user edits it: the circuit with its parts (constant table, main table,
// graphics windows), the run settings, the file it was read from or saved to, and the history of
// its edits. A document changes only through commands (TBefehl), so every change can be undone
// and the modified flag is exact: the document is modified exactly when its history stands
// elsewhere than where the file was last read or written. Several documents may exist at once.

#include "model/Befehl.h"
#include "model/Laufeinstellungen.h"
#include "model/Schaltung.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// The settings of a model file besides the run settings.
struct TModelleinstellungen {
    int GraphStrichstaerke = 2;      // pen width of graphs, 1..20
    bool DokGleichnamig = true;      // documentation file named like the model
    std::string DokName = "*.rtf";   // its name otherwise
};

// Told after every change of the document through its history.
class TDokumentbeobachter {
public:
    virtual ~TDokumentbeobachter() = default;
    virtual void DokumentGeaendert() = 0;
};

class TDokument {
public:
    TDokument();
    ~TDokument();
    TDokument(const TDokument&) = delete;
    TDokument& operator=(const TDokument&) = delete;

    TSchaltung& Schaltung() { return schaltung_; }
    const TSchaltung& Schaltung() const { return schaltung_; }
    template <class T> T& Teil() { return schaltung_.Teile.Holen<T>(); }

    TLaufEinstellungen& Laufeinstellungen() { return laufeinstellungen_; }
    const TLaufEinstellungen& Laufeinstellungen() const { return laufeinstellungen_; }
    TModelleinstellungen& Modelleinstellungen() { return modelleinstellungen_; }
    const TModelleinstellungen& Modelleinstellungen() const { return modelleinstellungen_; }

    // The model file; empty when the document has none yet.
    const std::string& Datei() const { return datei_; }
    void DateiSetzen(std::string datei) { datei_ = std::move(datei); }

    // Executes `befehl` and keeps it as the newest edit (the edits undone before are dropped).
    // False, with nothing kept, when the command refused. Refused while a run holds the circuit,
    // unless the command may be made then (TBefehl::ImLauf).
    bool Ausfuehren(std::unique_ptr<TBefehl> befehl);
    bool KannRueckgaengig() const { return position_ > 0; }
    bool KannWiederholen() const { return position_ < verlauf_.size(); }
    // The name of the edit an undo or redo would take back or make again; empty when none.
    std::string RueckgaengigName() const;
    std::string WiederholenName() const;
    bool Rueckgaengig();
    bool Wiederholen();
    std::size_t Verlaufslaenge() const { return verlauf_.size(); }
    // How many edits are in effect (the undo steps there are).
    std::size_t Position() const { return position_; }

    // Whether the model differs from its file as last read or written.
    bool Geaendert() const { return stand() != gespeichert_; }
    // The model now equals its file (after reading or writing it).
    void AlsGespeichertMarkieren() { gespeichert_ = stand(); }
    // Forgets every edit (a new model replaces the old one); the document counts as saved.
    void VerlaufLoeschen();
    // Forgets every edit because a block was destroyed outside the history, which no undo can
    // bring back; the document then counts as modified.
    void VerlaufVerwerfen();

    void Beobachten(TDokumentbeobachter* beobachter);
    void NichtMehrBeobachten(TDokumentbeobachter* beobachter);

private:
    struct TEintrag {
        std::unique_ptr<TBefehl> befehl;
        std::uint64_t id;
    };
    // The id of the edit the history stands after; 0 before the first one.
    std::uint64_t stand() const { return position_ == 0 ? 0 : verlauf_[position_ - 1].id; }
    void Aufnehmen(std::unique_ptr<TBefehl> befehl);
    void Benachrichtigen();

    TSchaltung schaltung_;
    TLaufEinstellungen laufeinstellungen_;
    TModelleinstellungen modelleinstellungen_;
    std::string datei_;
    std::vector<TEintrag> verlauf_;
    std::size_t position_ = 0;                        // edits in effect: verlauf_[0 .. position_)
    std::uint64_t naechsteId_ = 1;
    std::uint64_t gespeichert_ = 0;                   // the stand of the file; never again once dropped
    std::vector<TDokumentbeobachter*> beobachter_;
};

} // namespace sim

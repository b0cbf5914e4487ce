#pragma once
// The circuit: the ordered list of all blocks (the order of the model file and of every loop over
// the blocks), the registry of their identifiers, and the operations that initialise, step, repeat
// and finish a run and keep the main window's views in step with the set of blocks.

#include "expressions/Konstantentabelle.h"
#include "model/Dienste.h"
#include "model/Element.h"
#include "model/Laufeinstellungen.h"
#include "model/Laufplan.h"
#include "model/Laufzustand.h"
#include "model/Teile.h"
#include "model/Verdrahtung.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sim {

class TDokument;
class TLaufUmgebung;

// What the circuit tells about its changes. The app's sheet and windows, and the document's
// parts (main table, graphics windows), observe it; every hook does nothing by default.
class TSchaltungsbeobachter {
public:
    virtual ~TSchaltungsbeobachter() = default;
    // Block titles changed (value display): the widgets re-read TTypLabel.
    virtual void TitelAktualisiert() {}
    // TSchaltung::Tabs changed: the main window shows or hides its view tabs accordingly.
    virtual void TabsAktualisiert() {}
    // AllesLoeschen destroyed every block: the sheet picture is cleared, the file name forgotten.
    virtual void AllesGeloescht() {}
    // A block joined the circuit (it was created, read, or an undone deletion brought it back).
    virtual void ElementHinzugefuegt(TBauElement& /*block*/) {}
    // Before a block leaves the circuit (destroyed, or kept by an undoable deletion): windows,
    // key tables and the like drop their references.
    virtual void ElementWirdEntfernt(TBauElement& /*block*/) {}
    // Nummerieren gave the table blocks their columns: `spalten` columns in all.
    virtual void Nummeriert(int /*spalten*/) {}
    // A run's start read a time field that is no number: the window puts the cursor there.
    virtual void FeldFokussieren(TLauffeld /*feld*/) {}
    // A run starts with "Grafik immer neu": the graphics windows are cleared.
    virtual void GrafikenLoeschen() {}
    // ... and after the constants: the active direction and vector fields are redrawn.
    virtual void FelderZeichnen() {}
    // The serial ports in use are opened at a run's start and closed at its end.
    virtual void SeriellePortsOeffnen() {}
    virtual void SeriellePortsSchliessen() {}
};

// One view tab of the main window whose visibility follows the block types present.
struct TAnsichtTab {
    const char* Name;               // tab caption
    int Typ;                        // the block type that shows it
    bool Sichtbar = false;
    bool AnsichtGeprueft = false;   // toggled by its "Ansicht" menu item: the user decides
};

// How a run evaluates the network. Schnell walks the lists of each step's phases prepared in the
// initialisation (TLaufplan) and lets computing blocks remember values until what they read
// changes; Nachfrage walks every block in every phase and computes every request anew. Both give
// the same values, bit for bit.
enum class TLaufart { Schnell, Nachfrage };

class TSchaltung {
public:
    TSchaltung();
    ~TSchaltung();
    TSchaltung(const TSchaltung&) = delete;
    TSchaltung& operator=(const TSchaltung&) = delete;

    // The parts of the circuit's document whose classes live in higher layers; made before and
    // destroyed after the blocks, which may use them.
    TTeile Teile{*this};
    // The named values formulas read: constants, sliders, record fields.
    TKonstantentabelle Konstantentabelle;
    // The state of the current (or last) run.
    TLaufzustand Lauf;

    // The document owning the circuit, or none for a circuit of its own (tests): a run then
    // keeps the time base of Lauf instead of reading the document's settings.
    TDokument* Dokument() const { return dokument_; }
    void Beobachten(TSchaltungsbeobachter* beobachter);
    void NichtMehrBeobachten(TSchaltungsbeobachter* beobachter);
    // Where refused renames and similar are told; none: silently.
    void MeldungenSetzen(TMeldungen* meldungen) { meldungen_ = meldungen; }
    TMeldungen* Meldungen() const { return meldungen_; }
    void Melden(const std::string& text) const;
    // A time field of the document's run settings was refused: the observers put the cursor there.
    void FeldFokussieren(TLauffeld feld);
    // The run loop driving the circuit (message processing and writeln lines of Pascal blocks).
    void LaufumgebungSetzen(TLaufUmgebung* umgebung) { laufumgebung_ = umgebung; }
    TLaufUmgebung* Laufumgebung() const { return laufumgebung_; }

    // The blocks in insertion order.
    const std::vector<std::unique_ptr<TBauElement>>& Elemente() const { return elemente_; }
    int Anzahl() const { return static_cast<int>(elemente_.size()); }
    TBauElement& Element(int index) const { return *elemente_.at(static_cast<std::size_t>(index)); }
    int IndexVon(const TBauElement* block) const;     // 0-based, -1 when not in the circuit
    TBauElement* Suchen(const std::string& bezeichner) const;

    std::vector<std::string> Namen;                   // identifiers of all blocks (case-sensitive)
    std::vector<TBauElement*> Konstanten;             // blocks with a value series, circuit order

    std::vector<TAnsichtTab> Tabs;                    // one per block type with a view tab
    TAnsichtTab* Tab(const std::string& name);

    // Takes ownership, registers the identifier (and constant names), updates the tabs.
    TBauElement& Hinzufuegen(std::unique_ptr<TBauElement> block);
    // The same at circuit position `index` (0..Anzahl()): an undone deletion puts the block back
    // where it was.
    TBauElement& Einfuegen(std::unique_ptr<TBauElement> block, int index);
    // Takes the block out of the circuit without destroying it: its wires are cut at both ends
    // (the inputs it fed become open) and its names are freed. None when it is not in the circuit.
    std::unique_ptr<TBauElement> Herausnehmen(TBauElement* block);
    // Removes and destroys the block; inputs it fed become open. Deferred while a run is active.
    // Outside the document's history: its edits can no longer be undone (use TLoeschen to keep them).
    void Entfernen(TBauElement* block);
    // Makes the wires in list order as Verbinden one by one would, refusing the same wire with
    // the same message. When none of them can be refused (SchleifeOhneZustandMoeglich), the
    // search for a loop that each Verbinden makes is skipped: a whole model is wired in time
    // linear in its blocks and wires.
    void Verdrahten(const std::vector<TVerbindung>& verbindungen);
    // Inside Verdrahten, when no wire can close a loop: TBauElement::Verbinden need not search.
    bool VerdrahtungGeprueft() const { return verdrahtungGeprueft_; }

    // While one exists, blocks come and go without the view tabs following each (a model being
    // read): the tabs are decided once, when the last one ends.
    class TSammeln {
    public:
        explicit TSammeln(TSchaltung& schaltung) : schaltung_(schaltung) { ++schaltung_.sammeln_; }
        ~TSammeln();
        TSammeln(const TSammeln&) = delete;
        TSammeln& operator=(const TSammeln&) = delete;

    private:
        TSchaltung& schaltung_;
    };

    // Table blocks in the circuit.
    int AnzahlTabellen() const { return anzahlTabellen_; }
    // Destroys all blocks and empties all lists (and the document's history). Deferred while a
    // run is active.
    void AllesLoeschen();
    std::string NeuerBezeichner(int typ) const;

    void Initialisieren();
    void Takt();
    // `block` changed its outputs while it computed, outside the phases of a step (an
    // aggregator moving its parameters): what reads them on demand forgets its remembered
    // values now. Everything else stays remembered.
    void AusgaengeGeaendert(TBauElement& block);
    // The phases of a step as the run's initialisation prepared them (Schnell); outside a run
    // the next step prepares them afresh when blocks have come or gone.
    const TLaufplan& Laufplan() const { return plan_; }
    TLaufart Laufart() const { return laufart_; }
    void LaufartSetzen(TLaufart art);
    bool NaechsterLauf(bool beschriften);
    void Abschliessen();
    void DebugAnzeige();                              // by the main window's "Debug" box
    void DebugAnzeige(bool an);
    void Neuskalieren();                              // after a change of SchriftGroesse
    void Nummerieren();
    void TabsAktualisieren();

    // A further name of a block in Namen and the constant table (a record field, which the block
    // then lists in ZusaetzlicheNamen), and its removal.
    void ZusatznameEintragen(const std::string& name);
    void ZusatznameAustragen(const std::string& name);

    // Renames the block behind a title; false (after a message) when refused.
    bool Umbenennen(TBauElement& block, const std::string& neu);
    // Moves `alt` to `neu` in Namen; false (after a message) when `neu` is taken. An unchanged name is accepted as it is. Graphics windows check their
    // captions the same way.
    bool BezeichnerPruefen(const std::string& alt, const std::string& neu);

    // A run holds the circuit: tear-down requests wait until it has unwound.
    bool LaufAktiv() const { return laufAktiv_; }
    void LaufBeginnt();
    void LaufEndet();                                 // runs the deferred requests
    // Runs `aktion` now when no run is active, else right after the run has unwound.
    void NachLauf(std::function<void()> aktion);

private:
    void NamenEintragen(TBauElement& block);
    void NamenAustragen(TBauElement& block);
    bool IstKonstanteOderRegler(const TBauElement& block) const;
    // aktion(block) for the first n blocks, safe against blocks appended meanwhile.
    template <class F> void FuerJeden(std::size_t n, F&& aktion);
    // How many blocks, from the first, a step visits.
    std::size_t Vorbereitete() const;
    // The blocks of each phase of a step among the first n, in circuit order.
    void PhasenVorbereiten(std::size_t n);
    // What a fast run derives from the wiring: which blocks may answer from memory
    // (TElement::WertMerkbar), who reads whom on demand (Bedarfsleser), the sources of the
    // Euler steps (TSynchronElement::EulerQuelle).
    void VerdrahtungAuswerten();
    // In a step: `block`'s outputs changed; what changed so far is forgotten (before an operation
    // that may ask for it).
    void Geaendert(TBauElement& block);
    void Vergessen();
    void TaktNachfrage();

    friend class TDokument;
    template <class F> void Benachrichtigen(F&& hinweis);
    void Nummernkreis(const TBauElement& block, int richtung);
    // The tabs follow the blocks now, or when the last TSammeln ends.
    void TabsFolgen();

    TDokument* dokument_ = nullptr;
    TMeldungen* meldungen_ = nullptr;
    TLaufUmgebung* laufumgebung_ = nullptr;
    std::vector<TSchaltungsbeobachter*> beobachter_;
    std::vector<std::unique_ptr<TBauElement>> elemente_;
    int anzahlTabellen_ = 0;
    bool laufAktiv_ = false;
    std::size_t initialisiert_ = 0;                   // blocks prepared by the fresh Initialisieren
    std::size_t initialisierteKonstanten_ = 0;        // and constants
    std::vector<std::function<void()>> nachLauf_;
    int abbauten_ = 0;                                // AllesLoeschen done so far
    int sammeln_ = 0;                                 // TSammeln alive
    bool tabsAusstehend_ = false;                     // blocks came or went meanwhile
    bool verdrahtungGeprueft_ = false;

    TLaufart laufart_ = TLaufart::Schnell;
    std::uint64_t aufbau_ = 1;                        // raised when a block comes or goes
    std::uint64_t phasenAufbau_ = 0;                  // the aufbau_ the phase lists were made for
    std::uint64_t merkVerdrahtung_ = 0;               // the Verdrahtungsstand VerdrahtungAuswerten saw
    TLaufplan plan_;
    // The blocks whose outputs changed in this step since what they reach was last forgotten.
    std::vector<TBauElement*> geaendert_;
};

// The constant blocks' value series: the odometer of NaechsterLauf advances them.
class TWertreihe {
public:
    virtual ~TWertreihe() = default;
    // Selects the next value; at the last one, wraps to the first and returns false.
    virtual bool NaechsterWert() = 0;
    virtual int AnzahlWerte() const = 0;
    // Reads the value list afresh from the block's text, as the start of a run does (the main
    // table prepares its parameter columns outside a run too). Blocks whose list is always
    // current need nothing here.
    virtual void WertlisteVorbereiten() {}
    virtual std::string Beschriftung() const = 0;    // "K1 = 2" for graph labels
};

// Graph blocks label the end of their curve with the multi-valued constants (NaechsterLauf(true)).
class TKurvenbeschriftung {
public:
    virtual ~TKurvenbeschriftung() = default;
    virtual void KurveBeschriften(const std::vector<std::string>& beschriftungen) = 0;
};

} // namespace sim

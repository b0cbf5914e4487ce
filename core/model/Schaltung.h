#pragma once
// The circuit: the ordered list of all blocks (the order of the model file and of every loop over
// the blocks), the registry of their identifiers, and the operations that initialise, step, repeat
// and finish a run and keep the main window's views in step with the set of blocks.

#include "base/LiesZahl.h"
#include "model/Element.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// What the circuit needs of the main window. The app implements it with its widgets; tests with
// fakes. The hooks with an empty default belong to subsystems that arrive later.
class TSchaltungsUmgebung {
public:
    virtual ~TSchaltungsUmgebung() = default;

    virtual TZahlenfeld& deltaTEdit() = 0;
    virtual TZahlenfeld& TAnfangEdit() = 0;
    virtual TZahlenfeld& TEndeEdit() = 0;
    virtual bool GrafikNeuCB() const = 0;             // "Grafik immer neu"
    virtual bool DebugCB() const = 0;                 // "Debug ab (Step:F7)"
    // A plain message box (refused renames).
    virtual void Meldung(const std::string& text) = 0;
    // Block titles changed (value display): the widgets re-read TTypLabel.
    virtual void TitelAktualisieren() = 0;
    // TSchaltung::Tabs changed: the main window shows or hides its view tabs accordingly.
    virtual void TabsAktualisiert() = 0;
    // AllesLoeschen: clear the construction sheet picture, forget the model file name and blank
    // the main window caption.
    virtual void AllesGeloescht() = 0;

    // Later subsystems.
    virtual void GrafikenLoeschen() {}                // clear all graphics windows
    virtual void SeriellePortsOeffnen() {}            // open and configure ports 1..9 in use
    virtual void SeriellePortsSchliessen() {}         // close the open ports 1..9
    virtual void FelderZeichnen() {}                  // redraw active direction and vector fields
    virtual void HaupttabelleSpalten(int /*anzahl*/) {} // the main table grid's column count
    // Before a block is destroyed: windows, key tables and the like drop their references.
    virtual void ElementWirdEntfernt(TBauElement& /*block*/) {}
};

// One view tab of the main window whose visibility follows the block types present.
struct TAnsichtTab {
    const char* Name;               // tab caption
    int Typ;                        // the block type that shows it
    bool Sichtbar = false;
    bool AnsichtGeprueft = false;   // the "Ansicht" menu item is checked: the user decides
};

// How a run evaluates the network. Schnell walks lists of each step's phases prepared in the
// initialisation and lets computing blocks remember values within a phase; Nachfrage walks every
// block in every phase and computes every request anew. Both give the same values, bit for bit.
enum class TLaufart { Schnell, Nachfrage };

class TSchaltung {
public:
    explicit TSchaltung(TSchaltungsUmgebung* umgebung = nullptr);
    ~TSchaltung();
    TSchaltung(const TSchaltung&) = delete;
    TSchaltung& operator=(const TSchaltung&) = delete;

    void UmgebungSetzen(TSchaltungsUmgebung* umgebung) { umgebung_ = umgebung; }
    TSchaltungsUmgebung* Umgebung() const { return umgebung_; }

    // The blocks in insertion order.
    const std::vector<std::unique_ptr<TBauElement>>& Elemente() const { return elemente_; }
    int Anzahl() const { return static_cast<int>(elemente_.size()); }
    TBauElement& Element(int index) const { return *elemente_.at(static_cast<std::size_t>(index)); }
    int IndexVon(const TBauElement* block) const;     // 0-based, -1 when not in the circuit
    TBauElement* Suchen(const std::string& bezeichner) const;

    std::vector<std::string> Namen;                   // identifiers of all blocks (case-sensitive)
    std::vector<TBauElement*> Konstanten;             // constant blocks, insertion order
    // KonstantenNamen and KonstantenWerte are the program's constant table (Konstantentabelle()).

    std::array<TAnsichtTab, 5> Tabs{{
        {"Zeit-Grafik", 8}, {"xy-Grafik", 9}, {"Tabelle", 10}, {"Balken-Grafik", 20}, {"Pascal-Ausgabe", 21},
    }};
    TAnsichtTab* Tab(const std::string& name);

    // Takes ownership, registers the identifier (and constant names), updates the tabs.
    TBauElement& Hinzufuegen(std::unique_ptr<TBauElement> block);
    // Removes and destroys the block; inputs it fed become open. Deferred while a run is active.
    void Entfernen(TBauElement* block);
    // Destroys all blocks and empties all lists. Deferred while a run is active.
    void AllesLoeschen();
    std::string NeuerBezeichner(int typ) const;

    void Initialisieren();
    void Takt();
    TLaufart Laufart() const { return laufart_; }
    void LaufartSetzen(TLaufart art);
    bool NaechsterLauf(bool beschriften);
    void Abschliessen();
    void DebugAnzeige();                              // by the main window's "Debug" box
    void DebugAnzeige(bool an);
    void Neuskalieren();                              // after a change of SchriftGroesse
    void Nummerieren();
    void TabsAktualisieren();

    // Renames the block behind a title; false (after a message) when refused.
    bool Umbenennen(TBauElement& block, const std::string& neu);
    // Moves `alt` to `neu` in Namen and marks the document modified; false (after a message)
    // when `neu` is taken. An unchanged name is accepted as it is. Graphics windows check their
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
    // Which blocks may answer from memory (TElement::WertMerkbar), from the wiring.
    void MerkbarkeitBestimmen();
    void TaktNachfrage();

    TSchaltungsUmgebung* umgebung_;
    std::vector<std::unique_ptr<TBauElement>> elemente_;
    bool laufAktiv_ = false;
    std::size_t initialisiert_ = 0;                   // blocks prepared by the fresh Initialisieren
    std::size_t initialisierteKonstanten_ = 0;        // and constants
    std::vector<std::function<void()>> nachLauf_;
    int abbauten_ = 0;                                // AllesLoeschen done so far

    TLaufart laufart_ = TLaufart::Schnell;
    std::uint64_t aufbau_ = 1;                        // raised when a block comes or goes
    std::uint64_t phasenAufbau_ = 0;                  // the aufbau_ the phase lists were made for
    std::uint64_t merkVerdrahtung_ = 0;               // the Verdrahtungsstand WertMerkbar was set for
    std::vector<TBauElement*> ups_;                   // state blocks
    std::vector<TBauElement*> zeitDowns_;             // time blocks
    std::vector<TBauElement*> andereDowns_;           // the other state blocks
    std::vector<TAusgabeElement*> clocks_;            // output blocks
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

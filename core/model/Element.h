#pragma once
// Block base classes and connectors. A block is core data (identifier, position and size in sheet
// pixels, inputs, outputs, text, properties) plus the virtual operations the circuit and the run
// loop call; the app's widgets show that data and apply the sizes computed here.
//
// Values flow by demand: an input asks its source output, which asks the source block's GetA.
// Combinational blocks compute in GetA on every request; blocks that hold a value (constants,
// sliders, state blocks, sensors) end the request. A computing block may remember its value until
// Wertstand moves on or a value it computes from changes (AbhaengigeVergessen), which keeps the
// results of the plain protocol and saves the repeated evaluations of shared sources.
//
// Index conventions follow the model: inputs 1..10, outputs 1..3, A[1..3]; slot 0 of those arrays
// is unused.

#include "base/Stapel.h"
#include "expressions/Konstantentabelle.h"
#include "expressions/Term.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sim {

// The value stand: raised where values may have changed in ways the circuit does not follow
// block by block: before every Init, at the start of every step, before the value display, and by
// anything that changes a value outside a run's block operations (a slider moved, a buffer
// refilled). Within a step the circuit forgets only what a changed block's outputs reach
// (AbhaengigeVergessen). A remembered value counts while the stand it was computed at is current.
inline std::uint64_t Wertstand = 1;
inline void WerteGeaendert() { ++Wertstand; }

// Raised by every connection and disconnection: whatever was derived from the wiring (which
// blocks may remember their values) is derived again.
inline std::uint64_t Verdrahtungsstand = 1;
// A wire came or went: besides, no value computed over the old wiring counts.
inline void VerdrahtungGeaendert()
{
    ++Verdrahtungsstand;
    WerteGeaendert();
}

// The look-ahead stand: raised at the start of every initialisation and whenever a block changed
// what it says ahead of time (a differentiator filled its history for a question). Whether a
// block can say its future values (CanRandomAccess) depends only on the wiring, the blocks'
// settings and those histories, so an answer counts while this stand and the wiring are unchanged.
inline std::uint64_t Vorausstand = 1;

// A computing block's remembered value and the stand it was computed at.
class TWertMerker {
public:
    // Only a block that may remember fills it (Merken), and the circuit raises Wertstand when it
    // changes which blocks may: the stand alone tells whether the value counts.
    bool Gueltig() const { return stand_ == Wertstand; }
    long double Wert() const { return wert_; }
    // Remembers `wert` if `merkbar` and returns it. `stand` is Wertstand as it was when the
    // computation began: a change during it (messages processed by a long computation) leaves
    // the value unremembered.
    long double Merken(bool merkbar, long double wert, std::uint64_t stand)
    {
        if (merkbar) {
            wert_ = wert;
            stand_ = stand;
        }
        return wert;
    }
    // Forgets the value; true when it counted until now.
    bool Vergessen()
    {
        const bool gueltig = stand_ == Wertstand;
        stand_ = 0;
        return gueltig;
    }

private:
    long double wert_ = 0;
    std::uint64_t stand_ = 0;
};

class TBauElement;
class TAusgang;
class TEigenschaften;
class TGespeicherteKinder;
class TGleichungsListe;
class TSchaltung;
struct TLaufzustand;

// Colour values: red in the lowest byte, blue in the third (as stored in model files).
using TFarbe = std::uint32_t;
constexpr TFarbe Farbwert(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
inline constexpr TFarbe FarbeHellgelb = Farbwert(255, 255, 225);
inline constexpr TFarbe FarbeHellgruen = Farbwert(192, 220, 192); // 12639424
inline constexpr TFarbe FarbeBlau = Farbwert(0, 0, 255);
inline constexpr TFarbe FarbeRot = Farbwert(255, 0, 0);
inline constexpr TFarbe FarbeWeiss = Farbwert(255, 255, 255);

// The coloured title bar of a block: "Typname Bezeichner", white on blue; the value display of a
// run turns it red and shows the value instead (TSchaltung::DebugAnzeige).
struct TTypLabel {
    std::string Typname;
    std::string Bezeichner;
    std::string Beschriftung;        // the caption as shown
    TFarbe Farbe = FarbeBlau;        // background
    TFarbe Schriftfarbe = FarbeWeiss;
    int SchriftGroesse = 8;          // follows the block's font size on relayout
    int Hoehe = 0;                   // pixel height of the bar; the app sets it from its font metrics
    bool Sichtbar = true;

    void Normal()                    // the title outside the value display
    {
        Farbe = FarbeBlau;
        Beschriftung = Typname + " " + Bezeichner;
    }
};

// A connector: a small "o" label on the block's edge. Nummer is its 1-based place among the
// block's inputs or outputs.
class TAnschluss {
public:
    TAnschluss(TBauElement& block, int nummer);
    virtual ~TAnschluss() = default;
    TAnschluss(const TAnschluss&) = delete;
    TAnschluss& operator=(const TAnschluss&) = delete;

    TBauElement& Block() const { return *block_; }    // owner and parent
    virtual bool IstEingang() const = 0;
    virtual void Platzieren() = 0;                    // place by Nummer and the block's size

    int Nummer;
    std::string Beschriftung = "o";
    int Links = 0, Oben = 15;
    int Breite, Hoehe;                                // label size; the app may set it from its metrics

protected:
    TBauElement* block_;
};

class TEingang : public TAnschluss {
public:
    TEingang(TBauElement& block, int nummer);
    ~TEingang() override;                             // leaves its source (a parked connector too)
    bool IstEingang() const override { return true; }
    void Platzieren() override;                       // left 1, top Skaliere(15 * Nummer)

    TAusgang* Quelle() const { return quelle_; }      // the output feeding this input, or none
    bool Offen() const { return quelle_ == nullptr; }

private:
    friend class TBauElement;
    friend class TAusgang;
    void Loesen();                                    // clears Quelle; the source follows
    TAusgang* quelle_ = nullptr;
};

class TAusgang : public TAnschluss {
public:
    TAusgang(TBauElement& block, int nummer);
    ~TAusgang() override;
    bool IstEingang() const override { return false; }
    void Platzieren() override;                       // left = width - Skaliere(8), top Skaliere(15 * Nummer)

    TBauElement& Besitzer() const { return *block_; }
    // Output 1: the owner's GetA; outputs 2 and 3: the owner's stored A[Nummer].
    inline long double Wert() const;
    // The name formulas use for this output ("A1.2" for the second output of A1).
    std::string Ausgangsname() const;
    // The inputs this output feeds (the wires that leave it).
    const std::vector<TEingang*>& Ziele() const { return ziele_; }

private:
    friend class TBauElement;
    friend class TEingang;
    std::vector<TEingang*> ziele_;
};

// An output as a block and its number, read as TAusgang::Wert reads it: a reader that keeps
// these for its wiring reads its sources without visiting the connector objects.
struct TQuelle {
    TBauElement* Block = nullptr;
    int Nummer = 1;
    bool IstA1 = false;                               // output 1 of a block with GetAIstA1

    TQuelle() = default;
    inline explicit TQuelle(const TAusgang& ausgang);
    explicit operator bool() const { return Block != nullptr; }
    inline long double Wert() const;
};

// Root of the block tree: type, title, sizes and placement in sheet pixels.
class TElementBasis {
public:
    TElementBasis(int typ, int x, int y, const std::string& bezeichner);
    virtual ~TElementBasis() = default;
    TElementBasis(const TElementBasis&) = delete;
    TElementBasis& operator=(const TElementBasis&) = delete;

    int Typ;
    TTypLabel TypLabel;
    int GrundBreite = 75, GrundHoehe = 50;            // unscaled base size
    int MinBreite, MinHoehe;                          // Skaliere(base size)
    int Links, Oben, Breite, Hoehe;                   // construction-tab coordinates
    TFarbe Farbe = FarbeHellgelb;
    int Hilfekontext = 0;

    // Sets base and minimum size and resizes the block to the minimum (which relayouts it).
    void SetzeGrundgroesse(int w, int h);
    const std::string& Typname() const { return TypLabel.Typname; }

    // Virtual operations, in their fixed order.
    virtual std::string GetBezeichner() const;        // the title's Bezeichner
    virtual void Init() = 0;
    // The resize notification: relayout after any change of the block's size. The app calls it
    // after it applied a user's resize; SetzeGrundgroesse calls it.
    virtual void Resizing() {}
};

class TElement : public TElementBasis {
public:
    TElement(int typ, int x, int y, const std::string& bezeichner);

    bool Vorausberechenbar = false;                   // CanRandomAccess(0), cached where it depends on wiring
    // The block may answer GetA from memory while Wertstand is unchanged and nothing it reads has
    // changed: it and every block it reads on demand give the same value to repeated requests.
    // Set by the circuit for each run.
    bool WertMerkbar = false;
    // GetA is A[1], always: a block that holds its value sets it in its constructor, and its
    // consumers then read A[1] without the virtual call. A class overriding GetA never sets it.
    bool GetAIstA1 = false;
    std::array<bool, 4> AusgangBenutzt{};             // [1..3]: output i feeds at least one input
    bool Eingeordnet = false;                         // visited mark of Einordnen
    std::array<long double, 4> A{};                   // [1..3]: stored output values

    void SetA(long double v) { A[1] = v; }

    void Init() override;                             // A[1] := 0, Eingeordnet := false
    virtual void Beenden();                           // once after every run
    virtual bool SetztVoraus(const TElementBasis* other) const; // self is other
    virtual bool CanRandomAccess(int n);              // false
    virtual void Ausgeben(TGleichungsListe& liste);   // "Bezeichner = A[1]"
    // The term under which the equations view shows this block's output: a display variable
    // named by GetBezeichner; unnamed computing blocks give their own expression.
    virtual TTermZeiger AusgangsTerm() const;
    virtual long double GetA();                       // A[1]
    virtual long double GetA2();                      // A[2]
    virtual long double GetfutA(int n);               // A[1]
    // True for a block that draws or reads something new on every request (a free random source,
    // a sensor): neither it nor any block computing from it on demand may answer from memory.
    // A block whose answer changes during a run raises Verdrahtungsstand.
    virtual bool NeuBeiJederAnfrage() const { return false; }
    // True for a block whose outputs are computed from its inputs when asked; false for one whose
    // outputs hold what its own step set (state blocks, and output blocks, whose Clock sets
    // them). Only the former pass a change of their sources on to what reads them.
    virtual bool RechnetAufAnfrage() const { return true; }
    // A value this block reads on demand has changed: it forgets what it remembers (GetA,
    // GetfutA). False only when nothing of it counted any more, and then nothing computed from it
    // on demand can count either, so AbhaengigeVergessen need not look further. The default, for
    // a block that remembers nothing but may compute from its inputs on demand, forgets nothing
    // and returns true. Blocks that hold their values are never asked.
    virtual bool WerteVergessen() { return true; }
    // The blocks that read this block's outputs on demand (every reader that computes on demand,
    // RechnetAufAnfrage), each once; set by the circuit for a fast run, with WertMerkbar.
    std::vector<TBauElement*> Bedarfsleser;
    // An input of this block is fed by a block that computes on demand, whose answer may be
    // remembered: set by the circuit with Bedarfsleser. A block that reads only held values need
    // not wait for what changed to be forgotten.
    bool LiestBerechnetes = false;

private:
    friend void AbhaengigeVergessen(std::span<TBauElement* const> geaendert);
    unsigned vergessenMarke_ = 0;                     // the last AbhaengigeVergessen that visited it
};

// A block with connectors. The circuit owns blocks; a block owns its connectors.
class TBauElement : public TElement {
public:
    static constexpr int MaxEingaenge = 10;
    static constexpr int MaxAusgaenge = 3;

    TBauElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner);
    ~TBauElement() override;                          // unhooks every wire at both ends

    int AnzahlEingaenge = 0, AnzahlAusgaenge = 0;
    std::array<std::unique_ptr<TEingang>, MaxEingaenge + 1> Eingaenge;  // [1..10]
    std::array<std::unique_ptr<TAusgang>, MaxAusgaenge + 1> Ausgaenge;  // [1..3]
    // A connector removed during its own mouse event, destroyed at a later wire drawing.
    std::unique_ptr<TAnschluss> AbgehaengterAnschluss;
    // Column number of a table block, graph number of a time or xy graph (TSchaltung::Nummerieren).
    int Anzeigenummer = 0;
    // The circuit holding the block, set by TSchaltung::Hinzufuegen.
    TSchaltung* Schaltung = nullptr;

    void Init() override;                             // open-input check, then the TElement part
    void Resizing() override;                         // relayout of connectors and title
    virtual void Store(std::vector<std::string>& zeilen) const; // the XML start line
    // The minimum height the block has when it is read back from its file; Store writes Height
    // when the block is taller, so that an enlarged size comes back.
    virtual int MinHoeheBeimLaden() const { return MinHoehe; }
    // The type's children of the model file read back (Store's counterpart); raises EFehler for a
    // missing or malformed required child. The base reads nothing.
    virtual void Laden(const TGespeicherteKinder& /*kinder*/) {}
    // The whole model file `modelldatei` was read and wired: a block whose data live in a file of
    // their own reads it now (paths from the file stay inside the model's folder). An error is
    // told to the user and the model stays loaded.
    virtual void Geladen(const std::string& /*modelldatei*/) {}
    virtual void Verbinden(int index, TAusgang* quelle);
    // The dependency order of the equations view; walks the sources with a list of its own, not
    // the stack, however long the chains are. An override that walks no sources (a state block)
    // appends itself; one that calls this base from within a walk has it continue that walk.
    virtual void Einordnen(std::vector<TBauElement*>& liste);
    virtual void GetEigenschaften(TEigenschaften& editor) const; // "Name"
    virtual bool SetEigenschaften(const TEigenschaften& editor); // applies "Name"
    virtual void up();
    virtual void down();

    // The name of output `nummer` for formulas; aggregators name outputs 2 and 3 by parameter.
    virtual std::string AusgangsnameVon(int nummer) const;
    // Further names the block registers in Namen and KonstantenNamen (record fields).
    virtual std::vector<std::string> ZusaetzlicheNamen() const { return {}; }
    // Milliseconds of real time one step of this block uses up (serial sensor blocks).
    virtual int Zeitbedarf() const { return 0; }
    // Called after the circuit accepted a new identifier (tables, sliders, records follow it).
    virtual void Umbenannt(const std::string& /*alt*/) {}
    // The block has joined a circuit (Schaltung is set) or is about to leave it: blocks that
    // take a place in the document's parts (a table column, a graphics window) take and free it.
    virtual void Eingefuegt() {}
    virtual void Entnommen() {}
    // The state of the run of the block's circuit; an idle run for a block in none.
    const TLaufzustand& Laufzustand() const;
    // The constant table of the block's circuit, which its formulas read; empty outside one.
    const TKonstantentabelle& Konstanten() const;
    // A colour the user picks in the block (a display's background, a graph's colour).
    virtual bool HatFarbwahl() const { return false; }
    virtual TFarbe Farbwahl() const { return 0; }
    virtual void FarbwahlSetzen(TFarbe /*farbe*/) {}
    // The user removed input `nummer` (dropped it open on itself; the sheet asks only blocks
    // with a growing input list): the inputs below move up a row and are renumbered, the block
    // shrinks by a row, and the connector is parked in AbgehaengterAnschluss, because the
    // widget showing it may be inside its own event. Blocks whose controls follow the rows
    // extend it.
    virtual void EingangEntfernen(int nummer);
    // The same for output `nummer` (an aggregator's unused parameter output).
    virtual void AusgangEntfernen(int nummer);
    // The counterparts, undoing a removal: an open input (an unused output) at `nummer`, the
    // connectors from there on move down a row and the block grows by a row.
    virtual void EingangEinfuegen(int nummer);
    virtual void AusgangEinfuegen(int nummer);
    // The user disconnected input `nummer` (function graphs follow their input).
    virtual void EingangGetrennt(int /*nummer*/) {}
    // Readies what the block's Ausgeben reads for the equations listing, and nothing else: a
    // formula parsed, an operator's sign read, a value computed from the block's text. Unlike
    // Init it never resets a state, shows, records or tabulates a value, draws, opens a file, a
    // port or a device, or reseeds; the listing may come at any time, after a run or between two
    // steps, and must leave the run's results as they are. Blocks whose Ausgeben reads only their
    // text, their wiring and their sources' terms need nothing (the default). ListeVorbereiten
    // (listing/Gleichungsausgabe.h) calls it with Laufzustand().StartInit false, first for the
    // record blocks, then for the blocks that fill the constant table, then for the others, each
    // group in circuit order, so that a formula read here finds the named values it reads.
    virtual void FuerListeVorbereiten() {}

    // Non-virtual operations.
    void Trennen(int index);                          // disconnect input `index`
    void NeuerEingang();
    void NeuerAusgang();
    [[noreturn]] void EingangOffen(int i) const;
    [[noreturn]] void SelbstVoraussetzung() const;
    // The value at input i, read through its source output; an open input (or a number beyond
    // the inputs) raises EingangOffen(i).
    long double Eingangswert(int i) const
    {
        const TAusgang* quelle = i >= 1 && i <= AnzahlEingaenge ? Eingaenge[static_cast<std::size_t>(i)]->Quelle() : nullptr;
        if (quelle == nullptr) EingangOffen(i);
        return quelle->Wert();
    }
    // The term of the output feeding input i for the equations view, or none when it is open:
    // the source block's AusgangsTerm, or a display variable for its outputs 2 and 3.
    TTermZeiger EingangsTermVon(int i) const;
    // The block feeding input i, or none.
    TBauElement* Quellblock(int i) const;
    // True if any block feeding one of the inputs SetztVoraus(other): the recursion of the
    // combinational blocks' SetztVoraus (which call this, never their sources directly). One check
    // asks every block at most once (a block read through several paths answers from its first
    // visit), so a check takes time linear in the size of the network; it keeps the blocks still to
    // ask in a list of its own instead of recursing, so chains of any length are checked.
    bool QuellenSetzenVoraus(const TElementBasis* other) const;
    // Places the connectors and the title as Resizing does.
    void AnschluesseLayout();

protected:
    // Connects without the self-dependency check (state blocks).
    void VerbindenOhnePruefung(int index, TAusgang* quelle);

private:
    // The visited mark of the self-dependency check: the check it belongs to.
    mutable unsigned pruefung_ = 0;
};

// Place and size of a small control inside a block (a label, a button), in pixels.
struct TLage {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
};

// Word-wrapping text field of an editable block (constant value list, operator, formula, source).
struct TMemo {
    std::string Text = "0";
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    bool Modified = false;
    int AngezeigteZeilen = 0;        // lines after word wrap, set by the app; 0: count the line breaks
    int Zeilenzahl() const;          // 0 for an empty text
};

// The longest block text a model file may hold (a Pascal program is the longest real one).
inline constexpr std::size_t MaxTextlaenge = 1000000;

class TEditierbaresElement : public TBauElement {
public:
    TEditierbaresElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner);

    TMemo Memo;

    void Resizing() override;
    // Without the lines the app's word wrap added: a block read back counts the text's line
    // breaks only (until the app measures it again).
    int MinHoeheBeimLaden() const override;
    void Store(std::vector<std::string>& zeilen) const override; // + "Text"
    void Laden(const TGespeicherteKinder& kinder) override;      // refuses a text beyond MaxTextlaenge
    void GetEigenschaften(TEigenschaften& editor) const override; // + "Text"
    bool SetEigenschaften(const TEigenschaften& editor) override;
    // The text changed: relayout.
    void TextGeaendert();
};

// State block: latches its inputs in up, computes its new state in down. Its output at a step
// depends only on the previous step, so loops through it are allowed.
//
// Contract of the step: up only latches inputs and changes no output (A[1..3]); the outputs change
// in down. The circuit relies on it: what one state block's up computes is remembered for the
// others.
class TSynchronElement : public TBauElement {
public:
    TSynchronElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner);

    // The block is an explicit Euler integrator of input 1: up latches Eingangswerte[1] and down
    // sets A[1] := A[1] + deltaT · Eingangswerte[1], nothing else. The circuit's step then does
    // both in place without the virtual calls (the class's up and down must do exactly that).
    bool EulerSchritt = false;
    // Its down asks no other block for a value (it computes from what up latched and from the
    // run state): the circuit need not forget, before it, what the downs before it changed.
    bool DownOhneAnfragen = false;
    // The output feeding input 1 of an EulerSchritt block, kept by the circuit for a fast run
    // with the wiring (empty while the input is open).
    TQuelle EulerQuelle;
    std::array<long double, MaxEingaenge + 1> Eingangswerte{}; // [1..10]

    void Init() override;                             // only Eingeordnet := false
    void Verbinden(int index, TAusgang* quelle) override; // no self-dependency check
    void Einordnen(std::vector<TBauElement*>& liste) override;
    void up() override;                               // latch every input
    bool RechnetAufAnfrage() const override { return false; }
};

// Output block: records or shows its input in Clock, called last in every step.
class TAusgabeElement : public TBauElement {
public:
    TAusgabeElement(int typ, int eingaenge, int ausgaenge, int x, int y, const std::string& bezeichner);

    int Stellen = 6;                                  // decimals of fixed-point texts

    virtual void Clock() = 0;
    void up() final { Clock(); }
    void down() final {}
    bool RechnetAufAnfrage() const override { return false; }
    void Store(std::vector<std::string>& zeilen) const override; // + "Stellen"
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override; // + "Stellen"
    bool SetEigenschaften(const TEigenschaften& editor) override;
};

// The outputs of the blocks `geaendert` have new values: every block that computes from them on
// demand (Bedarfsleser), directly or through other such blocks, forgets what it remembers
// (TElement::WerteVergessen). The search stops at blocks that had nothing remembered, so it costs
// no more than the computations that filled what it forgets; a block reached from several of
// them is looked at once.
void AbhaengigeVergessen(std::span<TBauElement* const> geaendert);

inline long double TAusgang::Wert() const
{
    if (Nummer != 1) return block_->A[static_cast<std::size_t>(Nummer)];
    if (block_->GetAIstA1) return block_->A[1];
    // A value asked along a chain of computing blocks: one level of recursion per block.
    StapelPruefen();
    return block_->GetA();
}

inline TQuelle::TQuelle(const TAusgang& ausgang)
    : Block(&ausgang.Besitzer()), Nummer(ausgang.Nummer), IstA1(ausgang.Nummer == 1 && ausgang.Besitzer().GetAIstA1)
{
}

inline long double TQuelle::Wert() const
{
    if (Nummer != 1 || IstA1) return Block->A[static_cast<std::size_t>(Nummer)];
    StapelPruefen(); // as TAusgang::Wert
    return Block->GetA();
}

} // namespace sim

#pragma once
// The Pascal function block (type 21): a function block whose text is a program of the Pascal
// subset instead of a formula. Its value is "Result" after the program has run on the current
// input values; the inputs are named in the program by the outputs that feed them. The block's
// variable store outlives runs, so declared variables carry their values from one evaluation to
// the next. The program is compiled at every Init and runs at every request of the value.

#include "blocks/Funktion.h"
#include "model/Schaltung.h"
#include "model/Teile.h"
#include "pascal/Kontext.h"
#include "pascal/Uebersetzer.h"

#include <string>
#include <string_view>

namespace sim {

class TLaufUmgebung;
class TDokument;
class TSchaltung;

class TPascalFunktion : public TFunktion {
public:
    TPascalFunktion(int x, int y, const std::string& bezeichner);
    ~TPascalFunktion() override;

    TAnweisungsZeiger Anweisung; // none before the first successful compile
    TKontext Kontext;

    // Compiles the memo's program; any failure is raised with " in PascalFunktion " + identifier.
    void Init() override;
    // Runs the program on the inputs' current values; the value of "Result".
    long double GetA() override;
    // The program has a state and may print: it runs at every request, and nothing it feeds on
    // demand may answer from memory. Future values cannot be had without running it.
    bool NeuBeiJederAnfrage() const override { return true; }
    bool CanRandomAccess(int n) override;
    long double GetfutA(int n) override;
    // The equations view names the block as a program; its text is no formula.
    TTermZeiger AusgangsTerm() const override;
    void Ausgeben(TGleichungsListe& liste) override;

    // The program text with every name replaced by its code; Result and the inputs (by the display
    // names of the outputs feeding them) come before the declared variables of `uebersetzer`.
    // An open input shows "Eingang i der Funktion … ist nicht belegt"; it and the later inputs
    // keep their slots without a name.
    std::string ErsetzeEingangsUndVariablenNamen(TPascalUebersetzer& uebersetzer, std::string_view text);
    // The ".." button: the Pascal window shows this block's program (unless it is open already).
    void EditorButtonClick();

private:
    // The run's message processing and the "Pascal-Ausgabe" tab, for the running program.
    class TLaufAnbindung : public TPascalUmgebung {
    public:
        void NachrichtenVerarbeiten() override;
        void ZeileAusgeben(const std::string& zeile) override;
        bool Abbruch() const override;
        TLaufUmgebung* lauf = nullptr;
        const TSchaltung* schaltung = nullptr;
    };
    // Follows the run loop of the block's circuit (a pointer comparison when it is unchanged).
    void UmgebungBinden();
    TLaufAnbindung anbindung_;
};

// The Pascal window as the blocks use it; the app's TPascalFormular implements it.
class TPascalFenster {
public:
    virtual ~TPascalFenster() = default;
    virtual bool Sichtbar() const = 0;
    virtual void QuelltextSetzen(const std::string& text) = 0;
    virtual void Zeigen() = 0; // not modal
};

// A document's Pascal window and the block whose program it shows: a part of the document, so
// that the window follows the blocks (a block leaving the circuit is no longer edited).
class TPascalBearbeitung : public TTeil, public TSchaltungsbeobachter {
public:
    // It lives as long as the circuit, so it never needs to stop observing it.
    explicit TPascalBearbeitung(TSchaltung& schaltung) { schaltung.Beobachten(this); }
    void ElementWirdEntfernt(TBauElement& block) override
    {
        if (&block == Block) Block = nullptr;
    }

    TPascalFenster* Fenster = nullptr;                // set by the app; none in tests and the runner
    TPascalFunktion* Block = nullptr;                 // none until ".." was pressed on a block
};
TPascalBearbeitung& PascalBearbeitung(TSchaltung& schaltung);

// "Quelltext übernehmen": the edited block's program becomes `text`, as an edit of the document
// (nothing when no block is edited).
void QuelltextUebernehmen(TDokument& dokument, const std::string& text);

// Enters the block's creator into the block factory.
void PascalBlockEintragen();

} // namespace sim

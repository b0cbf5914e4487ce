#pragma once
// The Pascal function block (type 21): a function block whose text is a program of the Pascal
// subset instead of a formula. Its value is "Result" after the program has run on the current
// input values; the inputs are named in the program by the outputs that feed them. The block's
// variable store outlives runs, so declared variables carry their values from one evaluation to
// the next. The program is compiled at every Init and runs at every request of the value.

#include "blocks/Funktion.h"
#include "pascal/Kontext.h"
#include "pascal/Uebersetzer.h"

#include <string>
#include <string_view>

namespace sim {

class TLaufUmgebung;
class TSchaltungsUmgebung;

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
        TSchaltungsUmgebung* gebunden = nullptr; // the circuit's environment `lauf` was taken from
        TLaufUmgebung* lauf = nullptr;
    };
    // Follows the circuit's environment (a pointer comparison when it is unchanged).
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

// The one Pascal window (set by the app at start; none in tests and the headless runner).
TPascalFenster*& PascalFenster();
// The block whose program the window edits: none at start and after that block was destroyed.
TPascalFunktion*& BearbeiteteFunktion();
// "Quelltext übernehmen": the edited block's memo gets `text` (nothing when there is no such block).
void QuelltextUebernehmen(const std::string& text);

// Enters the block's creator into the block factory.
void PascalBlockEintragen();

} // namespace sim

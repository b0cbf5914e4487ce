#pragma once
// The statements of a compiled Pascal program: a tree built once per run by TPascalUebersetzer and
// executed at every evaluation of its block against the block's TKontext. Every statement owns its
// terms and sub-statements.
//
// Long programs stay responsive: every statement of a sequence and every loop iteration counts,
// and every 100th count of an evaluation processes pending window messages and stops the whole
// program when the run was aborted (TKontext::Weiter).

#include "expressions/Term.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

class TKontext;

class TAnweisung {
public:
    virtual ~TAnweisung() = default;
    virtual void Ausfuehren(TKontext& kontext) const = 0;
};

using TAnweisungsZeiger = std::unique_ptr<TAnweisung>;

// Statements in order; also the empty statement of "begin end".
class TAnweisungsFolge : public TAnweisung {
public:
    void Ausfuehren(TKontext& kontext) const override;
    std::vector<TAnweisungsZeiger> Anweisungen;
};

// The conversion of an assigned value by the target's type.
enum class TZieltyp { Ganzzahl = 0, Reell = 1, Logisch = 2 };

class TWertZuweisung : public TAnweisung {
public:
    void Ausfuehren(TKontext& kontext) const override;
    int Zielslot = 0;
    TZieltyp Zieltyp = TZieltyp::Reell;
    TTermZeiger Ausdruck;
};

// "if": the "then" branch when the condition exceeds 0.5.
class TBedingteAnweisung : public TAnweisung {
public:
    void Ausfuehren(TKontext& kontext) const override;
    TTermZeiger Bedingung;
    TAnweisungsZeiger Dann;
    TAnweisungsZeiger Sonst; // none without "else"
};

// "for ... to ... do": both bounds evaluated once; the counter is independent of the slot.
class TZaehlschleife : public TAnweisung {
public:
    void Ausfuehren(TKontext& kontext) const override;
    int Laufvariable = 0;
    TTermZeiger Anfangswert;
    TTermZeiger Endwert;
    TAnweisungsZeiger Rumpf;
};

// "while ... do": runs while the condition exceeds 0.
class TWhileSchleife : public TAnweisung {
public:
    void Ausfuehren(TKontext& kontext) const override;
    TTermZeiger Bedingung;
    TAnweisungsZeiger Rumpf;
};

// "repeat ... until": Bedingung is the "until" condition; the body runs until it exceeds 0.
class TRepeatSchleife : public TWhileSchleife {
public:
    void Ausfuehren(TKontext& kontext) const override;
};

// "writeln(...)": one line from the items, without separators.
class TWritelnAnweisung : public TAnweisung {
public:
    // An item: a text between apostrophes ("'Summe: '") or a variable code with the first letter of
    // its type name ("x3(I)").
    explicit TWritelnAnweisung(std::vector<std::string> ausgabeposten);
    void Ausfuehren(TKontext& kontext) const override;
    const std::vector<std::string>& Ausgabeposten() const { return ausgabeposten_; }

private:
    struct Posten {
        std::string text; // a text item without its apostrophes
        int slot = -1;    // a variable item: its slot, and the letter that tells its format
        char format = 0;
    };
    std::vector<std::string> ausgabeposten_;
    std::vector<Posten> posten_;
};

// The type of a type name by its first letter: "E"/"e" real, "I"/"i" integer, anything else Boolean.
TZieltyp TypVonName(std::string_view typname);

} // namespace sim

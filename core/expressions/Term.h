#pragma once
// The term tree: a parsed formula as a tree of nodes, each of which evaluates itself on the
// argument vector. Trees are built once (by LiesTerm) and evaluated at every step of a run, so
// evaluation is one virtual call per node on long double and allocates nothing.
//
// Numeric faults (division by zero, logarithm of a negative number, an integer conversion out of
// range, ...) never raise: they clear the ok flag, and a value computed with ok false is 0.

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace sim {

// The values of x0 … xF (index = the hexadecimal digit after the "x"). The caller fills it;
// evaluation only reads it. Value-initialise it (TArgumente x{}) so unfilled slots read 0.
using TArgumente = std::array<long double, 16>;

class TTerm;
using TTermZeiger = std::unique_ptr<TTerm>;

// The longest Kennung a term keeps; longer names are cut (whole characters, not bytes).
inline constexpr std::size_t MaxKennungLaenge = 10;
std::string KennungAus(std::string_view name);

class TTerm {
public:
    virtual ~TTerm() = default;
    TTerm(const TTerm&) = delete;
    TTerm& operator=(const TTerm&) = delete;

    // The value at x; ok tells whether it is defined. When ok is false the value is 0.
    long double Auswerten(const TArgumente& x, bool& ok) const
    {
        ok = true;
        const long double wert = Berechne(x, ok);
        return ok ? wert : 0.0L;
    }

    // One node's evaluation, as the nodes call it on their sub-terms: it clears ok on a numeric
    // fault and never sets it; its value is meaningless once ok is false (Auswerten makes it 0).
    // Sharing one flag down the tree keeps leaves free of any flag handling.
    virtual long double Berechne(const TArgumente& x, bool& ok) const = 0;

    // A new, independent deep copy.
    virtual TTermZeiger Kopie() const = 0;

    // A new tree in which every sub-term whose Kennung equals that of `muster` is a copy of
    // `ersatz`. The receiver is not changed; the caller owns the result, `ersatz` stays the caller's.
    virtual TTermZeiger Ersetze(const TTerm& muster, const TTerm& ersatz) const;

    // Identity for Ersetze (exact, case-sensitive) and the name shown in the equations view.
    const std::string& Kennung() const { return kennung_; }
    bool IstKonstant() const { return istKonstant_; }

protected:
    TTerm() : kennung_("nil") {}
    TTerm(std::string_view kennung, bool istKonstant) : kennung_(KennungAus(kennung)), istKonstant_(istKonstant) {}
    void SetzeIstKonstant(bool istKonstant) { istKonstant_ = istKonstant; }

private:
    std::string kennung_;
    bool istKonstant_ = false;
};

// Base of the three constant classes; the constant constructor sets IstKonstant.
class TKonstantenTerm : public TTerm {
protected:
    explicit TKonstantenTerm(std::string_view kennung) : TTerm(kennung, true) {}
};

// Base of the one-argument function terms (power, root, standard functions); owns the argument.
class TFunktionsTerm : public TTerm {
public:
    const TTerm& Argument() const { return *argument_; }

protected:
    TFunktionsTerm(std::string_view kennung, TTermZeiger argument);
    TTermZeiger argument_;
};

// Base of the two-argument function terms; owns both arguments.
class TFunktionsTerm2 : public TTerm {
public:
    const TTerm& Argument1() const { return *argument1_; }
    const TTerm& Argument2() const { return *argument2_; }

protected:
    TFunktionsTerm2(std::string_view kennung, TTermZeiger argument1, TTermZeiger argument2);
    TTermZeiger argument1_;
    TTermZeiger argument2_;
};

} // namespace sim

#pragma once
// Shared by the term and parser tests: the tree as a prefix text, evaluation shortcuts, and a
// fixture that gives every test its own constant table.

#include "expressions/Formelparser.h"
#include "expressions/KonstantenTerme.h"
#include "expressions/OperatorTerm.h"
#include "expressions/Potenz.h"
#include "expressions/StandardFunktion.h"
#include "expressions/Variable.h"
#include "expressions/Wurzel.h"
#include "base/Fehler.h"
#include "expressions/Konstantentabelle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace termtest {

// The last line of a formula message: where the reading stopped, between `vorher` and `nachher`.
inline std::string Bei(const std::string& vorher, const std::string& nachher)
{
    std::size_t zeichen = 1;
    for (unsigned char c : vorher)
        if ((c & 0xC0) != 0x80) ++zeichen;
    return "\n\rbei Zeichen " + std::to_string(zeichen) + ": " + vorher + "\u25B8" + nachher;
}

// The constant table the formulas of these tests read (a circuit's in the program).
inline sim::TKonstantentabelle& Konstanten()
{
    static sim::TKonstantentabelle tabelle;
    return tabelle;
}


inline std::string opText(char32_t op)
{
    if (op == sim::OpKleinerGleich) return "\u00A7";
    return std::string(1, static_cast<char>(op));
}

// "(+ x1 (* 2/1 x2))": operator terms and functions in prefix form, leaves by class and Kennung.
inline std::string Baum(const sim::TTerm& t)
{
    using namespace sim;
    if (auto* o = dynamic_cast<const TOperatorTerm*>(&t)) return "(" + opText(o->Op()) + " " + Baum(o->Links()) + " " + Baum(o->Rechts()) + ")";
    if (auto* p = dynamic_cast<const TPotenz*>(&t)) return "(^ " + Baum(p->Argument()) + " " + Baum(p->Exponent()) + ")";
    if (auto* w = dynamic_cast<const TWurzel*>(&t)) return "(root" + std::to_string(w->Grad()) + " " + Baum(w->Argument()) + ")";
    if (auto* f = dynamic_cast<const TStandardFunktion*>(&t)) return "(" + f->Kennung() + " " + Baum(f->Argument()) + ")";
    if (auto* f = dynamic_cast<const TStandardFunktion2*>(&t))
        return "(" + f->Kennung() + " " + Baum(f->Argument1()) + " " + Baum(f->Argument2()) + ")";
    if (auto* r = dynamic_cast<const TRationaleKonstante*>(&t)) return std::to_string(r->Zaehler()) + "/" + std::to_string(r->Nenner());
    if (dynamic_cast<const TReelleKonstante*>(&t)) return "real:" + t.Kennung();
    if (auto* b = dynamic_cast<const TBenannteKonstante*>(&t)) return "const:" + b->Kennung() + "@" + std::to_string(b->Index());
    if (auto* v = dynamic_cast<const TVariable*>(&t)) return "var:" + v->Kennung() + "@" + std::to_string(v->Index());
    return "?";
}

inline std::string BaumVon(const std::string& formel) { return Baum(*sim::LiesTerm(formel, Konstanten())); }

// The message of the EFehler that `aktion` raises, or "(kein Fehler)".
inline std::string FehlerVon(const std::function<void()>& aktion)
{
    try {
        aktion();
    } catch (const sim::EFehler& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

// The message LiesTerm raises for `formel`, or "(kein Fehler)".
inline std::string MeldungVon(const std::string& formel)
{
    return FehlerVon([&] { sim::LiesTerm(formel, Konstanten()); });
}

struct Ergebnis {
    long double wert;
    bool ok;
};

inline Ergebnis Werte(const std::string& formel, const sim::TArgumente& x = {})
{
    bool ok = false;
    const long double w = sim::LiesTerm(formel, Konstanten())->Auswerten(x, ok);
    return {w, ok};
}

// Every test starts with an empty constant table and leaves one behind.
class MitKonstanten : public ::testing::Test {
protected:
    void SetUp() override { Leeren(); }
    void TearDown() override { Leeren(); }
    static void Leeren()
    {
        Konstanten().Leeren();
    }
    static void Setze(std::vector<std::pair<std::string, long double>> konstanten)
    {
        Leeren();
        for (auto& [name, wert] : konstanten) Konstanten().Eintragen(name, wert);
    }
};

} // namespace termtest

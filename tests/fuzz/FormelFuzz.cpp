// Fuzz target: arbitrary bytes as a formula. The text routines and LiesTerm must never crash; a
// text either raises EFehler or gives a tree that evaluates without undefined behaviour on
// ordinary and hostile inputs, copies to an equal tree and survives substitution.

#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "expressions/Variable.h"
#include "base/Fehler.h"
#include "expressions/Konstantentabelle.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

bool gleich(long double a, long double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

void pruefe(bool bedingung)
{
    if (!bedingung) std::abort();
}

sim::TKonstantentabelle& Konstanten()
{
    static sim::TKonstantentabelle tabelle;
    return tabelle;
}

void bereiteVor()
{
    auto& tabelle = Konstanten();
    tabelle.Leeren();
    for (const auto& [name, wert] : {std::pair<const char*, long double>{"K1", 2.5L}, {"Weg", -1e300L}, {"x3", 3}, {"v", 0},
                                     {"g", std::numeric_limits<long double>::infinity()}})
        tabelle.Eintragen(name, wert);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const bool vorbereitet = (bereiteVor(), true);
    (void)vorbereitet;
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);

    // The text routines on their own.
    std::array<std::string, 16> namen{};
    namen[1] = "Weg";
    namen[2] = "v";
    namen[10] = "x1";
    (void)sim::NamenDurchVariablenErsetzen(text, namen, sim::TNamensModus::Formel);
    (void)sim::NamenDurchVariablenErsetzen(text, namen, sim::TNamensModus::Programm);
    (void)sim::ErsetzeAlle("x", "x1", text, true);
    (void)sim::LeerraumEntfernen(sim::MalEinfuegen(sim::ErsetzeOperatorWorte(text)));

    sim::TTermZeiger term;
    try {
        term = sim::LiesTerm(text, Konstanten());
    } catch (const sim::EFehler&) {
        return 0; // a syntax message is a valid answer; any other exception is a finding
    }
    pruefe(term != nullptr);

    constexpr long double inf = std::numeric_limits<long double>::infinity();
    const long double werte[] = {0, 1, -1, 0.5L, 2, -7.5L, 2147483648.0L, -2147483648.0L, 1e30L, -1e4000L,
                                 inf, -inf, std::numeric_limits<long double>::quiet_NaN(),
                                 std::numeric_limits<long double>::denorm_min()};
    const auto kopie = term->Kopie();
    const auto ersetzt = term->Ersetze(sim::TVariable("x1", 1), *kopie);
    for (std::size_t i = 0; i < std::size(werte); ++i) {
        sim::TArgumente x{};
        for (std::size_t k = 0; k < x.size(); ++k) x[k] = werte[(i + k) % std::size(werte)];
        bool ok = false, okKopie = false, okErsetzt = false;
        const long double wert = term->Auswerten(x, ok);
        const long double wertKopie = kopie->Auswerten(x, okKopie);
        (void)ersetzt->Auswerten(x, okErsetzt);
        pruefe(ok || wert == 0);
        pruefe(ok == okKopie && gleich(wert, wertKopie));
    }
    return 0;
}

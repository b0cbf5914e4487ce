#pragma once
// Shared by the block tests: a fixture with the fake main window and the factory's blocks, a text
// form of the equations listing, and the model file's children read back from Store's lines.

#include "Testbloecke.h"
#include "TermHilfen.h"

#include "Blocktypen.h"
#include "model/Blockfabrik.h"
#include "model/Gleichungsliste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace blocktest {

using namespace sim;
using testbloecke::FehlerVon;
using testbloecke::Verbinde;

// The listing as text: terms in the tree's prefix form in brackets, an integral sign as "∫[a,b]".
class TTextliste : public TGleichungsListe {
public:
    void Schreibe(const std::string& text) override { zeile_ += text; }
    void SchreibeTerm(const TTerm* term) override
    {
        if (term) zeile_ += "[" + termtest::Baum(*term) + "]";
    }
    void Integralzeichen(const TTerm* unten, const TTerm* oben) override
    {
        zeile_ += "∫[" + (unten ? termtest::Baum(*unten) : "") + "," + (oben ? termtest::Baum(*oben) : "") + "]";
    }
    void NeueZeile() override { Zeilen.push_back(std::exchange(zeile_, {})); }
    void Zeichen(int code) override { zeile_ += "{" + std::to_string(code) + "}"; }
    std::vector<std::string> Zeilen;

private:
    std::string zeile_;
};

// The children of Store's lines ("    <Name>value</Name>"), references resolved.
class TKinder : public testhilfen::TKinderliste {
public:
    explicit TKinder(const std::vector<std::string>& zeilen)
    {
        for (const std::string& z : zeilen) {
            const auto auf = z.find('<'), zu = z.find('>');
            const auto ende = z.rfind("</");
            if (z.rfind("    <", 0) != 0 || ende == std::string::npos || ende <= zu) continue;
            kinder_.emplace_back(z.substr(auf + 1, zu - auf - 1), Aufgeloest(z.substr(zu + 1, ende - zu - 1)));
        }
    }
    TKinder(std::initializer_list<std::pair<std::string, std::string>> kinder) : TKinderliste(kinder) {}

private:
    static std::string Aufgeloest(std::string text)
    {
        const std::pair<const char*, const char*> referenzen[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
        for (const auto& [ref, zeichen] : referenzen)
            for (std::size_t pos; (pos = text.find(ref)) != std::string::npos;) text.replace(pos, std::string(ref).size(), zeichen);
        return text;
    }
};

// A circuit on the fake window with the factory filled: blocks made by Typ as the app makes them.
class MitBloecken : public testbloecke::MitSchaltung {
protected:
    // In the constructor, so that a fixture's members can be blocks from the factory.
    MitBloecken() { AlleBlocktypenEintragen(); }
    template <class T> T& Neu(const std::string& name) { return testbloecke::Neu<T>(schaltung, 10, 10, name); }
    // A block of `typ` from the factory, added to the circuit.
    template <class T> T& Erzeuge(int typ, const std::string& name)
    {
        auto block = BlockErzeugen(typ, 10, 10, name);
        auto* typed = dynamic_cast<T*>(block.get());
        EXPECT_NE(typed, nullptr) << typ;
        schaltung.Hinzufuegen(std::move(block));
        return *typed;
    }
    // The run fields of the main window.
    void Lauffelder(const char* anfang, const char* ende, const char* delta)
    {
        fenster.tAnfang.text = anfang;
        fenster.tEnde.text = ende;
        fenster.deltaT.text = delta;
    }
    TSimulationslauf lauf{schaltung, fenster};
};

// A source "Q1" of the value 1 that counts how often it is asked.
struct TZaehler : TBauElement {
    TZaehler() : TBauElement(TypRandom, 0, 1, 10, 10, "Q1") {}
    void Init() override {}
    long double GetA() override { return ++anfragen, 1; }
    long long anfragen = 0;
};

// Bitwise equal, NaN equal to NaN: what "the same value" means between two runs.
inline bool Gleich(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace blocktest

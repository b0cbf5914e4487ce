#pragma once
// Shared by the Pascal tests: a fake program environment that records writeln lines and message
// processing (and can press "Abbrechen"), and shortcuts that compile and run a program.

#include "pascal/Kontext.h"
#include "pascal/Uebersetzer.h"
#include "base/Fehler.h"
#include "base/Massstab.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pascaltest {

class TProtokoll : public sim::TPascalUmgebung {
public:
    void NachrichtenVerarbeiten() override
    {
        if (++nachrichten == abbrechenBeim) abgebrochen = true;
    }
    void ZeileAusgeben(const std::string& zeile) override { zeilen.push_back(zeile); }
    bool Abbruch() const override { return abgebrochen; }

    std::vector<std::string> zeilen;
    bool abgebrochen = false;
    int nachrichten = 0;
    int abbrechenBeim = -1; // the message processing at which the user presses "Abbrechen"
};

// A program with its inputs (names and values, slots 1 … n without sources) and its store.
class TLauf {
public:
    explicit TLauf(const std::string& quelltext, std::vector<std::pair<std::string, long double>> eingaenge = {})
    {
        std::vector<std::string> namen;
        for (std::size_t i = 0; i < eingaenge.size(); ++i) {
            namen.push_back(eingaenge[i].first);
            kontext.Lokalwerte[i + 1] = eingaenge[i].second;
        }
        programm = sim::UebersetzeProgramm(quelltext, namen, "P1");
        kontext.Umgebung = &umgebung;
    }
    // Runs the program once; returns "Result".
    long double Ausfuehren()
    {
        kontext.Ausfuehren(*programm);
        return kontext.LiesWert(0);
    }

    TProtokoll umgebung;
    sim::TKontext kontext;
    sim::TAnweisungsZeiger programm;
};

// The message of the EFehler that compiling `quelltext` raises, or "(kein Fehler)".
inline std::string UebersetzungsFehler(const std::string& quelltext, const std::vector<std::string>& eingaenge = {})
{
    try {
        sim::UebersetzeProgramm(quelltext, eingaenge, "P1");
    } catch (const sim::EFehler& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

// Every test starts at the default scale.
class MitGlobalen : public ::testing::Test {
protected:
    void SetUp() override { sim::Massstab() = sim::TMassstab{}; }
};

} // namespace pascaltest

// Fuzz target: arbitrary bytes as a Pascal program. Compiling must give a statement tree or an
// EFehler, never a crash, a stack overflow or a hang; a tree then runs twice under a budget of
// statements and loop iterations (its variables kept between the runs, as a block keeps them)
// without undefined behaviour.
// The text also goes to the statement compiler directly, without a declaration part.

#include "pascal/Kontext.h"
#include "pascal/Uebersetzer.h"
#include "base/Fehler.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

class TStille : public sim::TPascalUmgebung {
public:
    void NachrichtenVerarbeiten() override {}
    void ZeileAusgeben(const std::string& zeile) override { laenge += zeile.size(); }
    bool Abbruch() const override { return false; }
    std::size_t laenge = 0;
};

void ausfuehren(const sim::TAnweisung& programm)
{
    TStille stille;
    sim::TKontext kontext;
    kontext.Umgebung = &stille;
    kontext.Lokalwerte[1] = 2.5L;
    kontext.Lokalwerte[2] = -1e30L;
    for (int lauf = 0; lauf < 2; ++lauf) {
        kontext.Durchlaufbudget = 20000;
        kontext.Ausfuehren(programm);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    try {
        ausfuehren(*sim::UebersetzeProgramm(text, {"Weg", "E1"}, "P1"));
    } catch (const sim::EFehler&) {
        // a compile message is a valid answer; any other exception is a finding
    }
    try {
        sim::TPascalUebersetzer uebersetzer;
        uebersetzer.Variablenliste = {"a:Integer", "b:Extended", "c:Boolean"};
        ausfuehren(*uebersetzer.UebersetzeAnweisung(uebersetzer.NamenErsetzen(text, {"Weg"}, "P1")));
    } catch (const sim::EFehler&) {
    }
    return 0;
}

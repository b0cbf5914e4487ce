// The sheet reroutes every wire after each move of a block. For a sheet of 100 blocks and 150
// wires this prints the time of one such drawing, the time of routing one wire among the same
// blocks, and their ratio (a drawing routes 150 wires, each against the blocks and every segment
// routed before it).

#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Router.h"
#include "model/Schaltung.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

namespace {

constexpr int Bloecke = 100;
constexpr int Leitungen = 150;
constexpr int Wiederholungen = 5; // the fastest counts: the machine is shared

class TBlock : public sim::TBauElement {
public:
    TBlock(int x, int y, const std::string& name) : TBauElement(sim::TypOperator, 2, 1, x, y, name) {}
    void Init() override {}
};

template <class F> double Millisekunden(F&& f)
{
    double best = 1e300;
    for (int i = 0; i < Wiederholungen; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto ende = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(ende - start).count());
    }
    return best;
}

} // namespace

int main()
{
    sim::TSchaltung schaltung;
    // A 10 x 10 grid of blocks, 150 pixels apart across and 90 down.
    for (int i = 0; i < Bloecke; ++i)
        schaltung.Hinzufuegen(std::make_unique<TBlock>(20 + (i % 10) * 150, 40 + (i / 10) * 90, "O" + std::to_string(i + 1)));
    // Wires between random blocks (state blocks would allow any; these are plain operators, so
    // wire only forwards in circuit order to stay free of loops).
    std::mt19937 zufall(42);
    int verlegt = 0;
    while (verlegt < Leitungen) {
        const int von = static_cast<int>(zufall() % Bloecke), nach = static_cast<int>(zufall() % Bloecke);
        if (von >= nach) continue;
        sim::TBauElement& ziel = schaltung.Element(nach);
        const int eingang = 1 + static_cast<int>(zufall() % 2);
        if (!ziel.Eingaenge[static_cast<std::size_t>(eingang)]->Offen()) continue;
        ziel.Verbinden(eingang, schaltung.Element(von).Ausgaenge[1].get());
        ++verlegt;
    }

    std::size_t strecken = 0;
    sim::TBauElement& bewegt = schaltung.Element(44);
    int schritt = 0;
    const double alle = Millisekunden([&] {
        bewegt.Links += (++schritt % 2) ? 7 : -7; // the move that triggers the drawing
        strecken = sim::VerbindungenZeichnen(schaltung, 30).Strecken.size();
    });
    const double eine = Millisekunden([&] {
        sim::TRouter router(30);
        for (const auto& e : schaltung.Elemente()) router.Hindernis(*e);
        router.Verlege(95, 60, 1370, 880);
    });
    std::printf("router: %d blocks, %d wires, %zu segments\n", Bloecke, Leitungen, strecken);
    std::printf("  all wires after a move: %8.3f ms\n", alle);
    std::printf("  one wire:               %8.3f ms\n", eine);
    std::printf("  ratio all / one:        %8.1f\n", alle / eine);
    return 0;
}

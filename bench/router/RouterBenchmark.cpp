// The sheet reroutes every wire after each move of a block. Prints the time of one such drawing
//   (a) for a sheet of 100 blocks and 150 wires between random blocks, against routing one wire
//       among the same blocks;
//   (b) for sheets of 100, 1,000 and 10,000 blocks in a square grid, each block fed by its left
//       neighbour and by a block at most three rows and columns before it, against the same
//       drawing looking at every obstacle for every wire (the router before its grid of cells),
//       with the growth per ten times the blocks (10 is linear) and the targets of 16 ms at
//       1,000 blocks and 200 ms at 10,000.
// Fails when the two ways give different routes.

#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Router.h"
#include "model/Schaltung.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

namespace {

class TBlock : public sim::TBauElement {
public:
    TBlock(int x, int y, const std::string& name) : TBauElement(sim::TypOperator, 2, 1, x, y, name) {}
    void Init() override {}
};

template <class F> double Millisekunden(int wiederholungen, F&& f)
{
    double best = 1e300;
    for (int i = 0; i < wiederholungen; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto ende = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(ende - start).count());
    }
    return best;
}

// Blocks in rows of `breite`, 150 pixels apart across and 90 down.
void Raster(sim::TSchaltung& schaltung, int bloecke, int breite)
{
    for (int i = 0; i < bloecke; ++i)
        schaltung.Hinzufuegen(std::make_unique<TBlock>(20 + (i % breite) * 150, 40 + (i / breite) * 90, "O" + std::to_string(i + 1)));
}

void Verbinde(sim::TSchaltung& schaltung, int von, int nach, int eingang)
{
    schaltung.Element(nach).Verbinden(eingang, schaltung.Element(von).Ausgaenge[1].get());
}

// (a) 150 wires between random blocks of a 10 x 10 grid; wired only forwards in circuit order, so
// that the plain operators stay free of loops.
bool Zufallsblatt()
{
    constexpr int Bloecke = 100, Leitungen = 150;
    sim::TSchaltung schaltung;
    Raster(schaltung, Bloecke, 10);
    std::mt19937 zufall(42);
    for (int verlegt = 0; verlegt < Leitungen;) {
        const int von = static_cast<int>(zufall() % Bloecke), nach = static_cast<int>(zufall() % Bloecke);
        if (von >= nach) continue;
        const int eingang = 1 + static_cast<int>(zufall() % 2);
        if (!schaltung.Element(nach).Eingaenge[static_cast<std::size_t>(eingang)]->Offen()) continue;
        Verbinde(schaltung, von, nach, eingang);
        ++verlegt;
    }
    std::size_t strecken = 0;
    sim::TBauElement& bewegt = schaltung.Element(44);
    int schritt = 0;
    const double alle = Millisekunden(5, [&] {
        bewegt.Links += (++schritt % 2) ? 7 : -7; // the move that triggers the drawing
        strecken = sim::VerbindungenZeichnen(schaltung, 30).Strecken.size();
    });
    const double eine = Millisekunden(5, [&] {
        sim::TRouter router(30);
        for (const auto& e : schaltung.Elemente()) router.Hindernis(*e);
        router.Verlege(95, 60, 1370, 880);
    });
    std::printf("(a) %d blocks, %d random wires, %zu segments\n", Bloecke, Leitungen, strecken);
    std::printf("    all wires after a move: %8.3f ms\n", alle);
    std::printf("    one wire:               %8.3f ms   ratio all / one %6.1f\n", eine, alle / eine);
    return true;
}

// (b) One square sheet: all wires after a move, through the grid and looking at every obstacle.
struct TMessung {
    double raster = 0, alle = 0;
    std::size_t leitungen = 0;
    bool gleich = true;
};

TMessung Nachbarblatt(int bloecke)
{
    sim::TSchaltung schaltung;
    const int breite = static_cast<int>(std::lround(std::sqrt(bloecke)));
    Raster(schaltung, bloecke, breite);
    std::mt19937 zufall(7);
    TMessung m;
    for (int i = 1; i < bloecke; ++i) {
        if (i % breite != 0) {
            Verbinde(schaltung, i - 1, i, 1);
            ++m.leitungen;
        }
        const int zeile = i / breite, spalte = i % breite;
        const int z = std::max(0, zeile - static_cast<int>(zufall() % 4));
        const int s = std::clamp(spalte + static_cast<int>(zufall() % 7) - 3, 0, breite - 1);
        if (const int von = z * breite + s; von < i) {
            Verbinde(schaltung, von, i, 2);
            ++m.leitungen;
        }
    }
    sim::TBauElement& bewegt = schaltung.Element(bloecke / 2);
    int schritt = 0;
    sim::TVerdrahtung raster, alle;
    const int runden = bloecke >= 10000 ? 3 : 7;
    m.raster = Millisekunden(runden, [&] {
        bewegt.Links += (++schritt % 2) ? 7 : -7;
        raster = sim::VerbindungenZeichnen(schaltung, 30);
    });
    m.alle = Millisekunden(bloecke >= 10000 ? 1 : runden, [&] {
        bewegt.Links += (++schritt % 2) ? 7 : -7;
        alle = sim::VerbindungenZeichnen(schaltung, 30, sim::TSuche::AlleHindernisse);
    });
    // Both drawings saw the block at the same place only after an even number of moves.
    if (schritt % 2 != 0) bewegt.Links += 7;
    raster = sim::VerbindungenZeichnen(schaltung, 30);
    alle = sim::VerbindungenZeichnen(schaltung, 30, sim::TSuche::AlleHindernisse);
    m.gleich = raster.Strecken == alle.Strecken && raster.Punkte == alle.Punkte;
    return m;
}

} // namespace

int main()
{
    std::printf("Routing all wires of a sheet after a move (best of several drawings):\n");
    Zufallsblatt();
    std::printf("(b) square sheets, each block fed by its left neighbour and by a block up to 3 rows back\n");
    bool gleich = true;
    double vorher = 0;
    for (const int bloecke : {100, 1000, 10000}) {
        const TMessung m = Nachbarblatt(bloecke);
        gleich = gleich && m.gleich;
        const double ziel = bloecke == 1000 ? 16 : bloecke == 10000 ? 200 : 0;
        std::printf("    %6d blocks %6zu wires: %9.2f ms  every obstacle %9.2f ms  (%5.1f times)", bloecke, m.leitungen, m.raster,
                    m.alle, m.alle / m.raster);
        if (vorher > 0) std::printf("  growth x%.1f", m.raster / vorher);
        if (ziel > 0) std::printf("  target <= %.0f ms%s", ziel, m.raster <= ziel ? "" : " MISSED");
        std::printf("%s\n", m.gleich ? "" : "  ROUTES DIFFER");
        vorher = m.raster;
    }
    return gleich ? 0 : 1;
}

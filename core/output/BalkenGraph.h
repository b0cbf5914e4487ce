#pragma once
// The bar graph: draws its input as one bar per step, or counts its values into the classes of
// its bar-chart window and shows the absolute or relative frequencies as one bar per class and in
// the window's class table.

#include "output/Display.h"

#include <cstdint>
#include <vector>

namespace sim {

class TBalkenGrafikFenster;

class TBalkenGraph : public TDisplay {
public:
    TBalkenGraph(int x, int y, const std::string& bezeichner);
    ~TBalkenGraph() override;

    // The bar-chart window that governs the mode, the classes and the table: the one the block
    // draws into (relinking moves the block with all of that to the new window).
    TBalkenGrafikFenster* Fenster = nullptr;
    long double Basis = 0;             // where every bar starts
    int ErsteSpalte = 2;               // its first column in the window's table
    int Spalte = 2;                    // the column the current run writes
    std::vector<std::int32_t> Zaehler; // one counter per class

    void Verknuepfen(TGrafikFenster& fenster) override;
    void Init() override;
    void Clock() override;
    void Beenden() override;
    void Entnommen() override;

    // The text of a frequency in the table: fixed point, 6 decimals, right-aligned in 10 places.
    static std::string Zelltext(long double h);

private:
    // The counts of the run so far as bars and table cells (modes 1 and 2).
    void Ausschuetten();
    // Leaves its window: one bar graph and one table column fewer there.
    void Abmelden();

    int modus_ = 0;                    // the window's mode when the run started
    std::int64_t werte_ = 0;           // values counted in the current run
};

} // namespace sim

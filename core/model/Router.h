#pragma once
// The wire router of the construction sheet. Wires are no objects: every drawing routes all of
// them anew, each as an orthogonal path that avoids the blocks and the wires routed before it,
// because every routed segment becomes an obstacle. The router returns the segments and the dots
// at their ends; the sheet paints them. All coordinates are integer pixels of the sheet picture,
// which lies `bildOben` pixels below the top of the construction tab.

#include "model/Punkt.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sim {

class TElementBasis;
class TSchaltung;

// An obstacle. Segment obstacles keep the corners in the order they were drawn (left may exceed
// right, top may exceed bottom); the overlap formulas take them as they are.
struct TRechteck {
    int Links, Oben, Rechts, Unten;
    bool operator==(const TRechteck&) const = default;
};

struct TStrecke {
    int x1, y1, x2, y2;
    bool operator==(const TStrecke&) const = default;
};

// Which obstacles a search of a wire sums: those a grid of cells finds in the rectangle all paths
// of the search lie in (the others add nothing to any cost, so the routes stay the same), or
// every obstacle (the reference for tests and benchmarks: the router as it was).
enum class TSuche { Raster, AlleHindernisse };

class TRouter {
public:
    explicit TRouter(int bildOben = 0, TSuche suche = TSuche::Raster) : bildOben_(bildOben), suche_(suche) {}

    // The block's rectangle grown by 3 pixels on every side, in picture coordinates.
    void Hindernis(const TElementBasis& block);
    void Hindernis(const TRechteck& r);

    // Routes one wire from (x1, y1) to (x2, y2): three segments through a free column when the
    // end lies more than 20 pixels to the right, else five segments through a free row.
    void Verlege(int x1, int y1, int x2, int y2);

    static int Ueberstand(int a, int b) { return a > b ? a - b : 0; }
    // The length of the part of a horizontal (vertical) segment that lies in r.
    static int WaagrechtUeberlapp(int xa, int xb, int y, const TRechteck& r);
    static int SenkrechtUeberlapp(int x, int ya, int yb, const TRechteck& r);
    // Overlap with all obstacles of the three-segment path through column m, and of the
    // five-segment path through row m.
    std::int64_t Kosten3(int x1, int y1, int x2, int y2, int m) const;
    std::int64_t Kosten5(int x1, int y1, int x2, int y2, int m) const;
    // The column (row) nearest the middle whose path costs least, searched outwards from the
    // middle until the cost is at most 20.
    int SucheSpalte(int x1, int y1, int x2, int y2) const;
    int SucheZeile(int x1, int y1, int x2, int y2) const;

    // Draw a segment: it ends in a dot and becomes an obstacle 3 pixels to either side.
    void Waagrecht(int xa, int xb, int y);
    void Senkrecht(int x, int ya, int yb);

    const std::vector<TRechteck>& Hindernisse() const { return hindernisse_; }
    const std::vector<TStrecke>& Strecken() const { return strecken_; }
    // Dot centres; a dot is the 3 x 3 pixels around its centre (dx² + dy² < 4).
    const std::vector<TPunkt>& Punkte() const { return punkte_; }

private:
    // The obstacles that may touch the rectangle [links, rechts] x [oben, unten], each once, in no
    // particular order (the costs are sums): an obstacle drawn right to left or bottom to top
    // overlaps nothing and is never among them. With TSuche::AlleHindernisse every obstacle.
    const std::vector<int>& Kandidaten(int links, int oben, int rechts, int unten) const;

    int bildOben_;
    TSuche suche_;
    std::vector<TRechteck> hindernisse_;
    // The grid: cell (x >> Zellbits, y >> Zellbits) lists the obstacles that reach into it; an
    // obstacle over very many cells is listed in grosse_ instead.
    std::unordered_map<std::int64_t, std::vector<int>> zellen_;
    std::vector<int> grosse_;
    mutable std::vector<int> kandidaten_;
    mutable std::vector<std::uint32_t> gesehen_;   // per obstacle: the query that found it last
    mutable std::uint32_t abfrage_ = 0;
    std::vector<TStrecke> strecken_;
    std::vector<TPunkt> punkte_;
};

// What one drawing of all wires paints.
struct TVerdrahtung {
    std::vector<TStrecke> Strecken;
    std::vector<TPunkt> Punkte;
};

// Routes every wire of the circuit, in circuit order and input order, from the middle of the
// source output's "o" to the middle of the input's "o". Connectors parked in a block's
// AbgehaengterAnschluss are destroyed on the way.
TVerdrahtung VerbindungenZeichnen(TSchaltung& schaltung, int bildOben, TSuche suche = TSuche::Raster);

} // namespace sim

#pragma once
// The random numbers of the random source block: a 32-bit linear congruential generator, the
// cumulative tables of the binomial and the Poisson distribution with the search table that
// starts a draw near its result, and the seed a batch run gives to every random block.

#include "model/Teile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

class TSchaltung;

// seed := seed·134775813 + 1 (mod 2^32). Every draw steps it once.
struct TZufallsgenerator {
    std::uint32_t Saat = 0;

    std::uint32_t Schritt()
    {
        Saat = Saat * 134775813u + 1u;
        return Saat;
    }
    // Uniform in [0, 1): the new seed / 2^32.
    long double Gleichverteilt() { return Schritt() / 4294967296.0L; }
    // Uniform on 0 .. n-1: the upper 32 bits of the product of the new seed and n.
    std::uint32_t Ganzzahl(std::uint32_t n) { return static_cast<std::uint32_t>((std::uint64_t{Schritt()} * n) >> 32); }
};

// A seed from the high-resolution clock (its low 32 bits): a fresh sequence for every run.
std::uint32_t UhrSaat();

// A cumulative distribution on 0 .. L: V[k] = P(X <= k), and S[i] (i = 0 .. 100) the smallest k
// with 100·V[k] >= i, or L where no entry reaches i.
struct TVerteilungstabelle {
    std::vector<long double> V;
    std::array<int, 101> S{};

    int Letzter() const { return V.empty() ? 0 : static_cast<int>(V.size()) - 1; }
    // The smallest k whose V[k] reaches u (L when u lies beyond V[L - 1]); 0 for a table of one entry.
    int Ziehen(long double u) const;
};

// n trials of probability p (0 <= p <= 1, n >= 0): the probabilities from the mode outward by
// their ratios, then normalised; no factor overflows, and the cost is linear in n.
TVerteilungstabelle BinomialTabelle(int n, long double p);
// Mean l >= 0, entries 0 .. 50 (what lies beyond 50 is not represented).
TVerteilungstabelle PoissonTabelle(long double l);

// The seed a batch run ("--seed N") gives to the random blocks of a circuit, in place of their
// own: the block at circuit position k starts from N + k·0x9E3779B9, so that two blocks never
// repeat each other's sequence.
class TZufallsvorgabe : public TTeil {
public:
    std::optional<std::uint32_t> Startwert;
};
TZufallsvorgabe& Zufallsvorgabe(TSchaltung& schaltung);

} // namespace sim

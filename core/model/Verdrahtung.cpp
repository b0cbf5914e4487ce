#include "model/Verdrahtung.h"

#include "model/Schaltung.h"

#include <cstddef>
#include <unordered_map>
#include <utility>

namespace sim {

bool SchleifeOhneZustandMoeglich(const TSchaltung& schaltung, const std::vector<TVerbindung>& neue)
{
    // The blocks by number; state blocks take no part: they never refuse a wire and a value
    // read through them is that of the step before.
    std::unordered_map<const TBauElement*, int> nummer;
    std::vector<const TBauElement*> bloecke;
    const auto nummerVon = [&](const TBauElement* block) {
        if (dynamic_cast<const TSynchronElement*>(block)) return -1;
        const auto [platz, neu] = nummer.try_emplace(block, static_cast<int>(bloecke.size()));
        if (neu) bloecke.push_back(block);
        return platz->second;
    };
    // Every reader to each of its sources, the circuit's wires and the new ones (more wires than
    // will exist at any time: a wire that replaces one is counted besides it).
    std::vector<std::pair<int, int>> kanten;
    for (const auto& e : schaltung.Elemente())
        for (int i = 1; i <= e->AnzahlEingaenge; ++i)
            if (const TAusgang* q = e->Eingaenge[static_cast<std::size_t>(i)]->Quelle()) {
                const int leser = nummerVon(e.get()), quelle = nummerVon(&q->Besitzer());
                if (leser >= 0 && quelle >= 0) kanten.emplace_back(leser, quelle);
            }
    for (const TVerbindung& v : neue) {
        if (!v.nach || !v.von) continue;
        const int leser = nummerVon(v.nach), quelle = nummerVon(&v.von->Besitzer());
        if (leser >= 0 && quelle >= 0) kanten.emplace_back(leser, quelle);
    }
    const std::size_t n = bloecke.size();
    std::vector<std::size_t> anfang(n + 1, 0);
    for (const auto& [leser, quelle] : kanten) ++anfang[static_cast<std::size_t>(leser) + 1];
    for (std::size_t i = 0; i < n; ++i) anfang[i + 1] += anfang[i];
    std::vector<int> ziele(kanten.size());
    {
        std::vector<std::size_t> frei(anfang.begin(), anfang.end() - 1);
        for (const auto& [leser, quelle] : kanten) ziele[frei[static_cast<std::size_t>(leser)]++] = quelle;
    }
    // Depth first without recursion (a chain may be thousands long): a block met again while it
    // is on the path closes a cycle.
    enum : unsigned char { Neu, AufDemWeg, Fertig };
    std::vector<unsigned char> zustand(n, Neu);
    std::vector<std::pair<int, std::size_t>> weg; // block, next edge
    for (std::size_t start = 0; start < n; ++start) {
        if (zustand[start] != Neu) continue;
        weg.emplace_back(static_cast<int>(start), anfang[start]);
        zustand[start] = AufDemWeg;
        while (!weg.empty()) {
            auto& [block, kante] = weg.back();
            const auto b = static_cast<std::size_t>(block);
            if (kante == anfang[b + 1]) {
                zustand[b] = Fertig;
                weg.pop_back();
                continue;
            }
            const auto q = static_cast<std::size_t>(ziele[kante++]);
            if (zustand[q] == AufDemWeg) return true;
            if (zustand[q] == Neu) {
                zustand[q] = AufDemWeg;
                weg.emplace_back(static_cast<int>(q), anfang[q]);
            }
        }
    }
    return false;
}

} // namespace sim

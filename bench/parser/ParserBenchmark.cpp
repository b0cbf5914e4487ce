// The formula parser's memory grows in proportion to the formula, whatever its depth: the peak of
// the heap during a parse and its time, per byte of formula, for a long sum of 10 KB and of 40 KB,
// and for 40 KB of sum inside 60 and inside 600 brackets. Prints bytes and ns per formula byte
// and the ratios 40 KB / 10 KB and 600 / 60 brackets; fails when the size ratios exceed 2 or the
// depth ratio of memory exceeds 1.5 (a copy of the text per level made it about 10).

#include "expressions/Formelparser.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::size_t belegt = 0, spitze = 0;

} // namespace

void* operator new(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    belegt += malloc_usable_size(p);
    spitze = std::max(spitze, belegt);
    return p;
}
void operator delete(void* p) noexcept
{
    if (!p) return;
    belegt -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// "(1+1+…+1)+(1+…)+…": sums of 200 terms, so that the depth stays within the limit.
std::string Summe(std::size_t laenge)
{
    std::string s;
    while (s.size() < laenge) {
        if (!s.empty()) s += '+';
        s += '(';
        for (int i = 0; i < 200; ++i) s += i ? "+1" : "1";
        s += ')';
    }
    return s;
}

std::string Klammern(int tiefe, std::size_t laenge)
{
    return std::string(static_cast<std::size_t>(tiefe), '(') + Summe(laenge) + std::string(static_cast<std::size_t>(tiefe), ')');
}

struct TMessung {
    double bytes, ns; // per byte of formula
};

TMessung Messen(const std::string& formel)
{
    double besteZeit = 1e300;
    std::size_t spitzeDavon = 0;
    for (int runde = 0; runde < 3; ++runde) {
        const std::size_t vorher = belegt;
        spitze = belegt;
        const auto start = std::chrono::steady_clock::now();
        { const auto term = sim::LiesTerm(formel); }
        besteZeit = std::min(besteZeit, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
        spitzeDavon = spitze - vorher;
    }
    return {static_cast<double>(spitzeDavon) / formel.size(), besteZeit / formel.size()};
}

void Zeile(const char* name, const char* a, const TMessung& x, const char* b, const TMessung& y, double speicher, double zeit)
{
    std::printf("%-10s %s: %6.1f Bytes %6.1f ns je Zeichen   %s: %6.1f Bytes %6.1f ns je Zeichen   Verhältnis %.2f / %.2f\n", name, a,
                x.bytes, x.ns, b, y.bytes, y.ns, speicher, zeit);
}

} // namespace

int main()
{
    const TMessung klein = Messen(Summe(10000)), gross = Messen(Summe(40000));
    const double speicher = gross.bytes / klein.bytes, zeit = gross.ns / klein.ns;
    Zeile("Summe", "10 KB", klein, "40 KB", gross, speicher, zeit);
    const TMessung flach = Messen(Klammern(60, 40000)), tief = Messen(Klammern(600, 40000));
    const double tiefenSpeicher = tief.bytes / flach.bytes;
    Zeile("Klammern", " 60", flach, "600", tief, tiefenSpeicher, tief.ns / flach.ns);
    std::printf("Ziel: Größe <= 2 / 2, Tiefe <= 1.5 (Speicher)\n");
    return speicher <= 2 && zeit <= 2 && tiefenSpeicher <= 1.5 ? 0 : 1;
}

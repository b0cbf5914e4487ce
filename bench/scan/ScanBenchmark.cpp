// Scanning one curve from a 4000 x 3000 picture (a sine in blue, 5 pixels thick, on a white
// picture with grey grid lines), frame 20 pixels inside each edge, tolerance 50.
// Prints the time per megapixel of the scan, and two references measured in the same run:
// - one pass reading every pixel of the frame and adding its bytes (what memory alone costs),
// - the column walk up and down each column with one call per pixel through a function pointer
//   (how a canvas's pixel access would do it).
// Fails when the column walk finds other values than the scan, or the scan of the picture takes
// a second or more.

#include "output/Bild.h"
#include "output/Scannen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

using namespace sim;

constexpr int Breite = 4000, Hoehe = 3000;
constexpr int Runden = 5; // the fastest round counts: the machine is shared
constexpr TFarbe Blau = Farbwert(0, 0, 255);

TBild Testbild()
{
    TBild bild(Breite, Hoehe);
    for (int y = 0; y < Hoehe; y += 100)
        for (int x = 0; x < Breite; ++x) bild.Zeile(y)[x] = Farbwert(192, 192, 192);
    for (int x = 0; x < Breite; ++x) {
        const int mitte = static_cast<int>(Hoehe / 2 - 1200 * std::sin(2 * std::numbers::pi * x / Breite));
        for (int y = mitte - 2; y <= mitte + 2; ++y) bild.Zeile(y)[x] = Blau;
    }
    return bild;
}

template <class F> double Millisekunden(F&& f)
{
    double beste = 1e300;
    for (int i = 0; i < Runden; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto ende = std::chrono::steady_clock::now();
        beste = std::min(beste, std::chrono::duration<double, std::milli>(ende - start).count());
    }
    return beste;
}

using TPixelLesen = TFarbe (*)(const TBild&, int, int);
TFarbe PixelLesen(const TBild& bild, int x, int y) { return bild.Farbe(x, y); }

// Down from the bottom to the first match, up from the top to the first match, per column.
TScanSpalten Spaltenweise(const TBild& bild, const TScanRahmen& r, TPixelLesen lesen, long double yMin, long double yMax)
{
    TScanSpalten s;
    const long double w = (yMax - yMin) / (r.Unten - r.Oben);
    const auto passt = [&](int x, int y) { return Farbabstand(lesen(bild, x, y), Blau) < 50; };
    for (int x = r.Links; x <= r.Rechts; ++x) {
        int y = r.Unten;
        while (!passt(x, y) && y > r.Oben) --y;
        const bool gefunden = passt(x, y);
        long double wert = 0;
        if (gefunden) {
            const int unten = y;
            y = r.Oben;
            while (!passt(x, y) && y < r.Unten) ++y;
            wert = (r.Unten - (unten + y) / 2.0L) * w + yMin;
        }
        s.Werte.push_back(wert);
        s.Gefunden.push_back(gefunden);
    }
    return s;
}

} // namespace

int main()
{
    const TBild bild = Testbild();
    const TScanRahmen rahmen{20, 20, Breite - 21, Hoehe - 21};
    const double megapixel = (rahmen.Rechts - rahmen.Links + 1.0) * (rahmen.Unten - rahmen.Oben + 1.0) / 1e6;

    TScanSpalten scan;
    const double scanMs = Millisekunden([&] { scan = SpaltenScannen(bild, rahmen, Blau, 50, -1, 1); });
    unsigned long long summe = 0;
    const double lesenMs = Millisekunden([&] {
        for (int y = rahmen.Oben; y <= rahmen.Unten; ++y) {
            const TFarbe* zeile = bild.Zeile(y);
            for (int x = rahmen.Links; x <= rahmen.Rechts; ++x) summe += zeile[x];
        }
    });
    TScanSpalten spaltenweise;
    volatile TPixelLesen lesen = &PixelLesen;
    const double spaltenMs = Millisekunden([&] { spaltenweise = Spaltenweise(bild, rahmen, lesen, -1, 1); });

    std::printf("scan of %d x %d pixels (%.1f megapixels in the frame): %.2f ms, %.2f ms per megapixel\n", Breite, Hoehe, megapixel,
                scanMs, scanMs / megapixel);
    std::printf("reading every pixel once:        %.2f ms per megapixel (scan / reading: %.2f)\n", lesenMs / megapixel, scanMs / lesenMs);
    std::printf("column walk, a call per pixel:   %.2f ms per megapixel (scan / column walk: %.2f)  [checksum %llu]\n",
                spaltenMs / megapixel, scanMs / spaltenMs, summe % 1000);
    const bool gleich = scan.Werte == spaltenweise.Werte && scan.Gefunden == spaltenweise.Gefunden;
    if (!gleich) std::printf("FAILED: the column walk found other values\n");
    if (scanMs >= 1000) std::printf("FAILED: the scan took a second or more\n");
    return gleich && scanMs < 1000 ? 0 : 1;
}

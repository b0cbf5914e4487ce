#pragma once
// A surface of fixed, known metrics at 96 pixels per inch that records what is drawn on it.
// A character cell of size p points is q = round(96 p / 72) pixels: most characters are
// (q + 1) / 2 wide, "m", "w", "M", "W" q wide, "i", "l", ".", ",", ":" q / 4 wide; every cell is
// q + q / 4 high. At 10 points: 7 (13, 3) wide and 16 high; at 8 points 6 wide, 13 high.

#include "listing/Leinwand.h"
#include "base/Utf8.h"

#include <cmath>
#include <string>
#include <vector>

namespace listingtest {

class TTestleinwand : public sim::TLeinwand {
public:
    int ppi = 96;

    int PixelProZoll() const override { return ppi; }
    static int Zelle(int ppi, int punkte) { return static_cast<int>(std::nearbyint(ppi * punkte / 72.0)); }
    int Zeichenbreite(const std::string& z, int punkte) const
    {
        const int q = Zelle(ppi, punkte);
        if (z == "m" || z == "w" || z == "M" || z == "W") return q;
        if (z == "i" || z == "l" || z == "." || z == "," || z == ":") return q / 4;
        return (q + 1) / 2;
    }
    sim::TTextmass Textmass(std::string_view text, int punkte) const override
    {
        int breite = 0;
        for (const std::string& z : sim::Utf8Zeichenfolge(text)) breite += Zeichenbreite(z, punkte);
        const int q = Zelle(ppi, punkte);
        return {breite, q + q / 4};
    }
    void Text(int x, int y, std::string_view text, int punkte) override
    {
        Protokoll.push_back("Text " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(text) + " " +
                            std::to_string(punkte));
    }
    void Linienzug(const std::vector<sim::TPunkt>& punkte, int stiftbreite) override
    {
        std::string s = "Linie";
        for (const auto& p : punkte) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
        Protokoll.push_back(s + " b" + std::to_string(stiftbreite));
    }
    void Bogen(int links, int oben, int rechts, int unten, int start, int spanne, int stiftbreite) override
    {
        Protokoll.push_back("Bogen " + std::to_string(links) + "," + std::to_string(oben) + " " + std::to_string(rechts) + "," +
                            std::to_string(unten) + " " + std::to_string(start) + "+" + std::to_string(spanne) + " b" +
                            std::to_string(stiftbreite));
    }
    void NeueSeite() override { Protokoll.push_back("NeueSeite"); }

    std::vector<std::string> Protokoll;
};

} // namespace listingtest

#pragma once
// A drawing surface that records what a plot draws on it: lines, rectangles, pixels and texts, with
// fixed text metrics (6 pixels a character, 13 pixels high).

#include "output/Zeichenflaeche.h"

#include <string>
#include <vector>

namespace zeichenprotokoll {

using namespace sim;

struct TLinie {
    int x1, y1, x2, y2;
    TFarbe farbe;
    int breite;
};
struct TText {
    int x, y;
    std::string text;
};
struct TRecht {
    int l, o, r, u;
    TFarbe farbe;
};
struct TPixel {
    int x, y;
    TFarbe farbe;
};

class TProtokollFlaeche : public TZeichenflaeche {
public:
    TProtokollFlaeche(int breite = 600, int hoehe = 400) : breite_(breite), hoehe_(hoehe) {}
    int Breite() const override { return breite_; }
    int Hoehe() const override { return hoehe_; }
    void Rechteck(int l, int o, int r, int u, TFarbe f) override { rechtecke.push_back({l, o, r, u, f}); }
    void Linie(int x1, int y1, int x2, int y2, TFarbe f, int b) override { linien.push_back({x1, y1, x2, y2, f, b}); }
    void Pixel(int x, int y, TFarbe f) override { pixel.push_back({x, y, f}); }
    void Text(int x, int y, const std::string& t, TFarbe) override { texte.push_back({x, y, t}); }
    int TextBreite(const std::string& t) const override { return 6 * static_cast<int>(t.size()); }
    int TextHoehe() const override { return 13; }
    void BildZeichnen(const TBild& bild) override { bilder.push_back(bild); }
    void Geaendert() override { ++aenderungen; }
    void Leeren()
    {
        linien.clear(), texte.clear(), rechtecke.clear(), pixel.clear(), bilder.clear();
    }

    std::vector<TLinie> linien;
    std::vector<TText> texte;
    std::vector<TRecht> rechtecke;
    std::vector<TPixel> pixel;
    std::vector<TBild> bilder;        // pictures copied onto the surface (warped backgrounds)
    int aenderungen = 0;

private:
    int breite_, hoehe_;
};

} // namespace zeichenprotokoll

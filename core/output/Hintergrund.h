#pragma once
// Background pictures of graphics windows: four picture points (the corners of a rectangle as the
// picture shows it, perhaps in perspective) stand for a real rectangle; the plot shows the picture
// warped so that each real point lies where the plot draws it.

#include "output/Bild.h"
#include "output/Grafik.h"

#include <memory>
#include <optional>
#include <string>

namespace sim {

// The projective map of the unit square onto the quadrilateral of the four corners, in picture
// coordinates with the y axis turned upwards: (0,0) BottomLeft, (1,0) BottomRight, (1,1) TopRight,
// (0,1) TopLeft. None for corners that span no quadrilateral (three on one line).
class THintergrundAbbildung {
public:
    static std::optional<THintergrundAbbildung> Aus(const TBackGround& hintergrund, int bildHoehe);
    // The picture point (x, y upwards) of (u, v); W <= 0 or a non-finite value means none.
    bool Bildpunkt(long double u, long double v, long double& x, long double& y) const;

private:
    long double p0x_ = 0, p0y_ = 0, ax_ = 0, ay_ = 0, bx_ = 0, by_ = 0;   // N = w0 P0 + a u + b v
    long double w0_ = 0, wu_ = 0, wv_ = 0;                                // W = w0 + wu u + wv v
};

// The picture warped to a plot of `breite` x `hoehe` pixels: every pixel takes the colour of the
// picture point its real point maps to (nearest neighbour), white where that lies outside the
// picture or the corners or the real rectangle are degenerate.
TBild Entzerren(const TBild& bild, const TBackGround& hintergrund, const TGrafik& plot, int breite, int hoehe);

// The picture of a background: "Hintergrundbild: " + datei + " nicht gefunden" when the file does
// not exist, the reader's message when it is no picture it reads.
std::unique_ptr<TBild> HintergrundbildLesen(const std::string& datei);

// The corners placed `randabstand` pixels inside a picture (a newly opened picture).
void EckenSetzen(TBackGround& hintergrund, int bildBreite, int bildHoehe, int randabstand);
// The corner a left click at picture point (a, b) grabs: the first of TopLeft, TopRight,
// BottomLeft, BottomRight within `griffweite` in both directions; -1 for none.
int EckeGreifen(const TBackGround& hintergrund, long double a, long double b, int griffweite);
// Corner i (in that order).
const TPunkt& Ecke(const TBackGround& hintergrund, int i);
TPunkt& Ecke(TBackGround& hintergrund, int i);

} // namespace sim

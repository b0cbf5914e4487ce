#pragma once
// How the scan window and the background dialog show a picture: fitted into their image control,
// mouse positions converted to picture pixels, grab distances measured in picture pixels, and the
// square the magnifier enlarges.

namespace sim {

struct TBildanzeige {
    int BildBreite = 0, BildHoehe = 0;     // the picture, in its pixels
    int Breite = 0, Hoehe = 0;             // the control showing it, in screen pixels

    // The control keeps the width it has, or takes the picture's when the picture is narrower;
    // its height then follows the picture's aspect.
    static TBildanzeige Eingepasst(int bildBreite, int bildHoehe, int verfuegbareBreite);

    // A screen position in the control as a picture point.
    long double BildX(int x) const;
    long double BildY(int y) const;
    // A picture point on the screen (for drawing frames over the shown picture).
    long double AnzeigeX(long double x) const;
    long double AnzeigeY(long double y) const;
    // The picture length of 4 screen pixels (Randabstand), and twice that: how near the mouse
    // must come to a frame edge or a corner to grab it.
    int Randabstand() const;
    int Griffweite() const { return 2 * Randabstand(); }
};

// The source square of the magnifier around a picture point: 50 pixels to each side (right and
// bottom edges exclusive), enlarged into the 150 x 150 magnifier.
struct TLupenquelle {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};
TLupenquelle Lupenquelle(long double a, long double b);
inline constexpr int LupenGroesse = 150;

} // namespace sim

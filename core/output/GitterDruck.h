#pragma once
// The page layout of a printed grid, in printer dots: columns as wide as on screen, rows of the
// default row height, a rule above and below every row and between the columns, margins of 1 cm
// (1.5 cm on the left); a row that would cross the bottom margin starts a new page, which repeats
// the fixed rows as its header. The app paints the pages; this is only the arithmetic.

#include <string>
#include <vector>

namespace sim {

class TStringGridExt;

struct TDrucklinie {
    int x1, y1, x2, y2;
};

struct TDrucktext {
    int x, y;                  // top-left corner of the text
    std::string Text;
};

struct TDruckseite {
    std::vector<TDrucklinie> Linien;
    std::vector<TDrucktext> Texte;
};

struct TDruckmasse {
    int dpi = 600;             // printer dots per inch
    int bildschirmDpi = 96;    // screen pixels per inch
    int cm(double v) const;            // round(v / 2.54 * dpi)
    int skaliert(int pixel) const;     // round(pixel * dpi / bildschirmDpi)
    int Strichstaerke() const { return dpi / 300; }
};

// True when the used columns are wider than 21 cm: the page is turned to landscape.
bool DruckQuerformat(const TStringGridExt& gitter, const TDruckmasse& masse);
// The pages for a page `seitenhoehe` dots high (in the orientation DruckQuerformat chose).
std::vector<TDruckseite> DruckSeiten(const TStringGridExt& gitter, const TDruckmasse& masse, int seitenhoehe);

} // namespace sim

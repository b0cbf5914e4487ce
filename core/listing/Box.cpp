#include "listing/Box.h"

#include <algorithm>

namespace sim {

void TBox::Versetze(int dx, int dy)
{
    LinkerRand += dx;
    Oben -= dy;
    Unten += dy;
    AnfangX += dx;
    AnfangY += dy;
    EndeX += dx;
    EndeY += dy;
}

void TBox::Anfuegen(const TBox& b)
{
    if (Leer()) {
        *this = b;
        return;
    }
    EndeX = b.EndeX + Vorschub();
    EndeY = b.EndeY;
    Oben = std::max(Oben, b.Oben);
    Unten = std::max(Unten, b.Unten);
    Breite = Breite + Nachlauf + b.LinkerRand + b.Breite;
    Nachlauf = b.Nachlauf;
}

void TBox::Vereinigen(const TBox& b)
{
    if (Leer()) {
        *this = b;
        return;
    }
    Oben = std::max(Oben, b.Oben);
    Unten = std::max(Unten, b.Unten);
    const int rechts = std::max(RechterRand(), b.RechterRand());
    const int vorschub = std::max(Vorschub(), b.Vorschub());
    const int links = std::min(LinkerRand, b.LinkerRand);
    LinkerRand = links;
    Breite = rechts - links;
    Nachlauf = vorschub - rechts;
    EndeX = b.EndeX;
    EndeY = b.EndeY;
}

} // namespace sim

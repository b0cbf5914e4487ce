#pragma once
// A block's place and size with its minimum size, as commands keep it to restore it exactly: a
// text or an input added can make a block grow, and taking the edit back must shrink it again.

#include "model/Element.h"

namespace sim {

struct TBlockgeometrie {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0, MinBreite = 0, MinHoehe = 0;

    static TBlockgeometrie Von(const TElementBasis& block)
    {
        return {block.Links, block.Oben, block.Breite, block.Hoehe, block.MinBreite, block.MinHoehe};
    }
    // Puts the block back to this geometry; a change of size relayouts it as a drag would.
    void Anwenden(TElementBasis& block) const
    {
        const bool groesse = block.Breite != Breite || block.Hoehe != Hoehe || block.MinBreite != MinBreite ||
                             block.MinHoehe != MinHoehe;
        block.Links = Links;
        block.Oben = Oben;
        block.MinBreite = MinBreite;
        block.MinHoehe = MinHoehe;
        block.Breite = Breite;
        block.Hoehe = Hoehe;
        if (groesse) {
            block.Resizing();
            // The relayout may raise the minimum for the block's content; the kept size wins, as
            // it was the size the block had with this content.
            block.MinHoehe = MinHoehe;
            block.Hoehe = Hoehe;
        }
    }
    bool operator==(const TBlockgeometrie&) const = default;
};

} // namespace sim

#pragma once
// A pixel position, shared by the wire router and the plots (one definition for both).

namespace sim {

struct TPunkt {
    int x = 0, y = 0;
    bool operator==(const TPunkt&) const = default;
};

} // namespace sim

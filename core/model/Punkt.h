#pragma once
// A pixel position: sheet coordinates for the wire router, picture coordinates for plots.

namespace sim {

struct TPunkt {
    int x = 0, y = 0;
    bool operator==(const TPunkt&) const = default;
};

} // namespace sim

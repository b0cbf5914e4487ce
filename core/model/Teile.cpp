#include "model/Teile.h"

#include <atomic>

namespace sim {

std::size_t TTeile::NeueId()
{
    static std::atomic<std::size_t> naechste{0};
    return naechste++;
}

} // namespace sim

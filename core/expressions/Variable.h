#pragma once
// A variable of the term tree: slot Index of the argument vector. Index -1 makes a display-only
// name (the output of another block in an equation); evaluating it, or any index outside 0..15,
// is not ok.

#include "expressions/Term.h"

#include <cstdint>
#include <tuple>

namespace sim {

class TVariable final : public TTerm {
public:
    TVariable(std::string_view name, std::int32_t index) : TTerm(name, false), index_(index) {}
    long double Berechne(const TArgumente& x, bool& ok) const override
    {
        if (HatSlot()) return x[static_cast<std::size_t>(index_)];
        ok = false;
        return 0;
    }
    TTermZeiger Kopie() const override { return std::make_unique<TVariable>(Kennung(), index_); }

    std::int32_t Index() const { return index_; }
    // Index names a slot of the argument vector (0..15); the specialised evaluations of the
    // operator, power and function terms read such a variable in place.
    bool HatSlot() const { return static_cast<std::uint32_t>(index_) < std::tuple_size_v<TArgumente>; }

private:
    std::int32_t index_;
};

} // namespace sim

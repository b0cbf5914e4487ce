#pragma once
// A variable of the term tree: slot Index of the argument vector. Index -1 makes a display-only
// name (the output of another block in an equation); evaluating it, or any index outside 0..15,
// is not ok.

#include "expressions/Term.h"

#include <cstdint>

namespace sim {

class TVariable final : public TTerm {
public:
    TVariable(std::string_view name, std::int32_t index) : TTerm(name, false), index_(index) {}
    long double Berechne(const TArgumente& x, bool& ok) const override
    {
        if (static_cast<std::uint32_t>(index_) < x.size()) return x[static_cast<std::size_t>(index_)];
        ok = false;
        return 0;
    }
    TTermZeiger Kopie() const override { return std::make_unique<TVariable>(Kennung(), index_); }

    std::int32_t Index() const { return index_; }

private:
    std::int32_t index_;
};

} // namespace sim

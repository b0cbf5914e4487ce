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

// A leaf that reads a value kept elsewhere, where it is kept: a block's stored output, for
// example, that a formula would otherwise read through a copy in the argument vector. Always
// defined. The specialised evaluations read it in place, like a variable.
class TWertVerweis final : public TTerm {
public:
    TWertVerweis(std::string_view kennung, const long double* ort) : TTerm(kennung, false), ort_(ort) {}
    long double Berechne(const TArgumente&, bool&) const override { return *ort_; }
    TTermZeiger Kopie() const override { return std::make_unique<TWertVerweis>(Kennung(), ort_); }

    const long double* Ort() const { return ort_; }

private:
    const long double* ort_;
};

} // namespace sim

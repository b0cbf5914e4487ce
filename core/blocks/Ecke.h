#pragma once
// The corner block: a small point a wire bends at. It passes its input's value on and shows the
// identifier of the block feeding it, so a formula or a display reading it sees that block. It
// has no menu item; corners only come from model files.

#include "model/Element.h"

#include <string>

namespace sim {

class TEcke : public TBauElement {
public:
    TEcke(int x, int y, const std::string& bezeichner);

    // The identifier of the block feeding the input; "" while it is open.
    std::string GetBezeichner() const override;
    bool SetztVoraus(const TElementBasis* other) const override;
    long double GetA() override;          // the input's value
    // Always its fixed size, the title hidden, both connectors at the corner point.
    void Resizing() override;
};

} // namespace sim

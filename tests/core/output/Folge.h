#pragma once
// A source block for the graph tests: its output at step n is werte[n] (the last value after the end).

#include "base/Massstab.h"
#include "model/Element.h"
#include "model/Elementtypen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testbloecke {

class TFolge : public sim::TBauElement {
public:
    TFolge(std::string name, std::vector<long double> w)
        : TBauElement(sim::TypOperator, 0, 1, 10, 10, std::move(name)), werte(std::move(w))
    {
    }
    long double GetA() override
    {
        const auto n = static_cast<std::size_t>(Laufzustand().SchrittNr);
        return werte.at(std::min(n, werte.size() - 1));
    }
    std::vector<long double> werte;
};

} // namespace testbloecke

#pragma once
// A drop-down box inside a sensor block as core data: its entries, the text it shows and its
// place in the block. The app's combo box shows it and hands the user's choice to the block.

#include "model/Element.h"

#include <string>
#include <vector>

namespace sim {

struct TAuswahlbox {
    std::vector<std::string> Items;
    std::string Text;
    TLage Lage;
};

} // namespace sim

#pragma once
// Character classes inside UTF-8 formula texts, shared by the text routines and the parser.

#include <cstddef>
#include <string_view>

namespace sim::formeltext {

// The class of the character that starts at byte i (i < size).
int KlasseAb(std::string_view text, std::size_t i);
// The class of the character that ends just before byte i (i > 0).
int KlasseVor(std::string_view text, std::size_t i);

} // namespace sim::formeltext

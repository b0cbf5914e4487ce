#pragma once
// The pixel width of a text in the blocks' font, for blocks that size themselves to a sample text.
// The app installs its font metrics; without them a width per character stands in.

#include <string>

namespace sim {

using TTextmesser = int (*)(const std::string& text);

void TextmesserSetzen(TTextmesser messer);   // nullptr: the stand-in again
int Textbreite(const std::string& text);

} // namespace sim

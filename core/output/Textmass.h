#pragma once
// The pixel width of a text in the blocks' font, for blocks and connector captions that size
// themselves to a text.
// The app installs its font metrics; without them a width per character stands in.

#include <functional>
#include <string>

namespace sim {

using TTextmesser = std::function<int(const std::string& text)>;

void TextmesserSetzen(TTextmesser messer);   // empty: the stand-in again
int Textbreite(const std::string& text);

} // namespace sim

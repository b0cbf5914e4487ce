#pragma once
// The cleaner of Pascal source text, also used for identifiers typed by the user.

#include <string>

namespace sim {

// Removes comments ("{...}" and "//" to the end of the line, both outside apostrophe quotes),
// turns every carriage return and line feed into a blank and trims blanks, carriage returns and
// line feeds at both ends. "{" and "}" are never copied, not even inside quotes.
std::string QuelltextBereinigen(const std::string& text);

} // namespace sim

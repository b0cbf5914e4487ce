#pragma once
// The source cleaner of Pascal programs, also used by the identifier dialog on a typed name.

#include <string>
#include <string_view>

namespace sim {

// `text` without comments, with every carriage return and line feed turned into a blank and
// without blanks, carriage returns and line feeds at both ends.
//
// Comments: outside quotes, "{" opens a comment that the next "}" closes, and "//" opens one that
// ends at the next carriage return or line feed (which is kept). An apostrophe outside a comment
// toggles the quoted state and is kept; inside quotes "//" is plain text. Braces are never copied:
// inside quotes they are dropped without opening or closing a comment.
std::string QuelltextBereinigen(std::string_view text);

} // namespace sim

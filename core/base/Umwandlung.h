#pragma once
// The plain conversions of texts to numbers (without a field name), with the standard conversion
// error: used where a field is read without LiesZahl (DebugAbEdit, integer properties).

#include <cstdint>
#include <string_view>

namespace sim {

// Raises EFehler "'<text>' ist kein gültiger Gleitkommawert" when the text is no number.
long double StrAlsZahl(std::string_view text);
// Raises EFehler "'<text>' ist kein gültiger Integerwert" when the text is no 32-bit integer.
std::int32_t StrAlsGanzzahl(std::string_view text);

} // namespace sim

#pragma once
// TCString is the library's byte string: a std::string (it may hold zero bytes). The helpers below
// add what the library's classes need beyond the standard: printf-style creation, case-insensitive
// comparison of parameter names, trimming and replacement.
//   TCString s = StrFormat("m_Baudrate= %d", baud);
//   if (EqualsNoCase(a, b)) ...
#include <cstdarg>
#include <string>
#include <string_view>

namespace tavolix {

using TCString = std::string;

TCString StrFormat(const char *format, ...) __attribute__((format(printf, 1, 2)));
TCString StrFormatV(const char *format, va_list args) __attribute__((format(printf, 1, 0)));

// Case-insensitive comparison of UTF-8 texts by Unicode simple case folding, one character to one
// ("ÄRGER" equals "ärger", the KELVIN SIGN equals "k"; "ß" does not equal "ss"). Bytes that are not
// well-formed UTF-8 compare exactly.
bool EqualsNoCase(std::string_view a, std::string_view b);

// Blanks, tabs, CR and LF at either end removed.
TCString Trim(std::string_view s);
TCString TrimRight(std::string_view s);

// Every occurrence of what (not empty) replaced by with, left to right, without rescanning.
TCString ReplaceAll(std::string_view s, std::string_view what, std::string_view with);

}  // namespace tavolix

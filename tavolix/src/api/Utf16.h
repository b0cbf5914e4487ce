#pragma once
// UTF-16 <-> UTF-8 conversion for the "U" functions. Our own code rather than the C library's
// wide-character functions: char16_t is not wchar_t here, and the result must not depend on the
// caller's locale. Malformed input (an unpaired surrogate, invalid UTF-8) is refused, never replaced.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavolix {

// Converts the zero-terminated UTF-16 text s to UTF-8 into out. Fails (-18) for a null pointer, an
// unpaired surrogate, or a text whose UTF-8 form with its terminator would not fit in bufferBytes
// bytes (the fixed buffer size the interface promises); 0 on success.
int Utf16ToUtf8(const char16_t *s, std::string &out, std::size_t bufferBytes);

// Number of UTF-16 units the UTF-8 text needs, or -1 when it is not valid UTF-8.
long Utf16Length(std::string_view utf8);

// Writes the UTF-16 form of utf8 into out, at most capacity units and never half a surrogate pair;
// *written (when given) receives the units written. Returns false when utf8 is not valid UTF-8.
bool Utf8ToUtf16(std::string_view utf8, char16_t *out, std::size_t capacity, std::size_t *written);

}  // namespace tavolix

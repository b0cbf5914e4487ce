#include "api/Utf16.h"

#include "support/ErrorCodes.h"

namespace tavolix {

namespace {

void AppendUtf8(std::string &out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one code point at pos, advancing pos; returns false on malformed input (overlong forms,
// surrogates, values above U+10FFFF and truncated sequences included).
bool DecodeUtf8(std::string_view s, std::size_t &pos, char32_t &c) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  int extra;
  char32_t min;
  if (b0 < 0x80) {
    c = b0;
    ++pos;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, c = b0 & 0x07, min = 0x10000;
  } else {
    return false;
  }
  if (pos + extra >= s.size()) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if ((b & 0xC0) != 0x80) return false;
    c = (c << 6) | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  pos += extra + 1;
  return true;
}

}  // namespace

int Utf16ToUtf8(const char16_t *s, std::string &out, std::size_t bufferBytes) {
  out.clear();
  if (s == nullptr) return ERR_WRONG_PARAMETER;
  for (std::size_t i = 0; s[i] != 0; ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF) {
      const char32_t low = s[i + 1];
      if (low < 0xDC00 || low > 0xDFFF) return ERR_WRONG_PARAMETER;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return ERR_WRONG_PARAMETER;
    }
    AppendUtf8(out, c);
    if (out.size() + 1 > bufferBytes) return ERR_WRONG_PARAMETER;
  }
  return ERR_NOERROR;
}

long Utf16Length(std::string_view utf8) {
  long units = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c;
    if (!DecodeUtf8(utf8, pos, c)) return -1;
    units += c >= 0x10000 ? 2 : 1;
  }
  return units;
}

bool Utf8ToUtf16(std::string_view utf8, char16_t *out, std::size_t capacity, std::size_t *written) {
  std::size_t n = 0;
  std::size_t pos = 0;
  bool ok = true;
  while (pos < utf8.size()) {
    char32_t c;
    if (!DecodeUtf8(utf8, pos, c)) {
      ok = false;
      break;
    }
    if (c >= 0x10000) {
      if (n + 2 > capacity) break;
      c -= 0x10000;
      out[n++] = static_cast<char16_t>(0xD800 + (c >> 10));
      out[n++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      if (n + 1 > capacity) break;
      out[n++] = static_cast<char16_t>(c);
    }
  }
  if (written) *written = n;
  return ok;
}

}  // namespace tavolix

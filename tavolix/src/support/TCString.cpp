#include "support/TCString.h"

#include <cstdio>

namespace tavolix {

TCString StrFormatV(const char *format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[256];
  const int n = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return TCString();
  if (static_cast<size_t>(n) < sizeof small) return TCString(small, static_cast<size_t>(n));
  TCString out(static_cast<size_t>(n), '\0');
  std::vsnprintf(out.data(), out.size() + 1, format, args);
  return out;
}

TCString StrFormat(const char *format, ...) {
  va_list args;
  va_start(args, format);
  TCString out = StrFormatV(format, args);
  va_end(args);
  return out;
}

static inline unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAscii(static_cast<unsigned char>(a[i])) != FoldAscii(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

static inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

TCString TrimRight(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && IsBlank(s[end - 1])) --end;
  return TCString(s.substr(0, end));
}

TCString Trim(std::string_view s) {
  size_t begin = 0;
  while (begin < s.size() && IsBlank(s[begin])) ++begin;
  return TrimRight(s.substr(begin));
}

TCString ReplaceAll(std::string_view s, std::string_view what, std::string_view with) {
  if (what.empty()) return TCString(s);
  TCString out;
  out.reserve(s.size());
  size_t pos = 0;
  for (;;) {
    const size_t hit = s.find(what, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(with);
    pos = hit + what.size();
  }
  out.append(s.substr(pos));
  return out;
}

}  // namespace tavolix

#include "support/TCString.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "support/CaseFoldTable.h"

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

namespace {

// A byte that starts no well-formed UTF-8 sequence stands for itself, out of the range of characters,
// so that it only ever equals the same byte.
constexpr char32_t kRawByte = 0x110000;

// The character starting at i (advanced past it).
char32_t NextChar(std::string_view s, std::size_t &i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int more = 0;
  char32_t c = 0;
  char32_t least = 0;  // the smallest character this length may carry (no overlong forms)
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3, c = lead & 0x07, least = 0x10000;
  }
  if (more > 0) {
    bool ok = true;
    char32_t v = c;
    for (int k = 1; k <= more && ok; ++k) {
      if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80)
        ok = false;
      else
        v = (v << 6) | (byte(i + k) & 0x3F);
    }
    if (ok && v >= least && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
      i += static_cast<std::size_t>(more) + 1;
      return v;
    }
  }
  ++i;
  return kRawByte + lead;
}

// Unicode simple case folding, from the generated table of runs.
char32_t FoldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  const auto *runs = std::begin(casefold::kRuns);
  const auto *end = std::end(casefold::kRuns);
  const auto *after = std::upper_bound(runs, end, c, [](char32_t v, const casefold::Run &r) { return v < r.first; });
  if (after == runs) return c;
  const casefold::Run &run = *(after - 1);
  if (c > run.last || (c - run.first) % run.stride != 0) return c;
  return static_cast<char32_t>(static_cast<int32_t>(c) + run.delta);
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, k = 0;
  while (i < a.size() && k < b.size())
    if (FoldCase(NextChar(a, i)) != FoldCase(NextChar(b, k))) return false;
  return i == a.size() && k == b.size();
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

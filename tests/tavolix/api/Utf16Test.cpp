#include <gtest/gtest.h>

#include <string>

#include "api/Utf16.h"

namespace tavolix {
namespace {

struct ToUtf8Case {
  std::u16string in;
  int expected;
  std::string out;
};

TEST(Utf16, ToUtf8Table) {
  const ToUtf8Case cases[] = {
      {u"", 0, ""},
      {u"IP_Port", 0, "IP_Port"},
      {u"Gr\u00f6\u00dfe", 0,
       "Gr\xc3\xb6\xc3\x9f"
       "e"},
      {u"\u20ac", 0, "\xe2\x82\xac"},
      {u"\U0001F600", 0, "\xf0\x9f\x98\x80"},   // a surrogate pair
      {std::u16string(1, u'\xD83D'), -18, ""},  // lone high surrogate at the end
      {std::u16string(u"a\xD83D"
                      u"b"),
       -18, ""},                                   // high surrogate followed by no low one
      {std::u16string(1, u'\xDE00'), -18, ""},     // lone low surrogate
      {std::u16string(u"\xDE00\xD83D"), -18, ""},  // pair in the wrong order
  };
  for (const auto &c : cases) {
    std::string out = "junk";
    EXPECT_EQ(Utf16ToUtf8(c.in.c_str(), out, 1024), c.expected);
    if (c.expected == 0) {
      EXPECT_EQ(out, c.out);
    }
  }
  std::string out;
  EXPECT_EQ(Utf16ToUtf8(nullptr, out, 1024), -18);
}

TEST(Utf16, BufferLimitCountsUtf8BytesWithTerminator) {
  std::string out;
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1023, u'a').c_str(), out, 1024), 0);
  EXPECT_EQ(out.size(), 1023u);
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1024, u'a').c_str(), out, 1024), -18);
  // 400 characters of three UTF-8 bytes each need 1201 bytes.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(400, u'\u20ac').c_str(), out, 1024), -18);
}

TEST(Utf16, ToUtf16RoundTripAndTruncation) {
  const std::string text = "a\xc3\xb6\xf0\x9f\x98\x80z";  // a, o-umlaut, a pair, z
  EXPECT_EQ(Utf16Length(text), 5);
  char16_t buf[8] = {};
  std::size_t n = 0;
  ASSERT_TRUE(Utf8ToUtf16(text, buf, 8, &n));
  EXPECT_EQ(std::u16string(buf, n), u"a\u00f6\U0001F600z");
  // Room for three units: the pair would be split, so only two are written.
  char16_t small[3] = {u'x', u'x', u'x'};
  ASSERT_TRUE(Utf8ToUtf16(text, small, 3, &n));
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(small[2], u'x');
}

TEST(Utf16, InvalidUtf8IsRefused) {
  const char *const bad[] = {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "a\x80"};
  for (const char *s : bad) {
    EXPECT_EQ(Utf16Length(s), -1) << s;
    char16_t buf[8];
    std::size_t n;
    EXPECT_FALSE(Utf8ToUtf16(s, buf, 8, &n));
  }
}

}  // namespace
}  // namespace tavolix

// The source cleaner: comments, quotes, line breaks and the trimmed ends.

#include "expressions/Quelltext.h"

#include <gtest/gtest.h>

using namespace sim;

namespace {

TEST(Quelltext, Bereinigen)
{
    const struct {
        const char* text;
        const char* ergebnis;
    } faelle[] = {
        {"a {Kommentar} b", "a  b"},
        {"a // bis zum Zeilenende\r\nb", "a   b"},            // the line end after "//" stays, as a blank
        {"a{x\ny}b", "ab"},                                   // a brace comment spans lines
        {"a { b } c } d", "a  c  d"},                         // a lone "}" is dropped
        {"x := '{kein Kommentar}'", "x := 'kein Kommentar'"}, // braces inside quotes are dropped
        {"'a//b' // weg", "'a//b'"},                          // "//" inside quotes is text
        {"{ 'x } y'", "y'"},                                  // an apostrophe inside a comment means nothing
        {"// 'x\n'y // z'", "'y // z'"},
        {"a/b / /c", "a/b / /c"},
        {"{ offen bis zum Ende", ""},
        {" \r\n\tx\t \r\n", "\tx\t"},                         // only blanks and line breaks are trimmed
        {"a\rb\nc", "a b c"},
        {"", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(QuelltextBereinigen(f.text), f.ergebnis) << f.text;
}

} // namespace

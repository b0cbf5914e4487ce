#include "expressions/Quelltext.h"

#include <gtest/gtest.h>

namespace {

struct TFall {
    const char* text;
    const char* bereinigt;
};

TEST(QuelltextBereinigen, KommentareZeilenendenUndRaender)
{
    const TFall faelle[] = {
        {"  Masse // Kommentar", "Masse"},
        {"\r\n  x1 \r\n", "x1"},
        {"a{Kommentar}b", "ab"},
        {"a{ // noch Kommentar }b", "ab"},
        {"a // Kommentar\r\nb", "a   b"},              // the line ends after the comment stay
        {"a // { kein Kommentaranfang\nb } c", "a  b  c"},
        {"writeln('x // y')", "writeln('x // y')"},    // "//" inside quotes is text
        {"'{a}' b", "'a' b"},                          // braces in quotes are dropped, nothing opens
        {"x } y", "x  y"},                             // a lone closing brace is dropped
        {"a{offen", "a"},                              // an unclosed comment runs to the end
        {"// nur Kommentar", ""},
        {"", ""},
        {"a / b", "a / b"},
        {"a\tb", "a\tb"},                              // tabs are neither line ends nor trimmed
        {"{ 'x } y'", "y'"},                           // an apostrophe inside a comment means nothing
        {"// 'x\n'y // z'", "'y // z'"},
    };
    for (const TFall& f : faelle) EXPECT_EQ(sim::QuelltextBereinigen(f.text), f.bereinigt) << f.text;
}

} // namespace

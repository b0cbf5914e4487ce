#include "base/Dateiwerte.h"
#include "base/Fehler.h"

#include <gtest/gtest.h>

using namespace sim;

TEST(Dateiwerte, ComparisonSignsBecomeWordsAndComeBack)
{
    EXPECT_EQ(VergleichszeichenAlsWorte("x<3 and y>=2"), "xkleiner3 and ygroesser=2");
    EXPECT_EQ(WorteAlsVergleichszeichen("xkleiner3"), "x<3");
    // Inside longer words too, as the reader has always done.
    EXPECT_EQ(WorteAlsVergleichszeichen("Kleinerkleinergroesserer"), "Kleiner<>er");
}

TEST(Dateiwerte, YesNoAndBooleanForms)
{
    EXPECT_EQ(JaNein(true), "ja");
    EXPECT_EQ(JaNein(false), "nein");
    EXPECT_TRUE(LiesJaNein("ja"));
    EXPECT_FALSE(LiesJaNein("Ja"));
    EXPECT_FALSE(LiesJaNein(""));
    EXPECT_EQ(BoolText(true), "-1");
    EXPECT_EQ(BoolText(false), "0");
    struct Fall { const char* text; bool wert; } faelle[] = {{"-1", true}, {"1", true}, {"0", false}, {"True", true}, {"FALSE", false}, {"2.5", true}};
    for (const auto& f : faelle) EXPECT_EQ(LiesBool(f.text), f.wert) << f.text;
    try {
        LiesBool("vielleicht");
        FAIL() << "no error";
    } catch (const EFehler& e) {
        EXPECT_STREQ(e.what(), "'vielleicht' ist kein gültiger Boolescher Wert");
    }
}

TEST(Dateiwerte, MaskedTextsKeepTheDocumentReadable)
{
    EXPECT_EQ(XmlMaskiert("a&b \"c\" 'd' <e>"), "a&amp;b &quot;c&quot; &apos;d&apos; &lt;e&gt;");
    EXPECT_EQ(KindZeile("Text", "K1&K2"), "    <Text>K1&amp;K2</Text>");
}

TEST(Dateiwerte, AttributesAndControlCharacters)
{
    // A reader turns tab, CR and LF into blanks inside attributes; other controls are no XML text.
    EXPECT_EQ(XmlAttributMaskiert("a\tb\r\nc\x01"), "a&#9;b&#13;&#10;c&#1;");
    EXPECT_EQ(XmlMaskiert("a\tb\r\nc\x01"), "a\tb\r\nc&#1;");
    EXPECT_EQ(XmlAttribut("Caption", "a\"b"), " Caption=\"a&quot;b\"");
    EXPECT_EQ(SteuerzeichenText('\x11'), "#17");
    EXPECT_EQ(SteuerzeichenText('\xFF'), "#255");
    EXPECT_EQ(LiesSteuerzeichen("#17"), '\x11');
    EXPECT_EQ(LiesSteuerzeichen("#0"), '\0');
    EXPECT_EQ(LiesSteuerzeichen("x"), 'x');
    for (const char* falsch : {"", "#", "#256", "#-1", "#x", "ab"}) {
        try {
            LiesSteuerzeichen(falsch);
            ADD_FAILURE() << falsch;
        } catch (const EFehler& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(falsch) + "' ist kein gültiges Zeichen");
        }
    }
}

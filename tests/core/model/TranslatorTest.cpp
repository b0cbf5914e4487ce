#include "model/Eigenschaften.h"
#include "model/Translator.h"

#include <gtest/gtest.h>

namespace {

TEST(Translator, MapsShownTextsToStoredValuesAndBack)
{
    const sim::TTranslator t("ja=-1,nein=0,a=b=c,ohne");
    const std::pair<const char*, const char*> paare[] = {{"ja", "-1"}, {"nein", "0"}, {"a", "b=c"}, {"ohne", ""}};
    for (const auto& [anzeige, wert] : paare) EXPECT_EQ(t.Wert(anzeige), wert) << anzeige;
    EXPECT_EQ(t.Anzeige("-1"), "ja");
    EXPECT_EQ(t.Anzeige("b=c"), "a") << "split at the first '='";
    EXPECT_EQ(t.Wert("Ja"), "") << "not in the list";
    EXPECT_EQ(t.Anzeige("1"), "");
    sim::TEigenschaften e;
    t.AuswahlSetzen(e, "Schalter");
    EXPECT_EQ(e.AuswahlVon("Schalter"), (std::vector<std::string>{"ja", "nein", "a", "ohne"}));
}

} // namespace

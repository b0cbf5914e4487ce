#pragma once
// The texts a property pick list shows and the values a block keeps for them, built from pairs
// "text=value" separated by "," (each pair split at its first "=").

#include <string>
#include <string_view>
#include <vector>

namespace sim {

class TEigenschaften;

class TTranslator {
public:
    explicit TTranslator(std::string_view paare);

    // The value of a shown text; empty when the text is not in the list.
    std::string Wert(std::string_view anzeige) const;
    // The text shown for a value; empty when the value is not in the list.
    std::string Anzeige(std::string_view wert) const;
    // Offers every shown text as the pick list of the row `schluessel`.
    void AuswahlSetzen(TEigenschaften& editor, const std::string& schluessel) const;

private:
    std::vector<std::string> anzeigen_, werte_;
};

} // namespace sim

#pragma once
// The rows of the properties window: keys with values in insertion order. A block writes a value
// under a key (an existing row is overwritten, a new key appended) and reads a key's value back
// (empty when the key is missing). A row may offer a pick list of texts. The app's key/value
// editor shows and edits these rows.

#include "base/Dateiwerte.h"
#include "base/Fehler.h"

#include <string>
#include <utility>
#include <vector>

namespace sim {

class TEigenschaften {
public:
    void Schreiben(const std::string& schluessel, const std::string& wert)
    {
        for (auto& zeile : zeilen_)
            if (zeile.first == schluessel) {
                zeile.second = wert;
                return;
            }
        zeilen_.emplace_back(schluessel, wert);
    }
    std::string Lesen(const std::string& schluessel) const
    {
        for (const auto& zeile : zeilen_)
            if (zeile.first == schluessel) return zeile.second;
        return {};
    }
    bool Enthaelt(const std::string& schluessel) const
    {
        for (const auto& zeile : zeilen_)
            if (zeile.first == schluessel) return true;
        return false;
    }
    // Offers `texte` as the pick list of the row `schluessel`.
    void Auswahl(const std::string& schluessel, std::vector<std::string> texte)
    {
        for (auto& liste : auswahl_)
            if (liste.first == schluessel) {
                liste.second = std::move(texte);
                return;
            }
        auswahl_.emplace_back(schluessel, std::move(texte));
    }
    // The pick list of a row; empty when it has none.
    const std::vector<std::string>& AuswahlVon(const std::string& schluessel) const
    {
        static const std::vector<std::string> keine;
        for (const auto& liste : auswahl_)
            if (liste.first == schluessel) return liste.second;
        return keine;
    }
    const std::vector<std::pair<std::string, std::string>>& Zeilen() const { return zeilen_; }
    void Leeren()
    {
        zeilen_.clear();
        auswahl_.clear();
    }

private:
    std::vector<std::pair<std::string, std::string>> zeilen_;
    std::vector<std::pair<std::string, std::vector<std::string>>> auswahl_;
};

// A yes/no row: "ja" or "nein", with both offered as its pick list.
inline void JaNeinSchreiben(TEigenschaften& editor, const std::string& schluessel, bool wert)
{
    editor.Schreiben(schluessel, JaNein(wert));
    editor.Auswahl(schluessel, {JaNein(true), JaNein(false)});
}

// A yes/no row read back. The row is edited as text, so anything but "ja" or "nein" is the
// boolean conversion error, not a silent "nein".
inline bool JaNeinLesen(const TEigenschaften& editor, const std::string& schluessel)
{
    const std::string text = editor.Lesen(schluessel);
    if (text == JaNein(true)) return true;
    if (text == JaNein(false)) return false;
    throw EFehler("'" + text + "' ist kein gültiger Boolescher Wert");
}

} // namespace sim

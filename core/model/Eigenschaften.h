#pragma once
// The rows of the properties window: keys with values in insertion order. A block writes a value
// under a key (an existing row is overwritten, a new key appended) and reads a key's value back
// (empty when the key is missing). The app's key/value editor shows and edits these rows.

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
    const std::vector<std::pair<std::string, std::string>>& Zeilen() const { return zeilen_; }
    void Leeren() { zeilen_.clear(); }

private:
    std::vector<std::pair<std::string, std::string>> zeilen_;
};

} // namespace sim

#pragma once
// Small fakes shared by the core tests: model file children from a plain list, and the message of
// a failure.

#include "base/Fehler.h"
#include "model/Gespeichert.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testhilfen {

// Model file children as (name, text) pairs, in file order.
class TKinderliste : public sim::TGespeicherteKinder {
public:
    TKinderliste() = default;
    explicit TKinderliste(std::vector<std::pair<std::string, std::string>> kinder) : kinder_(std::move(kinder)) {}
    bool Hat(std::string_view name) const override
    {
        for (const auto& k : kinder_)
            if (k.first == name) return true;
        return false;
    }
    std::string Text(std::string_view name) const override
    {
        for (const auto& k : kinder_)
            if (k.first == name) return k.second;
        return {};
    }
    std::vector<std::string> Alle(std::string_view name) const override
    {
        std::vector<std::string> alle;
        for (const auto& k : kinder_)
            if (k.first == name) alle.push_back(k.second);
        return alle;
    }
    std::vector<std::pair<std::string, std::string>> kinder_;
};

// The message of the EFehler that `aktion` raises, or "(kein Fehler)".
inline std::string FehlerVon(const std::function<void()>& aktion)
{
    try {
        aktion();
    } catch (const sim::EFehler& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

} // namespace testhilfen

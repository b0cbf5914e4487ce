#include "tables/Leserprotokoll.h"

#include <cstdint>

namespace sim {

namespace {

void Zahl(std::string& aus, std::size_t n)
{
    for (int i = 0; i < 4; ++i) aus += static_cast<char>((n >> (8 * i)) & 0xFF);
}

void Texte(std::string& aus, const std::vector<std::string>& texte)
{
    Zahl(aus, texte.size());
    for (const std::string& t : texte) {
        Zahl(aus, t.size());
        aus += t;
    }
}

class TLeser {
public:
    explicit TLeser(std::string_view bytes) : rest_(bytes) {}

    bool Zahl(std::uint32_t& n)
    {
        if (rest_.size() < 4) return false;
        n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest_[static_cast<std::size_t>(i)])) << (8 * i);
        rest_.remove_prefix(4);
        return true;
    }
    // A count of elements that take at least 4 bytes each cannot exceed what is left.
    bool Anzahl(std::uint32_t& n) { return Zahl(n) && n <= rest_.size() / 4; }
    bool Texte(std::vector<std::string>& texte)
    {
        std::uint32_t n = 0;
        if (!Anzahl(n)) return false;
        texte.clear();
        for (std::uint32_t i = 0; i < n; ++i) {
            std::uint32_t laenge = 0;
            if (!Zahl(laenge) || laenge > rest_.size()) return false;
            texte.emplace_back(rest_.substr(0, laenge));
            rest_.remove_prefix(laenge);
        }
        return true;
    }
    bool Ende() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

} // namespace

std::string TexteKodieren(const std::vector<std::string>& texte)
{
    std::string aus;
    Texte(aus, texte);
    return aus;
}

std::string SaetzeKodieren(const TSaetze& saetze)
{
    std::string aus;
    Zahl(aus, saetze.size());
    for (const auto& satz : saetze) Texte(aus, satz);
    return aus;
}

bool TexteDekodieren(std::string_view bytes, std::vector<std::string>& texte)
{
    TLeser leser(bytes);
    return leser.Texte(texte) && leser.Ende();
}

bool SaetzeDekodieren(std::string_view bytes, TSaetze& saetze)
{
    TLeser leser(bytes);
    std::uint32_t n = 0;
    if (!leser.Anzahl(n)) return false;
    saetze.clear();
    for (std::uint32_t i = 0; i < n; ++i) {
        saetze.emplace_back();
        if (!leser.Texte(saetze.back())) return false;
    }
    return leser.Ende();
}

} // namespace sim

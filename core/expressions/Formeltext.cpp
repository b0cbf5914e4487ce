#include "expressions/Formeltext.h"

#include <algorithm>
#include <vector>

namespace sim {

int ZeichenKlasse(char32_t c)
{
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'F')) return 1;
    if (c >= U'a' && c <= U'w') return 2;
    if (c == U'x' || c == U'y' || c == U'z') return 3;
    if (c == U'(') return 4;
    if (c == U')') return 5;
    if (c == U';') return 7;
    switch (c) {
    case U'!': case U'#': case U'$': case U'%': case U'&': case U'*': case U'+': case U'-': case U'/':
    case U':': case U'<': case U'=': case U'>': case U'^': case U'|': case U'\u00A7': case U'\u00B0':
        return 6;
    default: return 0;
    }
}

namespace {

// Classes inside UTF-8 texts: "§" and "°" are the byte pairs C2 A7 and C2 B0.
// The class of the character that starts at byte i (i < size).
int klasseAb(std::string_view text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return ZeichenKlasse(c);
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto c2 = static_cast<unsigned char>(text[i + 1]);
        if (c2 == 0xA7 || c2 == 0xB0) return 6;
    }
    return 0;
}

// The class of the character that ends just before byte i (i > 0).
int klasseVor(std::string_view text, std::size_t i)
{
    const auto c = static_cast<unsigned char>(text[i - 1]);
    if (c < 0x80) return ZeichenKlasse(c);
    if ((c == 0xA7 || c == 0xB0) && i >= 2 && static_cast<unsigned char>(text[i - 2]) == 0xC2) return 6;
    return 0;
}

bool istTrenner(int klasse) { return klasse >= 4 && klasse <= 7; }

bool wortgrenzeVor(std::string_view text, std::size_t i, bool kommaZaehlt)
{
    const char c = text[i - 1];
    return c == ' ' || (kommaZaehlt && c == ',') || istTrenner(klasseVor(text, i));
}

bool wortgrenzeAb(std::string_view text, std::size_t i, bool kommaZaehlt)
{
    const char c = text[i];
    return c == ' ' || (kommaZaehlt && c == ',') || istTrenner(klasseAb(text, i));
}

} // namespace

namespace {

// The scan of ErsetzeAlle: `treffer(k, ganz)` for every occurrence at k, whole or not, in order;
// it returns false to stop. Returns where the scan ended.
template <class F> std::size_t Vorkommen(std::string_view alt, std::string_view text, bool ganzeWorte, F&& treffer)
{
    std::size_t pos = 0;
    for (;;) {
        const std::size_t k = text.find(alt, pos);
        if (k == std::string_view::npos) return pos;
        const std::size_t ende = k + alt.size();
        const bool ganz = !ganzeWorte || ((k == pos || wortgrenzeVor(text, k, false)) &&
                                          (ende == text.size() || wortgrenzeAb(text, ende, false)));
        if (!treffer(pos, k, ganz)) return pos;
        pos = ende;
    }
}

} // namespace

std::string ErsetzeAlle(std::string_view alt, std::string_view neu, std::string_view text, bool ganzeWorte)
{
    if (alt.empty()) return std::string(text);
    std::string ergebnis;
    ergebnis.reserve(text.size());
    const std::size_t rest = Vorkommen(alt, text, ganzeWorte, [&](std::size_t pos, std::size_t k, bool ganz) {
        ergebnis.append(text.substr(pos, k - pos));
        ergebnis.append(ganz ? neu : alt);
        return true;
    });
    ergebnis.append(text.substr(rest));
    return ergebnis;
}

bool KommtVor(std::string_view alt, std::string_view text, bool ganzeWorte)
{
    if (alt.empty()) return false;
    bool gefunden = false;
    Vorkommen(alt, text, ganzeWorte, [&](std::size_t, std::size_t, bool ganz) {
        gefunden = ganz;
        return !ganz;
    });
    return gefunden;
}

namespace {

struct TOperatorWort {
    std::string_view wort, code;
    bool ganz;
};
// In the order they are replaced.
constexpr TOperatorWort OperatorWorte[] = {
    {"div", ":", true}, {"mod", "%", true}, {"<=", "\u00A7", false}, {">=", "$", false}, {"<>", "!", false},
    {"and", "&", true}, {"or", "|", true},  {"xor", "#", true},       {"not", "1-", true},
};

} // namespace

std::string ErsetzeOperatorWorte(std::string_view text)
{
    std::string t(text);
    for (const TOperatorWort& w : OperatorWorte) t = ErsetzeAlle(w.wort, w.code, t, w.ganz);
    return t;
}

bool OperatorWorteVorhanden(std::string_view text)
{
    // Each replacement sees the text unchanged while none before it replaced anything.
    for (const TOperatorWort& w : OperatorWorte)
        if (KommtVor(w.wort, text, w.ganz)) return true;
    return false;
}

namespace {

// Whether a "*" goes between text[i] and text[i + 1]. Classes by byte: the bytes of "§" and "°"
// are never part of a pair that gets a "*", so looking at single bytes decides exactly as looking
// at whole characters would.
bool MalNach(std::string_view text, std::size_t i)
{
    auto klasse = [](char c) { return static_cast<unsigned char>(c) < 0x80 ? ZeichenKlasse(static_cast<unsigned char>(c)) : 0; };
    const int v = 10 * klasse(text[i]) + klasse(text[i + 1]);
    return v == 13 || v == 14 || v == 51 || v == 52 || v == 53 || v == 54 || (v == 34 && (i == 0 || text[i - 1] != 'a'));
}

} // namespace

std::string MalEinfuegen(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size() + text.size() / 4);
    for (std::size_t i = 0; i < text.size(); ++i) {
        ergebnis += text[i];
        if (i + 1 < text.size() && MalNach(text, i)) ergebnis += '*';
    }
    return ergebnis;
}

bool MalFehlt(std::string_view text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (MalNach(text, i)) return true;
    return false;
}

std::string LeerraumEntfernen(std::string_view text)
{
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\r' && c != '\n') ergebnis += c;
    return ergebnis;
}

bool InFormelnNennbar(std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == ' ' || c == '\t' || c == ',' || c == '\'' || c == '\r' || c == '\n') return false;
        if (istTrenner(klasseAb(name, i))) return false;
    }
    return true;
}

char HexZiffer(int k) { return "0123456789ABCDEF"[k & 15]; }

std::vector<std::size_t> Herkunft(std::string_view original, std::string_view verarbeitet,
                                  const std::array<std::string, 16>* namen)
{
    // The routines only replace, insert or drop, each in a way the next byte tells: a code byte
    // never equals the first byte of the word it stands for, and an inserted "*" never stands
    // where the original has one. So one pass from the left matches the two texts.
    static constexpr std::pair<std::string_view, std::string_view> worte[] = {
        {"not", "1-"}, {"div", ":"}, {"mod", "%"}, {"<=", "\u00A7"}, {">=", "$"},
        {"<>", "!"}, {"and", "&"}, {"or", "|"}, {"xor", "#"}};
    std::vector<std::size_t> herkunft(verarbeitet.size() + 1, original.size());
    std::size_t i = 0, j = 0;
    auto zuordnen = [&](std::size_t laenge, std::size_t von) {
        for (std::size_t k = 0; k < laenge; ++k) herkunft[j + k] = von;
        j += laenge;
    };
    while (j < verarbeitet.size()) {
        if (namen && verarbeitet[j] == 'x' && j + 1 < verarbeitet.size()) {
            const char z = verarbeitet[j + 1];
            const int k = z >= '0' && z <= '9' ? z - '0' : z >= 'A' && z <= 'F' ? z - 'A' + 10 : -1;
            const std::string* name = k >= 0 ? &(*namen)[static_cast<std::size_t>(k)] : nullptr;
            if (name && !name->empty() && original.substr(i).starts_with(*name)) {
                zuordnen(2, i);
                i += name->size();
                continue;
            }
        }
        if (i < original.size() && original[i] == verarbeitet[j]) {
            zuordnen(1, i++);
            continue;
        }
        if (i < original.size() && (original[i] == ' ' || original[i] == '\r' || original[i] == '\n' || original[i] == '\t')) {
            ++i;
            continue;
        }
        if (verarbeitet[j] == '*') {
            zuordnen(1, i);
            continue;
        }
        bool wort = false;
        for (const auto& [lang, code] : worte)
            if (original.substr(i).starts_with(lang) && verarbeitet.substr(j).starts_with(code)) {
                zuordnen(code.size(), i);
                i += lang.size();
                wort = true;
                break;
            }
        if (!wort) break;
    }
    for (; j < verarbeitet.size(); ++j) herkunft[j] = i;
    while (i < original.size() && (original[i] == ' ' || original[i] == '\r' || original[i] == '\n' || original[i] == '\t')) ++i;
    herkunft[verarbeitet.size()] = std::min(i, original.size());
    return herkunft;
}

std::string NamenDurchVariablenErsetzen(std::string_view text, const std::array<std::string, 16>& namen,
                                        TNamensModus modus)
{
    // Replacements are protected, so that a later name cannot match inside an earlier "xk". (Marking
    // them with "?" and turning every "?" into "x" at the end would also change a "?" of the user's,
    // for example inside a string literal of a program.) Each slot's pass builds a new text from
    // the left, so a long program costs time in proportion to its length, not to length times
    // occurrences: what lies before an occurrence is already the new text.
    std::string t(text);
    std::vector<bool> ersetzt(t.size(), false);
    for (int k = 0; k < 16; ++k) {
        const std::string& name = namen[static_cast<std::size_t>(k)];
        if (name.empty()) continue;
        std::string neu;
        neu.reserve(t.size());
        std::vector<bool> neuErsetzt;
        neuErsetzt.reserve(t.size());
        std::size_t apostrophe = 0; // in neu
        std::size_t kopiert = 0;    // t[0, kopiert) is in neu
        auto kopiereBis = [&](std::size_t bis) {
            for (; kopiert < bis; ++kopiert) {
                neu += t[kopiert];
                neuErsetzt.push_back(ersetzt[kopiert]);
                if (t[kopiert] == '\'') ++apostrophe;
            }
        };
        std::size_t pos = 0;
        for (;;) {
            const std::size_t i = t.find(name, pos);
            if (i == std::string::npos) break;
            kopiereBis(i);
            const std::size_t ende = i + name.size();
            const bool frei = std::none_of(ersetzt.begin() + static_cast<std::ptrdiff_t>(i),
                                           ersetzt.begin() + static_cast<std::ptrdiff_t>(ende), [](bool b) { return b; });
            const bool ganz = (neu.empty() || wortgrenzeVor(neu, neu.size(), true)) && (ende == t.size() || wortgrenzeAb(t, ende, true));
            const bool ausserhalbLiteral = modus == TNamensModus::Formel || apostrophe % 2 == 0;
            if (frei && ganz && ausserhalbLiteral) {
                neu += 'x';
                neu += HexZiffer(k);
                neuErsetzt.insert(neuErsetzt.end(), 2, true);
                kopiert = ende;
                pos = ende;
            } else {
                pos = i + 1;
            }
        }
        kopiereBis(t.size());
        t = std::move(neu);
        ersetzt = std::move(neuErsetzt);
    }
    return t;
}

std::string NamenUmbenennen(std::string_view text, const std::vector<std::pair<std::string, std::string>>& umbenennungen,
                            TNamensModus modus)
{
    // The longest name first where one is the beginning of another.
    std::vector<const std::pair<std::string, std::string>*> namen;
    for (const auto& u : umbenennungen)
        if (!u.first.empty()) namen.push_back(&u);
    std::sort(namen.begin(), namen.end(), [](const auto* a, const auto* b) { return a->first.size() > b->first.size(); });
    std::string ergebnis;
    ergebnis.reserve(text.size());
    bool literal = false;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\'') literal = !literal;
        const bool vorneFrei = i == 0 || wortgrenzeVor(text, i, true);
        const std::pair<std::string, std::string>* treffer = nullptr;
        if (vorneFrei && !(literal && modus == TNamensModus::Programm))
            for (const auto* u : namen) {
                const std::size_t ende = i + u->first.size();
                if (text.compare(i, u->first.size(), u->first) == 0 && (ende == text.size() || wortgrenzeAb(text, ende, true))) {
                    treffer = u;
                    break;
                }
            }
        if (treffer) {
            ergebnis += treffer->second;
            i += treffer->first.size();
        } else {
            ergebnis += text[i++];
        }
    }
    return ergebnis;
}

} // namespace sim

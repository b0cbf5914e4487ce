// The RTF writer: every run in a group of its own that states its whole format, so a reader needs
// no state across runs, and every paragraph ended by \par.

#include "persistence/Rtf.h"

#include "base/Zeichensatz.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace sim {

namespace {

void Hex(std::string& aus, unsigned char b)
{
    static constexpr char ziffern[] = "0123456789abcdef";
    aus += "\\'";
    aus += ziffern[b >> 4];
    aus += ziffern[b & 0xF];
}

// One UTF-16 unit as \uN with its "?" fallback (N is signed 16-bit).
void Einheit(std::string& aus, char32_t einheit)
{
    const int n = einheit > 0x7FFF ? static_cast<int>(einheit) - 65536 : static_cast<int>(einheit);
    aus += "\\u" + std::to_string(n) + "?";
}

// Text as 7-bit RTF. `schriftname`: a font table entry, where ";" ends the name and the words
// for tabs, line breaks and spaces mean nothing.
void Text(std::string& aus, std::string_view text, bool schriftname = false)
{
    for (std::size_t i = 0; i < text.size();) {
        auto [c, laenge] = Utf8Zeichen(text, i);
        if (laenge == 0) {
            c = static_cast<unsigned char>(text[i]);   // no UTF-8: taken as Latin-1, as elsewhere
            laenge = 1;
        }
        i += laenge;
        if (c == U'\\' || c == U'{' || c == U'}') {
            aus += '\\';
            aus += static_cast<char>(c);
        } else if (c == U'\t' && !schriftname) {
            aus += "\\tab ";
        } else if (c == 0x2028 && !schriftname) {
            aus += "\\line ";
        } else if (c == 0x00A0 && !schriftname) {
            aus += "\\~";
        } else if (c < 0x20) {
            // other control characters have no place in a text
        } else if (c < 0x80 && !(schriftname && c == U';')) {
            aus += static_cast<char>(c);
        } else if (const unsigned char b = AlsWindows1252(c); b != 0) {
            Hex(aus, b);
        } else if (c > 0xFFFF) {
            Einheit(aus, 0xD800 + ((c - 0x10000) >> 10));
            Einheit(aus, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            Einheit(aus, c);
        }
    }
}

} // namespace

std::string RtfSchreiben(const TFormattext& dokument)
{
    std::vector<std::string> schriften;   // in the order of first use
    std::map<std::string, std::size_t> nummern;
    for (const TAbsatz& absatz : dokument.Absaetze)
        for (const TTextlauf& lauf : absatz.Laeufe)
            if (!lauf.Format.Schrift.empty() && nummern.try_emplace(lauf.Format.Schrift, schriften.size()).second)
                schriften.push_back(lauf.Format.Schrift);

    std::string aus = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
    if (!schriften.empty()) {
        aus += "{\\fonttbl";
        for (std::size_t k = 0; k < schriften.size(); ++k) {
            aus += "{\\f" + std::to_string(k) + "\\fnil ";
            Text(aus, schriften[k], true);
            aus += ";}";
        }
        aus += "}";
    }
    aus += "\r\n";
    for (const TAbsatz& absatz : dokument.Absaetze) {
        for (const TTextlauf& lauf : absatz.Laeufe) {
            const TZeichenformat& f = lauf.Format;
            aus += "{";
            const std::size_t anfang = aus.size();
            if (!f.Schrift.empty()) aus += "\\f" + std::to_string(nummern.at(f.Schrift));
            if (f.Groesse > 0) aus += "\\fs" + std::to_string(std::lround(std::clamp(f.Groesse * 2, 1.0, 3276.0)));
            if (f.Fett) aus += "\\b";
            if (f.Kursiv) aus += "\\i";
            if (f.Unterstrichen) aus += "\\ul";
            if (f.Stellung == TStellung::Hoch) aus += "\\super";
            if (f.Stellung == TStellung::Tief) aus += "\\sub";
            if (aus.size() > anfang) aus += ' ';   // ends the last control word
            Text(aus, lauf.Text);
            aus += "}";
        }
        aus += "\\par\r\n";
    }
    aus += "}";
    return aus;
}

} // namespace sim

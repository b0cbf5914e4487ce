// The RTF reader: one pass over the bytes with an explicit stack of group states, so that neither
// nesting nor length of the input can exhaust the call stack, and the output grows at most
// linearly with the input.

#include "persistence/Rtf.h"

#include "base/Fehler.h"
#include "base/Zeichensatz.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace sim {

namespace {

constexpr int StandardHalbpunkte = 24;
constexpr int MaxHalbpunkte = 3276;
constexpr char32_t Ersatzzeichen = 0xFFFD;

enum class TZiel { Text, Schrifttabelle, Ueberspringen };

// The character format as the file states it: the font by its number in the font table.
struct TRohformat {
    int Schrift = -1;
    int Halbpunkte = StandardHalbpunkte;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    TStellung Stellung = TStellung::Normal;

    bool operator==(const TRohformat&) const = default;
};

struct TGruppe {
    TRohformat Format;
    int Uc = 1;              // fallback characters after \uN
    TZiel Ziel = TZiel::Text;
};

// Destinations whose text is no document text; "\*" groups are skipped as well.
constexpr std::array<std::string_view, 48> UebersprungeneZiele = {
    "annotation", "atnauthor", "atnid",     "author",     "bkmkend",  "bkmkstart",  "colortbl", "comment",
    "company",    "datastore", "doccomm",   "docvar",     "falt",     "fldinst",    "filetbl",  "fontemb",
    "fontfile",   "footer",    "footerf",   "footerl",    "footerr",  "footnote",   "ftnsep",   "ftnsepc",
    "generator",  "header",    "headerf",   "headerl",    "headerr",  "info",       "keywords", "latentstyles",
    "listtable",  "listoverridetable", "nonshppict", "object", "operator", "pgdsctbl", "pict", "revtbl",
    "rsidtbl",    "shp",       "stylesheet", "subject",   "tc",       "themedata",  "title",    "xe",
};

// Characters named by a control word.
struct TZeichenwort {
    std::string_view Wort;
    char32_t Zeichen;
};
constexpr std::array<TZeichenwort, 14> Zeichenwoerter = {{
    {"tab", U'\t'},        {"cell", U'\t'},       {"nestcell", U'\t'},   {"line", 0x2028},
    {"emdash", 0x2014},    {"endash", 0x2013},    {"emspace", 0x2003},   {"enspace", 0x2002},
    {"qmspace", 0x2005},   {"bullet", 0x2022},    {"lquote", 0x2018},    {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
}};

bool IstBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

int Hexwert(char c)
{
    if (IstZiffer(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Underline in any of its kinds; "\ulc" (the underline colour) and "\ulnone" are no underline.
bool IstUnterstreichung(std::string_view wort)
{
    return wort.starts_with("ul") && wort != "ulc" && wort != "ulnone";
}

class TLeser {
public:
    explicit TLeser(std::string_view bytes) : s_(bytes) {}

    TFormattext Lesen()
    {
        if (!IstRtf(s_)) throw EFehler("Der Text ist kein RTF-Text (er beginnt nicht mit {\\rtf).");
        i_ = s_.find('{') + 1;
        gruppen_.push_back({});
        while (i_ < s_.size()) {
            const char c = s_[i_];
            if (c == '{') {
                ++i_;
                GruppeOeffnen();
            } else if (c == '}') {
                ++i_;
                if (!GruppeSchliessen()) break;
            } else if (c == '\\') {
                ++i_;
                Steuerung();
            } else {
                ++i_;
                if (c == ';' && Aktuell().Ziel == TZiel::Schrifttabelle)
                    SchriftEintragen();   // only a plain ";" ends a font name, "\'3b" is part of it
                else if (c != '\r' && c != '\n')
                    Zeichen(AusWindows1252(static_cast<unsigned char>(c)), true);
            }
        }
        SurrogatAbschliessen();
        Ausgeben();
        return std::move(dokument_);
    }

private:
    TGruppe& Aktuell() { return gruppen_.back(); }

    void GruppeOeffnen()
    {
        if (gruppen_.size() >= RtfMaxTiefe)
            throw EFehler("Der RTF-Text ist zu tief verschachtelt (mehr als " + std::to_string(RtfMaxTiefe) +
                          " Gruppen ineinander).");
        gruppen_.push_back(gruppen_.back());
        uebrig_ = 0;
    }

    // False when the group that closes is the document itself.
    bool GruppeSchliessen()
    {
        uebrig_ = 0;
        if (Aktuell().Ziel == TZiel::Schrifttabelle) SchriftEintragen();
        if (gruppen_.size() == 1) return false;
        gruppen_.pop_back();
        return true;
    }

    void Steuerung()
    {
        if (i_ >= s_.size()) return;
        const char c = s_[i_];
        if (!IstBuchstabe(c)) {
            ++i_;
            Symbol(c);
            return;
        }
        const std::size_t anfang = i_;
        while (i_ < s_.size() && IstBuchstabe(s_[i_])) ++i_;
        const std::string_view wort = s_.substr(anfang, i_ - anfang);
        bool mitWert = false;
        std::int64_t wert = 0;
        const bool negativ = i_ + 1 < s_.size() && s_[i_] == '-' && IstZiffer(s_[i_ + 1]);
        if (negativ) ++i_;
        while (i_ < s_.size() && IstZiffer(s_[i_])) {
            mitWert = true;
            wert = std::min<std::int64_t>(wert * 10 + (s_[i_] - '0'), INT32_MAX + std::int64_t{1});
            ++i_;
        }
        if (i_ < s_.size() && s_[i_] == ' ') ++i_;
        const auto n = static_cast<std::int32_t>(std::clamp<std::int64_t>(negativ ? -wert : wert, INT32_MIN, INT32_MAX));
        if (wort == "bin") {
            // Binary data is skipped whatever the destination; it counts as one fallback character.
            i_ += std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), s_.size() - i_);
            if (uebrig_ > 0) --uebrig_;
            return;
        }
        if (Aktuell().Ziel == TZiel::Ueberspringen || Fallback()) return;
        Wort(wort, mitWert, n);
    }

    void Symbol(char c)
    {
        if (c == '\'') {
            const int hoch = i_ < s_.size() ? Hexwert(s_[i_]) : -1;
            const int tief = i_ + 1 < s_.size() ? Hexwert(s_[i_ + 1]) : -1;
            if (hoch < 0 || tief < 0) return;
            i_ += 2;
            Zeichen(AusWindows1252(static_cast<unsigned char>(hoch * 16 + tief)), true);
        } else if (c == '*') {
            Aktuell().Ziel = TZiel::Ueberspringen;
        } else if (c == '\\' || c == '{' || c == '}') {
            Zeichen(static_cast<unsigned char>(c), true);
        } else if (c == '~') {
            Zeichen(0x00A0, true);
        } else if (c == '_') {
            Zeichen(0x2011, true);
        } else if (Aktuell().Ziel != TZiel::Ueberspringen && !Fallback()) {
            // "\-", "\|", "\:" and unknown symbols show nothing but count as fallback characters.
            if ((c == '\r' || c == '\n') && Aktuell().Ziel == TZiel::Text) Absatzende();
        }
    }

    // True (and one fewer to skip) when the character or word at hand is a fallback of \uN.
    bool Fallback()
    {
        if (uebrig_ == 0) return false;
        --uebrig_;
        return true;
    }

    void Wort(std::string_view wort, bool mitWert, std::int32_t n)
    {
        TGruppe& g = Aktuell();
        TRohformat& f = g.Format;
        const bool an = !mitWert || n != 0;
        if (std::find(UebersprungeneZiele.begin(), UebersprungeneZiele.end(), wort) != UebersprungeneZiele.end()) {
            g.Ziel = TZiel::Ueberspringen;
        } else if (wort == "fonttbl") {
            g.Ziel = TZiel::Schrifttabelle;
            schriftNr_ = -1;
        } else if (wort == "f") {
            if (g.Ziel == TZiel::Schrifttabelle) {
                SchriftEintragen();
                schriftNr_ = n;
            } else {
                f.Schrift = n;
            }
        } else if (wort == "uc") {
            g.Uc = std::max(n, 0);
        } else if (wort == "u") {
            Unicode(n);
        } else if (g.Ziel != TZiel::Text) {
            return;   // the font table's other words (families, character sets) change nothing here
        } else if (wort == "deff") {
            standardSchrift_ = n;
        } else if (wort == "fs") {
            f.Halbpunkte = n > 0 ? std::min(n, MaxHalbpunkte) : StandardHalbpunkte;
        } else if (wort == "b") {
            f.Fett = an;
        } else if (wort == "i") {
            f.Kursiv = an;
        } else if (wort == "ulnone") {
            f.Unterstrichen = false;
        } else if (IstUnterstreichung(wort)) {
            f.Unterstrichen = an;
        } else if (wort == "super") {
            f.Stellung = TStellung::Hoch;
        } else if (wort == "sub") {
            f.Stellung = TStellung::Tief;
        } else if (wort == "nosupersub") {
            f.Stellung = TStellung::Normal;
        } else if (wort == "up" || wort == "dn") {
            // Raised or lowered text (without a value by 3 points) is what super- and subscript show.
            const bool verschoben = !mitWert || n > 0;
            f.Stellung = !verschoben ? TStellung::Normal : wort == "up" ? TStellung::Hoch : TStellung::Tief;
        } else if (wort == "plain") {
            f = TRohformat{};
        } else if (wort == "par" || wort == "sect" || wort == "page" || wort == "row" || wort == "nestrow") {
            Absatzende();
        } else {
            for (const TZeichenwort& z : Zeichenwoerter)
                if (z.Wort == wort) Zeichen(z.Zeichen, false);
        }
    }

    void Unicode(std::int32_t n)
    {
        const std::int64_t einheit = n < 0 ? std::int64_t{n} + 65536 : n;
        const int fallback = Aktuell().Uc;
        if (einheit < 0 || einheit > 0xFFFF) {
            Zeichen(Ersatzzeichen, false);
        } else if (einheit >= 0xD800 && einheit <= 0xDBFF) {
            SurrogatAbschliessen();
            hohesSurrogat_ = static_cast<char32_t>(einheit);
        } else if (einheit >= 0xDC00 && einheit <= 0xDFFF) {
            if (hohesSurrogat_ != 0) {
                const char32_t c = 0x10000 + ((hohesSurrogat_ - 0xD800) << 10) + (static_cast<char32_t>(einheit) - 0xDC00);
                hohesSurrogat_ = 0;
                Zeichen(c, false);
            } else {
                Zeichen(Ersatzzeichen, false);
            }
        } else {
            Zeichen(static_cast<char32_t>(einheit), false);
        }
        uebrig_ = fallback;
    }

    // A high surrogate not followed by its low half.
    void SurrogatAbschliessen()
    {
        if (hohesSurrogat_ == 0) return;
        hohesSurrogat_ = 0;
        Einfuegen(Ersatzzeichen);
    }

    // A character of the text; `fallbackFaehig`: it may be one of the characters after \uN.
    void Zeichen(char32_t c, bool fallbackFaehig)
    {
        TGruppe& g = Aktuell();
        if (g.Ziel == TZiel::Ueberspringen || (fallbackFaehig && Fallback())) return;
        if (g.Ziel == TZiel::Schrifttabelle) {
            if (c >= 0x20) Utf8Anhaengen(schriftName_, c);
            return;
        }
        SurrogatAbschliessen();
        Einfuegen(c);
    }

    void Einfuegen(char32_t c)
    {
        if (c < 0x20 && c != U'\t') return;   // control characters show nothing in a text
        if (!puffer_.empty() && !(pufferFormat_ == Aktuell().Format)) Ausgeben();
        pufferFormat_ = Aktuell().Format;
        Utf8Anhaengen(puffer_, c);
    }

    void Absatzende()
    {
        SurrogatAbschliessen();
        Ausgeben();
        if (!absatzOffen_) dokument_.NeuerAbsatz();
        absatzOffen_ = false;
    }

    void Ausgeben()
    {
        if (puffer_.empty()) return;
        if (!absatzOffen_) dokument_.NeuerAbsatz();
        absatzOffen_ = true;
        dokument_.Anhaengen(puffer_, Format(pufferFormat_));
        puffer_.clear();
    }

    TZeichenformat Format(const TRohformat& roh) const
    {
        TZeichenformat f;
        const auto schrift = schriften_.find(roh.Schrift >= 0 ? roh.Schrift : standardSchrift_);
        if (schrift != schriften_.end()) f.Schrift = schrift->second;
        f.Groesse = roh.Halbpunkte / 2.0;
        f.Fett = roh.Fett;
        f.Kursiv = roh.Kursiv;
        f.Unterstrichen = roh.Unterstrichen;
        f.Stellung = roh.Stellung;
        return f;
    }

    // The font entry read so far is complete (at its ";", its group's end or the next \f).
    void SchriftEintragen()
    {
        if (schriftNr_ >= 0) {
            const std::size_t anfang = schriftName_.find_first_not_of(' ');
            const std::size_t ende = schriftName_.find_last_not_of(' ');
            schriften_[schriftNr_] = anfang == std::string::npos ? std::string() : schriftName_.substr(anfang, ende - anfang + 1);
        }
        schriftNr_ = -1;
        schriftName_.clear();
    }

    std::string_view s_;
    std::size_t i_ = 0;
    std::vector<TGruppe> gruppen_;
    int uebrig_ = 0;                       // fallback characters still to skip after \uN
    char32_t hohesSurrogat_ = 0;
    std::map<int, std::string> schriften_;
    int standardSchrift_ = -1;
    int schriftNr_ = -1;                   // the font table entry being read
    std::string schriftName_;
    TFormattext dokument_;
    bool absatzOffen_ = false;
    std::string puffer_;                   // text in pufferFormat_ not yet in the document
    TRohformat pufferFormat_;
};

} // namespace

bool IstRtf(std::string_view bytes)
{
    const std::size_t anfang = bytes.find_first_not_of(" \t\r\n");
    return anfang != std::string_view::npos && bytes.substr(anfang, 5) == "{\\rtf";
}

TFormattext RtfLesen(std::string_view bytes) { return TLeser(bytes).Lesen(); }

} // namespace sim

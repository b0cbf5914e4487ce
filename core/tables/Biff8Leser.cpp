#include "tables/Biff8Leser.h"

#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "base/Zeichensatz.h"

#include <bit>
#include <cstring>

namespace sim {

namespace {

enum : unsigned {
    SatzBof = 0x0809,
    SatzEof = 0x000A,
    SatzContinue = 0x003C,
    SatzFilepass = 0x002F,
    SatzBoundsheet = 0x0085,
    SatzSst = 0x00FC,
    SatzLabelSst = 0x00FD,
    SatzLabel = 0x0204,
    SatzRString = 0x00D6,
    SatzNumber = 0x0203,
    SatzRk = 0x027E,
    SatzMulRk = 0x00BD,
    SatzBoolErr = 0x0205,
    SatzFormula = 0x0006,
    SatzString = 0x0207,
    SatzShrFmla = 0x04BC,
    SatzArray = 0x0221,
    SatzTable = 0x0236,
};

constexpr unsigned MaxSpalte = 255;   // BIFF8 sheets have 256 columns; rows are 16 bits anyway

unsigned U8(std::string_view d, std::size_t i) { return static_cast<unsigned char>(d[i]); }
unsigned U16(std::string_view d, std::size_t i) { return U8(d, i) | U8(d, i + 1) << 8; }
std::uint32_t U32(std::string_view d, std::size_t i) { return U16(d, i) | static_cast<std::uint32_t>(U16(d, i + 2)) << 16; }
double F64(std::string_view d, std::size_t i)
{
    const std::uint64_t bits = U32(d, i) | static_cast<std::uint64_t>(U32(d, i + 4)) << 32;
    return std::bit_cast<double>(bits);
}

// One record of the stream: its type and body.
struct TSatz {
    unsigned typ = 0;
    std::string_view daten;
};

// The records of a stream from a position on; a record that runs past the end ends the stream.
class TSaetze {
public:
    TSaetze(std::string_view strom, std::size_t position) : strom_(strom), pos_(position) {}
    bool Naechster(TSatz& satz)
    {
        if (pos_ > strom_.size() || strom_.size() - pos_ < 4) return false;
        const unsigned laenge = U16(strom_, pos_ + 2);
        if (strom_.size() - pos_ - 4 < laenge) return false;
        satz.typ = U16(strom_, pos_);
        satz.daten = strom_.substr(pos_ + 4, laenge);
        pos_ += 4 + laenge;
        return true;
    }
    // The record that follows, without taking it.
    bool Folgender(TSatz& satz) const
    {
        TSaetze kopie = *this;
        return kopie.Naechster(satz);
    }

private:
    std::string_view strom_;
    std::size_t pos_;
};

// A record body with the CONTINUE records after it, read as one: plain bytes pass from one
// record into the next, while the characters of a string that is cut restart in the next record
// with a fresh option byte (its width may change there).
class TFortgesetzt {
public:
    void Anhaengen(std::string_view teil) { teile_.push_back(teil); }
    bool Ende() const
    {
        for (std::size_t t = teil_, o = off_; t < teile_.size(); ++t, o = 0)
            if (o < teile_[t].size()) return false;
        return true;
    }
    bool Byte(unsigned& b)
    {
        while (teil_ < teile_.size() && off_ >= teile_[teil_].size()) ++teil_, off_ = 0;
        if (teil_ >= teile_.size()) return false;
        b = U8(teile_[teil_], off_++);
        return true;
    }
    bool Wort(unsigned& w)
    {
        unsigned a = 0, b = 0;
        if (!Byte(a) || !Byte(b)) return false;
        w = a | b << 8;
        return true;
    }
    bool Doppelwort(std::uint32_t& w)
    {
        unsigned a = 0, b = 0;
        if (!Wort(a) || !Wort(b)) return false;
        w = a | static_cast<std::uint32_t>(b) << 16;
        return true;
    }
    bool Ueberspringen(std::uint64_t n)
    {
        while (n > 0) {
            if (teil_ >= teile_.size()) return false;
            const std::size_t hier = std::min<std::uint64_t>(n, teile_[teil_].size() - off_);
            off_ += hier;
            n -= hier;
            if (off_ >= teile_[teil_].size()) ++teil_, off_ = 0;
        }
        return true;
    }
    // `anzahl` characters, 1 or 2 bytes wide, as UTF-16.
    bool Zeichen(unsigned anzahl, bool breit, std::u16string& text)
    {
        text.reserve(text.size() + anzahl);
        for (unsigned i = 0; i < anzahl;) {
            if (teil_ < teile_.size() && off_ >= teile_[teil_].size()) {
                // The string goes on in the next record, behind an option byte of its own.
                ++teil_, off_ = 0;
                unsigned optionen = 0;
                if (!Byte(optionen)) return false;
                breit = optionen & 0x01;
            }
            if (teil_ >= teile_.size()) return false;
            const std::string_view t = teile_[teil_];
            if (breit) {
                if (t.size() - off_ < 2) return false;
                text.push_back(static_cast<char16_t>(U16(t, off_)));
                off_ += 2;
            } else {
                text.push_back(static_cast<char16_t>(U8(t, off_)));
                ++off_;
            }
            ++i;
        }
        return true;
    }
    // A unicode string of the format: a 16-bit count (8 bits in short strings), an option byte,
    // rich-text runs and phonetic data when flagged, which are skipped.
    bool Text(std::string& utf8, bool kurz = false, bool mitZusatz = true)
    {
        unsigned anzahl = 0, optionen = 0, laeufe = 0;
        std::uint32_t zusatz = 0;
        if (!(kurz ? Byte(anzahl) : Wort(anzahl)) || !Byte(optionen)) return false;
        if (mitZusatz && (optionen & 0x08) && !Wort(laeufe)) return false;
        if (mitZusatz && (optionen & 0x04) && !Doppelwort(zusatz)) return false;
        std::u16string text;
        if (!Zeichen(anzahl, optionen & 0x01, text)) return false;
        utf8 = Utf16AlsUtf8(text);
        return Ueberspringen(4ull * laeufe) && Ueberspringen(zusatz);
    }

private:
    std::vector<std::string_view> teile_;
    std::size_t teil_ = 0, off_ = 0;
};

// A record with the CONTINUE records that follow it, taken from `saetze`.
TFortgesetzt MitFortsetzungen(std::string_view erster, TSaetze& saetze)
{
    TFortgesetzt f;
    f.Anhaengen(erster);
    TSatz satz;
    while (saetze.Folgender(satz) && satz.typ == SatzContinue) {
        saetze.Naechster(satz);
        f.Anhaengen(satz.daten);
    }
    return f;
}

double RkWert(std::uint32_t rk)
{
    double wert;
    if (rk & 0x02)
        wert = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    else
        wert = std::bit_cast<double>(static_cast<std::uint64_t>(rk & 0xFFFFFFFCu) << 32);
    return (rk & 0x01) ? wert / 100 : wert;
}

} // namespace

std::string Biff8Zahl(double wert) { return ZahlAlsText(wert); }

std::string Biff8Fehlertext(unsigned code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    default: return "#N/A";
    }
}

TBiff8Mappe::TBiff8Mappe(std::string_view strom) : strom_(strom)
{
    TSaetze saetze(strom, 0);
    TSatz satz;
    if (!saetze.Naechster(satz) || satz.typ != SatzBof || satz.daten.size() < 4 || U16(satz.daten, 0) != 0x0600 ||
        U16(satz.daten, 2) != 0x0005)
        throw EFehler("keine EXCEL-Arbeitsmappe (Excel 97 oder neuer)");
    while (saetze.Naechster(satz) && satz.typ != SatzEof) {
        switch (satz.typ) {
        case SatzFilepass: throw EFehler("die EXCEL-Arbeitsmappe ist verschlüsselt");
        case SatzBoundsheet: {
            if (satz.daten.size() < 8) break;
            TFortgesetzt d;
            d.Anhaengen(satz.daten.substr(6));
            std::string name;
            if (d.Text(name, true, false) && U8(satz.daten, 5) == 0) blaetter_.push_back({name, U32(satz.daten, 0)});
            break;
        }
        case SatzSst: {
            if (satz.daten.size() < 8) break;
            TFortgesetzt d = MitFortsetzungen(satz.daten.substr(8), saetze);
            // The count the record claims reserves nothing: the strings present are read.
            std::string text;
            while (!d.Ende() && d.Text(text)) texte_.push_back(std::move(text));
            break;
        }
        default: break;
        }
    }
}

std::vector<std::string> TBiff8Mappe::Blattnamen() const
{
    std::vector<std::string> namen;
    for (const TBlatt& b : blaetter_) namen.push_back(b.name);
    return namen;
}

TTabellenzeilen TBiff8Mappe::Blatt(const std::string& name) const
{
    const TBlatt* blatt = nullptr;
    for (const TBlatt& b : blaetter_)
        if (b.name == name) {
            blatt = &b;
            break;
        }
    TSaetze saetze(strom_, blatt ? blatt->position : strom_.size());
    TSatz satz;
    if (!blatt || !saetze.Naechster(satz) || satz.typ != SatzBof || satz.daten.size() < 4 || U16(satz.daten, 2) != 0x0010)
        throw EFehler("Tabelle " + name + " nicht lesbar");

    TBlattinhalt inhalt(name);
    const auto zelle = [&](std::string_view d, std::size_t spalteBei, std::string text) {
        const unsigned spalte = U16(d, spalteBei);
        if (spalte <= MaxSpalte) inhalt.Setzen(U16(d, 0), spalte, std::move(text));
    };
    // A formula with a text result gets it from the STRING record that follows it (after any
    // shared-formula, array or table record); another cell in between drops it.
    bool textFolgt = false;
    unsigned textZeile = 0, textSpalte = 0;
    while (saetze.Naechster(satz) && satz.typ != SatzEof) {
        const std::string_view d = satz.daten;
        if (satz.typ == SatzString) {
            TFortgesetzt f = MitFortsetzungen(d, saetze);
            std::string text;
            if (textFolgt && f.Text(text, false, false) && textSpalte <= MaxSpalte) inhalt.Setzen(textZeile, textSpalte, std::move(text));
            textFolgt = false;
            continue;
        }
        if (satz.typ == SatzShrFmla || satz.typ == SatzArray || satz.typ == SatzTable || satz.typ == SatzContinue) continue;
        textFolgt = false;
        switch (satz.typ) {
        case SatzLabelSst:
            if (d.size() >= 10) {
                const std::uint32_t index = U32(d, 6);
                zelle(d, 2, index < texte_.size() ? texte_[index] : std::string());
            }
            break;
        case SatzLabel:
        case SatzRString:
            if (d.size() >= 9) {
                TFortgesetzt f = MitFortsetzungen(d.substr(6), saetze);
                std::string text;
                if (f.Text(text, false, false)) zelle(d, 2, std::move(text));
            }
            break;
        case SatzNumber:
            if (d.size() >= 14) zelle(d, 2, Biff8Zahl(F64(d, 6)));
            break;
        case SatzRk:
            if (d.size() >= 10) zelle(d, 2, Biff8Zahl(RkWert(U32(d, 6))));
            break;
        case SatzMulRk:
            if (d.size() >= 12) {
                const unsigned erste = U16(d, 2);
                const std::size_t anzahl = (d.size() - 6) / 6;
                for (std::size_t i = 0; i < anzahl; ++i) {
                    const unsigned spalte = erste + static_cast<unsigned>(i);
                    if (spalte <= MaxSpalte) inhalt.Setzen(U16(d, 0), spalte, Biff8Zahl(RkWert(U32(d, 4 + 6 * i + 2))));
                }
            }
            break;
        case SatzBoolErr:
            if (d.size() >= 8) zelle(d, 2, U8(d, 7) ? Biff8Fehlertext(U8(d, 6)) : std::string(U8(d, 6) ? "1" : "0"));
            break;
        case SatzFormula:
            if (d.size() >= 20) {
                if (U16(d, 12) != 0xFFFF) {
                    zelle(d, 2, Biff8Zahl(F64(d, 6)));
                } else if (U8(d, 6) == 0) {
                    textFolgt = true;
                    textZeile = U16(d, 0);
                    textSpalte = U16(d, 2);
                } else if (U8(d, 6) == 1) {
                    zelle(d, 2, U8(d, 8) ? "1" : "0");
                } else if (U8(d, 6) == 2) {
                    zelle(d, 2, Biff8Fehlertext(U8(d, 8)));
                }
                // 3: an empty text, no cell.
            }
            break;
        default: break;
        }
    }
    return std::move(inhalt).Zeilen();
}

} // namespace sim

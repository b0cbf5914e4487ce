#include "tables/Biff8.h"

#include "base/Fehler.h"
#include "base/Zeichensatz.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace sim {

namespace {

constexpr std::size_t MaxDaten = 8224;   // the longest record body BIFF8 allows

class TPuffer {
public:
    void U8(unsigned v) { bytes_.push_back(static_cast<char>(v & 0xFF)); }
    void U16(unsigned v) { U8(v); U8(v >> 8); }
    void U32(std::uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    void Text(const std::string& t) { bytes_ += t; }
    const std::string& Bytes() const { return bytes_; }
    std::size_t Groesse() const { return bytes_.size(); }

private:
    std::string bytes_;
};

void Satz(TPuffer& strom, unsigned typ, const TPuffer& daten)
{
    strom.U16(typ);
    strom.U16(static_cast<unsigned>(daten.Groesse()));
    strom.Text(daten.Bytes());
}

void Bof(TPuffer& strom, unsigned art)   // 0x0005 workbook globals, 0x0010 worksheet
{
    TPuffer d;
    d.U16(0x0600);     // BIFF8
    d.U16(art);
    d.U16(0x0DBB);     // build
    d.U16(0x07CC);     // year
    d.U32(0x00000041); // file history flags
    d.U32(0x00000006); // lowest version that can read all records
    Satz(strom, 0x0809, d);
}

void Eof(TPuffer& strom) { Satz(strom, 0x000A, TPuffer{}); }

void Zeichen16(TPuffer& d, const std::u16string& t)
{
    for (char16_t c : t) d.U16(c);
}

// The shared string table, continued in CONTINUE records where it outgrows one record. A string
// split across two records repeats its option byte at the start of the continuation.
void Sst(TPuffer& strom, const std::vector<std::u16string>& texte, std::uint32_t anzahlZellen)
{
    std::vector<TPuffer> saetze(1);
    saetze[0].U32(anzahlZellen);
    saetze[0].U32(static_cast<std::uint32_t>(texte.size()));
    for (const std::u16string& t : texte) {
        if (MaxDaten - saetze.back().Groesse() < 5) saetze.emplace_back();
        TPuffer* d = &saetze.back();
        d->U16(static_cast<unsigned>(t.size()));
        d->U8(0x01);   // uncompressed UTF-16
        std::size_t i = 0;
        while (i < t.size()) {
            const std::size_t frei = (MaxDaten - d->Groesse()) / 2;
            if (frei == 0) {
                saetze.emplace_back();
                d = &saetze.back();
                d->U8(0x01);
                continue;
            }
            const std::size_t n = std::min(frei, t.size() - i);
            Zeichen16(*d, t.substr(i, n));
            i += n;
        }
    }
    Satz(strom, 0x00FC, saetze[0]);
    for (std::size_t i = 1; i < saetze.size(); ++i) Satz(strom, 0x003C, saetze[i]);
}

void Globale(TPuffer& strom, const std::u16string& blatt, std::uint32_t blattPosition,
             const std::vector<std::u16string>& texte, std::uint32_t anzahlZellen)
{
    Bof(strom, 0x0005);
    { TPuffer d; d.U16(1200); Satz(strom, 0x0042, d); }            // CODEPAGE: UTF-16
    {
        TPuffer d;                                                  // WINDOW1
        d.U16(0); d.U16(0); d.U16(0x3A5C); d.U16(0x2328);
        d.U16(0x0038); d.U16(0); d.U16(0); d.U16(1); d.U16(0x0258);
        Satz(strom, 0x003D, d);
    }
    for (int i = 0; i < 4; ++i) {                                   // FONT 0..3 (there is no font 4)
        TPuffer d;
        d.U16(200); d.U16(0); d.U16(0x7FFF); d.U16(400); d.U16(0);
        d.U8(0); d.U8(0); d.U8(0); d.U8(0);
        const std::u16string name = u"Arial";
        d.U8(static_cast<unsigned>(name.size()));
        d.U8(0x01);
        Zeichen16(d, name);
        Satz(strom, 0x0031, d);
    }
    for (int i = 0; i < 16; ++i) {                                  // XF: 15 style records, 1 cell record
        TPuffer d;
        const bool stil = i < 15;
        d.U16(0); d.U16(0);
        d.U16(stil ? 0xFFF5 : 0x0001);
        d.U8(0x20); d.U8(0); d.U8(0); d.U8(stil ? 0xF4 : 0x00);
        d.U32(0); d.U32(0);
        d.U16(0x20C0);
        Satz(strom, 0x00E0, d);
    }
    { TPuffer d; d.U16(0x8000); d.U8(0); d.U8(0xFF); Satz(strom, 0x0293, d); } // STYLE "Normal"
    {
        TPuffer d;                                                  // BOUNDSHEET
        d.U32(blattPosition);
        d.U16(0);
        d.U8(static_cast<unsigned>(blatt.size()));
        d.U8(0x01);
        Zeichen16(d, blatt);
        Satz(strom, 0x0085, d);
    }
    Sst(strom, texte, anzahlZellen);
    Eof(strom);
}

} // namespace

std::string Biff8Arbeitsmappe(const std::string& blatt, const TSubGrid& zellen)
{
    if (zellen.Zeilen() > Biff8MaxZeilen || zellen.Spalten() > Biff8MaxSpalten)
        throw EFehler("Die Tabelle ist für eine EXCEL-Datei zu groß (höchstens 65536 Zeilen und 256 Spalten)");

    std::vector<std::u16string> texte;
    std::map<std::u16string, std::uint32_t> index;
    std::vector<std::uint32_t> zellIndex;   // row by row
    for (int r = 0; r < zellen.Zeilen(); ++r)
        for (int c = 0; c < zellen.Spalten(); ++c) {
            std::u16string t = Utf8AlsUtf16(zellen(c, r)).substr(0, 32767);
            auto [it, neu] = index.try_emplace(t, static_cast<std::uint32_t>(texte.size()));
            if (neu) texte.push_back(std::move(t));
            zellIndex.push_back(it->second);
        }
    const auto anzahlZellen = static_cast<std::uint32_t>(zellIndex.size());
    const std::u16string name = Utf8AlsUtf16(blatt);

    // The sheet's position in the stream is the size of the globals, which do not depend on it.
    TPuffer probe;
    Globale(probe, name, 0, texte, anzahlZellen);
    TPuffer strom;
    Globale(strom, name, static_cast<std::uint32_t>(probe.Groesse()), texte, anzahlZellen);

    Bof(strom, 0x0010);
    {
        TPuffer d;                                                  // DIMENSIONS
        d.U32(0); d.U32(static_cast<std::uint32_t>(zellen.Zeilen()));
        d.U16(0); d.U16(static_cast<unsigned>(zellen.Spalten())); d.U16(0);
        Satz(strom, 0x0200, d);
    }
    std::size_t k = 0;
    for (int r = 0; r < zellen.Zeilen(); ++r)
        for (int c = 0; c < zellen.Spalten(); ++c) {
            TPuffer d;                                              // LABELSST
            d.U16(static_cast<unsigned>(r)); d.U16(static_cast<unsigned>(c)); d.U16(15); d.U32(zellIndex[k++]);
            Satz(strom, 0x00FD, d);
        }
    {
        TPuffer d;                                                  // WINDOW2
        d.U16(0x06B6); d.U16(0); d.U16(0); d.U16(0x40); d.U16(0); d.U16(0); d.U16(0); d.U32(0);
        Satz(strom, 0x023E, d);
    }
    Eof(strom);

    // Readers refuse a workbook stream kept in the container's small-stream area; 4096 bytes
    // keep it in the normal sectors.
    std::string bytes = strom.Bytes();
    if (bytes.size() < 4096) bytes.resize(4096, '\0');
    return bytes;
}

} // namespace sim

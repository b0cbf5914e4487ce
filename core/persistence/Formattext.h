#pragma once
// A styled text as the documentation editor keeps it: paragraphs of runs, each run one stretch of
// text in one character format. The RTF codec reads and writes it; the app maps it onto its
// rich-text control.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

enum class TStellung { Normal, Hoch, Tief };

struct TZeichenformat {
    std::string Schrift;     // font name; "" = the editor's default font
    double Groesse = 0;      // points, in steps of 0.5; 0 = the editor's default size
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    TStellung Stellung = TStellung::Normal;

    bool operator==(const TZeichenformat&) const = default;
};

struct TTextlauf {
    std::string Text;        // UTF-8; "\t" a tab, U+2028 a line break inside the paragraph
    TZeichenformat Format;

    bool operator==(const TTextlauf&) const = default;
};

struct TAbsatz {
    std::vector<TTextlauf> Laeufe;

    bool operator==(const TAbsatz&) const = default;
};

struct TFormattext {
    std::vector<TAbsatz> Absaetze;

    bool operator==(const TFormattext&) const = default;

    // Appends text in a format to the last paragraph (opening the first one when there is none),
    // continuing its last run when the format is the same; empty text adds nothing.
    void Anhaengen(std::string_view text, const TZeichenformat& format);
    // Opens a new, empty paragraph.
    void NeuerAbsatz() { Absaetze.emplace_back(); }
    // The text without formats, paragraphs separated by "\n".
    std::string Klartext() const;
};

// A plain text as unformatted paragraphs: one per line (LF, CR LF or CR ends a line; a final line
// end closes the last paragraph). Bytes that are no valid UTF-8 are taken as Windows-1252.
TFormattext AlsFormattext(std::string_view klartext);

} // namespace sim

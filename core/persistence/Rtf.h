#pragma once
// Rich Text Format for the documentation file: the subset a styled text needs (fonts, sizes, bold,
// italic, underline, super- and subscript, paragraphs, line breaks, tabs, 8-bit and Unicode
// characters). The reader takes what word processors write: it skips the destinations that hold
// no document text (style sheet, colour table, pictures, headers, ...) and every "\*" group, and
// keeps only the character formats above of everything else.

#include "persistence/Formattext.h"

#include <string>
#include <string_view>

namespace sim {

// Groups nested deeper than this (the document's own group counted) are refused: no document
// needs them, and they only cost memory.
inline constexpr std::size_t RtfMaxTiefe = 1000;

// True when the bytes begin (after blanks and line ends) with "{\rtf".
bool IstRtf(std::string_view bytes);

// Reads an RTF document. Missing closing braces end the document where the bytes end; whatever
// follows the brace that closes the document is ignored. Character codes are read as Windows-1252
// (\'xx and raw 8-bit bytes), \uN as UTF-16 (negative N counted from 65536, surrogate pairs joined,
// anything invalid as U+FFFD) with its \ucN fallback characters skipped. Text without \fs has
// RTF's default size of 12 points; sizes are clamped to 0.5..1638 points. Text without \f has the
// \deff font, or the empty name when the file sets none. Raises EFehler when the bytes are no RTF text or nest groups deeper than
// RtfMaxTiefe.
TFormattext RtfLesen(std::string_view bytes);

// The document as RTF (7-bit text, Windows-1252 code page, other characters as \uN with "?" as
// fallback). A run with an empty font name is written without \f and reads back so; one with
// size 0 is written without \fs and reads back with the default 12 points.
std::string RtfSchreiben(const TFormattext& dokument);

} // namespace sim

#pragma once
// The value encodings of the model file: comparison signs as words, control characters as "#n",
// yes/no and Boolean forms, and the XML character references that keep a text readable.

#include <string>
#include <string_view>

namespace sim {

// Every "<" as "kleiner", every ">" as "groesser".
std::string VergleichszeichenAlsWorte(std::string_view text);
// Every "kleiner" as "<", every "groesser" as ">" (also inside longer words).
std::string WorteAlsVergleichszeichen(std::string_view text);

// "ja" / "nein".
std::string JaNein(bool wert);
// True only for "ja".
bool LiesJaNein(std::string_view text);

// "-1" / "0".
std::string BoolText(bool wert);
// A non-zero number, or "True" (case-insensitive), means true; "0", "False" false. Raises EFehler
// "'<text>' ist kein gültiger Boolescher Wert" otherwise.
bool LiesBool(std::string_view text);

// "&", "\"" and "'" as character references (after the comparison signs were made words, "<" and
// ">" only occur where a caller left them; they are referenced too), and the control characters
// other than tab, CR and LF, which a document cannot hold as they are. The XML reader resolves them.
std::string XmlMaskiert(std::string_view text);
// The same for an attribute value: tab, CR and LF are referenced too, because a reader turns them
// into blanks inside attributes.
std::string XmlAttributMaskiert(std::string_view text);

// One attribute of a start tag: a blank, the name, "=" and the masked value in double quotes.
std::string XmlAttribut(std::string_view name, std::string_view wert);

// A control character of the serial settings as "#" and its decimal code ("#17").
std::string SteuerzeichenText(char zeichen);
// "#n" (n in 0..255) as that character; a single other character as itself. Raises EFehler
// "'<text>' ist kein gültiges Zeichen" otherwise.
char LiesSteuerzeichen(std::string_view text);

// One child line of a block element: four blanks, "<name>", the masked value, "</name>".
std::string KindZeile(std::string_view name, std::string_view wert);

} // namespace sim

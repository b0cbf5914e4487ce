#pragma once
// The section "GrafikFormulare" of the model file: one element per graphics window, in the order
// of the window list (the three built-in windows first).

#include <string>
#include <vector>

namespace sim {

class TFensterliste;
class TGespeichertesElement;

// The windows' elements (two blanks of indentation). A background picture is named relative to
// `modellOrdner`, with "/" between folders.
void GrafikFormulareSchreiben(const TFensterliste& liste, const std::string& modellOrdner, std::vector<std::string>& zeilen);

// Applies the section's elements: the first element of each kind (8 time, 9 xy, 20 bar) configures
// the built-in window of that kind, every further one creates a window with the caption, place,
// size and ranges it names (x range from tAnfang..tEnde until then). Elements of another type are
// skipped. A background picture path is kept inside `modellOrdner`.
void GrafikFormulareLesen(TFensterliste& liste, const TGespeichertesElement& abschnitt, const std::string& modellOrdner,
                          const std::string& tAnfang, const std::string& tEnde);

} // namespace sim

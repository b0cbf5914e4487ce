#pragma once
// The arithmetic of the construction sheet: the construction menu, a new block at the press
// point, the mouse protocol's choice between moving and resizing with its edge rules, and the
// rules of dropping one connector on another. The sheet's widgets only forward the user's
// actions here and show the result.

#include <array>

namespace sim {

class TAnschluss;
class TBauElement;
class TDokument;
class TElementBasis;

// Height of the sheet's tool bar: the wire picture starts this far below the top of the tab, in
// whose coordinates blocks are placed.
inline constexpr int WerkzeugleisteHoehe = 30;

// One item of the construction menu. Its code is what the menu leaves pending; it is not the Typ.
struct TBaumenueEintrag {
    const char* Menue;
    const char* Eintrag;
    int Code;
    int Typ;
};
extern const std::array<TBaumenueEintrag, 23> Baumenue;
// The menus of the tool bar, in order.
extern const std::array<const char*, 7> Baumenues;
// The Typ of a pending code, or -1.
int TypVonCode(int code);

// What a press on a block starts: a press within 4 pixels of the right edge resizes the width
// (not for corners), within 4 pixels of the bottom edge the height (only functions, Pascal
// functions, function tables, constants and records); anything else moves. The same rule previews
// the cursor while no button is down. x and y are relative to the block.
enum class TDruckart { Verschieben, BreiteAendern, HoeheAendern };
TDruckart Druckart(const TElementBasis& block, int x, int y);
bool HoeheVeraenderbar(int typ);

// A mouse move with the button down: resizes to the mouse position (never below the minimum; the
// block relayouts) or moves by the offset from the press point, but not left of the sheet or up
// under its tool bar.
void Ziehen(TBauElement& block, TDruckart art, int x, int y, int druckX, int druckY);

// What dropping a connector did.
enum class TAblage { Nichts, Getrennt, EingangEntfernt, AusgangEntfernt, Verbunden };
// `quelle` is the dragged connector, `ziel` the one under the mouse. On itself: an open input
// (> 1) of a function is removed, any other connected input disconnected, an unused output (>= 3)
// of an aggregator removed. On another connector: an input is connected to an output whichever
// of them was dragged; input on input and output on output do nothing. A self-dependency raises
// its EFehler and leaves the wiring unchanged. Each change is a command of the document.
TAblage AnschlussAblegen(TDokument& dokument, TAnschluss& quelle, TAnschluss& ziel);

} // namespace sim

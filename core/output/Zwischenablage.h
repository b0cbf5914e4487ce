#pragma once
// The program's clipboard as the grids see it, and the grids' clipboard text: cells of a row
// joined by a tab, every row ended by CR LF. The app installs a clipboard over the desktop's;
// without one a clipboard in memory serves (headless runs, tests).

#include "output/Teilgitter.h"

#include <string>
#include <string_view>

namespace sim {

class TZwischenablage {
public:
    virtual ~TZwischenablage() = default;
    virtual bool HatText() const = 0;
    virtual std::string Text() const = 0;
    virtual void SetzeText(const std::string& text) = 0;
};

// The installed clipboard (the one in memory until a program installs its own).
TZwischenablage& Zwischenablage();
// Installs `ablage` (not owned); nullptr goes back to the one in memory.
void ZwischenablageSetzen(TZwischenablage* ablage);

// Cells of a row joined by a tab, each row ended by CR LF.
std::string TeilgitterAlsText(const TSubGrid& zellen);
// The reverse: a text without any tab has its blanks taken as tabs; rows end at CR LF or at a lone
// LF (a text from a program that writes plain line feeds), a final line end closes the last row
// instead of opening an empty one; the width is that of the longest row.
TSubGrid TextAlsTeilgitter(std::string_view text);

} // namespace sim

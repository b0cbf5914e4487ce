#pragma once
// A rectangular block of cell texts, indexed [column][row]: the copy buffer, the saved cells of an
// undo record, a clipboard text split into cells.

#include <string>
#include <vector>

namespace sim {

// A cell range, inclusive on all sides, column first.
struct TGitterRechteck {
    int Left = 0, Top = 0, Right = -1, Bottom = -1;

    bool operator==(const TGitterRechteck&) const = default;
    // left >= 0, right >= left, top >= 0, bottom >= top.
    bool Valid() const { return Left >= 0 && Right >= Left && Top >= 0 && Bottom >= Top; }
    int Breite() const { return Right - Left + 1; }
    int Hoehe() const { return Bottom - Top + 1; }
};

class TSubGrid {
public:
    TSubGrid() = default;
    TSubGrid(int spalten, int zeilen) { Groesse(spalten, zeilen); }

    void Groesse(int spalten, int zeilen)
    {
        zellen_.assign(static_cast<std::size_t>(spalten), std::vector<std::string>(static_cast<std::size_t>(zeilen)));
    }
    int Spalten() const { return static_cast<int>(zellen_.size()); }
    int Zeilen() const { return zellen_.empty() ? 0 : static_cast<int>(zellen_.front().size()); }
    bool Leer() const { return Spalten() == 0 || Zeilen() == 0; }

    std::string& operator()(int spalte, int zeile) { return zellen_[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)]; }
    const std::string& operator()(int spalte, int zeile) const { return zellen_[static_cast<std::size_t>(spalte)][static_cast<std::size_t>(zeile)]; }

private:
    std::vector<std::vector<std::string>> zellen_;
};

} // namespace sim

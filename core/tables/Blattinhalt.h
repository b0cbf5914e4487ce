#pragma once
// The cells a spreadsheet reader found, collected in any order and laid out as rows. The table
// takes the room of the cells present, never what a file claims about its size, and is refused
// beyond a bound of cells and of text, so that a small hostile file cannot claim the memory of a
// huge table (a sheet whose few records all name one long text, say).

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// The records of a table as texts, row by row, every row as wide as the widest.
using TTabellenzeilen = std::vector<std::vector<std::string>>;

class TBlattinhalt {
public:
    // Rows x columns of the table, at most (the grid of a table window holds them all), and the
    // bytes of all texts given.
    static constexpr std::uint64_t MaxZellen = 4u << 20;
    static constexpr std::uint64_t MaxTextbytes = 256u << 20;

    explicit TBlattinhalt(std::string name, std::uint64_t maxZellen = MaxZellen, std::uint64_t maxTextbytes = MaxTextbytes)
        : name_(std::move(name)), maxZellen_(maxZellen), maxTextbytes_(maxTextbytes)
    {
    }

    // The text of cell (zeile, spalte), 0-based; an empty text is no cell. A later text for the
    // same cell replaces the earlier one. Raises EFehler "Tabelle <name> nicht lesbar: ..." as
    // soon as the table would exceed a bound.
    void Setzen(std::uint32_t zeile, std::uint32_t spalte, std::string text);
    // The rows up to the last row with a cell, each as wide as the table.
    TTabellenzeilen Zeilen() &&;

private:
    std::string name_;
    std::uint64_t maxZellen_, maxTextbytes_;
    TTabellenzeilen zeilen_;
    std::uint32_t spalten_ = 0;
    std::uint64_t textbytes_ = 0;
};

} // namespace sim

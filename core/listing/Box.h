#pragma once
// The metric box of a typeset piece, in the piece's own frame: y = 0 is its reference line (the
// baseline neighbours line up on), y grows downward, all lengths are device pixels.

namespace sim {

class TBox {
public:
    TBox() = default;
    TBox(int oben, int unten, int breite, int linkerRand, int nachlauf, int anfangX, int anfangY, int endeX, int endeY)
        : Oben(oben), Unten(unten), Breite(breite), LinkerRand(linkerRand), Nachlauf(nachlauf), AnfangX(anfangX),
          AnfangY(anfangY), EndeX(endeX), EndeY(endeY)
    {
    }
    virtual ~TBox() = default;
    TBox(const TBox&) = default;
    TBox& operator=(const TBox&) = default;

    int Oben = 0;       // ink above the reference line: the top edge is at y = -Oben
    int Unten = 0;      // ink below it: the bottom edge is at y = Unten
    int Breite = 0;     // width of the ink
    int LinkerRand = 0; // x of the left ink edge
    int Nachlauf = 0;   // advance after the right ink edge
    int AnfangX = 0, AnfangY = 0; // where the piece attaches at its beginning
    int EndeX = 0, EndeY = 0;     // and at its end

    bool Leer() const { return Oben + Unten + Breite == 0; }
    int RechterRand() const { return LinkerRand + Breite; }
    // How far the pen moves over the piece.
    int Vorschub() const { return LinkerRand + Breite + Nachlauf; }

    // Moves the ink and both attachment points.
    virtual void Versetze(int dx, int dy);
    // b placed where this box's advance ends (horizontal concatenation).
    void Anfuegen(const TBox& b);
    // b laid over this box in the same frame.
    void Vereinigen(const TBox& b);

    bool operator==(const TBox& b) const
    {
        return Oben == b.Oben && Unten == b.Unten && Breite == b.Breite && LinkerRand == b.LinkerRand &&
               Nachlauf == b.Nachlauf && AnfangX == b.AnfangX && AnfangY == b.AnfangY && EndeX == b.EndeX && EndeY == b.EndeY;
    }
};

} // namespace sim

#pragma once
// The typesetting pieces ("foils"). A foil has a metric box, an offset that moves its drawing
// relative to the pen, and a size in points. Pieces are built, placed against each other in one
// common frame by the placement operations, and then taken into a list foil that owns them.
// Metrics are taken from the surface a foil is built on; it is drawn on that surface too.
//
// Every foil can also say what it shows as formula text (Klartext): the listing's plain-text
// copy, which the program's own formula reader reads back.

#include "listing/Box.h"
#include "listing/Leinwand.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// The pen: where the next piece starts drawing.
struct TStift {
    int x = 0, y = 0;
};

// What a foil shows as formula text. A fraction reads as one operand only inside brackets, but is
// kept without them where it stands alone (a numerator, a whole formula, a power's base: there a
// missing bracket must show).
struct TKlartext {
    std::string Text;
    bool Bruch = false;
};
// The text as an operand between others.
std::string AlsOperand(const TKlartext& k);

class TFolie0 {
public:
    explicit TFolie0(std::uint8_t art) : Art(art) {}
    virtual ~TFolie0() = default;
    TFolie0(const TFolie0&) = delete;
    TFolie0& operator=(const TFolie0&) = delete;

    // Draws at the pen and leaves the pen where the piece's drawing ends.
    virtual void Malen(TLeinwand& leinwand, TStift& stift) const = 0;

    const std::uint8_t Art; // kind code
};

class TFolie : public TFolie0 {
public:
    TFolie(const TLeinwand& leinwand, float schriftgroesse, std::uint8_t art = 1);

    // Moves the pen by the offsets, draws the content, and takes back the vertical move only.
    void Malen(TLeinwand& leinwand, TStift& stift) const override;
    // Moves the drawing and the box together.
    virtual void Verschieben(int dx, int dy);
    virtual TKlartext Klartext() const { return {}; }

    int VersatzX() const { return versatzX_; }
    int VersatzY() const { return versatzY_; }
    float Schriftgroesse() const { return schriftgroesse_; }
    // Points to pixels of the surface the foil was built on.
    int Pixel(long double punkte) const;

    TBox Box;

    // Placements; g is a gap in pixels, fields are those of the boxes.
    void ZentriereX(int x);                    // ink centre to x
    void ZentriereY(int y);                    // ink centre to y
    void RechtsBis(int x, int g);              // right ink edge to x - g
    void LinksAb(int x, int g);                // left ink edge to x + g
    void ObenAb(int y, int g);                 // top edge to y + g
    void UntenBis(int y, int g);               // bottom edge to y - g
    void ZentriereXAuf(const TFolie& f);
    void ZentriereYAuf(const TFolie& f);
    void RechtsNeben(const TFolie& f, int g);  // g right of f's ink
    void LinksNeben(const TFolie& f, int g);   // g left of f's ink
    void Unterhalb(const TFolie& f, int g);
    void Oberhalb(const TFolie& f, int g);
    void AnfangNach(int x, int y);             // start point to (x, y)
    void EndeNach(int x, int y);               // end point to (x, y)

protected:
    virtual void MalenInhalt(TLeinwand& leinwand, TStift& stift) const;
    // The pen width of drawn glyphs.
    int Stiftbreite() const;

private:
    int versatzX_ = 0, versatzY_ = 0;
    float schriftgroesse_;
    int pixelProZoll_;
};

using TFolieZeiger = std::unique_ptr<TFolie>;

// One character: codes up to 1000 are Unicode characters, codes above are character (code - 1000)
// of the symbol font (1068 the capital delta). The reference line lies at 80 % of its cell.
class TZeichen final : public TFolie {
public:
    TZeichen(const TLeinwand& leinwand, int code, float s, std::string klartext = {});
    TKlartext Klartext() const override { return {klartext_}; }
    const int Code;

protected:
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;

private:
    std::string text_, klartext_;
    int vorschub_;
};

// One line of plain text, its reference line at 80 % of the cell; the start point lies 0.7 s
// above the reference line, the end point at the top right.
class TAFolie final : public TFolie {
public:
    TAFolie(const TLeinwand& leinwand, std::string text, float s);
    // A text whose formula reading differs from what it shows ("·" is read "*").
    TAFolie(const TLeinwand& leinwand, std::string text, float s, std::string klartext);
    TKlartext Klartext() const override { return {klartext_}; }
    const std::string Text;

protected:
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;

private:
    std::string klartext_;
    int vorschub_ = 0;
};

// Children drawn one after another, each where the previous one left the pen.
class TListenFolie : public TFolie {
public:
    TListenFolie(const TLeinwand& leinwand, float s) : TListenFolie(leinwand, s, 2) {}

    // Takes the child, which was placed in this foil's frame; it is never placed again.
    void Aufnehmen(TFolieZeiger kind);
    const std::vector<TFolieZeiger>& Kinder() const { return kinder_; }
    // The children's texts in order.
    TKlartext Klartext() const override;

protected:
    TListenFolie(const TLeinwand& leinwand, float s, std::uint8_t art) : TFolie(leinwand, s, art) {}
    virtual void BoxAufnehmen(const TBox& b) { Box.Anfuegen(b); }
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;

private:
    std::vector<TFolieZeiger> kinder_;
};

// Children overlaid from one common origin (what the builders return); the pen then advances by
// the whole box.
class TSammelFolie final : public TListenFolie {
public:
    TSammelFolie(const TLeinwand& leinwand, float s) : TListenFolie(leinwand, s, 3) {}

    // What the builder made of its pieces; without it the children's texts in order.
    void SetzeKlartext(TKlartext klartext)
    {
        klartext_ = std::move(klartext);
        eigenerText_ = true;
    }
    TKlartext Klartext() const override { return eigenerText_ ? klartext_ : TListenFolie::Klartext(); }
    int Vorschub() const { return vorschub_; }

protected:
    void BoxAufnehmen(const TBox& b) override;
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;

private:
    int vorschub_ = 0;
    TKlartext klartext_;
    bool eigenerText_ = false;
};

// A straight line from the pen to (pen.x + dx, pen.y + dy); the pen stays at its far end.
class TLinie final : public TFolie {
public:
    TLinie(const TLeinwand& leinwand, int dx, int dy, float s);
    const int LinieDX, LinieDY;
    const float Dicke;

protected:
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;
};

// A round bracket enclosing the height h, its ends pointing inwards.
class TKlammer final : public TFolie {
public:
    TKlammer(const TLeinwand& leinwand, int hoehe, bool offen, float s);
    TKlartext Klartext() const override { return {Offen ? "(" : ")"}; }
    const int Hoehe;
    const bool Offen;

protected:
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;
};

// A root sign of height h whose top bar is w long.
class TWurzelZeichen final : public TFolie {
public:
    TWurzelZeichen(const TLeinwand& leinwand, int hoehe, int strichlaenge, float s);
    const int Hoehe, Strichlaenge;

protected:
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;
};

// An integral sign: a stem with two hooks; the pen stays at the lower end of the stem.
class TIntegralZeichen final : public TFolie {
public:
    TIntegralZeichen(const TLeinwand& leinwand, float s);
    TKlartext Klartext() const override { return {"∫"}; }
    const int Hoehe, BogenBreite, BogenHoehe;

protected:
    void MalenInhalt(TLeinwand& leinwand, TStift& stift) const override;
};

// The box of one character (a UTF-8 text) at size round(s): reference line at the top of its cell.
TBox ZeichenBox(const TLeinwand& leinwand, const std::string& zeichen, float s);

} // namespace sim

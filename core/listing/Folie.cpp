#include "listing/Folie.h"

#include "base/Utf8.h"
#include "listing/Symbolschrift.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sim {

int Gerundet(long double x) { return static_cast<int>(std::nearbyint(x)); }

int PunktZuPixel(const TLeinwand& leinwand, long double punkte) { return Gerundet(leinwand.PixelProZoll() * punkte / 72); }

std::string AlsOperand(const TKlartext& k) { return k.Bruch ? "(" + k.Text + ")" : k.Text; }

TBox ZeichenBox(const TLeinwand& leinwand, const std::string& zeichen, float s)
{
    const TTextmass m = leinwand.Textmass(zeichen, Gerundet(s));
    return TBox(0, m.Hoehe, m.Breite, 0, 0, 0, 0, m.Breite, 0);
}

// ---- TFolie ----

TFolie::TFolie(const TLeinwand& leinwand, float schriftgroesse, std::uint8_t art)
    : TFolie0(art), schriftgroesse_(schriftgroesse), pixelProZoll_(leinwand.PixelProZoll())
{
}

int TFolie::Pixel(long double punkte) const { return Gerundet(pixelProZoll_ * punkte / 72); }

int TFolie::Stiftbreite() const { return Pixel(schriftgroesse_ / 30.0L) + 1; }

void TFolie::Malen(TLeinwand& leinwand, TStift& stift) const
{
    stift.x += versatzX_;
    stift.y += versatzY_;
    MalenInhalt(leinwand, stift);
    // The horizontal offset stays: the pen has advanced over it.
    stift.y -= versatzY_;
}

void TFolie::MalenInhalt(TLeinwand&, TStift&) const {}

void TFolie::Verschieben(int dx, int dy)
{
    versatzX_ += dx;
    versatzY_ += dy;
    Box.Versetze(dx, dy);
}

void TFolie::ZentriereX(int x) { Verschieben(x - Gerundet(Box.LinkerRand + Box.Breite / 2.0L), 0); }
void TFolie::ZentriereY(int y) { Verschieben(0, y + (Box.Oben - Box.Unten) / 2); }
void TFolie::RechtsBis(int x, int g) { Verschieben(x - g - Box.RechterRand(), 0); }
void TFolie::LinksAb(int x, int g) { Verschieben(x + g - Box.LinkerRand, 0); }
void TFolie::ObenAb(int y, int g) { Verschieben(0, y + g + Box.Oben); }
void TFolie::UntenBis(int y, int g) { Verschieben(0, y - g - Box.Unten); }
void TFolie::ZentriereXAuf(const TFolie& f) { ZentriereX(Gerundet(f.Box.LinkerRand + f.Box.Breite / 2.0L)); }
void TFolie::ZentriereYAuf(const TFolie& f) { ZentriereY((f.Box.Unten - f.Box.Oben) / 2); }
void TFolie::RechtsNeben(const TFolie& f, int g) { LinksAb(f.Box.RechterRand(), g); }
void TFolie::LinksNeben(const TFolie& f, int g) { RechtsBis(f.Box.LinkerRand, g); }
void TFolie::Unterhalb(const TFolie& f, int g) { ObenAb(f.Box.Unten, g); }
void TFolie::Oberhalb(const TFolie& f, int g) { UntenBis(-f.Box.Oben, g); }
void TFolie::AnfangNach(int x, int y) { Verschieben(x - Box.AnfangX, y - Box.AnfangY); }
void TFolie::EndeNach(int x, int y) { Verschieben(x - Box.EndeX, y - Box.EndeY); }

// ---- text ----

namespace {

std::string ZeichenText(int code)
{
    std::string text;
    Utf8Anhaengen(text, code > 1000 ? SymbolAlsUnicode(code - 1000) : static_cast<char32_t>(std::max(code, 0)));
    return text;
}

} // namespace

TZeichen::TZeichen(const TLeinwand& leinwand, int code, float s, std::string klartext)
    : TFolie(leinwand, s, 5), Code(code), text_(ZeichenText(code)), klartext_(klartext.empty() ? text_ : std::move(klartext))
{
    Box = ZeichenBox(leinwand, text_, s);
    vorschub_ = Box.Breite;
    Verschieben(0, -Gerundet(0.8L * Box.Unten));
}

void TZeichen::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    leinwand.Text(stift.x, stift.y, text_, Gerundet(Schriftgroesse()));
    stift.x += vorschub_;
}

TAFolie::TAFolie(const TLeinwand& leinwand, std::string text, float s) : TAFolie(leinwand, text, s, text) {}

TAFolie::TAFolie(const TLeinwand& leinwand, std::string text, float s, std::string klartext)
    : TFolie(leinwand, s, 17), Text(std::move(text)), klartext_(std::move(klartext))
{
    for (const std::string& zeichen : Utf8Zeichenfolge(Text)) {
        const TBox b = ZeichenBox(leinwand, zeichen, s);
        Box.Oben = std::max(Box.Oben, b.Oben);
        Box.Unten = std::max(Box.Unten, b.Unten);
        Box.Breite += b.Breite;
        Box.EndeX += b.EndeX;
        Box.EndeY = b.EndeY;
    }
    vorschub_ = Box.Breite;
    Verschieben(0, -Gerundet(0.8L * Box.Unten));
    Box.AnfangY = -Pixel(0.7L * s);
}

void TAFolie::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    if (Text.empty()) return;
    leinwand.Text(stift.x, stift.y, Text, Gerundet(Schriftgroesse()));
    stift.x += vorschub_;
}

// ---- lists ----

void TListenFolie::Aufnehmen(TFolieZeiger kind)
{
    BoxAufnehmen(kind->Box);
    // The child was placed in this foil's frame; this foil's own offset is applied before it.
    kind->Verschieben(-VersatzX(), -VersatzY());
    kinder_.push_back(std::move(kind));
}

TKlartext TListenFolie::Klartext() const
{
    TKlartext k;
    for (const auto& kind : kinder_) k.Text += kind->Klartext().Text;
    return k;
}

void TListenFolie::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    for (const auto& kind : kinder_) kind->Malen(leinwand, stift);
}

void TSammelFolie::BoxAufnehmen(const TBox& b)
{
    Box.Vereinigen(b);
    // Relative to this foil's offset, which the drawing has applied by the time it advances.
    vorschub_ = Box.Vorschub() - VersatzX();
}

void TSammelFolie::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    for (const auto& kind : Kinder()) {
        TStift start = stift;
        kind->Malen(leinwand, start);
    }
    stift.x += vorschub_;
}

// ---- glyphs ----

TLinie::TLinie(const TLeinwand& leinwand, int dx, int dy, float s)
    : TFolie(leinwand, s, 170), LinieDX(dx), LinieDY(dy), Dicke(static_cast<float>(PunktZuPixel(leinwand, s / 20.0L) + 2))
{
    const int t = Gerundet(Dicke);
    if (dy < 0) {
        Box.Oben = t - dy;
        Box.Unten = t;
    } else {
        Box.Oben = t;
        Box.Unten = dy;
    }
    Box.Breite = std::abs(dx);
    Box.LinkerRand = std::min(dx, 0);
    Box.Nachlauf = t;
    Box.EndeX = dx + t;
    Box.EndeY = dy;
}

void TLinie::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    const TPunkt von{stift.x, stift.y}, bis{stift.x + LinieDX, stift.y + LinieDY};
    leinwand.Linienzug({von, bis}, Stiftbreite());
    stift.x = bis.x;
    stift.y = bis.y;
}

TKlammer::TKlammer(const TLeinwand& leinwand, int hoehe, bool offen, float s) : TFolie(leinwand, s, 165), Hoehe(hoehe), Offen(offen)
{
    const int a = Pixel(0.2L * s);
    Box = TBox(a + hoehe, a, a, 0, 0, 0, 0, 0, hoehe);
}

void TKlammer::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    const int a = Pixel(0.2L * Schriftgroesse());
    const int x = stift.x, y = stift.y;
    // The stroke stands at the outer side of the box, both brackets inside their boxes.
    const int strich = Offen ? x : x + a, spitze = Offen ? x + a : x;
    leinwand.Linienzug({{spitze, y + a}, {strich, y}, {strich, y - Hoehe}, {spitze, y - Hoehe - a}}, Stiftbreite());
}

TWurzelZeichen::TWurzelZeichen(const TLeinwand& leinwand, int hoehe, int strichlaenge, float s)
    : TFolie(leinwand, s, 167), Hoehe(hoehe), Strichlaenge(strichlaenge)
{
    const int d = Pixel(0.3L * s);
    Box = TBox(hoehe, 0, 4 * d + strichlaenge, 0, 0, 0, -hoehe, 4 * d + strichlaenge, -hoehe);
}

void TWurzelZeichen::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    const int d = Pixel(0.3L * Schriftgroesse());
    const int x = stift.x, y = stift.y;
    leinwand.Linienzug({{x, y - Hoehe}, {x + d, y - Hoehe}, {x + 2 * d, y}, {x + 4 * d, y - Hoehe}, {x + 4 * d + Strichlaenge, y - Hoehe}},
                       Stiftbreite());
}

TIntegralZeichen::TIntegralZeichen(const TLeinwand& leinwand, float s)
    : TFolie(leinwand, s, 167), Hoehe(PunktZuPixel(leinwand, s)), BogenBreite(PunktZuPixel(leinwand, 0.25L * s)),
      BogenHoehe(PunktZuPixel(leinwand, 0.5L * s))
{
    const int halb = Hoehe / 2 + BogenHoehe;
    Box = TBox(halb, halb, 2 * BogenBreite, 0, 0, -BogenBreite, halb, BogenBreite, -halb);
}

void TIntegralZeichen::MalenInhalt(TLeinwand& leinwand, TStift& stift) const
{
    const int x = stift.x, y = stift.y, h = Hoehe / 2, r = BogenBreite, R = BogenHoehe;
    const int breite = Stiftbreite();
    leinwand.Linienzug({{x, y - h}, {x, y + h + 1}}, breite);
    // Upper hook: from the ellipse's top point to its leftmost; lower: from bottom to rightmost.
    leinwand.Bogen(x, y - h - R, x + 2 * r, y - h + R, 90, 90, breite);
    leinwand.Bogen(x - 2 * r, y + h - R, x, y + h + R, 270, 90, breite);
    stift.y = y + h + 1;
}

} // namespace sim

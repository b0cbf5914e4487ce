#include "model/Router.h"

#include "base/Globale.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"

#include <algorithm>
#include <cstdlib>

namespace sim {

namespace {

// The overlap of a segment from a to b with the band [r1, r2] of an obstacle (its corners as
// drawn, so r1 may exceed r2).
int Bandueberlapp(int a, int b, int r1, int r2)
{
    const int lo = std::min(a, b), hi = std::max(a, b);
    return TRouter::Ueberstand(TRouter::Ueberstand(TRouter::Ueberstand(hi, lo), TRouter::Ueberstand(r1, lo)),
                               TRouter::Ueberstand(hi, r2));
}

// The cost of a path as a function of its free coordinate m, with the obstacles sorted once by
// the part of the path they can touch. Each list keeps only obstacles whose overlap can be non-zero,
// so a search that tries hundreds of columns against hundreds of obstacles stays quick; the sums
// are those of Kosten3 and Kosten5 term by term.
struct TGatter {
    int von, bis;        // the obstacle counts while von <= m <= bis
    std::int64_t wert;
};

struct TWaagrechtTeil {  // a horizontal piece with one end at m
    int fest;            // its other end
    TRechteck r;
};

std::int64_t Summe(const std::vector<TGatter>& gatter, int m)
{
    std::int64_t s = 0;
    for (const TGatter& g : gatter)
        if (m >= g.von && m <= g.bis) s += g.wert;
    return s;
}

std::int64_t Summe(const std::vector<TWaagrechtTeil>& teile, int m, int y)
{
    std::int64_t s = 0;
    for (const TWaagrechtTeil& t : teile) s += TRouter::WaagrechtUeberlapp(t.fest, m, y, t.r);
    return s;
}

// The outward search of SucheSpalte and SucheZeile.
template <class F> int Suche(int mitte, int grenze, F&& kosten)
{
    int best = mitte;
    std::int64_t preis = kosten(mitte);
    for (int i = 0; i <= grenze && preis > 20; ++i)
        for (const int m : {mitte - i, mitte + i}) {
            const std::int64_t k = kosten(m);
            if (k < preis) {
                preis = k;
                best = m;
            }
        }
    return best;
}

} // namespace

void TRouter::Hindernis(const TElementBasis& block)
{
    hindernisse_.push_back({block.Links - 3, block.Oben - 3 - bildOben_, block.Links + block.Breite + 3,
                            block.Oben + block.Hoehe - bildOben_ + 3});
}

int TRouter::WaagrechtUeberlapp(int xa, int xb, int y, const TRechteck& r)
{
    if (y < r.Oben || y > r.Unten) return 0;
    return Bandueberlapp(xa, xb, r.Links, r.Rechts);
}

int TRouter::SenkrechtUeberlapp(int x, int ya, int yb, const TRechteck& r)
{
    if (x < r.Links || x > r.Rechts) return 0;
    return Bandueberlapp(ya, yb, r.Oben, r.Unten);
}

std::int64_t TRouter::Kosten3(int x1, int y1, int x2, int y2, int m) const
{
    std::int64_t s = 0;
    for (const TRechteck& r : hindernisse_)
        s += WaagrechtUeberlapp(x1, m, y1, r) + SenkrechtUeberlapp(m, y1, y2, r) + WaagrechtUeberlapp(m, x2, y2, r);
    return s;
}

std::int64_t TRouter::Kosten5(int x1, int y1, int x2, int y2, int m) const
{
    std::int64_t s = 0;
    for (const TRechteck& r : hindernisse_)
        s += WaagrechtUeberlapp(x1, x1 + 10, y1, r) + SenkrechtUeberlapp(x1 + 10, y1, m, r) +
             WaagrechtUeberlapp(x1 + 10, x2 - 10, m, r) + SenkrechtUeberlapp(x2 - 10, m, y2, r) +
             WaagrechtUeberlapp(x2 - 10, x2, y2, r);
    return s;
}

int TRouter::SucheSpalte(int x1, int y1, int x2, int y2) const
{
    // Kosten3(m): the pieces at rows y1 and y2 depend on m through their free end, the column
    // piece only through whether m lies in the obstacle's columns.
    std::vector<TWaagrechtTeil> oben, unten;
    std::vector<TGatter> spalte;
    for (const TRechteck& r : hindernisse_) {
        if (y1 >= r.Oben && y1 <= r.Unten) oben.push_back({x1, r});
        if (y2 >= r.Oben && y2 <= r.Unten) unten.push_back({x2, r});
        if (const int w = Bandueberlapp(y1, y2, r.Oben, r.Unten); w != 0) spalte.push_back({r.Links, r.Rechts, w});
    }
    const int mitte = (x1 + x2) / 2;
    return Suche(mitte, std::abs(x2 - x1) / 2 - 20,
                 [&](int m) { return Summe(oben, m, y1) + Summe(spalte, m) + Summe(unten, m, y2); });
}

int TRouter::SucheZeile(int x1, int y1, int x2, int y2) const
{
    // Kosten5(m): the stubs at y1 and y2 do not depend on m; the two columns x1 + 10 and x2 - 10
    // meet an obstacle or not; the row piece counts while m lies in the obstacle's rows.
    const int links = x1 + 10, rechts = x2 - 10;
    std::int64_t fest = 0;
    std::vector<TRechteck> spalteLinks, spalteRechts;
    std::vector<TGatter> zeile;
    for (const TRechteck& r : hindernisse_) {
        fest += WaagrechtUeberlapp(x1, links, y1, r) + WaagrechtUeberlapp(rechts, x2, y2, r);
        if (links >= r.Links && links <= r.Rechts) spalteLinks.push_back(r);
        if (rechts >= r.Links && rechts <= r.Rechts) spalteRechts.push_back(r);
        if (const int w = Bandueberlapp(links, rechts, r.Links, r.Rechts); w != 0) zeile.push_back({r.Oben, r.Unten, w});
    }
    const auto kosten = [&](int m) {
        std::int64_t s = fest + Summe(zeile, m);
        for (const TRechteck& r : spalteLinks) s += Bandueberlapp(y1, m, r.Oben, r.Unten);
        for (const TRechteck& r : spalteRechts) s += Bandueberlapp(m, y2, r.Oben, r.Unten);
        return s;
    };
    return Suche((y1 + y2) / 2, std::abs(y2 - y1) / 2 + 60, kosten);
}

void TRouter::Waagrecht(int xa, int xb, int y)
{
    strecken_.push_back({xa, y, xb, y});
    punkte_.push_back({xb, y});
    hindernisse_.push_back({xa, y - 3, xb, y + 3});
}

void TRouter::Senkrecht(int x, int ya, int yb)
{
    strecken_.push_back({x, ya, x, yb});
    punkte_.push_back({x, yb});
    hindernisse_.push_back({x - 3, ya, x + 3, yb});
}

void TRouter::Verlege(int x1, int y1, int x2, int y2)
{
    if (x1 + 20 < x2) {
        const int m = SucheSpalte(x1, y1, x2, y2);
        if (y1 != y2) {
            Waagrecht(x1, m, y1);
            Senkrecht(m, y1, y2);
            Waagrecht(m, x2, y2);
        } else {
            Waagrecht(x1, x2, y1);
        }
    } else {
        const int m = SucheZeile(x1, y1, x2, y2);
        Waagrecht(x1, x1 + 10, y1);
        Senkrecht(x1 + 10, y1, m);
        Waagrecht(x1 + 10, x2 - 10, m);
        Senkrecht(x2 - 10, m, y2);
        Waagrecht(x2 - 10, x2, y2);
    }
}

TVerdrahtung VerbindungenZeichnen(TSchaltung& schaltung, int bildOben)
{
    TRouter router(bildOben);
    for (const auto& e : schaltung.Elemente()) router.Hindernis(*e);
    // The middle of the "o" of a connector, whose label is HoeheO high.
    const int o = Global().HoeheO / 2 - 1;
    for (const auto& e : schaltung.Elemente()) {
        TBauElement& block = *e;
        const bool parkt = block.Typ == TypFunktion || block.Typ == TypPascalFunktion || block.Typ == TypAggregierer;
        for (int i = 1; i <= block.AnzahlEingaenge; ++i) {
            const TEingang& eingang = *block.Eingaenge[static_cast<std::size_t>(i)];
            const TAusgang* quelle = eingang.Quelle();
            if (quelle == nullptr) {
                if (parkt) block.AbgehaengterAnschluss.reset();
                continue;
            }
            const TBauElement& von = quelle->Besitzer();
            router.Verlege(von.Links + quelle->Links + quelle->Breite - 2,
                           von.Oben + quelle->Oben + quelle->Hoehe - o - bildOben, block.Links + eingang.Links,
                           block.Oben + eingang.Oben + eingang.Hoehe - o - bildOben);
        }
    }
    return {router.Strecken(), router.Punkte()};
}

} // namespace sim

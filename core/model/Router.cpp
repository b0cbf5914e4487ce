#include "model/Router.h"

#include "base/Massstab.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cstdlib>
#include <iterator>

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

// The costs of one search for every candidate m of its range at once, so a search that may try
// hundreds of columns against hundreds of obstacles looks at each obstacle once. Every term of
// Kosten3 and Kosten5 is, as a function of m, either a step (an obstacle counts while m lies in
// its band) or the overlap of a segment with one end at m, which is piecewise linear with its
// kinks at a few known points; the sums are those of the formulas term by term.
class TVerlauf {
public:
    TVerlauf(int mitte, int grenze)
        : von_(mitte - std::max(grenze, 0)), n_(2 * std::max(grenze, 0) + 1), stufe_(n_ + 1), knick_(n_ + 1)
    {
    }

    void Konstante(std::int64_t w) { basis_ += w; }

    // Adds w for von <= m <= bis.
    void Stufe(int von, int bis, std::int64_t w)
    {
        const long long a = std::max<long long>(von, von_), b = std::min<long long>(bis, Letztes());
        if (a > b) return;
        stufe_[static_cast<std::size_t>(a - von_)] += w;
        stufe_[static_cast<std::size_t>(b - von_ + 1)] -= w;
    }

    // Adds Bandueberlapp(fest, m, r1, r2).
    void Band(int fest, int r1, int r2)
    {
        const auto f = [&](long long m) -> std::int64_t {
            return Bandueberlapp(fest, static_cast<int>(m), r1, r2);
        };
        basis_ += f(von_);
        if (n_ > 1) steigung_ += f(von_ + 1) - f(von_);
        // For m >= fest the overlap bends at fest + Ueberstand(r1, fest) and r2, for m < fest at
        // r1 and fest - Ueberstand(fest, r2).
        long long knicke[] = {fest, static_cast<long long>(fest) + TRouter::Ueberstand(r1, fest), r2, r1,
                              static_cast<long long>(fest) - TRouter::Ueberstand(fest, r2)};
        std::sort(std::begin(knicke), std::end(knicke));
        const auto ende = std::unique(std::begin(knicke), std::end(knicke));
        for (auto k = std::begin(knicke); k != ende; ++k)
            if (*k > von_ && *k < Letztes())
                knick_[static_cast<std::size_t>(*k - von_)] += (f(*k + 1) - f(*k)) - (f(*k) - f(*k - 1));
    }

    // The cost of every m from the lowest candidate on.
    std::vector<std::int64_t> Werte() const
    {
        std::vector<std::int64_t> werte(static_cast<std::size_t>(n_));
        std::int64_t linear = basis_, steigung = steigung_, stufen = 0;
        for (int i = 0; i < n_; ++i) {
            const auto j = static_cast<std::size_t>(i);
            if (i > 0) {
                linear += steigung;
                steigung += knick_[j];
            }
            stufen += stufe_[j];
            werte[j] = linear + stufen;
        }
        return werte;
    }

    int Erstes() const { return von_; }

private:
    long long Letztes() const { return static_cast<long long>(von_) + n_ - 1; }

    int von_, n_;
    std::vector<std::int64_t> stufe_, knick_;
    std::int64_t basis_ = 0, steigung_ = 0;
};

// The outward search of SucheSpalte and SucheZeile: from the middle, mitte - i before mitte + i,
// a try wins only when strictly cheaper, until the cost is at most 20.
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

int SucheImVerlauf(int mitte, int grenze, const TVerlauf& verlauf)
{
    const std::vector<std::int64_t> werte = verlauf.Werte();
    return Suche(mitte, grenze, [&](int m) { return werte[static_cast<std::size_t>(m - verlauf.Erstes())]; });
}

// Beyond this many candidates (blocks far apart, as a model file may place them) the table of
// all costs would be large; the search then evaluates the formulas one candidate at a time.
constexpr int GrosseSuche = 1 << 16;

// The grid's cells are 64 pixels square, about a block; an obstacle over more cells than this
// (a wire across a sheet far larger than any screen) is looked at by every query instead.
constexpr int Zellbits = 6;
constexpr long long GrossesHindernis = 4096;

long long Zelle(int koordinate) { return koordinate >> Zellbits; }
std::int64_t Schluessel(long long x, long long y)
{
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint32_t>(y));
}

// A closed rectangle of the sheet.
struct TBereich {
    int links, oben, rechts, unten;
};

TBereich Umfang(std::initializer_list<long long> xs, std::initializer_list<long long> ys)
{
    const auto klemme = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    return {klemme(std::min(xs)), klemme(std::min(ys)), klemme(std::max(xs)), klemme(std::max(ys))};
}

} // namespace

void TRouter::Hindernis(const TElementBasis& block)
{
    Hindernis(TRechteck{block.Links - 3, block.Oben - 3 - bildOben_, block.Links + block.Breite + 3,
                        block.Oben + block.Hoehe - bildOben_ + 3});
}

void TRouter::Hindernis(const TRechteck& r)
{
    const int nummer = static_cast<int>(hindernisse_.size());
    hindernisse_.push_back(r);
    gesehen_.push_back(0);
    if (r.Links > r.Rechts || r.Oben > r.Unten) return; // overlaps nothing
    const long long x0 = Zelle(r.Links), x1 = Zelle(r.Rechts), y0 = Zelle(r.Oben), y1 = Zelle(r.Unten);
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > GrossesHindernis) {
        grosse_.push_back(nummer);
        return;
    }
    for (long long y = y0; y <= y1; ++y)
        for (long long x = x0; x <= x1; ++x) zellen_[Schluessel(x, y)].push_back(nummer);
}

const std::vector<int>& TRouter::Kandidaten(int links, int oben, int rechts, int unten) const
{
    kandidaten_.clear();
    if (++abfrage_ == 0) { // after 2^32 queries the marks start again
        std::fill(gesehen_.begin(), gesehen_.end(), 0);
        abfrage_ = 1;
    }
    const auto nimm = [&](int i) {
        const TRechteck& r = hindernisse_[static_cast<std::size_t>(i)];
        if (gesehen_[static_cast<std::size_t>(i)] == abfrage_ || r.Links > rechts || r.Rechts < links || r.Oben > unten ||
            r.Unten < oben)
            return;
        gesehen_[static_cast<std::size_t>(i)] = abfrage_;
        kandidaten_.push_back(i);
    };
    if (suche_ == TSuche::AlleHindernisse) {
        for (std::size_t i = 0; i < hindernisse_.size(); ++i) kandidaten_.push_back(static_cast<int>(i));
        return kandidaten_;
    }
    const long long x0 = Zelle(links), x1 = Zelle(rechts), y0 = Zelle(oben), y1 = Zelle(unten);
    // A rectangle over more cells than there are obstacles: looking at each one is cheaper.
    if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<long long>(hindernisse_.size())) {
        for (std::size_t i = 0; i < hindernisse_.size(); ++i) {
            const TRechteck& r = hindernisse_[i];
            if (r.Links <= r.Rechts && r.Oben <= r.Unten) nimm(static_cast<int>(i));
        }
        return kandidaten_;
    }
    for (const int i : grosse_) nimm(i);
    for (long long y = y0; y <= y1; ++y)
        for (long long x = x0; x <= x1; ++x)
            if (const auto it = zellen_.find(Schluessel(x, y)); it != zellen_.end())
                for (const int i : it->second) nimm(i);
    return kandidaten_;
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

namespace {

// One obstacle's term of Kosten3 and of Kosten5.
std::int64_t Ueberlapp3(int x1, int y1, int x2, int y2, int m, const TRechteck& r)
{
    return TRouter::WaagrechtUeberlapp(x1, m, y1, r) + TRouter::SenkrechtUeberlapp(m, y1, y2, r) +
           TRouter::WaagrechtUeberlapp(m, x2, y2, r);
}

std::int64_t Ueberlapp5(int x1, int y1, int x2, int y2, int m, const TRechteck& r)
{
    return TRouter::WaagrechtUeberlapp(x1, x1 + 10, y1, r) + TRouter::SenkrechtUeberlapp(x1 + 10, y1, m, r) +
           TRouter::WaagrechtUeberlapp(x1 + 10, x2 - 10, m, r) + TRouter::SenkrechtUeberlapp(x2 - 10, m, y2, r) +
           TRouter::WaagrechtUeberlapp(x2 - 10, x2, y2, r);
}

} // namespace

std::int64_t TRouter::Kosten3(int x1, int y1, int x2, int y2, int m) const
{
    std::int64_t s = 0;
    for (const TRechteck& r : hindernisse_) s += Ueberlapp3(x1, y1, x2, y2, m, r);
    return s;
}

std::int64_t TRouter::Kosten5(int x1, int y1, int x2, int y2, int m) const
{
    std::int64_t s = 0;
    for (const TRechteck& r : hindernisse_) s += Ueberlapp5(x1, y1, x2, y2, m, r);
    return s;
}

int TRouter::SucheSpalte(int x1, int y1, int x2, int y2) const
{
    // Kosten3(m): the pieces along rows y1 and y2 end at m; the column piece counts while m lies
    // in the obstacle's columns. The candidates lie between the ends, so every path lies in the
    // rectangle of the two ends.
    const int mitte = (x1 + x2) / 2, grenze = std::abs(x2 - x1) / 2 - 20;
    const TBereich b = Umfang({x1, x2}, {y1, y2});
    const std::vector<int>& nahe = Kandidaten(b.links, b.oben, b.rechts, b.unten);
    if (grenze > GrosseSuche)
        return Suche(mitte, grenze, [&](int m) {
            std::int64_t k = 0;
            for (const int i : nahe) k += Ueberlapp3(x1, y1, x2, y2, m, hindernisse_[static_cast<std::size_t>(i)]);
            return k;
        });
    TVerlauf verlauf(mitte, grenze);
    for (const int i : nahe) {
        const TRechteck& r = hindernisse_[static_cast<std::size_t>(i)];
        if (y1 >= r.Oben && y1 <= r.Unten) verlauf.Band(x1, r.Links, r.Rechts);
        if (y2 >= r.Oben && y2 <= r.Unten) verlauf.Band(x2, r.Links, r.Rechts);
        if (const int w = Bandueberlapp(y1, y2, r.Oben, r.Unten); w != 0) verlauf.Stufe(r.Links, r.Rechts, w);
    }
    return SucheImVerlauf(mitte, grenze, verlauf);
}

int TRouter::SucheZeile(int x1, int y1, int x2, int y2) const
{
    // Kosten5(m): the stubs at y1 and y2 do not depend on m; the columns x1 + 10 and x2 - 10 run
    // to m; the row piece counts while m lies in the obstacle's rows.
    const int links = x1 + 10, rechts = x2 - 10;
    const int mitte = (y1 + y2) / 2, grenze = std::abs(y2 - y1) / 2 + 60;
    const TBereich b = Umfang({x1, x2, links, rechts}, {y1, y2, static_cast<long long>(mitte) - grenze,
                                                        static_cast<long long>(mitte) + grenze});
    const std::vector<int>& nahe = Kandidaten(b.links, b.oben, b.rechts, b.unten);
    if (grenze > GrosseSuche)
        return Suche(mitte, grenze, [&](int m) {
            std::int64_t k = 0;
            for (const int i : nahe) k += Ueberlapp5(x1, y1, x2, y2, m, hindernisse_[static_cast<std::size_t>(i)]);
            return k;
        });
    TVerlauf verlauf(mitte, grenze);
    for (const int i : nahe) {
        const TRechteck& r = hindernisse_[static_cast<std::size_t>(i)];
        verlauf.Konstante(WaagrechtUeberlapp(x1, links, y1, r) + WaagrechtUeberlapp(rechts, x2, y2, r));
        if (links >= r.Links && links <= r.Rechts) verlauf.Band(y1, r.Oben, r.Unten);
        if (rechts >= r.Links && rechts <= r.Rechts) verlauf.Band(y2, r.Oben, r.Unten);
        if (const int w = Bandueberlapp(links, rechts, r.Links, r.Rechts); w != 0) verlauf.Stufe(r.Oben, r.Unten, w);
    }
    return SucheImVerlauf(mitte, grenze, verlauf);
}

void TRouter::Waagrecht(int xa, int xb, int y)
{
    strecken_.push_back({xa, y, xb, y});
    punkte_.push_back({xb, y});
    Hindernis(TRechteck{xa, y - 3, xb, y + 3});
}

void TRouter::Senkrecht(int x, int ya, int yb)
{
    strecken_.push_back({x, ya, x, yb});
    punkte_.push_back({x, yb});
    Hindernis(TRechteck{x - 3, ya, x + 3, yb});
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

TVerdrahtung VerbindungenZeichnen(TSchaltung& schaltung, int bildOben, TSuche suche)
{
    TRouter router(bildOben, suche);
    for (const auto& e : schaltung.Elemente()) router.Hindernis(*e);
    // The middle of the "o" of a connector, whose label is HoeheO high.
    const int o = Massstab().HoeheO / 2 - 1;
    for (const auto& e : schaltung.Elemente()) {
        TBauElement& block = *e;
        const TElementTyp* typ = GueltigerTyp(block.Typ) ? &Elementtyp(block.Typ) : nullptr;
        const bool parkt = typ && (typ->EingaengeWachsen || typ->AusgaengeEntfernbar);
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

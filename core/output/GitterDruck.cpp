#include "output/GitterDruck.h"

#include "base/Massstab.h"
#include "output/StringGridExt.h"

namespace sim {

namespace {

// The used area in grid columns and rows: up to the last non-empty data cell.
struct TBenutzt {
    int spalten = 0, zeilen = 0;
};

TBenutzt Benutzt(const TStringGridExt& gitter)
{
    const TStringGridExt::TAusdehnung a = gitter.MaxColRow();
    if (a.Spalten == 0) return {};
    return {gitter.Col(a.Spalten - 1) + 1, gitter.Row(a.Zeilen - 1) + 1};
}

std::vector<int> Spaltenkanten(const TStringGridExt& gitter, const TDruckmasse& m, int spalten)
{
    std::vector<int> x{m.cm(1.5)};
    for (int i = 1; i <= spalten; ++i) x.push_back(x.back() + m.skaliert(gitter.ColWidth(i - 1)));
    return x;
}

} // namespace

int TDruckmasse::cm(double v) const { return static_cast<int>(Runde(static_cast<long double>(v) / 2.54L * dpi)); }

int TDruckmasse::skaliert(int pixel) const
{
    return static_cast<int>(Runde(static_cast<long double>(pixel) * dpi / bildschirmDpi));
}

bool DruckQuerformat(const TStringGridExt& gitter, const TDruckmasse& masse)
{
    const TBenutzt b = Benutzt(gitter);
    return Spaltenkanten(gitter, masse, b.spalten).back() > masse.cm(21);
}

std::vector<TDruckseite> DruckSeiten(const TStringGridExt& gitter, const TDruckmasse& m, int seitenhoehe)
{
    const TBenutzt b = Benutzt(gitter);
    const std::vector<int> x = Spaltenkanten(gitter, m, b.spalten);
    const int zeilenhoehe = m.skaliert(gitter.DefaultRowHeight);
    const int y0 = m.cm(1), grenze = seitenhoehe - m.cm(1);

    std::vector<TDruckseite> seiten(1);
    int y = y0;
    auto senkrechte = [&] {
        for (int kante : x) seiten.back().Linien.push_back({kante, y0, kante, y});
    };
    auto zeile = [&](int r) {
        TDruckseite& s = seiten.back();
        s.Linien.push_back({x.front(), y, x.back(), y});
        for (int c = 0; c < b.spalten; ++c) {
            std::string text = gitter.Anzeigetext(c, r);
            if (!text.empty()) s.Texte.push_back({m.cm(0.2) + x[static_cast<std::size_t>(c)], y + m.cm(0.2), std::move(text)});
        }
        y += zeilenhoehe;
        s.Linien.push_back({x.front(), y, x.back(), y});
    };
    for (int r = 0; r < b.zeilen; ++r) {
        if (y + zeilenhoehe > grenze && y > y0) {
            senkrechte();
            seiten.emplace_back();
            y = y0;
            for (int f = 0; f < gitter.FixedRows && f < r; ++f) zeile(f);
        }
        zeile(r);
    }
    senkrechte();
    return seiten;
}

} // namespace sim

#include "pascal/Anweisung.h"

#include "pascal/Kontext.h"
#include "base/Massstab.h"
#include "base/Zahltext.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sim {

namespace {

long double wertVon(const TTerm& term, const TArgumente& x)
{
    bool ok = true;
    return term.Auswerten(x, ok);
}

// A loop bound: rounded to nearest (ties to even), saturated to the signed 32-bit range.
std::int64_t grenze(long double wert)
{
    const long long r = Runde(wert);
    if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return r;
}

} // namespace

TZieltyp TypVonName(std::string_view typname)
{
    if (typname.empty()) return TZieltyp::Logisch;
    switch (typname.front()) {
    case 'E': case 'e': return TZieltyp::Reell;
    case 'I': case 'i': return TZieltyp::Ganzzahl;
    default: return TZieltyp::Logisch;
    }
}

namespace {

// An assigned value by the target's type: integer slots hold the rounded value, Boolean ones 1
// above 0.5.
inline long double umgewandelt(TZieltyp typ, long double wert)
{
    switch (typ) {
    case TZieltyp::Ganzzahl:
        // Runde's value without its conversion to a 64-bit integer and back, where that is exact.
        // (+ 0 makes the -0 of rint(-0.4) the 0 that Runde gives.)
        return std::fabs(wert) < 9.2233720368547758e18L ? std::rint(wert) + 0.0L : static_cast<long double>(Runde(wert));
    case TZieltyp::Reell: return wert;
    case TZieltyp::Logisch: return wert > 0.5L ? 1.0L : 0.0L;
    }
    return wert;
}

} // namespace

void TAnweisungsFolge::Ausfuehren(TKontext& kontext) const
{
    for (const auto& anweisung : Anweisungen) {
        anweisung->Ausfuehren(kontext);
        if (!kontext.Weiter()) return;
    }
}

void TWertZuweisung::Ausfuehren(TKontext& kontext) const
{
    const long double wert = wertVon(*Ausdruck, kontext.SlotsLesen());
    kontext.SchreibeWert(Zielslot, umgewandelt(Zieltyp, wert));
}

void TBedingteAnweisung::Ausfuehren(TKontext& kontext) const
{
    if (wertVon(*Bedingung, kontext.SlotsLesen()) > 0.5L) Dann->Ausfuehren(kontext);
    else if (Sonst) Sonst->Ausfuehren(kontext);
}

void TZaehlschleife::Ausfuehren(TKontext& kontext) const
{
    const TArgumente& x = kontext.SlotsLesen();
    const std::int64_t a = grenze(wertVon(*Anfangswert, x));
    const std::int64_t b = grenze(wertVon(*Endwert, x));
    for (std::int64_t i = a; i <= b; ++i) {
        if (!kontext.Weiter()) return;
        kontext.SchreibeWert(Laufvariable, static_cast<long double>(i));
        Rumpf->Ausfuehren(kontext);
    }
}

void TWhileSchleife::Ausfuehren(TKontext& kontext) const
{
    const TArgumente* x = &kontext.SlotsLesen();
    for (;;) {
        if (!(wertVon(*Bedingung, *x) > 0)) return;
        if (!kontext.Weiter()) return;
        Rumpf->Ausfuehren(kontext);
        x = &kontext.SlotsLesen();
    }
}

void TRepeatSchleife::Ausfuehren(TKontext& kontext) const
{
    for (;;) {
        if (!kontext.Weiter()) return;
        Rumpf->Ausfuehren(kontext);
        if (wertVon(*Bedingung, kontext.SlotsLesen()) > 0) return;
    }
}

TWritelnAnweisung::TWritelnAnweisung(std::vector<std::string> ausgabeposten) : ausgabeposten_(std::move(ausgabeposten))
{
    // Decided once here instead of at every line: a text item's apostrophes go, a variable item
    // ("x3(I)") names its slot by the digit at its second and its format by the letter at its fourth place.
    for (const std::string& p : ausgabeposten_) {
        Posten posten;
        if (!p.empty() && p.front() == '\'') {
            posten.text = p.size() >= 2 ? p.substr(1, p.size() - 2) : std::string();
        } else if (p.size() >= 2) {
            const char z = p[1];
            posten.slot = z >= '0' && z <= '9' ? z - '0' : z >= 'A' && z <= 'F' ? z - 'A' + 10 : z >= 'a' && z <= 'f' ? z - 'a' + 10 : -1;
            posten.format = p.size() >= 4 ? p[3] : 0;
        }
        posten_.push_back(std::move(posten));
    }
}

void TWritelnAnweisung::Ausfuehren(TKontext& kontext) const
{
    if (!kontext.Umgebung) return;
    std::string zeile;
    for (const Posten& p : posten_) {
        if (p.slot < 0) {
            zeile += p.text;
            continue;
        }
        const long double wert = kontext.LiesWert(p.slot);
        switch (p.format) {
        case 'E': case 'e': zeile += ZahlAlsText(wert); break;
        case 'I': case 'i': zeile += std::to_string(Runde(wert)); break;
        default: zeile += wert >= 0.5L ? "true" : "false"; break;
        }
    }
    kontext.Umgebung->ZeileAusgeben(zeile);
}

} // namespace sim

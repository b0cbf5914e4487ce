#include "blocks/Operator.h"

#include "base/Fehler.h"
#include "expressions/Formeltext.h"
#include "expressions/OperatorTerm.h"
#include "model/Elementtypen.h"
#include "model/Gleichungsliste.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace sim {

namespace {

// The operator codes the block offers, as UTF-8 texts (the power is not among them).
constexpr std::string_view Erlaubt[] = {"!", "#", "$", "%", "&", "*", "+", "-", "/", ":", "<", "=", ">", "M", "m", "|", "§"};

char32_t Codepunkt(std::string_view zeichen)
{
    if (zeichen == "§") return OpKleinerGleich;
    return static_cast<unsigned char>(zeichen[0]);
}

// round(v) to nearest (ties to even) as a 64-bit integer; false outside that range and for NaN.
bool Ganzzahl64(long double v, std::int64_t& n)
{
    const long double r = std::nearbyint(v);
    // -2^63 is an int64, 2^63 is not; both are exact in long double.
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) return false;
    n = static_cast<std::int64_t>(r);
    return true;
}

long double Ganzzahlig(char32_t op, long double a, long double b)
{
    std::int32_t d = 0;
    std::int64_t n = 0;
    // Every undefined case gives 0, the overflow of the smallest integer divided by -1 too: the
    // block never traps.
    if (!GanzzahlFuerDiv(b, d) || d == 0 || !Ganzzahl64(a, n) || (n == INT64_MIN && d == -1)) return 0;
    return static_cast<long double>(op == U':' ? n / d : n % d);
}

} // namespace

TOperator::TOperator(int x, int y, const std::string& bezeichner) : TEditierbaresElement(TypOperator, 2, 1, x, y, bezeichner)
{
    Hilfekontext = 1012;
    Memo.Text = std::string(1, '?'); // not = "?": g++ 12 warns wrongly (-Wrestrict)
}

void TOperator::Init()
{
    TBauElement::Init();
    merker_.Vergessen();
    Op = Zeichen();
}

void TOperator::FuerListeVorbereiten() { Op = Zeichen(); }

char32_t TOperator::Zeichen() const
{
    // Blanks and line breaks (a Return typed in the block's field) are no part of the operator.
    std::string text = ErsetzeOperatorWorte(LeerraumEntfernen(Memo.Text));
    text = ErsetzeAlle("min", "m", text, true);
    text = ErsetzeAlle("max", "M", text, true);
    for (std::string_view zeichen : Erlaubt)
        if (text == zeichen) return Codepunkt(zeichen);
    throw EFehler("Eintrag " + text + " in Operator " + TypLabel.Bezeichner + " fehlerhaft");
}

bool TOperator::SetztVoraus(const TElementBasis* other) const { return other == this || QuellenSetzenVoraus(other); }

long double TOperator::Anwenden(char32_t op, long double a, long double b)
{
    switch (op) {
    case U'/': return b == 0 ? 0 : a / b;
    case U':':
    case U'%': return Ganzzahlig(op, a, b);
    default: {
        bool ok = true;
        const long double wert = OperatorWert(op, a, b, ok);
        return ok ? wert : 0;
    }
    }
}

long double TOperator::GetA()
{
    if (merker_.Gueltig()) return merker_.Wert();
    const std::uint64_t stand = Wertstand;
    const long double a = Eingangswert(1);
    const long double b = Eingangswert(2);
    return merker_.Merken(WertMerkbar, Anwenden(Op, a, b), stand);
}

TTermZeiger TOperator::OperatorTerm() const
{
    TTermZeiger links = EingangsTermVon(1), rechts = EingangsTermVon(2);
    if (!links || !rechts) return nullptr;
    return TOperatorTerm::Neu(std::move(links), Op, std::move(rechts));
}

TTermZeiger TOperator::AusgangsTerm() const
{
    if (!GetBezeichner().empty()) return TElement::AusgangsTerm();
    return OperatorTerm();
}

void TOperator::Ausgeben(TGleichungsListe& liste)
{
    liste.SchreibeMitTermZeile(GetBezeichner() + " = ", OperatorTerm().get());
}

} // namespace sim

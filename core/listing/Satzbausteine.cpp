#include "listing/Satzbausteine.h"

#include <algorithm>

namespace sim {

namespace {

// A formula text that reads as one operand without brackets: a name or an unsigned number.
bool EinWort(const std::string& text)
{
    if (text.empty() || text.front() == '-') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
    });
}

std::string Geklammert(const std::string& text) { return EinWort(text) ? text : "(" + text + ")"; }

// The layout of markup: P (may be absent), then I as an index ('i') or underlined ('u'), then Q.
TSammelZeiger Auszeichnung(const TLeinwand& l, TFolieZeiger p, TFolieZeiger i, char art, TFolieZeiger q, float s)
{
    auto r = std::make_unique<TSammelFolie>(l, s);
    TFolieZeiger linie;
    if (art == 'i') {
        if (p) i->RechtsNeben(*p, PunktZuPixel(l, 0.2L * s));
        i->ObenAb(0, -PunktZuPixel(l, 0.4L * s));
    } else {
        if (p) i->RechtsNeben(*p, PunktZuPixel(l, 0.3L * s));
        linie = std::make_unique<TLinie>(l, i->Box.Breite, 0, s);
        linie->ZentriereXAuf(*i);
        linie->Unterhalb(*i, 0);
    }
    if (q) q->RechtsNeben(*i, PunktZuPixel(l, 0.3L * s));
    for (TFolieZeiger* teil : {&p, &i, &linie, &q})
        if (*teil) r->Aufnehmen(std::move(*teil));
    return r;
}

TFolieZeiger Klartext(const TLeinwand& l, const std::string& text, float s) { return std::make_unique<TAFolie>(l, text, s); }

} // namespace

TFolieZeiger TextFolie(const TLeinwand& l, const std::string& text, float s)
{
    const std::size_t stern = text.find('*');
    if (stern == std::string::npos || stern + 4 >= text.size() || text[stern + 2] != '<') return Klartext(l, text, s);
    std::size_t zu = stern + 3;
    for (int tiefe = 1; zu < text.size(); ++zu) {
        if (text[zu] == '<') ++tiefe;
        else if (text[zu] == '>' && --tiefe == 0) break;
    }
    if (zu == text.size()) return Klartext(l, text, s);

    const char art = text[stern + 1];
    const std::string vor = text.substr(0, stern), innen = text.substr(stern + 3, zu - stern - 3), nach = text.substr(zu + 1);
    if (art != 'i' && art != 'u') {
        // Not a markup this system writes: shown as it is, and the rest read on.
        TFolieZeiger eben = Klartext(l, text.substr(0, zu + 1), s);
        if (nach.empty()) return eben;
        TFolieZeiger rest = TextFolie(l, nach, s);
        rest->RechtsNeben(*eben, 0);
        auto r = std::make_unique<TSammelFolie>(l, s);
        r->Aufnehmen(std::move(eben));
        r->Aufnehmen(std::move(rest));
        return r;
    }
    TFolieZeiger p = vor.empty() ? nullptr : Klartext(l, vor, s);
    TFolieZeiger i = TextFolie(l, innen, art == 'i' ? 0.8f * s : s);
    TFolieZeiger q = nach.empty() ? nullptr : TextFolie(l, nach, s);
    return Auszeichnung(l, std::move(p), std::move(i), art, std::move(q), s);
}

TSammelZeiger UnterstrichenFolie(const TLeinwand& l, const std::string& vor, const std::string& unterstrichen,
                                 const std::string& nach, float s)
{
    return Auszeichnung(l, vor.empty() ? nullptr : Klartext(l, vor, s), Klartext(l, unterstrichen, s), 'u',
                        nach.empty() ? nullptr : Klartext(l, nach, s), s);
}

float KleineGroesse(float s) { return static_cast<float>(Gerundet(s / 1.5L)); }

namespace {

// f between two glyphs (brackets or bars) at 0.2 s from its ink, started 0.7 s in.
TSammelZeiger Eingefasst(const TLeinwand& l, TFolieZeiger f, TFolieZeiger links, TFolieZeiger rechts, float s)
{
    const int abstand = PunktZuPixel(l, 0.2L * s), einzug = PunktZuPixel(l, 0.7L * s);
    links->ZentriereYAuf(*f);
    links->LinksNeben(*f, abstand);
    rechts->ZentriereYAuf(*f);
    rechts->RechtsNeben(*f, abstand);
    auto r = std::make_unique<TSammelFolie>(l, s);
    r->Aufnehmen(std::move(f));
    r->Aufnehmen(std::move(links));
    r->Aufnehmen(std::move(rechts));
    r->AnfangNach(einzug, -einzug);
    r->Verschieben(einzug, 0);
    return r;
}

} // namespace

TSammelZeiger KlammerFolie(const TLeinwand& l, TFolieZeiger f, float s)
{
    const int h = f->Box.Oben + f->Box.Unten;
    const std::string innen = f->Klartext().Text;
    auto r = Eingefasst(l, std::move(f), std::make_unique<TKlammer>(l, h, true, s), std::make_unique<TKlammer>(l, h, false, s), s);
    r->SetzeKlartext({"(" + innen + ")"});
    return r;
}

TSammelZeiger BetragFolie(const TLeinwand& l, TFolieZeiger f, float s)
{
    const int h = f->Box.Oben + f->Box.Unten, einzug = PunktZuPixel(l, 0.7L * s);
    const std::string innen = f->Klartext().Text;
    f->AnfangNach(einzug, -einzug);
    auto r = Eingefasst(l, std::move(f), std::make_unique<TLinie>(l, 0, h, s), std::make_unique<TLinie>(l, 0, h, s), s);
    r->SetzeKlartext({"abs(" + innen + ")"});
    return r;
}

TSammelZeiger BruchFolie(const TLeinwand& l, TFolieZeiger zaehler, TFolieZeiger nenner)
{
    const float s = zaehler->Schriftgroesse();
    const TKlartext text{Geklammert(zaehler->Klartext().Text) + "/" + Geklammert(nenner->Klartext().Text), true};
    auto strich = std::make_unique<TLinie>(l, std::max(zaehler->Box.Breite, nenner->Box.Breite), 0, s);
    const int hoehe = PunktZuPixel(l, 0.45L * s);
    strich->ZentriereY(-hoehe);
    zaehler->ZentriereXAuf(*strich);
    zaehler->Oberhalb(*strich, PunktZuPixel(l, 0.1L * s));
    nenner->ZentriereXAuf(*strich);
    nenner->Unterhalb(*strich, PunktZuPixel(l, 0.2L * s));
    auto r = std::make_unique<TSammelFolie>(l, s);
    r->Aufnehmen(std::move(zaehler));
    r->Aufnehmen(std::move(nenner));
    r->Aufnehmen(std::move(strich));
    r->Box.AnfangX = 0;
    r->Box.AnfangY = -hoehe;
    r->Box.EndeX = r->Box.Breite;
    r->Box.EndeY = -hoehe;
    r->SetzeKlartext(text);
    return r;
}

TSammelZeiger WurzelFolie(const TLeinwand& l, TFolieZeiger radikand, int grad)
{
    const float s = radikand->Schriftgroesse();
    const int b = PunktZuPixel(l, 0.1L * s);
    const TBox rb = radikand->Box;
    const std::string innen = radikand->Klartext().Text;
    auto zeichen = std::make_unique<TWurzelZeichen>(l, rb.Oben + rb.Unten + 3 * b, rb.Breite + 3 * b, s);
    zeichen->EndeNach(rb.EndeX + b, -rb.Oben);
    zeichen->Verschieben(0, -3 * b);
    TFolieZeiger grad_;
    if (grad != 2) {
        grad_ = std::make_unique<TAFolie>(l, std::to_string(grad), KleineGroesse(s));
        grad_->LinksAb(zeichen->Box.AnfangX, 0);
        grad_->UntenBis(zeichen->Box.AnfangY, b);
    }
    auto r = std::make_unique<TSammelFolie>(l, s);
    r->Aufnehmen(std::move(zeichen));
    r->Box.AnfangY = rb.AnfangY;
    r->Aufnehmen(std::move(radikand));
    if (grad_) r->Aufnehmen(std::move(grad_));
    r->LinksAb(0, 0);
    r->SetzeKlartext({grad == 2 ? "sqrt(" + innen + ")" : Geklammert(innen) + "°" + std::to_string(grad)});
    return r;
}

TSammelZeiger PotenzFolie(const TLeinwand& l, TFolieZeiger basis, TFolieZeiger exponent, float s)
{
    // The base as it shows: a fraction or a sum that lacks its brackets reads wrongly here.
    const std::string text = basis->Klartext().Text + "^(" + exponent->Klartext().Text + ")";
    exponent->RechtsNeben(*basis, PunktZuPixel(l, 0.2L * s));
    exponent->Verschieben(0, -PunktZuPixel(l, 0.7L * s));
    auto r = std::make_unique<TSammelFolie>(l, s);
    r->Aufnehmen(std::move(basis));
    r->Aufnehmen(std::move(exponent));
    r->SetzeKlartext({text});
    return r;
}

TSammelZeiger IntegralFolie(const TLeinwand& l, TFolieZeiger unten, TFolieZeiger oben, float s)
{
    auto zeichen = std::make_unique<TIntegralZeichen>(l, s);
    const int a = PunktZuPixel(l, s / 5.0L);
    auto r = std::make_unique<TSammelFolie>(l, s);
    std::string text = "∫";
    if (unten) {
        text += "_" + Geklammert(unten->Klartext().Text);
        unten->ZentriereX(zeichen->Box.AnfangX);
        unten->ObenAb(zeichen->Box.AnfangY, a);
        r->Aufnehmen(std::move(unten));
    }
    if (oben) {
        text += "^" + Geklammert(oben->Klartext().Text);
        oben->ZentriereX(zeichen->Box.EndeX);
        oben->UntenBis(zeichen->Box.EndeY, a);
        r->Aufnehmen(std::move(oben));
    }
    r->Aufnehmen(std::move(zeichen));
    r->LinksAb(0, a);
    r->Verschieben(0, -a);
    r->SetzeKlartext({text});
    return r;
}

} // namespace sim

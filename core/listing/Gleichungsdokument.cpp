#include "listing/Gleichungsdokument.h"

#include "listing/Satzbausteine.h"
#include "listing/Termsatz.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace sim {

TLeinwand& TGleichungsDokument::Leinwand() const
{
    if (!leinwand_) throw std::logic_error("TGleichungsDokument: Vorbereiten fehlt");
    return *leinwand_;
}

void TGleichungsDokument::Vorbereiten(TLeinwand& leinwand, int seitenbreite, int seitenhoehe, bool druck)
{
    leinwand_ = &leinwand;
    seitenbreite_ = seitenbreite;
    seitenhoehe_ = seitenhoehe;
    druck_ = druck;
    minZeilenhoehe_ = Gerundet(leinwand.PixelProZoll() * 0.0787401574803L); // 2 mm
    // Pieces measured on another surface would not fit this one.
    ZeilenLeeren();
}

void TGleichungsDokument::NeueAktuelleZeile()
{
    aktuell_ = TDokumentzeile{std::make_unique<TListenFolie>(Leinwand(), Schriftgroesse), 0, {}};
    letzteFormel_ = false;
}

void TGleichungsDokument::ZeilenLeeren()
{
    zeilen_.clear();
    Einzug = 0;
    NeueAktuelleZeile();
}

void TGleichungsDokument::Anhaengen(TFolieZeiger folie, bool formel)
{
    if (folie->Box.Breite >= seitenbreite_) {
        folie = std::make_unique<TAFolie>(Leinwand(), ZuBreit, Schriftgroesse, folie->Klartext().Text);
        if (folie->Box.Breite >= seitenbreite_) return;
    }
    const TBox& zeile = aktuell_.Folie->Box;
    const int rechts = (zeile.Leer() ? 0 : zeile.Vorschub()) + folie->Box.RechterRand();
    if (!aktuell_.Folie->Kinder().empty() && rechts + PunktZuPixel(Leinwand(), Einzug) >= seitenbreite_ - 20) NeueZeile();
    const std::string text = folie->Klartext().Text;
    if (!text.empty() && !aktuell_.Klartext.empty()) {
        // The picture keeps a formula apart from its neighbours; the text must not run a name
        // into it ("d/dt" and "N" are not "d/dtN") nor two formulas into one.
        auto wort = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
        const bool nah = wort(aktuell_.Klartext.back()) && wort(text.front());
        if ((formel && letzteFormel_) || ((formel || letzteFormel_) && nah)) aktuell_.Klartext += ' ';
    }
    aktuell_.Klartext += text;
    letzteFormel_ = formel;
    aktuell_.Folie->Aufnehmen(std::move(folie));
}

void TGleichungsDokument::Schreibe(const std::string& text) { Anhaengen(TextFolie(Leinwand(), text, Schriftgroesse)); }

void TGleichungsDokument::SchreibeTerm(const TTerm* term)
{
    if (!term) return;
    TFolieZeiger folie = TermFolie(Leinwand(), *term, Schriftgroesse);
    folie->LinksAb(0, PunktZuPixel(Leinwand(), 2));
    Anhaengen(std::move(folie), true);
}

void TGleichungsDokument::Integralzeichen(const TTerm* unten, const TTerm* oben)
{
    const float grenzen = 0.8f * Schriftgroesse;
    TFolieZeiger u = unten ? TermFolie(Leinwand(), *unten, grenzen) : nullptr;
    TFolieZeiger o = oben ? TermFolie(Leinwand(), *oben, grenzen) : nullptr;
    Anhaengen(IntegralFolie(Leinwand(), std::move(u), std::move(o), Schriftgroesse), true);
}

void TGleichungsDokument::NeueZeile()
{
    const int einzug = PunktZuPixel(Leinwand(), Einzug);
    aktuell_.Folie->Verschieben(einzug, 0);
    aktuell_.Einzug = Einzug;
    zeilen_.push_back(std::move(aktuell_));
    NeueAktuelleZeile();
}

void TGleichungsDokument::Unterstrichen(const std::string& text) { Schreibe("*u<" + text + ">"); }

void TGleichungsDokument::UnterstrichenZeile(const std::string& text)
{
    Unterstrichen(text);
    NeueZeile();
}

void TGleichungsDokument::MitUnterstrichen(const std::string& vor, const std::string& unterstrichen, const std::string& nach)
{
    Anhaengen(UnterstrichenFolie(Leinwand(), vor, unterstrichen, nach, Schriftgroesse));
}

void TGleichungsDokument::Zeichen(int code) { Anhaengen(std::make_unique<TZeichen>(Leinwand(), code, Schriftgroesse)); }

void TGleichungsDokument::Ueberschrift(int ebene, const std::string& text)
{
    const float faktor = ebene == 1 ? 2.0f : ebene == 2 ? 1.5f : ebene >= 3 && ebene <= 6 ? 1.2f : 1.0f;
    Anhaengen(std::make_unique<TAFolie>(Leinwand(), text, faktor * Schriftgroesse));
    NeueZeile();
}

std::vector<TSeite> TGleichungsDokument::Seiten(int ab) const
{
    std::vector<TSeite> seiten(1);
    ab = std::max(ab, 0);
    int y = druck_ && ab == 0 ? 10 : 5;
    const int abstand = PunktZuPixel(Leinwand(), 8);
    for (int i = ab; i < static_cast<int>(zeilen_.size()); ++i) {
        const TBox& box = zeilen_[static_cast<std::size_t>(i)].Folie->Box;
        const int h = box.Oben + box.Unten;
        const int vorschub = h >= minZeilenhoehe_ ? h + abstand : minZeilenhoehe_;
        if (y + vorschub <= seitenhoehe_) {
            y += vorschub;
        } else if (!druck_) {
            break;
        } else if (!seiten.back().empty()) {
            seiten.emplace_back();
            y = h + 5;
        } else {
            // Taller than a page: drawn clipped on its own page rather than pushed on for ever.
            y += vorschub;
        }
        seiten.back().push_back({i, y - box.Unten});
    }
    return seiten;
}

void TGleichungsDokument::Zeichnen(int ab)
{
    TLeinwand& leinwand = Leinwand();
    const std::vector<TSeite> seiten = Seiten(ab);
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        if (s > 0) leinwand.NeueSeite();
        for (const TZeilenplatz& platz : seiten[s]) {
            TStift stift{10, platz.Grundlinie};
            zeilen_[static_cast<std::size_t>(platz.Zeile)].Folie->Malen(leinwand, stift);
        }
    }
}

std::string TGleichungsDokument::Klartext() const
{
    std::string text;
    for (const TDokumentzeile& z : zeilen_) text += std::string(static_cast<std::size_t>(std::max(z.Einzug, 0) / 5), ' ') + z.Klartext + "\n";
    return text;
}

} // namespace sim

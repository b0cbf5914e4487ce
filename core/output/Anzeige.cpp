#include "output/Anzeige.h"

#include "base/Dateiwerte.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "output/Textmass.h"

#include <algorithm>
#include <cstdint>

namespace sim {

std::string Breitenmuster(int stellen) { return "99." + std::string(static_cast<std::size_t>(std::clamp(stellen, 0, 60)), '0'); }

TAnzeige::TAnzeige(int x, int y, const std::string& bezeichner) : TAusgabeElement(TypAnzeige, 1, 0, x, y, bezeichner)
{
    Hilfekontext = 1040;
    WertLabel.Lage.Hoehe = Massstab().HoeheO;
    Resizing();
}

void TAnzeige::Init() { Clock(); }

void TAnzeige::Clock()
{
    WertLabel.Wert = Eingangswert(1);
    WertLabel.HatWert = true;
    ++WertLabel.Stand;
}

std::string TAnzeige::WertText() const { return WertLabel.HatWert ? ZahlFest(WertLabel.Wert, Stellen) : std::string(); }

void TAnzeige::HintergrundWaehlen(TFarbe farbe)
{
    WertLabel.Hintergrund = farbe;
    if (farbe != FarbeWeiss) WertLabel.Schriftfarbe = FarbeWeiss;
    ++WertLabel.Stand;
}

void TAnzeige::Resizing()
{
    TAusgabeElement::Resizing();
    WertLabel.Lage.Breite = Breite - Skaliere(17);
    WertLabel.Lage.Oben = Hoehe - Skaliere(30);
    WertLabel.Lage.Links = Skaliere(10);
}

void TAnzeige::Store(std::vector<std::string>& zeilen) const
{
    TAusgabeElement::Store(zeilen);
    zeilen.push_back(KindZeile("BGColor", std::to_string(static_cast<std::int32_t>(WertLabel.Hintergrund))));
}

void TAnzeige::Laden(const TGespeicherteKinder& kinder)
{
    TAusgabeElement::Laden(kinder);
    if (kinder.Hat("BGColor")) HintergrundWaehlen(static_cast<TFarbe>(StrAlsGanzzahl(kinder.Text("BGColor"))));
}

bool TAnzeige::SetEigenschaften(const TEigenschaften& editor)
{
    Stellen = StrAlsGanzzahl(editor.Lesen("Stellen"));
    // The field takes the width of the widest value it shows; the block grows or shrinks by the
    // difference, never below its minimum.
    const int differenz = Textbreite(Breitenmuster(Stellen)) - WertLabel.Lage.Breite;
    if (differenz != 0) {
        Breite = std::max(MinBreite, Breite + differenz);
        Resizing();
    }
    return TAusgabeElement::SetEigenschaften(editor);
}

} // namespace sim

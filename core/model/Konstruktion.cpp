#include "model/Konstruktion.h"

#include "model/Dokument.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/befehle/Anschluesse.h"
#include "model/befehle/Verbinden.h"

#include <algorithm>

namespace sim {

const std::array<const char*, 7> Baumenues = {"Werte",      "Funktionen", "Anzeigen", "Differentialrechnung",
                                              "Stochastik", "Prozeduren", "Sensoren"};

const std::array<TBaumenueEintrag, 23> Baumenue = {{
    {"Werte", "Konstante", 1, TypKonstante},
    {"Werte", "Schieberegler", 2, TypSchiebeRegler},
    {"Werte", "Zeit", 3, TypZeit},
    {"Werte", "Speicher", 4, TypSpeicher},
    {"Werte", "Record", 23, TypRecord},
    {"Funktionen", "Operator", 5, TypOperator},
    {"Funktionen", "Funktion", 6, TypFunktion},
    {"Funktionen", "Funktions-Tafel", 7, TypFunktionsTafel},
    {"Funktionen", "FunktionsGraph", 8, TypFunktionsGraph},
    {"Funktionen", "PascalFunktion", 9, TypPascalFunktion},
    {"Anzeigen", "Anzeige", 10, TypAnzeige},
    {"Anzeigen", "Tabelle", 11, TypTabelle},
    {"Anzeigen", "ZeitGraph", 12, TypZeitGraph},
    {"Anzeigen", "xyGraph", 13, TypXYGraph},
    {"Anzeigen", "BalkenGraph", 17, TypBalkenGraph},
    {"Differentialrechnung", "Differenzierer", 14, TypDifferenzierer},
    {"Differentialrechnung", "Integrierer", 15, TypIntegrierer},
    {"Stochastik", "Random", 16, TypRandom},
    {"Stochastik", "Kennwerte", 18, TypKennwerte},
    {"Prozeduren", "Gleichung", 19, TypGleichung},
    {"Prozeduren", "Aggregierer", 20, TypAggregierer},
    {"Sensoren", "CommSensor", 21, TypCommElement},
    {"Sensoren", "USBSensor", 22, TypGoIOElement},
}};

int TypVonCode(int code)
{
    for (const TBaumenueEintrag& e : Baumenue)
        if (e.Code == code) return e.Typ;
    return -1;
}

bool HoeheVeraenderbar(int typ) { return GueltigerTyp(typ) && Elementtyp(typ).HoeheVeraenderbar; }

TDruckart Druckart(const TElementBasis& block, int x, int y)
{
    const bool breite = !GueltigerTyp(block.Typ) || Elementtyp(block.Typ).BreiteVeraenderbar;
    if (x > block.Breite - 4 && breite) return TDruckart::BreiteAendern;
    if (y > block.Hoehe - 4 && HoeheVeraenderbar(block.Typ)) return TDruckart::HoeheAendern;
    return TDruckart::Verschieben;
}

void Ziehen(TBauElement& block, TDruckart art, int x, int y, int druckX, int druckY)
{
    switch (art) {
    case TDruckart::BreiteAendern:
        block.Breite = std::max(x, block.MinBreite);
        block.Resizing();
        break;
    case TDruckart::HoeheAendern:
        block.Hoehe = std::max(y, block.MinHoehe);
        block.Resizing();
        break;
    case TDruckart::Verschieben:
        // Not past the sheet's left edge or under its tool bar: a block dragged there could not be
        // reached again, neither to wire nor to delete it.
        block.Links = std::max(block.Links + x - druckX, 0);
        block.Oben = std::max(block.Oben + y - druckY, WerkzeugleisteHoehe);
        break;
    }
}

TAblage AnschlussAblegen(TDokument& dokument, TAnschluss& quelle, TAnschluss& ziel)
{
    TBauElement& block = quelle.Block();
    const int nummer = quelle.Nummer;
    const TElementTyp* typ = GueltigerTyp(block.Typ) ? &Elementtyp(block.Typ) : nullptr;
    const auto ausfuehren = [&dokument](std::unique_ptr<TBefehl> befehl, TAblage ablage) {
        return dokument.Ausfuehren(std::move(befehl)) ? ablage : TAblage::Nichts;
    };
    if (&quelle == &ziel) {
        if (quelle.IstEingang()) {
            const bool offen = static_cast<TEingang&>(quelle).Offen();
            if (typ && typ->EingaengeWachsen && nummer > 1 && offen)
                return ausfuehren(std::make_unique<TAnschlussEntfernen>(block, true, nummer), TAblage::EingangEntfernt);
            if (offen) return TAblage::Nichts;
            return ausfuehren(std::make_unique<TTrennen>(block, nummer), TAblage::Getrennt);
        }
        if (typ && typ->AusgaengeEntfernbar && nummer >= 3 && static_cast<TAusgang&>(quelle).Ziele().empty())
            return ausfuehren(std::make_unique<TAnschlussEntfernen>(block, false, nummer), TAblage::AusgangEntfernt);
        return TAblage::Nichts;
    }
    if (quelle.IstEingang() == ziel.IstEingang()) return TAblage::Nichts;
    auto& eingang = static_cast<TEingang&>(quelle.IstEingang() ? quelle : ziel);
    auto& ausgang = static_cast<TAusgang&>(quelle.IstEingang() ? ziel : quelle);
    return ausfuehren(std::make_unique<TVerbinden>(eingang.Block(), eingang.Nummer, ausgang), TAblage::Verbunden);
}

} // namespace sim

#include "model/Konstruktion.h"

#include "base/Fehler.h"
#include "base/Globale.h"
#include "model/Blockfabrik.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"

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

TBauElement& BlockAnlegen(TSchaltung& schaltung, int typ, int x, int y)
{
    TBauElement& neu = schaltung.Hinzufuegen(BlockErzeugen(typ, x, y, schaltung.NeuerBezeichner(typ)));
    Global().Geaendert = true;
    return neu;
}

bool HoeheVeraenderbar(int typ)
{
    return typ == TypFunktion || typ == TypPascalFunktion || typ == TypFunktionsTafel || typ == TypKonstante ||
           typ == TypRecord;
}

TDruckart Druckart(const TElementBasis& block, int x, int y)
{
    if (x > block.Breite - 4 && block.Typ != TypEcke) return TDruckart::BreiteAendern;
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

TAblage AnschlussAblegen(TAnschluss& quelle, TAnschluss& ziel)
{
    TBauElement& block = quelle.Block();
    const int nummer = quelle.Nummer;
    if (&quelle == &ziel) {
        if (quelle.IstEingang()) {
            const bool offen = static_cast<TEingang&>(quelle).Offen();
            if ((block.Typ == TypFunktion || block.Typ == TypPascalFunktion) && nummer > 1 && offen) {
                block.EingangEntfernen(nummer);
                return TAblage::EingangEntfernt;
            }
            if (offen) return TAblage::Nichts;
            block.Trennen(nummer);
            block.EingangGetrennt(nummer);
            return TAblage::Getrennt;
        }
        if (block.Typ == TypAggregierer && nummer >= 3 && static_cast<TAusgang&>(quelle).Ziele().empty()) {
            block.AusgangEntfernen(nummer);
            return TAblage::AusgangEntfernt;
        }
        return TAblage::Nichts;
    }
    if (quelle.IstEingang() == ziel.IstEingang()) return TAblage::Nichts;
    auto& eingang = static_cast<TEingang&>(quelle.IstEingang() ? quelle : ziel);
    auto& ausgang = static_cast<TAusgang&>(quelle.IstEingang() ? ziel : quelle);
    eingang.Block().Verbinden(eingang.Nummer, &ausgang);
    return TAblage::Verbunden;
}

} // namespace sim

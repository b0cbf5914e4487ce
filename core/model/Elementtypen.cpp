#include "model/Elementtypen.h"

#include "base/Fehler.h"

#include <array>

namespace sim {

namespace {

constexpr std::array<TElementTyp, AnzahlTypen> tabelle{{
    {TypEcke, "Ecke", "TEcke", 1, 1},
    {TypKonstante, "Konstante", "TKonstante", 0, 1},
    {TypOperator, "Operator", "TOperator", 2, 1},
    {TypFunktion, "Funktion", "TFunktion", 1, 1},
    {TypZeit, "Zeit", "TZeit", 0, 1},
    {TypSpeicher, "Speicher", "TSpeicher", 2, 1},
    {TypIntegrierer, "Integrierer", "TIntegrierer", 2, 1},
    {TypDifferenzierer, "Differenzierer", "TDifferenzierer", 1, 1},
    {TypZeitGraph, "ZeitGraph", "TZeitGraph", 1, 0},
    {TypXYGraph, "XYGraph", "TXYGraph", 2, 0},
    {TypTabelle, "Tabelle", "TTabelle", 1, 0},
    {TypFunktionsGraph, "FunktionsGraph", "TFunktionsGraph", 1, 1},
    {TypRandom, "Random", "TRandom", 0, 1},
    {TypSchiebeRegler, "Schieberegler", "TSchiebeRegler", 0, 1},
    {TypFunktionsTafel, "FunktionsTafel", "TTafel", 1, 1},
    {TypGleichung, "Gleichung", "TGleichung", 2, 1},
    {TypCommElement, "CommElement", "TCommElement", 0, 1},
    {TypGoIOElement, "GoIOElement", "TGoIOElement", 0, 1},
    {TypAnzeige, "Anzeige", "TAnzeige", 1, 0},
    {TypAggregierer, "Aggregierer", "TAggregierer", 1, 2},
    {TypBalkenGraph, "BalkenGraph", "TBalkenGraph", 1, 0},
    {TypPascalFunktion, "PascalFunktion", "TPascalFunktion", 1, 1},
    {TypKennwerte, "Kennwerte", "TKennwerte", 1, 1},
    {TypRecord, "Record", "TRecord", 0, 0},
}};

} // namespace

bool GueltigerTyp(int typ) { return typ >= 0 && typ < AnzahlTypen; }

const TElementTyp& Elementtyp(int typ)
{
    if (!GueltigerTyp(typ)) throw EFehler("Unbekannter Elementtyp " + std::to_string(typ));
    return tabelle[static_cast<std::size_t>(typ)];
}

std::string Typname(int typ) { return Elementtyp(typ).Typname; }
std::string XmlName(int typ) { return Elementtyp(typ).Typname; }
char Kennbuchstabe(int typ) { return Elementtyp(typ).Typname[0]; }

int TypVonName(const std::string& name)
{
    for (const auto& t : tabelle)
        if (name == t.Typname) return t.Typ;
    return -1;
}

} // namespace sim

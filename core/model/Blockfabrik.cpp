#include "model/Blockfabrik.h"

#include "base/Fehler.h"
#include "model/Element.h"
#include "model/Elementtypen.h"

#include <array>

namespace sim {

namespace {

std::array<TBlockErzeuger, AnzahlTypen>& Erzeuger()
{
    static std::array<TBlockErzeuger, AnzahlTypen> tabelle{};
    return tabelle;
}

} // namespace

void BlocktypEintragen(int typ, TBlockErzeuger erzeuger)
{
    if (!GueltigerTyp(typ)) throw EFehler("Unbekannter Elementtyp " + std::to_string(typ));
    Erzeuger()[static_cast<std::size_t>(typ)] = erzeuger;
}

bool BlocktypBekannt(int typ) { return GueltigerTyp(typ) && Erzeuger()[static_cast<std::size_t>(typ)] != nullptr; }

std::unique_ptr<TBauElement> BlockErzeugen(int typ, int x, int y, const std::string& bezeichner)
{
    if (!BlocktypBekannt(typ)) throw EFehler("Unbekannter Elementtyp " + std::to_string(typ));
    return Erzeuger()[static_cast<std::size_t>(typ)](x, y, bezeichner);
}

} // namespace sim

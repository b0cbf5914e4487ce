#pragma once
// The constant block: a value, or a list of values separated by ";" that a series of runs goes
// through. Its value is also written into the circuit's constant table, where formulas read it by
// name.

#include "model/Element.h"
#include "model/Schaltung.h"

#include <string>
#include <vector>

namespace sim {

class TKonstante : public TEditierbaresElement, public TWertreihe {
public:
    // The longest value list: a series of runs far longer than anyone waits for.
    static constexpr int MaxWerte = 10000;

    TKonstante(int x, int y, const std::string& bezeichner);

    std::vector<std::string> WertListe;   // the memo's expressions, empty pieces dropped
    int WertIndex = 0;                    // the entry in use
    int KonstantenSlot = -1;              // the slot in the constant table

    // On a fresh start splits the memo text anew; evaluates the entry in use, makes it the output
    // and writes it into the constant table (0 there when it is not defined).
    void Init() override;
    // The entry in use evaluated as Init does; the memo split anew only when its list is not the
    // one in use (never read, or edited since), so that the listing keeps a series' position.
    void FuerListeVorbereiten() override;
    // A constant is the same at every step.
    bool CanRandomAccess(int n) override;

    bool NaechsterWert() override;
    // Splits the memo text at ";" into WertListe (empty pieces dropped) and selects entry 0; more
    // than MaxWerte values raise EFehler.
    void WertlisteVorbereiten() override;
    int AnzahlWerte() const override { return static_cast<int>(WertListe.size()); }
    std::string Beschriftung() const override; // "K1 = 2"

private:
    std::vector<std::string> Wertliste() const;        // the memo split at ";"
    void WertBerechnen();                              // the entry in use into A[1] and the table
};

} // namespace sim

#pragma once
// The table block: writes its input into its column of the main table during a run, every n-th
// step within tMin..tMax, one set of columns per run of a sweep.

#include "model/Element.h"

namespace sim {

class THaupttabelle;

class TTabelle : public TAusgabeElement {
public:
    TTabelle(int x, int y, const std::string& bezeichner);
    ~TTabelle() override;

    // Its column in the main table (2 for the first table block, 3 for the second, ...): the
    // number the circuit gives table blocks in circuit order (TSchaltung::Nummerieren).
    int ErsteSpalte() const { return Anzeigenummer; }
    int Spalte = 2;                                   // the column written in the current run

    void Init() override;
    void Clock() override;
    void Ausgeben(TGleichungsListe& liste) override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void Umbenannt(const std::string& alt) override;
    void Eingefuegt() override;
    void Entnommen() override;

private:
    // The cell text of a value: the last one is remembered, so a column that keeps its value (a
    // constant, a state at rest) is formatted once.
    const std::string& Zelltext(long double wert);

    long double merkWert_ = 0;
    int merkStellen_ = -1;                            // none remembered yet
    std::string merkText_;
    THaupttabelle* tabelle_ = nullptr;                // the document's, bound at Init
};

// Enters the table block into the block factory.
void TabellenBlocktypEintragen();

} // namespace sim

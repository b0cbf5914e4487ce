#pragma once
// The graph blocks: a common base that links a block to a graphics window by caption and plots
// points into its picture, the time graph (input over simulated time) and the xy graph (input 2
// over input 1). The bar graph is in BalkenGraph.h.

#include "model/Element.h"
#include "model/Schaltung.h"

#include <string>

namespace sim {

class TGrafik;
class TGrafikFenster;

class TDisplay : public TAusgabeElement, public TKurvenbeschriftung {
public:
    TDisplay(int typ, int eingaenge, int x, int y, const std::string& bezeichner);

    TGrafik* Grafik = nullptr;         // the plot of the linked window (resolved by caption)
    TFarbe GraphFarbe = 0;             // FarbLabel: the colour of the graph
    std::string GrafikName;            // GrafikLabel: the caption of the linked window
    int LetztesX = 0, LetztesY = 0;
    bool LetzterImBild = false;
    bool GraphVerbinden = true;

    // Draws into `fenster` from now on.
    virtual void Verknuepfen(TGrafikFenster& fenster);
    // Finds the window named by GrafikName (the built-in window of the kind when there is none).
    void GrafikSuchen();

    void Init() override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void KurveBeschriften(const std::vector<std::string>& beschriftungen) override;
    void Eingefuegt() override;
    void Entnommen() override;
    bool HatFarbwahl() const override { return true; }
    TFarbe Farbwahl() const override { return GraphFarbe; }
    void FarbwahlSetzen(TFarbe farbe) override { GraphFarbe = farbe; }

    // FarbLabel and GrafikLabel, relative to the block.
    struct TRechteck {
        int Links, Oben, Breite, Hoehe;
    };
    TRechteck FarbLabel() const { return {Breite - 15, Hoehe - 15, 10, 10}; }
    TRechteck GrafikLabel() const { return {10, Hoehe - 30, Breite - 20, 12}; }

protected:
    // Plots the point (x, y): a line from the last point when both lie in the plot and the graph
    // is connected, a disc otherwise; a point outside interrupts the curve. What lies outside is
    // kept in the plot's record all the same, for a redraw at ranges that show it.
    void Punkt(long double x, long double y);
    // The first point of a run and the pen width of the graphs.
    void Anfangspunkt(long double x, long double y);
    // The pen width of the document's graphs.
    int Strichstaerke() const;

private:
    int strichstaerke_ = 2;
    long double letztesXWert_ = 0, letztesYWert_ = 0;   // the real point at LetztesX, LetztesY
    bool hatPunkt_ = false;                             // a run placed that point
    // The point plotted before, inside the plot area or not, and its pixel.
    long double vorherX_ = 0, vorherY_ = 0;
    int vorherPx_ = 0, vorherPy_ = 0;
    void Vorher(long double x, long double y, int px, int py) { vorherX_ = x, vorherY_ = y, vorherPx_ = px, vorherPy_ = py; }
};

class TZeitGraph : public TDisplay {
public:
    TZeitGraph(int x, int y, const std::string& bezeichner);
    void Init() override;
    void Clock() override;
    void Ausgeben(TGleichungsListe& liste) override; // "Z1 = Graph(t,term(t))"
};

class TXYGraph : public TDisplay {
public:
    TXYGraph(int x, int y, const std::string& bezeichner);
    void Init() override;
    void Clock() override;
    void Ausgeben(TGleichungsListe& liste) override; // "X1 = Graph(term1(t), term2(t))"
};

// Enters the graph blocks into the block factory.
void GraphbloeckeEintragen();

} // namespace sim

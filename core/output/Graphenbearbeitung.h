#pragma once
// The graph editor as the blocks reach it: a part of the document that knows the window (set by
// the app) and the function-graph block whose data it shows, forgotten when the block leaves the
// circuit.

#include "model/Schaltung.h"
#include "model/Teile.h"

#include <string>

namespace sim {

class TFunktionsGraph;

// The editor window; the app's TGraphenFormular implements it.
class TGraphenFenster {
public:
    virtual ~TGraphenFenster() = default;
    // Shows the data file `datei` for `block`, whose "Übernehmen" then takes the samples.
    virtual void GraphBearbeiten(TFunktionsGraph& block, const std::string& datei) = 0;
};

class TGraphenBearbeitung : public TTeil, public TSchaltungsbeobachter {
public:
    // It lives as long as the circuit, so it never needs to stop observing it.
    explicit TGraphenBearbeitung(TSchaltung& schaltung) { schaltung.Beobachten(this); }
    void ElementWirdEntfernt(TBauElement& block) override;

    TGraphenFenster* Fenster = nullptr;          // none in tests and the headless runner
    TFunktionsGraph* AktuellerGraph = nullptr;   // the block the editor was opened for
};
TGraphenBearbeitung& GraphenBearbeitung(TSchaltung& schaltung);

} // namespace sim

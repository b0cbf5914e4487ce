#pragma once
// What the circuit, the run loop and the model file need of the main window, done with Qt: the run
// fields, the check boxes, the progress bar, message processing, sleeping and the clock.

#include "common/QtZahlenfeld.h"
#include "model/Simulationslauf.h"
#include "persistence/Modelldatei.h"

#include <QTimer>

#include <chrono>

namespace simapp {

class THauptFormular;

class TQtLaufUmgebung : public sim::TLaufUmgebung, public sim::TModellUmgebung {
public:
    explicit TQtLaufUmgebung(THauptFormular& formular);

    // TSchaltungsUmgebung
    sim::TZahlenfeld& deltaTEdit() override { return deltaT_; }
    sim::TZahlenfeld& TAnfangEdit() override { return tAnfang_; }
    sim::TZahlenfeld& TEndeEdit() override { return tEnde_; }
    bool GrafikNeuCB() const override;
    bool DebugCB() const override;
    void Meldung(const std::string& text) override;
    void TitelAktualisieren() override;
    void TabsAktualisiert() override;
    void AllesGeloescht() override;
    void HaupttabelleSpalten(int anzahl) override;
    void GrafikenLoeschen() override;
    void ElementWirdEntfernt(sim::TBauElement& block) override;

    // TLaufUmgebung
    void NachrichtenVerarbeiten() override;
    void NachrichtenAbwarten() override;
    void Schlafen(int millisekunden) override;
    std::int64_t Uhr() override;
    sim::TZahlenfeld& DebugAbEdit() override { return debugAb_; }
    bool SekundenCB() const override;
    void FortschrittSetzen(int prozent) override;
    void PascalAusgabeLoeschen() override;
    void PascalZeileAnhaengen(const std::string& zeile) override;
    void DezimalpunktSetzen() override;
    void TabelleKopfzeilenAnwenden() override;
    void GrafikBilderSpeichern() override;

    // TModellUmgebung
    sim::TLaufEinstellungen Einstellungen() const override;
    void EinstellungenSetzen(const sim::TLaufEinstellungen& einstellungen) override;
    void SchriftGroesseGesetzt() override;
    void GrafikFensterGeladen() override;
    void ModellGeladen() override;

private:
    THauptFormular& formular_;
    TQtZahlenfeld deltaT_, tAnfang_, tEnde_, debugAb_;
    QTimer wecker_; // bounds the blocking wait of the single-step mode
    std::chrono::steady_clock::time_point letzteNachrichten_{};
};

} // namespace simapp

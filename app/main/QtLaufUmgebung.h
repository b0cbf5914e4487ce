#pragma once
// What the run loop and the model file need of the main window, done with Qt: the progress bar,
// the "Pascal-Ausgabe" memo, message processing, sleeping, the clock, and the windows' hooks of
// the model file.

#include "model/Simulationslauf.h"
#include "persistence/Modelldatei.h"

#include <QTimer>

#include <chrono>

namespace simapp {

class THauptFormular;

class TQtLaufUmgebung : public sim::TLaufUmgebung, public sim::TModellUmgebung {
public:
    explicit TQtLaufUmgebung(THauptFormular& formular);

    // TEreignisse
    void NachrichtenVerarbeiten() override;
    void NachrichtenAbwarten() override;
    void Schlafen(int millisekunden) override;
    std::int64_t Uhr() override;

    // TLaufUmgebung
    void FortschrittSetzen(int prozent) override;
    void PascalAusgabeLoeschen() override;
    void PascalZeileAnhaengen(const std::string& zeile) override;
    void DezimalpunktSetzen() override;
    void TabelleKopfzeilenAnwenden() override;
    void GrafikBilderSpeichern() override;

    // TModellUmgebung
    void SchriftGroesseGesetzt() override;
    void GrafikFensterGeladen() override;
    void ModellGeladen() override;

private:
    THauptFormular& formular_;
    QTimer wecker_; // bounds the blocking wait of the single-step mode
    std::chrono::steady_clock::time_point letzteNachrichten_{};
};

} // namespace simapp

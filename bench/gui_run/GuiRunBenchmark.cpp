// The damped oscillator x'' = -k x - d v (k = 4, d = 0.1, x(0) = 1) with a time graph of x, 10^6
// steps of 1e-5: run from the main window on the offscreen platform (drawing into the graphics
// window, processing messages every 100 steps) and headless through the same run loop, whose time
// graph has no picture. Prints ns per step of both and their ratio; the final x must agree.

#include "Blocktypen.h"
#include "main/Ansichten.h"
#include "main/HauptFormular.h"
#include "main/Laufleiste.h"
#include "Stapellauf.h"
#include "base/Massstab.h"
#include "common/Modellbau.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"
#include "output/Grafikfenster.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>

namespace {

constexpr int Wiederholungen = 3; // the fastest counts: the machine is shared

// The headless surroundings; "Grafik immer neu" clears the time graph's window as the main window does.
class TOhneFensterMitGrafik : public sim::TOhneFenster, public sim::TSchaltungsbeobachter {
public:
    explicit TOhneFensterMitGrafik(sim::TSchaltung& schaltung) : sim::TOhneFenster(std::cerr), schaltung_(schaltung) {}
    void GrafikenLoeschen() override { sim::Fensterliste(schaltung_).AlleNeuZeichnen(); }

private:
    sim::TSchaltung& schaltung_;
};

double Sekunden(const std::function<void()>& f)
{
    double best = 1e300;
    for (int i = 0; i < Wiederholungen; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sim::AlleBlocktypenEintragen();

    long double xFenster = 0, xOhne = 0;
    double fenster = 0, ohne = 0;
    {
        simapp::THauptFormular haupt;
        haupt.resize(1000, 700);
        haupt.show();
        sim::TBauElement& x = bench::Oszillator(haupt.Schaltung(), sim::TypZeitGraph, "Z1");
        haupt.Laufleiste().deltaTEdit->setText("0.00001");
        haupt.Ansichten().PageControl1->setCurrentWidget(haupt.Ansichten().ZeitGrafikTS);
        app.processEvents();
        fenster = Sekunden([&] { haupt.Laufleiste().StartButton->click(); });
        xFenster = x.A[1];
    }
    {
        // The window list without forms: the time graph finds its window, which has no picture.
        sim::TDokument dokument;
        sim::TSchaltung& schaltung = dokument.Schaltung();
        dokument.Laufeinstellungen().deltaT = "0.00001";
        sim::Fensterliste(schaltung).EingebauteAnlegen();
        TOhneFensterMitGrafik umgebung(schaltung);
        schaltung.Beobachten(&umgebung);
        sim::TSimulationslauf lauf(schaltung, umgebung);
        sim::TBauElement& x = bench::Oszillator(schaltung, sim::TypZeitGraph, "Z1");
        ohne = Sekunden([&] { lauf.Starten(); });
        xOhne = x.A[1];
        schaltung.NichtMehrBeobachten(&umgebung);
    }
    const double schritte = 1e6;
    std::printf("gui_run: damped oscillator with a time graph, 10^6 steps\n");
    std::printf("  main window (offscreen): %8.1f ns/step\n", fenster / schritte * 1e9);
    std::printf("  headless:                %8.1f ns/step\n", ohne / schritte * 1e9);
    std::printf("  ratio window/headless:   %8.2f (target at most 1.5)\n", fenster / ohne);
    if (xFenster != xOhne || xFenster == 0) {
        std::printf("  FAILED: final x differs: %.18Lg against %.18Lg\n", xFenster, xOhne);
        return 1;
    }
    std::printf("  final x = %.15Lg in both\n", xFenster);
    return 0;
}

// The damped oscillator x'' = -k x - d v (k = 4, d = 0.1, x(0) = 1) with a time graph of x, 10^6
// steps of 1e-5: run from the main window on the offscreen platform (drawing into the graphics
// window, processing messages every 100 steps) and headless through the same run loop, whose time
// graph has no picture. Prints ns per step of both and their ratio; the final x must agree.

#include "Blocktypen.h"
#include "HauptFormular.h"
#include "base/Globale.h"
#include "model/Blockfabrik.h"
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

namespace {

constexpr int Wiederholungen = 3; // the fastest counts: the machine is shared

sim::TBauElement& Block(sim::TSchaltung& s, int typ, const std::string& name, const std::string& text = {})
{
    auto block = sim::BlockErzeugen(typ, 0, 0, name);
    if (auto* e = dynamic_cast<sim::TEditierbaresElement*>(block.get()); e && !text.empty()) e->Memo.Text = text;
    return s.Hinzufuegen(std::move(block));
}

void Verbinde(sim::TBauElement& von, sim::TBauElement& nach, int eingang) { nach.Verbinden(eingang, von.Ausgaenge[1].get()); }

// Builds the oscillator; returns the integrator x.
sim::TBauElement& Oszillator(sim::TSchaltung& s)
{
    Block(s, sim::TypKonstante, "k", "4");
    Block(s, sim::TypKonstante, "d", "0.1");
    auto& x0 = Block(s, sim::TypKonstante, "x0", "1");
    auto& f = Block(s, sim::TypFunktion, "F1", "-k*x-d*v");
    f.NeuerEingang();
    auto& v = Block(s, sim::TypIntegrierer, "v");
    auto& x = Block(s, sim::TypIntegrierer, "x");
    auto& graph = Block(s, sim::TypZeitGraph, "Z1");
    Verbinde(x, f, 1);
    Verbinde(v, f, 2);
    Verbinde(f, v, 1);
    Verbinde(v, x, 1);
    Verbinde(x0, x, 2);
    Verbinde(x, graph, 1);
    return x;
}

class TFeld : public sim::TZahlenfeld {
public:
    TFeld(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    std::string Name() const override { return name_; }
    std::string Text() const override { return text_; }
    std::string FensterTitel() const override { return {}; }
    void FokusSetzen() override {}

private:
    std::string name_, text_;
};

// The run loop's surroundings without a window.
class TOhneFenster : public sim::TLaufUmgebung {
public:
    TFeld deltaT{"deltaTEdit", "0.00001"}, tAnfang{"TAnfangEdit", "0"}, tEnde{"TEndeEdit", "10"}, debugAb{"DebugAbEdit", "0"};
    sim::TZahlenfeld& deltaTEdit() override { return deltaT; }
    sim::TZahlenfeld& TAnfangEdit() override { return tAnfang; }
    sim::TZahlenfeld& TEndeEdit() override { return tEnde; }
    bool GrafikNeuCB() const override { return true; }
    bool DebugCB() const override { return false; }
    void Meldung(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void TitelAktualisieren() override {}
    void TabsAktualisiert() override {}
    void AllesGeloescht() override {}
    void GrafikenLoeschen() override { sim::Fensterliste().AlleNeuZeichnen(); }
    void NachrichtenVerarbeiten() override {}
    void Schlafen(int) override {}
    std::int64_t Uhr() override { return 0; }
    sim::TZahlenfeld& DebugAbEdit() override { return debugAb; }
    bool SekundenCB() const override { return false; }
    void FortschrittSetzen(int) override {}
    void PascalAusgabeLoeschen() override {}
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
        sim::TBauElement& x = Oszillator(haupt.Schaltung());
        haupt.deltaTEdit->setText("0.00001");
        haupt.PageControl1->setCurrentWidget(haupt.ZeitGrafikTS);
        app.processEvents();
        fenster = Sekunden([&] { haupt.StartButton->click(); });
        xFenster = x.A[1];
    }
    {
        // The window list without forms: the time graph finds its window, which has no picture.
        sim::Fensterliste().EingebauteAnlegen();
        TOhneFenster umgebung;
        sim::TSchaltung schaltung(&umgebung);
        sim::TSimulationslauf lauf(schaltung, umgebung);
        sim::TBauElement& x = Oszillator(schaltung);
        ohne = Sekunden([&] { lauf.Starten(); });
        xOhne = x.A[1];
        sim::Fensterliste().Leeren();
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

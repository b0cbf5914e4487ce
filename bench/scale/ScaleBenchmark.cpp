// How the costs grow with the size of a model: the five shapes of Formen.h at 100, 1,000 and
// 10,000 blocks, built in memory and written as model-file text and read back through the model
// file reader. For each it prints
//   step      ns per block and step of a run (the run's initialisation subtracted), in memory and
//             for the model read from the file, and compiled (libgccjit; the code made once, as
//             for the later runs of a series), where the library is installed
//   load      ms to read the model-file text into an empty circuit
//   init      ms to initialise a run (a run of no steps), in memory and read from the file
//   routing   ms to route all wires after a move of a block
//   csv       ns per row that --csv adds to a headless run of the model file
// each with its growth per ten times the blocks (10 is linear, 1 constant per block), and for the
// damped oscillator the run with --csv against the run without output.
// Arguments: a shape name ("chain", "grid", "fan-out", "fan-in", "comb") and a size to measure only
// those (for a profiler), or "oscillator" for the --csv ratio alone (with a number of steps, 10^4
// unless given).

#include "Formen.h"

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "common/Modellbau.h"
#include "model/Elementtypen.h"
#include "model/Router.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "native/Nativuebersetzer.h"
#include "persistence/Modelldatei.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace sim;
namespace fs = std::filesystem;

constexpr const char* DeltaT = "0.001";

double Sekunden(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of `runden` times (the machine is shared), fewer rounds for slow ones.
double Bestzeit(int runden, const std::function<void()>& f)
{
    double best = Sekunden(f);
    for (int r = 1; r < runden && best < 0.5; ++r) best = std::min(best, Sekunden(f));
    return best;
}

// A run of `schritte` steps of deltaT from t = 0.
std::string Ende(long long schritte) { return std::to_string((static_cast<double>(schritte) + 0.5) * 0.001); }

// The surroundings of a run without a window that the model file can also write and read.
class TUmgebung : public TOhneFenster, public TModellUmgebung {
public:
    TUmgebung() : TOhneFenster(std::cerr) {}
};

// A document whose messages go to `u`, with the bench's step width.
class TBenchDokument : public TDokument {
public:
    explicit TBenchDokument(TUmgebung& u)
    {
        Schaltung().MeldungenSetzen(&u);
        Laufeinstellungen().deltaT = DeltaT;
    }
};

struct TLaufzeiten {
    double schrittNs = 0, initMs = 0;
};

// ns per block and step, and the ms of a run of no steps. The steps grow until they take a few
// tenths of a second and more than the initialisation (which is subtracted).
TLaufzeiten Laufzeiten(TDokument& d, TUmgebung& u, TUebersetzer* uebersetzer = nullptr)
{
    TSchaltung& s = d.Schaltung();
    TSimulationslauf lauf(s, u);
    lauf.UebersetzerSetzen(uebersetzer);
    TLaufzeiten z;
    d.Laufeinstellungen().tEnde = "0";
    const double init = Bestzeit(5, [&] { lauf.Starten(); });
    z.initMs = init * 1e3;
    long long schritte = 4;
    double zeit = 0;
    for (;;) {
        d.Laufeinstellungen().tEnde = Ende(schritte);
        zeit = Bestzeit(3, [&] { lauf.Starten(); });
        if ((zeit - init > 0.2 && zeit - init > init) || schritte >= 1000000 || zeit > 20) break;
        schritte *= zeit - init > 0.05 ? 2 : 8;
    }
    if (s.Lauf.AnzahlSchritte != schritte) std::printf("(ran %d steps instead of %lld)\n", s.Lauf.AnzahlSchritte, schritte);
    z.schrittNs = std::max(0.0, zeit - init) * 1e9 / static_cast<double>(schritte) / s.Anzahl();
    return z;
}

double RoutingMs(TSchaltung& s)
{
    TBauElement& bewegt = s.Element(s.Anzahl() / 2);
    int schritt = 0;
    return Bestzeit(5, [&] {
               bewegt.Links += (++schritt % 2) ? 7 : -7;
               VerbindungenZeichnen(s, 30);
           }) *
           1e3;
}

// A file of its own in the temporary folder, removed at the end.
class TDatei {
public:
    explicit TDatei(const std::string& endung)
        : pfad_(fs::temp_directory_path() / ("bench_scale_" + std::to_string(getpid()) + endung))
    {
    }
    ~TDatei()
    {
        std::error_code f;
        fs::remove(pfad_, f);
    }
    std::string Name() const { return pfad_.string(); }

private:
    fs::path pfad_;
};

// What --csv adds per row to a headless run of the model file; negative when it stays within the
// noise of a run that takes long without it (the steps or the final print).
double CsvNsProZeile(const std::string& modell)
{
    const TDatei csv(".csv");
    std::ostringstream aus, fehler;
    long long zeilen = 2;
    double ohne = 0, mit = 0;
    for (;;) {
        // The row count is the model's step count: rewrite the file's tEnde.
        const auto laufen = [&](bool mitCsv) {
            std::vector<std::string> argumente{"--batch", modell};
            if (mitCsv) argumente.insert(argumente.end(), {"--csv", csv.Name()});
            aus.str({});
            if (Stapellauf(argumente, aus, fehler) != 0) std::printf("the headless run failed: %s\n", fehler.str().c_str());
        };
        {
            TUmgebung u;
            TBenchDokument d(u);
            Laden(modell, d, u);
            d.Laufeinstellungen().tEnde = Ende(zeilen);
            Speichern(modell, d, u);
        }
        ohne = Bestzeit(3, [&] { laufen(false); });
        mit = Bestzeit(3, [&] { laufen(true); });
        if (mit - ohne > std::max(0.05, ohne / 4)) return (mit - ohne) * 1e9 / static_cast<double>(zeilen);
        if (zeilen >= 100000 || mit * 8 > 20) return -1;
        zeilen *= 8;
    }
}

struct TMessung {
    int bloecke = 0;
    double schritt = 0, schrittDatei = 0, schrittUebersetzt = -1, laden = 0, init = 0, initDatei = 0, routing = 0, csv = 0;
};

TMessung Messen(bench::TForm form, int groesse)
{
    TMessung m;
    TUmgebung u;
    TBenchDokument d(u);
    TSchaltung& s = d.Schaltung();
    bench::Bauen(s, form, groesse);
    m.bloecke = s.Anzahl();
    const TLaufzeiten speicher = Laufzeiten(d, u);
    m.schritt = speicher.schrittNs;
    m.init = speicher.initMs;
    if (nativ::TNativuebersetzer::Verfuegbar()) {
        nativ::TNativuebersetzer uebersetzer(nativ::TNativuebersetzer::TWann::Immer);
        m.schrittUebersetzt = Laufzeiten(d, u, &uebersetzer).schrittNs;
    }
    m.routing = RoutingMs(s);

    d.Laufeinstellungen().tEnde = Ende(10);
    const std::string text = ModellText(d, u);
    {
        TUmgebung ug;
        m.laden = Bestzeit(3, [&] {
                      TBenchDokument geladen(ug);
                      ModellLesen(text, "scale.SML", geladen, ug);
                  }) *
                  1e3;
        TBenchDokument geladen(ug);
        ModellLesen(text, "scale.SML", geladen, ug);
        const TLaufzeiten datei = Laufzeiten(geladen, ug);
        m.schrittDatei = datei.schrittNs;
        m.initDatei = datei.initMs;
    }
    const TDatei modell(".SML");
    std::ofstream(modell.Name(), std::ios::binary) << text;
    m.csv = CsvNsProZeile(modell.Name());
    return m;
}

std::string MitWachstum(double wert, double vorher, const char* format)
{
    if (wert < 0) return "     (noise)";
    char text[64];
    std::snprintf(text, sizeof text, format, wert);
    std::string s = text;
    if (vorher > 0 && wert > 0) {
        std::snprintf(text, sizeof text, " x%-5.1f", wert / vorher);
        s += text;
    } else {
        s += "       ";
    }
    return s;
}

// The damped oscillator headless over `schritte` steps, without output and with --csv (seconds).
struct TOszillatorlauf {
    double ohne, mit;
};
TOszillatorlauf OszillatorLauf(int schritte)
{
    TUmgebung u;
    TBenchDokument d(u);
    d.Laufeinstellungen().tEnde = std::to_string(schritte / 1000.0);
    bench::Oszillator(d.Schaltung(), TypAnzeige, "A1");
    const TDatei modell(".SML"), csv(".csv");
    Speichern(modell.Name(), d, u);
    std::ostringstream aus, fehler;
    const double ohne = Bestzeit(5, [&] { Stapellauf({"--batch", modell.Name()}, aus, fehler); });
    const double mit = Bestzeit(5, [&] { Stapellauf({"--batch", modell.Name(), "--csv", csv.Name()}, aus, fehler); });
    return {ohne, mit};
}

// The ratio of --csv to no output; for the usual 10^4 steps also what the file costs per run (it
// is written beside its target, flushed to the disk and renamed) and a row against a step, from
// runs of one step and of 10^6 steps.
void Oszillator(int schritte)
{
    const TOszillatorlauf lauf = OszillatorLauf(schritte);
    std::printf("damped oscillator, %d steps headless: %.2f ms, with --csv %.2f ms: ratio %.2f (target <= 3%s)\n", schritte,
                lauf.ohne * 1e3, lauf.mit * 1e3, lauf.mit / lauf.ohne, lauf.mit / lauf.ohne <= 3 ? "" : ", MISSED");
    if (schritte != 10000) return;
    const TOszillatorlauf kurz = OszillatorLauf(1), lang = OszillatorLauf(1000000);
    const double datei = std::max(0.0, kurz.mit - kurz.ohne);
    std::printf("  of which the file %.2f ms per run; a row %.0f ns against a step of %.0f ns (10^6 steps: ratio %.2f)\n",
                datei * 1e3, (lang.mit - lang.ohne - datei) * 1e3, lang.ohne * 1e3, lang.mit / lang.ohne);
}

} // namespace

int main(int argc, char** argv)
{
    AlleBlocktypenEintragen();
    const std::string nurForm = argc > 1 ? argv[1] : "";
    const int nurGroesse = argc > 2 ? std::atoi(argv[2]) : 0;
    std::printf("Costs by model size (best of a few; growth per ten times the blocks after each value):\n");
    std::printf("%-13s %6s %-22s %-22s %-22s %-22s %-22s %-22s %-22s %-22s\n", "shape", "blocks", "step ns/block", "  from file",
                "  compiled", "load ms", "init ms", "  from file", "routing ms", "csv ns/row");
    for (const bench::TForm form :
         {bench::TForm::Kette, bench::TForm::Gitter, bench::TForm::FaecherAus, bench::TForm::FaecherEin, bench::TForm::Kamm}) {
        const std::string name = bench::Name(form);
        if (!nurForm.empty() && name.rfind(nurForm, 0) != 0) continue;
        TMessung vorher;
        for (const int groesse : {100, 1000, 10000}) {
            if (nurGroesse != 0 && groesse != nurGroesse) continue;
            const TMessung m = Messen(form, groesse);
            std::printf("%-13s %6d %-22s %-22s %-22s %-22s %-22s %-22s %-22s %-22s\n", name.c_str(), m.bloecke,
                        MitWachstum(m.schritt, vorher.schritt, "%10.1f").c_str(),
                        MitWachstum(m.schrittDatei, vorher.schrittDatei, "%10.1f").c_str(),
                        m.schrittUebersetzt < 0 ? "    (no libgccjit)    " : MitWachstum(m.schrittUebersetzt, vorher.schrittUebersetzt, "%10.1f").c_str(),
                        MitWachstum(m.laden, vorher.laden, "%10.2f").c_str(), MitWachstum(m.init, vorher.init, "%10.2f").c_str(),
                        MitWachstum(m.initDatei, vorher.initDatei, "%10.2f").c_str(),
                        MitWachstum(m.routing, vorher.routing, "%10.2f").c_str(), MitWachstum(m.csv, vorher.csv, "%10.0f").c_str());
            std::fflush(stdout);
            vorher = m;
        }
    }
    if (nurForm.empty() || nurForm == "oscillator") Oszillator(nurGroesse > 0 ? nurGroesse : 10000);
    return 0;
}

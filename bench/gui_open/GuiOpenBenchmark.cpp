// Opening a model file in the main window on the offscreen platform, as "öffnen" does it (reading,
// the sheet's block widgets, the wires, the view tabs), until the window has painted it, for the
// shapes of bench_scale at 1,000 and 10,000 blocks; against reading the same file headless in the
// same run. Prints ms of both, the growth per ten times the blocks and the target (10,000 blocks
// in at most 1 s). Then, in the opened model, a keystroke into a block's memo (the edit, the wires
// rerouted, the paint) and a page of scrolling through the sheet from top to bottom, for what the
// user feels after the open. Fails when the window's circuit differs from the file's.
// Arguments: a shape name and a size to measure only those (for a profiler).

#include "Blocktypen.h"
#include "Formen.h"
#include "Stapellauf.h"
#include "main/Dateibefehle.h"
#include "main/HauptFormular.h"
#include "model/Dokument.h"
#include "model/Element.h"
#include "model/Elementtypen.h"
#include "persistence/Modelldatei.h"
#include "sheet/BlockWidgets.h"
#include "sheet/Konstruktionsblatt.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

double Sekunden(const std::function<void()>& f)
{
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class TUmgebung : public sim::TOhneFenster, public sim::TModellUmgebung {
public:
    TUmgebung() : sim::TOhneFenster(std::cerr) {}
};

// The circuit's part of a model-file text (the window adds its windows and settings).
std::string Schaltungsteil(const std::string& text)
{
    const std::size_t anfang = text.find("<Schaltung"), ende = text.find("</Schaltung>");
    return anfang == std::string::npos || ende == std::string::npos ? text : text.substr(anfang, ende - anfang);
}

// The shape as model-file text.
std::string Modelltext(bench::TForm form, int bloecke)
{
    TUmgebung u;
    sim::TDokument d;
    d.Schaltung().MeldungenSetzen(&u);
    bench::Bauen(d.Schaltung(), form, bloecke);
    return sim::ModellText(d, u);
}

// A keystroke into the memo of the first block with a text, scrolled into view, undone again;
// best of 3.
double Tastendruck(simapp::THauptFormular& haupt, QApplication& app)
{
    const auto& elemente = haupt.Schaltung().Elemente();
    const auto it = std::find_if(elemente.begin(), elemente.end(),
                                 [](const auto& e) { return dynamic_cast<const sim::TEditierbaresElement*>(e.get()) != nullptr; });
    if (it == elemente.end()) return 0;
    const sim::TBauElement& block = **it;
    haupt.Blatt()->ensureVisible(block.Links + block.Breite / 2, block.Oben - sim::WerkzeugleisteHoehe + block.Hoehe / 2);
    app.processEvents();
    simapp::TBlockWidget* w = haupt.Blatt()->BlockWidget(&block);
    QPlainTextEdit* memo = w ? w->findChild<QPlainTextEdit*>("Memo") : nullptr;
    if (!memo) return 0;
    double best = 1e300;
    for (int r = 0; r < 3; ++r) {
        best = std::min(best, Sekunden([&] {
                            memo->insertPlainText("1");
                            haupt.repaint();
                            app.processEvents();
                        }));
        haupt.Dokument().Rueckgaengig();
    }
    haupt.Dokument().AlsGespeichertMarkieren();
    return best;
}

// The sheet scrolled from its top to its bottom a page at a time, each page painted; per page.
double Seitenweise(simapp::THauptFormular& haupt, QApplication& app)
{
    QScrollBar* leiste = haupt.Blatt()->verticalScrollBar();
    leiste->setValue(0);
    app.processEvents();
    int seiten = 0;
    const double zeit = Sekunden([&] {
        for (; leiste->value() < leiste->maximum(); ++seiten) {
            leiste->setValue(leiste->value() + leiste->pageStep());
            haupt.repaint();
            app.processEvents();
        }
    });
    leiste->setValue(0);
    app.processEvents();
    return seiten > 0 ? zeit / seiten : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sim::AlleBlocktypenEintragen();
    simapp::AlleBlockInhalteEintragen(); // the blocks' own controls, as the program has them
    const std::string nurForm = argc > 1 ? argv[1] : "";
    const int nurGroesse = argc > 2 ? std::atoi(argv[2]) : 0;
    const fs::path datei = fs::temp_directory_path() / ("bench_gui_open_" + std::to_string(getpid()) + ".SML");

    simapp::THauptFormular haupt;
    haupt.resize(1000, 700);
    haupt.show();
    app.processEvents();

    std::printf("Opening a model in the main window (offscreen) and reading it headless, ms (best of 3):\n");
    std::printf("%-13s %6s %-22s %-22s %10s %10s\n", "shape", "blocks", "window", "headless read", "keystroke", "page");
    bool gleich = true, ziel = true;
    for (const bench::TForm form : {bench::TForm::Kette, bench::TForm::Gitter, bench::TForm::FaecherAus, bench::TForm::Kamm}) {
        const std::string name = bench::Name(form);
        if (!nurForm.empty() && name.rfind(nurForm, 0) != 0) continue;
        double fensterVorher = 0, lesenVorher = 0;
        for (const int groesse : {1000, 10000}) {
            if (nurGroesse != 0 && groesse != nurGroesse) continue;
            const std::string text = Modelltext(form, groesse);
            std::ofstream(datei, std::ios::binary) << text;
            double fenster = 1e300, lesen = 1e300;
            for (int r = 0; r < 3; ++r) {
                fenster = std::min(fenster, Sekunden([&] {
                                       haupt.Dateien().Oeffnen(QString::fromStdString(datei.string()));
                                       haupt.repaint();
                                       app.processEvents();
                                   }));
                TUmgebung u;
                sim::TDokument d;
                lesen = std::min(lesen, Sekunden([&] { sim::Laden(datei.string(), d, u); }));
            }
            const int bloecke = haupt.Schaltung().Anzahl();
            gleich = gleich && Schaltungsteil(sim::ModellText(haupt.Dokument(), haupt.Modellumgebung())) == Schaltungsteil(text);
            const auto mitWachstum = [](double ms, double vorher) {
                char zeile[64];
                if (vorher > 0)
                    std::snprintf(zeile, sizeof zeile, "%10.1f x%-5.1f", ms, ms / vorher);
                else
                    std::snprintf(zeile, sizeof zeile, "%10.1f       ", ms);
                return std::string(zeile);
            };
            const double taste = Tastendruck(haupt, app), seite = Seitenweise(haupt, app);
            std::printf("%-13s %6d %-22s %-22s %10.1f %10.1f\n", name.c_str(), bloecke, mitWachstum(fenster * 1e3, fensterVorher).c_str(),
                        mitWachstum(lesen * 1e3, lesenVorher).c_str(), taste * 1e3, seite * 1e3);
            std::fflush(stdout);
            if (groesse == 10000 && fenster > 1.0) ziel = false;
            fensterVorher = fenster * 1e3;
            lesenVorher = lesen * 1e3;
        }
    }
    std::error_code f;
    fs::remove(datei, f);
    std::printf("target: 10,000 blocks open in the window in at most 1 s%s\n", ziel ? "" : ", MISSED");
    if (!gleich) {
        std::printf("FAILED: the window's model differs from the file\n");
        return 1;
    }
    return 0;
}

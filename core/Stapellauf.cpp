#include "Stapellauf.h"

#include "base/Fehler.h"
#include "base/Globale.h"
#include "base/LiesZahl.h"
#include "base/Zahltext.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"
#include "output/Grafikfenster.h"
#include "persistence/Modelldatei.h"

#include <fstream>
#include <ostream>

namespace sim {

namespace {

class TTextfeld : public TZahlenfeld {
public:
    TTextfeld(std::string name, std::string text) : name_(std::move(name)), text(std::move(text)) {}
    std::string Name() const override { return name_; }
    std::string Text() const override { return text; }
    std::string FensterTitel() const override { return {}; }
    void FokusSetzen() override {}

    std::string name_;
    std::string text;
};

// The main window without a window: the run fields hold the model's settings, messages go to
// stderr, nothing is paced or waited for.
class TStapelUmgebung : public TLaufUmgebung, public TModellUmgebung {
public:
    TStapelUmgebung(std::ostream& aus, std::ostream& fehler) : aus_(aus), fehler_(fehler) {}

    void Verfolgen(const TSchaltung& schaltung, std::ofstream* csv)
    {
        csv_ = csv;
        for (const auto& block : schaltung.Elemente())
            if (block->Typ != TypEcke && block->AnzahlAusgaenge > 0 && !block->GetBezeichner().empty())
                benannte_.push_back(block.get());
        if (csv_) {
            *csv_ << "t";
            for (const TBauElement* block : benannte_) *csv_ << ';' << block->GetBezeichner();
            *csv_ << '\n';
        }
    }
    bool Gedruckt() const { return laeufe_ > 0; }

    // TLaufUmgebung
    TZahlenfeld& deltaTEdit() override { return deltaT_; }
    TZahlenfeld& TAnfangEdit() override { return tAnfang_; }
    TZahlenfeld& TEndeEdit() override { return tEnde_; }
    bool GrafikNeuCB() const override { return true; }
    bool DebugCB() const override { return false; }
    void Meldung(const std::string& text) override { fehler_ << text << '\n'; }
    void TitelAktualisieren() override {}
    void TabsAktualisiert() override {}
    void AllesGeloescht() override {}
    void NachrichtenVerarbeiten() override {}
    void Schlafen(int) override {}
    std::int64_t Uhr() override { return 0; }
    TZahlenfeld& DebugAbEdit() override { return debugAb_; }
    bool SekundenCB() const override { return false; } // as fast as it computes
    void FortschrittSetzen(int) override {}
    void PascalAusgabeLoeschen() override {}

    void NachTakt() override
    {
        if (!csv_) return;
        const Programmzustand& g = Global();
        *csv_ << ZahlAlsText(g.tAnfang + g.SchrittNr * g.deltaT);
        for (TBauElement* block : benannte_) {
            *csv_ << ';';
            long double wert = 0;
            if (Wert(*block, wert)) *csv_ << ZahlAlsText(wert);
        }
        *csv_ << '\n';
    }

    void LaufFertig() override { WerteDrucken(); }

    void WerteDrucken()
    {
        if (laeufe_++ > 0) aus_ << '\n';
        for (TBauElement* block : benannte_) {
            long double wert = 0;
            if (Wert(*block, wert)) aus_ << block->GetBezeichner() << " = " << ZahlAlsText(wert) << '\n';
        }
    }

    // TModellUmgebung
    TLaufEinstellungen Einstellungen() const override { return einstellungen_; }
    void EinstellungenSetzen(const TLaufEinstellungen& e) override
    {
        einstellungen_ = e;
        deltaT_.text = e.deltaT;
        tAnfang_.text = e.tAnfang;
        tEnde_.text = e.tEnde;
    }

private:
    // Output 1 of the block; false when it cannot be computed (an unused block with an open input).
    static bool Wert(TBauElement& block, long double& wert)
    {
        try {
            wert = block.Ausgaenge[1]->Wert();
            return true;
        } catch (const EFehler&) {
            return false;
        }
    }

    std::ostream& aus_;
    std::ostream& fehler_;
    TTextfeld deltaT_{"deltaTEdit", "0.001"}, tAnfang_{"TAnfangEdit", "0"}, tEnde_{"TEndeEdit", "10"},
        debugAb_{"DebugAbEdit", "0"};
    TLaufEinstellungen einstellungen_;
    std::ofstream* csv_ = nullptr;
    std::vector<TBauElement*> benannte_;
    int laeufe_ = 0;
};

} // namespace

bool StapelAufruf(const std::vector<std::string>& argumente)
{
    for (const std::string& a : argumente)
        if (a == "--batch" || a == "--csv" || a == "--help" || a == "-h") return true;
    return false;
}

std::string StapelHilfe()
{
    return "Aufruf: simulation [MODELL.SML]\n"
           "       simulation --batch MODELL.SML [--csv DATEI]\n"
           "       simulation --help\n"
           "\n"
           "Ohne --batch öffnet das Programm sein Fenster, mit dem genannten Modell.\n"
           "\n"
           "--batch MODELL.SML  rechnet das Modell ohne Fenster und ohne Bildschirm: mit den\n"
           "                    Einstellungen der Datei (tAnfang, tEnde, deltaT), ohne Echtzeit-\n"
           "                    Takt und ohne Einzelschritte, Wertereihen der Konstanten\n"
           "                    eingeschlossen. Nach jedem Lauf eine Zeile je benanntem Element\n"
           "                    mit Ausgang, in der Reihenfolge der Schaltung:\n"
           "                        Bezeichner = Wert    (Wert von Ausgang 1)\n"
           "                    Die Zeilenblöcke mehrerer Läufe trennt eine Leerzeile.\n"
           "--csv DATEI         schreibt zusätzlich eine Zeile je Schritt nach DATEI: t und\n"
           "                    Ausgang 1 jedes dieser Elemente, getrennt durch \";\", mit \".\"\n"
           "                    als Dezimaltrennzeichen; die erste Zeile nennt die Bezeichner.\n"
           "--help              zeigt diesen Text.\n"
           "\n"
           "Ein Fehler beim Laden oder Rechnen erscheint auf der Fehlerausgabe; der Rückgabewert ist\n"
           "dann 1 (2 bei falschen Argumenten), sonst 0.\n";
}

int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler)
{
    std::string modell, csvDatei;
    bool batch = false, csv = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--help" || a == "-h") {
            aus << StapelHilfe();
            return 0;
        }
        const bool mitWert = a == "--batch" || a == "--csv";
        if (!mitWert || i + 1 >= argumente.size() || (a == "--batch" ? batch : csv)) {
            fehler << "simulation: " << (mitWert ? "zu " + a + " fehlt der Dateiname oder er steht doppelt"
                                                 : "unbekanntes Argument " + a)
                   << "\n" << "Aufruf: simulation --batch MODELL.SML [--csv DATEI]; mehr mit --help\n";
            return 2;
        }
        (a == "--batch" ? modell : csvDatei) = argumente[++i];
        (a == "--batch" ? batch : csv) = true;
    }
    if (!batch) {
        fehler << "simulation: --csv nur zusammen mit --batch MODELL.SML; mehr mit --help\n";
        return 2;
    }

    TStapelUmgebung umgebung(aus, fehler);
    TSchaltung schaltung(&umgebung);
    // The graphics windows as data, so that graph blocks find theirs; nothing is drawn.
    Fensterliste().EingebauteAnlegen();
    try {
        Laden(modell, schaltung, umgebung);
        std::ofstream csvStrom;
        if (csv) {
            csvStrom.open(csvDatei, std::ios::binary | std::ios::trunc);
            if (!csvStrom) throw EFehler("Die Datei " + csvDatei + " kann nicht geschrieben werden");
        }
        umgebung.Verfolgen(schaltung, csv ? &csvStrom : nullptr);
        TSimulationslauf lauf(schaltung, umgebung);
        lauf.Starten();
        // deltaT = 0 ends a run before its steps: the initial values are its result.
        if (!umgebung.Gedruckt()) umgebung.WerteDrucken();
        if (csv) {
            csvStrom.close();
            if (!csvStrom) throw EFehler("Die Datei " + csvDatei + " konnte nicht vollständig geschrieben werden");
        }
    } catch (const std::exception& e) {
        fehler << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace sim

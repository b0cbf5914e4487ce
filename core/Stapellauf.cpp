#include "Stapellauf.h"

#include "base/Dateiersatz.h"
#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/LiesZahl.h"
#include "base/Meldungstexte.h"
#include "base/Zahltext.h"
#include "blocks/Zufallszahlen.h"
#include "measurement/Portliste.h"
#include "model/Elementtypen.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "native/Nativuebersetzer.h"
#include "output/Grafikfenster.h"
#include "output/Haupttabelle.h"
#include "persistence/Modelldatei.h"
#include "tables/Biff8.h"
#include "tables/ExcelDatei.h"
#include "tables/XlsxDatei.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sys/stat.h>

namespace sim {

void TOhneFenster::Meldung(const std::string& text) { meldungen_ << text << '\n'; }

namespace {

// SIGINT and SIGTERM while the runner runs: the run stops at its next check, as on "Abbrechen".
volatile std::sig_atomic_t stapelSignal = 0;

class TSignaleAbfangen {
public:
    TSignaleAbfangen()
    {
        struct sigaction aktion {};
        aktion.sa_handler = [](int signal) { stapelSignal = signal; };
        sigemptyset(&aktion.sa_mask);
        stapelSignal = 0;
        sigaction(SIGINT, &aktion, &int_);
        sigaction(SIGTERM, &aktion, &term_);
    }
    ~TSignaleAbfangen()
    {
        sigaction(SIGINT, &int_, nullptr);
        sigaction(SIGTERM, &term_, nullptr);
    }
    TSignaleAbfangen(const TSignaleAbfangen&) = delete;
    TSignaleAbfangen& operator=(const TSignaleAbfangen&) = delete;

private:
    struct sigaction int_ {}, term_ {};
};

// The batch run's surroundings: the run fields hold the model's settings, messages go to
// `fehler`, the values are printed after each run and each step goes to the CSV file. Where the run
// processes messages, the time limit and the signals are checked.
class TStapelUmgebung : public TOhneFenster, public TModellUmgebung {
public:
    TStapelUmgebung(std::ostream& aus, std::ostream& fehler, const TStapeluhr& uhr, double zeitlimit)
        : TOhneFenster(fehler), aus_(aus), pascal_(&fehler), uhr_(uhr), ende_(zeitlimit > 0 ? uhr() + zeitlimit : -1),
          zeitlimit_(zeitlimit)
    {
    }

    void NachrichtenVerarbeiten() override
    {
        if (!lauf_ || !grund_.empty()) return;
        if (stapelSignal != 0)
            grund_ = std::string("durch das Signal ") + (stapelSignal == SIGINT ? "SIGINT" : "SIGTERM") + " abgebrochen";
        else if (ende_ >= 0 && uhr_() >= ende_)
            grund_ = "Zeitlimit von " + ZahlAlsText(static_cast<long double>(zeitlimit_)) + " Sekunden erreicht";
        if (!grund_.empty()) lauf_->Abbruch = true;
    }
    // Why the run stopped early; empty when it did not.
    const std::string& Abbruchgrund() const { return grund_; }
    // The "Pascal-Ausgabe" lines.
    void PascalAusgabeNach(std::ostream& strom) { pascal_ = &strom; }
    void PascalZeileAnhaengen(const std::string& zeile) override { *pascal_ << zeile << '\n'; }

    void Verfolgen(TSchaltung& schaltung, std::ofstream* csv)
    {
        csv_ = csv;
        lauf_ = &schaltung.Lauf;
        tabelle_ = &Haupttabelle(schaltung);
        for (const auto& block : schaltung.Elemente())
            if (!Elementtyp(block->Typ).Weiterleitung && block->AnzahlAusgaenge > 0 && !block->GetBezeichner().empty())
                benannte_.push_back(block.get());
        if (csv_) {
            *csv_ << "t";
            for (const TBauElement* block : benannte_) *csv_ << ';' << block->GetBezeichner();
            *csv_ << '\n';
            spalten_.assign(benannte_.size() + 1, TSpalte{});
            werte_.assign(benannte_.size() + 1, 0.0L);
            gueltig_.assign(benannte_.size() + 1, 1);
        }
    }
    bool Gedruckt() const { return laeufe_ > 0; }

    // The CSV wants every step, also of a compiled run.
    bool NachJedemTakt() const override { return csv_ != nullptr; }
    // One row per step, built in a buffer of many rows that is written when full.
    void NachTakt() override
    {
        if (!csv_) return;
        // Room for the longest row: every number at its longest, a separator or line feed after each.
        const std::size_t zeile = (benannte_.size() + 1) * (ZahlAlsTextLaenge + 1);
        if (puffer_.size() - belegt_ < zeile) CsvSchreiben();
        if (puffer_.size() < zeile) puffer_.resize(std::max(zeile, PufferGroesse));
        // First all values of the row, then their texts. A value computed in the floating-point
        // unit reaches memory in a store that a text read right after it would wait for; gathered
        // first, the values are in memory when their texts begin, and they are passed on by
        // reference so that no copy goes through the unit again.
        const TLaufzustand& g = *lauf_;
        werte_[0] = g.tAnfang + g.SchrittNr * g.deltaT;
        for (std::size_t i = 0; i < benannte_.size(); ++i) gueltig_[i + 1] = Wert(*benannte_[i], werte_[i + 1]);
        char* p = spalten_[0].Anhaengen(werte_[0], puffer_.data() + belegt_);
        for (std::size_t i = 1; i < spalten_.size(); ++i) {
            *p++ = ';';
            if (gueltig_[i]) p = spalten_[i].Anhaengen(werte_[i], p);
        }
        *p++ = '\n';
        belegt_ = static_cast<std::size_t>(p - puffer_.data());
    }

    // The rows not yet written go to the file.
    void CsvSchreiben()
    {
        if (csv_ && belegt_ > 0) csv_->write(puffer_.data(), static_cast<std::streamsize>(belegt_));
        belegt_ = 0;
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

    // After the last run: the header rows become the table's fixed rows, as in the window.
    void TabelleKopfzeilenAnwenden() override { tabelle_->KopfzeilenAnwenden(); }

private:
    // A column of the CSV file (the time first) remembers its last value and text: a column that
    // keeps its value (a constant, a state at rest) is formatted once. Values are compared by their
    // bits (equal bits, equal texts); texts are copied in blocks of fixed length, for which the row
    // and the memo leave room.
    struct TSpalte {
        static constexpr std::size_t Bits = 10; // an x87 extended value; the rest is padding
        static constexpr std::size_t Block = 32;
        static_assert(Block <= ZahlAlsTextLaenge);
        long double wert = 0;
        char text[ZahlAlsTextLaenge];
        std::size_t laenge = 0;
        bool bekannt = false;

        char* Anhaengen(const long double& neu, char* ziel)
        {
            if (bekannt && std::memcmp(&neu, &wert, Bits) == 0) {
                std::memcpy(ziel, text, Block);
            } else {
                laenge = static_cast<std::size_t>(ZahlAlsTextIn(ziel, neu) - ziel);
                std::memcpy(text, ziel, Block);
                std::memcpy(&wert, &neu, Bits);
                bekannt = true;
            }
            return ziel + laenge;
        }
    };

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
    std::ostream* pascal_;
    const TStapeluhr& uhr_;
    double ende_, zeitlimit_;
    std::string grund_;
    TLaufzustand* lauf_ = nullptr;
    THaupttabelle* tabelle_ = nullptr;
    std::ofstream* csv_ = nullptr;
    std::vector<TBauElement*> benannte_;
    std::vector<TSpalte> spalten_;
    std::vector<long double> werte_; // of the row: the time, then the named blocks
    std::vector<char> gueltig_;
    static constexpr std::size_t PufferGroesse = 1 << 20; // larger pieces cost the system less per byte
    std::vector<char> puffer_;
    std::size_t belegt_ = 0;
    int laeufe_ = 0;
};

// The same file, also through links; for files not there yet the same path.
bool DieselbeDatei(const std::string& a, const std::string& b)
{
    struct stat x {}, y {};
    if (::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0) return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
    std::error_code fa, fb;
    const std::filesystem::path pa = std::filesystem::weakly_canonical(a, fa), pb = std::filesystem::weakly_canonical(b, fb);
    return fa || fb ? a == b : pa == pb;
}

// A file written in place of its target when the run is done (the old one stays whole until then).
struct TAusgabedatei {
    std::unique_ptr<TErsatzdatei> datei;
    std::ofstream strom;

    explicit TAusgabedatei(const std::string& name) : datei(std::make_unique<TErsatzdatei>(name))
    {
        strom.open(datei->Temporaer(), std::ios::binary | std::ios::trunc);
        if (!strom) throw EFehler("Die Datei " + name + " kann nicht geschrieben werden");
    }
    void Fertig(const std::string& name)
    {
        strom.close();
        if (!strom) throw EFehler("Die Datei " + name + " konnte nicht vollständig geschrieben werden");
        datei->Uebernehmen();
    }
};

} // namespace

namespace {

// Refuses, before the run, a main table that the run would fill beyond what an EXCEL sheet holds.
void ExcelGroessePruefen(TDokument& dokument)
{
    const TLaufEinstellungen& e = dokument.Laufeinstellungen();
    TSchaltung& schaltung = dokument.Schaltung();
    const TTabellenmass mass = Haupttabelle(schaltung).MassNachLauf(schaltung, FeldLesen(e, TLauffeld::tAnfang),
                                                                    FeldLesen(e, TLauffeld::tEnde), FeldLesen(e, TLauffeld::deltaT));
    if (mass.Zeilen > Biff8MaxZeilen || mass.Spalten > Biff8MaxSpalten)
        throw EFehler("Die Tabelle würde für eine EXCEL-Datei zu groß: " + std::to_string(mass.Zeilen) + " Zeilen und " +
                      std::to_string(mass.Spalten) + " Spalten (höchstens " + std::to_string(Biff8MaxZeilen) + " Zeilen und " +
                      std::to_string(Biff8MaxSpalten) + " Spalten); der Lauf unterbleibt");
}

} // namespace

bool StapelAufruf(const std::vector<std::string>& argumente)
{
    for (const std::string& a : argumente)
        if (a == "--batch" || a == "--csv" || a == "--xls" || a == "--xlsx" || a == "--seed" || a == "--pascal-ausgabe" ||
            a == "--zeitlimit" || a == "--port" || a == "--interpretiert" || a == "--help" || a == "-h")
            return true;
    return false;
}

std::string StapelHilfe()
{
    return "Aufruf: simulation [MODELL.SML]\n"
           "       simulation --batch MODELL.SML [--csv DATEI] [--xls DATEI] [--xlsx DATEI] [--seed N]\n"
           "                  [--pascal-ausgabe DATEI] [--zeitlimit SEKUNDEN] [--port COMn=PFAD ...]\n"
           "                  [--interpretiert]\n"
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
           "--xls DATEI         schreibt nach dem Lauf die Haupttabelle nach DATEI, wie die\n"
           "                    Tabellen-Elemente des Modells sie gefüllt haben (jeder n-te Schritt\n"
           "                    zwischen tMin und tMax, ein Spaltensatz je Lauf), als EXCEL-Tabelle\n"
           "                    (Excel 8.0), wie \"Tabelle ...\" -> \"speichern ...\" im Fenster.\n"
           "--xlsx DATEI        ebenso als EXCEL-Arbeitsmappe (Excel 2007 und neuer), Zahlen als\n"
           "                    Zahlen.\n"
           "--seed N            gibt jedem Random-Element des Modells einen festen Startwert (N von 0\n"
           "                    bis 4294967295, für jedes Element daraus abgeleitet): zwei Läufe mit\n"
           "                    demselben N ergeben dieselben Zufallszahlen.\n"
           "--pascal-ausgabe DATEI\n"
           "                    schreibt die Zeilen der \"Pascal-Ausgabe\" (writeln der Pascal-\n"
           "                    Funktionen) nach DATEI; ohne diese Angabe erscheinen sie auf der\n"
           "                    Fehlerausgabe.\n"
           "--zeitlimit SEKUNDEN\n"
           "                    bricht den Lauf nach so vielen Sekunden ab, wie \"Abbrechen\" im\n"
           "                    Fenster; ebenso SIGINT (Strg+C) und SIGTERM. Die Werte bis dahin\n"
           "                    werden ausgegeben und die Dateien geschrieben.\n"
           "--port COMn=PFAD    nimmt für diesen Lauf das Gerät PFAD als Schnittstelle COMn des Modells\n"
           "                    (Sensor-Elemente; auch mehrmals für verschiedene COMn). Ohne --port\n"
           "                    steht COMn für die n-te serielle Schnittstelle des Systems.\n"
           "--interpretiert     rechnet die Schritte ohne sie vorher in Maschinencode zu übersetzen\n"
           "                    (sonst geschieht das bei langen Läufen, wenn libgccjit vorhanden\n"
           "                    ist; die Werte sind dieselben).\n"
           "--help              zeigt diesen Text.\n"
           "\n"
           "Vorhandene Ausgabedateien werden erst ersetzt, wenn die neuen vollständig sind; keine\n"
           "Ausgabedatei darf das Modell selbst sein; ein Ordner, ein Gerät oder eine Verknüpfung ins\n"
           "Leere als DATEI wird vor dem Lauf abgewiesen.\n"
           "Ein Fehler beim Laden oder Rechnen erscheint auf der Fehlerausgabe; der Rückgabewert ist\n"
           "dann 1 (2 bei falschen Argumenten, 3 nach einem Abbruch), sonst 0.\n";
}

int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler)
{
    const TStapeluhr uhr = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    return Stapellauf(argumente, aus, fehler, uhr);
}

int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler, const TStapeluhr& uhr)
{
    const char* aufruf =
        "Aufruf: simulation --batch MODELL.SML [--csv DATEI] [--xls DATEI] [--xlsx DATEI] [--seed N] [--pascal-ausgabe DATEI] "
        "[--zeitlimit SEKUNDEN] [--port COMn=PFAD] [--interpretiert]; mehr mit --help\n";
    // Each option with its value, given at most once.
    struct TOption {
        const char* name;
        std::string datei;
        bool gesetzt = false;
    };
    TOption optionen[] = {{"--batch", {}},          {"--csv", {}},       {"--xls", {}}, {"--xlsx", {}}, {"--seed", {}},
                          {"--pascal-ausgabe", {}}, {"--zeitlimit", {}}};
    TOption &batch = optionen[0], &csv = optionen[1], &xls = optionen[2], &xlsx = optionen[3], &seed = optionen[4],
            &pascal = optionen[5], &zeitlimit = optionen[6];
    // "--port" may come once per COM name.
    std::vector<std::pair<std::string, std::string>> ports;
    bool interpretiert = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--interpretiert") {
            interpretiert = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            aus << StapelHilfe();
            return 0;
        }
        if (a == "--port") {
            const std::string zuordnung = i + 1 < argumente.size() ? argumente[++i] : std::string();
            const std::size_t gleich = zuordnung.find('=');
            const std::string name = zuordnung.substr(0, gleich == std::string::npos ? 0 : gleich);
            const std::string schluessel = PortSchluessel(name);
            const bool com = schluessel.size() > 3 && schluessel.rfind("COM", 0) == 0 &&
                             std::all_of(schluessel.begin() + 3, schluessel.end(), [](char c) { return c >= '0' && c <= '9'; });
            const bool doppelt = std::any_of(ports.begin(), ports.end(), [&](const auto& p) { return PortSchluessel(p.first) == schluessel; });
            if (!com || gleich + 1 >= zuordnung.size() || doppelt) {
                fehler << "simulation: --port erwartet COMn=PFAD (jedes COMn einmal), nicht " << zuordnung << "\n" << aufruf;
                return 2;
            }
            ports.emplace_back(name, zuordnung.substr(gleich + 1));
            continue;
        }
        TOption* option = nullptr;
        for (TOption& o : optionen)
            if (a == o.name) option = &o;
        if (!option || i + 1 >= argumente.size() || option->gesetzt) {
            const std::string was = option == &zeitlimit ? "die Sekundenzahl oder sie steht"
                                    : option == &seed    ? "die Zahl oder sie steht"
                                                         : "der Dateiname oder er steht";
            fehler << "simulation: " << (option ? "zu " + a + " fehlt " + was + " doppelt" : "unbekanntes Argument " + a) << "\n"
                   << aufruf;
            return 2;
        }
        option->datei = argumente[++i];
        option->gesetzt = true;
    }
    if (!batch.gesetzt) {
        const auto gesetzt = std::find_if(std::begin(optionen), std::end(optionen), [](const TOption& o) { return o.gesetzt; });
        fehler << "simulation: " << (gesetzt != std::end(optionen) ? gesetzt->name : !ports.empty() ? "--port" : "--interpretiert")
               << " nur zusammen mit --batch MODELL.SML; mehr mit --help\n";
        return 2;
    }
    long double sekunden = 0;
    if (zeitlimit.gesetzt && (!TextAlsZahl(zeitlimit.datei, sekunden) || !(sekunden > 0) || !std::isfinite(sekunden))) {
        fehler << "simulation: --zeitlimit braucht eine Zahl von Sekunden größer als 0, nicht " << zeitlimit.datei << "\n" << aufruf;
        return 2;
    }
    long double startwert = 0;
    if (seed.gesetzt && (!TextAlsZahl(seed.datei, startwert) || startwert < 0 || startwert > 4294967295.0L || startwert != std::floor(startwert))) {
        fehler << "simulation: --seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht " << seed.datei << "\n";
        return 2;
    }
    // No output may take the model's place, nor another output's.
    const TOption* ausgaben[] = {&csv, &xls, &xlsx, &pascal};
    for (std::size_t i = 0; i < std::size(ausgaben); ++i) {
        if (!ausgaben[i]->gesetzt) continue;
        if (DieselbeDatei(ausgaben[i]->datei, batch.datei)) {
            fehler << "simulation: " << ausgaben[i]->name << " " << ausgaben[i]->datei << " ist das Modell selbst; es würde überschrieben\n";
            return 2;
        }
        for (std::size_t j = 0; j < i; ++j)
            if (ausgaben[j]->gesetzt && DieselbeDatei(ausgaben[i]->datei, ausgaben[j]->datei)) {
                fehler << "simulation: " << ausgaben[j]->name << " und " << ausgaben[i]->name << " nennen dieselbe Datei\n";
                return 2;
            }
    }
    const std::string& modell = batch.datei;

    std::vector<std::unique_ptr<TPortZuordnung>> zuordnungen;
    for (const auto& [name, pfad] : ports) zuordnungen.push_back(std::make_unique<TPortZuordnung>(name, pfad));

    const TSignaleAbfangen signale;
    TStapelUmgebung umgebung(aus, fehler, uhr, static_cast<double>(sekunden));
    TDokument dokument;
    TSchaltung& schaltung = dokument.Schaltung();
    schaltung.MeldungenSetzen(&umgebung);
    // The graphics windows as data, so that graph blocks find theirs; nothing is drawn.
    Fensterliste(schaltung).EingebauteAnlegen();
    if (seed.gesetzt) Zufallsvorgabe(schaltung).Startwert = static_cast<std::uint32_t>(startwert);
    try {
        // A target that cannot take the result is refused before the run, not after it.
        for (const TOption* o : ausgaben)
            if (o->gesetzt) ExportzielPruefen(o->datei);
        Laden(modell, dokument, umgebung);
        // As fast as it computes, without single steps, whatever the model's switches say.
        dokument.Laufeinstellungen().Sekunden = false;
        dokument.Laufeinstellungen().Debug = false;
        if (xls.gesetzt) ExcelGroessePruefen(dokument);
        std::unique_ptr<TAusgabedatei> csvDatei, pascalDatei;
        if (csv.gesetzt) csvDatei = std::make_unique<TAusgabedatei>(csv.datei);
        if (pascal.gesetzt) {
            pascalDatei = std::make_unique<TAusgabedatei>(pascal.datei);
            umgebung.PascalAusgabeNach(pascalDatei->strom);
        }
        umgebung.Verfolgen(schaltung, csvDatei ? &csvDatei->strom : nullptr);
        nativ::TNativuebersetzer uebersetzer;
        TSimulationslauf lauf(schaltung, umgebung);
        if (!interpretiert) lauf.UebersetzerSetzen(&uebersetzer);
        lauf.Starten();
        // deltaT = 0 ends a run before its steps: the initial values are its result. A run
        // stopped early shows the values it reached.
        if (!umgebung.Gedruckt() || !umgebung.Abbruchgrund().empty()) umgebung.WerteDrucken();
        if (csvDatei) {
            umgebung.CsvSchreiben();
            csvDatei->Fertig(csv.datei);
        }
        if (pascalDatei) pascalDatei->Fertig(pascal.datei);
        if (xls.gesetzt) SaveToExcelFile(Haupttabelle(schaltung).Gitter, xls.datei);
        if (xlsx.gesetzt) SaveToXlsxFile(Haupttabelle(schaltung).Gitter, xlsx.datei);
        if (!umgebung.Abbruchgrund().empty()) {
            const TLaufzustand& g = schaltung.Lauf;
            fehler << "simulation: " << umgebung.Abbruchgrund() << "; der Lauf endete bei t = "
                   << ZahlAlsText(g.tAnfang + g.SchrittNr * g.deltaT) << ", die Werte bis dahin sind ausgegeben\n";
            return 3;
        }
    } catch (const std::exception& e) {
        fehler << Meldungstext(e) << '\n';
        return 1;
    }
    return 0;
}

} // namespace sim

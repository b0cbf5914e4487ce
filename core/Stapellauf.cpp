#include "Stapellauf.h"

#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/LiesZahl.h"
#include "base/Zahltext.h"
#include "model/Elementtypen.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "output/Grafikfenster.h"
#include "output/Haupttabelle.h"
#include "persistence/Modelldatei.h"
#include "tables/Biff8.h"
#include "tables/ExcelDatei.h"
#include "tables/XlsxDatei.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <ostream>

namespace sim {

void TOhneFenster::Meldung(const std::string& text) { meldungen_ << text << '\n'; }

namespace {

// The batch run's surroundings: the run fields hold the model's settings, messages go to
// `fehler`, the values are printed after each run and each step goes to the CSV file.
class TStapelUmgebung : public TOhneFenster, public TModellUmgebung {
public:
    TStapelUmgebung(std::ostream& aus, std::ostream& fehler) : TOhneFenster(fehler), aus_(aus) {}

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
            spalten_.assign(benannte_.size(), TSpalte{});
        }
    }
    bool Gedruckt() const { return laeufe_ > 0; }

    // One row per step, built in a buffer of many rows that is written when full.
    void NachTakt() override
    {
        if (!csv_) return;
        // Room for the longest row: every number at its longest, a separator or line feed after each.
        const std::size_t zeile = (benannte_.size() + 1) * (ZahlAlsTextLaenge + 1);
        if (puffer_.size() - belegt_ < zeile) CsvSchreiben();
        if (puffer_.size() < zeile) puffer_.resize(std::max(zeile, PufferGroesse));
        char* p = puffer_.data() + belegt_;
        const TLaufzustand& g = *lauf_;
        p = ZahlAlsTextIn(p, g.tAnfang + g.SchrittNr * g.deltaT);
        for (std::size_t i = 0; i < benannte_.size(); ++i) {
            *p++ = ';';
            long double wert = 0;
            if (Wert(*benannte_[i], wert)) p = spalten_[i].Anhaengen(wert, p);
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
    // A column of the CSV file remembers its last value's text: a column that keeps its value (a
    // constant, a state at rest) is formatted once. Equal values have equal texts (0 and -0 alike).
    struct TSpalte {
        long double wert = 0;
        char text[ZahlAlsTextLaenge];
        std::size_t laenge = 0;
        bool bekannt = false;

        char* Anhaengen(long double neu, char* ziel)
        {
            if (!bekannt || neu != wert) {
                laenge = static_cast<std::size_t>(ZahlAlsTextIn(text, neu) - text);
                wert = neu;
                bekannt = true;
            }
            std::memcpy(ziel, text, laenge);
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
    const TLaufzustand* lauf_ = nullptr;
    THaupttabelle* tabelle_ = nullptr;
    std::ofstream* csv_ = nullptr;
    std::vector<TBauElement*> benannte_;
    std::vector<TSpalte> spalten_;
    static constexpr std::size_t PufferGroesse = 1 << 16;
    std::vector<char> puffer_;
    std::size_t belegt_ = 0;
    int laeufe_ = 0;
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
        if (a == "--batch" || a == "--csv" || a == "--xls" || a == "--xlsx" || a == "--help" || a == "-h") return true;
    return false;
}

std::string StapelHilfe()
{
    return "Aufruf: simulation [MODELL.SML]\n"
           "       simulation --batch MODELL.SML [--csv DATEI] [--xls DATEI] [--xlsx DATEI]\n"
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
           "--help              zeigt diesen Text.\n"
           "\n"
           "Ein Ordner, ein Gerät oder eine Verknüpfung ins Leere als DATEI wird vor dem Lauf\n"
           "abgewiesen. Ein Fehler beim Laden oder Rechnen erscheint auf der Fehlerausgabe; der\n"
           "Rückgabewert ist dann 1 (2 bei falschen Argumenten), sonst 0.\n";
}

int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler)
{
    // Each option with its file name, given at most once.
    struct TOption {
        const char* name;
        std::string datei;
        bool gesetzt = false;
    };
    TOption optionen[] = {{"--batch", {}}, {"--csv", {}}, {"--xls", {}}, {"--xlsx", {}}};
    TOption &batch = optionen[0], &csv = optionen[1], &xls = optionen[2], &xlsx = optionen[3];
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (a == "--help" || a == "-h") {
            aus << StapelHilfe();
            return 0;
        }
        TOption* option = nullptr;
        for (TOption& o : optionen)
            if (a == o.name) option = &o;
        if (!option || i + 1 >= argumente.size() || option->gesetzt) {
            fehler << "simulation: " << (option ? "zu " + a + " fehlt der Dateiname oder er steht doppelt"
                                                : "unbekanntes Argument " + a)
                   << "\n" << "Aufruf: simulation --batch MODELL.SML [--csv DATEI] [--xls DATEI] [--xlsx DATEI]; mehr mit --help\n";
            return 2;
        }
        option->datei = argumente[++i];
        option->gesetzt = true;
    }
    if (!batch.gesetzt) {
        fehler << "simulation: " << (csv.gesetzt ? "--csv" : xls.gesetzt ? "--xls" : "--xlsx")
               << " nur zusammen mit --batch MODELL.SML; mehr mit --help\n";
        return 2;
    }
    const std::string& modell = batch.datei;
    const std::string& csvDatei = csv.datei;

    TStapelUmgebung umgebung(aus, fehler);
    TDokument dokument;
    TSchaltung& schaltung = dokument.Schaltung();
    schaltung.MeldungenSetzen(&umgebung);
    // The graphics windows as data, so that graph blocks find theirs; nothing is drawn.
    Fensterliste(schaltung).EingebauteAnlegen();
    try {
        // A target that cannot take the result is refused before the run, not after it.
        for (const TOption* o : {&csv, &xls, &xlsx})
            if (o->gesetzt) ExportzielPruefen(o->datei);
        Laden(modell, dokument, umgebung);
        // As fast as it computes, without single steps, whatever the model's switches say.
        dokument.Laufeinstellungen().Sekunden = false;
        dokument.Laufeinstellungen().Debug = false;
        if (xls.gesetzt) ExcelGroessePruefen(dokument);
        std::ofstream csvStrom;
        if (csv.gesetzt) {
            csvStrom.open(csvDatei, std::ios::binary | std::ios::trunc);
            if (!csvStrom) throw EFehler("Die Datei " + csvDatei + " kann nicht geschrieben werden");
        }
        umgebung.Verfolgen(schaltung, csv.gesetzt ? &csvStrom : nullptr);
        // The rows of a run that fails are written too, as far as it came.
        struct TRestSchreiben {
            TStapelUmgebung& u;
            ~TRestSchreiben() { u.CsvSchreiben(); }
        } restSchreiben{umgebung};
        TSimulationslauf lauf(schaltung, umgebung);
        lauf.Starten();
        // deltaT = 0 ends a run before its steps: the initial values are its result.
        if (!umgebung.Gedruckt()) umgebung.WerteDrucken();
        if (csv.gesetzt) {
            umgebung.CsvSchreiben();
            csvStrom.close();
            if (!csvStrom) throw EFehler("Die Datei " + csvDatei + " konnte nicht vollständig geschrieben werden");
        }
        if (xls.gesetzt) SaveToExcelFile(Haupttabelle(schaltung).Gitter, xls.datei);
        if (xlsx.gesetzt) SaveToXlsxFile(Haupttabelle(schaltung).Gitter, xlsx.datei);
    } catch (const std::exception& e) {
        fehler << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace sim

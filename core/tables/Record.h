#pragma once
// The record block: a small database of parameter sets. A table of records gives every field a
// value; one record is selected, and every field is a named constant "Bezeichner.Feld" that
// formulas anywhere in the model read, with its value in the selected record at the run's start.
// The table is edited in the record table window, which also loads it from and saves it to a
// spreadsheet or CSV file; the block shows the selected record's fields and lets the user choose
// the record. As long as the block holds one record, its field list is the data.

#include "model/Befehl.h"
#include "model/Element.h"
#include "model/Schaltung.h"
#include "model/Teile.h"

#include <functional>
#include <string>
#include <vector>

namespace sim {

class TStringGridExt;

// One row of the block's field list: a field's name and its value in the selected record.
struct TRecordFeld {
    std::string Schluessel, Wert;
    bool operator==(const TRecordFeld&) const = default;
};

// Everything the user edits in a record block, as one value (an edit keeps the values before and after).
struct TRecordDaten {
    // [column][row]: column 0 the record names, row 0 the field names; [f][r] (f, r >= 1) the
    // value text of field f in record r. Spaltenzahl = fields + 1, Zeilenzahl = records + 1.
    std::vector<std::vector<std::string>> Datentabelle{2, std::vector<std::string>(2)};
    int Spaltenzahl = 2, Zeilenzahl = 2;
    std::vector<TRecordFeld> Felder{1};          // rows 1 .. of the field list
    std::vector<std::string> TupelNamen;         // the record names of the list
    int Auswahl = -1;                            // the selected record, -1 for none
    std::string Dateiname = "*.xls";             // the table file ("*.xls": none)
    bool DatenGeaendert = false;                 // the field list changed since the table was taken or saved
    bool SchluesselAenderbar = true;             // field names may be edited, added, deleted
    bool operator==(const TRecordDaten&) const = default;
};

class TRecord : public TBauElement {
public:
    TRecord(int x, int y, const std::string& bezeichner);

    const TRecordDaten& Daten() const { return d_; }
    // Puts back the data and registered names of before or after an edit (a name another block
    // has taken since is left out, with a message).
    void DatenSetzen(const TRecordDaten& daten, std::vector<std::string> namen);
    // The full names registered in the circuit ("R1.Masse").
    const std::vector<std::string>& KeyList() const { return keyList_; }
    // The field list row the last refused name selected (1-based), 0 when none.
    int MarkierteZeile = 0;

    TLage FileNameLabel, TabelleButton, TupelNamenCB, VLE;

    // Registers "Bezeichner.Feld" for every named field row; a name already in use selects its
    // row and raises name + " wird bereits verwendet." (the rows before it stay registered).
    void FeldnamenAnmelden();
    // The selected record's values in the field list.
    void DatensatzZeigen();
    // The marked block of the grid (at least 2 x 2 cells; else the used area, which is marked)
    // becomes the records: its first column the record names, its first row the field names.
    // `tabellendatei`: the file the grid was read from, shown as the block's file name. An empty
    // grid takes nothing over. A field column without a name is marked and raises
    // "Feldbezeichner fehlt".
    void AusTabelleUebernehmen(TStringGridExt& gitter, const std::string& tabellendatei = {});

    // The ".." button: empty rows after the first go; with one record the table is made from the
    // field list. Then the record table window shows the table (Tabellenzellen).
    void TabelleVorbereiten();
    void TabelleZeigen();
    // The cells the record table window starts from ([column][row]; an unnamed first record of
    // a named first field shows as "Rec1").
    std::vector<std::vector<std::string>> Tabellenzellen() const;

    // The user's edits of the field list (feld: 0-based row below the titles) and the record list.
    void SchluesselSetzen(int feld, const std::string& schluessel);
    void WertSetzen(int feld, const std::string& wert);
    void FeldAnfuegen();
    void FeldEntfernen(int feld);
    void DatensatzWaehlen(int datensatz);
    // The table was saved to `datei` (its name becomes the block's file name when `merken`).
    void TabelleGespeichert(const std::string& datei, bool merken);
    // Saving the model asks whether the records beyond the selected one go to a table file first.
    bool WeitereDaten() const { return d_.Zeilenzahl > 2 && d_.DatenGeaendert; }

    // Every named and registered field gets its value in the constant table: a plain number (a
    // "," taken for ".") or a formula, evaluated with all argument slots 0.
    void Init() override;
    void Resizing() override;
    // "R1.Masse = 2.5" for every registered field.
    void Ausgeben(TGleichungsListe& liste) override;
    void Store(std::vector<std::string>& zeilen) const override;
    // The stored values; the table file named by the model is read once the block is in the
    // circuit (its folder is the model's).
    void Laden(const TGespeicherteKinder& kinder) override;
    std::vector<std::string> ZusaetzlicheNamen() const override { return keyList_; }
    void Umbenannt(const std::string& alt) override;
    void Eingefuegt() override;

private:
    void NamenAbmelden();
    void FeldnamenErneuern();                     // FeldnamenAnmelden; a refusal becomes a message
    bool TabellendateiLesen();                    // false: the stored values stay
    long double FeldWert(const std::string& text) const;

    TRecordDaten d_;
    std::vector<std::string> keyList_;
    bool geladen_ = false;                        // read from a model file, not yet in the circuit
};

// A field name formulas can read: letters, digits and "_", not starting with a digit.
bool IstFeldname(const std::string& name);

// An edit of a record block: `aenderung` changes it; the data before and after are kept. An edit
// that raises (a name in use, a table without field names) is taken back and its message raised.
class TRecordAendern : public TBefehl {
public:
    TRecordAendern(TRecord& block, std::string name, std::function<void(TRecord&)> aenderung);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    void Wiederholen(TDokument& dokument) override;
    std::string Name() const override { return name_; }

private:
    TRecord* block_;
    std::string name_;
    std::function<void(TRecord&)> aenderung_;
    TRecordDaten vorher_, nachher_;
    std::vector<std::string> namenVorher_, namenNachher_;
};

// The record table window as the blocks use it; the app's window implements it.
class TRecordfenster {
public:
    virtual ~TRecordfenster() = default;
    // Shows the block's table (not modal).
    virtual void Zeigen(TRecord& block) = 0;
};

// A document's record table window and the block it works for: a part of the document, so that
// the window lets go of a block leaving the circuit.
class TRecordbearbeitung : public TTeil, public TSchaltungsbeobachter {
public:
    // It lives as long as the circuit, so it never needs to stop observing it.
    explicit TRecordbearbeitung(TSchaltung& schaltung) { schaltung.Beobachten(this); }
    void ElementWirdEntfernt(TBauElement& block) override
    {
        if (&block == Block) Block = nullptr;
    }

    TRecordfenster* Fenster = nullptr;            // set by the app; none in tests and the runner
    TRecord* Block = nullptr;                     // the block whose table the window shows
};
TRecordbearbeitung& Recordbearbeitung(TSchaltung& schaltung);

// Enters the block's creator into the block factory.
void RecordEintragen();

} // namespace sim

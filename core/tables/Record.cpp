#include "tables/Record.h"

#include "base/Dateipfade.h"
#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "expressions/Formelparser.h"
#include "model/Blockfabrik.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "output/StringGridExt.h"
#include "tables/CsvDatei.h"
#include "tables/Datenbank.h"

#include <algorithm>

namespace sim {

namespace {

// A cell's text without surrounding blanks: a workbook the program saved holds a single blank
// for every empty cell.
std::string Zelle(const TStringGridExt& gitter, int spalte, int zeile)
{
    std::string text = gitter.GetZelle(spalte, zeile);
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

// The columns and rows up to the last cell that holds more than blanks.
TStringGridExt::TAusdehnung Benutzt(const TStringGridExt& gitter)
{
    TStringGridExt::TAusdehnung a;
    for (int c = 0; c < gitter.GetColCountExt(); ++c)
        for (int r = 0; r < gitter.GetRowCountExt(); ++r)
            if (!Zelle(gitter, c, r).empty()) {
                a.Spalten = std::max(a.Spalten, c + 1);
                a.Zeilen = std::max(a.Zeilen, r + 1);
            }
    return a;
}

bool EndetAuf(const std::string& text, const char* endung)
{
    const std::string e(endung);
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

// The table as [column][row] of `spalten` x `zeilen`, the old cells kept where they fit.
void Groesse(TRecordDaten& d, int spalten, int zeilen)
{
    d.Spaltenzahl = spalten;
    d.Zeilenzahl = zeilen;
    d.Datentabelle.resize(static_cast<std::size_t>(spalten));
    for (auto& spalte : d.Datentabelle) spalte.resize(static_cast<std::size_t>(zeilen));
}

// The model file's "values": "key=value;" pieces, blanks and line breaks removed; a repeated key
// sets the value of its row again.
std::vector<TRecordFeld> WerteLesen(const std::string& text)
{
    std::string rein;
    for (char c : text)
        if (c != ' ' && c != '\r' && c != '\n') rein += c;
    std::vector<TRecordFeld> felder;
    std::size_t anfang = 0;
    while (anfang < rein.size()) {
        std::size_t ende = rein.find(';', anfang);
        if (ende == std::string::npos) ende = rein.size();
        const std::string stueck = rein.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (stueck.empty()) continue;
        const std::size_t gleich = stueck.find('=');
        const std::string schluessel = stueck.substr(0, gleich);
        const std::string wert = gleich == std::string::npos ? std::string() : stueck.substr(gleich + 1);
        auto zeile = std::find_if(felder.begin(), felder.end(), [&](const TRecordFeld& f) { return f.Schluessel == schluessel; });
        if (zeile == felder.end()) felder.push_back({schluessel, wert});
        else zeile->Wert = wert;
    }
    return felder;
}

} // namespace

bool IstFeldname(const std::string& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

TRecord::TRecord(int x, int y, const std::string& bezeichner) : TBauElement(TypRecord, 0, 0, x, y, bezeichner)
{
    Hilfekontext = 1080;
    SetzeGrundgroesse(130, 180);
}

// ---- the field names in the circuit ----

void TRecord::NamenAbmelden()
{
    if (Schaltung)
        for (const std::string& name : keyList_) Schaltung->ZusatznameAustragen(name);
    keyList_.clear();
}

void TRecord::FeldnamenAnmelden()
{
    NamenAbmelden();
    MarkierteZeile = 0;
    Groesse(d_, static_cast<int>(d_.Felder.size()) + 1, d_.Zeilenzahl);
    for (std::size_t i = 0; i < d_.Felder.size(); ++i) {
        const std::string& schluessel = d_.Felder[i].Schluessel;
        if (schluessel.empty()) continue;
        const std::string name = TypLabel.Bezeichner + "." + schluessel;
        const auto& vergeben = Schaltung ? Schaltung->Namen : keyList_;
        if (std::find(vergeben.begin(), vergeben.end(), name) != vergeben.end()) {
            MarkierteZeile = static_cast<int>(i) + 1;
            throw EFehler(name + " wird bereits verwendet.");
        }
        if (Schaltung) Schaltung->ZusatznameEintragen(name);
        keyList_.push_back(name);
        d_.Datentabelle[i + 1][0] = schluessel;
    }
}

void TRecord::FeldnamenErneuern()
{
    try {
        FeldnamenAnmelden();
    } catch (const EFehler& fehler) {
        if (Schaltung) Schaltung->Melden(fehler.what());
    }
}

void TRecord::DatenSetzen(const TRecordDaten& daten, std::vector<std::string> namen)
{
    NamenAbmelden();
    d_ = daten;
    for (std::string& name : namen) {
        if (Schaltung) {
            if (std::find(Schaltung->Namen.begin(), Schaltung->Namen.end(), name) != Schaltung->Namen.end()) {
                Schaltung->Melden(name + " wird bereits verwendet.");
                continue;
            }
            Schaltung->ZusatznameEintragen(name);
        }
        keyList_.push_back(std::move(name));
    }
}

void TRecord::Umbenannt(const std::string& /*alt*/) { FeldnamenErneuern(); }

// ---- records and the field list ----

void TRecord::DatensatzZeigen()
{
    const int r = d_.Auswahl;
    if (r < 0 || r + 1 >= d_.Zeilenzahl) return;
    d_.Felder.clear();
    for (int f = 1; f < d_.Spaltenzahl; ++f) {
        const auto& spalte = d_.Datentabelle[static_cast<std::size_t>(f)];
        d_.Felder.push_back({spalte[0], spalte[static_cast<std::size_t>(r) + 1]});
    }
}

void TRecord::DatensatzWaehlen(int datensatz)
{
    d_.Auswahl = datensatz >= 0 && datensatz < static_cast<int>(d_.TupelNamen.size()) ? datensatz : -1;
    DatensatzZeigen();
}

void TRecord::SchluesselSetzen(int feld, const std::string& schluessel)
{
    if (!d_.SchluesselAenderbar || feld < 0 || feld >= static_cast<int>(d_.Felder.size())) return;
    if (!schluessel.empty() && !IstFeldname(schluessel))
        throw EFehler("Feldname " + schluessel + " ungültig: nur Buchstaben, Ziffern und _, am Anfang keine Ziffer");
    d_.Felder[static_cast<std::size_t>(feld)].Schluessel = schluessel;
    d_.DatenGeaendert = true;
    FeldnamenAnmelden();
}

void TRecord::WertSetzen(int feld, const std::string& wert)
{
    if (feld < 0 || feld >= static_cast<int>(d_.Felder.size())) return;
    d_.Felder[static_cast<std::size_t>(feld)].Wert = wert;
    d_.DatenGeaendert = true;
    // A row added since the names were registered has no column yet.
    if (feld + 1 >= d_.Spaltenzahl) FeldnamenAnmelden();
    const int r = std::max(d_.Auswahl, 0) + 1;
    if (r < d_.Zeilenzahl) d_.Datentabelle[static_cast<std::size_t>(feld) + 1][static_cast<std::size_t>(r)] = wert;
}

void TRecord::FeldAnfuegen()
{
    if (!d_.SchluesselAenderbar) return;
    d_.Felder.emplace_back();
    d_.DatenGeaendert = true;
}

void TRecord::FeldEntfernen(int feld)
{
    if (!d_.SchluesselAenderbar || feld < 0 || feld >= static_cast<int>(d_.Felder.size())) return;
    d_.Felder.erase(d_.Felder.begin() + feld);
    if (d_.Felder.empty()) d_.Felder.emplace_back(); // the list keeps its first row
    d_.DatenGeaendert = true;
    FeldnamenAnmelden();
}

void TRecord::TabelleGespeichert(const std::string& datei, bool merken)
{
    if (merken) d_.Dateiname = DateinameVon(datei);
    d_.DatenGeaendert = false;
}

// ---- the table ----

void TRecord::TabelleVorbereiten()
{
    auto& felder = d_.Felder;
    for (std::size_t i = felder.size(); i-- > 1;)
        if (felder[i].Schluessel.empty() && felder[i].Wert.empty()) felder.erase(felder.begin() + static_cast<std::ptrdiff_t>(i));
    if (d_.Zeilenzahl != 2) return;
    d_.Datentabelle.clear();
    Groesse(d_, static_cast<int>(felder.size()) + 1, 2);
    for (std::size_t i = 0; i < felder.size(); ++i) {
        d_.Datentabelle[i + 1][0] = felder[i].Schluessel;
        d_.Datentabelle[i + 1][1] = felder[i].Wert;
    }
}

std::vector<std::vector<std::string>> TRecord::Tabellenzellen() const
{
    auto zellen = d_.Datentabelle;
    if (zellen.size() > 1 && zellen[1].size() > 1 && !zellen[1][0].empty() && zellen[0].size() > 1 && zellen[0][1].empty())
        zellen[0][1] = "Rec1";
    return zellen;
}

void TRecord::TabelleZeigen()
{
    if (!Schaltung) return;
    TRecordbearbeitung& bearbeitung = Recordbearbeitung(*Schaltung);
    bearbeitung.Block = this;
    if (bearbeitung.Fenster) bearbeitung.Fenster->Zeigen(*this);
}

void TRecord::AusTabelleUebernehmen(TStringGridExt& gitter, const std::string& tabellendatei)
{
    const TStringGridExt::TAusdehnung benutzt = Benutzt(gitter);
    if (benutzt.Spalten == 0 || benutzt.Zeilen == 0) return;
    const int auswahl = d_.Auswahl;
    TGitterRechteck r = gitter.SelectionExt();
    if (r.Right - r.Left < 1 || r.Bottom - r.Top < 1) {
        r = {0, 0, benutzt.Spalten - 1, benutzt.Zeilen - 1};
        gitter.Select(r.Left, r.Top, r.Right, r.Bottom);
    }
    TRecordDaten d = d_;
    d.Datentabelle.clear();
    Groesse(d, r.Right - r.Left + 1, r.Bottom - r.Top + 1);
    for (int i = 0; i < d.Spaltenzahl; ++i)
        for (int j = 0; j < d.Zeilenzahl; ++j)
            d.Datentabelle[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = Zelle(gitter, r.Left + i, r.Top + j);
    d.TupelNamen.assign(d.Datentabelle[0].begin() + 1, d.Datentabelle[0].end());
    d.Felder.clear();
    for (int f = 1; f < d.Spaltenzahl; ++f) {
        const std::string& name = d.Datentabelle[static_cast<std::size_t>(f)][0];
        if (name.empty() || !IstFeldname(name)) {
            gitter.Select(r.Left + f, r.Top, r.Left + f, r.Top);
            throw EFehler(name.empty() ? "Feldbezeichner fehlt"
                                       : "Feldbezeichner " + name + " ungültig: nur Buchstaben, Ziffern und _, am Anfang keine Ziffer");
        }
        d.Felder.push_back({name, ""});
    }
    if (d.Felder.empty()) d.Felder.emplace_back();
    d.SchluesselAenderbar = true;
    d.Auswahl = -1;
    d_ = std::move(d);
    FeldnamenAnmelden();
    const int wieder = std::max(auswahl, 0);
    if (wieder < static_cast<int>(d_.TupelNamen.size())) DatensatzWaehlen(wieder);
    // With several records the field names come from the table only.
    if (d_.Spaltenzahl > 1 && d_.Zeilenzahl > 2) d_.SchluesselAenderbar = false;
    d_.Dateiname = gitter.Geaendert || tabellendatei.empty() ? "*.xls" : DateinameVon(tabellendatei);
    d_.DatenGeaendert = false;
}

// ---- the run ----

long double TRecord::FeldWert(const std::string& text) const
{
    // "2,5" is a number typed with a German comma; inside a formula the comma separates arguments.
    std::string zahl = text;
    std::replace(zahl.begin(), zahl.end(), ',', '.');
    long double wert = 0;
    if (TextAlsZahl(zahl, wert)) return wert;
    bool ok = true;
    const TArgumente nullen{};
    wert = LiesTerm(text, Konstanten())->Auswerten(nullen, ok);
    if (!ok) throw EFehler("Wert von " + text + " nicht definiert");
    return wert;
}

void TRecord::Init()
{
    TBauElement::Init();
    if (!Schaltung) return;
    TKonstantentabelle& tabelle = Schaltung->Konstantentabelle;
    for (const TRecordFeld& feld : d_.Felder) {
        // Rows without a registered name are skipped before their value is read: a fresh block's
        // empty row must not stop the run.
        if (feld.Schluessel.empty()) continue;
        const int slot = tabelle.IndexVon(TypLabel.Bezeichner + "." + feld.Schluessel);
        if (slot < 0 || static_cast<std::size_t>(slot) >= tabelle.KonstantenWerte.size()) continue;
        try {
            tabelle.KonstantenWerte[static_cast<std::size_t>(slot)] = FeldWert(feld.Wert);
        } catch (const std::exception& e) {
            throw EFehler::Erweitert(EFehler::Erweitert(e, " in Record " + TypLabel.Bezeichner), " Feld " + feld.Schluessel);
        }
    }
}

void TRecord::Ausgeben(TGleichungsListe& liste)
{
    const TKonstantentabelle& tabelle = Konstanten();
    for (const std::string& name : keyList_) liste.Textzeile(name + " = " + ZahlText(tabelle.Wert(tabelle.IndexVon(name))));
}

void TRecord::Resizing()
{
    TBauElement::Resizing();
    FileNameLabel = {Skaliere(5), Skaliere(15), Skaliere(100), Massstab().HoeheO};
    TabelleButton = {Skaliere(108), Skaliere(15), Skaliere(15), Skaliere(11)};
    TupelNamenCB = {Skaliere(5), Skaliere(28), Skaliere(120), Skaliere(20)};
    VLE = {Skaliere(5), Skaliere(50), std::max(0, Breite - Skaliere(10)), std::max(0, Hoehe - Skaliere(55))};
}

// ---- the model file ----

void TRecord::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    zeilen.push_back(KindZeile("FileName", d_.Dateiname));
    zeilen.push_back(KindZeile("itemindex", std::to_string(d_.Auswahl)));
    zeilen.push_back("  <values>");
    for (const TRecordFeld& feld : d_.Felder) zeilen.push_back("   " + XmlMaskiert(feld.Schluessel) + "=" + XmlMaskiert(feld.Wert) + ";");
    zeilen.push_back("  </values>");
}

void TRecord::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    TRecordDaten d;
    if (kinder.Hat("FileName")) d.Dateiname = kinder.Text("FileName");
    if (kinder.Hat("itemindex")) d.Auswahl = StrAlsGanzzahl(kinder.Text("itemindex"));
    d.Felder = WerteLesen(kinder.Text("values"));
    if (d.Felder.empty()) d.Felder.emplace_back();
    d.Datentabelle.clear();
    Groesse(d, static_cast<int>(d.Felder.size()) + 1, 2);
    for (std::size_t i = 0; i < d.Felder.size(); ++i) {
        d.Datentabelle[i + 1][0] = d.Felder[i].Schluessel;
        d.Datentabelle[i + 1][1] = d.Felder[i].Wert;
    }
    d_ = std::move(d);
    keyList_.clear();
    geladen_ = true;
}

bool TRecord::TabellendateiLesen()
{
    const std::string& name = d_.Dateiname;
    if (!EndetAuf(name, ".xls") && !EndetAuf(name, ".XLS") && !EndetAuf(name, ".csv") && !EndetAuf(name, ".CSV")) return false;
    // Only beside the model: a file named in a model never reaches outside its folder, and a model
    // without a folder (not read from a file) reads none.
    const TDokument* dokument = Schaltung->Dokument();
    if (!dokument || dokument->Datei().empty()) return false;
    const std::string pfad = PfadImModellordner(OrdnerVon(dokument->Datei()), name);
    if (pfad.empty()) return false;
    const TRecordDaten gespeichert = d_;
    try {
        TStringGridExt gitter;
        if (IstDatenbankDatei(pfad)) {
            std::vector<std::string> tabellen;
            LoadFromADOFile(gitter, pfad, tabellen);
        } else {
            LoadFromCSVFile(gitter, pfad);
        }
        AusTabelleUebernehmen(gitter, pfad);
        DatensatzWaehlen(gespeichert.Auswahl);
        return true;
    } catch (const std::exception&) {
        // The values stored in the model stand in for a table that cannot be read.
        NamenAbmelden();
        d_ = gespeichert;
        return false;
    }
}

void TRecord::Eingefuegt()
{
    if (!geladen_) return;
    geladen_ = false;
    if (TabellendateiLesen()) return;
    // A stored name in use (two fields of one name) is a fault of the file.
    FeldnamenAnmelden();
    if (d_.TupelNamen.empty()) d_.Auswahl = -1;
}

// ---- the edit command ----

TRecordAendern::TRecordAendern(TRecord& block, std::string name, std::function<void(TRecord&)> aenderung)
    : block_(&block), name_(std::move(name)), aenderung_(std::move(aenderung))
{
}

bool TRecordAendern::Ausfuehren(TDokument&)
{
    vorher_ = block_->Daten();
    namenVorher_ = block_->KeyList();
    try {
        aenderung_(*block_);
    } catch (...) {
        const int zeile = block_->MarkierteZeile;
        block_->DatenSetzen(vorher_, namenVorher_);
        block_->MarkierteZeile = zeile;
        throw;
    }
    nachher_ = block_->Daten();
    namenNachher_ = block_->KeyList();
    return !(nachher_ == vorher_) || namenNachher_ != namenVorher_;
}

void TRecordAendern::Zuruecknehmen(TDokument&) { block_->DatenSetzen(vorher_, namenVorher_); }

void TRecordAendern::Wiederholen(TDokument&) { block_->DatenSetzen(nachher_, namenNachher_); }

TRecordbearbeitung& Recordbearbeitung(TSchaltung& schaltung) { return schaltung.Teile.Holen<TRecordbearbeitung>(); }

void RecordEintragen() { BlocktypEintragen(TypRecord, &ErzeugeBlock<TRecord>); }

} // namespace sim

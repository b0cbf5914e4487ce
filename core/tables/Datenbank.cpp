#include "tables/Datenbank.h"

#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "output/StringGridExt.h"
#include "tables/Biff8Leser.h"
#include "tables/ExcelDatei.h"
#include "tables/XlsxDatei.h"

// <mdbtools.h> needs glib's declarations first when compiled as C++.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

namespace sim {

namespace {

enum class TArt { Keine, Excel, Xlsx, Access };

TArt ArtVon(const std::string& datei)
{
    const std::string endung = std::filesystem::path(datei).extension().string();
    if (endung == ".xls" || endung == ".XLS") return TArt::Excel;
    if (endung == ".xlsx" || endung == ".XLSX") return TArt::Xlsx;
    if (endung == ".mdb" || endung == ".MDB") return TArt::Access;
    return TArt::Keine;
}

[[noreturn]] void Verbindungsfehler() { throw EFehler("Verbindung fehlgeschlagen"); }
[[noreturn]] void Lesefehler(const std::string& tabelle) { throw EFehler("Tabelle " + tabelle + " nicht lesbar"); }

// --- workbooks ---

std::vector<std::string> ExcelBlaetter(const std::string& datei)
{
    try {
        const std::string strom = ExcelStromLesen(datei);
        return TBiff8Mappe(strom).Blattnamen();
    } catch (const EFehler&) {
        Verbindungsfehler();
    }
}

std::vector<std::vector<std::string>> ExcelLesen(const std::string& datei, const std::string& tabelle)
{
    std::string strom;
    std::optional<TBiff8Mappe> mappe;
    try {
        strom = ExcelStromLesen(datei);
        mappe.emplace(strom);
    } catch (const EFehler&) {
        Lesefehler(tabelle);
    }
    return mappe->Blatt(tabelle);
}

std::vector<std::string> XlsxBlaetter(const std::string& datei)
{
    try {
        return XlsxBlattnamen(datei);
    } catch (const EFehler&) {
        Verbindungsfehler();
    }
}

// --- databases ---

struct TMdb {
    MdbHandle* h = nullptr;
    ~TMdb()
    {
        if (h) mdb_close(h);
    }
};

bool AccessOeffnen(TMdb& db, const std::string& datei)
{
    db.h = mdb_open(datei.c_str(), MDB_NOFLAGS);
    return db.h && mdb_read_catalog(db.h, MDB_ANY);
}

std::vector<std::string> AccessTabellen(const TMdb& db)
{
    std::vector<std::string> namen;
    for (unsigned int i = 0; i < db.h->num_catalog; ++i) {
        const auto* eintrag = static_cast<const MdbCatalogEntry*>(g_ptr_array_index(db.h->catalog, i));
        if (eintrag->object_type == MDB_TABLE) namen.emplace_back(eintrag->object_name);
    }
    return namen;
}

struct TTabellendef {
    MdbTableDef* t = nullptr;
    std::vector<std::unique_ptr<char[]>> puffer;
    std::vector<int> laengen;
    ~TTabellendef()
    {
        if (t) mdb_free_tabledef(t);
    }
};

std::vector<std::vector<std::string>> AccessLesen(const std::string& datei, const std::string& tabelle)
{
    TMdb db;
    if (!AccessOeffnen(db, datei)) Lesefehler(tabelle);
    const std::vector<std::string> namen = AccessTabellen(db);
    if (std::find(namen.begin(), namen.end(), tabelle) == namen.end()) Lesefehler(tabelle);

    TTabellendef def;
    std::string name = tabelle;
    def.t = mdb_read_table_by_name(db.h, name.data(), MDB_TABLE);
    if (!def.t || !mdb_read_columns(def.t) || mdb_rewind_table(def.t) != 0) Lesefehler(tabelle);
    const unsigned int spalten = def.t->num_cols;
    def.laengen.assign(spalten, 0);
    for (unsigned int j = 0; j < spalten; ++j) {
        def.puffer.push_back(std::make_unique<char[]>(db.h->bind_size + 1));
        if (mdb_bind_column(def.t, static_cast<int>(j + 1), def.puffer.back().get(), &def.laengen[j]) < 0) Lesefehler(tabelle);
    }
    std::vector<std::vector<std::string>> saetze;
    while (mdb_fetch_row(def.t)) {
        std::vector<std::string> satz(spalten);
        for (unsigned int j = 0; j < spalten; ++j) {
            const auto* spalte = static_cast<const MdbColumn*>(g_ptr_array_index(def.t->columns, j));
            // OLE objects are binary: bound as bytes, not text; they stay empty like a picture field.
            if (spalte->col_type != MDB_OLE) satz[j].assign(def.puffer[j].get(), static_cast<std::size_t>(std::max(def.laengen[j], 0)));
        }
        saetze.push_back(std::move(satz));
    }
    return saetze;
}

} // namespace

bool IstDatenbankDatei(const std::string& datei) { return ArtVon(datei) != TArt::Keine; }

std::vector<std::string> TabellenNamen(const std::string& datei)
{
    switch (ArtVon(datei)) {
    case TArt::Excel: return ExcelBlaetter(datei);
    case TArt::Xlsx: return XlsxBlaetter(datei);
    case TArt::Access: {
        TMdb db;
        if (!AccessOeffnen(db, datei)) Verbindungsfehler();
        return AccessTabellen(db);
    }
    case TArt::Keine: break;
    }
    return {};
}

std::vector<std::vector<std::string>> TabelleLesen(const std::string& datei, const std::string& tabelle)
{
    switch (ArtVon(datei)) {
    case TArt::Excel: return ExcelLesen(datei, tabelle);
    case TArt::Xlsx: return XlsxBlattLesen(datei, tabelle);
    case TArt::Access: return AccessLesen(datei, tabelle);
    case TArt::Keine: break;
    }
    Lesefehler(tabelle);
}

void FetchADOData(TStringGridExt& gitter, const std::string& datei, const std::string& tabelle)
{
    const std::vector<std::vector<std::string>> saetze = TabelleLesen(datei, tabelle);
    std::size_t felder = 0;
    for (const auto& satz : saetze) felder = std::max(felder, satz.size());

    TStringGridExt::TSammeln sammeln(gitter);
    gitter.Clear();
    if (static_cast<int>(felder) > gitter.GetColCountExt()) gitter.SetColCountExt(static_cast<int>(felder));
    if (static_cast<int>(saetze.size()) > gitter.GetRowCountExt()) gitter.SetRowCountExt(static_cast<int>(saetze.size()));
    for (std::size_t i = 0; i < saetze.size(); ++i)
        for (std::size_t j = 0; j < saetze[i].size(); ++j) gitter.SetZelle(static_cast<int>(j), static_cast<int>(i), saetze[i][j]);
}

void LoadFromADOFile(TStringGridExt& gitter, const std::string& datei, std::vector<std::string>& tabellen)
{
    if (!IstDatenbankDatei(datei)) return;
    tabellen = TabellenNamen(datei);
    TStringGridExt::TSammeln sammeln(gitter);
    if (!tabellen.empty()) FetchADOData(gitter, datei, tabellen.front());
    gitter.Select(0, 0, 0, 0);
    gitter.AutoSize();
    gitter.Geaendert = false;
}

} // namespace sim

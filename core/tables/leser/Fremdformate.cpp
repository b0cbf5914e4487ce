#include "tables/leser/Fremdformate.h"

#include "tables/Fremdleser.h"

#include "base/Fehler.h"
#include "base/Zahltext.h"

// <mdbtools.h> needs glib's declarations first when compiled as C++.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <memory>

namespace sim {

namespace {

[[noreturn]] void Verbindungsfehler() { throw EFehler("Verbindung fehlgeschlagen"); }
[[noreturn]] void Lesefehler(const std::string& tabelle) { throw EFehler("Tabelle " + tabelle + " nicht lesbar"); }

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

std::vector<std::string> DirektTabellenNamen(const std::string& datei)
{
    switch (FremdformatVon(datei)) {
    case TFremdformat::Access: {
        TMdb db;
        if (!AccessOeffnen(db, datei)) Verbindungsfehler();
        return AccessTabellen(db);
    }
    case TFremdformat::Keines: break;
    }
    return {};
}

std::vector<std::vector<std::string>> DirektTabelleLesen(const std::string& datei, const std::string& tabelle)
{
    switch (FremdformatVon(datei)) {
    case TFremdformat::Access: return AccessLesen(datei, tabelle);
    case TFremdformat::Keines: break;
    }
    Lesefehler(tabelle);
}

} // namespace sim

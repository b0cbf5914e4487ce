// The record block: its fields as named constants, the edits of its field list (names in use
// refused and taken back), the take-over of records from a grid, renaming, and the model file
// with the table file beside it.

#include "Blocktypen.h"
#include "base/Fehler.h"
#include "blocks/Konstante.h"
#include "expressions/Formelparser.h"
#include "model/Dokument.h"
#include "model/Gleichungsliste.h"
#include "model/befehle/Umbenennen.h"
#include "output/StringGridExt.h"
#include "persistence/Modelldatei.h"
#include "tables/Record.h"
#include "tables/Tabellenspeichern.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <unistd.h>

namespace sim {
// Readable failures.
void PrintTo(const TRecordFeld& f, std::ostream* aus) { *aus << f.Schluessel << "=" << f.Wert; }
void PrintTo(const TRecordDaten& d, std::ostream* aus)
{
    *aus << d.Spaltenzahl << "x" << d.Zeilenzahl << " Auswahl " << d.Auswahl << " " << d.Dateiname << " Felder";
    for (const auto& f : d.Felder) *aus << " " << f.Schluessel << "=" << f.Wert;
}
} // namespace sim

namespace {

using namespace sim;
namespace fs = std::filesystem;

std::string FehlerVon(const std::function<void()>& aktion)
{
    try {
        aktion();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

class RecordTest : public ::testing::Test {
protected:
    RecordTest() { AlleBlocktypenEintragen(); }
    void TearDown() override
    {
        if (!ordner.empty()) fs::remove_all(ordner);
    }

    TRecord& Record(const std::string& name = "R1")
    {
        return static_cast<TRecord&>(schaltung.Hinzufuegen(std::make_unique<TRecord>(10, 10, name)));
    }
    // An edit of the block as the user makes it.
    bool Aendern(TRecord& r, std::function<void(TRecord&)> aenderung)
    {
        return dokument.Ausfuehren(std::make_unique<TRecordAendern>(r, "Test", std::move(aenderung)));
    }
    long double Wert(const std::string& name) const
    {
        const auto& t = schaltung.Konstantentabelle;
        const int slot = t.IndexVon(name);
        EXPECT_GE(slot, 0) << name;
        return t.Wert(slot);
    }
    const std::vector<std::string>& Konstantennamen() const { return schaltung.Konstantentabelle.KonstantenNamen(); }
    // Field names and their values, one per row of the field list.
    static std::vector<TRecordFeld> Felder(std::initializer_list<TRecordFeld> f) { return f; }
    // Cells by rows, "" for an empty one.
    static void Fuellen(TStringGridExt& gitter, const std::vector<std::vector<std::string>>& zeilen)
    {
        for (std::size_t z = 0; z < zeilen.size(); ++z)
            for (std::size_t s = 0; s < zeilen[z].size(); ++s) gitter.SetCells(static_cast<int>(s), static_cast<int>(z), zeilen[z][s]);
    }
    fs::path Ordner()
    {
        if (ordner.empty()) {
            ordner = fs::temp_directory_path() / ("sim_record_" + std::to_string(getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
            fs::create_directories(ordner / "modell");
        }
        return ordner;
    }

    TDokument dokument;
    TSchaltung& schaltung = dokument.Schaltung();
    fs::path ordner;
    const std::vector<std::vector<std::string>> fahrzeuge{{"", "Masse", "Weg"}, {"Auto", "1200", "3,5"}, {"Rad", "10", "0.5"}};
};

TEST_F(RecordTest, FelderSindBenannteKonstanten)
{
    TRecord& r = Record();
    // A fresh block has one empty row: the run starts.
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "(kein Fehler)");

    auto& k = static_cast<TKonstante&>(schaltung.Hinzufuegen(std::make_unique<TKonstante>(10, 10, "K1")));
    k.Memo.Text = "4";
    struct TFall {
        const char* wert;
        long double erwartet;
        const char* meldung;
    };
    const TFall faelle[] = {
        {"2,5", 2.5L, nullptr},            // a German comma in a plain number
        {"max(2,3)", 3, nullptr},          // the comma of a formula stays
        {"2*3", 6, nullptr},
        {"3*K1", 0, nullptr},              // the constants are filled after the records
        {"1/0", 0, "Wert von 1/0 nicht definiert\n\r in Record R1\n\r Feld Masse"},
        {"", 0, "Term-Angabe fehlt.\n\r in Record R1\n\r Feld Masse"},
    };
    ASSERT_TRUE(Aendern(r, [](TRecord& b) { b.SchluesselSetzen(0, "Masse"); }));
    EXPECT_EQ(Konstantennamen(), (std::vector<std::string>{"K1", "R1.Masse"}));
    for (const TFall& f : faelle) {
        Aendern(r, [&](TRecord& b) { b.WertSetzen(0, f.wert); });
        const std::string meldung = FehlerVon([&] { schaltung.Initialisieren(); });
        if (f.meldung) {
            EXPECT_EQ(meldung, f.meldung);
            continue;
        }
        EXPECT_EQ(meldung, "(kein Fehler)") << f.wert;
        EXPECT_EQ(Wert("R1.Masse"), f.erwartet) << f.wert;
    }
    // Formulas anywhere read the field by its full name.
    Aendern(r, [](TRecord& b) { b.WertSetzen(0, "2,5"); });
    schaltung.Initialisieren();
    bool ok = true;
    EXPECT_EQ(LiesTerm("R1.Masse*2", schaltung.Konstantentabelle)->Auswerten(TArgumente{}, ok), 5);
}

TEST_F(RecordTest, VergebeneOderUngueltigeNamenWerdenZurueckgenommen)
{
    TRecord& r = Record();
    Aendern(r, [](TRecord& b) {
        b.SchluesselSetzen(0, "Masse");
        b.FeldAnfuegen();
    });
    const TRecordDaten vorher = r.Daten();
    EXPECT_EQ(FehlerVon([&] { Aendern(r, [](TRecord& b) { b.SchluesselSetzen(1, "Masse"); }); }), "R1.Masse wird bereits verwendet.");
    EXPECT_EQ(r.MarkierteZeile, 2) << "the second row holds the name in use";
    EXPECT_EQ(r.Daten(), vorher) << "the refused edit is taken back";
    EXPECT_EQ(r.KeyList(), std::vector<std::string>{"R1.Masse"});
    EXPECT_EQ(FehlerVon([&] { Aendern(r, [](TRecord& b) { b.SchluesselSetzen(1, "k-1"); }); }),
              "Feldname k-1 ungültig: nur Buchstaben, Ziffern und _, am Anfang keine Ziffer");
    EXPECT_EQ(r.Daten(), vorher);
    // A value typed into a row added since: the row gets its column first.
    ASSERT_TRUE(Aendern(r, [](TRecord& b) { b.WertSetzen(1, "7"); }));
    EXPECT_EQ(r.Daten().Spaltenzahl, 3);
    EXPECT_EQ(r.Daten().Datentabelle[2][1], "7");
}

TEST_F(RecordTest, UmbenennenVerschiebtDieFeldnamen)
{
    TRecord& r = Record();
    Aendern(r, [](TRecord& b) {
        b.SchluesselSetzen(0, "Masse");
        b.FeldAnfuegen();
        b.SchluesselSetzen(1, "Weg");
    });
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TUmbenennen>(r, "Auto")));
    EXPECT_EQ(Konstantennamen(), (std::vector<std::string>{"Auto.Masse", "Auto.Weg"}));
    EXPECT_EQ(schaltung.Namen, (std::vector<std::string>{"Auto", "Auto.Masse", "Auto.Weg"}));
    ASSERT_TRUE(dokument.Rueckgaengig());
    EXPECT_EQ(Konstantennamen(), (std::vector<std::string>{"R1.Masse", "R1.Weg"}));
    // Deleting the block frees its names.
    schaltung.Entfernen(&r);
    EXPECT_TRUE(Konstantennamen().empty());
    EXPECT_TRUE(schaltung.Namen.empty());
}

TEST_F(RecordTest, DatensaetzeAusDerTabelle)
{
    TRecord& r = Record();
    TStringGridExt gitter;
    Fuellen(gitter, fahrzeuge);
    ASSERT_TRUE(Aendern(r, [&](TRecord& b) { b.AusTabelleUebernehmen(gitter, "/irgendwo/Fahrzeuge.csv"); }));
    const TRecordDaten& d = r.Daten();
    EXPECT_EQ(d.TupelNamen, (std::vector<std::string>{"Auto", "Rad"}));
    EXPECT_EQ(d.Auswahl, 0);
    EXPECT_EQ(d.Felder, Felder({{"Masse", "1200"}, {"Weg", "3,5"}}));
    EXPECT_FALSE(d.SchluesselAenderbar) << "with several records the names come from the table";
    EXPECT_EQ(d.Dateiname, "Fahrzeuge.csv");
    EXPECT_EQ(gitter.SelectionExt(), (TGitterRechteck{0, 0, 2, 2})) << "the used area was taken and is marked";
    schaltung.Initialisieren();
    EXPECT_EQ(Wert("R1.Weg"), 3.5L);
    ASSERT_TRUE(Aendern(r, [](TRecord& b) { b.DatensatzWaehlen(1); }));
    EXPECT_EQ(r.Daten().Felder, Felder({{"Masse", "10"}, {"Weg", "0.5"}}));
    schaltung.Initialisieren();
    EXPECT_EQ(Wert("R1.Masse"), 10);
    EXPECT_FALSE(r.WeitereDaten());
    Aendern(r, [](TRecord& b) { b.WertSetzen(0, "12"); });
    EXPECT_TRUE(r.WeitereDaten()) << "saving the model asks for the table file";
    EXPECT_EQ(r.Daten().Datentabelle[1][2], "12");
    EXPECT_TRUE(r.Tabellenzellen() == r.Daten().Datentabelle) << "named records: no \"Rec1\"";

    // A marked block of its own; a field column without a name refuses the whole take-over.
    TStringGridExt luecke;
    Fuellen(luecke, {{"x", "x", "x", "x"}, {"x", "", "Masse", "Weg"}, {"x", "Auto", "", "2"}, {"x", "Rad", "3", "4"}});
    luecke.Select(1, 1, 3, 3);
    ASSERT_TRUE(Aendern(r, [&](TRecord& b) { b.AusTabelleUebernehmen(luecke); }));
    EXPECT_EQ(r.Daten().Felder, Felder({{"Masse", "3"}, {"Weg", "4"}})) << "record 2 stays selected";
    EXPECT_EQ(r.Daten().Dateiname, "*.xls") << "not from a file";
    luecke.SetCells(3, 1, "");
    luecke.Select(1, 1, 3, 3);
    const TRecordDaten vorher = r.Daten();
    EXPECT_EQ(FehlerVon([&] { Aendern(r, [&](TRecord& b) { b.AusTabelleUebernehmen(luecke); }); }), "Feldbezeichner fehlt");
    EXPECT_EQ(luecke.SelectionExt(), (TGitterRechteck{3, 1, 3, 1})) << "the cell for the name is marked";
    EXPECT_EQ(r.Daten(), vorher);
    EXPECT_EQ(r.KeyList(), (std::vector<std::string>{"R1.Masse", "R1.Weg"}));
    ASSERT_TRUE(dokument.Rueckgaengig());
    EXPECT_EQ(r.Daten().TupelNamen, (std::vector<std::string>{"Auto", "Rad"}));
}

TEST_F(RecordTest, EinDatensatzIstDieFeldliste)
{
    TRecord& r = Record();
    Aendern(r, [](TRecord& b) {
        b.SchluesselSetzen(0, "Masse");
        b.WertSetzen(0, "2");
        b.FeldAnfuegen();
        b.FeldAnfuegen();
        b.SchluesselSetzen(2, "Weg");
        b.WertSetzen(2, "5");
    });
    ASSERT_TRUE(Aendern(r, [](TRecord& b) { b.TabelleVorbereiten(); }));
    EXPECT_EQ(r.Daten().Felder, Felder({{"Masse", "2"}, {"Weg", "5"}})) << "the empty row goes";
    EXPECT_EQ(r.Tabellenzellen(), (std::vector<std::vector<std::string>>{{"", "Rec1"}, {"Masse", "2"}, {"Weg", "5"}}));

    struct TListe : TGleichungsListe {
        void Schreibe(const std::string& t) override { zeile += t; }
        void SchreibeTerm(const TTerm*) override {}
        void Integralzeichen(const TTerm*, const TTerm*) override {}
        void NeueZeile() override { zeilen.push_back(std::exchange(zeile, {})); }
        std::string zeile;
        std::vector<std::string> zeilen;
    } liste;
    schaltung.Initialisieren();
    r.Ausgeben(liste);
    EXPECT_EQ(liste.zeilen, (std::vector<std::string>{"R1.Masse = 2", "R1.Weg = 5"}));
}

TEST_F(RecordTest, ModelldateiMitTabelleImModellordner)
{
    const fs::path modell = Ordner() / "modell" / "M.SML";
    TRecord& r = Record();
    Aendern(r, [](TRecord& b) {
        b.SchluesselSetzen(0, "Masse");
        b.WertSetzen(0, "2,5");
        b.FeldAnfuegen();
        b.SchluesselSetzen(1, "Weg");
        b.WertSetzen(1, "3");
    });
    TModellUmgebung umgebung;
    const auto laden = [&](std::string dateiname, int auswahl) {
        Aendern(r, [&](TRecord& b) {
            TRecordDaten d = b.Daten();
            d.Dateiname = dateiname;
            d.Auswahl = auswahl;
            b.DatenSetzen(d, b.KeyList());
        });
        Speichern(modell.string(), dokument, umgebung);
        TDokument neu;
        Laden(modell.string(), neu, umgebung);
        auto* gelesen = dynamic_cast<TRecord*>(&neu.Schaltung().Element(0));
        EXPECT_NE(gelesen, nullptr);
        TRecordDaten d = gelesen ? gelesen->Daten() : TRecordDaten{};
        if (gelesen) {
            EXPECT_EQ(neu.Schaltung().Konstantentabelle.KonstantenNamen().size(), gelesen->KeyList().size());
        }
        return d;
    };
    // No table file: the stored values.
    TRecordDaten d = laden("*.xls", -1);
    EXPECT_EQ(d.Felder, Felder({{"Masse", "2,5"}, {"Weg", "3"}}));
    EXPECT_EQ(d.Zeilenzahl, 2);

    // A CSV file beside the model: its records, the stored one selected.
    std::ofstream(Ordner() / "modell" / "Fahrzeuge.csv") << "x;Masse;Weg\nAuto;1200;3.5\nRad;10;0.5\n";
    d = laden("Fahrzeuge.csv", 1);
    EXPECT_EQ(d.TupelNamen, (std::vector<std::string>{"Auto", "Rad"}));
    EXPECT_EQ(d.Auswahl, 1);
    EXPECT_EQ(d.Felder, Felder({{"Masse", "10"}, {"Weg", "0.5"}}));
    EXPECT_EQ(d.Dateiname, "Fahrzeuge.csv");

    // A workbook the record window saved works the same way.
    TStringGridExt gitter;
    Fuellen(gitter, fahrzeuge);
    TabelleSpeichern(gitter, (Ordner() / "modell" / "Fahrzeuge.xls").string());
    d = laden("Fahrzeuge.xls", 0);
    EXPECT_EQ(d.Felder, Felder({{"Masse", "1200"}, {"Weg", "3,5"}}));

    // Files elsewhere are not looked for: a path out of the folder, a file that is not there.
    std::ofstream(Ordner() / "Aussen.csv") << "x;Masse\nA;1\nB;2\n";
    for (const char* name : {"../Aussen.csv", "Fehlt.csv", "/etc/Aussen.csv"}) {
        d = laden(name, 1);
        EXPECT_EQ(d.Felder, Felder({{"Masse", "2,5"}, {"Weg", "3"}})) << name;
        EXPECT_TRUE(d.TupelNamen.empty()) << name;
    }
}

TEST_F(RecordTest, WiederholterSchluesselInDerDateiSetztSeineZeile)
{
    // The values as a file of another program may hold them: blanks, line breaks, a key twice.
    const fs::path modell = Ordner() / "modell" / "M.SML";
    Record();
    TModellUmgebung umgebung;
    std::string text = ModellText(dokument);
    const std::size_t auf = text.find("  <values>"), zu = text.find("  </values>");
    ASSERT_NE(zu, std::string::npos);
    text.replace(auf, zu - auf, "  <values>\r\n   a=1;\r\n   b = 2 ;\r\n   a=3;\r\n");
    std::ofstream(modell, std::ios::binary) << text;
    TDokument neu;
    Laden(modell.string(), neu, umgebung);
    auto& r = dynamic_cast<TRecord&>(neu.Schaltung().Element(0));
    EXPECT_EQ(r.Daten().Felder, Felder({{"a", "3"}, {"b", "2"}})) << "a repeated key sets its row again";
    EXPECT_EQ(r.KeyList(), (std::vector<std::string>{"R1.a", "R1.b"}));
}

} // namespace

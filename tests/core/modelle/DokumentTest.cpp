// Documents with the program's own blocks: two of them in one process, every kind of edit as a
// command with its inverse, and the modified flag against the model file over random edits.

#include "Blocktypen.h"
#include "base/Massstab.h"
#include "blocks/Funktion.h"
#include "model/Blockfabrik.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "model/Konstruktion.h"
#include "model/Simulationslauf.h"
#include "model/befehle/Aenderung.h"
#include "model/befehle/Anlegen.h"
#include "model/befehle/Anschluesse.h"
#include "model/befehle/Blockwerte.h"
#include "model/befehle/Geometrie.h"
#include "model/befehle/Loeschen.h"
#include "model/befehle/Umbenennen.h"
#include "model/befehle/Verbinden.h"
#include "output/Anzeige.h"
#include "output/Display.h"
#include "output/GrafikVerknuepfen.h"
#include "output/Grafikfenster.h"
#include "output/Haupttabelle.h"
#include "output/Tabelle.h"
#include "persistence/Fragment.h"
#include "persistence/Modelldatei.h"
#include "model/befehle/Sammlung.h"
#include "Stapellauf.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using namespace sim;

namespace {

class Dokumente : public ::testing::Test {
protected:
    void SetUp() override
    {
        Massstab() = TMassstab{};
        AlleBlocktypenEintragen();
    }
    // A block of `typ` made as the construction menu makes it, with a text for blocks that have one.
    static TBauElement& Neu(TDokument& d, int typ, int x, int y, const std::string& text = {})
    {
        TBauElement& b = BlockAnlegen(d, typ, x, y);
        if (auto* e = dynamic_cast<TEditierbaresElement*>(&b); e && !text.empty())
            d.Ausfuehren(std::make_unique<TTextSetzen>(*e, text, 0));
        return b;
    }
    static void Draht(TDokument& d, TBauElement& von, TBauElement& nach, int eingang)
    {
        d.Ausfuehren(std::make_unique<TVerbinden>(nach, eingang, *von.Ausgaenge[1]));
    }
};

// A constant K1 integrated from 0: the integrator ends at K1 * (tEnde - tAnfang); a table writes it.
struct TRampe {
    TBauElement *k, *i, *t;
};
TRampe Rampe(TDokument& d, const std::string& wert)
{
    TRampe r{&BlockAnlegen(d, TypKonstante, 20, 40), &BlockAnlegen(d, TypIntegrierer, 140, 40),
             &BlockAnlegen(d, TypTabelle, 280, 40)};
    d.Ausfuehren(std::make_unique<TTextSetzen>(static_cast<TEditierbaresElement&>(*r.k), wert, 1));
    d.Ausfuehren(std::make_unique<TVerbinden>(*r.i, 1, *r.k->Ausgaenge[1]));
    d.Ausfuehren(std::make_unique<TVerbinden>(*r.t, 1, *r.i->Ausgaenge[1]));
    return r;
}

TEST_F(Dokumente, TwoDocumentsRunSideBySideWithTheirOwnConstantsTablesAndSettings)
{
    TDokument a, b;
    const TRampe ra = Rampe(a, "2"), rb = Rampe(b, "5");
    a.Laufeinstellungen().tEnde = "1";
    b.Laufeinstellungen().tEnde = "3";
    a.Laufeinstellungen().deltaT = b.Laufeinstellungen().deltaT = "0.5";
    // Both identifiers are K1: each document has its own names and constant table.
    EXPECT_EQ(ra.k->TypLabel.Bezeichner, "K1");
    EXPECT_EQ(rb.k->TypLabel.Bezeichner, "K1");

    std::ostringstream meldungen;
    TOhneFenster umgebung(meldungen);
    TSimulationslauf laufA(a.Schaltung(), umgebung), laufB(b.Schaltung(), umgebung);
    laufA.Starten();
    laufB.Starten();
    laufA.Starten(); // a's second run sees nothing of b's
    EXPECT_EQ(a.Schaltung().Konstantentabelle.KonstantenWerte, std::vector<long double>{2});
    EXPECT_EQ(b.Schaltung().Konstantentabelle.KonstantenWerte, std::vector<long double>{5});
    EXPECT_EQ(ra.i->A[1], 2);
    EXPECT_EQ(rb.i->A[1], 15);
    EXPECT_EQ(a.Schaltung().Lauf.AnzahlSchritte, 2);
    EXPECT_EQ(b.Schaltung().Lauf.AnzahlSchritte, 6);
    // Each main table holds its own run: time column and the integral's last row.
    const THaupttabelle &ta = Haupttabelle(a.Schaltung()), &tb = Haupttabelle(b.Schaltung());
    EXPECT_EQ(ta.Gitter.Cells(1, 3), "1.000000");
    EXPECT_EQ(ta.Gitter.Cells(2, 3), "2.000000");
    EXPECT_EQ(tb.Gitter.Cells(1, 7), "3.000000");
    EXPECT_EQ(tb.Gitter.Cells(2, 7), "15.000000");
    EXPECT_EQ(meldungen.str(), "");

    // Destroying one leaves the other whole.
    {
        TDokument c;
        Rampe(c, "7");
    }
    laufB.Starten();
    EXPECT_EQ(rb.i->A[1], 15);
    EXPECT_EQ(b.Schaltung().Konstantentabelle.KonstantenNamen(), std::vector<std::string>{"K1"});
}

// Every kind of edit, then undone back to the file of the start and made again to the file of the end.
TEST_F(Dokumente, EveryEditUndoesToTheStartAndRedoesToTheEnd)
{
    TDokument d;
    Fensterliste(d.Schaltung()).EingebauteAnlegen();
    const TGrafikFenster& zweites = Fensterliste(d.Schaltung()).Neu(FensterZeit, "0", "10");
    const TRampe r = Rampe(d, "2");
    auto& graph = Neu(d, TypZeitGraph, 300, 200);
    Draht(d, *r.i, graph, 1);
    d.AlsGespeichertMarkieren();
    const std::string anfang = ModellText(d);
    const std::size_t vorher = d.Verlaufslaenge();

    auto& f = static_cast<TEditierbaresElement&>(Neu(d, TypFunktion, 100, 200, "K1*I1"));
    auto& doppelt = static_cast<TEditierbaresElement&>(Neu(d, TypKonstante, 20, 300, "2*K1"));
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TEingangHinzufuegen>(f)));
    Draht(d, *r.k, f, 1);
    Draht(d, *r.i, f, 2);
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TTrennen>(*r.t, 1)));
    Draht(d, f, *r.t, 1);
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TGeometrie>(*r.k, TBlockgeometrie::Von(*r.k),
                                                          TBlockgeometrie{60, 90, 120, 80, r.k->MinBreite, r.k->MinHoehe})));
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TUmbenennen>(*r.k, "Steigung")));
    TEigenschaften e;
    r.i->GetEigenschaften(e);
    e.Schreiben("Name", "Weg");
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TEigenschaftenSetzen>(*r.i, e)));
    // Both renames carried the names into the formula and the value list that use them.
    EXPECT_EQ(f.Memo.Text, "Steigung*Weg");
    EXPECT_EQ(doppelt.Memo.Text, "2*Steigung");
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TFarbeSetzen>(graph, FarbeRot)));
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TGrafikVerknuepfen>(static_cast<TDisplay&>(graph), zweites.Caption)));
    TLaufEinstellungen lauf = d.Laufeinstellungen();
    lauf.tEnde = "20";
    ASSERT_TRUE(LaufeinstellungenSetzen(d, lauf));
    auto& weg = Neu(d, TypAnzeige, 400, 40);
    Draht(d, *r.i, weg, 1);
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TLoeschen>(*r.i))); // with its four wires
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TAnschlussEntfernen>(f, true, 2)));
    const std::string ende = ModellText(d);
    EXPECT_NE(ende, anfang);
    EXPECT_TRUE(d.Geaendert());

    const std::size_t edits = d.Verlaufslaenge() - vorher;
    EXPECT_EQ(edits, 19u);
    for (std::size_t i = 0; i < edits; ++i) ASSERT_TRUE(d.Rueckgaengig()) << i;
    EXPECT_EQ(ModellText(d), anfang);
    EXPECT_FALSE(d.Geaendert()) << "back where the file was saved";
    while (d.KannWiederholen()) ASSERT_TRUE(d.Wiederholen());
    EXPECT_EQ(ModellText(d), ende);
    EXPECT_TRUE(d.Geaendert());
}

// A rename rewrites the name, as a whole word, in the texts of the blocks that use the block,
// and nowhere else; it is refused before anything changes when no formula could name it.
TEST_F(Dokumente, RenamingCarriesTheNameIntoTheFormulasThatUseIt)
{
    TDokument d;
    std::vector<std::string> meldungen;
    struct TMitschrift : TMeldungen {
        std::vector<std::string>* ziel;
        void Meldung(const std::string& text) override { ziel->push_back(text); }
    } mitschrift;
    mitschrift.ziel = &meldungen;
    d.Schaltung().MeldungenSetzen(&mitschrift);
    auto& k = static_cast<TEditierbaresElement&>(Neu(d, TypKonstante, 20, 40, "3"));
    auto& z = Neu(d, TypZeit, 20, 140);
    auto& f = static_cast<TEditierbaresElement&>(Neu(d, TypFunktion, 140, 40, "K1*Z1 + sin(Z1)"));
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TEingangHinzufuegen>(f)));
    Draht(d, k, f, 1);
    Draht(d, z, f, 2);
    auto& fremd = static_cast<TEditierbaresElement&>(Neu(d, TypFunktion, 140, 200, "Z1+K12")); // reads Z1 not
    auto& p = static_cast<TEditierbaresElement&>(Neu(d, TypPascalFunktion, 300, 40, "begin writeln('K1',K1); Result:=K1; end;"));
    const std::string anfang = ModellText(d);

    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TUmbenennen>(z, "t")));
    ASSERT_TRUE(d.Ausfuehren(std::make_unique<TUmbenennen>(k, "Masse")));
    EXPECT_EQ(f.Memo.Text, "Masse*t + sin(t)");
    EXPECT_EQ(fremd.Memo.Text, "Z1+K12") << "no input from Z1 here, and K12 is another word";
    EXPECT_EQ(p.Memo.Text, "begin writeln('K1',Masse); Result:=Masse; end;") << "a constant is read by name; quoted texts stay";
    EXPECT_NO_THROW(static_cast<TFunktion&>(f).FormelLesen()) << "the inputs' new names";

    EXPECT_EQ(d.RueckgaengigName(), "Umbenennen von K1 in Masse");
    ASSERT_TRUE(d.Rueckgaengig());
    ASSERT_TRUE(d.Rueckgaengig());
    EXPECT_EQ(ModellText(d), anfang);

    // Refused before anything changes: a name no formula can use, a name that is taken.
    const std::size_t lang = d.Verlaufslaenge();
    for (const char* name : {"Masse m", "a+b", "f(x)", "x;y", "1,5", "Weg'", "v\u00B0"})
        EXPECT_FALSE(d.Ausfuehren(std::make_unique<TUmbenennen>(k, name))) << name;
    EXPECT_FALSE(d.Ausfuehren(std::make_unique<TUmbenennen>(k, "Z1")));
    TEigenschaften e;
    k.GetEigenschaften(e);
    e.Schreiben("Name", "a b");
    EXPECT_FALSE(d.Ausfuehren(std::make_unique<TEigenschaftenSetzen>(k, e)));
    EXPECT_EQ(d.Verlaufslaenge(), lang);
    EXPECT_EQ(ModellText(d), anfang);
    ASSERT_EQ(meldungen.size(), 9u);
    EXPECT_EQ(meldungen[0], "Bezeichner \"Masse m\" ist in Formeln nicht verwendbar: Leerzeichen, Komma, Apostroph, "
                            "Klammern, Semikolon und Rechenzeichen sind in Bezeichnern nicht erlaubt.");
    EXPECT_EQ(meldungen[7], "Bezeichner \"Z1 bereits vergeben.");
    // Names that formulas can use, typed or stored.
    for (const char* name : {"v_0", "A1.x", "Höhe", "2a"}) EXPECT_TRUE(d.Ausfuehren(std::make_unique<TUmbenennen>(k, name))) << name;
    d.Schaltung().MeldungenSetzen(nullptr);
}

TEST_F(Dokumente, TypingIntoOneFieldIsOneEditUnlessTheFileWasSavedBetween)
{
    TDokument d;
    auto& k = static_cast<TEditierbaresElement&>(BlockAnlegen(d, TypKonstante, 10, 40));
    const std::size_t n = d.Verlaufslaenge();
    for (const char* text : {"1", "12", "123"}) d.Ausfuehren(std::make_unique<TTextSetzen>(k, text, 1));
    EXPECT_EQ(d.Verlaufslaenge(), n + 1);
    EXPECT_EQ(d.RueckgaengigName(), "Text von K1");
    d.AlsGespeichertMarkieren();
    d.Ausfuehren(std::make_unique<TTextSetzen>(k, "1234", 1));
    EXPECT_EQ(d.Verlaufslaenge(), n + 2) << "the saved stand stays reachable";
    ASSERT_TRUE(d.Rueckgaengig());
    EXPECT_EQ(k.Memo.Text, "123");
    EXPECT_FALSE(d.Geaendert());
    ASSERT_TRUE(d.Rueckgaengig());
    EXPECT_EQ(k.Memo.Text, "0");
    EXPECT_TRUE(d.Geaendert());
}

TEST_F(Dokumente, EditsWaitForTheEndOfARunButRunSettingsDoNot)
{
    TDokument d;
    auto& k = static_cast<TEditierbaresElement&>(BlockAnlegen(d, TypKonstante, 10, 40));
    d.Schaltung().LaufBeginnt();
    EXPECT_FALSE(d.Ausfuehren(std::make_unique<TTextSetzen>(k, "5", 1)));
    EXPECT_FALSE(d.Rueckgaengig());
    TLaufEinstellungen e = d.Laufeinstellungen();
    e.deltaT = "0.5";
    EXPECT_TRUE(LaufeinstellungenSetzen(d, e)) << "the run read its settings at the start";
    d.Schaltung().LaufEndet();
    EXPECT_EQ(k.Memo.Text, "0");
    EXPECT_EQ(d.Laufeinstellungen().deltaT, "0.5");
    EXPECT_TRUE(d.Rueckgaengig());
    EXPECT_EQ(d.Laufeinstellungen().deltaT, "0.001");
}

// Random edits of every kind, saves, undos and redos. The modified flag says exactly whether the
// history stands where the file was saved, every undo and redo gives back the model as it was at
// that place of the history, and so the flag is exactly "differs from the file": the only model
// equal to the file while the flag says modified is one a later edit happened to make equal (an
// input connected and disconnected again), which the test tells apart and counts.
TEST_F(Dokumente, TheModifiedFlagIsExactlyWhetherTheModelDiffersFromItsFile)
{
    const int typen[] = {TypKonstante, TypOperator, TypFunktion, TypZeit, TypSpeicher, TypIntegrierer, TypAnzeige,
                         TypTabelle, TypKennwerte, TypZeitGraph};
    std::mt19937 zufall(20270102);
    const auto wahl = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall); };
    constexpr std::size_t Nie = ~std::size_t{0};
    int zufaellig = 0, geprueft = 0;
    for (int runde = 0; runde < 6; ++runde) {
        TDokument d;
        Fensterliste(d.Schaltung()).EingebauteAnlegen();
        TSchaltung& s = d.Schaltung();
        std::vector<std::string> stand{ModellText(d)}; // the model at each place of the history
        std::string gespeichert = stand[0];
        std::size_t gespeichertBei = 0;
        int neu = 1;
        for (int schritt = 0; schritt < 150; ++schritt) {
            SCOPED_TRACE("round " + std::to_string(runde) + " step " + std::to_string(schritt));
            const std::size_t art = wahl(12);
            TBauElement* b = s.Anzahl() > 0 ? &s.Element(static_cast<int>(wahl(static_cast<std::size_t>(s.Anzahl())))) : nullptr;
            const int wert = neu++;
            bool bearbeitet = false;
            const auto tun = [&](std::unique_ptr<TBefehl> befehl) { bearbeitet = d.Ausfuehren(std::move(befehl)); };
            if (art <= 1 || !b) {
                BlockAnlegen(d, typen[wahl(std::size(typen))], 10 * wert % 900, 40 + 7 * wert % 500);
                bearbeitet = true;
            } else if (art == 2) {
                tun(std::make_unique<TLoeschen>(*b));
            } else if (art == 3) {
                TBlockgeometrie g = TBlockgeometrie::Von(*b);
                g.Links = 1000 + wert;
                tun(std::make_unique<TGeometrie>(*b, TBlockgeometrie::Von(*b), g));
            } else if (art == 4 && b->AnzahlEingaenge > 0) {
                TBauElement& von = s.Element(static_cast<int>(wahl(static_cast<std::size_t>(s.Anzahl()))));
                if (von.AnzahlAusgaenge > 0) {
                    try {
                        const int eingang = 1 + static_cast<int>(wahl(static_cast<std::size_t>(b->AnzahlEingaenge)));
                        tun(std::make_unique<TVerbinden>(*b, eingang, *von.Ausgaenge[1]));
                    } catch (const EFehler&) {
                        // a loop without a state block: refused, nothing changed
                    }
                }
            } else if (art == 5 && b->AnzahlEingaenge > 0) {
                tun(std::make_unique<TTrennen>(*b, 1));
            } else if (art == 6) {
                tun(std::make_unique<TUmbenennen>(*b, "N" + std::to_string(wert)));
            } else if (art == 7) {
                if (auto* e = dynamic_cast<TEditierbaresElement*>(b)) tun(std::make_unique<TTextSetzen>(*e, std::to_string(wert), 1));
            } else if (art == 8) {
                if (b->HatFarbwahl()) tun(std::make_unique<TFarbeSetzen>(*b, static_cast<TFarbe>(wert)));
                else if (GueltigerTyp(b->Typ) && Elementtyp(b->Typ).EingaengeWachsen) tun(std::make_unique<TEingangHinzufuegen>(*b));
            } else if (art == 9) {
                TLaufEinstellungen e = d.Laufeinstellungen();
                e.tEnde = std::to_string(wert);
                bearbeitet = LaufeinstellungenSetzen(d, e);
            } else if (art == 10) {
                const bool zurueck = wahl(3) == 0;
                if (zurueck ? d.Rueckgaengig() : d.Wiederholen()) {
                    ASSERT_EQ(ModellText(d), stand[d.Position()]) << "undo/redo";
                }
            } else {
                gespeichert = ModellText(d);
                gespeichertBei = d.Position();
                d.AlsGespeichertMarkieren();
            }
            if (bearbeitet) {
                // A new edit drops the undone ones (and with them, maybe, the place of the file).
                if (gespeichertBei != Nie && gespeichertBei >= d.Position()) gespeichertBei = Nie;
                stand.resize(d.Position() + 1);
                stand[d.Position()] = ModellText(d);
            }
            const std::string jetzt = ModellText(d);
            ASSERT_EQ(d.Geaendert(), d.Position() != gespeichertBei);
            if (!d.Geaendert()) {
                ASSERT_EQ(jetzt, gespeichert) << "unmodified but not the file";
            }
            if (d.Geaendert() && jetzt == gespeichert) ++zufaellig; // a later edit undid an earlier one by hand
            ++geprueft;
        }
        while (d.Rueckgaengig()) ASSERT_EQ(ModellText(d), stand[d.Position()]);
        while (d.Wiederholen()) ASSERT_EQ(ModellText(d), stand[d.Position()]);
    }
    EXPECT_LT(zufaellig, geprueft / 20) << "almost every modified model differs from its file";
}

// The type table's traits agree with the classes the factory makes, and every rule that used to
// test a type number now reads a trait.
TEST_F(Dokumente, TheTypeTraitsAgreeWithTheBlocksTheFactoryMakes)
{
    TSchaltung s;
    for (int typ = 0; typ < AnzahlTypen; ++typ) {
        if (!BlocktypBekannt(typ)) continue;
        SCOPED_TRACE(Typname(typ));
        const TElementTyp& t = Elementtyp(typ);
        auto block = BlockErzeugen(typ, 10, 40, "B1");
        EXPECT_EQ(block->Typ, typ);
        EXPECT_EQ(t.Init == TInitGruppe::Zustand, dynamic_cast<TSynchronElement*>(block.get()) != nullptr);
        EXPECT_EQ(t.Init == TInitGruppe::Ausgabe, dynamic_cast<TAusgabeElement*>(block.get()) != nullptr);
        EXPECT_EQ(block->AnzahlEingaenge, t.Eingaenge);
        EXPECT_EQ(block->AnzahlAusgaenge, t.Ausgaenge);
        EXPECT_EQ(t.EingaengeWachsen, dynamic_cast<TFunktion*>(block.get()) != nullptr);
        if (t.Wertreihe) {
            EXPECT_TRUE(t.Konstantenname);
        }
        EXPECT_EQ(Druckart(*block, block->Breite - 1, 1) == TDruckart::BreiteAendern, t.BreiteVeraenderbar);
        EXPECT_EQ(Druckart(*block, 1, block->Hoehe - 1) == TDruckart::HoeheAendern, t.HoeheVeraenderbar);
        TBauElement& drin = s.Hinzufuegen(std::move(block));
        EXPECT_EQ(s.Konstantentabelle.IndexVon("B1") >= 0, t.Konstantenname);
        EXPECT_EQ(s.Konstanten.size() == 1, t.Wertreihe);
        if (t.Ansicht) {
            EXPECT_TRUE(s.Tab(t.Ansicht)->Sichtbar);
        }
        s.Entfernen(&drin);
    }
    // The view tabs are the traits' tabs, in type order.
    std::vector<std::string> tabs;
    for (const TAnsichtTab& tab : s.Tabs) tabs.push_back(tab.Name);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Zeit-Grafik", "xy-Grafik", "Tabelle", "Balken-Grafik", "Pascal-Ausgabe"}));
}

// A group copied out of one model and pasted twice into another: fresh identifiers where the
// names are taken, the formulas following them, the wires among the group, and the values of the
// run are those of the original group each time.
TEST_F(Dokumente, AGroupCopiedAndPastedTwiceRunsWithItsOwnValues)
{
    TDokument quelle;
    auto& k = static_cast<TEditierbaresElement&>(BlockAnlegen(quelle, TypKonstante, 20, 40));
    quelle.Ausfuehren(std::make_unique<TTextSetzen>(k, "3", 1));
    quelle.Ausfuehren(std::make_unique<TUmbenennen>(k, "Rate"));
    auto& f = static_cast<TEditierbaresElement&>(BlockAnlegen(quelle, TypFunktion, 140, 40));
    quelle.Ausfuehren(std::make_unique<TTextSetzen>(f, "2*Rate", 1));
    Draht(quelle, k, f, 1);
    auto& i = BlockAnlegen(quelle, TypIntegrierer, 260, 40);
    Draht(quelle, f, i, 1);
    auto& aussen = BlockAnlegen(quelle, TypZeit, 20, 200); // feeds nothing of the group
    (void)aussen;
    const std::string fragment = FragmentText(quelle, {&k, &f, &i});

    TDokument ziel;
    auto& schon = static_cast<TEditierbaresElement&>(BlockAnlegen(ziel, TypKonstante, 20, 300)); // K1 is taken
    ziel.Ausfuehren(std::make_unique<TUmbenennen>(schon, "Rate"));
    ziel.Laufeinstellungen().tEnde = "2";
    ziel.Laufeinstellungen().deltaT = "0.5";
    ASSERT_TRUE(ziel.Ausfuehren(FragmentEinfuegen(ziel, fragment, {})));
    ASSERT_TRUE(ziel.Ausfuehren(FragmentEinfuegen(ziel, fragment, {false, 0, 150})));
    TSchaltung& s = ziel.Schaltung();
    ASSERT_EQ(s.Anzahl(), 7);
    std::vector<std::string> namen;
    for (const auto& b : s.Elemente()) namen.push_back(b->TypLabel.Bezeichner);
    EXPECT_EQ(namen, (std::vector<std::string>{"Rate", "K1", "F1", "I1", "K2", "F2", "I2"}));
    EXPECT_EQ(static_cast<TEditierbaresElement&>(s.Element(2)).Memo.Text, "2*K1");
    EXPECT_EQ(static_cast<TEditierbaresElement&>(s.Element(5)).Memo.Text, "2*K2");
    EXPECT_EQ(s.Element(5).Oben, 40 + 150);
    EXPECT_EQ(s.Element(6).Quellblock(1), &s.Element(5));

    std::ostringstream meldungen;
    TOhneFenster umgebung(meldungen);
    TSimulationslauf(s, umgebung).Starten();
    EXPECT_EQ(meldungen.str(), "");
    EXPECT_EQ(s.Element(3).A[1], 12) << "2 * 3 for 2 s";
    EXPECT_EQ(s.Element(6).A[1], 12);

    // One edit each: undone, the model is as before the pastes.
    ASSERT_TRUE(ziel.Rueckgaengig());
    ASSERT_TRUE(ziel.Rueckgaengig());
    EXPECT_EQ(s.Anzahl(), 1);
    EXPECT_EQ(s.Namen, std::vector<std::string>{"Rate"});
}

TEST_F(Dokumente, AHostileFragmentGivesTheReadersMessageAndChangesNothing)
{
    TDokument ziel;
    BlockAnlegen(ziel, TypKonstante, 20, 40);
    const std::string vorher = ModellText(ziel);
    const std::size_t verlauf = ziel.Verlaufslaenge();
    const std::string kopf = "<Simulation><GrafikFormulare/><Einstellungen tAnfang=\"0\" tEnde=\"1\" deltaT=\"1\" Trigger=\"1\"/><Schaltung>";
    struct Fall {
        std::string text, meldung;
    } faelle[] = {
        {"kein XML", "Zwischenablage ist keine gültige Simulation-Datei"},
        {kopf + R"(<Konstante Typ="1" Bezeichner="K1" X="0" Y="0"><Text>1</Text></Konstante>)"
                R"(<Operator Typ="2" Bezeichner="O1" X="0" Y="0"><Text>+</Text><Sources>1;7</Sources></Operator></Schaltung></Simulation>)",
         "Quelle 7: es gibt kein Element Nr. 7"},
        {kopf + R"(<Konstante Typ="1" Bezeichner="K1" X="zehn" Y="0"/></Schaltung></Simulation>)", "'zehn' ist kein gültiger Integerwert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        try {
            ziel.Ausfuehren(FragmentEinfuegen(ziel, f.text, {false, 10, 10}));
            ADD_FAILURE() << "no message";
        } catch (const EFehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
        }
        EXPECT_EQ(ModellText(ziel), vorher);
        EXPECT_EQ(ziel.Verlaufslaenge(), verlauf);
    }
    // Unknown types are left out, as when a model file is read.
    ASSERT_TRUE(ziel.Ausfuehren(FragmentEinfuegen(
        ziel, kopf + R"(<Zauberei Typ="99" Bezeichner="Z9" X="0" Y="0"/><Konstante Typ="1" Bezeichner="K1" X="5" Y="5"><Text>2</Text></Konstante></Schaltung></Simulation>)",
        {true, 100, 200})));
    EXPECT_EQ(ziel.Schaltung().Anzahl(), 2);
    EXPECT_EQ(ziel.Schaltung().Element(1).Links, 100) << "the fragment's corner at the point";
    EXPECT_EQ(ziel.Schaltung().Element(1).Oben, 200);
    EXPECT_EQ(ziel.Schaltung().Element(1).TypLabel.Bezeichner, "K2");
}

} // namespace

// The slider: its quantised value and labels, the properties applied all or nothing, the checks
// on load, the letter keys (and that none outlives its slider), and moving it as an edit or,
// during a run, as a value only.

#include "Blockhilfen.h"

#include "blocks/Funktion.h"
#include "blocks/Schieberegler.h"
#include "blocks/Zeit.h"
#include "model/Eigenschaften.h"
#include "model/befehle/Loeschen.h"
#include "model/befehle/Umbenennen.h"

using namespace blocktest;

namespace {

class Schieberegler : public MitBloecken {
protected:
    TSchiebeRegler& Regler(const std::string& name) { return Erzeuge<TSchiebeRegler>(TypSchiebeRegler, name); }
    // A slider read from a model file (which gives it its letter key).
    TSchiebeRegler& Geladen(const std::string& name, TKinder kinder)
    {
        auto block = std::make_unique<TSchiebeRegler>(10, 10, name);
        block->Laden(kinder);
        auto& r = *block;
        schaltung.Hinzufuegen(std::move(block));
        return r;
    }
    static TEigenschaften Eigenschaften(const TSchiebeRegler& r)
    {
        TEigenschaften e;
        r.GetEigenschaften(e);
        return e;
    }
    const TKinder nullBisEins{{"vmin", "0"}, {"vmax", "1"}, {"V0", "1"}, {"LineStep", "0.3"}, {"PageStep", "0.6"}};
};

} // namespace

TEST_F(Schieberegler, NeuerReglerUndQuantisierterWert)
{
    TSchiebeRegler& s = Regler("S1");
    EXPECT_EQ(s.Maximum(), 400);
    EXPECT_EQ(s.Position(), 200);
    EXPECT_EQ(s.Value(), 0) << "position 200 of -20 .. 20 in steps of 0.1 is exactly 0";
    EXPECT_EQ(s.vminText, "-20");
    EXPECT_EQ(s.vmaxText, "20");
    EXPECT_EQ(s.vLabel, "S1 = 0");
    EXPECT_EQ(s.GrundBreite, 85);
    EXPECT_EQ(s.Hilfekontext, 1025);

    // V0 = 1 in steps of 0.3 from 0: position round(3.33) = 3, value 0.9; the labels say 0.9
    // (by the properties window and by the model file alike).
    TEigenschaften e = Eigenschaften(s);
    e.Schreiben("vmin", "0");
    e.Schreiben("vmax", "1");
    e.Schreiben("V0", "1");
    e.Schreiben("Step Pfeiltasten <-  ->", "0.3");
    ASSERT_TRUE(s.SetEigenschaften(e));
    TSchiebeRegler& g = Geladen("S2", nullBisEins);
    for (TSchiebeRegler* r : {&s, &g}) {
        EXPECT_EQ(r->Position(), 3);
        EXPECT_EQ(r->Maximum(), 3);
        EXPECT_EQ(ZahlAlsText(r->Value()), "0.9");
        EXPECT_EQ(r->vLabel, r->TypLabel.Bezeichner + " = 0.9");
        EXPECT_EQ(r->V1Label, "0.9");
        EXPECT_EQ(r->vminText + " " + r->vmaxText, "0 1");
    }
    EXPECT_EQ(g.Seite(), 2);
    // Setting again with the position already at 3: the label still shows the value, not "1".
    ASSERT_TRUE(s.SetEigenschaften(e));
    EXPECT_EQ(s.vLabel, "S1 = 0.9");

    // The constant table and the output follow every move.
    schaltung.Initialisieren();
    s.PositionSetzen(1);
    const auto& t = schaltung.Konstantentabelle;
    EXPECT_EQ(ZahlAlsText(t.Wert(t.IndexVon("S1"))), "0.3");
    EXPECT_EQ(s.Ausgaenge[1]->Wert(), s.Value());
    s.PositionSetzen(99);
    EXPECT_EQ(s.Position(), 3) << "kept within the range";

    TTextliste liste;
    s.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, std::vector<std::string>{"S1 = 0.9, einstellbar von 0 bis 1"});
}

TEST_F(Schieberegler, EigenschaftenGeltenGanzOderGarNicht)
{
    TSchiebeRegler& s = Regler("S1");
    struct TFall {
        const char* schluessel;
        const char* wert;
        const char* meldung;
    };
    const TFall faelle[] = {
        {"V0", "abc", "'abc' ist kein gültiger Gleitkommawert"},
        {"Step Pfeiltasten <-  ->", "0", "Step Pfeiltasten <-  -> muss größer als 0 sein"},
        {"Step Pfeiltasten <-  ->", "-0.1", "Step Pfeiltasten <-  -> muss größer als 0 sein"},
        {"vmax", "-30", "vmax muss größer als vmin sein"},
        {"Step Pfeiltasten <-  ->", "0.00001", "Zwischen vmin und vmax liegen mehr als 1000000 Schritte"},
    };
    for (const TFall& f : faelle) {
        TEigenschaften e = Eigenschaften(s);
        e.Schreiben("Name", "S9");
        e.Schreiben("vmin", "5"); // read before the failing row
        e.Schreiben(f.schluessel, f.wert);
        EXPECT_EQ(FehlerVon([&] { s.SetEigenschaften(e); }), f.meldung);
        EXPECT_EQ(s.TypLabel.Bezeichner, "S1") << f.wert;
        EXPECT_EQ(s.Bereich().vmin, -20) << f.wert;
        EXPECT_EQ(s.Position(), 200) << f.wert;
        EXPECT_EQ(s.vminText, "-20") << f.wert;
    }
}

TEST_F(Schieberegler, DateiMitUngueltigemBereichWirdAbgelehnt)
{
    const std::vector<std::pair<TKinder, const char*>> faelle = {
        {TKinder{{"vmin", "0"}, {"vmax", "1"}, {"V0", "0"}, {"LineStep", "0"}, {"PageStep", "0"}}, "Step Pfeiltasten <-  -> muss größer als 0 sein"},
        {TKinder{{"vmin", "1"}, {"vmax", "0"}, {"V0", "0"}, {"LineStep", "0.1"}, {"PageStep", "0"}}, "vmax muss größer als vmin sein"},
        {TKinder{{"vmin", "-1e6"}, {"vmax", "1e6"}, {"V0", "0"}, {"LineStep", "1e-6"}, {"PageStep", "0"}},
         "Zwischen vmin und vmax liegen mehr als 1000000 Schritte"},
    };
    for (const auto& [kinder, meldung] : faelle) {
        TSchiebeRegler r(0, 0, "S1");
        EXPECT_EQ(FehlerVon([&] { r.Laden(kinder); }), meldung);
    }
    // The stored value is the current one: saved and read back, the slider stands where it stood.
    TSchiebeRegler& s = Geladen("S1", nullBisEins);
    s.PositionSetzen(2);
    std::vector<std::string> zeilen;
    s.Store(zeilen);
    TSchiebeRegler kopie(0, 0, "S2");
    kopie.Laden(TKinder(zeilen));
    EXPECT_EQ(kopie.Position(), 2);
    EXPECT_EQ(Eigenschaften(kopie).Lesen("V0"), "0.6");
}

TEST_F(Schieberegler, BuchstabentastenStellenDenReglerIhresNamens)
{
    TSchiebeRegler& k = Geladen("k1", nullBisEins);
    EXPECT_TRUE(ReglerTaste(dokument, 'K'));
    EXPECT_EQ(k.Position(), 3) << "at its maximum it stays";
    EXPECT_EQ(dokument.Verlaufslaenge(), 0u);
    EXPECT_TRUE(ReglerTaste(dokument, 'k'));
    EXPECT_EQ(k.Position(), 2);
    EXPECT_TRUE(ReglerTaste(dokument, 'k'));
    EXPECT_TRUE(ReglerTaste(dokument, 'K'));
    EXPECT_TRUE(ReglerTaste(dokument, 'k'));
    EXPECT_EQ(k.Position(), 1);
    EXPECT_FALSE(ReglerTaste(dokument, 'q'));
    EXPECT_FALSE(ReglerTaste(dokument, '1'));
    // Consecutive moves of one slider are one edit of the model, undone in one.
    EXPECT_TRUE(dokument.Geaendert());
    EXPECT_EQ(dokument.Verlaufslaenge(), 1u);
    ASSERT_TRUE(dokument.Rueckgaengig());
    EXPECT_EQ(k.Position(), 3);

    // A new slider gets its key from a rename, not from its creation.
    TSchiebeRegler& neu = Regler("S1");
    EXPECT_FALSE(ReglerTaste(dokument, 's'));
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TUmbenennen>(neu, "S2")));
    EXPECT_TRUE(ReglerTaste(dokument, 's'));
    EXPECT_EQ(neu.Position(), 199);
    // Renamed to another letter, it leaves the old one; deleted, it leaves every key.
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TUmbenennen>(neu, "a1")));
    EXPECT_FALSE(ReglerTaste(dokument, 's'));
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TLoeschen>(neu)));
    EXPECT_FALSE(ReglerTaste(dokument, 'a'));
    ASSERT_TRUE(dokument.Rueckgaengig());
    EXPECT_TRUE(ReglerTaste(dokument, 'A')) << "back with the undo";
    schaltung.Entfernen(&neu);
    EXPECT_FALSE(ReglerTaste(dokument, 'a'));
    schaltung.AllesLoeschen();
    EXPECT_FALSE(ReglerTaste(dokument, 'k'));
}

TEST_F(Schieberegler, WaehrendDesLaufsBewegtSichNurDerWert)
{
    // F1 = k1 + 0*x1 reads the slider from the constant table; the letter key is pressed while
    // the run processes its messages.
    TSchiebeRegler& k = Geladen("k1", nullBisEins);
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.Memo.Text = "k1 + 0*x1";
    Verbinde(z, 1, f, 1);
    auto& a = testbloecke::Neu<testbloecke::TRekorder>(schaltung, "A1");
    Verbinde(f, 1, a, 1);
    Lauffelder("0", "1", "0.001");
    int gedrueckt = 0;
    fenster.skript = [&] {
        if (gedrueckt++ == 2) {
            EXPECT_TRUE(ReglerTaste(dokument, 'k'));
        }
    };
    const std::size_t verlauf = dokument.Verlaufslaenge();
    lauf.Starten();
    EXPECT_EQ(k.Position(), 2);
    EXPECT_EQ(dokument.Verlaufslaenge(), verlauf) << "no edit of the model during a run";
    ASSERT_FALSE(a.werte.empty());
    EXPECT_EQ(ZahlAlsText(a.werte.front()), "0.9");
    EXPECT_EQ(ZahlAlsText(a.werte.back()), "0.6");
    // The next run starts where the slider stands.
    lauf.Starten();
    EXPECT_EQ(ZahlAlsText(a.werte.back()), "0.6");
}

TEST_F(Schieberegler, ReglerStehenNebeneinander)
{
    TSchiebeRegler& s1 = Regler("S1");
    Erzeuge<TZeit>(TypZeit, "Z1");
    TSchiebeRegler& s2 = Regler("S2");
    TReglerverwaltung& v = Reglerverwaltung(schaltung);
    v.Start = 530;
    v.Anordnen();
    EXPECT_EQ(s1.TrackBarLinks, 530);
    EXPECT_EQ(s2.TrackBarLinks, 530 + TSchiebeRegler::TrackBarBreite + 15);
}

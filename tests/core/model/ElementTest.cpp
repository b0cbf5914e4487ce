#include "Testbloecke.h"

#include "model/Eigenschaften.h"
#include "base/Fehler.h"
#include "model/Gleichungsliste.h"

#include <gtest/gtest.h>

#include <utility>

using namespace testbloecke;

namespace {

class Elemente : public MitSchaltung {};

} // namespace

TEST(Elementtypen, TabelleNamenUndBuchstaben)
{
    EXPECT_EQ(Typname(TypEcke), "Ecke");
    EXPECT_EQ(Typname(TypSchiebeRegler), "Schieberegler");
    EXPECT_EQ(XmlName(TypPascalFunktion), "PascalFunktion");
    EXPECT_EQ(Kennbuchstabe(TypZeitGraph), 'Z');
    EXPECT_EQ(Kennbuchstabe(TypZeit), 'Z');
    EXPECT_EQ(Elementtyp(TypAggregierer).Ausgaenge, 2);
    EXPECT_EQ(Elementtyp(TypFunktionsGraph).Eingaenge, 1);
    EXPECT_EQ(Elementtyp(TypFunktionsGraph).Ausgaenge, 1);
    EXPECT_EQ(TypVonName("Kennwerte"), TypKennwerte);
    EXPECT_EQ(TypVonName("kennwerte"), -1);
    for (int t = 0; t < AnzahlTypen; ++t) EXPECT_EQ(TypVonName(Typname(t)), t);
    EXPECT_THROW(Elementtyp(24), EFehler);
    EXPECT_THROW(Elementtyp(-1), EFehler);
}

TEST_F(Elemente, NeuerBlockHatFarbeGroesseTitelUndAnschluesse)
{
    TSumme o("O1");
    EXPECT_EQ(o.Farbe, Farbwert(255, 255, 225));
    EXPECT_EQ(o.Breite, 75);
    EXPECT_EQ(o.Hoehe, 50);
    EXPECT_EQ(o.TypLabel.Beschriftung, "Operator O1");
    EXPECT_EQ(o.TypLabel.Farbe, FarbeBlau);
    EXPECT_EQ(o.Hilfekontext, 1001);
    ASSERT_EQ(o.AnzahlEingaenge, 2);
    ASSERT_EQ(o.AnzahlAusgaenge, 1);
    EXPECT_EQ(o.Eingaenge[2]->Links, 1);
    EXPECT_EQ(o.Eingaenge[2]->Oben, 30);
    EXPECT_EQ(o.Ausgaenge[1]->Links, 75 - 8);
    EXPECT_EQ(o.Ausgaenge[1]->Oben, 15);
    EXPECT_EQ(o.Memo.Links, 9);
    EXPECT_EQ(o.Memo.Breite, 75 - 17);
    EXPECT_EQ(o.Memo.Hoehe, 21);

    TSpeicherblock s("S1");
    EXPECT_EQ(s.Farbe, 12639424u);
    TRekorder r("A1");
    EXPECT_EQ(r.Farbe, 12639424u);
    EXPECT_EQ(r.Stellen, 6);
}

TEST_F(Elemente, GrundgroesseUndSkalierung)
{
    Massstab().SchriftGroesse = 12;
    Massstab().HoeheO = 16;
    TFunktionsblock f("F1");
    EXPECT_EQ(f.MinBreite, 150);
    EXPECT_EQ(f.Breite, 150);
    EXPECT_EQ(f.Hoehe, 75);
    EXPECT_EQ(f.MinHoehe, Skaliere(37) + 16) << "the text block's relayout sets its own minimum height";
    EXPECT_EQ(f.Eingaenge[1]->Oben, Skaliere(15));
    EXPECT_EQ(f.Ausgaenge[1]->Links, 150 - Skaliere(8));
}

TEST_F(Elemente, NeuerEingangWaechstErstAbDemZweitenZugefuegtenEingang)
{
    TFunktionsblock f("F1");
    ASSERT_EQ(f.Hoehe, 50);
    f.NeuerEingang(); // the block had one input: a function grows for its second one
    EXPECT_EQ(f.AnzahlEingaenge, 2);
    EXPECT_EQ(f.Hoehe, 65);
    EXPECT_EQ(f.MinHoehe, 65);
    for (int i = 0; i < 8; ++i) f.NeuerEingang();
    EXPECT_EQ(f.AnzahlEingaenge, 10);
    EXPECT_EQ(f.Hoehe, 50 + 9 * 15);
    EXPECT_EQ(f.Eingaenge[10]->Oben, 150);
    f.NeuerEingang(); // the 11th changes nothing
    EXPECT_EQ(f.AnzahlEingaenge, 10);
    EXPECT_EQ(f.Hoehe, 50 + 9 * 15);

    TSumme o("O1"); // two inputs fit in the base height of non-function blocks
    EXPECT_EQ(o.Hoehe, 50);
    o.NeuerEingang();
    EXPECT_EQ(o.Hoehe, 65);
}

TEST_F(Elemente, EingangOffenNurWennDerAusgangBenutztWird)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    Verbinde(k, 1, o, 1);
    EXPECT_NO_THROW(schaltung.Initialisieren()) << "the operator feeds nothing, so its open input is no fault";

    auto& a = Neu<TRekorder>(schaltung, "A1");
    Verbinde(o, 1, a, 1);
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Eingang 2 von Operator O1 offen");
}

TEST_F(Elemente, AusgangBenutztBleibtBisZurLetztenVerbindung)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    Verbinde(k, 1, o, 1);
    Verbinde(k, 1, o, 2);
    EXPECT_TRUE(k.AusgangBenutzt[1]);
    o.Trennen(1);
    EXPECT_TRUE(k.AusgangBenutzt[1]) << "the other input still reads it";
    EXPECT_TRUE(o.Eingaenge[1]->Offen());
    o.Trennen(2);
    EXPECT_FALSE(k.AusgangBenutzt[1]);
}

TEST_F(Elemente, NeueVerbindungErsetztDieAlte)
{
    auto& k1 = Neu<TWert>(schaltung, "K1", "1");
    auto& k2 = Neu<TWert>(schaltung, "K2", "2");
    auto& o = Neu<TSumme>(schaltung, "O1");
    Verbinde(k1, 1, o, 1);
    Verbinde(k2, 1, o, 1);
    EXPECT_EQ(o.Quellblock(1), &k2);
    EXPECT_FALSE(k1.AusgangBenutzt[1]);
    EXPECT_TRUE(k2.AusgangBenutzt[1]);
    EXPECT_EQ(k2.Ausgaenge[1]->Ziele().size(), 1u);
}

TEST_F(Elemente, SelbstvoraussetzungDurchKombinatorischeBloeckeAbgelehnt)
{
    auto& f1 = Neu<TFunktionsblock>(schaltung, "F1");
    auto& f2 = Neu<TFunktionsblock>(schaltung, "F2");
    Verbinde(f1, 1, f2, 1);
    EXPECT_EQ(FehlerVon([&] { Verbinde(f2, 1, f1, 1); }), "Element F1 setzt sich selbst voraus");
    EXPECT_TRUE(f1.Eingaenge[1]->Offen()) << "the refused connection is not made";
    EXPECT_FALSE(f2.AusgangBenutzt[1]);

    auto& o = Neu<TSumme>(schaltung, "O1"); // a longer loop: F1 -> F2 -> O1 -> F1
    Verbinde(f2, 1, o, 2);
    EXPECT_EQ(FehlerVon([&] { Verbinde(o, 1, f1, 1); }), "Element F1 setzt sich selbst voraus");
    EXPECT_EQ(FehlerVon([&] { Verbinde(o, 1, o, 1); }), "Element O1 setzt sich selbst voraus");
}

TEST_F(Elemente, SelbstvoraussetzungFragtJedenBlockHoechstensEinmal)
{
    // A ladder of operators that each read the one before twice: 2^60 paths from the top, so a
    // check that followed every path would never end.
    class TZaehlsumme : public TSumme {
    public:
        TZaehlsumme(const std::string& name, int& fragen) : TSumme(name), fragen_(fragen) {}
        bool SetztVoraus(const TElementBasis* other) const override
        {
            ++fragen_;
            return TSumme::SetztVoraus(other);
        }
        int& fragen_;
    };
    constexpr int Stufen = 60;
    int fragen = 0;
    auto& x = Neu<TZaehlsumme>(schaltung, "X", fragen);
    TBauElement* vorige = &x;
    for (int i = 1; i <= Stufen; ++i) {
        auto& o = Neu<TZaehlsumme>(schaltung, "O" + std::to_string(i), fragen);
        Verbinde(*vorige, 1, o, 1);
        Verbinde(*vorige, 1, o, 2);
        vorige = &o;
    }
    TBauElement& oben = *vorige;

    auto& y = Neu<TSumme>(schaltung, "Y");

    struct TFall {
        TBauElement* ziel;
        bool abgelehnt;
    };
    // A fresh consumer Y: every block must be asked to say no. X at the bottom: the loop is
    // found. The third check must not take the second one's answers.
    for (const TFall& fall : {TFall{&y, false}, TFall{&x, true}, TFall{&y, false}}) {
        TBauElement& z = *fall.ziel;
        fragen = 0;
        const std::string fehler = FehlerVon([&] { Verbinde(oben, 1, z, 1); });
        EXPECT_EQ(fehler, fall.abgelehnt ? "Element X setzt sich selbst voraus" : "(kein Fehler)") << z.GetBezeichner();
        EXPECT_LE(fragen, Stufen + 1) << z.GetBezeichner();
        z.Trennen(1);
    }
}

TEST_F(Elemente, SchleifeUeberEinenSpeicherIstErlaubt)
{
    // F1 feeds the store, the store feeds F1 back: no algebraic loop.
    auto& f1 = Neu<TFunktionsblock>(schaltung, "F1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(f1, 1, s, 1);
    EXPECT_NO_THROW(Verbinde(s, 1, f1, 1));
    EXPECT_EQ(f1.Quellblock(1), &s);
    // and the other way round: the store's input from a function fed by the store
    auto& f2 = Neu<TFunktionsblock>(schaltung, "F2");
    auto& s2 = Neu<TSpeicherblock>(schaltung, "S2");
    Verbinde(s2, 1, f2, 1);
    EXPECT_NO_THROW(Verbinde(f2, 1, s2, 1));
    EXPECT_NO_THROW(Verbinde(s2, 1, s2, 2)) << "a state block may read its own output";
}

TEST_F(Elemente, AusgangWertUndName)
{
    class TZweiAusgaenge : public TBauElement {
    public:
        TZweiAusgaenge() : TBauElement(TypAggregierer, 1, 2, 0, 0, "A1") {}
        void Init() override {}
        long double GetA() override { return 7; }
    };
    TZweiAusgaenge a;
    a.A[1] = 1;
    a.A[2] = 2.5L;
    EXPECT_EQ(a.Ausgaenge[1]->Wert(), 7) << "output 1 asks GetA";
    EXPECT_EQ(a.Ausgaenge[2]->Wert(), 2.5L) << "output 2 is the stored A[2]";
    EXPECT_EQ(a.Ausgaenge[2]->Ausgangsname(), "A1.2");
    TSpeicherblock s("S1");
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");
    f.Verbinden(1, a.Ausgaenge[2].get());
    s.Verbinden(2, a.Ausgaenge[2].get());
    EXPECT_TRUE(a.AusgangBenutzt[2]);
    EXPECT_FALSE(a.AusgangBenutzt[1]);
    TWert k("K1", "3");
    EXPECT_EQ(k.Ausgaenge[1]->Ausgangsname(), "K1");
}

TEST_F(Elemente, EinordnenFolgtDenQuellen)
{
    // Circuit order F2, F1, K1, S1 with wiring K1 -> F1 -> F2, S1 -> F2 input 2.
    auto& f2 = Neu<TFunktionsblock>(schaltung, "F2");
    auto& f1 = Neu<TFunktionsblock>(schaltung, "F1");
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    f2.NeuerEingang();
    Verbinde(k, 1, f1, 1);
    Verbinde(f1, 1, f2, 1);
    Verbinde(s, 1, f2, 2);
    Verbinde(f2, 1, s, 1);
    std::vector<TBauElement*> liste;
    for (const auto& e : schaltung.Elemente()) e->Eingeordnet = false;
    for (const auto& e : schaltung.Elemente()) e->Einordnen(liste);
    ASSERT_EQ(liste.size(), 4u);
    auto pos = [&](TBauElement* b) { return std::find(liste.begin(), liste.end(), b) - liste.begin(); };
    EXPECT_LT(pos(&k), pos(&f1));
    EXPECT_LT(pos(&f1), pos(&f2));
    EXPECT_LT(pos(&s), pos(&f2));
    EXPECT_EQ(liste.front(), &k) << "a block without connected inputs goes to the front";
}

TEST_F(Elemente, RelayoutDesTextblocks)
{
    Massstab().HoeheO = 13;
    TSumme o("O1");
    o.Breite = 120;
    o.Memo.Text = "a\nb\nc";
    o.TextGeaendert();
    EXPECT_EQ(o.MinHoehe, 37 + 3 * 13);
    EXPECT_EQ(o.Hoehe, 76) << "grows to the new minimum";
    EXPECT_EQ(o.Memo.Hoehe, 76 - 29);
    EXPECT_EQ(o.Memo.Breite, 120 - 17);
    EXPECT_EQ(o.Ausgaenge[1]->Links, 120 - 8);
    o.Memo.Text = "";
    o.Resizing();
    EXPECT_EQ(o.MinHoehe, 50) << "at least one line";
    EXPECT_EQ(o.Hoehe, 76) << "a relayout never shrinks the block";

    Massstab().SchriftGroesse = 10;
    o.Resizing();
    EXPECT_EQ(o.TypLabel.SchriftGroesse, 10);
    EXPECT_EQ(o.Eingaenge[2]->Oben, Skaliere(30));
}

TEST_F(Elemente, BasisoperationenUndEigenschaften)
{
    auto& k = Neu<TWert>(schaltung, "K1", "2.5");
    k.Init();
    EXPECT_EQ(k.GetfutA(3), 2.5L);
    EXPECT_FALSE(k.CanRandomAccess(0));

    struct TListe : TGleichungsListe {
        void Schreibe(const std::string& text) override { zeile += text; }
        void SchreibeTerm(const TTerm*) override {}
        void Integralzeichen(const TTerm*, const TTerm*) override {}
        void NeueZeile() override { zeilen.push_back(std::exchange(zeile, {})); }
        std::string zeile;
        std::vector<std::string> zeilen;
    } liste;
    k.Ausgeben(liste);
    EXPECT_EQ(liste.zeilen, std::vector<std::string>{"K1 = 2.5"});

    TEigenschaften editor;
    k.GetEigenschaften(editor);
    ASSERT_EQ(editor.Zeilen().size(), 2u);
    EXPECT_EQ(editor.Zeilen()[0].first, "Name");
    EXPECT_EQ(editor.Zeilen()[0].second, "K1");
    EXPECT_EQ(editor.Lesen("Text"), "2.5");

    std::vector<std::string> xml;
    k.Links = 40;
    k.Oben = 80;
    k.Store(xml);
    EXPECT_EQ(xml.at(0), "  <Konstante Typ=\"1\" Bezeichner=\"K1\" X=\"40\" Y=\"80\">");
    k.Breite += 5;
    xml.clear();
    k.Store(xml);
    EXPECT_EQ(xml.at(0), "  <Konstante Typ=\"1\" Bezeichner=\"K1\" X=\"40\" Y=\"80\" Width=\"80\">");
}

TEST_F(Elemente, ZeitblockSiehtInDieZukunft)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    lauf_.tAnfang = 0;
    lauf_.deltaT = 0.1L;
    lauf_.SchrittNr = 10;
    EXPECT_EQ(ZahlAlsText(z.GetfutA(3)), "1.3");
}

TEST_F(Elemente, ZerstoerterBlockOeffnetSeineVerbraucher)
{
    auto k = std::make_unique<TWert>("K1", "1");
    TSumme o("O1");
    o.Verbinden(1, k->Ausgaenge[1].get());
    k.reset();
    EXPECT_TRUE(o.Eingaenge[1]->Offen());
    TSumme p("O2");
    {
        TSumme q("O3");
        p.Verbinden(1, q.Ausgaenge[1].get());
        EXPECT_TRUE(q.AusgangBenutzt[1]);
    }
    EXPECT_TRUE(p.Eingaenge[1]->Offen());
}

TEST_F(Elemente, VerdrahteterEingangVerlaesstBeimZerstoerenSeineQuelle)
{
    // A connector parked during its own mouse event is destroyed later; if it was still wired,
    // its source must forget it (the source's wire list is followed when it is drawn or destroyed).
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");
    f.NeuerEingang();
    Verbinde(k, 1, f, 1);
    Verbinde(k, 1, f, 2);
    f.AbgehaengterAnschluss = std::move(f.Eingaenge[2]);
    f.AnzahlEingaenge = 1;
    f.AbgehaengterAnschluss.reset();
    ASSERT_EQ(k.Ausgaenge[1]->Ziele().size(), 1u);
    EXPECT_EQ(k.Ausgaenge[1]->Ziele()[0], f.Eingaenge[1].get());
    EXPECT_TRUE(k.AusgangBenutzt[1]) << "input 1 still reads it";

    // The last wire going with a destroyed connector clears AusgangBenutzt.
    f.AbgehaengterAnschluss = std::move(f.Eingaenge[1]);
    f.AnzahlEingaenge = 0;
    f.AbgehaengterAnschluss.reset();
    EXPECT_TRUE(k.Ausgaenge[1]->Ziele().empty());
    EXPECT_FALSE(k.AusgangBenutzt[1]);
    schaltung.Entfernen(&k); // would write into the destroyed connectors if they were still listed
    EXPECT_EQ(schaltung.Anzahl(), 1);
}

TEST_F(Elemente, EinordnenEndetInEinerSchleifeUeberEinenWerthaltendenBlock)
{
    // A statistics-like output block with an output holds its value (no recursion in SetztVoraus),
    // so wiring it in this order closes a loop F1 -> W1 -> F1 without a state block.
    class TKennwertblock : public TAusgabeElement {
    public:
        TKennwertblock() : TAusgabeElement(TypKennwerte, 1, 1, 0, 0, "W1") {}
        void Clock() override { SetA(Eingangswert(1)); }
    };
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");
    auto& w = Neu<TKennwertblock>(schaltung);
    Verbinde(f, 1, w, 1);
    ASSERT_NO_THROW(Verbinde(w, 1, f, 1));
    std::vector<TBauElement*> liste;
    for (const auto& e : schaltung.Elemente()) e->Eingeordnet = false;
    for (const auto& e : schaltung.Elemente()) e->Einordnen(liste);
    EXPECT_EQ(liste, (std::vector<TBauElement*>{&w, &f}));
}

TEST_F(Elemente, EntfernterAusgangHinterlaesstKeineBenutztMarke)
{
    // An aggregator-like block drops its wired second output (its second parameter went) and later
    // gets it back unwired: its open input is no fault then, since its outputs feed nothing.
    class TZweiAusgaenge : public TBauElement {
    public:
        TZweiAusgaenge() : TBauElement(TypAggregierer, 1, 2, 0, 0, "A1") {}
    };
    auto& a = Neu<TZweiAusgaenge>(schaltung);
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(a, 2, s, 1);
    a.AbgehaengterAnschluss = std::move(a.Ausgaenge[2]);
    a.AnzahlAusgaenge = 1;
    a.AbgehaengterAnschluss.reset();
    EXPECT_TRUE(s.Eingaenge[1]->Offen());
    EXPECT_FALSE(a.AusgangBenutzt[2]);
    a.NeuerAusgang();
    EXPECT_NO_THROW(a.Init());
}

TEST_F(Elemente, ZeilenDesTextfeldsWieSeineZeilenliste)
{
    struct Fall { const char* text; int zeilen; };
    const Fall faelle[] = {{"", 0}, {"0", 1}, {"a\nb", 2}, {"a\r\nb\r\n", 2}, {"a\n", 1}, {"a\n\n", 2}, {"\n", 1}};
    for (const auto& f : faelle) {
        TMemo m;
        m.Text = f.text;
        EXPECT_EQ(m.Zeilenzahl(), f.zeilen) << "text '" << f.text << "'";
    }
    Massstab().HoeheO = 13;
    TSumme o("O1");
    o.Memo.Text = "a\nb\n"; // the user ended the text with Enter
    o.TextGeaendert();
    EXPECT_EQ(o.MinHoehe, 37 + 2 * 13);
}

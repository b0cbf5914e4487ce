#include "model/Konstruktion.h"
#include "model/Blockfabrik.h"
#include "Testbloecke.h"

#include "model/befehle/Anlegen.h"

#include <gtest/gtest.h>

using namespace testbloecke;

namespace {

class Konstruktion : public MitSchaltung {};

// A block with two parameter outputs, as an aggregator has them.
class TZweiParameter : public TBauElement {
public:
    explicit TZweiParameter(const std::string& name) : TBauElement(TypAggregierer, 1, 3, 10, 10, name) {}
    void Init() override {}
};

class TEckblock : public TBauElement {
public:
    TEckblock() : TBauElement(TypEcke, 1, 1, 0, 0, "") {}
    void Init() override {}
};

TEST_F(Konstruktion, MenueCodesUndTypen)
{
    EXPECT_EQ(TypVonCode(1), TypKonstante);
    EXPECT_EQ(TypVonCode(2), TypSchiebeRegler);
    EXPECT_EQ(TypVonCode(17), TypBalkenGraph);
    EXPECT_EQ(TypVonCode(23), TypRecord);
    EXPECT_EQ(TypVonCode(0), -1);
    for (const TBaumenueEintrag& e : Baumenue)
        EXPECT_NE(std::find(Baumenues.begin(), Baumenues.end(), std::string(e.Menue)), Baumenues.end()) << e.Eintrag;
}

TEST_F(Konstruktion, NeuerBlockAmDruckpunkt)
{
    BlocktypEintragen(TypOperator, [](int x, int y, const std::string& name) -> std::unique_ptr<TBauElement> {
        auto b = std::make_unique<TSumme>(name);
        b->Links = x;
        b->Oben = y;
        return b;
    });
    Neu<TSumme>(schaltung, "O1");
    dokument.AlsGespeichertMarkieren();
    TBauElement& neu = BlockAnlegen(dokument, TypOperator, 120, 80);
    EXPECT_EQ(neu.TypLabel.Bezeichner, "O2");
    EXPECT_EQ(neu.Links, 120);
    EXPECT_EQ(neu.Oben, 80);
    EXPECT_EQ(schaltung.Anzahl(), 2);
    EXPECT_TRUE(dokument.Geaendert());
    EXPECT_THROW(BlockAnlegen(dokument, TypRecord, 0, 0), EFehler);
    BlocktypEintragen(TypOperator, nullptr);
}

TEST_F(Konstruktion, RaenderEntscheidenZwischenVerschiebenUndGroesse)
{
    TRekorder anzeige("A1");       // 75 x 50, width only
    TSumme op("O1");               // width only
    TWert konstante("K1", "1");    // width and height
    TEckblock ecke;                // neither
    struct TFall {
        TElementBasis* block;
        int x, y;
        TDruckart art;
    };
    const TFall faelle[] = {
        {&anzeige, 72, 10, TDruckart::BreiteAendern},  // 3 pixels from the right edge
        {&anzeige, 71, 10, TDruckart::Verschieben},
        {&anzeige, 10, 48, TDruckart::Verschieben},    // displays do not grow in height
        {&op, 10, 47, TDruckart::Verschieben},
        {&konstante, 10, konstante.Hoehe - 3, TDruckart::HoeheAendern},
        {&konstante, konstante.Breite - 1, konstante.Hoehe - 1, TDruckart::BreiteAendern}, // right edge wins
        {&ecke, ecke.Breite - 1, 5, TDruckart::Verschieben},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(Druckart(*f.block, f.x, f.y), f.art) << f.block->Typname() << " " << f.x << "," << f.y;
}

TEST_F(Konstruktion, ZiehenVerschiebtOderAendertDieGroesseNichtUnterDasMinimum)
{
    TWert k("K1", "1");
    k.Links = 100;
    k.Oben = 100;
    Ziehen(k, TDruckart::Verschieben, 30, 25, 10, 5);
    EXPECT_EQ(k.Links, 120);
    EXPECT_EQ(k.Oben, 120);
    // Dragged far up and left, the block stops at the sheet's edge below the tool bar.
    Ziehen(k, TDruckart::Verschieben, -500, -500, 10, 5);
    EXPECT_EQ(k.Links, 0);
    EXPECT_EQ(k.Oben, WerkzeugleisteHoehe);
    Ziehen(k, TDruckart::Verschieben, 30, 25, 10, 5);
    EXPECT_EQ(k.Links, 20);
    EXPECT_EQ(k.Oben, WerkzeugleisteHoehe + 20);
    Ziehen(k, TDruckart::BreiteAendern, 140, 0, 0, 0);
    EXPECT_EQ(k.Breite, 140);
    EXPECT_EQ(k.Ausgaenge[1]->Links, 140 - 8) << "the output follows the right edge";
    Ziehen(k, TDruckart::BreiteAendern, 12, 0, 0, 0);
    EXPECT_EQ(k.Breite, k.MinBreite);
    Ziehen(k, TDruckart::HoeheAendern, 0, 90, 0, 0);
    EXPECT_EQ(k.Hoehe, 90);
    Ziehen(k, TDruckart::HoeheAendern, 0, 3, 0, 0);
    EXPECT_EQ(k.Hoehe, k.MinHoehe);
}

TEST_F(Konstruktion, AblegenVerbindetNurEingangMitAusgang)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    auto& o2 = Neu<TSumme>(schaltung, "O2");
    TAusgang& kAus = *k.Ausgaenge[1];
    EXPECT_EQ(AnschlussAblegen(dokument, kAus, *o.Ausgaenge[1]), TAblage::Nichts);
    EXPECT_EQ(AnschlussAblegen(dokument, *o.Eingaenge[1], *o2.Eingaenge[1]), TAblage::Nichts);
    EXPECT_FALSE(k.AusgangBenutzt[1]);

    EXPECT_EQ(AnschlussAblegen(dokument, kAus, *o.Eingaenge[1]), TAblage::Verbunden);     // output dragged
    EXPECT_EQ(AnschlussAblegen(dokument, *o.Eingaenge[2], kAus), TAblage::Verbunden);     // input dragged
    EXPECT_EQ(o.Quellblock(1), &k);
    EXPECT_EQ(o.Quellblock(2), &k);
    EXPECT_EQ(AnschlussAblegen(dokument, *o.Ausgaenge[1], *o2.Eingaenge[1]), TAblage::Verbunden);

    EXPECT_EQ(FehlerVon([&] { AnschlussAblegen(dokument, *o.Eingaenge[1], *o2.Ausgaenge[1]); }),
              "Element O1 setzt sich selbst voraus");
    EXPECT_EQ(o.Quellblock(1), &k) << "the refused drop keeps the old wire";

    // On itself: a connected input is disconnected; the output stays used through input 2.
    EXPECT_EQ(AnschlussAblegen(dokument, *o.Eingaenge[1], *o.Eingaenge[1]), TAblage::Getrennt);
    EXPECT_TRUE(o.Eingaenge[1]->Offen());
    EXPECT_TRUE(k.AusgangBenutzt[1]);
    EXPECT_EQ(AnschlussAblegen(dokument, *o.Eingaenge[2], *o.Eingaenge[2]), TAblage::Getrennt);
    EXPECT_FALSE(k.AusgangBenutzt[1]);
    EXPECT_EQ(AnschlussAblegen(dokument, *o.Eingaenge[2], *o.Eingaenge[2]), TAblage::Nichts) << "an open operator input stays";
    EXPECT_EQ(AnschlussAblegen(dokument, kAus, kAus), TAblage::Nichts);
}

TEST_F(Konstruktion, AblegenAufSichSelbstEntferntFunktionseingaengeUndParameterausgaenge)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");
    f.NeuerEingang();
    f.NeuerEingang();
    Verbinde(k, 1, f, 3);
    const int hoehe = f.Hoehe;

    EXPECT_EQ(AnschlussAblegen(dokument, *f.Eingaenge[1], *f.Eingaenge[1]), TAblage::Nichts) << "input 1 stays";
    TEingang* zwei = f.Eingaenge[2].get();
    EXPECT_EQ(AnschlussAblegen(dokument, *zwei, *zwei), TAblage::EingangEntfernt);
    EXPECT_EQ(f.AnzahlEingaenge, 2);
    EXPECT_EQ(f.AbgehaengterAnschluss.get(), zwei) << "parked, not destroyed inside its own event";
    EXPECT_EQ(f.Quellblock(2), &k) << "input 3 moved up with its wire";
    EXPECT_EQ(f.Eingaenge[2]->Nummer, 2);
    EXPECT_EQ(f.Eingaenge[2]->Oben, 30);
    EXPECT_EQ(f.Eingaenge[3], nullptr);
    EXPECT_EQ(f.Hoehe, hoehe - 15);
    EXPECT_EQ(AnschlussAblegen(dokument, *f.Eingaenge[2], *f.Eingaenge[2]), TAblage::Getrennt) << "a wired input is only disconnected";

    auto& a = Neu<TZweiParameter>(schaltung, "A1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    Verbinde(a, 3, o, 1);
    EXPECT_EQ(AnschlussAblegen(dokument, *a.Ausgaenge[3], *a.Ausgaenge[3]), TAblage::Nichts) << "a used output stays";
    EXPECT_EQ(AnschlussAblegen(dokument, *a.Ausgaenge[2], *a.Ausgaenge[2]), TAblage::Nichts) << "the first parameter stays";
    o.Trennen(1);
    EXPECT_EQ(AnschlussAblegen(dokument, *a.Ausgaenge[3], *a.Ausgaenge[3]), TAblage::AusgangEntfernt);
    EXPECT_EQ(a.AnzahlAusgaenge, 2);
    EXPECT_EQ(a.Ausgaenge[3], nullptr);
}

} // namespace

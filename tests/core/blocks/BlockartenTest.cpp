#include "Blockhilfen.h"

using namespace blocktest;

namespace {

class Blockarten : public MitBloecken {};

} // namespace

// What a new block of each computing and text-output type brings from the factory: its title, the
// help topic the properties window opens, its design size and its panel colour.
TEST_F(Blockarten, TitelHilfeGroesseUndFarbe)
{
    struct Fall { int typ; const char* typname; int hilfe; int breite, hoehe; TFarbe farbe; };
    const Fall faelle[] = {
        {TypKonstante, "Konstante", 1010, 75, 50, FarbeHellgelb},
        {TypOperator, "Operator", 1012, 75, 50, FarbeHellgelb},
        {TypFunktion, "Funktion", 1011, 100, 50, FarbeHellgelb},
        {TypZeit, "Zeit", 1015, 50, 50, FarbeHellgruen},
        {TypSpeicher, "Speicher", 1014, 75, 50, FarbeHellgruen},
        {TypIntegrierer, "Integrierer", 1017, 90, 50, FarbeHellgruen},
        {TypDifferenzierer, "Differenzierer", 1018, 90, 50, FarbeHellgruen},
        {TypAnzeige, "Anzeige", 1040, 75, 50, FarbeHellgruen},
        {TypKennwerte, "Kennwerte", 1062, 95, 22 + 36, FarbeHellgruen}, // one shown statistic
        {TypTabelle, "Tabelle", 1013, 75, 50, FarbeHellgruen},
    };
    for (const auto& f : faelle) {
        auto& block = Erzeuge<TBauElement>(f.typ, "B1");
        EXPECT_EQ(block.TypLabel.Beschriftung, std::string(f.typname) + " B1") << f.typ;
        EXPECT_EQ(block.Hilfekontext, f.hilfe) << f.typname;
        EXPECT_EQ(block.GrundBreite, f.breite) << f.typname;
        EXPECT_EQ(block.GrundHoehe, f.hoehe) << f.typname;
        EXPECT_EQ(block.Farbe, f.farbe) << f.typname;
        schaltung.Entfernen(&block);
    }
}

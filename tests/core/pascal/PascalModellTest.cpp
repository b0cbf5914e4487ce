// A model with a Pascal function block, saved to a model file and run by the headless runner, gives
// the values that the same model gives in memory: the program text (with its line breaks and
// comparison signs) and the block's inputs come back from the file.

#include "../model/Testbloecke.h"

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "model/Blockfabrik.h"
#include "pascal/PascalFunktion.h"
#include "persistence/Modelldatei.h"

#include <filesystem>
#include <sstream>
#include <unistd.h>

using namespace sim;
using namespace testbloecke;
namespace fs = std::filesystem;

namespace {

class PascalModell : public MitSchaltung {
protected:
    void SetUp() override
    {
        MitSchaltung::SetUp();
        AlleBlocktypenEintragen();
        ordner = fs::temp_directory_path() / ("sim_pascal_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    TEditierbaresElement& Block(int typ, const std::string& name, const std::string& text)
    {
        auto& block = dynamic_cast<TEditierbaresElement&>(schaltung.Hinzufuegen(BlockErzeugen(typ, 10, 10, name)));
        block.Memo.Text = text;
        return block;
    }
    fs::path ordner;
};

TEST_F(PascalModell, GespeichertUndOhneFensterGelaufenWieImSpeicher)
{
    auto& k = Block(TypKonstante, "K1", "1.5");
    auto& z = Block(TypKonstante, "K2", "4");
    auto& p = Block(TypPascalFunktion, "P1",
                    "var s: Extended; n: Integer;\r\n"
                    "begin\r\n"
                    "  n:=n+1; { counts the evaluations }\r\n"
                    "  if n<>2 then s:=s+K1*n else s:=s-K2;\r\n"
                    "  Result:=s;\r\n"
                    "end;");
    auto& pascal = dynamic_cast<TPascalFunktion&>(p);
    pascal.NeuerEingang();
    Verbinde(k, 1, p, 1);
    Verbinde(z, 1, p, 2);
    auto& anzeige = schaltung.Hinzufuegen(BlockErzeugen(TypAnzeige, 200, 10, "A1"));
    Verbinde(p, 1, anzeige, 1);

    fenster.deltaT.text = "0.5";
    fenster.tEnde.text = "2";
    const std::string datei = (ordner / "P.SML").string();
    Speichern(datei, dokument, TModellUmgebung{});

    std::ostringstream aus, fehler;
    ASSERT_EQ(Stapellauf({"--batch", datei}, aus, fehler), 0) << fehler.str();

    TSimulationslauf(schaltung, fenster).Starten();
    std::string erwartet;
    for (TBauElement* b : {static_cast<TBauElement*>(&k), static_cast<TBauElement*>(&z), static_cast<TBauElement*>(&p)})
        erwartet += b->GetBezeichner() + " = " + ZahlAlsText(b->Ausgaenge[1]->Wert()) + "\n";
    EXPECT_EQ(aus.str(), erwartet);
    // Init and four steps read the block, the print once more: 1.5 - 4 + 4.5 + 6 + 7.5 + 9.
    EXPECT_EQ(erwartet, "K1 = 1.5\nK2 = 4\nP1 = 24.5\n");
}

} // namespace

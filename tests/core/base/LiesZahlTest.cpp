#include "base/LiesZahl.h"
#include "base/Fehler.h"

#include <gtest/gtest.h>

namespace {

class FakeFeld : public sim::TZahlenfeld {
public:
    FakeFeld(std::string name, std::string text, std::string fenster = {})
        : name_(std::move(name)), text_(std::move(text)), fenster_(std::move(fenster)) {}
    std::string Name() const override { return name_; }
    std::string Text() const override { return text_; }
    std::string FensterTitel() const override { return fenster_; }
    void FokusSetzen() override { ++fokus; }
    int fokus = 0;

private:
    std::string name_, text_, fenster_;
};

std::string meldungVon(FakeFeld& feld)
{
    try {
        sim::LiesZahl(feld);
    } catch (const sim::EFehler& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(LiesZahl, LiestZahlenOhneFokusWechsel)
{
    FakeFeld feld("deltaTEdit", "0.001");
    EXPECT_EQ(sim::LiesZahl(feld), 0.001L);
    EXPECT_EQ(feld.fokus, 0);
}

TEST(LiesZahl, MeldungenNennenDasFeld)
{
    struct Fall { const char* name; const char* text; const char* fenster; const char* meldung; };
    const Fall faelle[] = {
        {"deltaTEdit", "0,001", "", "deltaT :Dezimaltrennzeichen ist \".\""},
        {"deltaTEdit", "", "", "Eingabe von deltaT fehlt."},
        {"TEndeEdit", "zehn", "", "Ungültige Eingabe von TEnde"},
        {"x1Edit", "1,5", "Zeit-Grafik", "x1 in Zeit-Grafik :Dezimaltrennzeichen ist \".\""},
        {"x1Edit", "", "Zeit-Grafik", "Eingabe von x1 in Zeit-Grafik fehlt."},
        {"DeltaXFeld", "abc", "Scannen", "Ungültige Eingabe von DeltaXFeld in Scannen"},
        {"deltaTEdit", "inf", "", "Ungültige Eingabe von deltaT"},
    };
    for (const auto& f : faelle) {
        FakeFeld feld(f.name, f.text, f.fenster);
        EXPECT_EQ(meldungVon(feld), f.meldung);
        EXPECT_EQ(feld.fokus, 1) << "the failing field takes the focus";
    }
}

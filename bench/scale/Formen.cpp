#include "Formen.h"

#include "blocks/Funktion.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"

#include <cmath>
#include <vector>

namespace bench {

namespace {

constexpr int Dx = 150, Dy = 90;

class TBauer {
public:
    explicit TBauer(sim::TSchaltung& s) : s_(s) {}

    // A block at column `spalte`, row `zeile` of the sheet.
    sim::TBauElement& Block(int typ, int spalte, int zeile, const std::string& text = {}, int eingaenge = 1)
    {
        const std::string name = std::string(typ == sim::TypFunktion ? "F" : typ == sim::TypIntegrierer ? "I" : "Z") +
                                 std::to_string(++nummer_);
        sim::TBauElement& b = s_.Hinzufuegen(sim::BlockErzeugen(typ, 20 + spalte * Dx, 40 + zeile * Dy, name));
        if (auto* f = dynamic_cast<sim::TFunktion*>(&b)) {
            f->Memo.Text = text;
            for (int i = 1; i < eingaenge; ++i) f->PlusLabelClick();
        }
        return b;
    }

    static void Verbinde(sim::TBauElement& von, sim::TBauElement& nach, int eingang = 1)
    {
        nach.Verbinden(eingang, von.Ausgaenge[1].get());
    }

private:
    sim::TSchaltung& s_;
    int nummer_ = 0;
};

// Chains run in rows of this many links.
int Zeilenbreite(int glieder) { return std::max(10, static_cast<int>(std::lround(std::sqrt(glieder)))); }

void Kette(TBauer& b, int bloecke)
{
    const int glieder = bloecke - 2, breite = Zeilenbreite(glieder);
    sim::TBauElement* vorige = &b.Block(sim::TypZeit, 0, 0);
    for (int i = 1; i <= glieder; ++i) {
        sim::TBauElement& f = b.Block(sim::TypFunktion, i % breite, i / breite, "0.5*x1+1");
        TBauer::Verbinde(*vorige, f);
        vorige = &f;
    }
    TBauer::Verbinde(*vorige, b.Block(sim::TypIntegrierer, (glieder + 1) % breite, (glieder + 1) / breite));
}

void Gitter(TBauer& b, int bloecke)
{
    const int k = std::max(2, static_cast<int>(std::lround(std::sqrt(bloecke - 2))));
    sim::TBauElement& zeit = b.Block(sim::TypZeit, 0, 0);
    std::vector<sim::TBauElement*> oben(static_cast<std::size_t>(k), &zeit);
    for (int z = 0; z < k; ++z) {
        sim::TBauElement* links = &zeit;
        for (int sp = 0; sp < k; ++sp) {
            sim::TBauElement& f = b.Block(sim::TypFunktion, sp + 1, z + 1, "0.5*x1+0.5*x2", 2);
            TBauer::Verbinde(*links, f, 1);
            TBauer::Verbinde(*oben[static_cast<std::size_t>(sp)], f, 2);
            links = oben[static_cast<std::size_t>(sp)] = &f;
        }
    }
    TBauer::Verbinde(*oben.back(), b.Block(sim::TypIntegrierer, k + 1, k));
}

// Binary trees over the leaves [von, bis): a node in the column of its level and in the row
// where its two halves meet, leaf j in row j.
int Tiefe(int blaetter) { return static_cast<int>(std::ceil(std::log2(blaetter))); }

void FaecherAusKnoten(TBauer& b, int von, int bis, int ebene, int tiefe, sim::TBauElement& quelle)
{
    const int mitte = (von + bis) / 2;
    sim::TBauElement& f = b.Block(sim::TypFunktion, ebene, bis - von == 1 ? von : mitte, "0.5*x1+1");
    TBauer::Verbinde(quelle, f);
    if (bis - von == 1) {
        TBauer::Verbinde(f, b.Block(sim::TypIntegrierer, tiefe + 2, von));
        return;
    }
    FaecherAusKnoten(b, von, mitte, ebene + 1, tiefe, f);
    FaecherAusKnoten(b, mitte, bis, ebene + 1, tiefe, f);
}

void FaecherAus(TBauer& b, int bloecke)
{
    // 2L - 1 functions, L integrators and the time.
    const int blaetter = std::max(2, (bloecke - 1) / 3);
    FaecherAusKnoten(b, 0, blaetter, 1, Tiefe(blaetter), b.Block(sim::TypZeit, 0, blaetter / 2));
}

// The leaves are a chain of integrators, the first of the time, each next one of the one before
// (so that every wire into a leaf stays short).
sim::TBauElement& FaecherEinKnoten(TBauer& b, int von, int bis, int ebene, int tiefe, sim::TBauElement*& vorigesBlatt)
{
    if (bis - von == 1) {
        sim::TBauElement& blatt = b.Block(sim::TypIntegrierer, 1, von);
        TBauer::Verbinde(*vorigesBlatt, blatt);
        vorigesBlatt = &blatt;
        return blatt;
    }
    const int mitte = (von + bis) / 2;
    sim::TBauElement& links = FaecherEinKnoten(b, von, mitte, ebene + 1, tiefe, vorigesBlatt);
    sim::TBauElement& rechts = FaecherEinKnoten(b, mitte, bis, ebene + 1, tiefe, vorigesBlatt);
    sim::TBauElement& f = b.Block(sim::TypFunktion, tiefe + 2 - ebene, mitte, "x1+x2", 2);
    TBauer::Verbinde(links, f, 1);
    TBauer::Verbinde(rechts, f, 2);
    return f;
}

void FaecherEin(TBauer& b, int bloecke)
{
    // L integrators, L - 1 functions, the time and the integrator of the root.
    const int blaetter = std::max(2, (bloecke - 2) / 2);
    const int tiefe = Tiefe(blaetter);
    sim::TBauElement* vorigesBlatt = &b.Block(sim::TypZeit, 0, 0);
    sim::TBauElement& wurzel = FaecherEinKnoten(b, 0, blaetter, 0, tiefe, vorigesBlatt);
    TBauer::Verbinde(wurzel, b.Block(sim::TypIntegrierer, tiefe + 3, blaetter / 2));
}

void Kamm(TBauer& b, int bloecke)
{
    const int glieder = (bloecke - 1) / 2, breite = Zeilenbreite(glieder);
    sim::TBauElement* vorige = &b.Block(sim::TypZeit, 0, 0);
    for (int i = 1; i <= glieder; ++i) {
        const int zeile = 2 * (i / breite), spalte = i % breite;
        sim::TBauElement& f = b.Block(sim::TypFunktion, spalte, zeile, "0.5*x1+1");
        TBauer::Verbinde(*vorige, f);
        TBauer::Verbinde(f, b.Block(sim::TypIntegrierer, spalte, zeile + 1));
        vorige = &f;
    }
}

} // namespace

const char* Name(TForm form)
{
    switch (form) {
    case TForm::Kette: return "chain";
    case TForm::Gitter: return "grid";
    case TForm::FaecherAus: return "fan-out tree";
    case TForm::FaecherEin: return "fan-in tree";
    case TForm::Kamm: return "comb";
    }
    return "";
}

void Bauen(sim::TSchaltung& schaltung, TForm form, int bloecke)
{
    TBauer b(schaltung);
    switch (form) {
    case TForm::Kette: Kette(b, bloecke); break;
    case TForm::Gitter: Gitter(b, bloecke); break;
    case TForm::FaecherAus: FaecherAus(b, bloecke); break;
    case TForm::FaecherEin: FaecherEin(b, bloecke); break;
    case TForm::Kamm: Kamm(b, bloecke); break;
    }
}

} // namespace bench

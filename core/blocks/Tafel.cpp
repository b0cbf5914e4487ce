#include "blocks/Tafel.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "blocks/Verfahrensbefehle.h"
#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "expressions/Variable.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"

#include <limits>

namespace sim {

namespace {

constexpr long double MinusUnendlich = std::numeric_limits<long double>::lowest();
constexpr int ElementZeichen = 1206; // "∈" of the symbol font

std::string Nr(std::size_t zeile) { return std::to_string(zeile + 1); }

bool IstKlammer(const std::string& text) { return text == "[" || text == "]"; }

} // namespace

TTafelzeilen StandardTafel() { return {{"]", "-oo", "0", "[", "0"}, {"[", "0", "oo", "[", "1"}}; }

TTafel::TTafel(int x, int y, const std::string& bezeichner) : TBauElement(TypFunktionsTafel, 1, 1, x, y, bezeichner), Zeilen(StandardTafel())
{
    Hilfekontext = 1029;
    SetzeGrundgroesse(165, 85);
}

void TTafel::Resizing()
{
    TBauElement::Resizing();
    TafelGitter.Links = Skaliere(9);
    TafelGitter.Oben = TypLabel.Hoehe + Skaliere(2);
    TafelGitter.Breite = Breite - Skaliere(18);
    TafelGitter.Hoehe = Hoehe - TafelGitter.Oben - Skaliere(4);
    EllipseButton.Breite = Skaliere(13);
    EllipseButton.Hoehe = Skaliere(14);
    EllipseButton.Links = Breite - Skaliere(16);
    EllipseButton.Oben = TafelGitter.Oben + TafelGitter.Hoehe - Skaliere(3) - EllipseButton.Hoehe;
}

std::string TTafel::ZeilenFormel(const std::string& text) const
{
    std::array<std::string, 16> namen;
    const TAusgang* quelle = Eingaenge[1]->Quelle();
    if (quelle) namen[1] = quelle->Ausgangsname();
    std::string formel = NamenDurchVariablenErsetzen(LeerraumEntfernen(MalEinfuegen(text)), namen, TNamensModus::Formel);
    // The interpolation window writes its formulas in x: that is the input too, unless x names a
    // constant, which the formula then means.
    if (namen[1] != "x" && Konstanten().IndexVon("x") < 0) {
        std::array<std::string, 16> x;
        x[1] = "x";
        formel = NamenDurchVariablenErsetzen(formel, x, TNamensModus::Formel);
    }
    return formel;
}

void TTafel::Pruefen() const
{
    const std::size_t n = Zeilen.size();
    if (n == 0 || Zeilen[0][0] != "]") throw EFehler("linke Klammer in Intervall 1 muss \"]\" sein");
    if (Zeilen[0][1] != "-oo") throw EFehler("linker Rand in Intervall 1 muss \"-oo\" sein");
    for (std::size_t r = 0; r + 1 < n; ++r) {
        const TTafelzeile& z = Zeilen[r];
        const TTafelzeile& naechste = Zeilen[r + 1];
        if (!IstKlammer(z[3])) throw EFehler("rechte Klammer in Intervall " + Nr(r) + " muss \"[\" oder \"]\" sein");
        if (naechste[0] != z[3])
            throw EFehler("linke Klammer in Intervall " + Nr(r + 1) + " und rechte Klammer in Intervall " + Nr(r) + " müssen übereinstimmen");
        long double rechts = 0, links = 0;
        if (!TextAlsZahl(z[2], rechts))
            throw EFehler("rechter Rand im Intervall " + Nr(r) + " kann nicht in eine Zahl umgwandelt werden");
        if (!TextAlsZahl(naechste[1], links))
            throw EFehler("linker Rand im Intervall " + Nr(r + 1) + " kann nicht in eine Zahl umgwandelt werden");
        if (links != rechts)
            throw EFehler("linker Rand im Intervall " + Nr(r + 1) + " muss mit dem rechten Rand im Intervall " + Nr(r) + " übereinstimmen");
    }
    if (Zeilen[n - 1][3] != "[") throw EFehler("rechte Klammer im letzten Intervall muss \"[\" sein");
    if (Zeilen[n - 1][2] != "oo") throw EFehler("rechter Rand im letzten Intervall muss \"oo\" sein");
    // Bounds out of order would make the search tree answer from the wrong rows without a word.
    for (std::size_t r = 1; r + 1 < n; ++r) {
        long double links = 0, rechts = 0;
        TextAlsZahl(Zeilen[r][1], links);
        TextAlsZahl(Zeilen[r][2], rechts);
        if (!(links < rechts)) throw EFehler("linker Rand im Intervall " + Nr(r) + " muss kleiner als der rechte Rand sein");
    }
}

void TTafel::ZeileEinfuegen(int zeile)
{
    const TTafelzeile& z = Zeilen[static_cast<std::size_t>(zeile)];
    if (z[0].empty()) return;
    TKnoten knoten;
    knoten.Klammer = z[0][0];
    if (z[1] == "-oo") knoten.Untergrenze = MinusUnendlich;
    else if (!TextAlsZahl(z[1], knoten.Untergrenze))
        throw EFehler("linker Rand im Intervall " + Nr(static_cast<std::size_t>(zeile)) + " kann nicht in eine Zahl umgwandelt werden");
    knoten.Zeilenterm = LiesTerm(ZeilenFormel(z[4]), Konstanten());
    if (baum_.empty()) {
        baum_.push_back(std::move(knoten));
        return;
    }
    int i = 0;
    for (;;) {
        TKnoten& k = baum_[static_cast<std::size_t>(i)];
        if (knoten.Untergrenze == k.Untergrenze) return; // a second row at the same bound is never reached
        int& ast = knoten.Untergrenze < k.Untergrenze ? k.Kleiner : k.Groesser;
        if (ast < 0) {
            ast = static_cast<int>(baum_.size());
            baum_.push_back(std::move(knoten));
            return;
        }
        i = ast;
    }
}

void TTafel::BereichEinfuegen(int erste, int letzte)
{
    if (letzte - erste < 2) {
        for (int z = erste; z <= letzte; ++z) ZeileEinfuegen(z);
        return;
    }
    const int mitte = (erste + letzte) / 2;
    ZeileEinfuegen(mitte);
    BereichEinfuegen(erste, mitte - 1);
    BereichEinfuegen(mitte + 1, letzte);
}

void TTafel::BaumBauen()
{
    try {
        BereichEinfuegen(0, static_cast<int>(Zeilen.size()) - 1);
    } catch (const std::exception& fehler) {
        baum_.clear();
        throw EFehler("Funktionstafel fehlerhaft: " + std::string(fehler.what()));
    }
}

void TTafel::Init()
{
    if (Eingaenge[1]->Offen()) throw EFehler("Eingang der Tafel " + TypLabel.Bezeichner + " ist nicht belegt. ");
    TBauElement::Init();
    merker_.Vergessen();
    baum_.clear();
    Pruefen();
    BaumBauen();
    Vorausberechenbar = CanRandomAccess(0);
}

long double TTafel::Wert(long double x) const
{
    // The interval of x: the node with the greatest bound below x, or at x when its bracket
    // puts the bound into it.
    const TKnoten* gefunden = nullptr;
    for (int i = baum_.empty() ? -1 : 0; i >= 0;) {
        const TKnoten& k = baum_[static_cast<std::size_t>(i)];
        if (x < k.Untergrenze) {
            i = k.Kleiner;
        } else if (x == k.Untergrenze) {
            if (k.Klammer == '[') {
                gefunden = &k;
                break;
            }
            i = k.Kleiner;
        } else {
            gefunden = &k;
            i = k.Groesser;
        }
    }
    if (gefunden == nullptr || !gefunden->Zeilenterm) return 0;
    argumente_[1] = x;
    bool ok = true;
    return gefunden->Zeilenterm->Auswerten(argumente_, ok); // 0 when not ok
}

long double TTafel::GetA()
{
    if (merker_.Gueltig()) return merker_.Wert();
    const std::uint64_t stand = Wertstand;
    return merker_.Merken(WertMerkbar, Wert(Eingangswert(1)), stand);
}

bool TTafel::WerteVergessen() { return merker_.Vergessen(); }

long double TTafel::GetfutA(int n)
{
    TBauElement* quelle = Quellblock(1);
    if (quelle == nullptr) EingangOffen(1);
    return Wert(quelle->GetfutA(n));
}

bool TTafel::CanRandomAccess(int n)
{
    TBauElement* quelle = Quellblock(1);
    return quelle != nullptr && quelle->CanRandomAccess(n);
}

bool TTafel::SetztVoraus(const TElementBasis* other) const { return other == this || QuellenSetzenVoraus(other); }

void TTafel::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    for (const TTafelzeile& z : Zeilen) zeilen.push_back(KindZeile("Zeile", z[0] + ";" + z[1] + ";" + z[2] + ";" + z[3] + ";" + z[4]));
}

void TTafel::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    const std::vector<std::string> gespeichert = kinder.Alle("Zeile");
    if (gespeichert.empty()) return;
    Zeilen.clear();
    for (const std::string& text : gespeichert) {
        // The formula is the rest of the line: it may hold a ";" itself.
        TTafelzeile z;
        std::size_t von = 0;
        for (std::size_t spalte = 0; spalte < 4; ++spalte) {
            const std::size_t bis = text.find(';', von);
            if (bis == std::string::npos) {
                z[spalte] = text.substr(von);
                von = text.size();
                break;
            }
            z[spalte] = text.substr(von, bis - von);
            von = bis + 1;
        }
        if (von < text.size()) z[4] = text.substr(von);
        Zeilen.push_back(std::move(z));
    }
}

void TTafel::Ausgeben(TGleichungsListe& liste)
{
    const std::string name = GetBezeichner();
    liste.Schreibe("Funktions-Tafel " + name + ":");
    liste.NeueZeile();
    TTermZeiger eingabe = EingangsTermVon(1);
    if (!eingabe) eingabe = std::make_unique<TVariable>("x", -1);
    for (const TTafelzeile& z : Zeilen) {
        liste.Schreibe("  für ");
        liste.SchreibeTerm(eingabe.get());
        liste.Zeichen(ElementZeichen);
        liste.Schreibe(z[0] + z[1] + " ; " + z[2] + z[3] + "   ist " + name + "(");
        liste.SchreibeTerm(eingabe.get());
        liste.Schreibe(" ) = ");
        // The formula over the input's term; one the parser cannot read is shown as it is
        // written, so that one row does not fail the whole listing.
        try {
            const TTermZeiger formel = LiesTerm(ZeilenFormel(z[4]), Konstanten());
            liste.SchreibeTerm(formel->Ersetze(TVariable("x1", 1), *eingabe).get());
        } catch (const EFehler&) {
            liste.Schreibe(z[4]);
        }
        liste.NeueZeile();
    }
}

void TTafel::EditorButtonClick()
{
    if (!Schaltung) return;
    TTafelBearbeitung& bearbeitung = TafelBearbeitung(*Schaltung);
    bearbeitung.Block = this;
    if (bearbeitung.Fenster) bearbeitung.Fenster->Bearbeiten(*this);
}

TTafelBearbeitung& TafelBearbeitung(TSchaltung& schaltung) { return schaltung.Teile.Holen<TTafelBearbeitung>(); }

TTafelzeilen UebernommeneZeilen(const TTafelzeilen& editor)
{
    TTafelzeilen zeilen;
    for (const TTafelzeile& z : editor) {
        zeilen.push_back(z);
        if (z[4].empty()) break;
    }
    return zeilen;
}

void TafelUebernehmen(TDokument& dokument, const TTafelzeilen& editor)
{
    TTafel* block = TafelBearbeitung(dokument.Schaltung()).Block;
    if (block == nullptr) return;
    dokument.Ausfuehren(std::make_unique<TTafelSetzen>(*block, UebernommeneZeilen(editor)));
}

} // namespace sim

#include "pascal/PascalFunktion.h"

#include "base/Fehler.h"
#include "expressions/Variable.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"

namespace sim {

TPascalFunktion::TPascalFunktion(int x, int y, const std::string& bezeichner) : TFunktion(x, y, bezeichner)
{
    Typ = TypPascalFunktion;
    TypLabel.Typname = sim::Typname(TypPascalFunktion);
    TypLabel.Normal();
    Hilfekontext = 1064;
    Memo.Text = "begin\r\n Result:=0;\r\nend;";
    SetzeGrundgroesse(110, 70);
}

TPascalFunktion::~TPascalFunktion()
{
    if (BearbeiteteFunktion() == this) BearbeiteteFunktion() = nullptr;
}

void TPascalFunktion::Init()
{
    // The block's own Init, not the function block's: the text is no formula.
    TBauElement::Init();
    Vorausberechenbar = false;
    // A program of an earlier text must not run on this text's slots.
    Anweisung.reset();
    try {
        TPascalUebersetzer uebersetzer;
        const std::string programm = uebersetzer.VariablenDeklarationLesen(Memo.Text);
        Anweisung = uebersetzer.UebersetzeAnweisung(ErsetzeEingangsUndVariablenNamen(uebersetzer, programm));
    } catch (const std::exception& e) {
        throw EFehler::Erweitert(e, " in PascalFunktion " + TypLabel.Bezeichner);
    }
}

std::string TPascalFunktion::ErsetzeEingangsUndVariablenNamen(TPascalUebersetzer& uebersetzer, std::string_view text)
{
    uebersetzer.VariablenzahlPruefen(static_cast<std::size_t>(AnzahlEingaenge), TypLabel.Bezeichner);
    // Names stop at the first open input (after its message); its slot and those of the later
    // inputs stay reserved but nameless, so the declared variables never share a slot with an input
    // that is connected and read by GetA. (A used output with an open input stopped in Init already.)
    const std::array<std::string, 16> namen = EingangsNamen();
    const std::vector<std::string> eingangsnamen(namen.begin() + 1, namen.begin() + 1 + AnzahlEingaenge);
    return uebersetzer.NamenErsetzen(text, eingangsnamen, TypLabel.Bezeichner);
}

void TPascalFunktion::UmgebungBinden()
{
    TSchaltungsUmgebung* umgebung = Schaltung ? Schaltung->Umgebung() : nullptr;
    if (umgebung == anbindung_.gebunden) return;
    anbindung_.gebunden = umgebung;
    anbindung_.lauf = dynamic_cast<TLaufUmgebung*>(umgebung);
    Kontext.Umgebung = anbindung_.lauf ? &anbindung_ : nullptr;
}

long double TPascalFunktion::GetA()
{
    UmgebungBinden();
    for (int i = 1; i < TKontext::AnzahlSlots; ++i)
        Kontext.QuelleSetzen(i, i <= AnzahlEingaenge ? Eingaenge[static_cast<std::size_t>(i)]->Quelle() : nullptr);
    if (Anweisung) Anweisung->Ausfuehren(Kontext);
    return Kontext.LiesWert(0);
}

bool TPascalFunktion::CanRandomAccess(int) { return false; }

long double TPascalFunktion::GetfutA(int) { return TElement::GetfutA(0); }

TTermZeiger TPascalFunktion::AusgangsTerm() const
{
    const std::string name = GetBezeichner();
    return std::make_unique<TVariable>(name.empty() ? TypLabel.Typname : name, -1);
}

void TPascalFunktion::Ausgeben(TGleichungsListe& liste) { liste.Textzeile(GetBezeichner() + " = Pascal-Programm"); }

void TPascalFunktion::EditorButtonClick()
{
    TPascalFenster* fenster = PascalFenster();
    if (fenster == nullptr) return;
    if (!fenster->Sichtbar()) fenster->QuelltextSetzen(Memo.Text);
    fenster->Zeigen();
    BearbeiteteFunktion() = this;
}

void TPascalFunktion::TLaufAnbindung::NachrichtenVerarbeiten() { lauf->NachrichtenVerarbeiten(); }

void TPascalFunktion::TLaufAnbindung::ZeileAusgeben(const std::string& zeile) { lauf->PascalZeileAnhaengen(zeile); }

TPascalFenster*& PascalFenster()
{
    static TPascalFenster* fenster = nullptr;
    return fenster;
}

TPascalFunktion*& BearbeiteteFunktion()
{
    static TPascalFunktion* block = nullptr;
    return block;
}

void QuelltextUebernehmen(const std::string& text)
{
    TPascalFunktion* block = BearbeiteteFunktion();
    if (block == nullptr) return;
    block->Memo.Text = text;
    block->TextGeaendert();
}

void PascalBlockEintragen()
{
    BlocktypEintragen(TypPascalFunktion, [](int x, int y, const std::string& bezeichner) -> std::unique_ptr<TBauElement> {
        return std::make_unique<TPascalFunktion>(x, y, bezeichner);
    });
}

} // namespace sim

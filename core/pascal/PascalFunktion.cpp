#include "pascal/PascalFunktion.h"

#include "base/Fehler.h"
#include "expressions/Variable.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Gleichungsliste.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "model/befehle/Blockwerte.h"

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

TPascalFunktion::~TPascalFunktion() = default; // the document's editing forgot it when it left

void TPascalFunktion::Init()
{
    // The block's own Init, not the function block's: the text is no formula.
    TBauElement::Init();
    Vorausberechenbar = false;
    // A program of an earlier text must not run on this text's slots.
    Anweisung.reset();
    try {
        TPascalUebersetzer uebersetzer(Konstanten());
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
    TLaufUmgebung* umgebung = Schaltung ? Schaltung->Laufumgebung() : nullptr;
    if (umgebung == anbindung_.lauf && Schaltung == anbindung_.schaltung) return;
    anbindung_.lauf = umgebung;
    anbindung_.schaltung = Schaltung;
    Kontext.Umgebung = umgebung ? &anbindung_ : nullptr;
}

long double TPascalFunktion::GetA()
{
    UmgebungBinden();
    for (int i = 1; i < TKontext::AnzahlSlots; ++i)
        Kontext.QuelleSetzen(i, i <= AnzahlEingaenge ? Eingaenge[static_cast<std::size_t>(i)]->Quelle() : nullptr);
    if (Anweisung) Kontext.Ausfuehren(*Anweisung);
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
    if (!Schaltung) return;
    TPascalBearbeitung& bearbeitung = PascalBearbeitung(*Schaltung);
    TPascalFenster* fenster = bearbeitung.Fenster;
    if (fenster == nullptr) return;
    if (!fenster->Sichtbar()) fenster->QuelltextSetzen(Memo.Text);
    fenster->Zeigen();
    bearbeitung.Block = this;
}

void TPascalFunktion::TLaufAnbindung::NachrichtenVerarbeiten() { lauf->NachrichtenVerarbeiten(); }

void TPascalFunktion::TLaufAnbindung::ZeileAusgeben(const std::string& zeile) { lauf->PascalZeileAnhaengen(zeile); }

bool TPascalFunktion::TLaufAnbindung::Abbruch() const { return schaltung && schaltung->Lauf.Abbruch; }

TPascalBearbeitung& PascalBearbeitung(TSchaltung& schaltung) { return schaltung.Teile.Holen<TPascalBearbeitung>(); }

void QuelltextUebernehmen(TDokument& dokument, const std::string& text)
{
    TPascalFunktion* block = PascalBearbeitung(dokument.Schaltung()).Block;
    if (block == nullptr) return;
    dokument.Ausfuehren(std::make_unique<TTextSetzen>(*block, text, block->Memo.AngezeigteZeilen));
}

void PascalBlockEintragen()
{
    BlocktypEintragen(TypPascalFunktion, [](int x, int y, const std::string& bezeichner) -> std::unique_ptr<TBauElement> {
        return std::make_unique<TPascalFunktion>(x, y, bezeichner);
    });
}

} // namespace sim

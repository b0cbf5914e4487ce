#include "blocks/Funktion.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "expressions/Variable.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"

#include <algorithm>

namespace sim {

TFunktion::TFunktion(int x, int y, const std::string& bezeichner) : TEditierbaresElement(TypFunktion, 1, 1, x, y, bezeichner)
{
    Hilfekontext = 1011;
    Memo.Text = "x1";
    T = LiesTerm("x1");
    SetzeGrundgroesse(100, 50);
}

std::array<std::string, 16> TFunktion::EingangsNamen(bool fuerListe) const
{
    std::array<std::string, 16> namen;
    for (int i = 1; i <= AnzahlEingaenge; ++i) {
        const TAusgang* quelle = Eingaenge[static_cast<std::size_t>(i)]->Quelle();
        if (quelle == nullptr && fuerListe) continue;
        if (quelle == nullptr) {
            if (Schaltung != nullptr)
                Schaltung->Melden("Eingang " + std::to_string(i) + " der Funktion " + TypLabel.Bezeichner + " ist nicht belegt");
            break;
        }
        namen[static_cast<std::size_t>(i)] = quelle->Ausgangsname();
    }
    return namen;
}

namespace {

std::string MitVariablen(const std::string& formel, const std::array<std::string, 16>& namen)
{
    return NamenDurchVariablenErsetzen(LeerraumEntfernen(MalEinfuegen(ErsetzeOperatorWorte(formel))), namen, TNamensModus::Formel);
}

} // namespace

TTermZeiger TFunktion::FormelLesen(bool fuerListe) const
{
    const std::array<std::string, 16> namen = EingangsNamen(fuerListe);
    try {
        return LiesTerm(MitVariablen(Memo.Text, namen), Konstanten());
    } catch (const EFormelfehler& f) {
        throw EFehler::Erweitert(f.ImText(Memo.Text, &namen), " in Funktion " + TypLabel.Bezeichner);
    } catch (const std::exception& e) {
        throw EFehler::Erweitert(e, " in Funktion " + TypLabel.Bezeichner);
    }
}

void TFunktion::Init()
{
    TBauElement::Init();
    merker_.Vergessen();
    zukunftMerker_.Vergessen();
    zugriffStand_ = 0;
    // Slots no input fills read 0 (also those of inputs removed since the last run).
    Argumente.fill(0);
    T.reset();
    T = FormelLesen();
    Vorausberechenbar = CanRandomAccess(0);
    SchnellbaumBauen();
}

void TFunktion::SchnellbaumBauen()
{
    schnellbaum_.reset();
    kopierte_.fill(0);
    const bool schnell = Schaltung == nullptr || Schaltung->Laufart() == TLaufart::Schnell;
    if (!schnell || !T) return;
    TTermZeiger baum = T->Kopie();
    std::size_t k = 0;
    for (int i = 1; i <= AnzahlEingaenge; ++i) {
        const TAusgang* quelle = Eingaenge[static_cast<std::size_t>(i)]->Quelle();
        if (quelle == nullptr) return; // GetA raises on the open input
        const TBauElement& block = quelle->Besitzer();
        if (quelle->Nummer == 1 && block.GetAIstA1) {
            const std::string kennung = std::string("x") + HexZiffer(i);
            baum = baum->Ersetze(TVariable(kennung, i), TWertVerweis(kennung, &block.A[1]));
        } else {
            kopierteQuellen_[k] = TQuelle(*quelle);
            kopierte_[k++] = static_cast<std::uint8_t>(i);
        }
    }
    schnellbaum_ = std::move(baum);
    schnellVerdrahtung_ = Verdrahtungsstand;
}

bool TFunktion::SetztVoraus(const TElementBasis* other) const { return other == this || QuellenSetzenVoraus(other); }

bool TFunktion::CanRandomAccess(int n)
{
    StapelPruefen(); // asked along a chain of blocks
    // Asked by every function of a chain at its Init: an answer counts for the whole
    // initialisation, unless a differentiator's history changed meanwhile.
    if (WertMerkbar && zugriffStand_ == Vorausstand && zugriffVerdrahtung_ == Verdrahtungsstand && zugriffSchritte_ == n)
        return zugriff_;
    const std::uint64_t stand = Vorausstand;
    bool moeglich = true;
    for (int i = 1; i <= AnzahlEingaenge && moeglich; ++i) {
        TBauElement* quelle = Quellblock(i);
        moeglich = quelle != nullptr && quelle->CanRandomAccess(n);
    }
    zugriff_ = moeglich;
    zugriffSchritte_ = n;
    zugriffStand_ = stand;
    zugriffVerdrahtung_ = Verdrahtungsstand;
    return moeglich;
}

long double TFunktion::Auswerten() const
{
    if (!T) return 0;
    bool ok = true;
    return T->Auswerten(Argumente, ok); // 0 when not ok
}

long double TFunktion::GetA()
{
    if (merker_.Gueltig()) return merker_.Wert();
    const std::uint64_t stand = Wertstand;
    if (schnellbaum_ && schnellVerdrahtung_ == Verdrahtungsstand) {
        // Reading a held value has no effect of its own: those inputs are read where the tree
        // needs them, the others as usual.
        for (std::size_t k = 0; kopierte_[k] != 0; ++k) Argumente[static_cast<std::size_t>(kopierte_[k])] = kopierteQuellen_[k].Wert();
        bool ok = true;
        return merker_.Merken(WertMerkbar, schnellbaum_->Auswerten(Argumente, ok), stand);
    }
    for (int i = 1; i <= AnzahlEingaenge; ++i) Argumente[static_cast<std::size_t>(i)] = Eingangswert(i);
    return merker_.Merken(WertMerkbar, Auswerten(), stand);
}

long double TFunktion::GetfutA(int n)
{
    StapelPruefen(); // asked along a chain of blocks
    if (zukunftMerker_.Gueltig() && zukunftSchritte_ == n) return zukunftMerker_.Wert();
    const std::uint64_t stand = Wertstand;
    for (int i = 1; i <= AnzahlEingaenge; ++i) {
        TBauElement* quelle = Quellblock(i);
        if (quelle == nullptr) EingangOffen(i);
        Argumente[static_cast<std::size_t>(i)] = quelle->GetfutA(n);
    }
    zukunftSchritte_ = n;
    return zukunftMerker_.Merken(WertMerkbar, Auswerten(), stand);
}

bool TFunktion::WerteVergessen()
{
    const bool wert = merker_.Vergessen();
    return zukunftMerker_.Vergessen() || wert;
}

void TFunktion::Resizing()
{
    TEditierbaresElement::Resizing();
    Memo.Breite = Breite - Skaliere(27);
    PlusLabel.Links = 1;
    PlusLabel.Oben = Skaliere(15 + 15 * AnzahlEingaenge);
    PlusLabel.Breite = Skaliere(6);
    PlusLabel.Hoehe = Massstab().HoeheO;
    AssistentButton.Breite = Skaliere(13);
    AssistentButton.Hoehe = Skaliere(14);
    AssistentButton.Oben = Skaliere(32);
    AssistentButton.Links = Memo.Links + Memo.Breite + Skaliere(1);
}

TTermZeiger TFunktion::EingangsTerm() const
{
    TTermZeiger term = FormelLesen(true);
    for (int i = 1; i <= AnzahlEingaenge; ++i) {
        const TTermZeiger ersatz = EingangsTermVon(i);
        if (!ersatz) continue;
        const TVariable muster(std::string("x") + HexZiffer(i), i);
        term = term->Ersetze(muster, *ersatz);
    }
    return term;
}

TTermZeiger TFunktion::AusgangsTerm() const
{
    if (!GetBezeichner().empty()) return TElement::AusgangsTerm();
    return EingangsTerm();
}

void TFunktion::Ausgeben(TGleichungsListe& liste)
{
    liste.SchreibeMitTermZeile(GetBezeichner() + " = ", EingangsTerm().get());
}

void TFunktion::Laden(const TGespeicherteKinder& kinder)
{
    TEditierbaresElement::Laden(kinder);
    const std::string quellen = kinder.Text("Sources");
    if (quellen.empty()) return;
    const int anzahl = static_cast<int>(std::count(quellen.begin(), quellen.end(), ';')) + 1;
    while (AnzahlEingaenge < std::min(anzahl, MaxEingaenge)) NeuerEingang();
    Resizing();
}

void TFunktion::PlusLabelClick()
{
    if (AnzahlEingaenge >= MaxEingaenge) return;
    NeuerEingang();
    Resizing();
}

bool TFunktion::DeleteVisualEingang(int i)
{
    if (i < 2 || i > AnzahlEingaenge || !Eingaenge[static_cast<std::size_t>(i)]->Offen()) return false;
    TBauElement::EingangEntfernen(i); // the relayout places the "+" below the last input
    return true;
}

void TFunktion::EingangEntfernen(int nummer) { DeleteVisualEingang(nummer); }

} // namespace sim

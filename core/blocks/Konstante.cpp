#include "blocks/Konstante.h"

#include "base/Fehler.h"
#include "base/Massstab.h"
#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "expressions/Konstantentabelle.h"
#include "model/Elementtypen.h"

namespace sim {

TKonstante::TKonstante(int x, int y, const std::string& bezeichner) : TEditierbaresElement(TypKonstante, 0, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    Hilfekontext = 1010;
    Vorausberechenbar = true;
}

std::vector<std::string> TKonstante::Wertliste() const
{
    std::vector<std::string> liste;
    const std::string& text = Memo.Text;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = text.find(';', anfang);
        // Blanks and line breaks (a Return typed in the block's field) are no part of a value.
        const std::size_t laenge = ende == std::string::npos ? std::string::npos : ende - anfang;
        const std::string stueck = LeerraumEntfernen(std::string_view(text).substr(anfang, laenge));
        if (!stueck.empty()) {
            if (liste.size() == MaxWerte)
                throw EFehler("Konstante " + TypLabel.Bezeichner + " hat mehr als " + std::to_string(MaxWerte) + " Werte");
            liste.push_back(stueck);
        }
        if (ende == std::string::npos) break;
        anfang = ende + 1;
    }
    return liste;
}

void TKonstante::WertlisteVorbereiten()
{
    WertListe = Wertliste();
    WertIndex = 0;
}

void TKonstante::Init()
{
    // A later run of a series keeps the list and the entry the odometer selected.
    if (Laufzustand().StartInit) WertlisteVorbereiten();
    WertBerechnen();
}

void TKonstante::FuerListeVorbereiten()
{
    if (Wertliste() != WertListe) WertlisteVorbereiten();
    WertBerechnen();
}

void TKonstante::WertBerechnen()
{
    static TKonstantentabelle ohneSchaltung; // a block outside a circuit fills a table of its own
    auto& tabelle = Schaltung ? Schaltung->Konstantentabelle : ohneSchaltung;
    bool ok = false;
    long double wert = 0;
    try {
        // An empty list reads as an empty entry, which the parser refuses with its message.
        const std::string eintrag = WertIndex < AnzahlWerte() ? WertListe[static_cast<std::size_t>(WertIndex)] : std::string();
        const TArgumente nullen{};
        wert = LiesTerm(eintrag, Konstanten())->Auswerten(nullen, ok);
        if (ok) SetA(wert);
        KonstantenSlot = tabelle.IndexVon(TypLabel.Bezeichner);
    } catch (const std::exception& e) {
        throw EFehler::Erweitert(e, " in Konstante " + TypLabel.Bezeichner);
    }
    if (KonstantenSlot >= 0 && static_cast<std::size_t>(KonstantenSlot) < tabelle.KonstantenWerte.size())
        tabelle.KonstantenWerte[static_cast<std::size_t>(KonstantenSlot)] = ok ? wert : 0.0L;
}

bool TKonstante::CanRandomAccess(int) { return true; }

bool TKonstante::NaechsterWert()
{
    if (WertIndex + 1 < AnzahlWerte()) {
        ++WertIndex;
        return true;
    }
    WertIndex = 0;
    return false;
}

std::string TKonstante::Beschriftung() const
{
    const std::string eintrag = WertIndex < AnzahlWerte() ? WertListe[static_cast<std::size_t>(WertIndex)] : std::string();
    return GetBezeichner() + " = " + eintrag;
}

} // namespace sim

#include "model/Elementtypen.h"

#include "base/Fehler.h"

#include <array>

namespace sim {

namespace {

using G = TInitGruppe;
using N = TNummernkreis;

// Every row names only the traits it sets; the rest keep their defaults.
constexpr TElementTyp Zeile(int typ, const char* name, const char* klasse, int ein, int aus, G init)
{
    TElementTyp t{typ, name, klasse, ein, aus};
    t.Init = init;
    return t;
}

constexpr std::array<TElementTyp, AnzahlTypen> TabelleBauen()
{
    std::array<TElementTyp, AnzahlTypen> t{{
        Zeile(TypEcke, "Ecke", "TEcke", 1, 1, G::Rechnend),
        Zeile(TypKonstante, "Konstante", "TKonstante", 0, 1, G::Wert),
        Zeile(TypOperator, "Operator", "TOperator", 2, 1, G::Rechnend),
        Zeile(TypFunktion, "Funktion", "TFunktion", 1, 1, G::Rechnend),
        Zeile(TypZeit, "Zeit", "TZeit", 0, 1, G::Zustand),
        Zeile(TypSpeicher, "Speicher", "TSpeicher", 2, 1, G::Zustand),
        Zeile(TypIntegrierer, "Integrierer", "TIntegrierer", 2, 1, G::Zustand),
        Zeile(TypDifferenzierer, "Differenzierer", "TDifferenzierer", 1, 1, G::Zustand),
        Zeile(TypZeitGraph, "ZeitGraph", "TZeitGraph", 1, 0, G::Ausgabe),
        Zeile(TypXYGraph, "XYGraph", "TXYGraph", 2, 0, G::Ausgabe),
        Zeile(TypTabelle, "Tabelle", "TTabelle", 1, 0, G::Ausgabe),
        Zeile(TypFunktionsGraph, "FunktionsGraph", "TFunktionsGraph", 1, 1, G::Ausgabe),
        Zeile(TypRandom, "Random", "TRandom", 0, 1, G::Zustand),
        Zeile(TypSchiebeRegler, "Schieberegler", "TSchiebeRegler", 0, 1, G::Wert),
        Zeile(TypFunktionsTafel, "FunktionsTafel", "TTafel", 1, 1, G::Rechnend),
        Zeile(TypGleichung, "Gleichung", "TGleichung", 2, 1, G::Gleichung),
        Zeile(TypCommElement, "CommElement", "TCommElement", 0, 1, G::Zustand),
        Zeile(TypGoIOElement, "GoIOElement", "TGoIOElement", 0, 1, G::Rechnend),
        Zeile(TypAnzeige, "Anzeige", "TAnzeige", 1, 0, G::Ausgabe),
        Zeile(TypAggregierer, "Aggregierer", "TAggregierer", 1, 2, G::Rechnend),
        Zeile(TypBalkenGraph, "BalkenGraph", "TBalkenGraph", 1, 0, G::Ausgabe),
        Zeile(TypPascalFunktion, "PascalFunktion", "TPascalFunktion", 1, 1, G::Rechnend),
        Zeile(TypKennwerte, "Kennwerte", "TKennwerte", 1, 1, G::Ausgabe),
        Zeile(TypRecord, "Record", "TRecord", 0, 0, G::Record),
    }};
    t[TypEcke].BreiteVeraenderbar = false;
    t[TypEcke].Rahmen = false;
    t[TypEcke].Weiterleitung = true;
    t[TypKonstante].Konstantenname = true;
    t[TypKonstante].Wertreihe = true;
    t[TypKonstante].HoeheVeraenderbar = true;
    t[TypOperator].DarfUnbenannt = true;
    for (int typ : {TypFunktion, TypPascalFunktion}) {
        t[typ].DarfUnbenannt = true;
        t[typ].NenntQuellen = true;
        t[typ].HoeheVeraenderbar = true;
        t[typ].EingaengeWachsen = true;
    }
    t[TypPascalFunktion].EinzeiligerText = true;
    t[TypPascalFunktion].Ansicht = "Pascal-Ausgabe";
    t[TypZeit].Zeittakt = true;
    t[TypZeitGraph].Nummer = N::ZeitGraph;
    t[TypZeitGraph].Ansicht = "Zeit-Grafik";
    t[TypXYGraph].Nummer = N::XYGraph;
    t[TypXYGraph].Ansicht = "xy-Grafik";
    t[TypTabelle].Nummer = N::Tabellenspalte;
    t[TypTabelle].Ansicht = "Tabelle";
    t[TypBalkenGraph].Ansicht = "Balken-Grafik";
    t[TypSchiebeRegler].Konstantenname = true;
    t[TypFunktionsTafel].HoeheVeraenderbar = true;
    t[TypRecord].HoeheVeraenderbar = true;
    t[TypCommElement].Echtzeit = true;
    t[TypGoIOElement].Echtzeit = true;
    t[TypAggregierer].AusgaengeEntfernbar = true;
    // Output blocks name the blocks they show: an unnamed source cannot be written into them.
    for (auto& zeile : t)
        if (zeile.Init == G::Ausgabe) {
            zeile.NenntQuellen = true;
            zeile.Abschnitt = TAbschnitt::Keiner;
        }
    t[TypEcke].Abschnitt = TAbschnitt::Keiner;
    // Record fields are named constants too.
    t[TypKonstante].Abschnitt = t[TypSchiebeRegler].Abschnitt = t[TypRecord].Abschnitt = TAbschnitt::Konstanten;
    t[TypFunktionsGraph].Abschnitt = TAbschnitt::Elemente; // an output block with an equation
    t[TypZeitGraph].Abschnitt = TAbschnitt::ZeitGraphen;
    t[TypXYGraph].Abschnitt = TAbschnitt::XYGraphen;
    t[TypBalkenGraph].Abschnitt = TAbschnitt::BalkenGraphen;
    t[TypTabelle].Abschnitt = TAbschnitt::Tabellen;
    return t;
}

constexpr std::array<TElementTyp, AnzahlTypen> tabelle = TabelleBauen();

} // namespace

bool GueltigerTyp(int typ) { return typ >= 0 && typ < AnzahlTypen; }

const TElementTyp& Elementtyp(int typ)
{
    if (!GueltigerTyp(typ)) throw EFehler("Unbekannter Elementtyp " + std::to_string(typ));
    return tabelle[static_cast<std::size_t>(typ)];
}

std::string Typname(int typ) { return Elementtyp(typ).Typname; }
std::string XmlName(int typ) { return Elementtyp(typ).Typname; }
char Kennbuchstabe(int typ) { return Elementtyp(typ).Typname[0]; }

const std::vector<TAnsichtTyp>& Ansichten()
{
    static const std::vector<TAnsichtTyp> ansichten = [] {
        std::vector<TAnsichtTyp> a;
        for (const auto& t : tabelle)
            if (t.Ansicht) a.push_back({t.Ansicht, t.Typ});
        return a;
    }();
    return ansichten;
}

int TypVonName(const std::string& name)
{
    for (const auto& t : tabelle)
        if (name == t.Typname) return t.Typ;
    return -1;
}

} // namespace sim

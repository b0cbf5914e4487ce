#pragma once
// The fixed table of block types. A block's Typ indexes it; the type name is the first word of the
// block's title and the XML element name of the block in the model file; its first letter starts
// the default identifiers (types sharing a letter share one numbering).

#include <string>
#include <vector>

namespace sim {

enum TTypNummer : int {
    TypEcke = 0,
    TypKonstante = 1,
    TypOperator = 2,
    TypFunktion = 3,
    TypZeit = 4,
    TypSpeicher = 5,
    TypIntegrierer = 6,
    TypDifferenzierer = 7,
    TypZeitGraph = 8,
    TypXYGraph = 9,
    TypTabelle = 10,
    TypFunktionsGraph = 11,
    TypRandom = 12,
    TypSchiebeRegler = 13,
    TypFunktionsTafel = 14,
    TypGleichung = 15,
    TypCommElement = 16,
    TypGoIOElement = 17,
    TypAnzeige = 18,
    TypAggregierer = 19,
    TypBalkenGraph = 20,
    TypPascalFunktion = 21,
    TypKennwerte = 22,
    TypRecord = 23,
};

inline constexpr int AnzahlTypen = 24;

// Where a block stands in the initialisation of a run: record blocks first, then the blocks that
// fill the constant table, then those computing on demand, the state blocks, the equations and
// last the output blocks (which show the initial values of everything else).
enum class TInitGruppe { Record, Wert, Rechnend, Zustand, Gleichung, Ausgabe };

// The counter that numbers a block among its kind (table columns, graph numbers).
enum class TNummernkreis { Keiner, Tabellenspalte, ZeitGraph, XYGraph };

// The section of the equations listing a block's lines go into; Keiner: it has none (a corner
// repeats its source, a display shows a value without an equation of its own).
enum class TAbschnitt { Keiner, Konstanten, Elemente, ZeitGraphen, XYGraphen, BalkenGraphen, Tabellen };

struct TElementTyp {
    int Typ;
    const char* Typname;     // also the XML element name
    const char* Klasse;      // the block class, for messages and diagnostics
    int Eingaenge;           // inputs a new block is created with
    int Ausgaenge;           // outputs a new block is created with

    TInitGruppe Init = TInitGruppe::Rechnend;
    bool Zeittakt = false;          // advances time: its down comes before the other state blocks'
    bool Konstantenname = false;    // its identifier names a value of the constant table
    bool Wertreihe = false;         // a list of values that a series of runs steps through
    bool DarfUnbenannt = false;     // may have an empty identifier (written inline into formulas)
    bool NenntQuellen = false;      // refers to its sources by their identifiers
    bool Echtzeit = false;          // reads a device: the run goes in real time
    bool HoeheVeraenderbar = false; // the user may drag its height
    bool BreiteVeraenderbar = true; // the user may drag its width
    bool Rahmen = true;             // drawn as a raised panel
    bool Weiterleitung = false;     // only passes a wire on (a corner): no value of the model
    bool EingaengeWachsen = false;  // "+" adds inputs; an open one (not the first) can be removed
    bool AusgaengeEntfernbar = false; // an unused output from the third on can be removed
    bool EinzeiligerText = false;   // its text field shows one line whatever the text
    TNummernkreis Nummer = TNummernkreis::Keiner;
    TAbschnitt Abschnitt = TAbschnitt::Elemente;
    const char* Ansicht = nullptr;  // the view tab a block of this type shows
};

// True for 0..23.
bool GueltigerTyp(int typ);
// The table row of `typ`; raises EFehler for a number outside 0..23.
const TElementTyp& Elementtyp(int typ);
std::string Typname(int typ);
std::string XmlName(int typ);
char Kennbuchstabe(int typ);
// The type whose name is `name` (case-sensitive), or -1.
int TypVonName(const std::string& name);

// The view tabs that follow the block types present, in type order.
struct TAnsichtTyp {
    const char* Name;
    int Typ;
};
const std::vector<TAnsichtTyp>& Ansichten();

} // namespace sim

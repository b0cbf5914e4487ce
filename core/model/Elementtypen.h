#pragma once
// The fixed table of block types. A block's Typ indexes it; the type name is the first word of the
// block's title and the XML element name of the block in the model file; its first letter starts
// the default identifiers (types sharing a letter share one numbering).

#include <string>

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

struct TElementTyp {
    int Typ;
    const char* Typname;     // also the XML element name
    const char* Klasse;      // the block class, for messages and diagnostics
    int Eingaenge;           // inputs a new block is created with
    int Ausgaenge;           // outputs a new block is created with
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

} // namespace sim

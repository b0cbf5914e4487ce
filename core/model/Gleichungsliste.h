#pragma once
// Where blocks write their lines of the equations listing. The listing writer implements it; a
// block's Ausgeben adds its line(s) in circuit order. A line is filled item by item (texts, typeset
// terms, an integral sign) and ended by NeueZeile.

#include "base/Zahltext.h"

#include <string>

namespace sim {

class TTerm;

class TGleichungsListe {
public:
    virtual ~TGleichungsListe() = default;
    // A text item on the current line.
    virtual void Schreibe(const std::string& text) = 0;
    // The typeset term on the current line; nothing for none.
    virtual void SchreibeTerm(const TTerm* term) = 0;
    // An integral sign with optional lower and upper limit terms.
    virtual void Integralzeichen(const TTerm* unten, const TTerm* oben) = 0;
    // Ends the current line.
    virtual void NeueZeile() = 0;
    // A character of the symbol font at code - 1000 ("∈" is 1206); a list without that font
    // leaves it out.
    virtual void Zeichen(int /*code*/) {}
    // Raises (or, negative, lowers) the indentation of the lines placed from now on, in points.
    virtual void EinzugAendern(int /*punkte*/) {}

    // The start of the time interval the listing shows (the lower limit of integrals): the
    // model's setting, which need not be the last run's.
    long double Startzeit = 0;

    // A number as a text item, written by ZahlText.
    void SchreibeZahl(long double zahl) { Schreibe(ZahlText(zahl)); }
    // One line of plain text (the base form "K1 = 5" of blocks without a formula of their own).
    void Textzeile(const std::string& zeile)
    {
        Schreibe(zeile);
        NeueZeile();
    }
    // One line of a text and a term ("F1 = " and the formula).
    void SchreibeMitTermZeile(const std::string& text, const TTerm* term)
    {
        Schreibe(text);
        SchreibeTerm(term);
        NeueZeile();
    }
};

} // namespace sim

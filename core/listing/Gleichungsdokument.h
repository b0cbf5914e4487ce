#pragma once
// The equations listing as a typeset document: lines of pieces that blocks write through the
// listing interface, wrapped at the page width, laid out on the screen picture or on printer
// pages, and readable as plain text (the program's own formula syntax) for copying.

#include "listing/Folie.h"
#include "model/Gleichungsliste.h"

#include <memory>
#include <string>
#include <vector>

namespace sim {

struct TDokumentzeile {
    std::unique_ptr<TListenFolie> Folie;
    int Einzug = 0;       // points
    std::string Klartext; // the pieces' formula texts
};

// Where a line is drawn: its index and the y of its reference line.
struct TZeilenplatz {
    int Zeile = 0;
    int Grundlinie = 0;
    bool operator==(const TZeilenplatz&) const = default;
};
using TSeite = std::vector<TZeilenplatz>;

class TGleichungsDokument : public TGleichungsListe {
public:
    static constexpr float Schriftgroesse = 10;
    // Stands in for a piece that is wider than the page (the plain text keeps the piece's own).
    static constexpr const char* ZuBreit = "[zu breit]";

    // From now on pieces are measured on `leinwand`, a surface of that size, and drawn there: the
    // screen picture (drawing stops at its bottom) or printer pages (`druck`).
    void Vorbereiten(TLeinwand& leinwand, int seitenbreite, int seitenhoehe, bool druck);

    // A text, read for markup ("*i<...>", "*u<...>").
    void Schreibe(const std::string& text) override;
    // The term's picture at the document's size, 2 points from the previous piece.
    void SchreibeTerm(const TTerm* term) override;
    void Integralzeichen(const TTerm* unten, const TTerm* oben) override;
    // Places the current line at the indentation and starts a new one.
    void NeueZeile() override;

    void Unterstrichen(const std::string& text);
    void UnterstrichenZeile(const std::string& text);
    // vor, then `unterstrichen` underlined, then nach, all taken as they are (window captions).
    void MitUnterstrichen(const std::string& vor, const std::string& unterstrichen, const std::string& nach);
    // A character; codes above 1000 are symbol-font characters (1068 the capital delta).
    void Zeichen(int code) override;
    void EinzugAendern(int punkte) override { Einzug += punkte; }
    // A heading line: level 1 at twice the size, 2 at 1.5 times, 3 to 6 at 1.2 times.
    void Ueberschrift(int ebene, const std::string& text);
    // Appends a piece to the current line; a new line comes first when the piece would reach into
    // the right margin of 20 pixels. A piece at least as wide as the page is replaced by ZuBreit.
    // `formel`: a term or integral piece, which the plain text keeps apart from its neighbours.
    void Anhaengen(TFolieZeiger folie, bool formel = false);
    void ZeilenLeeren(); // every line, the current one, and the indentation

    int Einzug = 0; // points, for lines placed from now on

    const std::vector<TDokumentzeile>& Zeilen() const { return zeilen_; }
    const TListenFolie& AktuelleZeile() const { return *aktuell_.Folie; }
    int MinZeilenhoehe() const { return minZeilenhoehe_; }
    int Seitenbreite() const { return seitenbreite_; }

    // The lines from `ab` on, page by page: on the screen one page that ends at the first line
    // that does not fit; in print every line, a line that would pass the bottom starting a new
    // page unless it is the page's first.
    std::vector<TSeite> Seiten(int ab) const;
    // Draws Seiten(ab), the lines' left edge at x = 10, a new page between pages.
    void Zeichnen(int ab);
    // The lines as text, each ended by a line feed, indented by a blank per 5 points.
    std::string Klartext() const;

private:
    TLeinwand& Leinwand() const;
    void NeueAktuelleZeile();

    TLeinwand* leinwand_ = nullptr;
    int seitenbreite_ = 0, seitenhoehe_ = 0, minZeilenhoehe_ = 0;
    bool druck_ = false;
    std::vector<TDokumentzeile> zeilen_;
    TDokumentzeile aktuell_;
    bool letzteFormel_ = false;
};

} // namespace sim

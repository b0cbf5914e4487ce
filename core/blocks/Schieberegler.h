#pragma once
// The slider: a constant whose value the user sets with a track bar while a model runs. The track
// bar sits in a row above the main window's tabs; the block shows the value and has an output.
// The value is the minimum plus a whole number of line steps, so the state is a position
// 0 .. Maximum. Like a constant it is registered under its identifier in the constant table.
//
// The letter keys of the main window step the slider whose identifier starts with that letter;
// a slider gets its letter when it is loaded or renamed (not when it is created).

#include "model/Befehl.h"
#include "model/Element.h"
#include "model/Teile.h"

#include <array>
#include <cstdint>
#include <string>

namespace sim {

class TDokument;

// The range of a slider: positions 0 .. Maximum(); position k has the value vmin + k·LineStep.
struct TReglerbereich {
    static constexpr int GroessteMaximum = 1000000;

    long double vmin = -20, vmax = 20, LineStep = 0.1L, PageStep = 0, V0 = 0;

    int Maximum() const;                          // round((vmax - vmin) / LineStep)
    int Seite() const;                            // round(PageStep / LineStep), at least 0
    // round((wert - vmin) / LineStep), kept within 0 .. Maximum().
    int Position(long double wert) const;
    long double Wert(int position) const { return position * LineStep + vmin; }
    // Raises EFehler unless LineStep > 0, vmax > vmin and Maximum() <= GroessteMaximum.
    void Pruefen() const;
};

class TSchiebeRegler : public TBauElement {
public:
    static constexpr int TrackBarBreite = 150, TrackBarHoehe = 30;

    TSchiebeRegler(int x, int y, const std::string& bezeichner);

    const TReglerbereich& Bereich() const { return bereich_; }
    // The texts of the track bar's minimum and maximum labels, as typed or stored.
    std::string vminText, vmaxText;
    std::string vLabel;                           // "S1 = 0.9"
    std::string V1Label;                          // the value inside the block
    TLage V1Lage;
    int TrackBarLinks = 0;                        // placed by ReglerAnordnen
    // Raised at every change of the value: views compare it with the stand they show.
    std::uint64_t Stand = 0;

    int Position() const { return position_; }
    int Maximum() const { return maximum_; }
    int Seite() const { return bereich_.Seite(); }
    long double Value() const { return bereich_.Wert(position_); }
    // Moves the slider (kept within 0 .. Maximum); the labels, the output and the constant table
    // follow, so formulas naming it read the new value from their next evaluation on.
    void PositionSetzen(int position);

    // Writes the value into the constant table; the position stays where it is.
    void Init() override;
    // "S1 = 0.9, einstellbar von 0 bis 1"
    void Ausgeben(TGleichungsListe& liste) override;
    void Resizing() override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    // All five values are read and checked before any is applied (the name included): a refused
    // text leaves the slider as it was.
    bool SetEigenschaften(const TEigenschaften& editor) override;
    void Umbenannt(const std::string& alt) override;
    void Eingefuegt() override;
    void Entnommen() override;

private:
    void BereichSetzen(const TReglerbereich& bereich);
    void VChange();

    TReglerbereich bereich_;
    int maximum_ = 0;
    int position_ = 0;
    bool hatTaste_ = false;                       // loaded or renamed: owns its letter key
};

// The sliders of a circuit as the main window handles them: the letter key table and the place
// of the first track bar.
class TReglerverwaltung : public TTeil {
public:
    explicit TReglerverwaltung(TSchaltung& schaltung) : schaltung_(schaltung) {}

    // The slider of a lower-case letter a..z, or none.
    TSchiebeRegler* Taste(char buchstabe) const;
    // The slider's letter (the first of its identifier, lowered) points to it; no other letter does.
    void TasteVergeben(TSchiebeRegler& regler);
    void TasteLoeschen(const TSchiebeRegler& regler);

    // The left of the first track bar (the main window's "*.txt" caption + 500 pixels).
    int Start = 500;
    // ReglerAnordnen: the track bars side by side from Start, 15 pixels apart, in circuit order;
    // `ohne`: a slider about to leave, whose place the others close up.
    void Anordnen(const TSchiebeRegler* ohne = nullptr);

private:
    TSchaltung& schaltung_;
    std::array<TSchiebeRegler*, 26> tasten_{};
};
TReglerverwaltung& Reglerverwaltung(TSchaltung& schaltung);

// The user moves a slider: during a run the value only; otherwise an edit of the model (its
// position is stored as the start value), consecutive moves of one slider joined into one.
// False when the position stays.
bool ReglerStellen(TDokument& dokument, TSchiebeRegler& regler, int position);
// A letter key of the main window: the lower-case letter of a slider steps it down by a line
// step, the upper-case letter up. False when no slider has that letter.
bool ReglerTaste(TDokument& dokument, char zeichen);

class TReglerStellen : public TBefehl {
public:
    TReglerStellen(TSchiebeRegler& regler, int position);
    bool Ausfuehren(TDokument& dokument) override;
    void Zuruecknehmen(TDokument& dokument) override;
    std::string Name() const override;
    bool Aufnehmen(const TBefehl& naechster) override;

private:
    TSchiebeRegler* regler_;
    int alt_ = 0, neu_;
};

} // namespace sim

#pragma once
// The function-graph block (type 11): applies a sampled function, read from a data file, to its
// input by one of four rules; or, while "recording" is ticked, passes its input on and records
// it during a run, writing the samples as a new data file at the run's end.

#include "model/Element.h"
#include "output/Graphdaten.h"

#include <string>
#include <vector>

namespace sim {

class TSchaltung;

class TFunktionsGraph : public TAusgabeElement {
public:
    // The file name the block shows while none is chosen.
    static constexpr const char* KeineDatei = "*.dat";

    TFunktionsGraph(int x, int y, const std::string& bezeichner);

    // The name of the data file without folder (typed here while recording).
    struct TDateifeld {
        TLage Lage;
        std::string Text = KeineDatei;
        bool NurLesen = true;
    } DateiEdit;
    std::string Dateiverzeichnis;          // the folder of the data file; may be empty
    TLage GraphButton;                     // the round button that opens the graph editor
    struct TDefLabel {
        TLage Lage;
        std::string Text = "[,]";
    } DefLabel;
    struct TAufnahmeCB {
        TLage Lage;
        bool Checked = false;
        TFarbe Schriftfarbe = 0;           // red while recording
    } AufnahmeCB;
    TGraphdaten Daten;
    int mittelwertTyp = LineareInterpolation;
    int mittelwertRadius = 1;

    // The data file as a path: folder and name; empty while no file is chosen.
    std::string Datendatei() const;
    // The folder of the model the block belongs to; empty without one.
    std::string Modellordner() const;

    long double GetA() override;
    // Output 1 is computed from the input when asked, though the block records in Clock.
    bool RechnetAufAnfrage() const override { return true; }
    long double GetfutA(int n) override;
    bool CanRandomAccess(int n) override;
    bool SetztVoraus(const TElementBasis* other) const override;
    // Recording: the time base of the run, no samples yet, then the initial value. Otherwise a
    // wired output needs two samples at least.
    void Init() override;
    // While recording: one sample more.
    void Clock() override;
    // While recording and with samples: the data file is written (an older one kept as backup).
    void Beenden() override;
    void Ausgeben(TGleichungsListe& liste) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    // The data file is read (the folder stored in the model is taken relative to the model's).
    void Geladen(const std::string& modelldatei) override;
    void Eingefuegt() override;
    void Resizing() override;

    // Reads the data file into the block; while recording only takes the run's time base.
    // Raises EFehler with the block's name in the message.
    void DateiLaden();

    // What the user edits through the block's controls and the graph editor, as one value.
    struct TStand {
        TGraphdaten Daten;
        std::string Datei, Verzeichnis;
        bool Aufnahme = false;
        bool operator==(const TStand&) const = default;
    };
    TStand Stand() const;
    void StandSetzen(const TStand& stand);

private:
    // Caption colour, panel colour, editability of the file name, DefLabel.
    void AufnahmeAnwenden();
    long double Wert(long double x) const;
    // The run settings as time base (xMin, xMax, deltaX).
    void Zeitbasis(long double tAnfang, long double tEnde, long double deltaT);

    bool neu_ = true;           // takes the document's time range when it first joins one
    bool aufgezeichnet_ = false; // a recording since the last file written
};

// The rules of mittelwertTyp as the properties window names them.
const class TTranslator& MittelwertTypen();

} // namespace sim

#pragma once
// The aggregator: sweeps one or two parameters, which it puts out itself at outputs 2 and 3,
// over a grid, reads its input at every grid point and gives the sum, maximum, minimum, mean or
// integral of those values at output 1. The input usually computes from the parameters, so every
// read of output 1 sweeps the whole grid again.

#include "model/Element.h"

#include <array>
#include <string>

namespace sim {

// The points of one parameter: von + i·h for i = 0 … n, the last moved onto bis when it lies there
// up to rounding; a remainder below bis when the range is no whole multiple of the step.
struct TRaster {
    long double von = 0, bis = 0, h = 1;
    long long n = 0;
    bool rest = false;                   // bis lies beyond the last whole step

    // Raises EFehler (naming the parameter and the block) unless h > 0 and bis >= von.
    static TRaster Aus(long double von, long double bis, long double h, const std::string& name, const std::string& block);
    long double Punkt(long long i) const;
};

class TAggregierer : public TBauElement {
public:
    TAggregierer(int x, int y, const std::string& bezeichner);

    static constexpr std::array<const char*, 5> AggregatTypen = {"Summe", "Maximum", "Minimum", "Mittelwert", "Integral"};
    // Grid points between two looks at the user's requests.
    static constexpr int PunkteJeNachrichten = 100;

    std::string ParameterNameX = "x", ParameterNameY = "y";
    long double xvon = 1, xbis = 10, xSchrittweite = 1;
    long double yvon = 1, ybis = 10, ySchrittweite = 1;
    int AggregatTypItemIndex = 0;        // "Summe" for a new block; -1: none chosen
    long double Akkumulator = 0;
    TLage AggregatTypCB, XBereichLabel, YBereichLabel, ParameterPlusLabel;

    // 1, or 2 while output 3 (the second parameter) exists.
    int Dimension() const { return AnzahlAusgaenge >= 3 ? 2 : 1; }
    // "x=1..10(1)"
    std::string XBereichText() const;
    std::string YBereichText() const;

    // The common input check; the type must be chosen and each step positive with bis >= von.
    void Init() override;
    // The aggregate over the whole grid; 0 when the user stops the run during the sweep.
    long double GetA() override;
    bool WerteVergessen() override;
    // Presupposes nothing: the input reads the parameter outputs (that is the sweep).
    bool SetztVoraus(const TElementBasis* other) const override;
    std::string AusgangsnameVon(int nummer) const override;
    void Resizing() override;
    void Ausgeben(TGleichungsListe& liste) override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    // The ranges are read under the parameter names shown, then the names change.
    bool SetEigenschaften(const TEigenschaften& editor) override;

private:
    enum class TArt { Summe, Maximum, Minimum, Mittelwert, Integral };
    // The parameters at (x, y), then the input there.
    long double Wert(long double x, long double y);
    long double Sweep();
    long double Integral1D(const TRaster& x);
    long double Integral2D(const TRaster& x, const TRaster& y);
    bool Abgebrochen();

    TArt art_ = TArt::Summe;
    TWertMerker merker_;
    bool sweep_ = false;                 // a sweep is running (a read of output 1 from inside it)
    bool abgebrochen_ = false;
    int punkte_ = 0;
};

} // namespace sim

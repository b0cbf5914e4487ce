#pragma once
// The values of a running series as a curve over time, as the measuring window draws it beside
// its memo: value i at i * period seconds, the time axis over the whole duration asked for, the
// value axis over the values so far.

#include <string>
#include <vector>

namespace sim {

class TGrafik;

class TMesskurve {
public:
    // A new series of `dauer` ms, one value per `periode` ms.
    void Beginnen(int periode, int dauer);
    // The period the device really uses (a USB device may raise it).
    void PeriodeSetzen(int periode);
    // The value a memo line of the series starts with; a line without one adds nothing.
    void Zeile(const std::string& memoZeile);
    void Wert(long double wert);

    const std::vector<long double>& Werte() const { return werte_; }
    int Periode() const { return periode_; }

    // Sets the plot's range, scales it and draws the grid with its numbers and the curve.
    void Zeichnen(TGrafik& grafik) const;
    // The series as a CSV table: "t;Wert", then time in seconds and value per line (CR LF).
    std::string CsvText() const;

private:
    long double Zeit(std::size_t i) const;   // seconds

    std::vector<long double> werte_;
    int periode_ = 100;
    int dauer_ = 1000;
};

} // namespace sim

#pragma once
// The random source: random numbers of a distribution chosen in the block's list. Synchronous, it
// draws one number per step in down, which every consumer reads during the next step; otherwise
// every read draws a fresh number. Each block has a generator of its own, seeded at every Init from
// the clock, or from its "Startwert" so that a run can be repeated exactly.

#include "blocks/Zufallszahlen.h"
#include "model/Element.h"

#include <array>
#include <string>

namespace sim {

class TRandom : public TSynchronElement {
public:
    enum TVerteilung { LaplaceDiskret, LaplaceStetig, Bernoulli, Binomial, Normal, Poisson, AnzahlVerteilungen };
    static constexpr int KeineVerteilung = -1;
    // The items of the list ("Laplace diskr.", ...).
    static const std::array<const char*, AnzahlVerteilungen>& Verteilungsnamen();

    // What the user sets on the block itself: the list, the check box and the two edits.
    struct TEinstellung {
        int Verteilung = KeineVerteilung;
        bool Synchron = true;
        std::string Parameter1 = "1", Parameter2 = "1";
        bool operator==(const TEinstellung&) const = default;
    };

    // A parameter's name beside its edit ("n", "p", "μ", ...).
    struct TParameterLabel {
        TLage Lage;
        std::string Text;
    };

    TRandom(int x, int y, const std::string& bezeichner);

    const TEinstellung& Einstellung() const { return einstellung_; }
    // Labels, visible edits and colour follow.
    void EinstellungSetzen(const TEinstellung& neu);
    // Empty: seeded from the clock; else a whole number 0 .. 2^32 - 1, read at Init.
    std::string Startwert;

    long double Parameter1 = 0, Parameter2 = 1;       // read from the edits at Init
    TLage VerteilungCB, SynchronCB, Parameter1Edit, Parameter2Edit;
    TParameterLabel Parameter1Label, Parameter2Label;
    bool Parameter2Sichtbar = false;

    // The table the binomial and Poisson draws use (built at Init for those).
    const TVerteilungstabelle& Tabelle() const { return tabelle_; }

    // Reads and checks the parameters, seeds the generator, builds the table, and in synchronous
    // mode draws the first value, so that step 1 reads a sample of this run.
    void Init() override;
    void down() override;                             // synchronous: the next value
    long double GetA() override;                      // free: a fresh value on every read
    bool NeuBeiJederAnfrage() const override;
    // "R1 = Zufallszahl (Normalv., μ = 0, σ = 1)"
    void Ausgeben(TGleichungsListe& liste) override;
    void Resizing() override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;

    // One value of the selected distribution (0 with none selected).
    long double Ziehen();

private:
    void Anpassen();                                  // labels, edits and colour from the settings
    std::uint32_t Saat() const;
    [[noreturn]] void ParameterFehler(const std::string& name, const std::string& bedingung) const;

    TEinstellung einstellung_;
    TZufallsgenerator generator_;
    TVerteilungstabelle tabelle_;
    std::uint32_t anzahl_ = 1;                        // n of "Laplace diskr."
};

} // namespace sim

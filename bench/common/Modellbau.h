#pragma once
// Models the run benchmarks build from the blocks, as the construction sheet would.

#include "blocks/Funktion.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"

#include <string>

namespace bench {

inline sim::TBauElement& Block(sim::TSchaltung& s, int typ, const std::string& name, const std::string& text = {})
{
    sim::TBauElement& b = s.Hinzufuegen(sim::BlockErzeugen(typ, 10, 10, name));
    if (auto* e = dynamic_cast<sim::TEditierbaresElement*>(&b); e && !text.empty()) e->Memo.Text = text;
    return b;
}

inline void Verbinde(sim::TBauElement& von, sim::TBauElement& nach, int eingang)
{
    nach.Verbinden(eingang, von.Ausgaenge[1].get());
}

// The damped oscillator x'' = -k x - d v with constants k = 4, d = 0.1 and x(0) = 1: the function
// "-k*x-d*v" of the two integrators x and v; x feeds the block `ausgabe` of type `ausgabeTyp` (a
// display, a time graph). Returns the integrator x.
inline sim::TBauElement& Oszillator(sim::TSchaltung& s, int ausgabeTyp, const std::string& ausgabe)
{
    Block(s, sim::TypKonstante, "k", "4");
    Block(s, sim::TypKonstante, "d", "0.1");
    sim::TBauElement& x0 = Block(s, sim::TypKonstante, "x0", "1");
    auto& f = dynamic_cast<sim::TFunktion&>(Block(s, sim::TypFunktion, "F1", "-k*x-d*v"));
    f.PlusLabelClick();
    sim::TBauElement& x = Block(s, sim::TypIntegrierer, "x");
    sim::TBauElement& v = Block(s, sim::TypIntegrierer, "v");
    sim::TBauElement& ziel = Block(s, ausgabeTyp, ausgabe);
    Verbinde(x, f, 1);
    Verbinde(v, f, 2);
    Verbinde(f, v, 1);
    Verbinde(v, x, 1);
    Verbinde(x0, x, 2);
    Verbinde(x, ziel, 1);
    return x;
}

} // namespace bench

#pragma once
// The five shapes of models bench_scale measures, built from the program's blocks through the
// public interfaces a construction sheet uses (create a block at a place, set its text, add a
// function input, wire). Everything that builds a model lives here.

#include "model/Schaltung.h"

#include <string>

namespace bench {

enum class TForm {
    Kette,       // the time, a chain of functions 0.5*x1+1, an integrator at its end
    Gitter,      // a square grid of functions 0.5*x1+0.5*x2 of the left and upper neighbours
    FaecherAus,  // a binary tree of functions from the time to its leaves, each leaf integrated
    FaecherEin,  // a chain of integrators from the time as leaves, summed pairwise by functions
                 // x1+x2 to a root that feeds an integrator
    Kamm,        // a chain of functions where every link also feeds its own integrator
};

const char* Name(TForm form);

// Builds the shape with about `bloecke` blocks into the empty circuit, laid out as a user would
// draw it (chains in rows, trees by level in columns), 150 pixels apart across and 90 down.
void Bauen(sim::TSchaltung& schaltung, TForm form, int bloecke);

} // namespace bench

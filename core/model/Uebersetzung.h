#pragma once
// A compiled step: the run loop may hand the steps of a prepared run to native code that does
// exactly what TSchaltung::Takt does, value for value. The compiler lives above the blocks
// (core/native); the loop knows it only through these two interfaces, so a program without it,
// a machine without the compiler or a run it declines all run interpreted.

#include <memory>

namespace sim {

class TSchaltung;

// The compiled steps of one initialised run.
class TUebersetzterLauf {
public:
    virtual ~TUebersetzterLauf() = default;
    // True while the circuit is as the code was compiled for (no wire made or cut, no formula or
    // operator changed since): only then may Schritte run.
    virtual bool Gilt() const = 0;
    // Runs up to n >= 1 steps as n calls of Takt would and returns how many ran: n, or fewer when
    // a step set Abbruch or changed the wiring. What a block raised is raised again, with the
    // blocks as the interpreter leaves them when it raises.
    virtual long long Schritte(long long n) = 0;
};

class TUebersetzer {
public:
    virtual ~TUebersetzer() = default;
    // The compiled steps of the circuit as it is initialised now, for a run of `schritte` steps;
    // none when compiling would not pay or is not possible (the interpreter runs them then).
    virtual std::unique_ptr<TUebersetzterLauf> Uebersetzen(TSchaltung& schaltung, long long schritte) = 0;
};

} // namespace sim

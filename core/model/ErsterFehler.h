#pragma once
// Steps that must all run even when one fails (the end of a run, the requests deferred until a
// run has unwound) report the first failure among them, raised once all of them have run.

#include <exception>

namespace sim {

// Runs `schritt`; what it raises is kept in `fehler` unless an earlier failure is kept already.
template <class F> void Versuche(std::exception_ptr& fehler, F&& schritt)
{
    try {
        schritt();
    } catch (...) {
        if (!fehler) fehler = std::current_exception();
    }
}

} // namespace sim

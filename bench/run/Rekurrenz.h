#pragma once
// The two models of bench_run as the plain recurrences a programmer would write, compiled with
// -O2 in a file of their own (not inlined into the measuring code).

namespace bench {

// The damped oscillator x'' = -k x - d v, x(0) = 1, v(0) = 0, by Euler steps: x after `schritte`.
long double Oszillator(long long schritte, long double k, long double d, long double dt);

// The chain of `glieder` (at most 64) integrators y_i' = sin(y_(i-1)), y_0' = sin(t), all starting
// at 0, t from t0: the last integrator after `schritte` Euler steps.
long double Kette(long long schritte, int glieder, long double t0, long double dt);

} // namespace bench

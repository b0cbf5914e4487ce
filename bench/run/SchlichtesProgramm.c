/* The damped oscillator of bench_run as the plain C program a programmer would write: Euler steps
 * of x'' = -4 x - 0.1 v in long double, x(0) = 1, deltaT 1e-5; the step count is its argument.
 * Prints x as the headless runner prints a block ("x = ..."). */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv)
{
    const long long schritte = argc > 1 ? atoll(argv[1]) : 10000000;
    const long double k = 4, d = 0.1L, dt = 0.00001L;
    long double x = 1, v = 0;
    for (long long i = 0; i < schritte; ++i) {
        const long double a = -k * x - d * v;
        x += dt * v;
        v += dt * a;
    }
    printf("x = %.18Lg\n", x);
    return 0;
}

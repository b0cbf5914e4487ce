#!/usr/bin/env python3
"""Checks the four rules of the function-graph block against numpy.

  check-graph-rules.py GRAPHWERTE

GRAPHWERTE is the helper program that prints the block's value f(x) for given samples and
points. Every rule is computed here independently: the linear one with numpy.interp, the step
function, the blended parabolas and the weighted moving average as numpy.longdouble formulas.
The blended parabolas are also checked to reproduce a quadratic and to have no kink at the
samples (finite differences), and every rule to give the sample itself at its point where it
should. Exit status 0 when all agree, 1 on a disagreement, 77 when numpy is missing.
"""

import decimal
import os
import random
import subprocess
import sys

SKIP = 77

try:
    import numpy as np
except ImportError:
    # install-deps installs numpy for the system's Python; another python3 may come first on PATH.
    SYSTEM = "/usr/bin/python3"
    if os.path.exists(SYSTEM) and os.path.realpath(sys.executable) != os.path.realpath(SYSTEM) and "SIM_OHNE_WECHSEL" not in os.environ:
        os.environ["SIM_OHNE_WECHSEL"] = "1"
        os.execv(SYSTEM, [SYSTEM] + sys.argv)
    print("numpy is not installed: the check is skipped")
    sys.exit(SKIP)

L = np.longdouble


def trunc_index(u, n):
    return int(min(max(np.trunc(u), L(0)), L(n - 1)))


def oracle(typ, radius, xmin, xmax, ys, x):
    """f(x) as the rules define it, in long double."""
    n = len(ys)
    y = np.array(ys, dtype=L)
    xmin, xmax, x = L(xmin), L(xmax), L(x)
    h = (xmax - xmin) / L(n - 1)
    rand = h / 2 if typ == 0 else L(0)
    if not (xmin - rand <= x <= xmax + rand):
        return L(0)
    u = (x - xmin) / h
    k = trunc_index(u, n)
    t = u - k
    if typ == 0:
        return y[min(k if t < 0.5 else k + 1, n - 1)]
    if typ == 1 or (n == 2 and typ > 1):
        xs = xmin + h * np.arange(n, dtype=L)
        return L(np.interp(float(x), xs.astype(np.float64), y.astype(np.float64)))
    if typ == 2:
        def parabel(j):
            a = (y[j - 1] + y[j + 1] - 2 * y[j]) / (2 * h * h)
            b = (y[j + 1] - y[j - 1]) / (2 * h)
            s = x - (xmin + j * h)
            return a * s * s + b * s + y[j]
        if k == n - 1:
            return y[k]
        if k == 0:
            return parabel(1)
        if k == n - 2:
            return parabel(n - 2)
        w = t * t * (3 - 2 * t)
        return (1 - w) * parabel(k) + w * parabel(k + 1)
    if typ == 3:
        r = max(radius, 1)
        j = np.arange(max(0, k - r + 1), min(n - 1, k + r) + 1)
        s = (j.astype(L) - u) / r
        w = (s * s - 1) ** 2
        return np.sum(w * y[j]) / np.sum(w)
    return L(0)


def text(v):
    # The exact value of the double, so that the block reads the very number the oracle uses.
    return str(decimal.Decimal(v))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    zufall = random.Random(20240611)
    faelle = []  # (typ, radius, xmin, xmax, ys, xs, kind)

    def punkte(xmin, h, n):
        xs = []
        for i in range(n):
            xs += [xmin + i * h, xmin + (i + 0.25) * h, xmin + (i + 0.5) * h]
        xs += [xmin - h / 2, xmin + (n - 0.5) * h, xmin - h / 2 - h / 64, xmin + (n - 0.5) * h + h / 64,
               xmin - h / 1024, xmin + (n - 1) * h + h / 1024]
        xs += [xmin + zufall.randint(-64, 64 * n) * h / 64 for _ in range(40)]
        return xs

    for n, xmin, h in [(2, 0.0, 1.0), (3, -1.5, 0.25), (4, 0.0, 1.0), (5, 2.75, 0.5), (10, -3.0, 2.0), (57, 0.0, 0.125)]:
        ys = [zufall.randint(-4096, 4096) / 64 for _ in range(n)]
        xmax = xmin + (n - 1) * h
        xs = punkte(xmin, h, n)
        for typ in (0, 1, 2):
            faelle.append((typ, 1, xmin, xmax, ys, xs, "zufall"))
        for radius in (1, 2, 3, 7):
            faelle.append((3, radius, xmin, xmax, ys, xs, "zufall"))
    # A step that is no binary fraction: the time base of a run with deltaT 0.1.
    ys = [zufall.randint(-100, 100) / 8 for _ in range(11)]
    for typ in (0, 1, 2, 3):
        # Points away from the middle between samples, where the rounding of x decides the nearest.
        faelle.append((typ, 2, 0.0, 1.0, ys, [i * 0.1 + d for i in range(-1, 12) for d in (0.0, 0.03, 0.07)], "zehntel"))
    # A quadratic, which the blended parabolas reproduce.
    quadrat = [0.5 * (i * 0.5) ** 2 - 3 * (i * 0.5) + 1 for i in range(9)]
    faelle.append((2, 1, 0.0, 4.0, quadrat, [i / 32 for i in range(0, 129)], "quadrat"))

    eingabe = []
    for typ, radius, xmin, xmax, ys, xs, _ in faelle:
        eingabe.append(" ".join([str(typ), str(radius), text(xmin), text(xmax), str(len(ys))] + [text(v) for v in ys] +
                                [str(len(xs))] + [text(v) for v in xs]))
    ausgabe = subprocess.run([sys.argv[1]], input="\n".join(eingabe) + "\n", capture_output=True, text=True, check=True)
    werte = [L(z) for z in ausgabe.stdout.split()]

    fehler = 0
    pos = 0
    for typ, radius, xmin, xmax, ys, xs, art in faelle:
        n = len(ys)
        h = (xmax - xmin) / (n - 1)
        for x in xs:
            block = werte[pos]
            pos += 1
            erwartet = oracle(typ, radius, xmin, xmax, ys, x)
            toleranz = L(1e-12) if typ == 1 else L(1e-15)
            if abs(block - erwartet) > toleranz * (1 + abs(erwartet)):
                fehler += 1
                print(f"typ {typ} r {radius} n {n} x {x}: block {block}, numpy {erwartet}")
            if art == "quadrat" and abs(block - L(0.5 * x * x - 3 * x + 1)) > L(1e-15):
                fehler += 1
                print(f"the blended parabolas miss the quadratic at {x}: {block}")
            on_sample = abs((x - xmin) / h - round((x - xmin) / h)) == 0 and xmin <= x <= xmax
            if on_sample and (typ < 3 or radius == 1) and art != "zehntel":
                i = int(round((x - xmin) / h))
                if block != L(ys[i]):
                    fehler += 1
                    print(f"typ {typ} r {radius}: f({x}) = {block}, not the sample {ys[i]}")

    # No kink at the samples: one-sided slopes of the blended parabolas agree at every inner sample.
    n, h = 12, 0.5
    ys = [zufall.randint(-512, 512) / 16 for _ in range(n)]
    e = h * 2.0 ** -20
    knoten = [i * h for i in range(1, n - 1)]
    xs = [v for k in knoten for v in (k - e, k, k + e)]
    zeile = " ".join(["2", "1", "0", text((n - 1) * h), str(n)] + [text(v) for v in ys] + [str(len(xs))] + [text(v) for v in xs])
    glatt = [L(z) for z in subprocess.run([sys.argv[1]], input=zeile + "\n", capture_output=True, text=True,
                                          check=True).stdout.split()]
    for i, k in enumerate(knoten):
        links = (glatt[3 * i + 1] - glatt[3 * i]) / L(e)
        rechts = (glatt[3 * i + 2] - glatt[3 * i + 1]) / L(e)
        if abs(links - rechts) > L(1e-3) * (1 + abs(links)):
            fehler += 1
            print(f"a kink at x = {k}: slope {links} on the left, {rechts} on the right")

    geprueft = pos + len(xs)
    if fehler:
        print(f"{fehler} of {geprueft} values disagree")
        return 1
    print(f"all {geprueft} values agree with numpy")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Independent double-precision reference for the within-group jackknife.

For each person K the group without K is analysed from scratch (its own means,
mean products and the coefficient matrix of a group of n - 1), and the
pseudo-values n E - (n - 1) c_K give the test sums and the t ratio of every
component: t = E / sqrt(var), var = sum (pseudo - mean pseudo)^2 ... taken, as the
engine takes it, around E itself: S = sum (pseudo_K - E)^2, t = E sqrt(n / ((n-1) D))
with D = S / (n - 1)^2. Prints the expectations for jackknife_test.cpp.
"""
from srm_exact import components

GROUP5 = [  # X[v][actor][partner], diagonal ignored
    [[0, 3, 5, 2, 4], [4, 0, 6, 3, 5], [2, 2, 0, 1, 3], [5, 4, 6, 0, 2], [3, 1, 4, 2, 0]],
    [[0, 2, 4, 4, 1], [3, 0, 5, 2, 2], [1, 3, 0, 2, 4], [4, 5, 3, 0, 1], [2, 2, 5, 3, 0]],
]
# The second group of the jack_study fixture, which comes first there.
STUDY = [
    [[0, 4, 2, 5, 3], [2, 0, 3, 4, 6], [5, 3, 0, 2, 2], [1, 6, 4, 0, 3], [4, 2, 5, 3, 0]],
    [[0, 3, 3, 1, 5], [4, 0, 2, 6, 3], [2, 4, 0, 3, 1], [5, 1, 4, 0, 2], [3, 5, 2, 4, 0]],
]
GROUP4 = [
    [[0, 5, 2, 4], [3, 0, 6, 1], [4, 2, 0, 5], [1, 3, 4, 0]],
    [[0, 1, 3, 2], [4, 0, 2, 5], [3, 6, 0, 2], [2, 4, 1, 0]],
]


def leave_out(X, persons, k, l, recip):
    """c1..c6 of the pair (k, l) for the group made of `persons`."""
    def sub(v):
        return [[X[v][i][j] for j in persons] for i in persons]
    return components(sub(k), sub(l), recip != 1)


def jackknife(X, recip, label):
    n = len(X[0])
    V = len(X)
    everyone = list(range(n))
    print(f"// {label}: n = {n}, ReciprocityOption {recip}")
    print("// {kind, v, w, estimate, test sum added, t}")
    for v in range(V):
        for w in range(v + 1):
            E = leave_out(X, everyone, v, w, recip)
            loo = [leave_out(X, [p for p in everyone if p != K], v, w, recip) for K in everyone]
            # kind: (name, index of the component, cell); AP(w, v) from c3.
            cells = [("AA", 0, (v, w)), ("PP", 3, (v, w)), ("AP", 1, (v, w)),
                     ("RR", 4, (v, w)), ("RPrime", 5, (v, w))]
            if v != w:
                cells.append(("AP", 2, (w, v)))
            for name, q, (r, s) in cells:
                e = E[q] if not (name == "AP" and v == w) else E[2]
                pseudo = [n * e - (n - 1) * c[q if not (name == "AP" and v == w) else 1] for c in loo]
                S = sum((x - e) ** 2 for x in pseudo)
                D = S / (n - 1) ** 2
                t = 0.0 if D < 1e-7 else e * (n / ((n - 1) * D)) ** 0.5
                # A t ratio this close to a rounding boundary of F10.4 could print
                # either way in single precision.
                tie = abs(abs(t) * 1e4 % 1 - 0.5) < 0.01
                print(f"    {{\"{name}\", {r + 1}, {s + 1}, {e:.7g}, {S:.7g}, {t:.7g}}},"
                      + (" // near a rounding boundary" if tie else ""))


jackknife(GROUP5, 0, "GROUP5")
jackknife(GROUP4, 1, "GROUP4")
jackknife(STUDY, 0, "STUDY")

#!/usr/bin/env python3
"""Independent double-precision reference for the within-group jackknife.

For each person K the group without K is analysed from scratch (its own means,
mean products and the coefficient matrix of a group of n - 1), and the
pseudo-values n E - (n - 1) c_K give the test sums and the t ratio of every
component: t = E / sqrt(var), var = sum (pseudo - mean pseudo)^2 ... taken, as the
engine takes it, around E itself: S = sum (pseudo_K - E)^2, t = E sqrt(n / ((n-1) D))
with D = S / (n - 1)^2. Prints the expectations for jackknife_test.cpp.
"""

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


def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            for k in range(c, n + 1):
                m[r][k] -= f * m[c][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x


def coefficients(n, recip):
    a = n - 1.0
    b = a * n - 1
    K = [
        [1, -1 / a, -1 / a, 1 / a**2, 1 / a, -1 / a**2],
        [-1 / a, 1, 1 / a**2, -1 / a, -1 / a**2, 1 / a],
        [-1 / a, 1 / a**2, 1, -1 / a, -1 / a**2, 1 / a],
        [1 / a**2, -1 / a, -1 / a, 1, 1 / a, -1 / a**2],
        [a**2 / b, -a / b, -a / b, a**2 / b, 1, -1 / b],
        [-a / b, a**2 / b, a**2 / b, -a / b, -1 / b, 1],
    ]
    if recip == 1:
        for i in range(5):
            K[i][5] = 0.0
    return K


def components(X, persons, k, l, recip):
    """c1..c6 of the pair (k, l) for the group made of `persons`."""
    n = len(persons)
    def means(v):
        R = {i: sum(X[v][i][j] for j in persons if j != i) / (n - 1) for i in persons}
        C = {j: sum(X[v][i][j] for i in persons if i != j) / (n - 1) for j in persons}
        M = sum(X[v][i][j] for i in persons for j in persons if i != j) / (n * (n - 1))
        return R, C, M
    Rk, Ck, Mk = means(k)
    Rl, Cl, Ml = means(l)
    pairs = [(i, j) for i in persons for j in persons if i != j]
    m = [
        sum((Rk[i] - Mk) * (Rl[i] - Ml) for i in persons) / (n - 1),
        sum((Rk[i] - Mk) * (Cl[i] - Ml) for i in persons) / (n - 1),
        sum((Ck[i] - Mk) * (Rl[i] - Ml) for i in persons) / (n - 1),
        sum((Ck[i] - Mk) * (Cl[i] - Ml) for i in persons) / (n - 1),
        sum((X[k][i][j] - Mk) * (X[l][i][j] - Ml) for i, j in pairs) / (n * (n - 1) - 1),
        sum((X[k][i][j] - Mk) * (X[l][j][i] - Ml) for i, j in pairs) / (n * (n - 1) - 1),
    ]
    c = solve(coefficients(n, recip), m)
    if recip == 1:
        c[5] = 0.0
    return c


def jackknife(X, recip, label):
    n = len(X[0])
    V = len(X)
    everyone = list(range(n))
    print(f"// {label}: n = {n}, ReciprocityOption {recip}")
    print("// {kind, v, w, estimate, test sum added, t}")
    for v in range(V):
        for w in range(v + 1):
            E = components(X, everyone, v, w, recip)
            loo = [components(X, [p for p in everyone if p != K], v, w, recip) for K in everyone]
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

#!/usr/bin/env python3
"""Expected self, personality and individual differences output of small block
studies, from the definitions.

For each study the script draws integer scores (fixed seed), writes the set file
and the data file (block-person records, variables fastest moving), and works the
block analysis from the definitions: person means, direction means, actor and
partner effects, the twelve mean products and the components of every pair of
dyadic variables, then the self means, the self data test of the first group, the
self and personality covariance matrices of each subgroup, the self regression and
its residual matrix, the pooling over groups, the test of the self against the
dyadic means and the t tests of the self and personality correlations.

The arithmetic is single precision, each operation rounded as a float, in the
order the definitions give (sums term by term, each term divided by its divisor
before it is added), so that the last printed digit is settled; the same
computation in double precision is checked to agree with it to 1e-3.

Writes, per study, into ../fixtures/: <name>.set, <name>.dat, <name>.sections (the
expected report sections: "#### at TEXT" opens a section whose first non-blank
line is TEXT, "#### then TEXT" names the start of the next non-blank line after
it), <name>.id (the whole individual differences file) and, with output option 4,
<name>.records (the self and personality means records of the construct results
file from column 7 on, in their order). Standard library only.
"""
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURES = os.path.join(HERE, "..", "fixtures")

SINGLE = True


def rnd(x):
    return struct.unpack("f", struct.pack("f", x))[0] if SINGLE else x


class F:
    """A real of the engine: every operation rounds its result."""
    __slots__ = ("v",)

    def __init__(self, x=0.0):
        self.v = rnd(float(x.v if isinstance(x, F) else x))

    @staticmethod
    def _(o):
        return o.v if isinstance(o, F) else rnd(float(o))

    def __add__(s, o): return F(s.v + F._(o))
    def __radd__(s, o): return F(F._(o) + s.v)
    def __sub__(s, o): return F(s.v - F._(o))
    def __rsub__(s, o): return F(F._(o) - s.v)
    def __mul__(s, o): return F(s.v * F._(o))
    def __rmul__(s, o): return F(F._(o) * s.v)
    def __truediv__(s, o): return F(s.v / F._(o))
    def __rtruediv__(s, o): return F(F._(o) / s.v)
    def __neg__(s): return F(-s.v)
    def __lt__(s, o): return s.v < F._(o)
    def __le__(s, o): return s.v <= F._(o)
    def __gt__(s, o): return s.v > F._(o)
    def __ge__(s, o): return s.v >= F._(o)
    def __float__(s): return s.v


def sqrt(x):
    return F(math.sqrt(x.v))


def zeros(*shape):
    if len(shape) == 1:
        return [F() for _ in range(shape[0])]
    return [zeros(*shape[1:]) for _ in range(shape[0])]


# ---------------------------------------------------------------- report fields

def fmt_f(x, w, d):
    s = "%*.*f" % (w, d, float(x))
    return "*" * w if len(s) > w else s


def ted2(values, names):
    lines = []
    for first in range(0, len(values), 10):
        block = range(first, min(len(values), first + 10))
        lines.append("")
        lines.append("   " + "".join("  " + names[k] for k in block))
        lines.append("   " + "".join("  " + fmt_f(values[k], 10, 4) for k in block))
    return lines


def tedio(M, cnames, rnames, nc, nr):
    lines = []
    for first in range(0, nc, 10):
        block = range(first, min(nc, first + 10))
        if nc * nr != 1:
            lines.append("")
            lines.append(" " * 13 + "".join("  " + cnames[j] for j in block))
        for i in range(nr):
            lines.append("   " + rnames[i] + "".join("  " + fmt_f(M[i][j], 10, 4) for j in block))
    return lines


def ttest(c, va, vb, df):
    if va <= 0.0 or vb <= 0.0:
        return F()
    r = c / sqrt(va * vb)
    r2 = r * r
    if r2 >= 0.9999:
        return F()
    return r * sqrt(F(df) / (1.0 - r2))


# Student's t at .05, one-tailed and two-tailed, 1 to 30 degrees of freedom.
T1 = [6.314, 2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812,
      1.796, 1.782, 1.771, 1.761, 1.753, 1.746, 1.740, 1.734, 1.729, 1.725,
      1.721, 1.717, 1.714, 1.711, 1.708, 1.706, 1.703, 1.701, 1.699, 1.697]
T2 = [12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
      2.201, 2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
      2.080, 2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042]


def two_tailed(df):
    return F(99999.0) if df <= 0 else F(T2[df - 1])


def mark(crit, t):
    return "*" if abs(float(t)) >= float(crit) else " "


def switch(design, direction, kind):
    if design == 0:
        return 0
    if direction == 1:
        return 1 if kind in (3, 9, 12) else 3
    return 2 if kind in (3, 5, 9, 12) else 0


def droco(st, M, colvar, rowvar, T, cnames, rnames, nc, nr, df, kind, direction):
    """The matrix report of a problem without constructs."""
    sw = switch(st["design"], direction, kind)
    co = 20 if sw in (2, 3) else 0
    ro = 20 if sw in (1, 3) else 0
    lines = []
    if st["tech"] not in (0, 8):
        lines += ["", "        COVARIANCE MATRIX"]
        lines += tedio(M, cnames, rnames, nc, nr)
    if nc * nr <= 1 and kind in (1, 2, 4, 6, 7, 10):
        return lines
    R = zeros(nr, nc)
    for i in range(nr):
        for j in range(nc):
            va, vb = rowvar[i + ro], colvar[j + co]
            if va > 1e-5 and vb > 1e-5:
                r = M[i][j] / sqrt(va * vb)
                R[i][j] = F(max(-1.0, min(1.0, r.v)))
    lines += ["", "        CORRELATION MATRIX"]
    lines += tedio(R, cnames, rnames, nc, nr)
    if df != 0:
        lines += ["", "", "          t-TEST SUMMARY RESULTS, DF =%4d" % df]
        lines += tedio(T, cnames, rnames, nc, nr)
    return lines


# ---------------------------------------------------------------- the studies

def draw(st):
    """Scores of every group: x1[i][t][v], x2[j][i][v], self[p][v], pers[p][k]."""
    rng = random.Random(st["seed"])
    n1, n2, nd, np_ = st["n1"], st["n2"], st["nd"], st["np"]
    groups = []
    for g in range(st["groups"]):
        if st.get("structured"):
            # Raters differ in how they rate, partners in how they are rated, and the
            # self ratings follow the person's way of rating.
            a = [rng.randint(-2, 2) for _ in range(n1 + n2)]
            b = [rng.randint(-1, 1) for _ in range(n1 + n2)]

            def score(r, q):
                return max(1, min(9, 5 + a[r] + b[q] + rng.randint(-1, 1)))
            x1 = [[[score(i, n1 + t) for _ in range(nd)] for t in range(n2)] for i in range(n1)]
            x2 = [[[score(n1 + j, i) for _ in range(nd)] for i in range(n1)] for j in range(n2)]
            self_ = [[max(1, min(9, 5 + 2 * a[p] + rng.randint(-1, 1))) for _ in range(nd)]
                     for p in range(n1 + n2)]
            pers = [[rng.randint(10, 99) for _ in range(np_)] for _ in range(n1 + n2)]
            groups.append((x1, x2, self_, pers))
            continue
        x1 = [[[rng.randint(1, 9) for _ in range(nd)] for _ in range(n2)] for _ in range(n1)]
        x2 = [[[rng.randint(1, 9) for _ in range(nd)] for _ in range(n1)] for _ in range(n2)]
        noself = st.get("noself_first") and g == 0
        self_ = [[0 if noself else rng.randint(1, 9) for _ in range(nd)] for _ in range(n1 + n2)]
        pers = [[rng.randint(10, 99) for _ in range(np_)] for _ in range(n1 + n2)]
        groups.append((x1, x2, self_, pers))
    return groups


def name10(s):
    return s.rjust(10)


def write_inputs(st, groups):
    n1, n2, nd, np_ = st["n1"], st["n2"], st["nd"], st["np"]
    title = st["title"].ljust(64) + st["sub1"].ljust(8) + st["sub2"].ljust(8)
    problem = "%2d%2d%2d%3d%1d%1d%1d%1d%2d%1d%1d%1d%1d%1d%2d%1d%1d%1d%1d%1d" % (
        n1, n2, nd, st["groups"], st["design"], 3, st["output"], st["signal"], np_, 1,
        st["techdigit"], 0, 0, 0, len(st.get("constructs", [])), st["effects"], 0, 0, 0, 0)
    lines = [title, problem, "".join(name10(n) for n in st["dyadic"])]
    if np_:
        lines.append("".join(name10(n) for n in st["personality"]))
    if st.get("constructs"):
        lines.append("".join("%2d" % k for k in st["construct_of"]))
        lines.append("".join("%2d" % (v + 1) for v in range(len(st["construct_of"]))))
        lines.append("".join(name10(n) for n in st["constructs"]))
    lines.append("(%dF3.0)" % (np_ + (1 + max(n1, n2)) * nd))
    with open(os.path.join(FIXTURES, st["name"] + ".set"), "w") as f:
        f.write("\n".join(lines) + "\n")
    data = []
    for x1, x2, self_, pers in groups:
        for p in range(n1 + n2):
            if p < n1:
                dyadic = [x1[p][t][v] for t in range(n2) for v in range(nd)]
            else:
                dyadic = [x2[p - n1][i][v] for i in range(n1) for v in range(nd)]
            if st["signal"] == 2:
                values = dyadic + self_[p] + pers[p]
            else:
                values = pers[p] + self_[p] + dyadic
            data.append("".join("%3d" % x for x in values))
    with open(os.path.join(FIXTURES, st["name"] + ".dat"), "w") as f:
        f.write("\n".join(data) + "\n")


def estimate(st, x1, x2):
    """Effects, direction means, mean M and the group matrices of one group."""
    n1, n2, nd = st["n1"], st["n2"], st["nd"]
    N = n1 + n2
    FN1, FN2 = F(n1), F(n2)
    pairs, T = FN1 * FN2, FN1 * 2.0 * FN2
    row, col = zeros(N, nd), zeros(N, nd)
    M1, M2, M = zeros(nd), zeros(nd), zeros(nd)
    for v in range(nd):
        for j in range(n2):
            for i in range(n1):
                a, b = F(x1[i][j][v]), F(x2[j][i][v])
                row[i][v] += a / FN2
                col[n1 + j][v] += a / FN1
                M1[v] += a / pairs
                row[n1 + j][v] += b / FN1
                col[i][v] += b / FN2
                M2[v] += b / pairs
                M[v] = M[v] + a / T + b / T
    means = ([r[:] for r in row], [c[:] for c in col])
    A, P = row, col
    for v in range(nd):
        for i in range(n1):
            A[i][v] = A[i][v] - M1[v]
            P[i][v] = P[i][v] - M2[v]
        for j in range(n1, N):
            A[j][v] = A[j][v] - M2[v]
            P[j][v] = P[j][v] - M1[v]
    d1, d2 = FN1 - 1.0, FN2 - 1.0
    dr = FN1 * FN2 - F(N) + 1.0
    r1, r2 = F(1.0) / FN1, F(1.0) / FN2
    mats = {k: zeros(20, 20) for k in ("AA", "PP", "RR", "AP", "RP", "AA2", "PP2", "RR2", "AP2")}
    for a in range(nd):
        for b in range(a + 1):
            S = zeros(12)
            for i in range(n1):
                S[0] += A[i][a] * A[i][b] / d1
                S[4] += P[i][a] * P[i][b] / d1
                S[6] += A[i][a] * P[i][b] / d1
                S[7] += P[i][a] * A[i][b] / d1
            for j in range(n1, N):
                S[1] += P[j][a] * P[j][b] / d2
                S[3] += A[j][a] * A[j][b] / d2
                S[8] += A[j][a] * P[j][b] / d2
                S[9] += P[j][a] * A[j][b] / d2
            for i in range(n1):
                for j in range(n2):
                    jj = n1 + j
                    e1a = F(x1[i][j][a]) - A[i][a] - P[jj][a] - M1[a]
                    e1b = F(x1[i][j][b]) - A[i][b] - P[jj][b] - M1[b]
                    e2a = F(x2[j][i][a]) - A[jj][a] - P[i][a] - M2[a]
                    e2b = F(x2[j][i][b]) - A[jj][b] - P[i][b] - M2[b]
                    S[2] += e1a * e1b / dr
                    S[5] += e2a * e2b / dr
                    S[10] += e1a * e2b / dr
                    S[11] += e2a * e1b / dr
            C = S[:]
            for k, l, rr in ((0, 2, r2), (1, 2, r1), (3, 5, r1), (4, 5, r2), (6, 10, r2),
                             (9, 10, r1), (7, 11, r2), (8, 11, r1)):
                C[k] = S[k] + (-rr) * S[l]
            if st["design"] == 0:
                df = d1 + d2
                C[0] = (d1 * C[0] + d2 * C[3]) / df
                C[1] = (d2 * C[1] + d1 * C[4]) / df
                C[2] = (C[2] + C[5]) / 2.0
                C[6] = (d1 * C[6] + d2 * C[8]) / df
                C[7] = (d1 * C[7] + d2 * C[9]) / df
                C[10] = (C[10] + C[11]) / 2.0
            for key, k in (("AA", 0), ("PP", 1), ("RR", 2), ("AA2", 3), ("PP2", 4), ("RR2", 5)):
                mats[key][a][b] = mats[key][b][a] = C[k]
            mats["AP"][a][b], mats["AP"][b][a] = C[6], C[7]
            mats["AP2"][a][b], mats["AP2"][b][a] = C[8], C[9]
            mats["RP"][a][b] = C[10]
            mats["RP"][b][a] = C[11] if st["design"] == 1 else C[10]
    return dict(A=A, P=P, M1=M1, M2=M2, M=M, means=means, **mats)


def vectors40(st, est):
    av, pv = zeros(40), zeros(40)
    for v in range(st["nd"]):
        av[v], pv[v] = est["AA"][v][v], est["PP"][v][v]
        if st["design"] == 1:
            av[v + 20], pv[v + 20] = est["AA2"][v][v], est["PP2"][v][v]
    return av, pv


def selfy(st, SA, SP, SS, VA, VP, CAP, present, subname, direction, printed=True):
    nd = st["nd"]
    names = [name10(n) for n in st["dyadic"]]
    lines = []
    asym = st["design"] == 1
    if asym:
        lines += ["", "", "", "    RESULTS FOR " + subname.ljust(8)]
    lines += ["", "", "         REGRESSION WEIGHTS FOR THE SELF MEASURES", "",
              "               ACTOR AND PARTNER PREDICTORS", "               SELF MEASURE CRITERION",
              "", "       VARIABLE       ACTOR     PARTNER "]
    bA, bP = zeros(20), zeros(20)
    for v in range(nd):
        if not present[v]:
            continue
        va, vp, c = VA[v][v], VP[v][v], CAP[v][v]
        if va <= 0.0001:
            va = F(1.0e9)
        if vp <= 0.0001:
            vp = F(1.0e9)
        if c * c / (va * vp) >= 1.0:
            c = F()
        bA[v] = (SA[v][v] - c * SP[v][v] / vp) / (va - c * c / vp)
        bP[v] = (SP[v][v] - c * SA[v][v] / va) / (vp - c * c / va)
        lines.append("     " + names[v] + fmt_f(bA[v], 12, 4) + fmt_f(bP[v], 12, 4))
    R = zeros(20, 20)
    for i in range(nd):
        for j in range(nd):
            if present[i] and present[j]:
                R[i][j] = (SS[i][j] - VA[i][j] * bA[i] * bA[j] - VP[i][j] * bP[i] * bP[j]
                           - CAP[i][j] * bA[i] * bP[j] - CAP[j][i] * bA[j] * bP[i])
    lines += ["", "", "            SELF MEASURES BY SELF MEASURES CONTROLLING FOR",
              "               ACTOR AND PARTNER EFFECTS"]
    if asym:
        lines.append("            " + subname.ljust(8))
    var = zeros(40)
    off = 20 if direction == 1 else 0
    for v in range(nd):
        var[v + off] = R[v][v]
    lines += droco(st, R, var, var, R, names, names, nd, nd, 0, 7, direction)
    return lines


def group_ps(st, g, x1, x2, self_, pers, acc):
    """The PS section of one group; adds to the accumulators ACC."""
    n1, n2, nd, np_ = st["n1"], st["n2"], st["nd"], st["np"]
    N = n1 + n2
    FN1, FN2, FN = F(n1), F(n2), F(N)
    d1, d2 = FN1 - 1.0, FN2 - 1.0
    pdf = d1 + d2
    G = F(st["groups"])
    design = st["design"]
    sym = design == 0
    est = estimate(st, x1, x2)
    A, P = est["A"], est["P"]
    dyn = [name10(n) for n in st["dyadic"]]
    pen = [name10(n) for n in st["personality"]]
    s1, s2 = st["sub1"].ljust(8), st["sub2"].ljust(8)
    out = []
    every = st["output"] in (1, 3)

    def pool(a, b):
        return (d1 * a + d2 * b) / pdf

    self_on = acc["self"]
    if self_on:
        m1, m2, m = zeros(nd), zeros(nd), zeros(nd)
        for v in range(nd):
            for i in range(n1):
                m1[v] += F(self_[i][v]) / FN1
            for i in range(n1, N):
                m2[v] += F(self_[i][v]) / FN2
            m[v] = (m1[v] * FN1 + m2[v] * FN2) / FN
            if sym:
                acc["sm1"][v] += m[v] / G
            else:
                acc["sm1"][v] += m1[v] / G
                acc["sm2"][v] += m2[v] / G
            d = m[v] - est["M"][v]
            acc["sds"][v] += d * d
        acc["records"] += means_records(st, "SM", m1, m2, m)
        if every:
            out += ["", "", "      MEANS FOR THE SELF MEASURES", ""]
            if sym:
                out += ted2(m, dyn)
            else:
                out += ["               " + s1, ""] + ted2(m1, dyn)
                out += ["", "", "               " + s2, ""] + ted2(m2, dyn)
        if g == 0:
            acc["present"] = [m[v] * m[v] >= 0.0001 for v in range(nd)]
            if not any(acc["present"]):
                out += ["", "          THERE IS NO SELF DATA IN THE FIRST GROUP",
                        "          SELF DATA OPTION IS REVERSED"]
                acc["self"] = self_on = False
    present = acc["present"]
    sub = [dict(), dict()]
    if self_on:
        for k in ("SS", "SA", "SP"):
            sub[0][k], sub[1][k] = zeros(20, 20), zeros(20, 20)
        for a in range(nd):
            for b in range(nd):
                if not present[a]:
                    continue
                for i in range(n1):
                    sub[0]["SS"][a][b] += (F(self_[i][a]) - m1[a]) * (F(self_[i][b]) - m1[b]) / d1
                acc["SS1"][a][b] += sub[0]["SS"][a][b] / G
                for i in range(n1, N):
                    sub[1]["SS"][a][b] += (F(self_[i][a]) - m2[a]) * (F(self_[i][b]) - m2[b]) / d2
                acc["SS2"][a][b] += sub[1]["SS"][a][b] / G
                if sym:
                    sub[0]["SS"][a][b] = pool(sub[0]["SS"][a][b], sub[1]["SS"][a][b])
    if np_:
        q1, q2, q = zeros(np_), zeros(np_), zeros(np_)
        for j in range(np_):
            for i in range(n1):
                q1[j] += F(pers[i][j]) / FN1
            for i in range(n1, N):
                q2[j] += F(pers[i][j]) / FN2
            if sym:
                q[j] = (q1[j] * FN1 + q2[j] * FN2) / FN
                acc["pm1"][j] += q[j] / G
            else:
                acc["pm1"][j] += q1[j] / G
                acc["pm2"][j] += q2[j] / G
        acc["records"] += means_records(st, "IM", q1, q2, q, False)
        for k in ("II", "IA", "IP"):
            sub[0][k], sub[1][k] = zeros(20, 20), zeros(20, 20)
        e1, e2 = sub[0]["II"], sub[1]["II"]
        for j in range(np_):
            for l in range(j + 1):
                for i in range(n1):
                    e1[j][l] += (F(pers[i][j]) - q1[j]) * (F(pers[i][l]) - q1[l]) / d1
                for i in range(n1, N):
                    e2[j][l] += (F(pers[i][j]) - q2[j]) * (F(pers[i][l]) - q2[l]) / d2
                if sym:
                    e1[j][l] = pool(e1[j][l], e2[j][l])
        for j in range(np_):
            for l in range(j + 1, np_):
                e1[j][l], e2[j][l] = e1[l][j], e2[l][j]
        for v in range(nd):
            for j in range(np_):
                for key, E in (("IA", A), ("IP", P)):
                    for i in range(n1):
                        sub[0][key][j][v] += E[i][v] * F(pers[i][j]) / d1
                    for i in range(n1, N):
                        sub[1][key][j][v] += E[i][v] * F(pers[i][j]) / d2
                    if sym:
                        sub[0][key][j][v] = pool(sub[0][key][j][v], sub[1][key][j][v])
        for j in range(np_):
            for l in range(np_):
                acc["II1"][j][l] += e1[j][l] / G
                if not sym:
                    acc["II2"][j][l] += e2[j][l] / G
            for v in range(nd):
                for key in ("IA", "IP"):
                    acc[key + "1"][j][v] += sub[0][key][j][v] / G
                    if not sym:
                        acc[key + "2"][j][v] += sub[1][key][j][v] / G
    if self_on:
        for a in range(nd):
            for b in range(nd):
                if not present[a]:
                    continue
                for key, E in (("SA", A), ("SP", P)):
                    for i in range(n1):
                        sub[0][key][a][b] += F(self_[i][a]) * E[i][b] / d1
                    acc[key + "1"][a][b] += sub[0][key][a][b] / G
                    for i in range(n1, N):
                        sub[1][key][a][b] += F(self_[i][a]) * E[i][b] / d2
                    acc[key + "2"][a][b] += sub[1][key][a][b] / G
                    if sym:
                        sub[0][key][a][b] = pool(sub[0][key][a][b], sub[1][key][a][b])

    if st["output"] in (3, 4):
        av, pv = vectors40(st, est)
        dirs = [0, 1] if design == 1 else [0]
        own = [("AA", "PP2" if design == 1 else "PP", "AP"), ("AA2", "PP", "AP2")]
        if self_on:
            for d in dirs:
                name = s1 if d == 0 else s2
                nl = [] if sym else ["               " + name, ""]
                var = zeros(40)
                for v in range(nd):
                    var[v + 20 * d] = sub[d]["SS"][v][v]
                out += ["", "", "            SELF MEASURES BY SELF MEASURES"] + nl
                out += droco(st, sub[d]["SS"], var, var, None, dyn, dyn, nd, nd, 0, 6, d)
                if st["tech"] == 1:
                    aa, pp, ap = (est[k] for k in own[d])
                    out += selfy(st, sub[d]["SA"], sub[d]["SP"], sub[d]["SS"], aa, pp, ap,
                                 present, name, d)
                out += ["", "", "            SELF MEASURE(ROW) BY ACTOR(COLUMN)"] + nl
                out += droco(st, sub[d]["SA"], av, var, None, dyn, dyn, nd, nd, 0, 8, d)
                out += ["", "", "            SELF MEASURE(ROW) BY PARTNER(COLUMN)"] + nl
                out += droco(st, sub[d]["SP"], pv, var, None, dyn, dyn, nd, nd, 0, 9, d)
        if np_:
            out += ["", "", "      MEANS FOR THE PERSONALITY VARIABLES", ""]
            if sym:
                out += ted2(q, pen)
            else:
                out += ["               " + s1, ""] + ted2(q1, pen)
                out += ["", "", "               " + s2, ""] + ted2(q2, pen)
            for d in dirs:
                name = s1 if d == 0 else s2
                nl = [] if sym else ["               " + name, ""]
                var = zeros(40)
                for j in range(np_):
                    var[j + 20 * d] = sub[d]["II"][j][j]
                if st["tech"] == 1 or np_ != 1:
                    out += ["", "", "            PERSONALITY VARIABLES BY PERSONALITY VARIABLES"]
                out += nl + droco(st, sub[d]["II"], var, var, None, pen, pen, np_, np_, 0, 10, d)
                out += ["", "", "            PERSONALITY VARIABLES(ROW) WITH ACTOR(COL)"] + nl
                out += droco(st, sub[d]["IA"], av, var, None, dyn, pen, nd, np_, 0, 11, d)
                out += ["", "", "            PERSONALITY VARIABLES(ROW) WITH PARTNER(COL)"] + nl
                out += droco(st, sub[d]["IP"], pv, var, None, dyn, pen, nd, np_, 0, 12, d)
    # the component means of the summary
    for key in ("AA", "PP", "RR", "AP", "AA2", "PP2", "RR2", "AP2"):
        for a in range(nd):
            for b in range(nd):
                acc["C" + key][a][b] += est[key][a][b] / G
                acc["T" + key][a][b] += est[key][a][b] * est[key][a][b]
    for v in range(nd):
        acc["dm1"][v] += (est["M1"][v] if design == 1 else est["M"][v]) / G
        acc["dm2"][v] += est["M2"][v] / G
    return out, est


def means_records(st, code, first, second, both, constructs=True):
    """The means records of a group with OutputOption 4, from column 7 on: the
    construct means of the self measures (SM) or the personality means (IM)."""
    if st["output"] != 4:
        return []
    asym = st["design"] == 1
    vectors = [first, second] if asym else [both]
    lines = []
    for flag, values in zip(" 1", vectors):
        if constructs:
            count = [st["construct_of"].count(k + 1) for k in range(len(st["constructs"]))]
            cm = zeros(len(count))
            for v, k in enumerate(st["construct_of"]):
                cm[k - 1] += values[v] / F(count[k - 1])
            values = cm
        for first_ in range(0, len(values), 7):
            lines.append(code + flag + "".join(fmt_f(x, 10, 4) for x in values[first_:first_ + 7]))
    return lines


def summary_self(st, acc):
    """The summary's self means with the self-dyadic test, and personality means."""
    nd, np_ = st["nd"], st["np"]
    n1, n2 = st["n1"], st["n2"]
    G = st["groups"]
    FG = F(G)
    design = st["design"]
    dyn = [name10(n) for n in st["dyadic"]]
    pen = [name10(n) for n in st["personality"]]
    s1, s2 = st["sub1"].ljust(8), st["sub2"].ljust(8)
    out = []
    if acc["self"]:
        out += ["", "", "      MEANS FOR THE SELF MEASURES", ""]
        if design == 1:
            out += ["               " + s1]
        out += ted2(acc["sm1"][:nd], dyn)
        if design == 1:
            out += ["", "               " + s2] + ted2(acc["sm2"][:nd], dyn)
        if G > 1:
            out += ["", "", "          t-TEST OF THE DIFFERENCE BETWEEN SELF AND DYADIC MEASURES"
                    " DF=%3d" % (G - 1), "", "     VARIABLE  SELF MEASURE  DYADIC    t-TEST"]
            crit = two_tailed(G - 1)
            for v in range(nd):
                S = acc["sm1"][v]
                if design == 1:
                    S = (F(n1) * acc["sm1"][v] + F(n2) * acc["sm2"][v]) / F(n1 + n2)
                if not acc["present"][v]:
                    continue
                D = (acc["dm1"][v] + acc["dm2"][v]) / 2.0 if design == 1 else acc["dm1"][v]
                V = (acc["sds"][v] - (D - S) * (D - S) * FG) / F(G - 1)
                if V <= 0.0000001:
                    V = F(9999.9)
                t = (S - D) * sqrt(FG / V)
                out.append("     " + dyn[v] + fmt_f(S, 10, 3) + fmt_f(D, 10, 3) +
                           fmt_f(t, 10, 3) + mark(crit, t))
    if np_:
        out += ["", "", "      MEANS FOR THE PERSONALITY VARIABLES", ""]
        if design == 0:
            out += ted2(acc["pm1"][:np_], pen)
        else:
            out += ["               " + s1] + ted2(acc["pm1"][:np_], pen)
            out += ["", "               " + s2] + ted2(acc["pm2"][:np_], pen)
    return out


def summary_matrices(st, acc):
    """The summary's personality and self matrices with their t tables."""
    nd, np_ = st["nd"], st["np"]
    n1, n2 = st["n1"], st["n2"]
    G = st["groups"]
    design = st["design"]
    sym = design == 0
    FN1, FN2 = F(n1), F(n2)
    dyn = [name10(n) for n in st["dyadic"]]
    pen = [name10(n) for n in st["personality"]]
    s1, s2 = st["sub1"].ljust(8), st["sub2"].ljust(8)
    C = {k: acc["C" + k] for k in ("AA", "PP", "RR", "AP", "AA2", "PP2", "RR2", "AP2")}
    sub = [{k: acc[k + "1"] for k in ("SS", "SA", "SP", "II", "IA", "IP")},
           {k: acc[k + "2"] for k in ("SS", "SA", "SP", "II", "IA", "IP")}]
    if sym and acc["self"]:
        d1, d2 = FN1 - 1.0, FN2 - 1.0
        for k in ("SS", "SA", "SP"):
            for a in range(nd):
                for b in range(nd):
                    sub[0][k][a][b] = (d1 * sub[0][k][a][b] + d2 * sub[1][k][a][b]) / (d1 + d2)
    df = [(n1 - 1) * G - 1, (n2 - 1) * G - 1]
    if sym:
        df = [df[0] + df[1] + 1] * 2
    av, pv, rv = zeros(40), zeros(40), zeros(40)
    tota, totp = zeros(40), zeros(40)
    for v in range(nd):
        av[v], pv[v] = C["AA"][v][v], C["PP"][v][v]
        tota[v] = C["AA"][v][v] + C["RR"][v][v] / FN2
        totp[v] = C["PP"][v][v] + C["RR"][v][v] / FN1
        if design == 1:
            av[v + 20], pv[v + 20] = C["AA2"][v][v], C["PP2"][v][v]
            tota[v + 20] = C["AA2"][v][v] + C["RR2"][v][v] / FN1
            totp[v + 20] = C["PP2"][v][v] + C["RR2"][v][v] / FN2
    pvar, svar = zeros(40), zeros(40)
    for j in range(np_):
        pvar[j], pvar[j + 20] = sub[0]["II"][j][j], sub[1]["II"][j][j]
    for v in range(nd):
        svar[v] = sub[0]["SS"][v][v]
        if design == 1:
            svar[v + 20] = sub[1]["SS"][v][v]
    offs = [(0, 20 if design == 1 else 0), (20, 0)]
    tests = [{}, {}]
    for d in ([0, 1] if design == 1 else [0]):
        ao, po = offs[d]
        m, t = sub[d], tests[d]
        t["II"] = [[ttest(m["II"][j][l], m["II"][j][j], m["II"][l][l], df[d]) for l in range(20)]
                   for j in range(np_)] + zeros(20 - np_, 20)
        t["IA"] = [[ttest(m["IA"][j][v], m["II"][j][j], tota[v + ao], df[d]) for v in range(20)]
                   for j in range(np_)] + zeros(20 - np_, 20)
        t["IP"] = [[ttest(m["IP"][j][v], m["II"][j][j], totp[v + po], df[d]) for v in range(20)]
                   for j in range(np_)] + zeros(20 - np_, 20)
        if acc["self"]:
            t["SS"] = [[ttest(m["SS"][a][b], m["SS"][a][a], m["SS"][b][b], df[d])
                        for b in range(20)] for a in range(nd)] + zeros(20 - nd, 20)
            t["SA"] = [[ttest(m["SA"][a][b], m["SS"][a][a], tota[b + ao], df[d])
                        for b in range(20)] for a in range(nd)] + zeros(20 - nd, 20)
            t["SP"] = [[ttest(m["SP"][a][b], m["SS"][a][a], totp[b + po], df[d])
                        for b in range(20)] for a in range(nd)] + zeros(20 - nd, 20)
    out = []
    dirs = [0, 1] if design == 1 else [0]
    if np_:
        for d in dirs:
            nl = [] if sym else ["               " + (s1 if d == 0 else s2)]
            if st["tech"] == 1 or np_ > 1:
                out += ["", "", "            PERSONALITY VARIABLES BY PERSONALITY VARIABLES"]
            out += nl + droco(st, sub[d]["II"], pvar, pvar, tests[d]["II"], pen, pen, np_, np_,
                              df[d], 10, d)
            out += ["", "", "            PERSONALITY VARIABLES(ROW) WITH ACTOR(COL)"] + nl
            out += droco(st, sub[d]["IA"], av, pvar, tests[d]["IA"], dyn, pen, nd, np_, df[d], 11, d)
            out += ["", "", "            PERSONALITY VARIABLES(ROW) WITH PARTNER(COL)"] + nl
            out += droco(st, sub[d]["IP"], pv, pvar, tests[d]["IP"], dyn, pen, nd, np_, df[d], 12, d)
    if acc["self"] and st["output"] in (2, 3):
        own = [("AA", "PP2" if design == 1 else "PP", "AP"), ("AA2", "PP", "AP2")]
        for d in dirs:
            name = s1 if d == 0 else s2
            nl = [] if sym else ["               " + name]
            out += ["", "", "            SELF MEASURES BY SELF MEASURES"] + nl
            out += droco(st, sub[d]["SS"], svar, svar, tests[d]["SS"], dyn, dyn, nd, nd, df[d], 6, d)
            if st["tech"] == 1:
                aa, pp, ap = (C[k] for k in own[d])
                out += selfy(st, sub[d]["SA"], sub[d]["SP"], sub[d]["SS"], aa, pp, ap,
                             acc["present"], name, d)
            out += ["", "", "            SELF MEASURE(ROW) BY ACTOR(COLUMN)"] + nl
            out += droco(st, sub[d]["SA"], av, svar, tests[d]["SA"], dyn, dyn, nd, nd, df[d], 8, d)
            out += ["", "", "            SELF MEASURE(ROW) BY PARTNER(COLUMN)"] + nl
            out += droco(st, sub[d]["SP"], pv, svar, tests[d]["SP"], dyn, dyn, nd, nd, df[d], 9, d)
    marks = []
    for d in dirs:
        crit = two_tailed(df[d])
        if acc["self"]:
            marks.append("".join(mark(crit, tests[d]["SA"][v][v]) + mark(crit, tests[d]["SP"][v][v])
                                 for v in range(nd)))
    correlations = []
    if acc["self"] and any(svar[v] > 1e-5 for v in range(nd)):
        correlations = self_correlations(st, acc, tests, df, av, pv, svar, sub)
    return out, marks, correlations


def gdp_t(mean, squares, G):
    V = (squares - mean * mean * F(G)) / (F(G - 1) * F(G))
    return mean / sqrt(V) if V >= 0.0000001 else F()


def self_correlations(st, acc, tests, df, av, pv, svar, sub):
    """The SELF CORRELATIONS of the reciprocity section: each subgroup's self measure
    with its actor and partner effect, with the marks of the summary's tests."""
    nd, G, design = st["nd"], st["groups"], st["design"]
    dyn = [name10(n) for n in st["dyadic"]]
    actor_marks, partner_marks = [" "] * 40, [" "] * 40
    if G > 1:
        crit = F(T1[G - 2])
        for d, (ka, kp) in enumerate((("AA", "PP"), ("AA2", "PP2"))):
            if d == 1 and design != 1:
                continue
            for v in range(nd):
                ta = gdp_t(acc["C" + ka][v][v], acc["T" + ka][v][v], G)
                tp = gdp_t(acc["C" + kp][v][v], acc["T" + kp][v][v], G)
                actor_marks[v + 20 * d] = "*" if ta >= crit else " "
                partner_marks[v + 20 * d] = "*" if tp >= crit else " "
    lines = ["", "               SELF CORRELATIONS", "", "     VARIABLE     ACTOR    PARTNER"]
    passes = [(0, 0, 0)] if design == 0 else [(0, 20, 0), (20, 0, 1)]
    for ro, po, d in passes:
        if design == 1:
            if d == 1:
                lines.append("")
            lines.append("          " + (st["sub1"] if d == 0 else st["sub2"]).ljust(8))
        crit = two_tailed(df[d])
        for v in range(nd):
            r, q = v + ro, v + po
            rA = rP = F()
            s_ = svar[r]
            if s_ > 1e-5:
                if av[r] >= 1e-5:
                    rA = F(max(-1.0, min(1.0, (sub[d]["SA"][v][v] / sqrt(s_ * av[r])).v)))
                if pv[q] >= 1e-5:
                    rP = F(max(-1.0, min(1.0, (sub[d]["SP"][v][v] / sqrt(s_ * pv[q])).v)))
            sa = mark(crit, tests[d]["SA"][v][v])
            sp = mark(crit, tests[d]["SP"][v][v])
            m1 = "?" if actor_marks[r] == " " and sa == "*" else " "
            m2 = "?" if partner_marks[q] == " " and sp == "*" else " "
            lines.append("   " + dyn[v] + fmt_f(rA, 10, 3) + sa + m1 + fmt_f(rP, 8, 3) + sp + m2)
    return lines


def id_records(st, g, est, self_, pers, self_on):
    n1, n2, nd, np_ = st["n1"], st["n2"], st["nd"], st["np"]
    A, P = est["means"] if st["effects"] == 2 else (est["A"], est["P"])
    lines = []
    for p in range(n1 + n2):
        rec = 0
        kinds = [("A", A[p][:nd]), ("P", P[p][:nd])]
        if self_on:
            kinds.append(("S", [F(x) for x in self_[p]]))
        if np_:
            kinds.append(("I", [F(x) for x in pers[p]]))
        for kind, values in kinds:
            for first in range(0, len(values), 6):
                rec += 1
                lines.append("%4d%3d%3d %s" % (g + 1, p + 1, rec, kind) +
                             "".join(" " + fmt_f(x, 10, 4) for x in values[first:first + 6]))
    return lines


def run(st):
    groups = draw(st)
    nd, np_ = st["nd"], st["np"]
    acc = {"self": True, "present": [False] * nd, "records": []}
    for k in ("sm1", "sm2", "sds", "pm1", "pm2", "dm1", "dm2"):
        acc[k] = zeros(20)
    for k in ("SS", "SA", "SP", "II", "IA", "IP"):
        acc[k + "1"], acc[k + "2"] = zeros(20, 20), zeros(20, 20)
    for k in ("AA", "PP", "RR", "AP", "AA2", "PP2", "RR2", "AP2"):
        acc["C" + k], acc["T" + k] = zeros(20, 20), zeros(20, 20)
    sections, ids = [], []
    for g, (x1, x2, self_, pers) in enumerate(groups):
        self_before = acc["self"]
        out, est = group_ps(st, g, x1, x2, self_, pers, acc)
        ids += id_records(st, g, est, self_, pers, self_before)
        follow = "GROUP BEING PROCESSED" if g + 1 < len(groups) else "END OF INPUT SETUP"
        sections.append((out, follow))
    summary = summary_self(st, acc)
    sections.append((summary, "RESULTS FOR THE"))
    matrices, marks, correlations = summary_matrices(st, acc)
    if matrices:
        sections.append((matrices, "RECIPROCITY CORRELATIONS"))
    if correlations:
        sections.append((correlations, "****"))
    return sections, ids, marks, acc["records"]


def write_expected(st):
    global SINGLE
    SINGLE = False
    double_sections, _, _, _ = run(st)
    SINGLE = True
    sections, ids, marks, records = run(st)
    for (a, _), (b, _) in zip(sections, double_sections):
        for la, lb in zip(a, b):
            for xa, xb in zip(la.split(), lb.split()):
                try:
                    fa, fb = float(xa.rstrip("*")), float(xb.rstrip("*"))
                except ValueError:
                    continue
                assert abs(fa - fb) <= 1e-3 * max(1.0, abs(fa)), (la, lb)
    if st["output"] != 4:  # with output option 4 nothing of this reaches the report
        with open(os.path.join(FIXTURES, st["name"] + ".sections"), "w") as f:
            for lines, follow in sections:
                if not any(l.strip() for l in lines):
                    continue
                first = next(l for l in lines if l.strip())
                f.write("#### at " + first.strip() + "\n")
                f.write("\n".join(lines) + "\n")
                f.write("#### then " + follow + "\n")
    if st["effects"]:
        with open(os.path.join(FIXTURES, st["name"] + ".id"), "w") as f:
            f.write("\n".join(ids) + "\n")
    if records:
        with open(os.path.join(FIXTURES, st["name"] + ".records"), "w") as f:
            f.write("\n".join(records) + "\n")
    print(st["name"], "self marks (actor, partner per variable):", marks)


STUDIES = [
    dict(name="self_sym", title="SELF AND PERSONALITY, SYMMETRIC BLOCK", sub1="HOSTS",
         sub2="GUESTS", seed=17, n1=3, n2=4, nd=2, np=2, groups=2, design=0, output=3,
         signal=1, techdigit=1, tech=1, effects=1, dyadic=["LIKING", "TRUST"],
         personality=["EXTRAVERT", "ANXIOUS"]),
    dict(name="self_asym", title="SELF AND PERSONALITY, ASYMMETRIC BLOCK", sub1="TEACHERS",
         sub2="PUPILS", seed=23, n1=3, n2=4, nd=2, np=2, groups=2, design=1, output=3,
         signal=2, techdigit=1, tech=1, effects=2, dyadic=["LIKING", "TRUST"],
         personality=["EXTRAVERT", "ANXIOUS"]),
    dict(name="self_none", title="NO SELF DATA IN THE FIRST GROUP", sub1="LEFT", sub2="RIGHT",
         seed=5, n1=2, n2=3, nd=2, np=1, groups=2, design=1, output=1, signal=1,
         techdigit=0, tech=8, effects=1, noself_first=True, dyadic=["LIKING", "TRUST"],
         personality=["EXTRAVERT"]),
    dict(name="self_file", title="SELF AND PERSONALITY TO THE CONSTRUCT RESULTS FILE",
         sub1="TEACHERS", sub2="PUPILS", seed=31, n1=3, n2=4, nd=2, np=2, groups=2, design=1,
         output=4, signal=2, techdigit=1, tech=1, effects=0, dyadic=["LIKING", "TRUST"],
         personality=["EXTRAVERT", "ANXIOUS"], constructs=["CLOSENESS"], construct_of=[1, 1]),
    dict(name="self_marks", title="SELF RATINGS THAT FOLLOW THE WAY OF RATING", sub1="MOTHERS",
         sub2="CHILDREN", seed=41, n1=4, n2=5, nd=2, np=1, groups=3, design=1, output=2,
         signal=1, techdigit=1, tech=1, effects=0, structured=True, dyadic=["WARMTH", "PRAISE"],
         personality=["PATIENCE"]),
]

if __name__ == "__main__":
    for st in STUDIES:
        write_inputs(st, draw(st))
        write_expected(st)

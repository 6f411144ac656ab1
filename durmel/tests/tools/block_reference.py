"""Reference values of the block estimation, pooling and summary, in double
precision from the definitions.

Generates the scores of a few block studies from a social relations model (fixed
seeds), writes them as score files for the estimation tests (and as data files
of input pattern 2 for whole runs), and writes the report lines that the group
estimation and the summary must give for them: group means, variance
partitioning, reliabilities, tests over groups with their marks, reciprocity
correlations, end lines. Every value is computed here afresh: means, effects, the
twelve mean products, the components solved from the block coefficient matrix by
elimination, the pooled means and their one-sample t values. Standard library only.

    python3 block_reference.py      # rewrites ../fixtures/estimation/*
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "fixtures", "estimation")

# Student's t at .95 and .975 for 1..30 degrees of freedom.
ONE = [6.314, 2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812, 1.796, 1.782,
       1.771, 1.761, 1.753, 1.746, 1.740, 1.734, 1.729, 1.725, 1.721, 1.717, 1.714, 1.711,
       1.708, 1.706, 1.703, 1.701, 1.699, 1.697]
TWO = [12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228, 2.201, 2.179,
       2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
       2.060, 2.056, 2.052, 2.048, 2.045, 2.042]


class NearTie(Exception):
    """A printed value lies so close to a rounding boundary (or a t so close to its
    critical value) that single precision might print it otherwise."""


def fixed(x, w, d):
    scaled = abs(x) * 10 ** d
    if abs(scaled - math.floor(scaled) - 0.5) < 2e-3 and abs(x) > 1e-9:
        raise NearTie(x)
    s = f"{x:{w}.{d}f}"
    return s if len(s) <= w else "*" * w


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


def coefficient_matrix(n1, n2):
    """The mean products in terms of the components: identity plus eight cells."""
    m = [[1.0 if i == j else 0.0 for j in range(12)] for i in range(12)]
    for (i, j, d) in [(1, 3, n2), (2, 3, n1), (4, 6, n1), (5, 6, n2), (7, 11, n2), (10, 11, n1),
                      (8, 12, n2), (9, 12, n1)]:
        m[i - 1][j - 1] = 1.0 / d
    return m


class Study:
    def __init__(self, name, design, n1, n2, nv, groups, output, seed, sd):
        self.name, self.design, self.n1, self.n2, self.nv = name, design, n1, n2, nv
        self.groups, self.output, self.seed, self.sd = groups, output, seed, sd
        self.title = f"BLOCK STUDY {name.upper()}"
        self.sub1, self.sub2 = "MOTHERS", "CHILDREN"
        self.names = [f"VAR{v + 1}" for v in range(nv)]

    def generate(self):
        """x1[g][v][i][j]: rater i of subgroup 1 on partner j of subgroup 2; x2[g][v][j][i]
        the other way round (zero for a half block)."""
        rnd = random.Random(self.seed)
        sa, sp, sr, rap, rrr = self.sd
        self.x1, self.x2 = [], []
        for _ in range(self.groups):
            g1, g2 = [], []
            for v in range(self.nv):
                mu1, mu2 = 5 + v, 4 + v
                a1 = [rnd.gauss(0, sa) for _ in range(self.n1)]
                b1 = [rap * a / sa * sp + rnd.gauss(0, sp * 0.6) for a in a1]
                a2 = [rnd.gauss(0, sa) for _ in range(self.n2)]
                b2 = [rap * a / sa * sp + rnd.gauss(0, sp * 0.6) for a in a2]
                d1 = [[0.0] * self.n2 for _ in range(self.n1)]
                d2 = [[0.0] * self.n1 for _ in range(self.n2)]
                for i in range(self.n1):
                    for j in range(self.n2):
                        e = rnd.gauss(0, sr)
                        f = rrr * e + rnd.gauss(0, sr * 0.7)
                        d1[i][j] = round(mu1 + a1[i] + b2[j] + e, 1)
                        if self.design != 2:
                            d2[j][i] = round(mu2 + a2[j] + b1[i] + f, 1)
                g1.append(d1)
                g2.append(d2)
            self.x1.append(g1)
            self.x2.append(g2)

    # --- estimation of one group -------------------------------------------------
    def group(self, g):
        n1, n2, nv = self.n1, self.n2, self.nv
        half = self.design == 2
        T = n1 * n2 * (1 if half else 2)
        res = {"M1": [], "M2": [], "M": [], "A": [], "P": []}
        for v in range(nv):
            x1, x2 = self.x1[g][v], self.x2[g][v]
            s1 = sum(map(sum, x1))
            s2 = sum(map(sum, x2))
            M1, M2 = s1 / (n1 * n2), s2 / (n1 * n2)
            A = [sum(x1[i]) / n2 - M1 for i in range(n1)] + \
                [sum(x2[j]) / n1 - M2 for j in range(n2)]
            P = [sum(x2[j][i] for j in range(n2)) / n2 - M2 for i in range(n1)] + \
                [sum(x1[i][j] for i in range(n1)) / n1 - M1 for j in range(n2)]
            res["M1"].append(M1)
            res["M2"].append(M2)
            res["M"].append((s1 + s2) / T)
            res["A"].append(A)
            res["P"].append(P)
        C = {}
        K = coefficient_matrix(n1, n2)
        for a in range(nv):
            for b in range(a + 1):
                C[a, b] = self.components(g, res, a, b, K)
        res["C"] = C
        return res

    def components(self, g, res, a, b, K):
        n1, n2 = self.n1, self.n2
        A, P, M1, M2 = res["A"], res["P"], res["M1"], res["M2"]

        def e1(i, j, v):
            return self.x1[g][v][i][j] - A[v][i] - P[v][n1 + j] - M1[v]

        def e2(j, i, v):
            return self.x2[g][v][j][i] - A[v][n1 + j] - P[v][i] - M2[v]

        I, J = range(n1), range(n2)
        dr = (n1 - 1) * (n2 - 1)
        S = [0.0] * 12
        S[0] = sum(A[a][i] * A[b][i] for i in I) / (n1 - 1)
        S[1] = sum(P[a][n1 + j] * P[b][n1 + j] for j in J) / (n2 - 1)
        S[2] = sum(e1(i, j, a) * e1(i, j, b) for i in I for j in J) / dr
        if self.design != 2:
            S[3] = sum(A[a][n1 + j] * A[b][n1 + j] for j in J) / (n2 - 1)
            S[4] = sum(P[a][i] * P[b][i] for i in I) / (n1 - 1)
            S[5] = sum(e2(j, i, a) * e2(j, i, b) for i in I for j in J) / dr
            S[6] = sum(A[a][i] * P[b][i] for i in I) / (n1 - 1)
            S[7] = sum(P[a][i] * A[b][i] for i in I) / (n1 - 1)
            S[8] = sum(A[a][n1 + j] * P[b][n1 + j] for j in J) / (n2 - 1)
            S[9] = sum(P[a][n1 + j] * A[b][n1 + j] for j in J) / (n2 - 1)
            S[10] = sum(e1(i, j, a) * e2(j, i, b) for i in I for j in J) / dr
            S[11] = sum(e2(j, i, a) * e1(i, j, b) for i in I for j in J) / dr
        c = solve(K, S)
        if self.design == 0:
            d1, d2 = n1 - 1, n2 - 1
            df = d1 + d2
            c[0] = (d1 * c[0] + d2 * c[3]) / df
            c[1] = (d2 * c[1] + d1 * c[4]) / df
            c[2] = (c[2] + c[5]) / 2
            c[6] = (d1 * c[6] + d2 * c[8]) / df
            c[7] = (d1 * c[7] + d2 * c[9]) / df
            c[10] = (c[10] + c[11]) / 2
        return c

    # --- report pieces ----------------------------------------------------------
    def ted2(self, values):
        lines = []
        for first in range(0, len(values), 10):
            part = range(first, min(len(values), first + 10))
            lines.append("")
            lines.append("   " + "".join("  " + self.names[k].rjust(10) for k in part))
            lines.append("   " + "".join("  " + fixed(values[k], 10, 4) for k in part))
        return lines

    def with_line(self, a, b):
        return " " * 15 + a.ljust(8) + " WITH " + b.ljust(8)

    def varcom(self, actor, partner, rel, amarks, pmarks, h1, h2):
        L = ["", " " * 12 + "ABSOLUTE VARIANCE PARTITIONING", "",
             "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP "]
        for v in range(self.nv):
            L.append("   " + self.names[v].rjust(10) + fixed(actor[v], 10, 3) +
                     fixed(partner[v], 10, 3) + fixed(rel[v], 10, 3))
        L += ["", " " * 12 + "RELATIVE VARIANCE PARTITIONING", "",
              "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP"]
        for v in range(self.nv):
            a, b, c = max(actor[v], 0), max(partner[v], 0), max(rel[v], 0)
            t = a + b + c
            t = t if t != 0 else 1.0
            L.append("   " + self.names[v].rjust(10) + fixed(a / t, 10, 3) + amarks[v] +
                     fixed(b / t, 9, 3) + pmarks[v] + fixed(c / t, 10, 3))
        L += ["", "", " " * 12 + "RELIABILITY OF EFFECT ESTIMATES", "",
              " " * 18 + "ACTOR      PARTNER"]
        for v in range(self.nv):
            ra = actor[v] / (actor[v] + rel[v] / h2) if actor[v] > 1e-6 else 0.0
            rp = partner[v] / (partner[v] + rel[v] / h1) if partner[v] > 1e-6 else 0.0
            L.append("    " + self.names[v].rjust(10) + fixed(ra, 9, 3) + "   " + fixed(rp, 10, 3))
        if h1 == h2:
            L.append(f"      (BASED ON {fixed(h1, 4, 1)} PEOPLE)")
        else:
            L.append(f"      (ACTOR BASED ON {int(h2):2d} PARTNERS AND PARTNER BASED ON "
                     f"{int(h1):2d} ACTORS)")
        return L

    def h(self, direction):
        n1, n2 = self.n1, self.n2
        if self.design == 0:
            return (n1 + n2) / 2, (n1 + n2) / 2
        return (n1, n2) if direction == 0 else (n2, n1)

    def group_report(self, g, r):
        nv = self.nv
        L = ["", "", "      MEANS FOR THE DYADIC VARIABLES", ""]
        if self.design == 0:
            L += self.ted2(r["M"])
        else:
            L.append(self.with_line(self.sub1, self.sub2))
            L += self.ted2(r["M1"])
            if self.design == 1:
                L += ["", "", self.with_line(self.sub2, self.sub1)]
                L += self.ted2(r["M2"])
        L += ["", f"      RESULTS FOR GROUP {g + 1:2d}", ""]
        C = r["C"]
        blank = [" "] * nv
        if self.design != 0:
            L.append(self.with_line(self.sub1, self.sub2))
        d1 = [C[v, v] for v in range(nv)]
        h1, h2 = self.h(0)
        L += self.varcom([c[0] for c in d1], [c[1] for c in d1], [c[2] for c in d1], blank, blank,
                         h1, h2)
        if self.design == 1:
            L += ["", "", self.with_line(self.sub2, self.sub1)]
            h1, h2 = self.h(1)
            L += self.varcom([c[3] for c in d1], [c[4] for c in d1], [c[5] for c in d1], blank,
                             blank, h1, h2)
        return L

    def summary(self, results):
        G, nv = self.groups, self.nv
        L = ["", "", " " * 21 + "END OF INPUT SETUP ", "", ""]
        title = ["", " " * 7 + "****" + self.title.ljust(64) + "****", ""]
        L += title
        res_line = ["", "", f"     RESULTS FOR THE{G:3d} GROUPS"]
        L += res_line
        L += ["", "", "      MEANS FOR THE DYADIC VARIABLES", ""]
        if self.design == 1:
            L.append(self.with_line(self.sub1, self.sub2))
            L += self.ted2([sum(r["M1"][v] for r in results) / G for v in range(nv)])
            L += ["", self.with_line(self.sub2, self.sub1)]
            L += self.ted2([sum(r["M2"][v] for r in results) / G for v in range(nv)])
        else:
            L += self.ted2([sum(r["M"][v] for r in results) / G for v in range(nv)])

        def mean(k, v):
            return sum(r["C"][v, v][k] for r in results) / G

        def tval(k, v):
            if G == 1:
                return 0.0
            m = mean(k, v)
            ss = sum(r["C"][v, v][k] ** 2 for r in results)
            se2 = (ss - G * m * m) / ((G - 1) * G)
            return m / math.sqrt(se2) if se2 >= 1e-7 else 0.0

        one, two = (ONE[G - 2], TWO[G - 2]) if G > 1 else (99999.0, 99999.0)

        def mark(t, crit):
            if G == 1:
                return " "
            if abs(abs(t) - crit) < 1e-3:
                raise NearTie(t)
            return "*" if t >= crit else " "

        vec = {}
        for d, (ka, kp, kr, kap) in enumerate([(0, 1, 2, 6), (3, 4, 5, 8)]):
            vec[d] = {"A": [mean(ka, v) for v in range(nv)], "P": [mean(kp, v) for v in range(nv)],
                      "R": [mean(kr, v) for v in range(nv)], "AP": [mean(kap, v) for v in range(nv)],
                      "am": [mark(tval(ka, v), one) for v in range(nv)],
                      "pm": [mark(tval(kp, v), one) for v in range(nv)],
                      "apm": [mark(abs(tval(kap, v)), two) for v in range(nv)]}
        rc = [mean(10, v) for v in range(nv)]
        rcm = [mark(abs(tval(10, v)), two) for v in range(nv)]
        self.marks = vec, rcm

        L += res_line
        if self.design != 0:
            L.append(self.with_line(self.sub1, self.sub2))
        h1, h2 = self.h(0)
        d = vec[0]
        L += self.varcom(d["A"], d["P"], d["R"], d["am"], d["pm"], h1, h2)
        if self.design == 1:
            L += res_line
            L.append(self.with_line(self.sub2, self.sub1))
            h1, h2 = self.h(1)
            d = vec[1]
            L += self.varcom(d["A"], d["P"], d["R"], d["am"], d["pm"], h1, h2)

        def corr(c, a, b):
            if a > 1e-5 and b > 1e-5:
                return max(-1.0, min(1.0, c / math.sqrt(a * b)))
            return 0.0

        if self.design == 1:
            L += ["", " " * 12 + "RECIPROCITY CORRELATIONS", "", " " * 19 + "ACTOR-PARTNER",
                  "     VARIABLE  " + self.sub1.ljust(8) + "  " + self.sub2.ljust(8) +
                  "  RELATIONSHIP"]
            a, b = vec[0], vec[1]
            for v in range(nv):
                r1 = corr(a["AP"][v], a["A"][v], b["P"][v])
                r2 = corr(b["AP"][v], a["P"][v], b["A"][v])
                rr = corr(rc[v], a["R"][v], b["R"][v])
                q1 = "?" if a["apm"][v] == "*" and (a["am"][v] == " " or b["pm"][v] == " ") else " "
                q2 = "?" if b["apm"][v] == "*" and (a["pm"][v] == " " or b["am"][v] == " ") else " "
                L.append("   " + self.names[v].rjust(10) + fixed(r1, 10, 3) + a["apm"][v] + q1 +
                         fixed(r2, 8, 3) + b["apm"][v] + q2 + fixed(rr, 9, 3) + rcm[v])
        elif self.design == 0:
            L += ["", " " * 12 + "RECIPROCITY CORRELATIONS", "",
                  "     VARIABLE ACTOR-PARTNER RELATIONSHIP"]
            a = vec[0]
            for v in range(nv):
                r1 = corr(a["AP"][v], a["A"][v], a["P"][v])
                rr = max(-1.0, min(1.0, rc[v] / a["R"][v])) if a["R"][v] > 1e-5 else 0.0
                q = "?" if a["apm"][v] == "*" and (a["am"][v] == " " or a["pm"][v] == " ") else " "
                L.append("   " + self.names[v].rjust(10) + fixed(r1, 10, 3) + a["apm"][v] + q +
                         fixed(rr, 8, 3) + rcm[v])
        L += title
        L += ["", " " * 21 + (f"END OF PROCESSING FOR {G:2d} GROUPS" if G > 1 else
                              "END OF PROCESSING FOR ONE GROUP")]
        return L

    # --- files --------------------------------------------------------------------
    def report(self):
        results = [self.group(g) for g in range(self.groups)]
        lines = []
        for g, r in enumerate(results):
            if self.effective_output() in (1, 3):
                lines += self.group_report(g, r)
        return lines + self.summary(results)

    def effective_output(self):
        """One group is reported in the summary only."""
        return {1: 0, 3: 2}.get(self.output, self.output) if self.groups == 1 else self.output

    def scores_file(self):
        """Header lines, then per group and variable the direction-1 rows and the
        direction-2 rows (zeros for a half block)."""
        L = [f"{self.design} {self.n1} {self.n2} {self.nv} {self.groups} {self.effective_output()}",
             self.title, self.sub1, self.sub2, " ".join(self.names)]
        for g in range(self.groups):
            for v in range(self.nv):
                L += [" ".join(f"{x:.1f}" for x in row) for row in self.x1[g][v]]
                L += [" ".join(f"{x:.1f}" for x in row) for row in self.x2[g][v]]
        return L

    def set_file(self):
        """Title record, problem record (input pattern 2, every group reported),
        names record and the format record of group 1."""
        fields = [(self.n1, 2), (self.n2, 2), (self.nv, 2), (self.groups, 3), (self.design, 1),
                  (2, 1), (self.output, 1), (0, 1), (0, 2)] + [(0, 1)] * 5 + [(0, 2)] + [(0, 1)] * 5
        return [self.title.ljust(64) + self.sub1.ljust(8) + self.sub2.ljust(8),
                "".join(str(v).rjust(w) for v, w in fields),
                "".join(n.rjust(10) for n in self.names),
                "(10F6.1)"]

    def data_file(self):
        """Input pattern 2 (block person records, partners fastest), format
        (10F6.1): per row its partners' scores of variable 1, then of variable 2, ..."""
        L = []
        for g in range(self.groups):
            rows = []
            for i in range(self.n1):
                rows.append([self.x1[g][v][i][j] for v in range(self.nv) for j in range(self.n2)])
            if self.design != 2:
                for j in range(self.n2):
                    rows.append([self.x2[g][v][j][i] for v in range(self.nv) for i in range(self.n1)])
            for values in rows:
                for k in range(0, len(values), 10):
                    L.append("".join(f"{x:6.1f}" for x in values[k:k + 10]))
        return L


def build(study, want=None):
    """Tries seeds from the study's own until the report has no near ties (and
    shows `want` when given)."""
    while True:
        study.generate()
        try:
            lines = study.report()
        except NearTie:
            study.seed += 1
            continue
        if want is None or any(want(l) for l in lines):
            return lines
        study.seed += 1


def write(path, lines):
    with open(path, "w") as f:
        f.write("".join(l + "\n" for l in lines))


def shows_warning(line):
    """A reciprocity line whose marked correlation carries the warning mark and is
    not at a limit."""
    at = line.find("*?")
    return at > 0 and line[at - 6:at].strip() not in ("0.000", "1.000", "-1.000")


STUDIES = [
    (Study("symmetric", 0, 4, 5, 2, 3, 1, 11, (1.0, 0.6, 0.8, 0.5, 0.4)), None),
    (Study("asymmetric", 1, 4, 6, 2, 5, 1, 101, (0.9, 0.3, 1.2, 0.9, 0.3)), shows_warning),
    (Study("halfblock", 2, 3, 4, 1, 1, 1, 7, (1.0, 0.7, 0.6, 0.0, 0.0)), None),
    (Study("pairs", 0, 2, 2, 1, 4, 1, 3, (1.0, 0.8, 0.7, 0.3, 0.2)), None),
]

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for study, want in STUDIES:
        lines = build(study, want)
        write(os.path.join(OUT, study.name + ".scores"), study.scores_file())
        write(os.path.join(OUT, study.name + ".expected"), lines)
        write(os.path.join(OUT, study.name + ".dat"), study.data_file())
        write(os.path.join(OUT, study.name + ".set"), study.set_file())
        print(study.name, "seed", study.seed)

"""Reference values of the block matrix reports and construct results, in double
precision from the definitions.

Extends block_reference.py: its studies, scores, group components and summary
lines stay as they are; this script adds what a multivariate summary and the
constructs bring: the correlation matrices and t tables of every dyadic matrix
kind, the construct means, the stable and unstable construct matrices (each
indicator pair pooled by its own rule), the construct variance partitioning with
its shares and the construct reciprocity correlations; and, for OutputOption 4,
the construct results records of every group. Standard library only.

    python3 construct_reference.py      # rewrites ../fixtures/constructs/*
"""
import math
import os
import random

import block_reference as br
from block_reference import fixed

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "fixtures", "constructs")


def name10(n):
    return n.rjust(10)


def corr(c, a, b):
    if a > 1e-5 and b > 1e-5:
        return max(-1.0, min(1.0, c / math.sqrt(a * b)))
    return 0.0


def fixed_t(cell):
    """A t over groups in F10.4, with the error single precision may leave in it:
    a t that close to a rounding boundary is a near tie."""
    t, err = cell
    scaled = abs(t) * 1e4
    if abs(scaled - math.floor(scaled) - 0.5) < 2e-3 + err * 1e4:
        raise br.NearTie(t)
    return fixed(t, 10, 4)


def t_error(t, values, se):
    """The error of a t over groups in single precision: its squared standard
    error is a difference of sums, good to about 1e-7 times 1 + t^2 / (G - 1) of
    itself, and its mean a sum of terms of either sign, good to about 1e-7 of
    their mean size."""
    G = len(values)
    size = sum(abs(x) for x in values) / G
    return abs(t) * 2e-7 * (1 + t * t / (G - 1)) + (3e-7 * size / se if se > 0 else 0.0)


def tedio(M, cols, rows, field=lambda x: fixed(x, 10, 4)):
    """A named matrix table in blocks of ten columns, as the report tables lay it out."""
    L = []
    for first in range(0, len(cols), 10):
        part = range(first, min(len(cols), first + 10))
        if len(cols) * len(rows) != 1:
            L += ["", " " * 13 + "".join("  " + name10(cols[j]) for j in part)]
        for i, r in enumerate(rows):
            L.append("   " + name10(r) + "".join("  " + field(M[i][j]) for j in part))
    return L


class ConstructStudy(br.Study):
    """A block study with constructs: construct[v] and correlated[v] per variable."""

    def __init__(self, name, design, n1, n2, groups, output, seed, sd, construct, correlated,
                 identical=False, decimals=1, groups_only=False):
        super().__init__(name, design, n1, n2, len(construct), groups, output, seed, sd)
        self.construct, self.correlated = construct, correlated
        self.identical = identical  # every indicator a copy of its construct's first
        self.decimals = decimals    # of the scores: 4 keeps small groups off exact ties
        self.groups_only = groups_only  # the expected lines end with the group reports
        self.nc = max(construct)
        self.cnames = [f"CONST{k + 1}" for k in range(self.nc)]
        self.pair_tables()

    def scores_file(self):
        """The scores file of block_reference.py with three lines after the names:
        the construct of each variable, its correlated indicator number, the
        construct names; scores with four decimals where the study has them."""
        L = super().scores_file()
        if self.decimals == 4:
            L = L[:5]
            for g in range(self.groups):
                for v in range(self.nv):
                    L += [" ".join(f"{x:.4f}" for x in row) for row in self.x1[g][v]]
                    L += [" ".join(f"{x:.4f}" for x in row) for row in self.x2[g][v]]
        return L[:5] + [" ".join(map(str, self.construct)), " ".join(map(str, self.correlated)),
                        " ".join(self.cnames)] + L[5:]

    def generate(self):
        """Each group drawn with its own scale of the effects, so that the
        components vary over the groups and their t values stay moderate."""
        groups, seed, sd = self.groups, self.seed, self.sd
        x1, x2 = [], []
        for g in range(groups):
            self.groups, self.seed = 1, seed * 1000 + g
            scale = 0.4 + 1.2 * ((seed * 7919 + g * 104729) % 1000) / 1000
            self.sd = tuple(x * scale for x in sd[:3]) + sd[3:]
            super().generate()
            x1 += self.x1
            x2 += self.x2
        self.groups, self.seed, self.sd = groups, seed, sd
        # The indicators of a construct share their first indicator's effects.
        for g in range(groups):
            for v in range(self.nv):
                f = self.construct.index(self.construct[v])
                if f == v:
                    continue
                for x in (x1[g], x2[g]):
                    x[v] = [[b if self.identical else round(a + 0.8 * b, 1) for a, b in zip(ra, rb)]
                            for ra, rb in zip(x[v], x[f])]
        if self.decimals == 4:
            jitter = random.Random(seed)
            for x in x1 + x2:
                for rows in x:
                    for row in rows:
                        for k in range(len(row)):
                            row[k] = round(row[k] + jitter.uniform(-0.05, 0.05), 4)
        self.x1, self.x2 = x1, x2

    # --- construct set-up ---------------------------------------------------------
    def pair_tables(self):
        nc, con, cin = self.nc, self.construct, self.correlated
        self.count = [con.count(k + 1) for k in range(nc)]
        st = [[0] * nc for _ in range(nc)]
        un = [[0] * nc for _ in range(nc)]
        for k in range(nc):
            for l in range(nc):
                nk = self.count[k]
                if k != l:
                    st[k][l] = nk * self.count[l]
                else:
                    st[k][k] = 1 if nk == 1 else nk * (nk - 1)
                    un[k][k] = 0 if nk == 1 else nk
        for a in range(self.nv):
            for b in range(self.nv):
                k, l = con[a] - 1, con[b] - 1
                if k == l or self.count[k] < 2 or self.count[l] < 2 or cin[a] != cin[b]:
                    continue
                st[k][l] -= 1
                un[k][l] += 1
        self.stable_pairs, self.unstable_pairs = st, un
        self.correlated_errors = any(un[k][l] > 0 for k in range(nc) for l in range(nc) if k != l)

    def pool(self, M):
        """The stable and unstable construct matrices of a variable matrix."""
        nc, con, cin = self.nc, self.construct, self.correlated
        st = [[0.0] * nc for _ in range(nc)]
        un = [[0.0] * nc for _ in range(nc)]
        for a in range(self.nv):
            for b in range(self.nv):
                k, l = con[a] - 1, con[b] - 1
                stable = self.count[k] == 1 or (a != b and (cin[a] != cin[b] or
                                                            self.unstable_pairs[k][l] < 1))
                if stable:
                    st[k][l] += M[a][b] / self.stable_pairs[k][l]
                else:
                    un[k][l] += M[a][b] / self.unstable_pairs[k][l]
        for k in range(nc):
            for l in range(nc):
                un[k][l] = 0.0 if self.unstable_pairs[k][l] == 0 else un[k][l] - st[k][l]
        return st, un

    def construct_means(self, means):
        return [sum(means[v] for v in range(self.nv) if self.construct[v] == k + 1) /
                self.count[k] for k in range(self.nc)]

    # --- group matrices -------------------------------------------------------------
    def matrices(self, r):
        """Kind matrices of a group: (kind, direction) -> nv x nv."""
        nv, C = self.nv, r["C"]
        z = lambda: [[0.0] * nv for _ in range(nv)]
        m = {key: z() for key in [(1, 0), (2, 0), (4, 0), (3, 0), (5, 0), (1, 1), (2, 1),
                                   (4, 1), (3, 1)]}
        for a in range(nv):
            for b in range(a + 1):
                c = C[a, b]
                for key, k in [((1, 0), 0), ((2, 0), 1), ((4, 0), 2), ((1, 1), 3), ((2, 1), 4),
                               ((4, 1), 5)]:
                    m[key][a][b] = m[key][b][a] = c[k]
                m[3, 0][a][b], m[3, 0][b][a] = c[6], c[7]
                m[3, 1][a][b], m[3, 1][b][a] = c[8], c[9]
                m[5, 0][a][b] = c[10]
                m[5, 0][b][a] = c[11] if self.design == 1 else c[10]
        return m

    # --- the matrix reports ---------------------------------------------------------
    def switch(self, kind, direction):
        if self.design == 0:
            return 0
        other = kind in (3, 9, 12)
        if direction == 1:
            return 1 if other else 3
        return 2 if other or kind == 5 else 0

    def correlations(self, M, colv, rowv, sw, cols, rows):
        co = 20 if sw in (2, 3) else 0
        ro = 20 if sw in (1, 3) else 0
        R = [[corr(M[i][j], rowv[i + ro], colv[j + co]) for j in range(len(cols))]
             for i in range(len(rows))]
        return ["", "        CORRELATION MATRIX"] + tedio(R, cols, rows)

    def droco(self, kind, direction, M, T, colv, rowv, df):
        """The report lines of one dyadic kind, and the construct diagonals kept."""
        sw = self.switch(kind, direction)
        L = self.correlations(M, colv, rowv, sw, self.names, self.names)
        if df:
            L += ["", "", f"          t-TEST SUMMARY RESULTS, DF ={df:4d}"]
            L += tedio(T, self.names, self.names, fixed_t)
        st, un = self.pool(M)
        o = 20 if direction == 1 else 0
        for k in range(self.nc):
            w = k + 1 if kind == 5 else k + 1 + o
            self.kept[True][kind, w] = st[k][k]
            self.kept[False][kind, w] = un[k][k]
            self.current[True][k + 1 + o] = st[k][k]
            self.current[False][k + 1 + o] = un[k][k]
        if self.nc == 1 and kind in (1, 2, 4):
            return L
        L += ["", "        RESULTS AVERAGED ACROSS REPLICATIONS", "", "          STABLE EFFECTS"]
        sources = {3: (2, 1), 5: (4, 4)}
        for stable, matrix in ((True, st), (False, un)):
            if not stable:
                if not self.correlated_errors:
                    break
                L += ["", "        UNSTABLE EFFECTS"]
            if kind in sources:
                ck, rk = sources[kind]
                colv = [self.kept[stable].get((ck, p), 0.0) for p in range(41)][1:]
                rowv = [self.kept[stable].get((rk, p), 0.0) for p in range(41)][1:]
            else:
                colv = rowv = [self.current[stable].get(p, 0.0) for p in range(1, 41)]
            L += self.correlations(matrix, colv, rowv, sw, self.cnames, self.cnames)
        return L

    # --- the construct partitioning --------------------------------------------------
    def construct_varcom(self, actor, partner, rel, share):
        L = ["", " " * 12 + "ABSOLUTE VARIANCE PARTITIONING", "",
             "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP "]
        for k in range(self.nc):
            L.append("   " + name10(self.cnames[k]) + fixed(actor[k], 10, 3) +
                     fixed(partner[k], 10, 3) + fixed(rel[k], 10, 3))
        L += ["", " " * 12 + "RELATIVE VARIANCE PARTITIONING", "",
              "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP"]
        for k in range(self.nc):
            s = share[k] if share[k] > 0 else 1.0
            a, b, c = max(actor[k], 0), max(partner[k], 0), max(rel[k], 0)
            t = (a + b + c) / s
            t = t if t != 0 else 1 / s
            L.append("   " + name10(self.cnames[k]) + fixed(a / t, 10, 3) + " " +
                     fixed(b / t, 9, 3) + " " + fixed(c / t, 10, 3))
        return L

    def partitioning(self):
        kept = self.kept
        get = lambda stable, kind, p: kept[stable].get((kind, p), 0.0)
        L = []
        passes = 2 if self.design == 1 else 1
        subs = [(self.sub1, self.sub2), (self.sub2, self.sub1)]
        for d in range(passes):
            o = 20 * d
            line = [] if self.design == 0 else [" " * 12 + subs[d][0].ljust(8) + " WITH " +
                                               subs[d][1].ljust(8)]
            L += ["", "", "   VARIANCE PARTITIONING OF CONSTRUCTS", "       VARIABLE     STABLE  UNSTABLE"]
            L += line
            shares = []
            for k in range(1, self.nc + 1):
                v = [max(get(s, kind, k + o), 0.0) for s in (True, False) for kind in (1, 2, 4)]
                t = sum(v) or 100.0
                shares.append((sum(v[:3]) / t, 1 - sum(v[:3]) / t))
                L.append("     " + name10(self.cnames[k - 1]) + "   " + fixed(shares[-1][0], 8, 3) +
                         fixed(shares[-1][1], 8, 3))
            for s, label, i in ((True, "STABLE", 0), (False, "UNSTABLE", 1)):
                L += ["", " " * 12 + label + " CONSTRUCT VARIANCE"] + line
                L += self.construct_varcom([get(s, 1, k + o) for k in range(1, self.nc + 1)],
                                 [get(s, 2, k + o) for k in range(1, self.nc + 1)],
                                 [get(s, 4, k + o) for k in range(1, self.nc + 1)],
                                 [sh[i] for sh in shares])
        if self.design == 2:
            return L
        for s, label in ((True, "STABLE"), (False, "UNSTABLE")):
            L += ["", " " * 12 + label + " CONSTRUCT VARIANCE"]
            if self.design == 1:
                L += ["", " " * 12 + "RECIPROCITY CORRELATIONS", "", " " * 19 + "ACTOR-PARTNER",
                      "     VARIABLE  " + self.sub1.ljust(8) + "  " + self.sub2.ljust(8) +
                      "  RELATIONSHIP"]
                for k in range(1, self.nc + 1):
                    r1 = corr(get(s, 3, k), get(s, 1, k), get(s, 2, k + 20))
                    r2 = corr(get(s, 3, k + 20), get(s, 2, k), get(s, 1, k + 20))
                    rr = corr(get(s, 5, k), get(s, 4, k), get(s, 4, k + 20))
                    L.append("   " + name10(self.cnames[k - 1]) + fixed(r1, 10, 3) + "  " +
                             fixed(r2, 8, 3) + "  " + fixed(rr, 9, 3) + " ")
            else:
                L += ["", " " * 12 + "RECIPROCITY CORRELATIONS", "",
                      "     VARIABLE ACTOR-PARTNER RELATIONSHIP"]
                for k in range(1, self.nc + 1):
                    r1 = corr(get(s, 3, k), get(s, 1, k), get(s, 2, k))
                    rel = get(s, 4, k)
                    rr = max(-1.0, min(1.0, get(s, 5, k) / rel)) if rel > 1e-5 else 0.0
                    L.append("   " + name10(self.cnames[k - 1]) + fixed(r1, 10, 3) + "  " +
                             fixed(rr, 8, 3) + " ")
        return L

    # --- the multivariate summary -------------------------------------------------------
    def summary_matrices(self, results):
        """Mean and t matrix of every (kind, direction) over the groups."""
        G, nv = self.groups, self.nv
        per = [self.matrices(r) for r in results]
        out = {}
        for key in per[0]:
            M = [[sum(m[key][i][j] for m in per) / G for j in range(nv)] for i in range(nv)]
            T = [[(0.0, 0.0)] * nv for _ in range(nv)]
            if G > 1:
                for i in range(nv):
                    for j in range(nv):
                        cells = [m[key][i][j] for m in per]
                        ss = sum(x * x for x in cells)
                        se2 = (ss - G * M[i][j] ** 2) / ((G - 1) * G)
                        if se2 >= 1e-7:
                            t = M[i][j] / math.sqrt(se2)
                            T[i][j] = (t, t_error(t, cells, math.sqrt(se2)))
            out[key] = (M, T)
        return out

    def summary_sections(self, results):
        """The summary's construct means, matrix sections and construct partitioning."""
        G, nv = self.groups, self.nv
        self.kept = {True: {}, False: {}}
        self.current = {True: {}, False: {}}
        mats = self.summary_matrices(results)
        var = {}
        for kind in (1, 2, 4):
            var[kind] = [0.0] * 40
            for d in (0, 1):
                if (kind, d) in mats:
                    for v in range(nv):
                        var[kind][v + 20 * d] = mats[kind, d][0][v][v]
        df = G - 1
        sym, asym = self.design == 0, self.design == 1
        sec = {}
        # Construct means.
        means = ["", "", "      MEANS FOR THE CONSTRUCTS"]
        if not sym:
            means.append(self.with_line(self.sub1, self.sub2))
        key1 = "M1" if asym else "M"
        pooled1 = [sum(r[key1][v] for r in results) / G for v in range(nv)]
        means += self.ted2c(self.construct_means(pooled1))
        if asym:
            pooled2 = [sum(r["M2"][v] for r in results) / G for v in range(nv)]
            means += ["", self.with_line(self.sub2, self.sub1)]
            means += self.ted2c(self.construct_means(pooled2))
        sec["means"] = means

        def kind(k, d, colk, rowk, heading):
            M, T = mats[k, d]
            lines = heading + self.droco(k, d, M, T, var[colk], var[rowk], df)
            # A single variable's AA, PP and RR are not reported; their construct
            # diagonals are formed all the same.
            return [] if nv == 1 and k in (1, 2, 4) else lines

        s1, s2 = " " * 15 + self.sub1.ljust(8), " " * 15 + self.sub2.ljust(8)
        L = []
        L += kind(1, 0, 1, 1, ["", "", "            ACTOR BY ACTOR"] + ([] if sym else [s1]))
        L += kind(2, 0, 2, 2, ["", "", "            PARTNER BY PARTNER"] + ([] if sym else [s2]))
        if sym:
            L += kind(3, 0, 2, 1, ["", "", "            ACTOR(ROW) BY PARTNER(COLUMN)"])
        L += kind(4, 0, 4, 4, ["", "", "            RELATIONSHIP-INTRAPERSONAL"] +
                  ([] if sym else [self.with_line(self.sub1, self.sub2)]))
        sec["direction1"] = L
        L = []
        if asym:
            L += kind(1, 1, 1, 1, ["", "", "            ACTOR BY ACTOR", s2])
            L += kind(2, 1, 2, 2, ["", "", "            PARTNER BY PARTNER", s1])
            L += kind(4, 1, 4, 4, ["", "", "            RELATIONSHIP-INTRAPERSONAL",
                                   self.with_line(self.sub2, self.sub1)])
        sec["direction2"] = L
        L = []
        if asym:
            L += kind(3, 0, 2, 1, ["", "", "            ACTOR(ROW) BY PARTNER(COLUMN)", s1])
            L += kind(3, 1, 2, 1, ["", "", "            ACTOR(ROW) BY PARTNER(COLUMN)", s2])
        if self.design != 2:
            head = ["", "", "            RELATIONSHIP-INTERPERSONAL"]
            if asym:
                head += [" " * 15 + "ROWS-RELATIONSHIP EFFECTS OF " + self.sub1.ljust(8) + " WITH " +
                         self.sub2.ljust(8),
                         " " * 15 + "COLUMNS-RELATIONSHIP EFFECTS OF " + self.sub2.ljust(8) +
                         " WITH " + self.sub1.ljust(8)]
            L += kind(5, 0, 4, 4, head)
        sec["cross"] = L
        sec["partitioning"] = self.partitioning()
        return sec

    def group_report(self, g, r):
        """With the multivariate every-group output: the univariate group lines of
        block_reference.py with the construct means before the results line, the
        matrices of each direction after its partitioning, then the cross matrices
        and the construct partitioning."""
        base = super().group_report(g, r)
        if self.output != 3:
            return base
        nv, asym, sym = self.nv, self.design == 1, self.design == 0
        at = base.index(f"      RESULTS FOR GROUP {g + 1:2d}") - 1
        means = ["", "", "      MEANS FOR THE CONSTRUCTS"]
        if not sym:
            means.append(self.with_line(self.sub1, self.sub2))
        means += self.ted2c(self.construct_means(r["M1"] if asym else r["M"]))
        if asym:
            means += ["", "", self.with_line(self.sub2, self.sub1)]
            means += self.ted2c(self.construct_means(r["M2"]))
        m = self.matrices(r)
        var = {}
        for kind in (1, 2, 4):
            var[kind] = [0.0] * 40
            for d in (0, 1) if asym else (0,):
                for v in range(nv):
                    var[kind][v + 20 * d] = m[kind, d][v][v]
        none = [[0.0] * nv for _ in range(nv)]

        def kind(k, d, colk, rowk, heading):
            return heading + self.droco(k, d, m[k, d], none, var[colk], var[rowk], 0)

        s1, s2 = " " * 15 + self.sub1.ljust(8), " " * 15 + self.sub2.ljust(8)
        ends = [i for i, l in enumerate(base) if l.startswith("      (ACTOR BASED ON") or
                l.startswith("      (BASED ON")]
        out = base[:at] + means + base[at:ends[0] + 1]
        out += kind(1, 0, 1, 1, ["", "", "            ACTOR BY ACTOR"] + ([] if sym else [s1]))
        out += kind(2, 0, 2, 2, ["", "", "            PARTNER BY PARTNER"] + ([] if sym else [s2]))
        if sym:
            out += kind(3, 0, 2, 1, ["", "", "            ACTOR(ROW) BY PARTNER(COLUMN)"])
        out += kind(4, 0, 4, 4, ["", "", "            RELATIONSHIP-INTRAPERSONAL"] +
                    ([] if sym else [self.with_line(self.sub1, self.sub2)]))
        if asym:
            out += base[ends[0] + 1:ends[1] + 1]
            out += kind(1, 1, 1, 1, ["", "", "            ACTOR BY ACTOR", s2])
            out += kind(2, 1, 2, 2, ["", "", "            PARTNER BY PARTNER", s1])
            out += kind(4, 1, 4, 4, ["", "", "            RELATIONSHIP-INTRAPERSONAL",
                                     self.with_line(self.sub2, self.sub1)])
            out += kind(3, 0, 2, 1, ["", "", "            ACTOR(ROW) BY PARTNER(COLUMN)", s1])
            out += kind(3, 1, 2, 1, ["", "", "            ACTOR(ROW) BY PARTNER(COLUMN)", s2])
        if self.design != 2:
            head = ["", "", "            RELATIONSHIP-INTERPERSONAL"]
            if asym:
                head += [" " * 15 + "ROWS-RELATIONSHIP EFFECTS OF " + self.sub1.ljust(8) + " WITH " +
                         self.sub2.ljust(8),
                         " " * 15 + "COLUMNS-RELATIONSHIP EFFECTS OF " + self.sub2.ljust(8) +
                         " WITH " + self.sub1.ljust(8)]
            out += kind(5, 0, 4, 4, head)
        return out + self.partitioning()

    def ted2c(self, values):
        names, self.names = self.names, self.cnames
        try:
            return self.ted2(values)
        finally:
            self.names = names

    def report(self):
        """The univariate report of block_reference.py with the multivariate and
        construct sections spliced in where the summary writes them."""
        results = [self.group(g) for g in range(self.groups)]
        self.kept = {True: {}, False: {}}
        self.current = {True: {}, False: {}}
        lines = []
        if self.output in (1, 3):
            for g, r in enumerate(results):
                lines += self.group_report(g, r)
        if self.groups_only:
            return lines
        base = self.summary(results)
        sec = self.summary_sections(results)
        res_line = f"     RESULTS FOR THE{self.groups:3d} GROUPS"
        ends = [i for i, l in enumerate(base) if l.startswith("      (ACTOR BASED ON") or
                l.startswith("      (BASED ON")]
        second_results = [i for i, l in enumerate(base) if l == res_line][1]
        out = base[:second_results - 2] + sec["means"] + base[second_results - 2:ends[0] + 1]
        out += sec["direction1"]
        if self.design == 1:
            out += base[ends[0] + 1:ends[1] + 1] + sec["direction2"]
            rest = base[ends[1] + 1:]
        else:
            rest = base[ends[0] + 1:]
        out += sec["cross"] + rest[:-5] + sec["partitioning"] + rest[-5:]
        return lines + out

    # --- construct results records (OutputOption 4) ---------------------------------------
    def records(self):
        results = [self.group(g) for g in range(self.groups)]
        L = []
        for g, r in enumerate(results):
            number = [0]

            def put(code, flag, values):
                for first in range(0, len(values), 7):
                    number[0] += 1
                    L.append(f"{g + 1:3d}{number[0]:3d}{code}{flag}" +
                             "".join(fixed(x, 10, 4) for x in values[first:first + 7]))

            asym = self.design == 1
            put("DM", " ", self.construct_means(r["M1"] if asym else r["M"]))
            if asym:
                put("DM", "1", self.construct_means(r["M2"]))
            m = self.matrices(r)
            order = [(1, 0), (2, 0), (4, 0)]
            if self.design == 0:
                order = [(1, 0), (2, 0), (3, 0), (4, 0), (5, 0)]
            elif asym:
                order += [(1, 1), (2, 1), (4, 1), (3, 0), (3, 1), (5, 0)]
            codes = {1: "AA", 2: "PP", 3: "AP", 4: "RR", 5: "R'"}
            for k, d in order:
                st, un = self.pool(m[k, d])
                sw = self.switch(k, d)
                second = 2 if sw in (1, 3) else 0
                flat = lambda X: [x for row in X for x in row]
                put(codes[k], " " if second == 0 else "2", flat(st))
                if self.correlated_errors:
                    put(codes[k], str(1 + second), flat(un))
        return L


def build_records(study):
    while True:
        study.generate()
        try:
            return study.records()
        except br.NearTie:
            study.seed += 1


STUDIES = [
    ConstructStudy("asymmetric", 1, 4, 5, 8, 2, 201, (0.9, 0.5, 1.0, 0.6, 0.4),
                   [1, 1, 2, 2], [1, 2, 1, 2]),
    ConstructStudy("symmetric", 0, 3, 4, 6, 2, 301, (1.0, 0.6, 0.8, 0.5, 0.4),
                   [1, 2, 1, 2, 2], [1, 1, 2, 3, 2]),
    ConstructStudy("single", 1, 4, 4, 3, 2, 351, (1.0, 0.6, 0.8, 0.5, 0.4), [1], [1]),
    ConstructStudy("groups_asymmetric", 1, 4, 3, 2, 3, 381, (1.0, 0.6, 0.8, 0.5, 0.4),
                   [1, 1, 2, 2], [1, 2, 1, 2], decimals=4, groups_only=True),
    ConstructStudy("groups_symmetric", 0, 3, 3, 2, 3, 391, (1.0, 0.6, 0.8, 0.5, 0.4),
                   [2, 1, 2], [1, 2, 3], decimals=4, groups_only=True),
    ConstructStudy("identical", 1, 4, 5, 3, 2, 371, (1.0, 0.6, 0.8, 0.5, 0.4), [1, 1], [1, 2],
                   identical=True),
]
RECORDS = [
    ConstructStudy("records_asymmetric", 1, 3, 3, 2, 4, 401, (1.0, 0.6, 0.8, 0.5, 0.4),
                   [1, 1, 2, 2], [1, 2, 1, 2]),
    ConstructStudy("records_symmetric", 0, 3, 2, 2, 4, 501, (1.0, 0.6, 0.8, 0.5, 0.4),
                   [1, 1, 2], [1, 2, 1]),
]

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for study in STUDIES:
        lines = br.build(study)
        br.write(os.path.join(OUT, study.name + ".scores"), study.scores_file())
        br.write(os.path.join(OUT, study.name + ".expected"), lines)
        if study.name == "asymmetric":  # also run whole, from a data file
            br.write(os.path.join(OUT, study.name + ".dat"), study.data_file())
        print(study.name, "seed", study.seed)
    for study in RECORDS:
        lines = build_records(study)
        br.write(os.path.join(OUT, study.name + ".scores"), study.scores_file())
        br.write(os.path.join(OUT, study.name + ".dat"), study.data_file())
        br.write(os.path.join(OUT, study.name + ".expected"), lines)
        print(study.name, "seed", study.seed)

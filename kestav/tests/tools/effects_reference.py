#!/usr/bin/env python3
"""Writes the effects_* fixtures and, in double precision and straight from the
definitions, what the engine must give out for them.

effects_id:    two groups of five, seven dyadic variables with self measures and
               two personality variables; the individual differences file with
               deviations (effects_id_deviated.expected) and with means
               (effects_id_means.expected).
effects_print: one group of five, two dyadic variables, no self measures but
               values on the diagonal of the data; the report from the person and
               dyad tables on, with effects plus group means and all cell tables
               (effects_print_ap4.expected), and with marginal means, effects and
               interaction effects (effects_print_ap3.expected), with marginal
               means and cell scores (effects_print_ap1.expected), and with the
               effects alone (effects_print_ap2.expected).

Data are drawn with a fixed seed, redrawn until no printed value lies near 0 (a
value that prints as zero would carry the sign of its rounding error).

  effects_reference.py FIXTURE_DIR
"""
import random
import sys

from srm_exact import effects, fixed, means, name_record, problem_record, write_lines


def analyse(X, n, V):
    """Row, column and grand means, actor and partner effects of one group."""
    per = [means(X[v]) for v in range(V)]
    eff = [effects(*per[v]) for v in range(V)]
    R = [[per[v][0][i] for v in range(V)] for i in range(n)]
    C = [[per[v][1][j] for v in range(V)] for j in range(n)]
    M = [per[v][2] for v in range(V)]
    A = [[eff[v][0][i] for v in range(V)] for i in range(n)]
    P = [[eff[v][1][i] for v in range(V)] for i in range(n)]
    return R, C, M, A, P


def near_zero(values, d):
    return any(abs(x) < 0.6 * 10 ** -d for x in values)


def id_study(rng):
    n, V, Q, G = 5, 7, 2, 2
    while True:
        groups = []
        for _ in range(G):
            X = [[[rng.randint(1, 7) for _ in range(n)] for _ in range(n)] for _ in range(V)]
            I = [[rng.randint(10, 30) for _ in range(Q)] for _ in range(n)]
            groups.append((X, I))
        ok = True
        for X, I in groups:
            _, _, M, A, P = analyse(X, n, V)
            S = [sum(X[v][i][i] for i in range(n)) / n for v in range(V)]
            Im = [sum(I[i][p] for i in range(n)) / n for p in range(Q)]
            vals = [x for row in A + P for x in row]
            vals += [X[v][i][i] - S[v] for v in range(V) for i in range(n)]
            vals += [I[i][p] - Im[p] for p in range(Q) for i in range(n)]
            relation = [X[v][i][j] - A[i][v] - P[j][v] - M[v]
                        for v in range(V) for i in range(n) for j in range(n)]
            ok = ok and not near_zero(vals, 4) and not near_zero(relation, 3)
        if ok:
            break
    dyadic = ["LIKING", "TRUST", "RESPECT", "HELP", "WARMTH", "HUMOUR", "TALK"]
    setf = ["INDIVIDUAL DIFFERENCES OF TWO GROUPS",
            problem_record(n, V, G, pattern=1, output=0, psignal=2, pcount=Q, ap=5),
            name_record(dyadic), name_record(["EXTRAVERT", "AGREEABLE"]),
            f"({n * V}F2.0,{Q}F3.0)"]
    data = []
    for X, I in groups:
        for a in range(n):
            data.append("".join(f"{X[v][a][p]:2d}" for p in range(n) for v in range(V)) +
                        "".join(f"{I[a][q]:3d}" for q in range(Q)))
    for option, name in ((5, "deviated"), (6, "means")):
        lines = []
        for g, (X, I) in enumerate(groups, start=1):
            _, _, M, A, P = analyse(X, n, V)
            S = [sum(X[v][i][i] for i in range(n)) / n for v in range(V)]
            Im = [sum(I[i][p] for i in range(n)) / n for p in range(Q)]
            for i in range(n):
                if option == 5:
                    kinds = [("A", A[i]), ("P", P[i]), ("S", [X[v][i][i] - S[v] for v in range(V)]),
                             ("I", [I[i][p] - Im[p] for p in range(Q)])]
                else:
                    kinds = [("A", [A[i][v] + M[v] for v in range(V)]),
                             ("P", [P[i][v] + M[v] for v in range(V)]),
                             ("S", [X[v][i][i] for v in range(V)]), ("I", [float(x) for x in I[i]])]
                record = 0
                for kind, values in kinds:
                    for first in range(0, len(values), 6):
                        record += 1
                        lines.append(f"{g:4d}{i + 1:3d}{record:3d} {kind}" +
                                     "".join(" " + fixed(x, 10, 4) for x in values[first:first + 6]))
        write_lines(f"effects_id_{name}.expected", lines)
    # With InteractionOption 2 as well: the relationship effects of each group, the
    # diagonal (self measure less the effects and the mean) included.
    lines = []
    for g, (X, I) in enumerate(groups, start=1):
        _, _, M, A, P = analyse(X, n, V)
        lines += ["", "", "          INTERACTION EFFECT ESTIMATES"]
        lines += outer(n, V, g, lambda i, j, v: X[v][i][j] - A[i][v] - P[j][v] - M[v], dyadic)
    write_lines("effects_id_interaction.expected", lines)
    write_lines("effects_id.set", setf)
    write_lines("effects_id.dat", data)


def outs(n, V, g, actor, partner, nm):
    lines = [" GROUP" + " " * 20 + "ACTOR FOLLOWED BY PARTNER"]
    for b, first in enumerate(range(0, V, 5), start=1):
        block = list(range(first, min(first + 5, V)))
        lines.append("    PERSON")
        lines.append("       RECORD      " + (" " * 10).join("  " + nm[v].rjust(10) for v in block))
        for i in range(n):
            lines.append(f" {g:3d}{i + 1:3d}{b:3d}" +
                         "".join(fixed(actor[i][v], 11, 4) + fixed(partner[i][v], 11, 4) for v in block))
    return lines


def outer(n, V, g, cell, nm):
    lines = []
    for v in range(V):
        lines += ["", " " * 19 + nm[v].rjust(10), "  GROUP" + " " * 16 + "PARTNER",
                  "    ACTOR    " + "      ".join(f"{j + 1:2d}" for j in range(min(n, 13)))]
        for i in range(n):
            lines.append(f"  {g:3d}{i + 1:3d}" + "".join(fixed(cell(i, j, v), 8, 3) for j in range(min(n, 13))))
    return lines


def print_study(rng):
    n, V = 5, 2
    while True:
        X = [[[rng.randint(1, 7) for _ in range(n)] for _ in range(n)] for _ in range(V)]
        for v in range(V):
            for i in range(n):
                X[v][i][i] = 9  # no self measures: the diagonal is not data
        _, _, M, A, P = analyse(X, n, V)
        e = [X[v][i][j] - A[i][v] - P[j][v] - M[v] for v in range(V) for i in range(n)
             for j in range(n) if i != j]
        if not near_zero([x for row in A + P for x in row], 4) and not near_zero(e, 3):
            break
    nm = ["CLOSENESS", "RIVALRY"]
    data = ["".join(f"{X[v][a][p]:2d}" for p in range(n) for v in range(V)) for a in range(n)]
    write_lines("effects_print.set", ["EFFECT ESTIMATES AND CELL TABLES",
                                      problem_record(n, V, 1, pattern=1, output=0, self=0, ap=4,
                                                     inter=3),
                                      name_record(nm), f"({n * V}F2.0)"])
    write_lines("effects_print.dat", data)
    R, C, M, A, P = analyse(X, n, V)
    relation = lambda i, j, v: 0.0 if i == j else X[v][i][j] - A[i][v] - P[j][v] - M[v]
    ap4 = (["", "", "          RAW DATA"] + outer(n, V, 1, lambda i, j, v: X[v][i][j], nm) +
           ["", "", "          EFFECT ESTIMATES"] +
           outs(n, V, 1, [[A[i][v] + M[v] for v in range(V)] for i in range(n)],
                [[P[i][v] + M[v] for v in range(V)] for i in range(n)], nm) +
           ["", "", "          INTERACTION EFFECT ESTIMATES"] + outer(n, V, 1, relation, nm))
    write_lines("effects_print_ap4.expected", ap4)
    ap3 = (["", "", "          MARGINAL MEANS"] + outs(n, V, 1, R, C, nm) +
           ["", "", "          EFFECT ESTIMATES"] + outs(n, V, 1, A, P, nm) +
           ["", "", "          INTERACTION EFFECT ESTIMATES"] + outer(n, V, 1, relation, nm))
    write_lines("effects_print_ap3.expected", ap3)
    ap1 = (["", "", "          MARGINAL MEANS"] + outs(n, V, 1, R, C, nm) +
           ["", "", "          RAW DATA"] + outer(n, V, 1, lambda i, j, v: X[v][i][j], nm))
    write_lines("effects_print_ap1.expected", ap1)
    ap2 = ["", "", "          EFFECT ESTIMATES"] + outs(n, V, 1, A, P, nm)
    write_lines("effects_print_ap2.expected", ap2)


if __name__ == "__main__":
    import os
    os.chdir(sys.argv[1] if len(sys.argv) > 1 else ".")
    rng = random.Random(20261221)
    id_study(rng)
    print_study(rng)

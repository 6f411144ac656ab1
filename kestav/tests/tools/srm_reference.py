#!/usr/bin/env python3
"""Independent double-precision reference for the round-robin summary.

Reads a round-robin data file laid out person by person, variables fastest
(one record per person: for every partner, the person itself included, the
values of variables 1..V in fixed fields of WIDTH columns, as many to a line as
PERLINE), estimates every group's variance components by solving the moment
equations of the social relations model, pools the groups, tests them between
groups and prints the summary lines that the report must hold: the self against
dyadic t test, the absolute and relative partitioning with the marks, the
reliabilities, the reciprocity and self correlations.

  srm_reference.py DATA --sizes 5,6,5 --vars 2 --names A,B --title TEXT [--self]
                   [--no-reciprocity] [--personality P,Q] [--reverse 3:8]
                   [--width 3] [--perline 20] [--tvalues | --covariance-t]
"""
import argparse
import math

from srm_exact import by_variable, components, effects, fixed, means, read_groups

# Student's t quantiles .95 and .975 for 1..30 degrees of freedom.
T95 = [6.314, 2.920, 2.353, 2.132, 2.015, 1.943, 1.895, 1.860, 1.833, 1.812,
       1.796, 1.782, 1.771, 1.761, 1.753, 1.746, 1.740, 1.734, 1.729, 1.725,
       1.721, 1.717, 1.714, 1.711, 1.708, 1.706, 1.703, 1.701, 1.699, 1.697]
T975 = [12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306, 2.262, 2.228,
        2.201, 2.179, 2.160, 2.145, 2.131, 2.120, 2.110, 2.101, 2.093, 2.086,
        2.080, 2.074, 2.069, 2.064, 2.060, 2.056, 2.052, 2.048, 2.045, 2.042]


def critical(df):
    if df <= 0:
        return 9999999.0, 9999999.0
    if df <= 30:
        return T95[df - 1], T975[df - 1]
    if df <= 50:
        w = ((1 / 30 - 1 / df) / (1 / 30 - 1 / 50)) ** 0.93
        return 1.697 - 0.021 * w, 2.042 - 0.033 * w
    if df <= 100:
        w = ((0.02 - 1 / df) / 0.01) ** 0.95
        return 1.676 - 0.016 * w, 2.009 - 0.025 * w
    y = (100 / df) ** 0.98
    return 1.645 + 0.015 * y, 1.96 + 0.024 * y


def group_estimates(group, nvars, reciprocity=True):
    x = [scores for scores, _ in group]
    pers = [values for _, values in group]
    n = len(x)
    X = by_variable(group, nvars)
    per = [means(X[v]) for v in range(nvars)]
    grand = [M for _, _, M in per]
    comps = [components(X[v], X[v], reciprocity) for v in range(nvars)]
    # Effect estimates of each person (deviations from the group mean).
    eff = [effects(*per[v]) for v in range(nvars)]
    actor = [[eff[v][0][i] for v in range(nvars)] for i in range(n)]
    partner = [[eff[v][1][i] for v in range(nvars)] for i in range(n)]
    selfs = [[x[i][i][v] for v in range(nvars)] for i in range(n)]
    return dict(n=n, grand=grand, comps=comps, actor=actor, partner=partner, selfs=selfs,
                pers=pers)


def ted2(names, values):
    """A named vector: blocks of ten, a name line after an empty line, a value line."""
    out = []
    for b in range(0, len(values), 10):
        out.append('')
        out.append('   ' + ''.join(f"  {n:>10}" for n in names[b:b + 10]))
        out.append('   ' + ''.join(f"  {fixed(x, 10, 4)}" for x in values[b:b + 10]))
    return out


def summary(groups, nvars, names, title, self_measures, reciprocity=True, pnames=(),
            reverse=None):
    """The report lines from the end of the set-up to the title before the matrices,
    and the pooled t values of the five dyadic kinds."""
    est = [group_estimates(x, nvars, reciprocity) for x in groups]
    g = len(est)
    N = sum(e['n'] for e in est)
    title80 = title.ljust(80)
    out = ['', '', '               END OF INPUT SETUP ', '', '', '', '', '      ' + title80,
           '', '', '', f"     RESULTS FOR THE{g:4d} GROUPS", '', '',
           '      MEANS FOR THE DYADIC VARIABLES']
    dyad_mean = [sum(e['grand'][v] * e['n'] / N for e in est) for v in range(nvars)]
    out += ted2(names, dyad_mean)
    # Pooled components, each group weighted (n - 1)/(N - g), and their t between
    # groups: the pooled value over the standard error of a weighted mean of g values.
    w = [(e['n'] - 1) / (N - g) for e in est]
    pooled = [[sum(wi * e['comps'][v][q] for wi, e in zip(w, est)) for q in range(6)]
              for v in range(nvars)]
    t = [[0.0] * 6 for _ in range(nvars)]
    if g > 1:
        for v in range(nvars):
            for q in range(6):
                mean = pooled[v][q]
                var = sum(wi * e['comps'][v][q] ** 2 for wi, e in zip(w, est)) - mean * mean
                se2 = var / (g - 1)
                t[v][q] = mean / math.sqrt(se2) if se2 >= 1e-6 else 0.0
    one, two = critical(g - 1)
    A = [pooled[v][0] for v in range(nvars)]
    P = [pooled[v][3] for v in range(nvars)]
    AP = [pooled[v][2] for v in range(nvars)]
    R = [pooled[v][4] for v in range(nvars)]
    RR = [pooled[v][5] for v in range(nvars)]
    first = [('*' if t[v][0] >= one else ' ') for v in range(nvars)]
    second = [('*' if t[v][3] >= one else ' ') for v in range(nvars)]
    first_ap = [('*' if abs(t[v][2]) >= two else ' ') for v in range(nvars)]
    second_rr = [('*' if abs(t[v][5]) >= two else ' ') for v in range(nvars)]

    group_self = [[sum(e['selfs'][i][v] for i in range(e['n'])) / e['n'] for v in range(nvars)]
                  for e in est]
    # A variable carries self data when the first group's self mean is not 0.
    # A reversed variable whose self fields were blank holds its limit sum there.
    reverse = reverse or {}
    present = [group_self[0][v] ** 2 >= 0.0001 and
               not (v in reverse and (group_self[0][v] - reverse[v]) ** 2 < 0.0001)
               for v in range(nvars)]
    if self_measures:
        out += ['', '', f"          T-TEST OF THE DIFFERENCE BETWEEN SELF AND DYADIC MEASURES DF={g - 1:5d}",
                '', '     VARIABLE  SELF MEASURE MEAN     DYADIC MEAN     T-TEST']
        self_mean = [sum(gs[v] * e['n'] / N for gs, e in zip(group_self, est)) for v in range(nvars)]
        for v in range(nvars):
            if not present[v]:
                continue
            S, M = self_mean[v], dyad_mean[v]
            # The person-weighted spread over the groups of self mean less dyadic mean.
            diffs = [(gs[v] - e['grand'][v], e['n']) for gs, e in zip(group_self, est)]
            tt = 0.0
            if g > 1:
                wmean = sum(d * n for d, n in diffs) / N
                wvar = sum(n * (d - wmean) ** 2 for d, n in diffs) / N * g / (g - 1)
                tt = wmean / math.sqrt(wvar / g) if wvar >= 1e-4 else 0.0
            mark = '*' if abs(tt) >= two else ' '
            out.append(f"   {names[v]:>10}{'':9}{fixed(S, 10, 4)}{'':6}{fixed(M, 10, 4)} {fixed(tt, 10, 3)}{mark}")
        out += ['', '', '      MEANS FOR THE SELF MEASURES']
        out += ted2(names, self_mean)

    npers = len(pnames)
    if npers:
        out += ['', '', '      MEANS FOR THE PERSONALITY VARIABLES']
        out += ted2(pnames, [sum(sum(e['pers'][i][q] for i in range(e['n'])) / N for e in est)
                             for q in range(npers)])

    out += ['', '            ABSOLUTE VARIANCE PARTITIONING', '',
            '     VARIABLE     ACTOR   PARTNER  RELATIONSHIP ']
    for v in range(nvars):
        out.append(f"   {names[v]:>10}{fixed(A[v], 10, 3)}{fixed(P[v], 10, 3)}{fixed(R[v], 11, 3)}")
    out += ['', '            RELATIVE VARIANCE PARTITIONING', '',
            '     VARIABLE     ACTOR   PARTNER  RELATIONSHIP']
    for v in range(nvars):
        a, p, r = max(A[v], 0), max(P[v], 0), max(R[v], 0)
        s = a + p + r
        sh = [x / s if s else 0.0 for x in (a, p, r)]
        out.append(f"   {names[v]:>10}{fixed(sh[0], 10, 3)}{first[v]} {fixed(sh[1], 8, 3)}{second[v]} "
                   f"{fixed(sh[2], 9, 3)}")
    out += ['', '', '            RELIABILITY OF EFFECT ESTIMATES', '',
            '                  ACTOR       PARTNER']
    gs = N / g
    for v in range(nvars):
        e = R[v] * (gs - 1) / ((gs - 2) * gs) + RR[v] / ((gs - 2) * gs)
        ra = A[v] / (A[v] + e) if A[v] > 1e-5 else 0.0
        rp = P[v] / (P[v] + e) if P[v] > 1e-5 else 0.0
        out.append(f"    {names[v]:>10}{fixed(ra, 9, 3)}   {fixed(rp, 10, 3)}")
    out += [f"         (BASED ON GROUP SIZE OF {fixed(gs, 5, 2)})", '']
    out += ['', '            RECIPROCITY CORRELATIONS', '',
            '     VARIABLE ACTOR-PARTNER RELATIONSHIP']
    for v in range(nvars):
        rap = AP[v] / math.sqrt(A[v] * P[v]) if A[v] > 1e-5 and P[v] > 1e-5 else 0.0
        rrr = RR[v] / R[v] if R[v] > 1e-5 else 0.0
        rap = max(-1.0, min(1.0, rap))
        rrr = max(-1.0, min(1.0, rrr))
        warn = '?' if first_ap[v] != ' ' and (first[v] == ' ' or second[v] == ' ') else ' '
        out.append(f"   {names[v]:>10}{fixed(rap, 10, 3)}{first_ap[v]}{warn}   {fixed(rrr, 8, 3)}"
                   f"{second_rr[v]} ")
    if self_measures:
        d = N - g - 1
        _, twoc = critical(int(d))
        asq = [sum(sum(e['actor'][i][v] ** 2 for i in range(e['n'])) for e in est) / (N - g)
               for v in range(nvars)]
        psq = [sum(sum(e['partner'][i][v] ** 2 for i in range(e['n'])) for e in est) / (N - g)
               for v in range(nvars)]

        def pooled_cov(fn):
            return sum(wi * fn(e, gm) for wi, e, gm in zip(w, est, group_self))

        def ttest(c, va, vb):
            if va <= 1e-5 or vb <= 1e-5:
                return 0.0
            r = c / math.sqrt(va * vb)
            return 0.0 if r * r >= 0.99999 else r * math.sqrt(d / (1 - r * r))

        rows = []
        for v in range(nvars):
            if not present[v]:
                continue
            ss = pooled_cov(lambda e, gm: sum((e['selfs'][i][v] - gm[v]) ** 2
                                              for i in range(e['n'])) / (e['n'] - 1))
            sa = pooled_cov(lambda e, gm: sum(e['selfs'][i][v] * e['actor'][i][v]
                                              for i in range(e['n'])) / (e['n'] - 1))
            sp = pooled_cov(lambda e, gm: sum(e['selfs'][i][v] * e['partner'][i][v]
                                              for i in range(e['n'])) / (e['n'] - 1))
            if ss <= 1e-5:
                continue
            ma = '*' if abs(ttest(sa, ss, asq[v])) >= twoc else ' '
            mp = '*' if abs(ttest(sp, ss, psq[v])) >= twoc else ' '
            ra = max(-1.0, min(1.0, sa / math.sqrt(ss * A[v]))) if A[v] >= 1e-5 else 0.0
            rp = max(-1.0, min(1.0, sp / math.sqrt(ss * P[v]))) if P[v] >= 1e-5 else 0.0
            wa = '?' if ma == '*' and first[v] == ' ' else ' '
            wp = '?' if mp == '*' and second[v] == ' ' else ' '
            rows.append(f"   {names[v]:>10}{fixed(ra, 10, 3)}{ma}{wa}{fixed(rp, 8, 3)}{mp}{wp}")
        if rows:
            out += ['', '               SELF CORRELATIONS', '', '     VARIABLE     ACTOR    PARTNER']
            out += rows
    out += ['', '', '      ' + title80]
    tvalues = [[t[v][q] for q in (0, 3, 2, 4, 5)] for v in range(nvars)]
    return out, tvalues, covariance_t(est, nvars, npers, self_measures, present)


def covariance_t(est, nvars, npers, self_measures, present):
    """t tables of the pooled covariances on N - g - 1 degrees of freedom: II, IA, IP
    (personality rows), SS, SA, SP (self rows), SI (personality rows, self columns)."""
    g = len(est)
    N = sum(e['n'] for e in est)
    d = N - g - 1
    w = [(e['n'] - 1) / (N - g) for e in est]

    def pooled(fn):
        return sum(wi * sum(fn(e, i) for i in range(e['n'])) / (e['n'] - 1)
                   for wi, e in zip(w, est))

    def mean(e, fn):
        return sum(fn(e, i) for i in range(e['n'])) / e['n']

    def ttest(c, va, vb):
        if va <= 1e-5 or vb <= 1e-5:
            return 0.0
        r = c / math.sqrt(va * vb)
        return 0.0 if r * r >= 0.99999 else r * math.sqrt(d / (1 - r * r))

    def pers(p):
        return lambda e, i: e['pers'][i][p] - mean(e, lambda e, j: e['pers'][j][p])

    def self_dev(v):
        return lambda e, i: e['selfs'][i][v] - mean(e, lambda e, j: e['selfs'][j][v])

    avar = [sum(sum(e['actor'][i][v] ** 2 for i in range(e['n'])) for e in est) / (N - g)
            for v in range(nvars)]
    pvar = [sum(sum(e['partner'][i][v] ** 2 for i in range(e['n'])) for e in est) / (N - g)
            for v in range(nvars)]
    II = [[pooled(lambda e, i: pers(p)(e, i) * pers(q)(e, i)) for q in range(npers)]
          for p in range(npers)]
    tables = {}
    tables['II'] = [[ttest(II[p][q], II[p][p], II[q][q]) for q in range(npers)]
                    for p in range(npers)]
    tables['IA'] = [[ttest(pooled(lambda e, i: e['actor'][i][v] * e['pers'][i][p]), II[p][p],
                           avar[v]) for v in range(nvars)] for p in range(npers)]
    tables['IP'] = [[ttest(pooled(lambda e, i: e['partner'][i][v] * e['pers'][i][p]), II[p][p],
                           pvar[v]) for v in range(nvars)] for p in range(npers)]
    if self_measures:
        on = [1.0 if present[v] else 0.0 for v in range(nvars)]
        SS = [[on[k] * on[l] * pooled(lambda e, i: self_dev(k)(e, i) * self_dev(l)(e, i))
               for l in range(nvars)] for k in range(nvars)]
        tables['SS'] = [[ttest(SS[k][l], SS[k][k], SS[l][l]) for l in range(nvars)]
                        for k in range(nvars)]
        tables['SA'] = [[ttest(on[k] * pooled(lambda e, i: e['selfs'][i][k] * e['actor'][i][l]),
                               SS[k][k], avar[l]) for l in range(nvars)] for k in range(nvars)]
        tables['SP'] = [[ttest(on[k] * pooled(lambda e, i: e['selfs'][i][k] * e['partner'][i][l]),
                               SS[k][k], pvar[l]) for l in range(nvars)] for k in range(nvars)]
        tables['SI'] = [[ttest(on[v] * pooled(lambda e, i: self_dev(v)(e, i) * e['pers'][i][p]),
                               II[p][p], SS[v][v]) for v in range(nvars)] for p in range(npers)]
    return tables


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('data')
    ap.add_argument('--sizes', required=True)
    ap.add_argument('--vars', type=int, required=True)
    ap.add_argument('--names', required=True)
    ap.add_argument('--title', default='')
    ap.add_argument('--self', action='store_true')
    ap.add_argument('--tvalues', action='store_true',
                    help='print the pooled t of AA, PP, AP, RR and R\' per variable instead')
    ap.add_argument('--no-reciprocity', action='store_true')
    ap.add_argument('--personality', default='',
                    help='names of the personality variables after the dyadic block')
    ap.add_argument('--reverse', default='',
                    help='reversed variables as NUMBER:LIMITSUM,... (1-based)')
    ap.add_argument('--covariance-t', action='store_true',
                    help='print the t tables of the pooled covariances instead')
    ap.add_argument('--width', type=int, default=3)
    ap.add_argument('--perline', type=int, default=20)
    a = ap.parse_args()
    sizes = [int(s) for s in a.sizes.split(',')]
    pnames = a.personality.split(',') if a.personality else []
    reverse = {int(r.split(':')[0]) - 1: float(r.split(':')[1])
               for r in a.reverse.split(',') if r}
    groups = read_groups(a.data, sizes, a.vars, a.width, a.perline, len(pnames), reverse)
    lines, tvalues, ctables = summary(groups, a.vars, a.names.split(','), a.title, a.self,
                                      not a.no_reciprocity, pnames, reverse)
    if a.covariance_t:
        for name, table in ctables.items():
            print(name)
            for row in table:
                print(' '.join(f"{x:.4f}" for x in row))
    elif a.tvalues:
        for row in tvalues:
            print(' '.join(f"{x:.4f}" for x in row))
    else:
        for line in lines:
            print(line)


if __name__ == '__main__':
    main()

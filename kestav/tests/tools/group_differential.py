#!/usr/bin/env python3
"""Random round-robin studies against exact values derived from the definitions.

Writes studies of one to three groups (the three input patterns, with and
without self measures, personality values in the person record or under their
own format records, drops, reversed variables, reciprocity or not, equal or
unequal sizes, a Dyad file whose first group has blank self records) with their
set and data files, runs kestav on each, checks that it reads every record of
both files once and reaches its end, and checks every group's dyadic, self
and personality means and every line of its variance partitioning block against
values computed with exact fractions from the definitions of the means, the six
mean products and the components (K c = m solved exactly). A
printed value passes when it is the exact value rounded to its decimals; where
the exact value lies within 1e-6 of a rounding tie, either neighbour passes,
since the engine works in single precision.

  group_differential.py KESTAV [FIRST_SEED [LAST_SEED]]

Prints each failing study and exits 1 when there is one.
"""
import os
import random
import re
import subprocess
import sys
import tempfile
from fractions import Fraction as F

from srm_exact import components, effects, means, name_record, problem_record, write_lines

SMALL = F(1, 100000)


def study(seed):
    """A random study: its set and data records and what the engine must find."""
    rnd = random.Random(seed)
    V, G = rnd.randint(1, 3), rnd.randint(1, 3)
    pattern, selfm, recip = rnd.randint(0, 2), rnd.randint(0, 1), rnd.randint(0, 1)
    # Person patterns may carry personality values, in one read or under their own
    # format records; a Dyad file may hold nothing but blanks in its first group's
    # self records, which turns self measures off for the run.
    psignal = rnd.randint(0, 2) if pattern else 0
    Q = rnd.randint(0, 2) if psignal else 0
    frt = rnd.choice([0, 1, 2, 3])
    separate = psignal != 0 and frt in (2, 3)
    blank_self = pattern == 0 and selfm == 1 and rnd.randint(0, 3) == 0
    rev = [rnd.randint(0, 1) for _ in range(V)]
    limit = 8
    smallest = 4 if recip == 0 else 3
    drop, equal = rnd.randint(0, 1), rnd.randint(0, 1)
    if equal:
        sizes = [rnd.randint(smallest + drop, 8)] * G
    else:
        sizes = [rnd.randint(smallest + drop, 8) for _ in range(G)]
    keeps = []
    for full in sizes:
        k = [1] * full
        if drop:
            for i in rnd.sample(range(full), min(rnd.randint(0, 2), full - smallest)):
                k[i] = 0
        keeps.append(k)
    dropped = sum(k.count(0) for k in keeps)
    signal = 1 if dropped else 0
    if not signal:
        keeps = [[1] * s for s in sizes]
    revopt = 1 if any(rev) else 0
    rec = problem_record(sizes[0] if equal else 0, V, G, pattern=pattern, output=1,
                         psignal=psignal, pcount=Q, self=selfm, frt=frt, recip=recip,
                         reverse=revopt, drop=signal, dropped=dropped)
    setf = ["RANDOM STUDY %d" % seed, rec]
    if not equal:
        setf.append("".join("%2d " % s for s in sizes).rstrip())
    setf.append(name_record(["VAR%d" % (v + 1) for v in range(V)]))
    if psignal:
        setf.append(name_record(["PERS%d" % (q + 1) for q in range(Q)]))
    if revopt:
        setf.append("%5d" % limit + "".join(str(r) for r in rev))
    for g, k in enumerate(keeps, 1):
        if g == 1 or frt not in (0, 2):
            setf.append("(%dF3.0)" % (V if pattern == 0 else 20))
            if (g == 1 and frt == 2) or frt == 3:
                setf.append("(20F3.0)")
        if signal:
            setf.append("".join(str(x) for x in k))

    def lines(vals):
        return ["".join("%3d" % x for x in vals[i:i + 20])
                for i in range(0, max(len(vals), 1), 20)]

    data, scores, personality = [], [], []
    for g, full in enumerate(sizes, 1):
        X = [[[rnd.randint(1, 7) for _ in range(full)] for _ in range(full)] for _ in range(V)]
        I = [[rnd.randint(1, 9) for _ in range(Q)] for _ in range(full)]
        if blank_self and g == 1:
            for v in range(V):
                for a in range(full):
                    X[v][a][a] = 0
        scores.append(X)
        personality.append(I)
        for a in range(full):
            if pattern == 0:
                for p in range(full):
                    if p != a or selfm:
                        data.append("".join("%3d" % X[v][a][p] if X[v][a][p] else "   "
                                            for v in range(V)))
                continue
            vals = [0] * (V * full)
            for p in range(full):
                for v in range(V):
                    if p != a or selfm:
                        vals[V * p + v if pattern == 1 else full * v + p] = X[v][a][p]
            if not separate:
                data += lines(I[a] + vals if psignal == 1 else vals + I[a])
            elif psignal == 1:
                data += lines(I[a]) + lines(vals)
            else:
                data += lines(vals) + lines(I[a])
    return dict(V=V, Q=Q, selfm=0 if blank_self else selfm, recip=recip, rev=rev,
                limit=limit, keeps=keeps, pattern=pattern, scores=scores,
                personality=personality, setf=setf, data=data)


def expected(s):
    """Per group: the blocks of exact values the report must show."""
    V = s['V']
    groups = []
    for keep, raw, pers in zip(s['keeps'], s['scores'], s['personality']):
        idx = [i for i, k in enumerate(keep) if k == 1]
        n = len(idx)
        X = [[[F(raw[v][a][p]) for p in idx] for a in idx] for v in range(V)]
        for v in range(V):
            for i in range(n):
                if not s['selfm']:
                    X[v][i][i] = F(0)
            if s['rev'][v]:
                X[v] = [[s['limit'] - x for x in row] for row in X[v]]
        R, C, M = map(list, zip(*[means(X[k]) for k in range(V)]))
        S = [sum(X[k][i][i] for i in range(n)) / n for k in range(V)]
        blocks = {'MEANS FOR THE DYADIC VARIABLES': [M]}
        if s['selfm']:
            blocks['MEANS FOR THE SELF MEASURES'] = [S]
        if s['Q']:
            blocks['MEANS FOR THE PERSONALITY VARIABLES'] = [
                [sum(F(pers[i][q]) for i in idx) / n for q in range(s['Q'])]]
        absolute, relative, reliability, reciprocity, selfc = [], [], [], [], []
        for k in range(V):
            c = components(X[k], X[k], s['recip'] != 1)
            A, P, RR, AP, RP = c[0], c[3], c[4], c[2], c[5]
            absolute.append([A, P, RR])
            shares = [max(x, 0) for x in (A, P, RR)]
            total = sum(shares)
            relative.append([x / total if total else F(0) for x in shares])
            err = RR * (n - 1) / ((n - 2) * n) + RP / ((n - 2) * n)
            reliability.append([x / (x + err) if x > SMALL and x + err != 0 else F(0)
                                for x in (A, P)])
            rap = AP / (A * P) ** 0.5 if A > SMALL and P > SMALL else 0
            rrr = RP / RR if RR > SMALL else F(0)
            reciprocity.append([max(-1, min(1, float(rap))), max(-1, min(1, rrr))])
            if s['selfm']:
                SS = sum((X[k][i][i] - S[k])**2 for i in range(n)) / (n - 1)
                actor, partner = effects(R[k], C[k], M[k])
                SA = sum(X[k][i][i] * actor[i] for i in range(n)) / (n - 1)
                SP = sum(X[k][i][i] * partner[i] for i in range(n)) / (n - 1)
                if SS > SMALL:
                    ra = float(SA) / (float(SS) * float(A)) ** 0.5 if A >= SMALL else 0
                    rp = float(SP) / (float(SS) * float(P)) ** 0.5 if P >= SMALL else 0
                    selfc.append([max(-1, min(1, ra)), max(-1, min(1, rp))])
        blocks['ABSOLUTE VARIANCE PARTITIONING'] = absolute
        blocks['RELATIVE VARIANCE PARTITIONING'] = relative
        blocks['RELIABILITY OF EFFECT ESTIMATES'] = reliability
        blocks['RECIPROCITY CORRELATIONS'] = reciprocity
        if selfc:
            blocks['SELF CORRELATIONS'] = selfc
        groups.append(blocks)
    return groups


def printed_blocks(lines):
    """The numbers of each block of a group section, one list per row line."""
    blocks, name = {}, None
    for line in lines:
        text = line.strip()
        if text in ('MEANS FOR THE DYADIC VARIABLES', 'MEANS FOR THE SELF MEASURES',
                    'MEANS FOR THE PERSONALITY VARIABLES',
                    'ABSOLUTE VARIANCE PARTITIONING', 'RELATIVE VARIANCE PARTITIONING',
                    'RELIABILITY OF EFFECT ESTIMATES', 'RECIPROCITY CORRELATIONS',
                    'SELF CORRELATIONS'):
            name = text
            blocks[name] = []
        elif name and re.search(r'-?\d+\.\d+', line) and 'BASED ON' not in line:
            blocks[name].append(re.findall(r'-?\d+\.\d+', line))
        elif name and not text and blocks[name]:
            name = None
    return blocks


def agrees(printed, exact):
    decimals = len(printed.split('.')[1])
    unit = F(1, 10**decimals)
    value = F(printed)
    exact = F(exact)
    if abs(value - exact) <= unit / 2:
        return True
    # Near a rounding tie the single-precision value may fall on either side.
    return abs(abs(value - exact) - unit / 2) < F(1, 10**6)


def check(kestav, seed, workdir):
    s = study(seed)
    d = os.path.join(workdir, str(seed))
    os.makedirs(d, exist_ok=True)
    write_lines(os.path.join(d, 's.set'), s['setf'])
    write_lines(os.path.join(d, 's.dat'), s['data'])
    with open(os.path.join(d, 'QJ.IST'), 'w') as f:
        f.write('s.set\ns.dat\ns.out\n')
    rc = subprocess.run([kestav], cwd=d, capture_output=True).returncode
    if rc != 0:
        return ['exit status %d' % rc]
    with open(os.path.join(d, 's.out'), newline='') as f:
        out = f.read().split('\r\n')
    sections, current = [], None
    for line in out:
        if 'GROUP BEING PROCESSED:' in line:
            current = []
            sections.append(current)
        elif 'END OF INPUT SETUP' in line and len(s['keeps']) > 1:
            current = None  # one group: its results stand in the summary
        elif current is not None:
            current.append(line)
    faults = []
    # Every record is read, and none twice: no warning of records left over.
    if any('STILL REMAIN' in line for line in out):
        faults.append('records left over')
    if not any('END OF PROCESSING FOR' in line for line in out):
        faults.append('no end of processing line')
    if len(sections) != len(s['keeps']):
        faults.append('%d groups processed' % len(sections))
    for g, (want, lines) in enumerate(zip(expected(s), sections), 1):
        got = printed_blocks(lines)
        for block in got:
            if block not in want:
                faults.append('group %d: %s printed' % (g, block))
        for block, rows in want.items():
            if len(got.get(block, [])) != len(rows):
                faults.append('group %d %s: %d rows, expected %d'
                              % (g, block, len(got.get(block, [])), len(rows)))
                continue
            for row, (p, e) in enumerate(zip(got[block], rows), 1):
                if len(p) != len(e) or not all(agrees(x, y) for x, y in zip(p, e)):
                    faults.append('group %d %s row %d: %s, exact %s'
                                  % (g, block, row, p, [round(float(y), 5) for y in e]))
    return faults


def main():
    kestav = os.path.abspath(sys.argv[1])
    first = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    last = int(sys.argv[3]) if len(sys.argv) > 3 else first + 100
    failing = 0
    with tempfile.TemporaryDirectory() as workdir:
        for seed in range(first, last):
            faults = check(kestav, seed, workdir)
            if faults:
                failing += 1
                print('study %d:' % seed)
                for fault in faults:
                    print('   ' + fault)
    print('%d of %d studies disagree' % (failing, last - first))
    return 1 if failing else 0


if __name__ == '__main__':
    sys.exit(main())

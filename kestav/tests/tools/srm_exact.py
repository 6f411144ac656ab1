"""Shared pieces of the round-robin reference tools.

Reading a round-robin data file laid out person by person; the row, column and
grand means of a group, its six mean products and the variance components that
solve the moment equations K c = m; the actor and partner effects; the problem,
name and integer records of the set and data files, and numbers in a report
field. The arithmetic follows its data: int or float scores are worked in double
precision (K c = m by elimination with partial pivoting), Fraction scores exactly.
Standard library only.
"""
from fractions import Fraction


def read_groups(path, sizes, nvars, width, perline, npers=0, reverse=None):
    """Per group, per person: [scores by partner and variable], [personality values].
    Each person's values are the dyadic block (for every partner, the person itself
    included, variables 1..nvars) and then npers personality values, in fields of
    `width` columns, `perline` to a line; a blank field reads 0. The personality
    values follow the dyadic block; reversed variables (index: limit sum) are
    mirrored, self measures included."""
    reverse = reverse or {}
    with open(path) as f:
        lines = [l.rstrip('\r\n') for l in f]
    pos = 0
    groups = []
    for n in sizes:
        persons = []
        for _ in range(n):
            need = n * nvars + npers
            values = []
            while len(values) < need:
                line = lines[pos].ljust(width * perline)
                pos += 1
                take = min(perline, need - len(values))
                for q in range(take):
                    field = line[q * width:(q + 1) * width].strip()
                    values.append(float(field) if field else 0.0)
            scores = [[values[p * nvars + v] for v in range(nvars)] for p in range(n)]
            for v, limit in reverse.items():
                for p in range(n):
                    scores[p][v] = limit - scores[p][v]
            persons.append((scores, values[n * nvars:]))
        groups.append(persons)
    return groups


def by_variable(persons, nvars):
    """X[v][i][j], actor i's score for partner j, from the persons read by read_groups."""
    return [[[scores[j][v] for j in range(len(persons))] for scores, _ in persons]
            for v in range(nvars)]


def means(X):
    """Row means R (actors), column means C (partners) and grand mean M of one
    variable, X[i][j] actor i's score for partner j; the diagonal is left out."""
    n = len(X)
    R = [sum(X[i][j] for j in range(n) if j != i) / (n - 1) for i in range(n)]
    C = [sum(X[i][j] for i in range(n) if i != j) / (n - 1) for j in range(n)]
    M = sum(X[i][j] for i in range(n) for j in range(n) if i != j) / (n * (n - 1))
    return R, C, M


def products(Xk, Xl):
    """The six mean products m1..m6 of variables k and l of one group: row by row,
    row by column, column by row, column by column, and the dyadic deviations of
    the same and of the reversed dyad."""
    n = len(Xk)
    Rk, Ck, Mk = means(Xk)
    Rl, Cl, Ml = means(Xl)
    pairs = [(i, j) for i in range(n) for j in range(n) if i != j]
    return [
        sum((Rk[i] - Mk) * (Rl[i] - Ml) for i in range(n)) / (n - 1),
        sum((Rk[i] - Mk) * (Cl[i] - Ml) for i in range(n)) / (n - 1),
        sum((Ck[i] - Mk) * (Rl[i] - Ml) for i in range(n)) / (n - 1),
        sum((Ck[i] - Mk) * (Cl[i] - Ml) for i in range(n)) / (n - 1),
        sum((Xk[i][j] - Mk) * (Xl[i][j] - Ml) for i, j in pairs) / (n * (n - 1) - 1),
        sum((Xk[i][j] - Mk) * (Xl[j][i] - Ml) for i, j in pairs) / (n * (n - 1) - 1),
    ]


def coefficients(n, reciprocity=True, exact=False):
    """Expected mean products m1..m6 as multiples of the components c1..c6 in a
    group of n; without reciprocity the sixth column of rows 1-5 is 0."""
    a = Fraction(n - 1) if exact else n - 1.0
    b = a * n - 1
    k = [[1, -1 / a, -1 / a, 1 / a**2, 1 / a, -1 / a**2],
         [-1 / a, 1, 1 / a**2, -1 / a, -1 / a**2, 1 / a],
         [-1 / a, 1 / a**2, 1, -1 / a, -1 / a**2, 1 / a],
         [1 / a**2, -1 / a, -1 / a, 1, 1 / a, -1 / a**2],
         [a**2 / b, -a / b, -a / b, a**2 / b, 1, -1 / b],
         [-a / b, a**2 / b, a**2 / b, -a / b, -1 / b, 1]]
    number = Fraction if exact else float
    k = [[number(x) for x in row] for row in k]
    if not reciprocity:
        for r in range(5):
            k[r][5] = number(0)
    return k


def solve(a, b):
    """Gaussian elimination with partial pivoting, in double precision."""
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


def solve_exact(a, b):
    """Gauss-Jordan elimination in exact fractions."""
    A = [row[:] + [b[i]] for i, row in enumerate(a)]
    size = len(A)
    for c in range(size):
        p = next(r for r in range(c, size) if A[r][c] != 0)
        A[c], A[p] = A[p], A[c]
        for r in range(size):
            if r != c and A[r][c] != 0:
                f = A[r][c] / A[c][c]
                A[r] = [x - f * y for x, y in zip(A[r], A[c])]
    return [A[i][size] / A[i][i] for i in range(size)]


def components(Xk, Xl, reciprocity=True):
    """c1..c6 of variables k and l of one group (actor, actor-partner, partner-actor,
    partner, relationship, reciprocity); c6 is 0 without reciprocity. Exact when the
    scores are Fractions."""
    m = products(Xk, Xl)
    exact = isinstance(m[0], Fraction)
    K = coefficients(len(Xk), reciprocity, exact)
    c = solve_exact(K, m) if exact else solve(K, m)
    if not reciprocity:
        c[5] = Fraction(0) if exact else 0.0
    return c


def effects(R, C, M):
    """Actor and partner effects of each person (deviations from the group mean)
    from the row and column means and the grand mean of one variable."""
    n = len(R)
    if isinstance(M, Fraction):
        k1 = Fraction((n - 1) ** 2, n * (n - 2))
        k2 = Fraction(n - 1, n * (n - 2))
        k3 = Fraction(n - 1, n - 2)
    else:
        k1 = (n - 1) ** 2 / (n * (n - 2))
        k2 = (n - 1) / (n * (n - 2))
        k3 = (n - 1) / (n - 2)
    actor = [k1 * R[i] + k2 * C[i] - k3 * M for i in range(n)]
    partner = [k1 * C[i] + k2 * R[i] - k3 * M for i in range(n)]
    return actor, partner


def fixed(x, w, d):
    """x in a field of w columns with d decimals; asterisks when it does not fit."""
    s = f"{float(x):{w}.{d}f}"
    return s if len(s) <= w else '*' * w


def problem_record(size, nvars, groups, jack=0, pattern=0, output=1, psignal=0, pcount=0,
                   self=1, technical=0, frt=0, more=0, constructs=0, ap=0, inter=0, recip=0,
                   reverse=0, drop=0, dropped=0):
    """The problem record (2I2,I3,4I1,I2,4I1,I2,5I1,I3): group size, dyadic variables,
    groups, jackknife, input pattern, output option, personality signal and count,
    self measures, technical option, format record type, additional format records,
    constructs, actor-partner option, interaction option, reciprocity option, reverse
    option, drop signal, dropped persons."""
    fields = [(size, 2), (nvars, 2), (groups, 3), (jack, 1), (pattern, 1), (output, 1),
              (psignal, 1), (pcount, 2), (self, 1), (technical, 1), (frt, 1), (more, 1),
              (constructs, 2), (ap, 1), (inter, 1), (recip, 1), (reverse, 1), (drop, 1),
              (dropped, 3)]
    return "".join(str(v).rjust(w) for v, w in fields)


def name_record(names):
    """A variable names record: each name right-aligned in ten columns."""
    return "".join(n.rjust(10) for n in names)


def int_fields(values, width=3):
    """Integers in fields of `width` columns."""
    return "".join(f"{v:{width}d}" for v in values)


def write_lines(path, lines):
    """Writes the lines, each ended by a newline."""
    with open(path, "w") as out:
        out.write("".join(line + "\n" for line in lines))

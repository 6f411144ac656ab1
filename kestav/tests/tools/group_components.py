#!/usr/bin/env python3
"""Exact rational values of a round-robin group's six variance components.

Computes, from their definitions and with exact fractions, the row, column and
grand means, the six mean products of each pair of variables, and the
components c = K^-1 m, where K is the 6 x 6 coefficient matrix (with the sixth
column left out of rows 1-5 when no reciprocity is assumed). The values are
printed for the unit test of the group estimation, which holds them as its
expected values.
"""
from fractions import Fraction as F

from srm_exact import components, effects, means

# Scores of a group of 4, two variables: X[v][i][j] is actor i's score for
# partner j; the diagonal holds self measures, which the components ignore.
X = [
    [[5, 3, 4, 6], [2, 4, 1, 3], [7, 6, 3, 5], [4, 2, 5, 1]],
    [[2, 1, 3, 2], [4, 2, 2, 5], [1, 3, 6, 2], [3, 4, 1, 5]],
]
X = [[[F(x) for x in row] for row in v] for v in X]

for recip in (0, 1):
    for k in range(2):
        for l in range(k + 1):
            c = components(X[k], X[l], recip != 1)
            print(f"recip {recip} pair ({k + 1},{l + 1}):",
                  ", ".join(str(x) for x in c))

# Actor and partner effects of variable 1.
actor, partner = effects(*means(X[0]))
print("actor effects v1:", ", ".join(f"{float(x):.9g}" for x in actor))
print("partner effects v1:", ", ".join(f"{float(x):.9g}" for x in partner))

#!/usr/bin/env python3
"""Remakes study.dat, the example study's data, from a social relations model.

Three student project teams of 5, 6 and 5 rate every team mate, and themselves,
on LIKING, TRUST and DISTANCE (1 to 7). Each rating is the sum of the team's
mean, the rater's actor effect, the ratee's partner effect and a relationship
effect, rounded and clipped to 1..7:

  - actor and partner effects of the three variables share a general factor
    (a person who likes others also trusts them and feels close to them), and a
    person's actor and partner effects go together somewhat;
  - the relationship effects of i with j and of j with i are correlated
    (dyadic reciprocity), and so are those of the three variables in a dyad;
  - closeness (8 minus DISTANCE, the way the set file reverses it) is modelled
    like the other two, and the data file holds DISTANCE;
  - self ratings follow the person's actor effects, a little higher than the
    ratings given to others;
  - EXTRAVERT and AGREEABLE are scale sums of ten items scored 1 to 5 (10..50):
    extraverts are liked and sought out (partner effects), agreeable persons
    rate others kindly (actor effects).

The seed is fixed, so the file comes out the same on every run. Teams this small
scatter widely around the model; the seed was picked for a draw whose estimates
stand near the model's values, as a reader of the example would expect:

  python3 make_study.py            # writes study.dat beside this script
  python3 make_study.py -o FILE    # writes FILE instead
"""
import argparse
import math
import os
import random

SEED = 6000
SIZES = (5, 6, 5)
NAMES = ("LIKING", "TRUST", "CLOSENESS")

MEAN = (4.7, 4.5, 4.2)          # population means on the 1..7 scale
ACTOR_SD = (0.60, 0.60, 0.65)
PARTNER_SD = (0.75, 0.60, 0.65)
RELATIONSHIP_SD = (0.95, 0.90, 0.90)
TEAM_SD = 0.20                  # teams differ a little in their mean level

GENERAL = 0.6                   # loading of each variable's effects on the general factor
ACTOR_PARTNER = 0.40            # correlation of a person's actor and partner factors
DYADIC = (0.50, 0.45, 0.50)     # reciprocity of each variable's own relationship effects
DYADIC_COMMON = 0.50            # reciprocity of the dyad's common relationship effect
ACROSS = 0.5                    # correlation of a dyad's relationship effects across variables

SELF_LIFT = 0.4                 # self ratings stand this much above the ratings of others
SELF_ACTOR = 0.9                # weight of the actor effect in the self rating
SELF_SD = 0.7

PERSONALITY_MEAN = (32.0, 35.0)
PERSONALITY_SD = (6.0, 5.0)


def correlated_pair(rng, rho):
    """Two standard normal values with correlation rho."""
    x = rng.gauss(0.0, 1.0)
    y = rho * x + math.sqrt(1.0 - rho * rho) * rng.gauss(0.0, 1.0)
    return x, y


def rating(value):
    """A value rounded to the nearest point of the 1..7 scale."""
    return min(7, max(1, int(math.floor(value + 0.5))))


def scale_sum(value):
    """A value rounded to a possible sum of ten items scored 1..5."""
    return min(50, max(10, int(math.floor(value + 0.5))))


def make_team(rng, n):
    """Returns the team's data lines, one per person."""
    team = [m + rng.gauss(0.0, TEAM_SD) for m in MEAN]
    # standardised personality; agreeableness correlates .2 with extraversion
    extravert = [rng.gauss(0.0, 1.0) for _ in range(n)]
    agreeable = [0.2 * e + math.sqrt(1 - 0.04) * rng.gauss(0.0, 1.0) for e in extravert]

    actor, partner = [], []
    for i in range(n):
        ga, gp = correlated_pair(rng, ACTOR_PARTNER)
        # agreeableness loads .5 on the general actor factor and extraversion .6 on
        # the general partner factor; both factors stay of unit variance
        ga = 0.5 * agreeable[i] + math.sqrt(1 - 0.25) * ga
        gp = 0.6 * extravert[i] + math.sqrt(1 - 0.36) * gp
        a, p = [], []
        for k in range(len(NAMES)):
            ua, up = correlated_pair(rng, ACTOR_PARTNER)
            rest = math.sqrt(1 - GENERAL * GENERAL)
            a.append(ACTOR_SD[k] * (GENERAL * ga + rest * ua))
            p.append(PARTNER_SD[k] * (GENERAL * gp + rest * up))
        actor.append(a)
        partner.append(p)

    # relationship effects, drawn per dyad: a common part across the variables
    # plus a variable's own part, each reciprocated within the dyad
    rel = [[[0.0] * len(NAMES) for _ in range(n)] for _ in range(n)]
    for i in range(n):
        for j in range(i + 1, n):
            ci, cj = correlated_pair(rng, DYADIC_COMMON)
            for k in range(len(NAMES)):
                oi, oj = correlated_pair(rng, DYADIC[k])
                w = math.sqrt(ACROSS)
                rest = math.sqrt(1 - ACROSS)
                rel[i][j][k] = RELATIONSHIP_SD[k] * (w * ci + rest * oi)
                rel[j][i][k] = RELATIONSHIP_SD[k] * (w * cj + rest * oj)

    lines = []
    for i in range(n):
        values = []
        for j in range(n):
            for k in range(len(NAMES)):
                if i == j:
                    score = team[k] + SELF_LIFT + SELF_ACTOR * actor[i][k] + rng.gauss(0.0, SELF_SD)
                else:
                    score = team[k] + actor[i][k] + partner[j][k] + rel[i][j][k]
                score = rating(score)
                if NAMES[k] == "CLOSENESS":
                    score = 8 - score  # the file holds DISTANCE
                values.append(score)
        values.append(scale_sum(PERSONALITY_MEAN[0] + PERSONALITY_SD[0] * extravert[i]))
        values.append(scale_sum(PERSONALITY_MEAN[1] + PERSONALITY_SD[1] * agreeable[i]))
        lines.append("".join("%3d" % v for v in values))
    return lines


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("-o", "--output", default=os.path.join(here, "study.dat"))
    args = parser.parse_args()
    rng = random.Random(SEED)
    lines = []
    for n in SIZES:
        lines.extend(make_team(rng, n))
    with open(args.output, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


if __name__ == "__main__":
    main()

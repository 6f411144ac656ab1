// The construct pair tables: how many pairs of indicator variables each pooled
// construct (co)variance is divided by, stable pairs and pairs with correlated
// errors apart.
#pragma once

#include "numeric/table.h"

namespace engine {

using ConstructVec = numeric::Vec<int, 20>;
using ConstructPairs = numeric::Mat<int, 20, 20>;

// Counts the indicators of constructs 1..constructs among variables 1..variables;
// a variable whose construct number lies outside 1..constructs counts nowhere.
// Returns false when there is such a variable.
bool countIndicators(int variables, int constructs, const ConstructVec& constructNumber,
                     ConstructVec& indicatorCount);

// Fills the stable and unstable pair counts from the indicator counts, then moves
// one pair from stable to unstable for every ordered pair of variables of two
// different constructs, both with at least two indicators, that share a correlated
// indicator number. Returns 1 when constructs of their own share correlated
// errors (an unstable count off the diagonal), else 0.
int buildConstructPairs(int variables, int constructs, const ConstructVec& constructNumber,
                        const ConstructVec& correlatedIndicatorNumber,
                        const ConstructVec& indicatorCount, ConstructPairs& stable,
                        ConstructPairs& unstable);

}  // namespace engine

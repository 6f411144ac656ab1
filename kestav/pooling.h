// Pooling over the groups after the last one: the dropped-person check, the
// pooled diagonals, the tests of the pooled variance components (between groups
// or by jackknife) and of the pooled covariances of self measures and
// personality variables.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Between-group t of the pooled estimate M: S := (S / W - M M X) / D, the squared
// standard error, kept in S; the result M / sqrt(S), or 0 when S is below 1e-6.
float GDP(float M, float& S, float D, float W, float X);

// Jackknife t of the pooled estimate A with the jackknife sum V: A F / sqrt(V), or 0
// when V is below 1e-5.
float GAG(float A, float V, float F);

// Turns the accumulators into pooled results in place: after it the TestSums
// hold t values, PooledT the t tables of kinds 6-12, the effect squares the
// pooled effect variances, and PooledTestDF the test degrees of freedom. A total
// of dropped persons that differs from the problem record's ends the run.
void poolGroups(const Problem& problem, Units& units, PooledTables& pooled);

}  // namespace kestav

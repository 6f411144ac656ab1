// The summary report after the pooling: the pooled means, the t test of self
// against dyadic measures, the significance marks and the pooled variance
// partitioning.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Mean of the self measures against the mean of the dyadic ratings over the
// groups: t of their difference from its spread over g groups; 0 for one group
// or a spread below 0.0001.
float selfDyadicT(float selfMean, float dyadicMean, float squares, float N, float g);

// Sets FirstMarks and SecondMarks from the pooled t values: variances one-tailed
// and covariances two-tailed on the test degrees of freedom, self covariances
// two-tailed on N - g - 1.
void summaryMarks(const Problem& problem, PooledTables& pooled);

// Writes the summary up to the title before the pooled matrices. False with
// OutputOption 4, which ends the report after "END OF INPUT SETUP"; true when the
// summary pass of the matrix reports is to follow.
bool writeSummary(const Problem& problem, Units& units, PooledTables& pooled);

}  // namespace kestav

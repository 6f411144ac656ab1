// The variance partitioning of the constructs: the stable and unstable shares of
// each construct's variance, the partitioning of each part, and the reciprocity
// and self correlations of the constructs, from the construct diagonals that the
// matrix kinds of the pass have kept.
#pragma once

#include "durmel/block_run.h"
#include "durmel/matrix_reports.h"

namespace durmel {

// Writes the construct partitioning (matrix kind 14); nothing with OutputOption 4.
void constructPartitioning(MatrixReports& reports);

// Forms the construct diagonals of the summary's pooled matrices, as their matrix
// reports would, without giving anything out: the partitioning of the summary then
// rests on the pooled values also where no construct matrix was reported (one
// dyadic variable, univariate output).
void keepSummaryConstructDiagonals(BlockRun& run);

}  // namespace durmel

// The block summary after the last group: pooled means, the tests over groups,
// the variance partitioning and matrices of each direction, the reciprocity and
// self correlations, and the final lines.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// Pools the groups and writes the summary, ending with the final lines.
void writeSummary(BlockRun& run);
// The pooled dyadic means, per direction in an asymmetric block.
void summaryDyadicMeans(BlockRun& run);
// The summary matrices of direction 1 through DROCO, with their headings.
void summaryDirection1Matrices(BlockRun& run);
// The summary matrices of direction 2 of an asymmetric block.
void summaryDirection2Matrices(BlockRun& run);
// The actor-partner and relationship covariance matrices of the summary.
void summaryCovarianceMatrices(BlockRun& run);
// The title line and the end-of-processing line.
void finalLines(BlockRun& run);

}  // namespace durmel

// The tests over groups of the block summary and the completion of its matrices.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// Replaces the test sums of every component mean by its t over groups.
void testComponentMeans(BlockRun& run);
// Mirrors the lower triangle of the symmetric component means and t tables.
void mirrorComponentMeans(BlockRun& run);
// Pools the two subgroups' self matrices of a symmetric block into subgroup 1.
void poolSymmetricSelfMatrices(BlockRun& run);
// Positions 1-20 of the summary vectors, from direction 1 and subgroup 1.
void takeDirection1Vectors(BlockRun& run);
// Positions 21-40 of the summary vectors, from direction 2 and subgroup 2.
void takeDirection2Vectors(BlockRun& run);
// The significance marks of one direction's variances and covariances.
void markDirection(BlockRun& run, int direction, float oneTailed, float twoTailed);

}  // namespace durmel

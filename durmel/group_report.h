// The group's share of the block report: its dyadic means, its variance
// partitioning per direction and its matrix sequence.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// The group's dyadic means, per direction where the design has two.
void groupMeansReport(BlockRun& run);
// The group's variance partitioning and matrices, as the output option asks.
void groupReport(BlockRun& run);
// The group matrices through DROCO, with their headings unless `headings` is false.
void groupMatrixSequence(BlockRun& run, bool headings);

}  // namespace durmel

// The estimation and report of one block group, after its data are read.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// Estimates the current group, adds it to the summary accumulators and writes its
// report sections and result records in their fixed order.
void estimateGroup(BlockRun& run);

}  // namespace durmel

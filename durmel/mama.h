// The block problem's run: its constants, the group loop, the pooling and the summary.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// Builds the problem's constants, runs the groups, pools them and writes the summary.
void MAMA(Problem& problem, Units& units);

// The same over a run the caller holds, so that it can look at the constants, the
// last group's tables and the summary accumulators afterwards.
void MAMA(BlockRun& run);

}  // namespace durmel

// The block problem's constants, the group loop and the summary.
#pragma once

#include "durmel/block_run.h"
#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Builds the problem's constants, runs the groups, pools them and writes the summary.
void MAMA(Problem& problem, Units& units);

// The same over a run the caller holds, so that it can look at the tables afterwards.
void MAMA(BlockRun& run);

}  // namespace durmel

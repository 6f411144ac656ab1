// The block problem's constants, the group loop and the summary.
#pragma once

#include "durmel/group_loop.h"
#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Builds the problem's constants, runs the groups, pools them and writes the summary.
void MAMA(Problem& problem, Units& units);

// The same over tables the caller holds.
void MAMA(Problem& problem, Units& units, BlockTables& tables);

}  // namespace durmel

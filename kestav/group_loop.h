// The group loop over tables the caller holds, so that a caller can look at the
// problem accumulators and the last group's tables after the run.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Everything the group loop reads and fills besides the problem.
struct RoundRobinTables {
  GroupSetup setup;
  GroupTables group;
  PooledTables pooled;
};

// Processes the groups one by one into `tables`, pools them and writes the summary.
void MAMA(Problem& problem, Units& units, RoundRobinTables& tables);

}  // namespace kestav

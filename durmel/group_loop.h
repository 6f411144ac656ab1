// The block group loop over tables the caller holds, so that a caller can look at
// the constants, the last group's tables and the summary accumulators after a run.
#pragma once

#include "durmel/constants.h"
#include "durmel/group_setup.h"
#include "durmel/group_tables.h"
#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Everything the group loop reads and fills besides the problem.
struct BlockTables {
  Constants constants;
  GroupSetup setup;
  GroupTables group;
  SummaryTables summary;
};

// Processes groups GroupCounter..GroupCount: set-up records, data, drops,
// estimation and group reports.
void GPIN(Problem& problem, Units& units, BlockTables& tables);

}  // namespace durmel

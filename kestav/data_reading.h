// Reading one round-robin group from the data file: drops, renumbering, reverse
// scoring, the row, column and grand means, and the group's first report lines.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Reads the current group's data and writes its heading, means and tables.
void BABY(Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group,
          PooledTables& pooled);

// The construct means of a vector of variable means: per construct the sum of
// its variables' means, each divided by its indicator count.
void constructMeans(const Problem& problem, const Vector20& means, Vector20& result);

}  // namespace kestav

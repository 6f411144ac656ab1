// The set-up records that hold for the whole problem: group sizes, variable
// names, constructs with their correlated indicators, and reversed variables.
#pragma once

#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Reads, echoes and checks the set-up records after the problem record.
void readSetupRecords(Problem& problem, Units& units);

// Counts the indicators of each construct and builds the stable and unstable pair
// tables and CorrelatedErrorsPresent from ConstructNumber and
// CorrelatedIndicatorNumber; writes the construct echo and its messages. Returns
// true when the records are in error.
bool buildConstructTables(Problem& problem, records::RecordWriter& out);

}  // namespace kestav

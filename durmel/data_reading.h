// Reading one block group from the data file in its input pattern: rows in the
// row order, values by the column orders, the second format text for subgroup 2's
// person records, reverse scoring on storing; then the drops and renumbering.
#pragma once

#include "durmel/constants.h"
#include "durmel/group_setup.h"
#include "durmel/group_tables.h"
#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Reads the current group's rows into the score tables.
void readGroupData(const Problem& problem, Units& units, const Constants& constants,
                   const GroupSetup& setup, GroupTables& group, int g);

// Drops the persons whose KeepFlag is not 1, renumbers the others (subgroup 1
// first) and rebuilds the constants and Cinv for the reduced sizes.
void dropPersons(Problem& problem, Units& units, Constants& constants, const GroupSetup& setup,
                 GroupTables& group);

}  // namespace durmel

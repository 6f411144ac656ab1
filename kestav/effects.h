// Actor and partner effects of the persons of a group.
#pragma once

#include "kestav/group_tables.h"
#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Estimates the group's actor and partner effects and adds their squares to the
// problem sums.
void ESSE(const Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group,
          PooledTables& pooled);

}  // namespace kestav

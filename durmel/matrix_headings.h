// The headings of the dyadic matrices, shared by the group reports and the
// summary: each kind's heading and the subgroup-name lines that say whose
// effects it holds.
#pragma once

#include "durmel/problem.h"
#include "records/records.h"

namespace durmel {

// The heading of matrix kind KIND (1 AA, 2 PP, 3 AP, 4 RR, 5 R') of DIRECTION (0
// direction 1 or pooled, 1 direction 2), with the subgroup names the design shows.
void dyadicMatrixHeading(records::RecordWriter& out, const Problem& p, int kind, int direction);

}  // namespace durmel

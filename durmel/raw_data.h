// The raw data print: a group's cross scores, one table per subgroup and variable.
#pragma once

#include "durmel/group_tables.h"
#include "records/records.h"
#include "records/text.h"

namespace durmel {

// Prints the group's cross scores: subgroup 1's raters, then (unless a half
// block) subgroup 2's, each entry under the partner numbers.
void PRRD(records::RecordWriter& out, const CrossScoreTable& scores, int nd, int N1, int N2,
          int DesignType, const records::Name* names);

}  // namespace durmel

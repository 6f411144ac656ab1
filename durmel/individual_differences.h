// A block group's records of the individual differences file.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// Writes per person (subgroup 1 first) its A records (RowMeans), then its P
// (ColumnMeans), S (SelfScores) and I (PersonalityScores) records; in a half block
// subgroup 1 has A records only and subgroup 2 none. The records carry the group
// counter; S records only while the run has self measures.
void PRDAT(BlockRun& run);

}  // namespace durmel

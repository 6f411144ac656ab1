// A block group's records of the individual differences file.
#pragma once

#include "durmel/group_tables.h"
#include "durmel/problem.h"
#include "records/records.h"

namespace durmel {

// Writes per person (subgroup 1 first) its A records (RowMeans), then its P
// (ColumnMeans), S (SelfScores) and I (PersonalityScores) records; in a half block
// subgroup 1 has A records only and subgroup 2 none. SelfMeasureOption as the run
// holds it now.
void PRDAT(const Problem& problem, const GroupTables& group, int groupNumber,
           numeric::RecordWriter& file);

}  // namespace durmel

// The matrix kinds of a group or of the summary with their construct matrices,
// and the construct means. The group report and the summary call these at their
// fixed points.
#pragma once

#include "durmel/block_run.h"
#include "records/text.h"

namespace durmel {

// One matrix kind: its variable-level report and its construct matrices. The
// direction is 0 (direction 1, subgroup 1) or 1 (direction 2, subgroup 2).
void DROCO(BlockRun& run, const Matrix20& M, const Vector40& columnVariances,
           const Vector40& rowVariances, const Matrix20& T, const numeric::Name* columnNames,
           const numeric::Name* rowNames, int C, int Rn, int DF, int kind, int direction);

// The construct means of the group, reported or written as means records.
void groupConstructMeans(BlockRun& run);
// The construct means of the summary.
void summaryConstructMeans(BlockRun& run);

}  // namespace durmel

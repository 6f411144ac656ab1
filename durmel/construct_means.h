// The means of the constructs: each construct's mean over its indicators, per
// direction, for the group report (or the construct results file) and the summary.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// The group's construct means: reported with OutputOption 1 and 3, written as DM
// records with OutputOption 4 (direction 1, then direction 2 of an asymmetric block).
void groupConstructMeans(BlockRun& run);

// The construct means of the pooled dyadic means, in the summary.
void summaryConstructMeans(BlockRun& run);

}  // namespace durmel

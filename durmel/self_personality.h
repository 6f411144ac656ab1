// The self measures and personality variables of a block group and of the
// summary. The group loop and the summary call these at their fixed points.
#pragma once

#include "durmel/block_run.h"
#include "durmel/individual_differences.h"

namespace durmel {

// The group's self and personality analysis, added to the summary accumulators.
void PS(BlockRun& run);
// The summary's self means, their construct means and the self-dyadic test.
void summarySelfMeans(BlockRun& run);
// The summary's personality means.
void summaryPersonalityMeans(BlockRun& run);
// The summary's personality and self statistics: t values, self marks, reports.
void summarySelfAndPersonality(BlockRun& run);

}  // namespace durmel

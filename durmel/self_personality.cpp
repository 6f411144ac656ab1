#include "durmel/self_personality.h"

namespace durmel {

// Self measures and personality variables are not analysed yet.
void PS(BlockRun& /*run*/) {}

// The summary's self means, their construct means and the self-dyadic test.
void summarySelfMeans(BlockRun& /*run*/) {}

// The summary's personality means.
void summaryPersonalityMeans(BlockRun& /*run*/) {}

// The summary's personality and self statistics: t values, self marks, reports.
void summarySelfAndPersonality(BlockRun& /*run*/) {}

}  // namespace durmel

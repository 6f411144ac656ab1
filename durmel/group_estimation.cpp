/*
 * Takes one group from its scores to its printed results. Person and direction means are formed
 * first, then reduced to effects, from which the component matrices and variance vectors come. The
 * means are summed in place, so the tables must enter cleared, as SPIN leaves them, and a second
 * call for the same group would count it twice in run.summary.
 */
#include "durmel/group_estimation.h"

#include "durmel/construct_matrices.h"
#include "durmel/construct_means.h"
#include "durmel/estimation.h"
#include "durmel/group_report.h"
#include "durmel/raw_data.h"
#include "durmel/self_personality.h"

namespace durmel {

// Estimates the current group, adds it to the summary accumulators and writes its
// report sections and result records in their fixed order.
void estimateGroup(BlockRun& run) {
  const Problem& p = run.problem;
  GroupTables& g = run.group;
  const bool everyGroup = p.OutputOption == 1 || p.OutputOption == 3;

  formMeans(p, run.constants, g);
  addPooledMeans(p, g, run.summary);
  if (everyGroup) groupMeansReport(run);
  if (p.ConstructCount >= 1 && (everyGroup || p.OutputOption == 4)) groupConstructMeans(run);
  // PRDAT runs here while RowMeans and ColumnMeans still hold means; under option 1 it runs after
  // they become effects.
  if (p.EffectEstimatesOption == 2) PRDAT(run);
  // Must precede formGroupMatrices: with unreduced means, M1 would come off each direction-1 score
  // three times instead of once.
  removeMeans(p, run.constants, g);
  if (p.EffectEstimatesOption == 1) PRDAT(run);
  if (p.RawDataOption == 1) {
    PRRD(run.units.out, g.CrossScores, p.DyadicVariableCount, p.SubgroupSize1, p.SubgroupSize2,
         p.DesignType, p.DyadicNames.data());
  }
  formGroupMatrices(p, run.constants, g, run.summary);
  if (everyGroup) {
    const std::int32_t group = run.GroupCounter;
    run.units.out.write("(/,6X,'RESULTS FOR GROUP ',I2,/)", group);
  }
  takeVarianceVectors(p, g);
  groupReport(run);
  if (p.SelfMeasureOption > 0 || p.PersonalityVariableCount > 0) PS(run);
  if (p.OutputOption == 3 && p.ConstructCount >= 1) {
    const Matrix20 none;
    const Vector40 noVariances;
    DROCO(run.reports, none, noVariances, noVariances, none, nullptr, nullptr, 0, 0, 0, 14, 0);
  }
}

}  // namespace durmel

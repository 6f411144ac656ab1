/*
 * Drives the whole analysis. Each pass of the loop reuses one set of group tables, adds to the
 * pooled accumulators and reports before the next group overwrites its data. After the last group
 * the accumulators are pooled and summarised, so INIT must run once before the loop and poolGroups
 * once after it.
 */
#include "kestav/mama.h"

#include <memory>

#include "kestav/data_reading.h"
#include "kestav/effects.h"
#include "kestav/estimation.h"
#include "kestav/group_loop.h"
#include "kestav/group_setup.h"
#include "kestav/group_tables.h"
#include "kestav/jackknife.h"
#include "kestav/matrix_sequence.h"
#include "kestav/pooling.h"
#include "kestav/summary.h"

namespace kestav {

// Processes the groups one by one, pools them and writes the summary.
void MAMA(Problem& problem, Units& units) {
  // The tables live on the heap and are released when the call returns.
  auto tables = std::make_unique<RoundRobinTables>();
  MAMA(problem, units, *tables);
}

// Processes the groups one by one into `tables`, pools them and writes the summary.
void MAMA(Problem& problem, Units& units, RoundRobinTables& tables) {
  GroupSetup* setup = &tables.setup;
  GroupTables* group = &tables.group;
  PooledTables* pooled = &tables.pooled;
  auto reports = std::make_unique<MatrixReports>(problem, units);

  INIT(problem, *pooled);
  for (int g = 1; g <= problem.GroupCount; ++g) {
    PAPA(problem, units, *setup, *group, *pooled);
    BABY(problem, units, *setup, *group, *pooled);
    if (problem.SelfMeasureOption != 0) selfMeasures(problem, units, *setup, *group, *pooled);
    if (problem.PersonalityVariableCount != 0)
      personalityMeans(problem, units, *setup, *group, *pooled);
    if (problem.InteractionOption > 0 || problem.ActorPartnerOption > 0 ||
        problem.SelfMeasureOption + problem.PersonalityVariableCount > 0)
      ESSE(problem, units, *setup, *group, *pooled);
    varianceComponents(problem, *setup, *group, *pooled);
    // JJ measures its leave-one-out estimates against group->matrices, so the components must be
    // there first.
    if (problem.JackknifeOption == 1) JJ(problem, *setup, *group, *pooled);
    if (problem.PersonalityVariableCount != 0)
      personalityCovariances(problem, *setup, *group, *pooled);
    if (problem.SelfMeasureOption != 0) selfEffectCovariances(problem, *setup, *group, *pooled);
    // The product is nonzero when self measures and personality variables are both present.
    if (problem.SelfMeasureOption * problem.PersonalityVariableCount != 0)
      selfPersonalityCovariances(problem, *setup, *group, *pooled);
    // The reports use these diagonals as variances, so they are taken after the last matrix step.
    kindDiagonals(problem, group->matrices, group->diagonals);
    groupMatrixReports(*reports, *setup, *group, *pooled);
  }
  poolGroups(problem, units, *pooled);
  // poolGroups has set PooledTestDF by now. The other degrees of freedom are N - g - 1: 40 persons
  // in 5 groups give 34.
  if (writeSummary(problem, units, *pooled))
    summaryMatrixReports(*reports, *pooled, pooled->PooledTestDF,
                         int(problem.TotalPersons - problem.GroupCountReal - 1.0f));
}

}  // namespace kestav

/*
 * Sends each group through set-up, reading, optional drops and estimation, reusing one set of
 * tables, so a group must be finished before the next starts.
 */
#include "durmel/group_loop.h"

#include "durmel/data_reading.h"
#include "durmel/group_estimation.h"

namespace durmel {

// Processes the groups one by one.
void GPIN(BlockRun& run) {
  Problem& p = run.problem;
  // The counter lives in run and ends at GroupCount + 1.
  for (; run.GroupCounter <= p.GroupCount; ++run.GroupCounter) {
    SPIN(p, run.units, run.constants, run.setup, run.group, run.GroupCounter);
    readGroupData(p, run.units, run.constants, run.setup, run.group, run.GroupCounter);
    if (p.DropSignal == 1) dropPersons(p, run.units, run.constants, run.setup, run.group);
    estimateGroup(run);
  }
}

}  // namespace durmel

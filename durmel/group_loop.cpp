#include "durmel/group_loop.h"

#include "durmel/data_reading.h"
#include "durmel/group_estimation.h"

namespace durmel {

// Processes the groups one by one.
void GPIN(BlockRun& run) {
  Problem& p = run.problem;
  Units& units = run.units;
  for (; p.GroupCounter <= p.GroupCount; ++p.GroupCounter) {
    SPIN(p, units, run.constants, run.setup, run.group, p.GroupCounter);
    readGroupData(p, units, run.constants, run.setup, run.group);
    if (p.DropSignal == 1) dropPersons(p, units, run.constants, run.setup, run.group);
    estimateGroup(run);
  }
}

}  // namespace durmel

#include "durmel/group_loop.h"

#include "durmel/data_reading.h"
#include "durmel/raw_data.h"

namespace durmel {

// Processes the groups one by one.
void GPIN(Problem& p, Units& units, BlockTables& t) {
  for (; p.GroupCounter <= p.GroupCount; ++p.GroupCounter) {
    SPIN(p, units, t.constants, t.setup, t.group, p.GroupCounter);
    readGroupData(p, units, t.constants, t.setup, t.group);
    if (p.DropSignal == 1) dropPersons(p, units, t.constants, t.setup, t.group);
    // The estimation and group reports follow; the raw data print stands after
    // the effects are formed.
    if (p.RawDataOption == 1)
      PRRD(units.out, t.group.CrossScores, p.DyadicVariableCount, p.SubgroupSize1,
           p.SubgroupSize2, p.DesignType, p.DyadicNames.data());
  }
}

}  // namespace durmel

// The block group loop: every group's set-up records, data, drops, estimation and
// group reports.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// Processes groups GroupCounter..GroupCount, raising the counter after each.
void GPIN(BlockRun& run);

}  // namespace durmel

// The block group loop.
#pragma once

#include "durmel/block_run.h"

namespace durmel {

// Processes groups GroupCounter..GroupCount: set-up records, data, drops,
// estimation and group reports.
void GPIN(BlockRun& run);

}  // namespace durmel

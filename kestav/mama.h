// The group loop and the summary: every group's set-up, data, estimation and
// reports, then the pooling over groups.
#pragma once

#include "kestav/problem.h"
#include "kestav/units.h"

namespace kestav {

// Processes the groups one by one, pools them and writes the summary.
void MAMA(Problem& problem, Units& units);

}  // namespace kestav

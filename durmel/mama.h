// The block problem's constants, the group loop and the summary.
#pragma once

#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Builds the problem's constants, runs the groups, pools them and writes the summary.
void MAMA(Problem& problem, Units& units);

}  // namespace durmel

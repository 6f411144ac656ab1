// The main program of DURMEL: the instruction-pointer file, the run's files, the
// banner and title, the problem and set-up records, the group loop and the
// checks for records left over.
#pragma once

#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

// Runs one block-design analysis in the working directory. A fault it detects
// ends the run through the fatal stop (engine::FatalStop).
void MAIN(Problem& problem, Units& units);

}  // namespace durmel

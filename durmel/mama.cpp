#include "durmel/mama.h"

#include <memory>

#include "durmel/group_loop.h"
#include "durmel/problem_setup.h"
#include "durmel/summary.h"

namespace durmel {

// Builds the problem's constants, runs the groups, pools them and writes the summary.
void MAMA(Problem& problem, Units& units) {
  auto run = std::make_unique<BlockRun>(problem, units);
  MAMA(*run);
}

// The same over a run the caller holds.
void MAMA(BlockRun& run) {
  INIT(run);
  GPIN(run);
  --run.GroupCounter;
  writeSummary(run);
}

}  // namespace durmel

#include "durmel/mama.h"

#include <memory>

#include "durmel/problem_setup.h"

namespace durmel {

// Builds the problem's constants, runs the groups, pools them and writes the summary.
void MAMA(Problem& problem, Units& units) {
  auto tables = std::make_unique<BlockTables>();
  MAMA(problem, units, *tables);
}

// The same over tables the caller holds.
void MAMA(Problem& problem, Units& units, BlockTables& t) {
  INIT(problem, units, t.constants, t.summary);
  GPIN(problem, units, t);
  --problem.GroupCounter;
}

}  // namespace durmel

// The problem-wide data of one block run: the problem, its files, the constants of
// the current subgroup sizes, the current group's set-up and tables and the summary
// accumulators. Built by MAMA, read and filled by every stage after the set-up.
#pragma once

#include "durmel/constants.h"
#include "durmel/group_setup.h"
#include "durmel/group_tables.h"
#include "durmel/matrix_reports.h"
#include "durmel/problem.h"
#include "durmel/units.h"

namespace durmel {

struct BlockRun {
  Problem& problem;
  Units& units;
  Constants constants;
  GroupSetup setup;  // the group's format texts, orders and drops
  GroupTables group;
  SummaryTables summary;
  int GroupCounter = 0;   // the group being processed, GroupCount after the loop
  MatrixReports reports;  // what the matrix reports keep over the run

  BlockRun(Problem& p, Units& u) : problem(p), units(u), reports(p, u) {}
};

}  // namespace durmel

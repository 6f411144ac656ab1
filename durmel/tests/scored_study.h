// Studies of the reference scripts whose scores are put straight into the group
// tables: the head of a .scores file, and every group's scores estimated in turn
// and summed up in the summary, all in the test process.
#pragma once

#include <istream>
#include <memory>
#include <string>

#include "durmel/block_run.h"
#include "durmel/group_estimation.h"
#include "durmel/problem.h"
#include "durmel/problem_setup.h"
#include "durmel/summary.h"
#include "durmel/units.h"

namespace durmel::testing {

// A name as the reference scripts print it: right-justified in ten columns.
inline records::Name rightJustified(const std::string& n) {
  return records::Name(std::string(10 - n.size(), ' ') + n);
}

// Reads the head of a .scores file into the problem: design, subgroup sizes,
// number of variables, number of groups and output option, then the title and
// the two subgroup names on lines of their own, then the dyadic variable names.
inline void readScoredHead(std::istream& in, durmel::Problem& p) {
  in >> p.DesignType >> p.SubgroupSize1 >> p.SubgroupSize2 >> p.DyadicVariableCount >>
      p.GroupCount >> p.OutputOption;
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  p.Title = records::Text<64>(line);
  std::getline(in, line);
  p.SubgroupName1 = records::Text<8>(line);
  std::getline(in, line);
  p.SubgroupName2 = records::Text<8>(line);
  for (int v = 1; v <= p.DyadicVariableCount; ++v) {
    std::string n;
    in >> n;
    p.DyadicNames(v) = rightJustified(n);
  }
}

// Reads each group's cross scores from the rest of the file, variable by
// variable, estimates the group, and after the last group writes the summary.
inline void estimateScoredStudy(std::istream& in, durmel::Problem& p, durmel::Units& units) {
  p.GroupCountReal = float(p.GroupCount);
  p.GroupCountLessOne = float(p.GroupCount - 1);
  const int NV = p.DyadicVariableCount;
  const int N1 = p.SubgroupSize1, N2 = p.SubgroupSize2;
  auto run = std::make_unique<durmel::BlockRun>(p, units);
  durmel::CN(run->constants, N1, N2, p.DesignType);
  durmel::CPMA(run->constants, run->constants.FN1, run->constants.FN2, units);
  for (int v = 1; v <= NV; ++v) {
    run->summary.PartitionTotal(v) = 1.0f;
    run->summary.PartitionTotal(v + 20) = 1.0f;
  }
  for (run->GroupCounter = 1; run->GroupCounter <= p.GroupCount; ++run->GroupCounter) {
    durmel::GroupTables& g = run->group;
    g.RowMeans.fill(0.0f);
    g.ColumnMeans.fill(0.0f);
    g.DirectionMeans1.fill(0.0f);
    g.DirectionMeans2.fill(0.0f);
    g.GroupMeans.fill(0.0f);
    for (int v = 1; v <= NV; ++v) {
      for (int i = 1; i <= N1; ++i)
        for (int s = 1; s <= N2; ++s) in >> g.CrossScores(i, s, v);
      for (int j = N1 + 1; j <= N1 + N2; ++j)
        for (int s = 1; s <= N1; ++s) in >> g.CrossScores(j, s, v);
    }
    durmel::estimateGroup(*run);
  }
  run->GroupCounter -= 1;
  durmel::writeSummary(*run);
}

}  // namespace durmel::testing

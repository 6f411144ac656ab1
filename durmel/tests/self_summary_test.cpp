// The summary's test of the self against the dyadic means, from accumulators set
// by hand.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "durmel/problem_setup.h"
#include "durmel/self_personality.h"
#include "engine/tests/support/written_report.h"

namespace {

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// Asymmetric block of 2 and 3 persons over 2 groups, four variables: pooled self
// means S1 / S2 and dyadic means D1 / D2 per direction, sums of squared differences.
TEST(SelfDyadicTest, WeightsTheSubgroupsAndGuardsItsVariance) {
  durmel::Problem problem;
  problem.DesignType = 1;
  problem.DyadicVariableCount = 4;
  problem.SelfMeasureOption = 1;
  problem.GroupCount = 2;
  problem.GroupCountReal = 2.0f;
  problem.GroupCountLessOne = 1.0f;
  problem.SubgroupName1 = records::Text<8>("ONE");
  problem.SubgroupName2 = records::Text<8>("TWO");
  for (int v = 1; v <= 4; ++v) problem.DyadicNames(v) = records::Name("        V" + std::to_string(v));
  durmel::Units units;
  auto run = std::make_unique<durmel::BlockRun>(problem, units);
  durmel::CN(run->constants, 2, 3, 1);
  durmel::SummaryTables& s = run->summary;
  const float S1[] = {2, 2, 1, 1}, S2[] = {4, 1, 1, 1}, D1[] = {3, 2, 2, 2}, D2[] = {5, 2, 2, 2};
  // v1: S 3.2, D 4, V = (3.28 - 0.64 * 2) / 1 = 2, t = -0.8.
  // v2: S 1.4, D 2, V = (0.72 - 0.36 * 2) / 1 = 0, taken as 9999.9: t = -0.6 sqrt(2 / 9999.9).
  // v3: S 1, D 2, V = (2.0078125 - 2) / 1 = 1 / 128: t = -16, beyond 12.706 (1 df).
  // v4: no self data, no line.
  const float squares[] = {3.28f, 0.72f, 2.0078125f, 5.0f};
  for (int v = 1; v <= 4; ++v) {
    s.PooledSelfMeans1(v) = S1[v - 1];
    s.PooledSelfMeans2(v) = S2[v - 1];
    s.PooledDyadicMeans1(v) = D1[v - 1];
    s.PooledDyadicMeans2(v) = D2[v - 1];
    s.SelfDyadicSquares(v) = squares[v - 1];
    s.SelfDataPresent(v) = v < 4 ? 1 : 0;
  }
  const std::string path = engine::testing::scratchPath("selfdyadic", ".out");
  ASSERT_TRUE(units.out.create(path));
  durmel::summarySelfMeans(*run);
  units.out.close();
  const Lines lines = engine::testing::crlfLines(engine::testing::readFile(path));
  std::remove(path.c_str());
  EXPECT_THAT(
      lines,
      ElementsAre("", "", "      MEANS FOR THE SELF MEASURES", "", "               ONE     ", "",
                  "             V1          V2          V3          V4",
                  "         2.0000      2.0000      1.0000      1.0000", "",
                  "               TWO     ", "",
                  "             V1          V2          V3          V4",
                  "         4.0000      1.0000      1.0000      1.0000", "", "",
                  "          t-TEST OF THE DIFFERENCE BETWEEN SELF AND DYADIC MEASURES DF=  1", "",
                  "     VARIABLE  SELF MEASURE  DYADIC    t-TEST",
                  "             V1     3.200     4.000    -0.800 ",
                  "             V2     1.400     2.000    -0.008 ",
                  "             V3     1.000     2.000   -16.000*"));
}

}  // namespace

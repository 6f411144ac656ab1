// The block construct results records: codes, flags, counters and record breaks,
// as the matrices and means of a group reach them through DROCO and XYZ.
#include <gtest/gtest.h>

#include "durmel/construct_matrices.h"
#include "durmel/construct_results.h"
#include "matrix_support.h"

namespace durmel {
namespace {

using durmel::testing::fill;
using durmel::testing::MatrixFiles;
using durmel::testing::values;

// The matrix kinds of an asymmetric group in the order the group report passes
// them: AA, PP, RR of both directions, AP of both directions, R'.
void dyadicKinds(MatrixReports& reports, const Matrix20& M) {
  const Name* names = reports.problem.DyadicNames.data();
  const Vector40 v;
  const Matrix20 T;
  for (int direction : {0, 1})
    for (int kind : {1, 2, 4}) DROCO(reports, M, v, v, T, names, names, 4, 4, 0, kind, direction);
  DROCO(reports, M, v, v, T, names, names, 4, 4, 0, 3, 0);
  DROCO(reports, M, v, v, T, names, names, 4, 4, 0, 3, 1);
  DROCO(reports, M, v, v, T, names, names, 4, 4, 0, 5, 0);
}

// Four variables in two constructs with correlated errors (indicator numbers 1, 2,
// 1, 2): stable (1, 1) = (M12 + M21) / 2 = 1, unstable (1, 1) = (M11 + M22) / 2 - 1
// = 4; (2, 2) 1 and 8; stable (1, 2) = (M14 + M23) / 2 = 0.5, unstable (1, 2) =
// (M13 + M24) / 2 - 0.5 = 2.
TEST(ConstructResultsFile, AsymmetricGroupsWithCorrelatedErrors) {
  MatrixFiles files;
  Problem p;
  p.DesignType = 1;
  p.OutputOption = 4;
  durmel::testing::setVariables(p, 4, {1, 1, 2, 2}, {1, 2, 1, 2});
  durmel::testing::setPersonality(p, 4);
  ASSERT_EQ(p.CorrelatedErrorsPresent, 1);
  MatrixReports reports(p, files.units);
  Matrix20 M, II, IA;
  fill(M, {{4, 1, 2, 0.5}, {1, 6, 0.5, 3}, {2, 0.5, 8, 1}, {0.5, 3, 1, 10}});
  fill(II, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
  fill(IA, {{1, 3, 5, 7}, {2, 4, 6, 8}, {0, 0, 1, 1}, {10, 20, 30, 40}});
  const Name* personality = p.PersonalityNames.data();
  const Vector40 v;
  const Matrix20 T;

  const float dm1[] = {1.5f, 2.25f}, dm2[] = {3, 4};
  XYZ(files.units, dm1, 2, 1, 0);
  XYZ(files.units, dm2, 2, 1, 1);
  dyadicKinds(reports, M);
  DROCO(reports, II, v, v, T, personality, personality, 4, 4, 0, 10, 1);  // subgroup 2
  DROCO(reports, IA, v, v, T, p.DyadicNames.data(), personality, 4, 4, 0, 11, 0);
  // The second group starts its record numbers again.
  XYZ(files.units, dm2, 2, 1, 0);
  DROCO(reports, M, v, v, T, p.DyadicNames.data(), p.DyadicNames.data(), 4, 4, 0, 1, 0);

  const std::string S = values({1, 0.5, 0.5, 1}), U = values({4, 2, 2, 8});
  const std::vector<std::string> expected = {
      "  1  1DM " + values({1.5, 2.25}),
      "  1  2DM1" + values({3, 4}),
      "  1  3AA " + S, "  1  4AA1" + U,  // direction 1
      "  1  5PP " + S, "  1  6PP1" + U,
      "  1  7RR " + S, "  1  8RR1" + U,
      "  1  9AA2" + S, "  1 10AA3" + U,  // direction 2
      "  1 11PP2" + S, "  1 12PP3" + U,
      "  1 13RR2" + S, "  1 14RR3" + U,
      "  1 15AP " + S, "  1 16AP1" + U,  // direction-1 AP: columns of direction 2, flag as direction 1
      "  1 17AP2" + S, "  1 18AP3" + U,
      "  1 19R' " + S, "  1 20R'1" + U,
      "  1 21II2" + values({1, 2, 3, 4, 5, 6, 7}),  // personality variables of subgroup 2
      "  1 22II2" + values({8, 9, 10, 11, 12, 13, 14}),
      "  1 23II2" + values({15, 16}),
      "  1 24IA " + values({2, 6, 3, 7, 0, 1, 15}),  // personality rows, construct columns
      "  1 25IA " + values({35}),
      "  2  1DM " + values({3, 4}),
      "  2  2AA " + S, "  2  3AA1" + U,
  };
  EXPECT_EQ(files.results(), expected);
  EXPECT_TRUE(files.report().empty());
}

// A symmetric block flags by stability only; self means and personality means
// carry the subgroup flag; nine values take two records.
TEST(ConstructResultsFile, SymmetricFlagsAndRecordBreaks) {
  MatrixFiles files;
  Problem p;
  p.DesignType = 0;
  p.OutputOption = 4;
  durmel::testing::setVariables(p, 3, {1, 2, 3}, {1, 2, 3});
  MatrixReports reports(p, files.units);
  Matrix20 M;
  fill(M, {{1, 2, 3}, {4, 5, 6}, {7, 8, 12345.5}});
  const Vector40 v;
  const Matrix20 T;
  const Name* names = p.DyadicNames.data();
  const float dm[] = {1, 2, 3}, sm[] = {-1, -2, 123456.7f};
  XYZ(files.units, dm, 3, 1, 0);
  XYZ(files.units, sm, 3, 2, 0);
  XYZ(files.units, sm, 3, 2, 1);
  XYZ(files.units, dm, 1, 3, 1);
  DROCO(reports, M, v, v, T, names, names, 3, 3, 0, 1, 0);
  DROCO(reports, M, v, v, T, names, names, 3, 3, 0, 3, 0);
  DROCO(reports, M, v, v, T, names, names, 3, 3, 0, 5, 1);  // the direction changes no flag

  const std::vector<std::string> expected = {
      "  1  1DM " + values({1, 2, 3}),
      "  1  2SM " + values({-1, -2}) + "**********",
      "  1  3SM1" + values({-1, -2}) + "**********",
      "  1  4IM1" + values({1}),
      "  1  5AA " + values({1, 2, 3, 4, 5, 6, 7}),
      "  1  6AA " + values({8, 12345.5}),
      "  1  7AP " + values({1, 2, 3, 4, 5, 6, 7}),
      "  1  8AP " + values({8, 12345.5}),
      "  1  9R' " + values({1, 2, 3, 4, 5, 6, 7}),
      "  1 10R' " + values({8, 12345.5}),
  };
  EXPECT_EQ(files.results(), expected);
}

TEST(ConstructResultsFile, FlagDigit) {
  const struct { int directionSwitch, unstable; char flag; } cases[] = {
      {0, 0, ' '}, {0, 1, '1'}, {2, 0, ' '}, {2, 1, '1'},
      {1, 0, '2'}, {1, 1, '3'}, {3, 0, '2'}, {3, 1, '3'},
  };
  for (const auto& c : cases)
    EXPECT_EQ(matrixRecordFlag(c.directionSwitch, c.unstable), c.flag)
        << c.directionSwitch << " " << c.unstable;
}

}  // namespace
}  // namespace durmel

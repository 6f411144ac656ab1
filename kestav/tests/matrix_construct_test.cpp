// Construct matrices: stable and unstable pooling over the indicators, and what
// DROCO gives out at the level of the variables and of the constructs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kestav/construct_matrices.h"
#include "matrix_test_support.h"

namespace kestav {
namespace {

using kestav::testing::f10;
using kestav::testing::fill;
using kestav::testing::MatrixFiles;
using kestav::testing::setVariables;
using kestav::testing::tableLines;

// Four variables, a symmetric covariance matrix with distinct cells.
numeric::Matrix20 fourVariables() {
  // No two cells off one side of the diagonal are equal, so a mean taken over the wrong cells
  // gives a different value and fails the test.
  numeric::Matrix20 M;
  fill(M, {{4, 1, 2, 0.5}, {1, 6, 0.25, 3}, {2, 0.25, 5, 1.5}, {0.5, 3, 1.5, 7}});
  return M;
}

TEST(REPEL, TwoConstructsWithCorrelatedErrors) {
  // Variables 1, 2 measure C1 and 3, 4 measure C2; 1 and 3, 2 and 4 share errors.
  Problem p;
  // The first list gives each variable's construct, the second its error number. Variables 1 and 3
  // both have error number 1, and 2 and 4 both have 2, which is what sets CorrelatedErrorsPresent.
  setVariables(p, 4, {1, 1, 2, 2}, {1, 2, 1, 2});
  ASSERT_EQ(p.CorrelatedErrorsPresent, 1);
  numeric::Matrix20 stable, unstable;
  // The two counts are columns first, then rows, and the last argument is the kind of matrix.
  REPEL(p, fourVariables(), stable, unstable, 4, 4, 1);

  // Within a construct only the cells between different indicators count as stable; the variances
  // on the diagonal are left for the unstable part.
  EXPECT_FLOAT_EQ(stable(1, 1), 1.0f);     // mean of M(1,2), M(2,1)
  EXPECT_FLOAT_EQ(stable(2, 2), 1.5f);     // mean of M(3,4), M(4,3)
  // Across constructs a cell is stable only if its two variables have different error numbers:
  // (0.5 + 0.25) / 2 = 0.375.
  EXPECT_FLOAT_EQ(stable(1, 2), 0.375f);   // mean of M(1,4), M(2,3)
  EXPECT_FLOAT_EQ(stable(2, 1), 0.375f);
  // The unstable part is what the diagonal holds beyond the stable part: (4 + 6) / 2 - 1 = 4.
  EXPECT_FLOAT_EQ(unstable(1, 1), 4.0f);   // mean of 4 and 6, less 1
  EXPECT_FLOAT_EQ(unstable(2, 2), 4.5f);   // mean of 5 and 7, less 1.5
  // The cells whose variables share an error number take the place of the diagonal here: (2 + 3) /
  // 2 - 0.375 = 2.125.
  EXPECT_FLOAT_EQ(unstable(1, 2), 2.125f); // mean of M(1,3), M(2,4), less 0.375
  EXPECT_FLOAT_EQ(unstable(2, 1), 2.125f);
}

TEST(REPEL, PoolingRulesByDesign) {
  // The same two output matrices serve all four designs, so REPEL also has to replace what an
  // earlier call left behind. The third design, for one, expects zeros where the second left a
  // non-zero unstable(1, 1).
  numeric::Matrix20 stable, unstable;
  {
    SCOPED_TRACE("two constructs without correlated errors");
    Problem p;
    setVariables(p, 4, {1, 1, 2, 2}, {1, 2, 3, 4});
    REPEL(p, fourVariables(), stable, unstable, 4, 4, 4);
    // With four different error numbers no cross cell is set apart, so all of them are stable, (2
    // + 0.5 + 0.25 + 3) / 4, and nothing remains for an unstable covariance between the
    // constructs.
    EXPECT_FLOAT_EQ(stable(1, 2), 1.4375f);  // mean of the four cross cells
    EXPECT_FLOAT_EQ(unstable(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(unstable(1, 1), 4.0f);
  }
  {
    SCOPED_TRACE("one construct of three indicators");
    Problem p;
    setVariables(p, 3, {1, 1, 1}, {1, 2, 3});
    numeric::Matrix20 M;
    // The matrix is not symmetric on purpose: the pooling has to read both triangles. The
    // off-diagonal cells add up to 7.25, and the mean of the diagonal is (2 + 4 + 9) / 3 = 5.
    fill(M, {{2, 1, 0.5}, {1.5, 4, 0.25}, {3, 1, 9}});
    REPEL(p, M, stable, unstable, 3, 3, 9);
    EXPECT_FLOAT_EQ(stable(1, 1), 7.25f / 6);   // the six ordered cross cells
    EXPECT_FLOAT_EQ(unstable(1, 1), 5.0f - 7.25f / 6);
  }
  {
    SCOPED_TRACE("single indicators, in reverse order");
    Problem p;
    // Variable 1 measures construct 2 and variable 2 construct 1, so the result must be placed by
    // construct number and not by the order of the variables.
    setVariables(p, 2, {2, 1}, {1, 2});
    numeric::Matrix20 M;
    fill(M, {{2, 0.5}, {-1, 8}});
    REPEL(p, M, stable, unstable, 2, 2, 3);
    // A construct with one indicator has no cell between different indicators, so its own variance
    // M(2,2) is taken as stable in full and the unstable part is zero.
    EXPECT_FLOAT_EQ(stable(1, 1), 8.0f);
    // Row construct 1 is variable 2 and column construct 2 is variable 1, so this is M(2,1).
    // Mixing up rows and columns would give 0.5 instead.
    EXPECT_FLOAT_EQ(stable(1, 2), -1.0f);
    EXPECT_FLOAT_EQ(stable(2, 1), 0.5f);
    EXPECT_FLOAT_EQ(stable(2, 2), 2.0f);
    for (int k = 1; k <= 2; ++k)
      for (int l = 1; l <= 2; ++l) EXPECT_EQ(unstable(k, l), 0.0f);
  }
  {
    SCOPED_TRACE("personality rows by constructs");
    Problem p;
    setVariables(p, 4, {1, 1, 2, 2}, {1, 2, 1, 2});
    numeric::Matrix20 IP;
    fill(IP, {{1, 2, 3, 5}, {-4, 0, 1, 1}});
    // Only the four columns are pooled into constructs; the two personality rows stay as they are.
    // The first row gives (1 + 2) / 2 = 1.5 and (3 + 5) / 2 = 4. The shared error numbers make no
    // difference for this kind, and the unstable part is zero.
    REPEL(p, IP, stable, unstable, 4, 2, 8);
    EXPECT_FLOAT_EQ(stable(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(stable(1, 2), 4.0f);
    EXPECT_FLOAT_EQ(stable(2, 1), -2.0f);
    EXPECT_FLOAT_EQ(stable(2, 2), 1.0f);
    EXPECT_EQ(unstable(1, 1), 0.0f);
  }
}

TEST(DROCO, CorrelatedErrorsPrintStableAndUnstableEffects) {
  MatrixFiles files;
  Problem p;
  setVariables(p, 4, {1, 1, 2, 2}, {1, 2, 1, 2});
  p.OutputOption = 3;
  // Technical option 0 leaves out the covariance matrices, so the expected report has correlations
  // only.
  p.TechnicalOption = 0;
  MatrixReports reports(p, files.units);
  const numeric::Matrix20 M = fourVariables(), T;
  const float diagonal[] = {4, 6, 5, 7};
  // The degrees of freedom are 0, so no t table is printed and the zero matrix T never shows up in
  // the report.
  DROCO(reports, M, diagonal, diagonal, T, p.DyadicNames.data(), p.DyadicNames.data(), 4, 4, 0, 1);

  const std::vector<std::string> v = {"V1", "V2", "V3", "V4"}, c = {"C1", "C2"};
  std::vector<std::vector<double>> r(4, std::vector<double>(4));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r[i][j] = M(i + 1, j + 1) / std::sqrt(double(diagonal[i]) * diagonal[j]);
  // Each construct correlation divides by construct variances of its own part: the stable one by
  // sqrt(1 * 1.5), the unstable one by sqrt(4 * 4.5). Dividing by variable variances would give
  // other numbers.
  const auto expected = kestav::testing::join({
      {"", "        CORRELATION MATRIX"},
      tableLines(v, v, r),
      {"", "        RESULTS POOLED ACROSS REPLICATIONS", "", "          STABLE EFFECTS"},
      {"", "        CORRELATION MATRIX"},
      tableLines(c, c, {{1, 0.375 / std::sqrt(1.5)}, {0.375 / std::sqrt(1.5), 1}}),
      {"", "        UNSTABLE EFFECTS"},
      {"", "        CORRELATION MATRIX"},
      tableLines(c, c, {{1, 2.125 / std::sqrt(18.0)}, {2.125 / std::sqrt(18.0), 1}}),
  });
  EXPECT_EQ(files.report(), expected);
  // DROCO leaves the construct variances in reports.constructs, with the construct as row and the
  // kind of matrix as column, for later calls to divide by.
  EXPECT_FLOAT_EQ(reports.constructs.stable(2, 1), 1.5f);
  EXPECT_FLOAT_EQ(reports.constructs.unstable(1, 1), 4.0f);
}

TEST(DROCO, SingleConstructAtTechnicalOutput) {
  // One construct of two indicators: AA gets no pooled heading and no construct
  // correlation; AP gets both.
  MatrixFiles files;
  Problem p;
  setVariables(p, 2, {1, 1}, {1, 2});
  p.OutputOption = 2;
  p.TechnicalOption = 1;
  MatrixReports reports(p, files.units);
  numeric::Matrix20 AA, AP, T;
  fill(AA, {{4, 1}, {1, 2}});
  fill(AP, {{0.5, 0.25}, {0.75, -1}});
  const float aa[] = {4, 2};
  const Name* names = p.DyadicNames.data();
  // The order of the three calls matters. AA and PP each leave a stable construct variance of 1,
  // and the construct correlation of AP is divided by the square root of their product. AP
  // therefore has to come last.
  DROCO(reports, AA, aa, aa, T, names, names, 2, 2, 0, 1);
  DROCO(reports, AA, aa, aa, T, names, names, 2, 2, 0, 2);  // PP: the same matrix
  DROCO(reports, AP, aa, aa, T, names, names, 2, 2, 0, 3);

  const std::vector<std::string> v = {"V1", "V2"};
  const double rAA = 1 / std::sqrt(8.0);
  const auto variableAA = kestav::testing::join({
      {"", "        COVARIANCE MATRIX"},
      tableLines(v, v, {{4, 1}, {1, 2}}),
      {"", "        CORRELATION MATRIX"},
      tableLines(v, v, {{1, rAA}, {rAA, 1}}),
  });
  const auto constructAA = kestav::testing::join({
      {"", "        COVARIANCE MATRIX"},
      tableLines({"C1"}, {"C1"}, {{1}}),
  });
  std::vector<std::vector<double>> rAP(2, std::vector<double>(2));
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) rAP[i][j] = AP(i + 1, j + 1) / std::sqrt(double(aa[i]) * aa[j]);
  // No unstable section is expected, although the mean variance (4 + 2) / 2 = 3 exceeds the stable
  // 1: the two indicators have different error numbers, so the design has no correlated errors.
  const auto expected = kestav::testing::join({
      variableAA, constructAA, variableAA, constructAA,
      {"", "        COVARIANCE MATRIX"},
      tableLines(v, v, {{0.5, 0.25}, {0.75, -1}}),
      {"", "        CORRELATION MATRIX"},
      tableLines(v, v, rAP),
      {"", "        RESULTS POOLED ACROSS REPLICATIONS", "", "          STABLE EFFECTS"},
      {"", "        COVARIANCE MATRIX"},
      tableLines({"C1"}, {"C1"}, {{0.5}}),  // mean of AP(1,2) and AP(2,1)
      {"", "        CORRELATION MATRIX"},
      tableLines({"C1"}, {"C1"}, {{0.5}}),  // over the stable actor and partner variances 1
  });
  EXPECT_EQ(files.report(), expected);
}

// One construct of two indicators, by kind: the pooled heading is left out only for
// kinds 1, 2 and 4; with univariate output only kinds 7 and 8 print at all.
TEST(DROCO, SingleConstructHeadingAndOutputByKind) {
  struct Case {
    int kind, technical;
    bool heading, printed;
  };
  // The rows with technical option 8 or 9 are the univariate ones. Among them kind 8 prints, while
  // kinds 12, 13 and 5 leave the report empty, so a heading cannot be there either.
  const Case cases[] = {
      {1, 0, false, true},  {2, 0, false, true}, {3, 0, true, true},  {4, 0, false, true},
      {5, 0, true, true},   {9, 0, true, true},  {10, 0, true, true}, {11, 0, true, true},
      {13, 0, true, true},  {7, 0, true, true},  {8, 0, true, true},  {12, 0, true, true},
      {12, 8, false, false}, {13, 9, false, false}, {5, 8, false, false}, {8, 9, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " T " + std::to_string(c.technical));
    // Files, problem and reports are made anew for each case, so that neither lines nor construct
    // variances carry over from the case before.
    MatrixFiles files;
    Problem p;
    setVariables(p, 2, {1, 1}, {1, 2});
    kestav::testing::setPersonality(p, 1);
    p.OutputOption = c.technical < 8 ? 3 : 1;
    p.TechnicalOption = c.technical;
    MatrixReports reports(p, files.units);
    // These kinds have personality variables as rows. With one such variable DROCO gets one row
    // and two columns, and only the first row of M is in use.
    const bool personalityRows = c.kind == 7 || c.kind == 8 || c.kind == 12;
    numeric::Matrix20 M, T;
    fill(M, {{4, 1}, {1, 2}});
    const float v[] = {4, 2};
    const Name* names = p.DyadicNames.data();
    const Name* rows = personalityRows ? p.PersonalityNames.data() : names;
    // No AA or PP call comes first, so correlations may lack their divisors. That does no harm
    // here, since only the heading and whether anything was printed are checked.
    DROCO(reports, M, v, v, T, names, rows, 2, personalityRows ? 1 : 2, 0, c.kind);
    const auto lines = files.report();
    const bool heading = std::find(lines.begin(), lines.end(),
                                   "        RESULTS POOLED ACROSS REPLICATIONS") != lines.end();
    EXPECT_EQ(heading, c.heading);
    EXPECT_EQ(!lines.empty(), c.printed);
  }
}

TEST(DROCO, UnivariateOutputGivesOnlyPersonalityByEffects) {
  // Univariate output: AA prints nothing but leaves its construct diagonal, which the
  // personality-by-actor construct correlations then divide by.
  MatrixFiles files;
  Problem p;
  setVariables(p, 2, {1, 2}, {1, 2});
  kestav::testing::setPersonality(p, 1);
  p.OutputOption = 1;
  p.TechnicalOption = 8;
  MatrixReports reports(p, files.units);
  numeric::Matrix20 AA, II, IA, T;
  fill(AA, {{4, 1}, {1, 16}});
  fill(II, {{9}});
  fill(IA, {{3, -2}});
  const float aa[] = {4, 16}, ii[] = {9};
  const Name* dyadic = p.DyadicNames.data();
  const Name* personality = p.PersonalityNames.data();
  // AA and II have to run before IA, whose construct correlations need the variances they leave
  // behind.
  DROCO(reports, AA, aa, aa, T, dyadic, dyadic, 2, 2, 0, 1);
  DROCO(reports, II, ii, ii, T, personality, personality, 1, 1, 0, 6);
  DROCO(reports, IA, aa, ii, T, dyadic, personality, 2, 1, 0, 7);

  // Divided by sqrt(4 * 9) = 6 and sqrt(16 * 9) = 12. Each construct has a single indicator, so
  // its variance equals that of the variable and both tables show the same numbers.
  const std::vector<std::vector<double>> r = {{3.0 / 6, -2.0 / 12}};
  const auto expected = kestav::testing::join({
      {"", "        CORRELATION MATRIX"},
      tableLines({"V1", "V2"}, {"P1"}, r),
      {"", "        RESULTS POOLED ACROSS REPLICATIONS", "", "          STABLE EFFECTS"},
      {"", "        CORRELATION MATRIX"},
      tableLines({"C1", "C2"}, {"P1"}, r),
  });
  EXPECT_EQ(files.report(), expected);
  EXPECT_FLOAT_EQ(reports.constructs.stable(2, 1), 16.0f);
}

TEST(DROCO, ConstructResultsOptionWritesConstructMatricesOnly) {
  MatrixFiles files;
  Problem p;
  setVariables(p, 4, {1, 1, 2, 2}, {1, 2, 1, 2});
  kestav::testing::setPersonality(p, 2);
  p.OutputOption = 4;
  p.TechnicalOption = 1;
  MatrixReports reports(p, files.units);
  const numeric::Matrix20 M = fourVariables(), T;
  numeric::Matrix20 II;
  fill(II, {{2, 0.5}, {0.5, 3}});
  const float diagonal[] = {4, 6, 5, 7}, ii[] = {2, 3};
  const Name* names = p.DyadicNames.data();
  // Technical output is on and the degrees of freedom are 3, yet output option 4 must keep
  // covariances, correlations and t tests out of the report.
  DROCO(reports, M, diagonal, diagonal, T, names, names, 4, 4, 3, 1);
  DROCO(reports, II, ii, ii, T, p.PersonalityNames.data(), p.PersonalityNames.data(), 2, 2, 0, 6);

  EXPECT_TRUE(files.report().empty());
  const auto values = [](std::initializer_list<double> xs) {
    std::string s;
    for (double x : xs) s += f10(x);
    return s;
  };
  // A code ending in 1 marks the unstable matrix. II is written as given and gets no unstable
  // record, because personality variables are not pooled into constructs. The record number runs
  // on across both calls.
  EXPECT_EQ(files.results(), (std::vector<std::string>{
                                 "  1  1AA  " + values({1, 0.375, 0.375, 1.5}),
                                 "  1  2AA1 " + values({4, 2.125, 2.125, 4.5}),
                                 "  1  3II  " + values({2, 0.5, 0.5, 3}),
                             }));
}

}  // namespace
}  // namespace kestav

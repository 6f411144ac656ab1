// The block matrix reports: what one matrix gives out by technical option, kind and
// size, which halves of the variance vectors it reads, and the construct matrices
// DROCO adds under their headings.
#include <gtest/gtest.h>

#include "durmel/construct_matrices.h"
#include "matrix_support.h"

namespace durmel {
namespace {

using durmel::testing::fill;
using durmel::testing::join;
using durmel::testing::MatrixFiles;
using durmel::testing::tableLines;
using durmel::testing::vector40;

const std::vector<std::string> kCorrelation = {"", "        CORRELATION MATRIX"};
const std::vector<std::string> kCovariance = {"", "        COVARIANCE MATRIX"};
const std::vector<std::string> kStable = {"", "        RESULTS AVERAGED ACROSS REPLICATIONS", "",
                                          "          STABLE EFFECTS"};
const std::vector<std::string> kUnstable = {"", "        UNSTABLE EFFECTS"};

TEST(DirectionSwitch, ByDesignDirectionAndKind) {
  // Kinds 1..12 in direction 0 and 1 of an asymmetric (and half) block.
  const int first[] = {0, 0, 2, 0, 2, 0, 0, 0, 2, 0, 0, 2};
  const int second[] = {3, 3, 1, 3, 3, 3, 3, 3, 1, 3, 3, 1};
  for (int kind = 1; kind <= 12; ++kind) {
    for (int design : {1, 2}) {
      EXPECT_EQ(directionSwitch(design, 0, kind), first[kind - 1]) << kind;
      EXPECT_EQ(directionSwitch(design, 1, kind), second[kind - 1]) << kind;
    }
    EXPECT_EQ(directionSwitch(0, 0, kind), 0);
    EXPECT_EQ(directionSwitch(0, 1, kind), 0);
  }
}

TEST(PROCO, TechnicalOutputGivesCovarianceCorrelationAndTests) {
  MatrixFiles files;
  Problem p;
  p.OutputOption = 3;
  p.TechnicalOption = 1;
  MatrixReports reports(p, files.units);
  Matrix20 M, T;
  fill(M, {{4, 3}, {3, 9}});
  fill(T, {{2.5, -1.25}, {-1.25, 0.75}});
  const Name names[] = {Name("ALPHA"), Name("BETA")};
  const Vector40 variances = vector40({4, 9});
  PROCO(reports, M, variances, variances, T, names, names, 2, 2, 3, 1, 0, 0);
  const std::vector<std::string> cols = {"ALPHA", "BETA"};
  EXPECT_EQ(files.report(), join({kCovariance, tableLines(cols, cols, {{4, 3}, {3, 9}}),
                                  kCorrelation, tableLines(cols, cols, {{1, 0.5}, {0.5, 1}}),
                                  {"", "", "          t-TEST SUMMARY RESULTS, DF =   3"},
                                  tableLines(cols, cols, {{2.5, -1.25}, {-1.25, 0.75}})}));
}

// A single element of a variance kind gives its covariance matrix only; the other
// kinds correlate it and give its t table.
TEST(PROCO, SingleElementByKind) {
  for (int kind = 1; kind <= 12; ++kind) {
    MatrixFiles files;
    Problem p;
    p.OutputOption = 3;
    p.TechnicalOption = 1;
    MatrixReports reports(p, files.units);
    Matrix20 M, T;
    fill(M, {{2}});
    fill(T, {{5}});
    const Name names[] = {Name("X")};
    const Vector40 variances = vector40({4, 1});
    PROCO(reports, M, variances, variances, T, names, names, 1, 1, 7, kind, 0, 0);
    const bool variance = kind == 1 || kind == 2 || kind == 4 || kind == 6 || kind == 7 || kind == 10;
    const auto cov = join({kCovariance, tableLines({"X"}, {"X"}, {{2}})});
    if (variance)
      EXPECT_EQ(files.report(), cov) << kind;
    else
      EXPECT_EQ(files.report(),
                join({cov, kCorrelation, tableLines({"X"}, {"X"}, {{0.5}}),
                      {"", "", "          t-TEST SUMMARY RESULTS, DF =   7"},
                      tableLines({"X"}, {"X"}, {{5}})}))
          << kind;
  }
}

// The switch moves the rows, the columns or both to positions 21-40.
TEST(PROCO, DirectionSwitchReadsTheSecondHalves) {
  Matrix20 M, T;
  fill(M, {{2, 3}});  // one row, two columns
  Vector40 rows = vector40({1}), columns = vector40({4, 9});
  rows(21) = 16;
  columns(21) = 1;
  columns(22) = 36;
  const Name rowNames[] = {Name("R")}, columnNames[] = {Name("C1"), Name("C2")};
  const struct { int sw; double r1, r2; } cases[] = {
      {0, 2.0 / 2, 3.0 / 3}, {1, 2.0 / 8, 3.0 / 12}, {2, 1, 3.0 / 6}, {3, 2.0 / 4, 3.0 / 24}};
  for (const auto& c : cases) {
    MatrixFiles files;
    Problem p;
    p.OutputOption = 3;
    MatrixReports reports(p, files.units);
    PROCO(reports, M, columns, rows, T, columnNames, rowNames, 2, 1, 0, 3, c.sw, 0);
    EXPECT_EQ(files.report(), join({kCorrelation, tableLines({"C1", "C2"}, {"R"}, {{c.r1, c.r2}})}))
        << c.sw;
  }
}

// Four variables of equal variance 4 in two constructs with correlated errors
// (indicator numbers 1, 2, 1, 2): stable (1, 1) = (M12 + M21) / 2 = 1, unstable
// (1, 1) = (M11 + M22) / 2 - 1 = 3, the same for construct 2; stable (1, 2) =
// (M14 + M23) / 2 = 0.5, unstable (1, 2) = (M13 + M24) / 2 - 0.5 = 2.
TEST(DROCO, CorrelatedErrorsGiveStableAndUnstableEffects) {
  MatrixFiles files;
  Problem p;
  p.OutputOption = 3;
  durmel::testing::setVariables(p, 4, {1, 1, 2, 2}, {1, 2, 1, 2});
  MatrixReports reports(p, files.units);
  Matrix20 M, T;
  fill(M, {{4, 1, 2, 0.5}, {1, 4, 0.5, 3}, {2, 0.5, 4, 1}, {0.5, 3, 1, 4}});
  const Vector40 diagonal = vector40({4, 4, 4, 4});
  DROCO(reports, M, diagonal, diagonal, T, p.DyadicNames.data(), p.DyadicNames.data(), 4, 4, 0, 1,
        0);
  const std::vector<std::string> vars = {"V1", "V2", "V3", "V4"}, cons = {"C1", "C2"};
  EXPECT_EQ(files.report(),
            join({kCorrelation,
                  tableLines(vars, vars,
                             {{1, 0.25, 0.5, 0.125}, {0.25, 1, 0.125, 0.75}, {0.5, 0.125, 1, 0.25},
                              {0.125, 0.75, 0.25, 1}}),
                  kStable, kCorrelation, tableLines(cons, cons, {{1, 0.5}, {0.5, 1}}), kUnstable,
                  kCorrelation, tableLines(cons, cons, {{1, 2.0 / 3}, {2.0 / 3, 1}})}));
  const ConstructDiagonals& kept = reports.constructs;
  EXPECT_EQ(kept.stable(1)(1), 1.0f);
  EXPECT_EQ(kept.unstable(1)(2), 3.0f);
}

// A construct of three indicators: the stable variance is the mean of the six
// covariances between different indicators, the unstable one the mean of the three
// variances less it.
TEST(REPEL, ThreeIndicators) {
  Problem p;
  durmel::testing::setVariables(p, 3, {1, 1, 1}, {1, 2, 3});
  Matrix20 M, stable, unstable;
  fill(M, {{3, 1, 2}, {1, 6, 4}, {2, 4, 9}});
  REPEL(p, M, stable, unstable, 3, 3, 4);
  EXPECT_FLOAT_EQ(stable(1, 1), (1 + 2 + 1 + 4 + 2 + 4) / 6.0f);
  EXPECT_FLOAT_EQ(unstable(1, 1), 6 - (1 + 2 + 1 + 4 + 2 + 4) / 6.0f);
}

// One construct of two identical indicators: the construct values are the
// variable's own. No AA, PP or RR construct table; AP and the others are given,
// SS under its heading only (a single variance is not correlated).
TEST(DROCO, SingleConstructOfIdenticalIndicators) {
  for (int kind : {1, 2, 3, 4, 5, 6, 8, 9}) {
    MatrixFiles files;
    Problem p;
    p.OutputOption = 3;
    durmel::testing::setVariables(p, 2, {1, 1}, {1, 2});
    MatrixReports reports(p, files.units);
    Matrix20 M, T;
    fill(M, {{2.5, 2.5}, {2.5, 2.5}});
    const Vector40 v = vector40({2.5, 2.5});
    // The kinds the variance vectors of the construct correlations come from.
    for (int source : {1, 2, 4, 6}) keepConstructDiagonals(reports, M, 2, 2, source, 0);
    DROCO(reports, M, v, v, T, p.DyadicNames.data(), p.DyadicNames.data(), 2, 2, 0, kind, 0);
    const std::vector<std::string> vars = {"V1", "V2"};
    const auto variables = join({kCorrelation, tableLines(vars, vars, {{1, 1}, {1, 1}})});
    if (kind == 1 || kind == 2 || kind == 4)
      EXPECT_EQ(files.report(), variables) << kind;
    else if (kind == 6)
      EXPECT_EQ(files.report(), join({variables, kStable})) << kind;
    else
      EXPECT_EQ(files.report(), join({variables, kStable, kCorrelation,
                                      tableLines({"C1"}, {"C1"}, {{1}})}))
          << kind;
    EXPECT_EQ(reports.constructs.currentStable(1), 2.5f) << kind;
    EXPECT_EQ(reports.constructs.currentUnstable(1), 0.0f) << kind;
  }
}

// Univariate output: the variable-level matrix as usual, no construct table, the
// construct diagonals kept all the same, in the second half for direction 1.
TEST(DROCO, UnivariateOutputKeepsTheDiagonals) {
  MatrixFiles files;
  Problem p;
  p.OutputOption = 3;
  p.DesignType = 1;
  p.TechnicalOption = 8;
  durmel::testing::setVariables(p, 2, {1, 2}, {1, 2});
  MatrixReports reports(p, files.units);
  Matrix20 M, T;
  fill(M, {{4, 2}, {2, 9}});
  Vector40 v;
  v(21) = 4;
  v(22) = 9;
  DROCO(reports, M, v, v, T, p.DyadicNames.data(), p.DyadicNames.data(), 2, 2, 0, 2, 1);
  const std::vector<std::string> vars = {"V1", "V2"};
  EXPECT_EQ(files.report(),
            join({kCorrelation, tableLines(vars, vars, {{1, 2.0 / 6}, {2.0 / 6, 1}})}));
  EXPECT_EQ(reports.constructs.stable(2)(21), 4.0f);
  EXPECT_EQ(reports.constructs.stable(2)(22), 9.0f);
  EXPECT_EQ(reports.constructs.stable(2)(1), 0.0f);
}

// The construct correlations of the direction-1 AP of an asymmetric block divide
// by the actor diagonal of direction 1 and the partner diagonal of direction 2;
// IA's rows by the personality variances of the last II of the subgroup.
TEST(DROCO, ConstructCorrelationsReadTheKeptDiagonals) {
  MatrixFiles files;
  Problem p;
  p.OutputOption = 3;
  p.DesignType = 1;
  durmel::testing::setVariables(p, 1, {1}, {1});
  durmel::testing::setPersonality(p, 1);
  MatrixReports reports(p, files.units);
  Matrix20 AA, PP2, AP, II, IA, T;
  fill(AA, {{4}});
  fill(PP2, {{9}});
  fill(AP, {{3}});
  fill(II, {{16}});
  fill(IA, {{2}});
  keepConstructDiagonals(reports, AA, 1, 1, 1, 0);
  keepConstructDiagonals(reports, PP2, 1, 1, 2, 1);
  const Name* dyadic = p.DyadicNames.data();
  const Name* personality = p.PersonalityNames.data();
  Vector40 none;
  DROCO(reports, II, vector40({16}), vector40({16}), T, personality, personality, 1, 1, 0, 10, 0);
  DROCO(reports, AP, none, none, T, dyadic, dyadic, 1, 1, 0, 3, 0);
  DROCO(reports, IA, none, none, T, dyadic, personality, 1, 1, 0, 11, 0);
  EXPECT_EQ(files.report(),
            join({kCorrelation, tableLines({"V1"}, {"V1"}, {{0}}),  // no variances passed
                  kStable, kCorrelation, tableLines({"C1"}, {"C1"}, {{3.0 / 6}}),
                  kCorrelation, tableLines({"V1"}, {"P1"}, {{0}}),
                  kStable, kCorrelation, tableLines({"C1"}, {"P1"}, {{2.0 / 8}})}));
}

}  // namespace
}  // namespace durmel

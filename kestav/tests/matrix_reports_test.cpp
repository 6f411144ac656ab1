// The construct results records and their counters, and what one matrix gives out
// in the report: covariance matrix, correlation matrix and t-test table.
#include <gtest/gtest.h>

#include <cmath>

#include "kestav/construct_results.h"
#include "kestav/matrix_reports.h"
#include "matrix_test_support.h"

namespace kestav {
namespace {

using kestav::testing::f10;
using kestav::testing::fill;
using kestav::testing::MatrixFiles;
using kestav::testing::tableLines;

// Builds the data part of a record: fields of ten characters, one after the other with nothing
// between them.
std::string values(std::initializer_list<double> xs) {
  std::string s;
  for (double x : xs) s += f10(x);
  return s;
}

TEST(ConstructResultsFile, RecordsAndCountersOverTwoGroups) {
  MatrixFiles files;
  auto& file = files.units.constructResults;
  // One set of counters goes through every call below. It holds the group and record numbers, so
  // the order of the calls decides what each record is labelled.
  ConstructResultCounters counters;
  numeric::Matrix20 AA, AP, IA;
  fill(AA, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  fill(AP, {{-1, 0.5, 0}, {2, 3, 4}, {12345.5, -0.25, 1}});
  fill(IA, {{11, 12}, {21, 22}, {31, 32}, {41, 42}});  // 4 personality rows, 2 constructs

  // Group 1: three construct means, three self means, AA, an unstable AP.
  const float dm1[] = {1.5f, 2.25f, -3.0f};
  // The last argument chooses the code: 1 for DM, 2 for SM, 3 for IM. A call with 1 also opens a
  // new group and starts the record numbers again at 1.
  XYZ(file, counters, dm1, 3, 1);
  XYZ(file, counters, dm1, 3, 2);
  writeMatrixRecords(file, counters, AA, 3, 3, 1, 0);
  // The final 1 marks the matrix as unstable and adds the digit to its code, AP1.
  writeMatrixRecords(file, counters, AP, 3, 3, 3, 1);
  // Group 2: eight construct means, personality means, AA, IA with personality rows.
  const float dm2[] = {1, 2, 3, 4, 5, 6, 7, 8};
  XYZ(file, counters, dm2, 8, 1);
  XYZ(file, counters, dm2, 2, 3);
  writeMatrixRecords(file, counters, AA, 1, 1, 1, 0);
  // Two columns and four rows, in that order. The cells are written row by row, so 11 and 12 come
  // before 21.
  writeMatrixRecords(file, counters, IA, 2, 4, 7, 0);

  // A record holds at most seven values. Nine cells make a record of 7 and one of 2, and the eight
  // values of IA make 7 and 1. The continuation repeats the code under the next record number.
  const std::vector<std::string> expected = {
      "  1  1DM  " + values({1.5, 2.25, -3}),
      "  1  2SM  " + values({1.5, 2.25, -3}),
      "  1  3AA  " + values({1, 2, 3, 4, 5, 6, 7}),
      "  1  4AA  " + values({8, 9}),
      "  1  5AP1 " + values({-1, 0.5, 0, 2, 3, 4, 12345.5}),
      "  1  6AP1 " + values({-0.25, 1}),
      "  2  1DM  " + values({1, 2, 3, 4, 5, 6, 7}),
      "  2  2DM  " + values({8}),
      "  2  3IM  " + values({1, 2}),
      "  2  4AA  " + values({1}),
      "  2  5IA  " + values({11, 12, 21, 22, 31, 32, 41}),
      "  2  6IA  " + values({42}),
  };
  EXPECT_EQ(files.results(), expected);
  // Means and matrices count their groups separately: the two DM calls raise one counter, the two
  // AA calls the other. Both must arrive at 2, or the means and matrices of a group would carry
  // different numbers.
  EXPECT_EQ(counters.MeansGroupCounter, 2);
  EXPECT_EQ(counters.MatrixGroupCounter, 2);
}

TEST(ConstructResultsFile, OverflowingFieldsAreStars) {
  MatrixFiles files;
  ConstructResultCounters counters;
  // The next record number is 1000, which does not fit its three columns and so turns into stars.
  // The group number stays 4 because kind 11 does not open a new group.
  counters.RecordNumber = 999;
  counters.MatrixGroupCounter = 4;
  numeric::Matrix20 SP;
  fill(SP, {{100000.0f, -10000.0f}});
  writeMatrixRecords(files.units.constructResults, counters, SP, 2, 1, 11, 0);
  EXPECT_EQ(files.results(),
            std::vector<std::string>{"  4***SP  " + std::string(10, '*') + std::string(10, '*')});
}

// Two dyadic variables: a covariance matrix with variances 4 and 9 (r = 0.5).
struct TwoByTwo {
  // T is handed to PROCO ready made and is not worked out from M. Its values differ from those of
  // M, so a mix-up of the two matrices would show in the tables.
  numeric::Matrix20 M, T;
  // These must agree with the diagonal of M, since the correlations are divided by them: 3 /
  // sqrt(4 * 9) = 0.5.
  float variances[2] = {4, 9};
  Name names[2] = {Name("ALPHA"), Name("BETA")};
  TwoByTwo() {
    fill(M, {{4, 3}, {3, 9}});
    fill(T, {{2.5, -1.25}, {-1.25, 0.75}});
  }
};

TEST(PROCO, TechnicalOutputGivesCovarianceCorrelationAndTests) {
  MatrixFiles files;
  Problem problem;
  problem.OutputOption = 3;
  problem.TechnicalOption = 1;
  MatrixReports reports(problem, files.units);
  TwoByTwo x;
  // The arguments after the matrix are column variances, row variances, t ratios, column names,
  // row names, number of columns, number of rows, degrees of freedom, kind, and 1 for an unstable
  // matrix.
  PROCO(reports, x.M, x.variances, x.variances, x.T, x.names, x.names, 2, 2, 3, 1, 0);

  const std::vector<std::string> cols = {"ALPHA", "BETA"};
  const auto expected = kestav::testing::join({
      {"", "        COVARIANCE MATRIX"},
      tableLines(cols, cols, {{4, 3}, {3, 9}}),
      {"", "        CORRELATION MATRIX"},
      tableLines(cols, cols, {{1, 0.5}, {0.5, 1}}),
      {"", "", "          T-TEST SUMMARY RESULTS, DF =   3"},
      tableLines(cols, cols, {{2.5, -1.25}, {-1.25, 0.75}}),
  });
  EXPECT_EQ(files.report(), expected);
}

TEST(PROCO, RowAndColumnVariancesOfARectangularMatrix) {
  // Two personality rows (variances 1 and 16) by one actor column (variance 4).
  MatrixFiles files;
  Problem problem;
  problem.OutputOption = 1;
  problem.TechnicalOption = 8;
  MatrixReports reports(problem, files.units);
  numeric::Matrix20 IA, T;
  fill(IA, {{1}, {-10}});
  // With one column and two rows, swapped variances would give wrong results. The first cell is 1
  // / sqrt(4 * 1) = 0.5; the second would be -10 / sqrt(4 * 16) = -1.25, beyond the range of a
  // correlation.
  const float actor[] = {4}, personality[] = {1, 16};
  const Name column[] = {Name("A")}, rows[] = {Name("P1"), Name("P2")};
  PROCO(reports, IA, actor, personality, T, column, rows, 1, 2, 0, 7, 0);
  const auto expected = kestav::testing::join({
      {"", "        CORRELATION MATRIX"},
      tableLines({"A"}, {"P1", "P2"}, {{0.5}, {-1}}),  // -10 / 8 is limited to -1
  });
  EXPECT_EQ(files.report(), expected);
}

// Which sections one matrix gets, by technical option, kind, size and DF.
TEST(PROCO, SectionsByKindAndSize) {
  struct Case {
    int technical, kind, size, df;
    bool covariance, correlation, tests;
  };
  // A single variable's correlation with itself can only be 1, which is why kinds 1, 2, 6 and 9
  // drop that section at size 1. AP relates two different effects, so even one cell says
  // something.
  const Case cases[] = {
      {1, 1, 1, 4, true, false, true},    // one variable's AA: no correlation
      {0, 2, 1, 4, false, false, true},
      {0, 4, 2, 0, false, true, false},   // DF 0: no t table
      {0, 6, 1, 5, false, false, false},  // one personality variable: nothing
      {9, 9, 1, 5, true, false, false},   // one self measure: covariance only
      {0, 3, 1, 4, false, true, true},    // single AP keeps its correlation
      {8, 7, 1, 0, false, true, false},
      {0, 13, 1, 0, false, true, false},
      {5, 5, 1, 2, true, true, true},     // any technical digit but 0 and 8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("T " + std::to_string(c.technical) + " kind " + std::to_string(c.kind) +
                 " size " + std::to_string(c.size) + " DF " + std::to_string(c.df));
    MatrixFiles files;
    Problem problem;
    problem.OutputOption = 3;
    problem.TechnicalOption = c.technical;
    MatrixReports reports(problem, files.units);
    // The fixture has two variables, but at size 1 PROCO reads only the first row and column.
    TwoByTwo x;
    PROCO(reports, x.M, x.variances, x.variances, x.T, x.names, x.names, c.size, c.size, c.df,
          c.kind, 0);
    const auto lines = files.report();
    // A search for part of a line is enough, as none of the three titles is contained in another.
    auto has = [&](const std::string& text) {
      for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
      return false;
    };
    EXPECT_EQ(has("COVARIANCE MATRIX"), c.covariance);
    EXPECT_EQ(has("CORRELATION MATRIX"), c.correlation);
    EXPECT_EQ(has("T-TEST SUMMARY RESULTS"), c.tests);
  }
}

TEST(PROCO, ConstructResultsOptionWritesRecordsOnly) {
  MatrixFiles files;
  Problem problem;
  problem.OutputOption = 4;
  problem.TechnicalOption = 1;
  MatrixReports reports(problem, files.units);
  TwoByTwo x;
  // The AA call opens group 1. The R' call that follows stays in that group and takes record
  // number 2 from the counters kept in reports. Neither writes a t table, although the degrees of
  // freedom are 3.
  PROCO(reports, x.M, x.variances, x.variances, x.T, x.names, x.names, 2, 2, 3, 1, 0);
  PROCO(reports, x.M, x.variances, x.variances, x.T, x.names, x.names, 2, 2, 3, 5, 1);
  EXPECT_TRUE(files.report().empty());
  EXPECT_EQ(files.results(), (std::vector<std::string>{"  1  1AA  " + values({4, 3, 3, 9}),
                                                       "  1  2R'1 " + values({4, 3, 3, 9})}));
}

}  // namespace
}  // namespace kestav

// The matrix report sequence: which sections each pass writes, in which order,
// with which degrees of freedom, and the variance partitioning of the constructs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "kestav/matrix_sequence.h"
#include "matrix_test_support.h"

namespace kestav {
namespace {

using kestav::testing::fill;
using kestav::testing::MatrixFiles;
using kestav::testing::setPersonality;
using kestav::testing::setVariables;

const std::vector<std::string> kHeadings = {
    "ACTOR BY ACTOR ",
    "PARTNER BY PARTNER",
    "ACTOR(ROW) BY PARTNER(COLUMN)",
    "RELATIONSHIP-INTRAPERSONAL",
    "RELATIONSHIP-INTERPERSONAL",
    "PERSONALITY VARIABLES BY PERSONALITY VARIABLES",
    "PERSONALITY VARIABLES(ROW) BY ACTOR(COL)",
    "PERSONALITY VARIABLES(ROW) BY PARTNER(COL)",
    "SELF MEASURES BY SELF MEASURES",
    "SELF MEASURE(ROW) BY ACTOR(COLUMN)",
    "SELF MEASURE(ROW) BY PARTNER(COLUMN)",
    "PERSONALITY VARIABLES(ROW) BY SELF(COL)",
};

// The kind headings of a report, in order, as kind codes.
std::vector<std::string> headings(const std::vector<std::string>& lines) {
  static const char* codes[] = {"AA", "PP", "AP", "RR", "R'", "II",
                                "IA", "IP", "SS", "SA", "SP", "SI"};
  std::vector<std::string> found;
  for (const auto& line : lines)
    for (std::size_t k = 0; k < kHeadings.size(); ++k)
      if (line == std::string(12, ' ') + kHeadings[k]) found.push_back(codes[k]);
  return found;
}

int count(const std::vector<std::string>& lines, const std::string& text) {
  return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

// A group of five with two dyadic variables' worth of non-zero variances.
struct Group {
  std::unique_ptr<GroupSetup> setup = std::make_unique<GroupSetup>();
  std::unique_ptr<GroupTables> group = std::make_unique<GroupTables>();
  std::unique_ptr<PooledTables> pooled = std::make_unique<PooledTables>();
  Group() {
    setup->n = 5;
    setup->fn = 5;
    pooled->PartitionTotal.fill(1.0f);
    KindMatrices& m = group->matrices;
    for (int k = 1; k <= 12; ++k) fill(m.kind(k), {{2, 0}, {0.5, 3}});  // lower triangle only
    KindDiagonals& d = group->diagonals;
    for (Vector20* v : {&d.AA, &d.PP, &d.AP, &d.RR, &d.RPrime, &d.II, &d.SS, &d.SA, &d.SP}) {
      (*v)(1) = 2;
      (*v)(2) = 3;
    }
  }
};

TEST(GroupMatrixReports, SectionsByOutputOption) {
  struct Case {
    const char* what;
    int output, technical, V, Q, self, recip, constructs;
    std::vector<std::string> expected;
    bool partitioning, constructPartitioning;
  };
  const std::vector<std::string> all = {"AA", "PP", "AP", "RR", "R'", "II",
                                        "IA", "IP", "SS", "SA", "SP", "SI"};
  const Case cases[] = {
      {"multivariate, technical", 3, 1, 2, 2, 1, 0, 0, all, true, false},
      {"no technical output, one variable each", 3, 0, 1, 1, 1, 0, 0,
       {"AP", "R'", "IA", "IP", "SA", "SP", "SI"}, true, false},
      {"univariate every group", 1, 8, 2, 1, 1, 0, 0, {"IA", "IP"}, true, false},
      {"no reciprocity, no self or personality", 3, 0, 2, 0, 0, 1, 0,
       {"AA", "PP", "AP", "RR"}, true, false},
      {"constructs", 3, 0, 2, 0, 0, 0, 2, {"AA", "PP", "AP", "RR", "R'"}, true, true},
      {"summary only", 2, 0, 2, 1, 1, 0, 2, {}, false, false},
      {"univariate summary only", 0, 8, 2, 1, 1, 0, 0, {}, false, false},
      {"construct results file", 4, 1, 2, 1, 1, 0, 2, {}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatrixFiles files;
    Problem p;
    if (c.constructs)
      setVariables(p, c.V, {1, 2}, {1, 2});
    else
      setVariables(p, c.V);
    setPersonality(p, c.Q);
    p.OutputOption = c.output;
    p.TechnicalOption = c.technical;
    p.SelfMeasureOption = c.self;
    p.ReciprocityOption = c.recip;
    MatrixReports reports(p, files.units);
    Group g;
    groupMatrixReports(reports, *g.setup, *g.group, *g.pooled);
    const auto lines = files.report();
    EXPECT_EQ(headings(lines), c.expected);
    EXPECT_EQ(count(lines, "ABSOLUTE VARIANCE PARTITIONING") > 0, c.partitioning);
    EXPECT_EQ(count(lines, "VARIANCE PARTITIONING OF CONSTRUCTS"), c.constructPartitioning);
    if (c.output == 2 || c.output == 0 || c.output == 4) {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST(GroupMatrixReports, ConstructResultsOfAGroup) {
  // Two single-indicator constructs: the AA records show the matrix made symmetric
  // from its lower triangle, and every kind's stable construct matrix follows in order.
  MatrixFiles files;
  Problem p;
  setVariables(p, 2, {1, 2}, {1, 2});
  setPersonality(p, 1);
  p.OutputOption = 4;
  p.TechnicalOption = 0;
  p.SelfMeasureOption = 1;
  MatrixReports reports(p, files.units);
  Group g;
  groupMatrixReports(reports, *g.setup, *g.group, *g.pooled);
  const auto records = files.results();
  std::vector<std::string> codes;
  for (const auto& r : records) codes.push_back(r.substr(6, 3));
  EXPECT_EQ(codes, (std::vector<std::string>{"AA ", "PP ", "AP ", "RR ", "R' ", "II ", "IA ",
                                             "IP ", "SS ", "SA ", "SP ", "SI "}));
  ASSERT_FALSE(records.empty());
  using kestav::testing::f10;
  EXPECT_EQ(records[0], "  1  1AA  " + f10(2) + f10(0.5) + f10(0.5) + f10(3));
  EXPECT_EQ(records[2], "  1  3AP  " + f10(2) + f10(0) + f10(0.5) + f10(3));  // AP as it is
  EXPECT_EQ(records[5], "  1  6II  " + f10(2));
}

TEST(SummaryMatrixReports, DegreesOfFreedomAndReciprocityDigit) {
  // ReciprocityOption 2 writes the interpersonal heading but no matrix; kinds 1-5
  // are tested with the dyadic DF, 6-12 with the covariance DF, a single
  // personality variable not at all (nor headed, without technical output).
  MatrixFiles files;
  Problem p;
  setVariables(p, 2);
  setPersonality(p, 1);
  p.OutputOption = 2;
  p.TechnicalOption = 0;
  p.SelfMeasureOption = 1;
  p.ReciprocityOption = 2;
  MatrixReports reports(p, files.units);
  Group g;
  g.pooled->matrices = g.group->matrices;
  g.pooled->diagonals = g.group->diagonals;
  summaryMatrixReports(reports, *g.pooled, 4, 7);
  const auto lines = files.report();
  EXPECT_EQ(headings(lines), (std::vector<std::string>{"AA", "PP", "AP", "RR", "R'", "IA", "IP",
                                                       "SS", "SA", "SP", "SI"}));
  EXPECT_EQ(count(lines, "T-TEST SUMMARY RESULTS, DF =   4"), 4);
  EXPECT_EQ(count(lines, "T-TEST SUMMARY RESULTS, DF =   7"), 6);
  // The interpersonal heading is followed at once by the next heading.
  const auto at = std::find(lines.begin(), lines.end(),
                            std::string(12, ' ') + "RELATIONSHIP-INTERPERSONAL");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 4), std::string(12, ' ') + "PERSONALITY VARIABLES(ROW) BY ACTOR(COL)");
}

TEST(SummaryMatrixReports, PersonalitySignalWithoutPersonalityVariables) {
  // A personality signal whose count is 0 gives no personality sections, in the
  // summary as in the groups.
  MatrixFiles files;
  Problem p;
  setVariables(p, 2);
  p.PersonalitySignal = 1;
  p.OutputOption = 2;
  p.TechnicalOption = 1;
  MatrixReports reports(p, files.units);
  Group g;
  g.pooled->matrices = g.group->matrices;
  g.pooled->diagonals = g.group->diagonals;
  summaryMatrixReports(reports, *g.pooled, 1, 7);
  EXPECT_EQ(headings(files.report()), (std::vector<std::string>{"AA", "PP", "AP", "RR", "R'"}));
}

TEST(ConstructPartitioning, SharesAndBlocks) {
  MatrixFiles files;
  Problem p;
  setVariables(p, 2, {1, 2}, {1, 2});
  MatrixReports reports(p, files.units);
  ConstructDiagonals& c = reports.constructs;
  // C1: stable A 2, P -1, R 3 (s = 5), unstable A 1, P 0, R 4 (u = 5).
  c.stable(1, 1) = 2, c.stable(1, 2) = -1, c.stable(1, 4) = 3;
  c.unstable(1, 1) = 1, c.unstable(1, 4) = 4;
  // C2: nothing positive.
  c.stable(2, 1) = -0.5, c.unstable(2, 2) = -2;
  SignificanceMarks first("*"), second("*");
  constructPartitioning(reports, first, second);
  const auto lines = files.report();
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"", "", "   VARIANCE PARTITIONING OF CONSTRUCTS",
                                      "       VARIABLE     STABLE  UNSTABLE",
                                      "     " + kestav::testing::name10("C1") + "      0.500   0.500",
                                      "     " + kestav::testing::name10("C2") + "      0.000   1.000"}));
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "            STABLE CONSTRUCT VARIANCE");
  EXPECT_EQ(count(lines, "UNSTABLE CONSTRUCT VARIANCE"), 1);
  EXPECT_EQ(count(lines, "ABSOLUTE VARIANCE PARTITIONING"), 2);
  EXPECT_EQ(count(lines, "RELIABILITY OF EFFECT ESTIMATES"), 0);
  EXPECT_TRUE(first.blank() && second.blank());
  // The stable shares of C1 add up to its stable share of 0.5.
  const std::string c1 = "   " + kestav::testing::name10("C1");
  const auto relative = std::find(lines.begin(), lines.end(),
                                  "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP");
  ASSERT_NE(relative, lines.end());
  EXPECT_EQ(*(relative + 1), c1 + "     0.200     0.000      0.300");
}

}  // namespace
}  // namespace kestav

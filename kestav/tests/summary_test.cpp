// Pooling over groups and the summary report, end to end. The expected summary
// files (fixtures/summary_*.expected) were derived from the data files by
// tools/srm_reference.py, which solves the moment equations of every group in
// double precision and lays the pooled results out by the report formats:
//   srm_reference.py summary_self.dat --sizes 5,6,5,6 --vars 2 --names LIKING,TRUST
//     --self --title "TWO RATINGS IN FOUR GROUPS WITH SELF RATINGS"
//   srm_reference.py summary_one.dat --sizes 6 --vars 2 --names LIKING,TRUST
//     --self --title "ONE GROUP OF SIX"
//   srm_reference.py summary_example.dat --sizes 5,6,5 --vars 3
//     --names LIKING,TRUST,DISTANCE --self --personality EXTRAVERT,AGREEABLE
//     --reverse 3:8 --title "EXAMPLE STUDY: LIKING, TRUST AND DISTANCE IN THREE
//     STUDENT PROJECT TEAMS"
// (summary_example is a copy of the bundled example study.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kestav/pooling.h"
#include "kestav/summary.h"
#include "kestav/tests/engine_run.h"
#include "kestav/tests/group_study_support.h"
#include "kestav/tests/set_file.h"

namespace {

using kestav::testing::EngineDir;
using kestav::testing::ProblemFields;
using kestav::testing::SetFileRun;

std::string fixtureText(const std::string& name) {
  std::ifstream f(std::string(KESTAV_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

const std::string kEndOfSetup = "               END OF INPUT SETUP ";

// The report lines from the two empty lines before "END OF INPUT SETUP" on.
std::vector<std::string> fromEndOfSetup(const std::vector<std::string>& report) {
  auto at = std::find(report.begin(), report.end(), kEndOfSetup);
  if (at == report.end()) return {};
  return {at - 2, report.end()};
}

struct StudyCase {
  const char* name;       // fixture stem
  const char* lastLine;   // the end-of-processing line
};

class SummaryReport : public ::testing::TestWithParam<StudyCase> {};

// The summary block, marks included, as the reference derives it; then the title
// before the matrices, and the run's last line.
TEST_P(SummaryReport, MatchesTheIndependentReference) {
  const StudyCase& c = GetParam();
  const std::string stem = c.name;
  EngineDir dir;
  dir.copyFixture(stem + ".set", "study.set");
  dir.copyFixture(stem + ".dat", "study.dat");
  dir.write("QJ.IST", "study.set\nstudy.dat\nstudy.out\n");
  const EngineDir::Result r = dir.run();
  ASSERT_EQ(r.status, 0) << r.errors;

  const std::vector<std::string> expected =
      EngineDir::splitLines(fixtureText(stem + ".expected"));
  const std::vector<std::string> report = dir.lines("study.out");
  std::vector<std::string> summary = fromEndOfSetup(report);
  ASSERT_GE(summary.size(), expected.size()) << "no summary in the report";
  summary.resize(expected.size());
  EXPECT_EQ(summary, expected);
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[report.size() - 2], "");
  EXPECT_EQ(report.back(), c.lastLine);
}

INSTANTIATE_TEST_SUITE_P(
    Studies, SummaryReport,
    ::testing::Values(
        // Four groups with self ratings: the actor-partner covariance of LIKING is
        // significant while its actor variance is not ("*?"), and so is the self-actor
        // covariance ("*?" among the self correlations).
        StudyCase{"summary_self", "                     END OF PROCESSING FOR   4 GROUPS"},
        // One group: DF 0, every t 0, no marks on the variances; TRUST has no self data
        // and is left out of the self test, but keeps its self mean.
        StudyCase{"summary_one", "                     END OF PROCESSING FOR ONE GROUP"},
        // Three groups with personality variables after the dyadic values and a
        // reversed variable; multivariate output for every group.
        StudyCase{"summary_example", "                     END OF PROCESSING FOR   3 GROUPS"}),
    [](const auto& info) { return std::string(info.param.name); });

// The pooled t values that the marks rest on, against the reference's values
// (srm_reference.py ... --tvalues), and the tables' symmetry afterwards.
TEST(SummaryPooling, BetweenGroupTValues) {
  kestav::testing::StudyRun run =
      kestav::testing::runStudy("summary_self.set", "summary_self.dat");
  ASSERT_FALSE(run.fatal);
  const kestav::PooledTables& pooled = run.tables->pooled;
  EXPECT_EQ(pooled.PooledTestDF, 3);
  // Per variable: AA, PP, AP, RR, R'.
  const float expected[2][5] = {{1.5373f, 2.7283f, -3.7081f, 4.4295f, 3.5652f},
                                {3.2090f, 0.8071f, -2.3741f, 3.7833f, -0.3641f}};
  const auto& T = pooled.TestSums;
  for (int v = 1; v <= 2; ++v) {
    const float got[5] = {T.AA(v, v), T.PP(v, v), T.AP(v, v), T.RR(v, v), T.RPrime(v, v)};
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(got[k], expected[v - 1][k], 0.00006) << v << k;
  }
  for (int kind : {1, 2, 4, 5}) {
    EXPECT_EQ(T.kind(kind)(1, 2), T.kind(kind)(2, 1)) << kind;
    EXPECT_EQ(pooled.matrices.kind(kind)(1, 2), pooled.matrices.kind(kind)(2, 1)) << kind;
  }
  EXPECT_NE(T.AP(1, 2), T.AP(2, 1));  // AP keeps both of its own t values

  kestav::testing::StudyRun one = kestav::testing::runStudy("summary_one.set", "summary_one.dat");
  ASSERT_FALSE(one.fatal);
  EXPECT_EQ(one.tables->pooled.PooledTestDF, 0);
  for (int kind = 1; kind <= 5; ++kind)
    for (int k = 1; k <= 2; ++k)
      for (int l = 1; l <= 2; ++l)
        EXPECT_EQ(one.tables->pooled.TestSums.kind(kind)(k, l), 0.0f) << kind << k << l;
}

// The t tables of the pooled covariances (N - g - 1 = 12 degrees of freedom), against
// the reference (srm_reference.py ... --covariance-t). The engine sums in single
// precision, so a value may differ from the double-precision one in its fourth decimal.
TEST(SummaryPooling, CovarianceTValues) {
  kestav::testing::StudyRun run =
      kestav::testing::runStudy("summary_example.set", "summary_example.dat");
  ASSERT_FALSE(run.fatal);
  const kestav::KindMatrices& T = run.tables->pooled.PooledT;
  struct Table {
    const char* name;
    const numeric::Matrix20& t;
    int rows, cols;
    std::vector<float> values;  // row by row
  };
  const Table tables[] = {
      {"II", T.II, 2, 2, {0.0000f, 1.8792f, 1.8792f, 0.0000f}},
      {"IA", T.IA, 2, 3, {0.4091f, 1.2297f, 1.7339f, 1.3333f, 1.2427f, 1.6090f}},
      {"IP", T.IP, 2, 3, {3.8027f, 3.4996f, 3.7496f, 1.9161f, 0.6885f, 2.1098f}},
      {"SS", T.SS, 3, 3,
       {0.0000f, 0.6039f, 0.1202f, 0.6039f, 0.0000f, 2.0579f, 0.1202f, 2.0579f, 0.0000f}},
      {"SA", T.SA, 3, 3,
       {2.2705f, 2.8864f, 2.5754f, 0.7775f, 0.2842f, 0.9937f, -0.8892f, -0.8856f, -0.6143f}},
      {"SP", T.SP, 3, 3,
       {1.6721f, 2.2807f, 1.9706f, 2.4989f, 1.1762f, 2.3411f, 0.5447f, 0.8312f, 0.2537f}},
      {"SI", T.SI, 2, 3, {2.0167f, 3.3282f, 2.3094f, 1.7469f, 1.6846f, 1.3682f}},
  };
  for (const Table& table : tables)
    for (int i = 1; i <= table.rows; ++i)
      for (int j = 1; j <= table.cols; ++j)
        EXPECT_NEAR(table.t(i, j), table.values[std::size_t((i - 1) * table.cols + j - 1)],
                    0.00011)
            << table.name << "(" << i << ", " << j << ")";
}

// With the jackknife the dyadic tests take N - g degrees of freedom, one group included.
TEST(SummaryPooling, JackknifeDegreesOfFreedom) {
  kestav::testing::StudyRun run =
      kestav::testing::runStudy("summary_one_jack.set", "summary_one.dat");
  ASSERT_FALSE(run.fatal);
  EXPECT_EQ(run.tables->pooled.PooledTestDF, 5);
}

// The set file of the four-group study with drop subjects records: person 1 of
// each of the first three groups is dropped, so 3 persons in all.
std::vector<std::string> droppingStudy(int droppedSubjectCount, int outputOption = 0) {
  ProblemFields f;
  f.GroupSize = 0;
  f.DyadicVariableCount = 2;
  f.GroupCount = 4;
  f.InputPattern = 1;
  f.OutputOption = outputOption;
  f.SelfMeasureOption = 1;
  f.DropSignal = 1;
  f.DroppedSubjectCount = droppedSubjectCount;
  return {"DROPS", kestav::testing::problemRecord(f), " 5  6  5  6",
          "    LIKING     TRUST",
          "(20F3.0)", "01111", "011111", "01111", "111111"};
}

// The persons dropped over the groups must be the number on the problem record.
TEST(SummaryPooling, DroppedTotalAgainstTheProblemRecord) {
  SetFileRun mismatch(droppingStudy(2), fixtureText("summary_self.dat"));
  EXPECT_EQ(mismatch.result.status, 1);
  // The last group's lines, its drop list, then the message and the fatal stop.
  const std::vector<std::string> tail = {
      "                     GROUP BEING PROCESSED:   4",
      "",
      "",
      "            FOLLOWING SUBJECTS DROPPED FROM ANALYSIS",
      "",
      "               NONE",
      "        TOTAL NUMBER OF DELETED SUBJECTS (  3)",
      "        DOES NOT EQUAL THE NUMBER ON THE PROBLEM RECORD (  2)",
      "",
      "      FATAL ERROR ENCOUNTERED",
      "      PROCESSING DISCONTINUED"};
  ASSERT_GE(mismatch.report.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(mismatch.report.end() - long(tail.size()),
                                     mismatch.report.end()),
            tail);
  EXPECT_TRUE(fromEndOfSetup(mismatch.report).empty()) << "a summary after the fatal stop";

  SetFileRun match(droppingStudy(3), fixtureText("summary_self.dat"));
  EXPECT_EQ(match.result.status, 0);
  EXPECT_FALSE(fromEndOfSetup(match.report).empty());
  EXPECT_EQ(match.report.back(), "                     END OF PROCESSING FOR   4 GROUPS");
}

// With the construct results file as output the report ends after the set-up.
TEST(SummaryReportOption4, EndsAfterTheSetUp) {
  ProblemFields f;
  f.GroupSize = 0;
  f.DyadicVariableCount = 2;
  f.GroupCount = 4;
  f.InputPattern = 1;
  f.OutputOption = 4;
  f.SelfMeasureOption = 1;
  f.ConstructCount = 1;
  SetFileRun run({"CONSTRUCT RESULTS", kestav::testing::problemRecord(f), " 5  6  5  6",
                  "    LIKING     TRUST", " 1 1", " 1 2",
                  "      BOTH", "(20F3.0)"},
                 fixtureText("summary_self.dat"));
  EXPECT_EQ(run.result.status, 0) << run.result.errors;
  const std::vector<std::string> expected = {"", "", kEndOfSetup, "", "", "",
                                             "                     END OF PROCESSING FOR   4 GROUPS"};
  EXPECT_EQ(fromEndOfSetup(run.report), expected);
}

// GDP keeps the squared standard error in S; GAG and GDP give 0 below their limits.
TEST(SummaryTests, BetweenGroupAndJackknifeT) {
  struct Case {
    float M, S, D, W, X, t, sAfter;
  };
  const Case cases[] = {
      {1.0f, 10.0f, 2.0f, 4.0f, 2.0f, 2.0f, 0.25f},        // (10/4 - 2)/2 = 0.25
      {-1.0f, 10.0f, 2.0f, 4.0f, 2.0f, -2.0f, 0.25f},      // sign of the estimate
      {1.0f, 8.0f, 2.0f, 4.0f, 2.0f, 0.0f, 0.0f},          // no spread
      {1.0f, 7.0f, 2.0f, 4.0f, 2.0f, 0.0f, -0.125f},       // negative: untestable
  };
  for (const Case& c : cases) {
    float S = c.S;
    EXPECT_FLOAT_EQ(kestav::GDP(c.M, S, c.D, c.W, c.X), c.t) << c.M << " " << c.S;
    EXPECT_FLOAT_EQ(S, c.sAfter) << c.M << " " << c.S;
  }
  EXPECT_FLOAT_EQ(kestav::GAG(2.0f, 4.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(kestav::GAG(2.0f, 0.00001f, 3.0f), 2.0f * 3.0f / std::sqrt(0.00001f));
  EXPECT_EQ(kestav::GAG(2.0f, 0.0000099f, 3.0f), 0.0f);
}

// The self test: 0 for one group and for a spread below its limit.
TEST(SummaryTests, SelfAgainstDyadicT) {
  // Two groups of 5 with differences 1 and 3: weighted mean 2, spread
  // (5 + 45)/10 - 4 = 1, times 2/1 = 2; t = 2 sqrt(2/2) = 2.
  EXPECT_FLOAT_EQ(kestav::selfDyadicT(7.0f, 5.0f, 50.0f, 10.0f, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(kestav::selfDyadicT(3.0f, 5.0f, 50.0f, 10.0f, 2.0f), -2.0f);
  EXPECT_EQ(kestav::selfDyadicT(7.0f, 5.0f, 50.0f, 10.0f, 1.0f), 0.0f);
  EXPECT_EQ(kestav::selfDyadicT(7.0f, 5.0f, 40.0f, 10.0f, 2.0f), 0.0f);  // equal differences
}

}  // namespace

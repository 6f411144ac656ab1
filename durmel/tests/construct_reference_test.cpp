// Multivariate block studies with constructs whose scores are put straight into
// the group tables: the summary's matrix sections, construct means and construct
// partitioning, and the construct results records of every group, held line for
// line to tools/construct_reference.py, which derives them in double precision
// from the definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/construct_pairs.h"
#include "in_process.h"
#include "scored_study.h"

namespace {

using namespace durmel::testing;

struct StudyRun {
  std::vector<std::string> report;
  std::vector<std::string> results;
};

// Reads a study of the reference script, estimates its groups one by one and
// writes the summary; returns the report and the construct results file.
StudyRun runStudy(const std::string& name, int outputOption = -1) {
  std::istringstream in(fixture("constructs/" + name + ".scores"));
  durmel::Problem p;
  readScoredHead(in, p);
  if (outputOption >= 0) p.OutputOption = outputOption;
  const int NV = p.DyadicVariableCount;
  for (int v = 1; v <= NV; ++v) {
    in >> p.ConstructNumber(v);
    p.ConstructCount = std::max(p.ConstructCount, p.ConstructNumber(v));
  }
  for (int v = 1; v <= NV; ++v) in >> p.CorrelatedIndicatorNumber(v);
  for (int k = 1; k <= p.ConstructCount; ++k) {
    std::string n;
    in >> n;
    p.ConstructNames(k) = rightJustified(n);
  }
  engine::countIndicators(NV, p.ConstructCount, p.ConstructNumber, p.IndicatorCount);
  p.CorrelatedErrorsPresent = engine::buildConstructPairs(
      NV, p.ConstructCount, p.ConstructNumber, p.CorrelatedIndicatorNumber, p.IndicatorCount,
      p.StablePairCount, p.UnstablePairCount);

  StudyRun result;
  const fs::path results = freshDirectory() / "RESULTS.CON";
  result.report = runStage("", [&](durmel::Units& units) {
                    units.constructResults.create(results.string());
                    estimateScoredStudy(in, p, units);
                    units.constructResults.close();
                  }).out;
  result.results = splitLines(readFile(results));
  fs::remove_all(results.parent_path());
  return result;
}

void expectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << joined(actual);
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(actual[k], expected[k]) << "line " << k + 1;
}

class ConstructStudy : public ::testing::TestWithParam<const char*> {};

// A multivariate summary: two constructs with correlated errors (asymmetric), two
// constructs of one and three indicators (symmetric); one variable with its own
// construct, whose partitioning rests on the pooled values though its AA, PP and
// RR are not reported (asymmetric); the group reports of two groups of each design
// with the matrices, construct tables and construct partitioning of the every-group
// output.
TEST_P(ConstructStudy, SummaryLinesAsDerived) {
  const std::string name = GetParam();
  const StudyRun run = runStudy(name);
  const std::vector<std::string> expected = splitLines(fixture("constructs/" + name + ".expected"));
  if (name.rfind("groups_", 0) == 0) {
    // The reference derives the group reports only: they come first.
    ASSERT_GT(run.report.size(), expected.size());
    expectLines(std::vector<std::string>(run.report.begin(), run.report.begin() + long(expected.size())),
                expected);
    EXPECT_EQ(run.report[expected.size() + 2], "                     END OF INPUT SETUP ");
  } else {
    expectLines(run.report, expected);
  }
  EXPECT_TRUE(run.results.empty());
}

INSTANTIATE_TEST_SUITE_P(Designs, ConstructStudy,
                         ::testing::Values("asymmetric", "symmetric", "single", "identical",
                                           "groups_asymmetric", "groups_symmetric"));

bool startsWith(const std::string& line, const std::string& head) {
  return line.compare(0, head.size(), head) == 0;
}

// The line with the name replaced by the construct's and the marks blanked.
std::string asConstruct(std::string line) {
  line.replace(line.find("  VAR1"), 6, "CONST1");
  for (char& c : line)
    if (c == '*') c = ' ';
  return line;
}

// One construct of two identical indicators (asymmetric, three groups): its means,
// construct tables and partitioning equal its variable's, in every group report
// and in the summary, multivariate or not; its share is 1.000 stable.
TEST(IdenticalIndicators, ConstructValuesAreTheVariables) {
  const std::string absolute = "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP ";
  const std::string relative = "     VARIABLE     ACTOR   PARTNER  RELATIONSHIP";
  for (int output : {1, 2, 3}) {
    SCOPED_TRACE(output);
    const std::vector<std::string> report = runStudy("identical", output).report;
    std::vector<std::string> dyadicMeans, constructMeans;
    // Rows of the partitioning tables, with their line numbers.
    std::vector<std::pair<std::size_t, std::string>> varRows, conRows;
    int partitionings = 0, stableTables = 0;
    std::string lastCorrelation;  // VAR1's row of the last variable-level correlation table
    for (std::size_t k = 1; k + 3 < report.size(); ++k) {
      const std::string& l = report[k];
      if (startsWith(l, "           VAR1        VAR2")) dyadicMeans.push_back(report[k + 1].substr(0, 15));
      if (l == "         CONST1") constructMeans.push_back(report[k + 1]);
      if (l == "        CORRELATION MATRIX" && startsWith(report[k + 3], "         VAR1"))
        lastCorrelation = report[k + 3];
      if (l == "          STABLE EFFECTS") {
        ++stableTables;
        EXPECT_EQ(report[k + 3], asConstruct(lastCorrelation.substr(0, 25))) << "line " << k + 4;
      }
      if (l == absolute || l == relative) {
        if (startsWith(report[k + 1], "         VAR1")) varRows.push_back({k, report[k + 1]});
        if (startsWith(report[k + 1], "       CONST1")) conRows.push_back({k, report[k + 1]});
      }
      if (l == "   VARIANCE PARTITIONING OF CONSTRUCTS") {
        ++partitionings;
        EXPECT_EQ(report[k + 3], "         CONST1      1.000   0.000") << "line " << k + 4;
      }
    }
    EXPECT_EQ(partitionings, output == 3 ? 2 * 3 + 2 : 2);
    EXPECT_EQ(stableTables > 0, output != 1);
    EXPECT_EQ(constructMeans, dyadicMeans);
    EXPECT_EQ(constructMeans.size(), output == 2 ? 2u : 2u * 3 + 2);

    // Each partitioning holds, per pass, the absolute and relative rows of the
    // stable part (the variable's rows of that direction) and of the unstable part
    // (zero): eight rows after the four variable rows of its two directions.
    ASSERT_EQ(conRows.size(), 8u * std::size_t(partitionings / 2));
    for (std::size_t first = 0; first < conRows.size(); first += 8) {
      std::vector<std::string> before;
      for (const auto& [line, row] : varRows)
        if (line < conRows[first].first) before.push_back(row);
      ASSERT_GE(before.size(), 4u);
      const std::size_t v = before.size() - 4;
      const std::string zero = "       CONST1     0.000     0.000     0.000";
      const std::string zeroRelative = "       CONST1     0.000     0.000      0.000";
      const std::vector<std::string> expected = {
          asConstruct(before[v]),     asConstruct(before[v + 1]), zero, zeroRelative,
          asConstruct(before[v + 2]), asConstruct(before[v + 3]), zero, zeroRelative};
      for (std::size_t k = 0; k < 8; ++k)
        EXPECT_EQ(conRows[first + k].second, expected[k]) << "line " << conRows[first + k].first + 2;
    }
  }
}

}  // namespace

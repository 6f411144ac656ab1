// A whole study with two constructs of two indicators each and correlated errors,
// one personality variable and technical output: the sections of every group and
// of the summary in order, and the same study written to the construct results file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_run.h"

#include <fstream>

namespace {

using kestav::testing::EngineDir;
namespace fs = std::filesystem;

// The lines that mark the sections of the matrix report sequence, in order: the
// group and summary lines by their start, the section lines whole.
std::vector<std::string> outline(const std::vector<std::string>& lines) {
  static const std::vector<std::string> starts = {
      "                     GROUP BEING PROCESSED:",
      "     RESULTS FOR THE",
  };
  static const std::vector<std::string> sections = {
      "            ACTOR BY ACTOR ",
      "            PARTNER BY PARTNER",
      "            ACTOR(ROW) BY PARTNER(COLUMN)",
      "            RELATIONSHIP-INTRAPERSONAL",
      "            RELATIONSHIP-INTERPERSONAL",
      "            PERSONALITY VARIABLES BY PERSONALITY VARIABLES",
      "            PERSONALITY VARIABLES(ROW) BY ACTOR(COL)",
      "            PERSONALITY VARIABLES(ROW) BY PARTNER(COL)",
      "            SELF MEASURES BY SELF MEASURES",
      "            SELF MEASURE(ROW) BY ACTOR(COLUMN)",
      "            SELF MEASURE(ROW) BY PARTNER(COLUMN)",
      "            PERSONALITY VARIABLES(ROW) BY SELF(COL)",
      "        RESULTS POOLED ACROSS REPLICATIONS",
      "        UNSTABLE EFFECTS",
      "   VARIANCE PARTITIONING OF CONSTRUCTS",
      "            STABLE CONSTRUCT VARIANCE",
      "            UNSTABLE CONSTRUCT VARIANCE",
  };
  std::vector<std::string> found;
  for (const auto& line : lines) {
    const bool starts_ = std::any_of(starts.begin(), starts.end(),
                                     [&](const std::string& m) { return line.rfind(m, 0) == 0; });
    if (starts_ || std::find(sections.begin(), sections.end(), line) != sections.end())
      found.push_back(line);
  }
  return found;
}

// One pass of the sequence: every dyadic kind with its stable and, with correlated
// errors, unstable construct matrices, the personality kinds, then the construct
// partitioning.
std::vector<std::string> pass(bool correlatedErrors = true) {
  std::vector<std::string> p;
  for (const char* kind : {"ACTOR BY ACTOR ", "PARTNER BY PARTNER", "ACTOR(ROW) BY PARTNER(COLUMN)",
                           "RELATIONSHIP-INTRAPERSONAL", "RELATIONSHIP-INTERPERSONAL"}) {
    p.push_back(std::string(12, ' ') + kind);
    p.push_back("        RESULTS POOLED ACROSS REPLICATIONS");
    if (correlatedErrors) p.push_back("        UNSTABLE EFFECTS");
  }
  p.push_back("            PERSONALITY VARIABLES BY PERSONALITY VARIABLES");
  for (const char* kind : {"PERSONALITY VARIABLES(ROW) BY ACTOR(COL)",
                           "PERSONALITY VARIABLES(ROW) BY PARTNER(COL)"}) {
    p.push_back(std::string(12, ' ') + kind);
    p.push_back("        RESULTS POOLED ACROSS REPLICATIONS");
  }
  p.push_back("   VARIANCE PARTITIONING OF CONSTRUCTS");
  p.push_back("            STABLE CONSTRUCT VARIANCE");
  p.push_back("            UNSTABLE CONSTRUCT VARIANCE");
  return p;
}

int count(const std::vector<std::string>& lines, const std::string& text) {
  return int(std::count(lines.begin(), lines.end(), text));
}

TEST(MatrixStudy, EveryGroupAndTheSummaryInOrder) {
  EngineDir dir;
  dir.copyFixture("matrix_constructs.set", "study.set");
  dir.copyFixture("matrix_constructs.dat", "study.dat");
  dir.writeLines("QJ.IST", {"study.set", "study.dat", "study.out"});
  ASSERT_EQ(dir.run().status, 0);
  const auto lines = dir.lines("study.out");

  const auto expected = kestav::testing::join({
      {"                     GROUP BEING PROCESSED:   1"}, pass(),
      {"                     GROUP BEING PROCESSED:   2"}, pass(),
      {"     RESULTS FOR THE   2 GROUPS"}, pass(),
  });
  EXPECT_EQ(outline(lines), expected);
  // Only the summary tests: kinds 1-5 over g - 1 = 1 degree of freedom, the
  // personality-by-effect kinds over N - g - 1 = 9; one personality variable has none.
  EXPECT_EQ(count(lines, "          T-TEST SUMMARY RESULTS, DF =   1"), 5);
  EXPECT_EQ(count(lines, "          T-TEST SUMMARY RESULTS, DF =   9"), 2);
  EXPECT_EQ(lines.back(), "                     END OF PROCESSING FOR   2 GROUPS");

  // The actor construct covariances and the construct partitioning of each group
  // and of the pooled results, in report order, as tools/matrix_constructs_reference.py
  // derives them with exact fractions. A cell that is exactly 0 may print as -0.0000
  // from single-precision rounding.
  std::ifstream expectedFile(std::string(KESTAV_FIXTURES) + "/matrix_constructs.expected");
  std::vector<std::string> values;
  for (std::string line; std::getline(expectedFile, line);)
    if (!line.empty()) values.push_back(line);
  ASSERT_EQ(values.size(), 18u);
  auto at = lines.begin();
  for (const std::string& value : values) {
    at = std::find_if(at, lines.end(), [&](std::string line) {
      for (std::size_t p; (p = line.find("-0.0000")) != std::string::npos;) line[p] = ' ';
      return line == value;
    });
    ASSERT_NE(at, lines.end()) << "not found in order: " << value;
    ++at;
  }
}

TEST(MatrixStudy, ExampleWithTechnicalOutputPrintsEveryKind) {
  // The bundled example (self measures, two personality variables, no constructs)
  // with technical output: all twelve kinds per group and pooled, with covariances.
  EngineDir dir;
  const fs::path example = fs::path(KESTAV_FIXTURES) / "../../../examples/roundrobin";
  fs::copy_file(example / "study.dat", dir / "study.dat");
  fs::copy_file(example / "study.set", dir / "example.set");
  std::vector<std::string> records = EngineDir::splitLines(dir.read("example.set"));
  ASSERT_EQ(records[1][9], '3');  // multivariate, every group
  records[1][14] = '1';           // technical output
  dir.writeLines("study.set", records);
  dir.writeLines("QJ.IST", {"study.set", "study.dat", "study.out"});
  ASSERT_EQ(dir.run().status, 0);

  std::vector<std::string> kinds;
  for (const char* k :
       {"ACTOR BY ACTOR ", "PARTNER BY PARTNER", "ACTOR(ROW) BY PARTNER(COLUMN)",
        "RELATIONSHIP-INTRAPERSONAL", "RELATIONSHIP-INTERPERSONAL",
        "PERSONALITY VARIABLES BY PERSONALITY VARIABLES",
        "PERSONALITY VARIABLES(ROW) BY ACTOR(COL)", "PERSONALITY VARIABLES(ROW) BY PARTNER(COL)",
        "SELF MEASURES BY SELF MEASURES", "SELF MEASURE(ROW) BY ACTOR(COLUMN)",
        "SELF MEASURE(ROW) BY PARTNER(COLUMN)", "PERSONALITY VARIABLES(ROW) BY SELF(COL)"})
    kinds.push_back(std::string(12, ' ') + k);
  const auto expected = kestav::testing::join({
      {"                     GROUP BEING PROCESSED:   1"}, kinds,
      {"                     GROUP BEING PROCESSED:   2"}, kinds,
      {"                     GROUP BEING PROCESSED:   3"}, kinds,
      {"     RESULTS FOR THE   3 GROUPS"}, kinds,
  });
  const auto lines = dir.lines("study.out");
  EXPECT_EQ(outline(lines), expected);
  // Every matrix of the 4 passes prints its covariance matrix: the twelve kinds and
  // the self measures controlling for the effects.
  EXPECT_EQ(count(lines, "        COVARIANCE MATRIX"), 4 * 13);
}

TEST(MatrixStudy, WithoutCorrelatedErrorsNoUnstableMatrices) {
  EngineDir dir;
  dir.copyFixture("matrix_constructs.set", "with.set");
  std::vector<std::string> records = EngineDir::splitLines(dir.read("with.set"));
  records[5] = " 1 2 3 4";  // correlated indicator record: every indicator its own number
  dir.writeLines("study.set", records);
  dir.copyFixture("matrix_constructs.dat", "study.dat");
  dir.writeLines("QJ.IST", {"study.set", "study.dat", "study.out"});
  ASSERT_EQ(dir.run().status, 0);
  const auto expected = kestav::testing::join({
      {"                     GROUP BEING PROCESSED:   1"}, pass(false),
      {"                     GROUP BEING PROCESSED:   2"}, pass(false),
      {"     RESULTS FOR THE   2 GROUPS"}, pass(false),
  });
  EXPECT_EQ(outline(dir.lines("study.out")), expected);
}

TEST(MatrixStudy, ConstructResultsFileForEachGroup) {
  EngineDir dir;
  dir.copyFixture("matrix_constructs.dat", "study.dat");
  {
    dir.copyFixture("matrix_constructs.set", "multi.set");
    std::vector<std::string> records = EngineDir::splitLines(dir.read("multi.set"));
    records[1][9] = '4';  // OutputOption 4
    dir.writeLines("study.set", records);
  }
  dir.writeLines("QJ.IST", {"study.set", "study.dat", "study.out", "study.con"});
  ASSERT_EQ(dir.run().status, 0);

  const auto report = dir.lines("study.out");
  // The groups are announced, but no section of the sequence is written.
  EXPECT_EQ(outline(report), (std::vector<std::string>{
                                 "                     GROUP BEING PROCESSED:   1",
                                 "                     GROUP BEING PROCESSED:   2"}));
  const std::vector<std::string> tail(report.end() - 7, report.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"", "", "               END OF INPUT SETUP ", "", "", "",
                                            "                     END OF PROCESSING FOR   2 GROUPS"}));

  // Per group: construct means, personality means, then each kind's stable and
  // unstable construct matrix (2 x 2 in one record), the personality matrix itself,
  // and the personality-by-construct matrices (1 x 2).
  const std::vector<std::string> codes = {"DM ", "IM ", "AA ", "AA1", "PP ", "PP1", "AP ", "AP1",
                                          "RR ", "RR1", "R' ", "R'1", "II ", "IA ", "IP "};
  const std::vector<int> valueCounts = {2, 1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2, 2};
  const auto records = dir.lines("study.con");
  ASSERT_EQ(records.size(), 2 * codes.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    const std::size_t k = r % codes.size();
    const int group = int(r / codes.size()) + 1;
    SCOPED_TRACE("record " + std::to_string(r + 1));
    char counters[32];
    std::snprintf(counters, sizeof counters, "%3d%3d", group, int(k) + 1);
    EXPECT_EQ(records[r].substr(0, 6), counters);
    EXPECT_EQ(records[r].substr(6, 3), codes[k]);
    EXPECT_EQ(records[r].size(), 10 + 10 * std::size_t(valueCounts[k]));
  }
  // Group 1's stable and unstable actor construct matrices, as the exact reference
  // (fixtures/matrix_constructs.expected) has them.
  EXPECT_EQ(records[2], "  1  3AA      0.7972    0.6361    0.6361    0.5778");
  EXPECT_EQ(records[3], "  1  4AA1     0.0667   -0.0042   -0.0042   -0.0389");
}

}  // namespace

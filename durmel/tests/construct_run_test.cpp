// Whole DURMEL runs with constructs on set and data files: with OutputOption 4 the
// report holds only the banner, the echo, the group lines, the title and the end
// line, and the construct results file every group's records as
// tools/construct_reference.py derives them.
#include <gtest/gtest.h>

#include <cctype>

#include "engine_run.h"

namespace {

using namespace durmel::testing;

struct RecordStudy {
  const char* name;
  const char* problemRecord;
  const char* names;
  const char* constructs;
  const char* correlated;
};

class ConstructResultsRun : public ::testing::TestWithParam<RecordStudy> {};

TEST_P(ConstructResultsRun, ReportAndRecords) {
  const RecordStudy& s = GetParam();
  std::string title = std::string("BLOCK STUDY ") + s.name;
  for (char& c : title) c = char(std::toupper(static_cast<unsigned char>(c)));
  title.resize(64, ' ');
  const std::string set = title + "MOTHERS CHILDREN\n" + s.problemRecord + "\n" + s.names + "\n" +
                          s.constructs + "\n" + s.correlated + "\n    CONST1    CONST2\n(10F6.1)\n";
  const EngineRun run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\nstudy.con\n"},
                                   {"study.set", set},
                                   {"study.dat", fixture(std::string("constructs/") + s.name + ".dat")}});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.lines("study.con"),
            splitLines(fixture(std::string("constructs/") + s.name + ".expected")));

  const std::vector<std::string> report = run.lines("study.out");
  const std::vector<std::string> tail = {
      "",
      "                     GROUP BEING PROCESSED:     1",
      "",
      "                     GROUP BEING PROCESSED:     2",
      "",
      "       ****" + title + "****",
      "",
      "",
      "                     END OF PROCESSING FOR  2 GROUPS",
  };
  ASSERT_GE(report.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(report.end() - long(tail.size()), report.end()), tail);
  // Before the group lines stands nothing but the echo, which ends with the format.
  EXPECT_EQ(report[report.size() - tail.size() - 1],
            std::string(20, ' ') + std::string("(10F6.1)").append(72, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ConstructResultsRun,
    ::testing::Values(
        RecordStudy{"records_asymmetric", " 3 3 4  2124        2     ",
                    "      VAR1      VAR2      VAR3      VAR4", " 1 1 2 2", " 1 2 1 2"},
        RecordStudy{"records_symmetric", " 3 2 3  2024        2     ",
                    "      VAR1      VAR2      VAR3", " 1 1 2", " 1 2 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A multivariate summary of an asymmetric study with two constructs and correlated
// errors, from its set and data files: the report ends with the summary lines the
// reference derives.
TEST(ConstructSummaryRun, AsymmetricStudyWithCorrelatedErrors) {
  std::string title = "BLOCK STUDY ASYMMETRIC";
  title.resize(64, ' ');
  const std::string set = title + "MOTHERS CHILDREN\n" + " 4 5 4  8122        2     \n" +
                          "      VAR1      VAR2      VAR3      VAR4\n 1 1 2 2\n 1 2 1 2\n" +
                          "    CONST1    CONST2\n(10F6.1)\n";
  const EngineRun run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
                                   {"study.set", set},
                                   {"study.dat", fixture("constructs/asymmetric.dat")}});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> report = run.lines("study.out");
  const std::vector<std::string> expected = splitLines(fixture("constructs/asymmetric.expected"));
  ASSERT_GE(report.size(), expected.size());
  const std::size_t first = report.size() - expected.size();
  for (std::size_t k = 0; k < expected.size(); ++k)
    EXPECT_EQ(report[first + k], expected[k]) << "line " << first + k + 1;
  EXPECT_EQ(report[first - 1], "                     GROUP BEING PROCESSED:     8");
}

}  // namespace

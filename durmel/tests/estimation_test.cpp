// The group estimation and the summary on studies whose scores are put straight
// into the group tables; the expected report lines come from
// tools/block_reference.py, which derives them in double precision from the
// definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "durmel/block_run.h"
#include "durmel/estimation.h"
#include "durmel/summary.h"
#include "durmel/variance_report.h"
#include "in_process.h"
#include "scored_study.h"

namespace {

using namespace durmel::testing;

// Reads a study of tools/block_reference.py, estimates its groups one by one and
// writes the summary, returning the report lines.
std::vector<std::string> runStudy(const std::string& name) {
  std::istringstream in(fixture("estimation/" + name + ".scores"));
  durmel::Problem p;
  readScoredHead(in, p);
  return runStage("", [&](durmel::Units& units) { estimateScoredStudy(in, p, units); }).out;
}

class StudyReport : public ::testing::TestWithParam<const char*> {};

TEST_P(StudyReport, GroupAndSummaryLinesAsDerived) {
  const std::vector<std::string> expected = splitLines(fixture(std::string("estimation/") +
                                                               GetParam() + ".expected"));
  const std::vector<std::string> actual = runStudy(GetParam());
  ASSERT_EQ(actual.size(), expected.size()) << joined(actual);
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(actual[k], expected[k]) << "line " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Designs, StudyReport,
                         ::testing::Values("symmetric", "asymmetric", "halfblock", "pairs"));

}  // namespace

namespace {

// The same studies as whole runs: set file, data file of input pattern 2 and the
// program itself. The summary ends the report exactly; the group reports stand
// in order among the set-up lines of their groups.
TEST_P(StudyReport, WholeRunEndsWithTheDerivedSummary) {
  const std::string name = GetParam();
  const std::vector<std::string> expected = splitLines(fixture("estimation/" + name + ".expected"));
  const auto setup = std::find(expected.begin(), expected.end(),
                               "                     END OF INPUT SETUP ");
  ASSERT_NE(setup, expected.end());
  const std::vector<std::string> groups(expected.begin(), setup - 2);
  const std::vector<std::string> summary(setup - 2, expected.end());

  EngineRun run = runDurmel({{"QJD.IST", "study.set\nstudy.dat\nstudy.out\n"},
                             {"study.set", fixture("estimation/" + name + ".set")},
                             {"study.dat", fixture("estimation/" + name + ".dat")}});
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<std::string> out = run.lines("study.out");
  EXPECT_TRUE(endsWith(out, summary)) << joined(out);
  EXPECT_TRUE(containsInOrder(out, groups)) << joined(out);
}

}  // namespace

namespace {

// The end of a summary: construct results to a file write only the title and the
// end line; the group count of the end line has two columns.
TEST(SummaryEnd, FinalLinesByOutputOptionAndGroupCount) {
  struct Case {
    int outputOption, groups;
    std::vector<std::string> tail;
  };
  const std::string title = "       ****" + std::string("END STUDY") + std::string(55, ' ') + "****";
  const Case cases[] = {
      {4, 1, {"", title, "", "", "                     END OF PROCESSING FOR ONE GROUP"}},
      {4, 99, {"", title, "", "", "                     END OF PROCESSING FOR 99 GROUPS"}},
      {4, 150, {"", title, "", "", "                     END OF PROCESSING FOR ** GROUPS"}},
  };
  for (const Case& c : cases) {
    durmel::Problem p;
    p.Title = records::Text<64>("END STUDY");
    p.OutputOption = c.outputOption;
    p.GroupCount = c.groups;
    p.DyadicVariableCount = 1;
    p.SubgroupSize1 = p.SubgroupSize2 = 2;
    const std::vector<std::string> out = runStage("", [&](durmel::Units& units) {
                                           auto run = std::make_unique<durmel::BlockRun>(p, units);
                                           run->GroupCounter = c.groups;
                                           durmel::writeSummary(*run);
                                         }).out;
    EXPECT_EQ(out, c.tail) << joined(out);
  }
}

}  // namespace

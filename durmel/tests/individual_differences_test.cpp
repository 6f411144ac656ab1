// The individual differences records of a block group: which kinds each person
// gets, six values to a record, and the record numbers running over all kinds.
#include "durmel/individual_differences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/tests/support/written_report.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// Tables whose values show the person and variable: mean given 10p + v + 0.25,
// mean received -(10p + v) - 0.5, self measure p + v/8, personality 100p + j.
void fillPersonTables(durmel::GroupTables* group) {
  // Persons are numbered 1 to 4 across both subgroups of two. The fractions are binary ones, so
  // the floats are exact and print in four decimals without rounding: person 3, variable 2 gives
  // 32.25, -32.5 and 3.25.
  for (int p = 1; p <= 4; ++p) {
    // All seven variables are filled even when the problem has fewer, so a record that ran past
    // the problem's count would show extra values.
    for (int v = 1; v <= 7; ++v) {
      group->RowMeans(p, v) = 10.0f * p + v + 0.25f;
      group->ColumnMeans(p, v) = -(10.0f * p + v) - 0.5f;
      group->SelfScores(p, v) = p + v / 8.0f;
    }
    for (int j = 1; j <= 3; ++j) group->PersonalityScores(p, j) = 100.0f * p + j;
  }
}

// Runs PRDAT alone on tables filled by hand, with no earlier stage, and returns the records it
// wrote.
Lines written(durmel::Problem problem, int groupNumber) {
  durmel::Units units;
  auto run = std::make_unique<durmel::BlockRun>(problem, units);
  fillPersonTables(&run->group);
  run->GroupCounter = groupNumber;
  const std::string path = engine::testing::scratchPath("prdat", ".id");
  // EXPECT and not ASSERT, which can be used only in functions that return void.
  EXPECT_TRUE(units.individualDifferences.create(path));
  durmel::PRDAT(*run);
  // The file has to be closed before it is read back, or buffered records could be missing.
  units.individualDifferences.close();
  Lines lines = engine::testing::crlfLines(engine::testing::readFile(path));
  std::remove(path.c_str());
  return lines;
}

// Two subgroups of two give the four persons that fillPersonTables fills. Fields not set here keep
// their defaults.
durmel::Problem problem(int design, int dyadic, int self, int personality) {
  durmel::Problem p;
  p.SubgroupSize1 = 2;
  p.SubgroupSize2 = 2;
  p.DesignType = design;
  p.DyadicVariableCount = dyadic;
  p.SelfMeasureOption = self;
  p.PersonalityVariableCount = personality;
  return p;
}

TEST(Prdat, SevenVariablesGiveTwoRecordsOfEachKind) {
  const Lines lines = written(problem(1, 7, 0, 0), 1);
  // Seven values need a record of six and one of one; with two kinds and four persons that makes 2
  // * 2 * 4 = 16. ASSERT, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_THAT(Lines(lines.begin(), lines.begin() + 4),
              ElementsAre("   1  1  1 A    11.2500    12.2500    13.2500    14.2500    15.2500"
                          "    16.2500",
                          "   1  1  2 A    17.2500",
                          "   1  1  3 P   -11.5000   -12.5000   -13.5000   -14.5000   -15.5000"
                          "   -16.5000",
                          "   1  1  4 P   -17.5000"));
  // Each person takes four records, so index 12 is the first of person 4, where the record number
  // starts again at 1.
  EXPECT_EQ(lines[12],
            "   1  4  1 A    41.2500    42.2500    43.2500    44.2500    45.2500    46.2500");
}

TEST(Prdat, SelfAndPersonalityRecordsFollowTheEffects) {
  const Lines lines = written(problem(0, 4, 1, 3), 12);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_THAT(Lines(lines.begin() + 8, lines.begin() + 12),
              ElementsAre("  12  3  1 A    31.2500    32.2500    33.2500    34.2500",
                          "  12  3  2 P   -31.5000   -32.5000   -33.5000   -34.5000",
                          "  12  3  3 S     3.1250     3.2500     3.3750     3.5000",
                          "  12  3  4 I   301.0000   302.0000   303.0000"));
}

// Persons 1 and 2 get only an A record and persons 3 and 4 only a P record, so there are four
// records instead of eight and each is number 1 of its person.
TEST(Prdat, HalfBlockGivesActorsToSubgroupOneAndPartnersToSubgroupTwo) {
  EXPECT_THAT(written(problem(2, 2, 0, 0), 1),
              ElementsAre("   1  1  1 A    11.2500    12.2500", "   1  2  1 A    21.2500    22.2500",
                          "   1  3  1 P   -31.5000   -32.5000", "   1  4  1 P   -41.5000   -42.5000"));
}

}  // namespace

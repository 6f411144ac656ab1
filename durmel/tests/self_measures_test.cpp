// The self and personality values of one block group: means, the first group's
// self data test, the covariance matrices and what the summary accumulators get.
#include "durmel/self_measures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/tests/support/written_report.h"

namespace {

using durmel::Constants;
using durmel::GroupTables;
using durmel::Problem;
using durmel::SelfPersonalityGroup;
using durmel::SummaryTables;

// One set of arguments for the self and personality functions. A call sees what earlier calls left
// in results and summary, so a test runs means, covariances and effects in that order. Entries
// nothing writes to are expected to read 0.
struct Block {
  Problem problem;
  Constants constants;
  std::unique_ptr<GroupTables> group = std::make_unique<GroupTables>();
  std::unique_ptr<SummaryTables> summary = std::make_unique<SummaryTables>();
  std::unique_ptr<SelfPersonalityGroup> results = std::make_unique<SelfPersonalityGroup>();
};

// A block of N1 + N2 persons, one dyadic variable, G groups; the constants as the
// set-up forms them.
std::unique_ptr<Block> block(int design, int N1, int N2, int groups) {
  auto b = std::make_unique<Block>();
  Problem& p = b->problem;
  p.DesignType = design;
  p.SubgroupSize1 = N1;
  p.SubgroupSize2 = N2;
  p.DyadicVariableCount = 1;
  p.SelfMeasureOption = 1;
  p.GroupCount = groups;
  p.GroupCountReal = float(groups);
  Constants& k = b->constants;
  k.FN1 = float(N1);
  k.FN2 = float(N2);
  k.FN = float(N1 + N2);
  k.FN1Less1 = k.FN1 - 1.0f;
  k.FN2Less1 = k.FN2 - 1.0f;
  // The pooled divisor is N1 - 1 plus N2 - 1, not N - 1: for 2 and 3 persons 1 + 2 = 3.
  k.PooledDf = k.FN1Less1 + k.FN2Less1;
  k.N = N1 + N2;
  return b;
}

// Self values 1, 3 in subgroup 1 and 2, 4, 6 in subgroup 2 of variable 1.
void fillSelf(Block& b) {
  // Fits a block of 2 and 3 persons, who are numbered through both subgroups from 1 to 5. The
  // subgroup means are 2 and 4, the mean of all five is 16 / 5 = 3.2, and the variances are 2 / 1
  // = 2 and 8 / 2 = 4.
  const float values[] = {1, 3, 2, 4, 6};
  for (int i = 1; i <= 5; ++i) b.group->SelfScores(i, 1) = values[i - 1];
}

// With design 0 the results end with the pooled variance (1 * 2 + 2 * 4) / 3 = 10 / 3 in subgroup
// 1, while the summary has the unpooled 2 and 4, each over the 4 groups. Pooling first would put
// 10 / 12 into the summary.
TEST(SelfMeasures, SymmetricBlockPoolsTheSubgroupsAfterAccumulatingThem) {
  auto b = block(0, 2, 3, 4);
  fillSelf(*b);
  b->group->GroupMeans(1) = 5.0f;
  durmel::formSelfMeans(b->problem, b->constants, *b->group, *b->results, *b->summary);
  // Set by hand, as testSelfData is not called here. The means above are formed without it; the
  // covariances need it, since a variable whose flag is 0 gets zero rows.
  b->summary->SelfDataPresent(1) = 1;
  durmel::formSelfCovariances(b->problem, b->constants, *b->group, *b->results, *b->summary);
  EXPECT_FLOAT_EQ(b->results->SelfMeans1(1), 2.0f);
  EXPECT_FLOAT_EQ(b->results->SelfMeans2(1), 4.0f);
  EXPECT_FLOAT_EQ(b->results->SelfMeans(1), 3.2f);
  EXPECT_FLOAT_EQ(b->results->subgroup1.SS(1, 1), 10.0f / 3.0f);
  EXPECT_FLOAT_EQ(b->results->subgroup2.SS(1, 1), 4.0f);
  EXPECT_FLOAT_EQ(b->summary->PooledSelfMeans1(1), 3.2f / 4.0f);
  EXPECT_FLOAT_EQ(b->summary->PooledSelfMeans2(1), 0.0f);
  EXPECT_FLOAT_EQ(b->summary->subgroup1.SS(1, 1), 2.0f / 4.0f);
  EXPECT_FLOAT_EQ(b->summary->subgroup2.SS(1, 1), 4.0f / 4.0f);
  // The squared gap (3.2 - 5)^2 = 3.24 goes in whole and is not divided by the 4 groups.
  EXPECT_FLOAT_EQ(b->summary->SelfDyadicSquares(1), (3.2f - 5.0f) * (3.2f - 5.0f));
}

// Design 1 sends each subgroup's mean to its own total and leaves the variances 2 and 4 instead of
// replacing the first with 10 / 3.
TEST(SelfMeasures, AsymmetricBlockKeepsTheSubgroupsApart) {
  auto b = block(1, 2, 3, 4);
  fillSelf(*b);
  durmel::formSelfMeans(b->problem, b->constants, *b->group, *b->results, *b->summary);
  b->summary->SelfDataPresent(1) = 1;
  durmel::formSelfCovariances(b->problem, b->constants, *b->group, *b->results, *b->summary);
  EXPECT_FLOAT_EQ(b->summary->PooledSelfMeans1(1), 2.0f / 4.0f);
  EXPECT_FLOAT_EQ(b->summary->PooledSelfMeans2(1), 4.0f / 4.0f);
  EXPECT_FLOAT_EQ(b->results->subgroup1.SS(1, 1), 2.0f);
  EXPECT_FLOAT_EQ(b->results->subgroup2.SS(1, 1), 4.0f);
}

// Variable 1 has scores here too, so its zero rows come from the flag and not from empty input.
// With one group the summary totals equal that group's values.
TEST(SelfMeasures, VariableWithoutSelfDataKeepsZeroRows) {
  auto b = block(1, 2, 3, 1);
  b->problem.DyadicVariableCount = 2;
  fillSelf(*b);
  for (int i = 1; i <= 5; ++i) {
    b->group->SelfScores(i, 2) = float(i);
    // The column values of subgroup 2 are 0.75, 1 and 1.25, which average 1 and not 0. The
    // expected 12.5 / 2 = 6.25 is thus a sum of raw products; products of deviations would give
    // 0.5 / 2 = 0.25.
    b->group->RowMeans(i, 1) = b->group->RowMeans(i, 2) = float(i % 2) - 0.5f;
    b->group->ColumnMeans(i, 1) = b->group->ColumnMeans(i, 2) = 0.25f * float(i);
  }
  b->summary->SelfDataPresent(1) = 0;
  b->summary->SelfDataPresent(2) = 1;
  durmel::formSelfMeans(b->problem, b->constants, *b->group, *b->results, *b->summary);
  durmel::formSelfCovariances(b->problem, b->constants, *b->group, *b->results, *b->summary);
  durmel::formSelfEffects(b->problem, b->constants, *b->group, *b->results, *b->summary);
  const auto& s = *b->summary;
  for (int l = 1; l <= 2; ++l) {
    EXPECT_EQ(b->results->subgroup1.SS(1, l), 0.0f);
    EXPECT_EQ(b->results->subgroup2.SA(1, l), 0.0f);
    EXPECT_EQ(s.subgroup1.SS(1, l), 0.0f);
    EXPECT_EQ(s.subgroup2.SP(1, l), 0.0f);
  }
  EXPECT_FLOAT_EQ(s.subgroup1.SS(2, 2), 0.5f);             // 1, 2
  EXPECT_FLOAT_EQ(s.subgroup1.SA(2, 1), 1.0f * 0.5f + 2.0f * -0.5f);  // over N1 - 1 = 1
  EXPECT_FLOAT_EQ(s.subgroup2.SP(2, 2), (3 * 0.75f + 4 * 1.0f + 5 * 1.25f) / 2.0f);
}

// The first group's decision for variable 1; variable 2 has self data throughout.
TEST(SelfData, FirstGroupDecidesFromTheSelfMean) {
  // The expectations fit one rule: square the mean, or for a reversed variable the limit sum minus
  // the mean, and compare the square with a limit. 0.005 squared is 0.000025 and fails, 0.01
  // squared is 0.0001 and passes; reversed, 8 - 7.995 = 0.005 fails and 8 - 5 = 3 passes.
  const struct {
    const char* what;
    float mean;
    int reversed;
    bool present;
  } cases[] = {{"square below the limit", 0.005f, 0, false},
               {"square at the limit", 0.01f, 0, true},
               {"negative mean", -0.5f, 0, true},
               {"reversed zeros read as the limit sum", 8.0f, 1, false},
               {"reversed, near the limit sum", 7.995f, 1, false},
               {"reversed with self data", 5.0f, 1, true},
               {"limit sum, not reversed", 8.0f, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto b = block(0, 2, 2, 3);
    b->problem.DyadicVariableCount = 2;
    b->problem.ReverseOption = 1;
    b->problem.LimitSum = 8.0f;
    b->problem.ReverseFlag(1) = c.reversed;
    b->results->SelfMeans(1) = c.mean;
    // Variable 2 passes in every case, so the function returns true, writes nothing and leaves the
    // option on even when variable 1 fails.
    b->results->SelfMeans(2) = 1.0f;
    std::vector<std::string> lines = engine::testing::writtenReport("selfdata", [&](auto& out) {
      EXPECT_TRUE(durmel::testSelfData(b->problem, *b->results, *b->summary, out));
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(b->summary->SelfDataPresent(1), c.present ? 1 : 0);
    EXPECT_EQ(b->summary->SelfDataPresent(2), 1);
    EXPECT_EQ(b->problem.SelfMeasureOption, 1);
  }
}

// No self mean is set, so both variables fail. The function then also changes the option in the
// Problem it was given, from the 1 that block() sets to 0.
TEST(SelfData, NoneInTheFirstGroupSwitchesTheSelfMeasuresOff) {
  auto b = block(1, 2, 2, 3);
  b->problem.DyadicVariableCount = 2;
  std::vector<std::string> lines = engine::testing::writtenReport("noself", [&](auto& out) {
    EXPECT_FALSE(durmel::testSelfData(b->problem, *b->results, *b->summary, out));
  });
  EXPECT_THAT(lines, ::testing::ElementsAre("", "          THERE IS NO SELF DATA IN THE FIRST GROUP",
                                            "          SELF DATA OPTION IS REVERSED"));
  EXPECT_EQ(b->problem.SelfMeasureOption, 0);
  EXPECT_EQ(b->summary->SelfDataPresent(1), 0);
}

// Unlike the self values, the personality values are pooled before they reach the summary: it gets
// the pooled result over the 2 groups, and its subgroup 2 entries stay 0.
TEST(Personality, SymmetricBlockPoolsPerGroupAndFillsBothTriangles) {
  auto b = block(0, 2, 3, 2);
  b->problem.PersonalityVariableCount = 2;
  const float p1[] = {1, 3, 2, 4, 6};
  const float p2[] = {2, 2, 1, 1, 4};
  const float actor[] = {0.5f, -0.5f, 1, 0, -1};
  for (int i = 1; i <= 5; ++i) {
    b->group->PersonalityScores(i, 1) = p1[i - 1];
    b->group->PersonalityScores(i, 2) = p2[i - 1];
    b->group->RowMeans(i, 1) = actor[i - 1];
  }
  durmel::formPersonality(b->problem, b->constants, *b->group, *b->results, *b->summary);
  const auto& r = *b->results;
  EXPECT_FLOAT_EQ(r.PersonalityMeans(1), 3.2f);
  EXPECT_FLOAT_EQ(r.PersonalityMeans1(2), 2.0f);
  EXPECT_FLOAT_EQ(r.PersonalityMeans2(2), 2.0f);
  // subgroup 1: variance 2, covariance 0; subgroup 2: variance 4, covariance 3
  EXPECT_FLOAT_EQ(r.subgroup1.II(1, 1), (2.0f + 2 * 4.0f) / 3.0f);
  EXPECT_FLOAT_EQ(r.subgroup1.II(2, 1), (0.0f + 2 * 3.0f) / 3.0f);
  EXPECT_FLOAT_EQ(r.subgroup1.II(1, 2), r.subgroup1.II(2, 1));
  // actor: subgroup 1 (0.5 - 1.5) / 1, subgroup 2 (2 - 6) / 2
  EXPECT_FLOAT_EQ(r.subgroup1.IA(1, 1), (-1.0f + 2 * -2.0f) / 3.0f);
  const auto& s = *b->summary;
  EXPECT_FLOAT_EQ(s.PooledPersonalityMeans1(1), 1.6f);
  EXPECT_FLOAT_EQ(s.subgroup1.II(1, 2), r.subgroup1.II(1, 2) / 2.0f);
  EXPECT_FLOAT_EQ(s.subgroup1.IA(1, 1), r.subgroup1.IA(1, 1) / 2.0f);
  EXPECT_EQ(s.subgroup2.II(1, 1), 0.0f);
  EXPECT_EQ(s.PooledPersonalityMeans2(1), 0.0f);
}

}  // namespace

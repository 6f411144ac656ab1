// The constants of the subgroup sizes, the record lengths, the inverted block
// coefficient matrix and the t test of a mean over groups.
#include "durmel/problem_setup.h"

#include <gtest/gtest.h>

#include "in_process.h"

namespace {

TEST(BlockConstants, SizesAndDesigns) {
  struct Case {
    int N1, N2, design;
    float H1, H2, pairs;
  };
  const Case cases[] = {{3, 4, 0, 3.5f, 3.5f, 24.0f}, {3, 4, 1, 3.0f, 4.0f, 24.0f},
                        {3, 4, 2, 3.0f, 4.0f, 12.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    durmel::Constants k;
    durmel::CN(k, c.N1, c.N2, c.design);
    EXPECT_EQ(k.N, 7);
    EXPECT_EQ(k.N1Plus1, 4);
    EXPECT_EQ(k.FN, 7.0f);
    EXPECT_EQ(k.FN1, 3.0f);
    EXPECT_EQ(k.FN2, 4.0f);
    EXPECT_EQ(k.FN1Less1, 2.0f);
    EXPECT_EQ(k.FN2Less1, 3.0f);
    EXPECT_EQ(k.RelationshipDivisor, 6.0f);
    EXPECT_EQ(k.H1, c.H1);
    EXPECT_EQ(k.H2, c.H2);
    EXPECT_EQ(k.PairCount, c.pairs);
    EXPECT_EQ(k.PooledDf, 5.0f);
  }
}

// Cinv against the closed form: the matrix is the identity plus U with U U = 0,
// so its inverse is the identity minus U.
TEST(BlockConstants, InverseAgreesWithTheClosedForm) {
  struct Size {
    int N1, N2;
  };
  for (const Size s : {Size{2, 2}, Size{3, 4}, Size{25, 25}, Size{2, 25}}) {
    SCOPED_TRACE(std::to_string(s.N1) + " and " + std::to_string(s.N2));
    durmel::Constants k;
    durmel::testing::StageResult r = durmel::testing::runStage("", [&](durmel::Units& units) {
      durmel::CPMA(k, float(s.N1), float(s.N2), units);
    });
    EXPECT_FALSE(r.fatal);
    EXPECT_TRUE(r.out.empty());
    const numeric::Mat<float, 12, 12> M =
        durmel::blockCoefficientMatrix(float(s.N1), float(s.N2));
    for (int i = 1; i <= 12; ++i) {
      for (int j = 1; j <= 12; ++j) {
        const float closed = i == j ? 1.0f : -M(i, j);
        EXPECT_EQ(k.Cinv(i, j), closed) << i << ", " << j;
      }
    }
  }
  const numeric::Mat<float, 12, 12> M = durmel::blockCoefficientMatrix(2.0f, 2.0f);
  for (auto [i, j] : {std::pair{1, 3}, {2, 3}, {4, 6}, {5, 6}, {7, 11}, {10, 11}, {8, 12}, {9, 12}})
    EXPECT_EQ(M(i, j), 0.5f);
}

TEST(BlockConstants, RecordLengthsAndSelfBlock) {
  struct Case {
    int pattern, self;
    int L1, L2, selfBlock;
  };
  // One personality variable, two dyadic variables, subgroups of 3 and 5.
  const Case cases[] = {{2, 1, 13, 9, 1}, {3, 0, 11, 7, 0}, {4, 1, 11, 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    durmel::Problem p;
    p.SubgroupSize1 = 3;
    p.SubgroupSize2 = 5;
    p.DyadicVariableCount = 2;
    p.PersonalityVariableCount = 1;
    p.InputPattern = c.pattern;
    p.SelfMeasureOption = c.self;
    std::unique_ptr<durmel::BlockRun> run;
    durmel::testing::runStage("", [&](durmel::Units& units) {
      run = std::make_unique<durmel::BlockRun>(p, units);
      run->GroupCounter = 0;
      durmel::INIT(*run);
    });
    const durmel::Constants& k = run->constants;
    const durmel::SummaryTables* summary = &run->summary;
    EXPECT_EQ(run->GroupCounter, 1);
    EXPECT_EQ(k.L1, c.L1);
    EXPECT_EQ(k.L2, c.L2);
    EXPECT_EQ(k.SelfBlockCount, c.selfBlock);
    EXPECT_EQ(summary->PartitionTotal(2), 1.0f);
    EXPECT_EQ(summary->PartitionTotal(22), 1.0f);
    EXPECT_EQ(summary->PartitionTotal(3), 0.0f);
  }
}

TEST(BlockConstants, MeanOverGroupsTest) {
  float V = 10.0f;  // two groups with values 1 and 3
  EXPECT_EQ(durmel::GDP(2.0f, V, 1.0f, 2.0f), 2.0f);
  EXPECT_EQ(V, 1.0f);
  V = 12.0f;  // three groups of 2
  EXPECT_EQ(durmel::GDP(2.0f, V, 2.0f, 3.0f), 0.0f);
  EXPECT_EQ(V, 0.0f);
}

}  // namespace

// The self regression of a block subgroup: the weights table, the guards of its
// divisions, and the residual matrix with the variances of its own direction.
#include "durmel/self_regression.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/tests/support/written_report.h"

namespace {

using durmel::Matrix20;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Lines = std::vector<std::string>;

// Entries a test does not set must read as 0: twoVariables leaves the actor variance of variable 2
// and the cross-variable covariances unset and counts on that.
struct Inputs {
  Matrix20 SA, SP, SS, VA, VP, CAP;
};

// Runs SELFY for two dyadic variables in DIRECTION and returns the report.
Lines selfy(int design, int direction, const Inputs& in, int present2 = 1) {
  durmel::Problem problem;
  problem.DesignType = design;
  problem.DyadicVariableCount = 2;
  problem.OutputOption = 3;
  problem.TechnicalOption = 1;
  problem.DyadicNames(1) = records::Name("    LIKING");
  problem.DyadicNames(2) = records::Name("     TRUST");
  durmel::Units units;
  auto run = std::make_unique<durmel::BlockRun>(problem, units);
  run->summary.SelfDataPresent(1) = 1;
  run->summary.SelfDataPresent(2) = present2;
  const std::string path = engine::testing::scratchPath("selfy", ".out");
  // A failed create only records a failure, because ASSERT_TRUE needs a function that returns void
  // and this one returns the lines.
  EXPECT_TRUE(units.out.create(path));
  durmel::SELFY(*run, in.SA, in.SP, in.SS, in.VA, in.VP, in.CAP, records::Text<8>("PUPILS"),
                direction);
  // Closed before it is read back, so that the file holds all that SELFY wrote.
  units.out.close();
  Lines lines = engine::testing::crlfLines(engine::testing::readFile(path));
  std::remove(path.c_str());
  return lines;
}

// Eight lines, and with design 0 nothing comes before them, so the first variable's weights are at
// index 8 and the next line is at index 9.
const Lines kWeightsHeading = {"",
                               "",
                               "         REGRESSION WEIGHTS FOR THE SELF MEASURES",
                               "",
                               "               ACTOR AND PARTNER PREDICTORS",
                               "               SELF MEASURE CRITERION",
                               "",
                               "       VARIABLE       ACTOR     PARTNER "};

// Variable 1: actor variance 4, partner variance 2, covariance 1, SA 2, SP 1.5:
// bA = (2 - 1 * 1.5 / 2) / (4 - 1 / 2) = 0.357143, bP = (1.5 - 2 / 4) / (2 - 1 / 4) = 0.571429.
// Variable 2: actor variance 0 (taken as 1e9), partner variance 0.5, no covariance,
// SA 3, SP 0.25: bA = 3e-9, bP = 0.5.
Inputs twoVariables() {
  Inputs in;
  in.VA(1, 1) = 4.0f;
  in.VP(1, 1) = 2.0f;
  in.CAP(1, 1) = 1.0f;
  in.SA(1, 1) = 2.0f;
  in.SP(1, 1) = 1.5f;
  in.VP(2, 2) = 0.5f;
  in.SA(2, 2) = 3.0f;
  in.SP(2, 2) = 0.25f;
  in.SS(1, 1) = 3.0f;
  in.SS(2, 2) = 2.0f;
  in.SS(1, 2) = in.SS(2, 1) = 0.5f;
  return in;
}

TEST(Selfy, WeightsAndTheResidualMatrixOfASymmetricBlock) {
  const Lines lines = selfy(0, 0, twoVariables());
  Lines expected = kWeightsHeading;
  // R(1,1) = 3 - 4 bA^2 - 2 bP^2 - 2 bA bP = 1.428618; R(2,2) = 2 - 0.5 * 0.25 = 1.875;
  // R(1,2) = 0.5 (no cross-variable covariances); r = 0.5 / sqrt(1.428618 * 1.875).
  for (const char* line :
       {"         LIKING      0.3571      0.5714", "          TRUST      0.0000      0.5000", "",
        "", "            SELF MEASURES BY SELF MEASURES CONTROLLING FOR",
        "               ACTOR AND PARTNER EFFECTS", "", "        COVARIANCE MATRIX", "",
        "                   LIKING       TRUST", "       LIKING      1.4286      0.5000",
        "        TRUST      0.5000      1.8750", "", "        CORRELATION MATRIX", "",
        "                   LIKING       TRUST", "       LIKING      1.0000      0.3055",
        "        TRUST      0.3055      1.0000"})
    expected.push_back(line);
  // Comparing the whole report also fixes the order of the sections and shows that a symmetric
  // block prints no subgroup name.
  EXPECT_THAT(lines, ElementsAreArray(expected));
}

TEST(Selfy, SecondSubgroupCorrelatesWithItsOwnResidualVariances) {
  // The inputs are those of the symmetric test, so the numbers must agree. The 1.0000 on the
  // diagonal comes out only if the covariances are divided by the residual variances formed in
  // this same run.
  const Lines lines = selfy(1, 1, twoVariables());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_THAT(Lines(lines.begin(), lines.begin() + 4), ElementsAre("", "", "", "    RESULTS FOR PUPILS  "));
  const Lines tail(lines.end() - 8, lines.end());
  EXPECT_THAT(tail, ElementsAre("       LIKING      1.4286      0.5000",
                                "        TRUST      0.5000      1.8750", "",
                                "        CORRELATION MATRIX", "",
                                "                   LIKING       TRUST",
                                "       LIKING      1.0000      0.3055",
                                "        TRUST      0.3055      1.0000"));
  // The name, padded to 8 columns, must also stand on a line of its own; its place is left open.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "            PUPILS  "), lines.end());
}

TEST(Selfy, PerfectActorPartnerCorrelationGivesTheSimpleWeights) {
  Inputs in = twoVariables();
  in.VP(1, 1) = 1.0f;
  // Both divisors of the weights vanish: 4 - 4 / 1 = 0 and 1 - 4 / 4 = 0. The guard then ignores
  // the other predictor and divides by the predictor's own variance.
  in.CAP(1, 1) = 2.0f;  // c^2 = va vp
  const Lines lines = selfy(0, 0, in);
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[8], "         LIKING      0.5000      1.5000");  // 2 / 4, 1.5 / 1
}

// The input still holds nonzero values for variable 2, so its zeros come from the flag.
TEST(Selfy, VariableWithoutSelfDataHasNoWeightsAndZeroResiduals) {
  const Lines lines = selfy(0, 0, twoVariables(), 0);
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[8], "         LIKING      0.3571      0.5714");
  // A blank line directly after the first variable shows that the second gets no row of weights,
  // not a row of zeros.
  EXPECT_EQ(lines[9], "");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "        TRUST      0.0000      0.0000"),
            lines.end());
  // The last line belongs to the correlation matrix: a residual variance of 0 gives 0 on its
  // diagonal, neither 1 nor the result of a division by 0.
  EXPECT_EQ(lines.back(), "        TRUST      0.0000      0.0000");
}

}  // namespace

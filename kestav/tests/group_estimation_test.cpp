// The coefficient matrix and its inverse, and the six components and the effects
// of a small group against exact values (tools/group_components.py derives
// them with rational arithmetic from the definitions).
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/report_tables.h"
#include "kestav/effects.h"
#include "kestav/estimation.h"
#include "kestav/group_setup.h"

namespace kestav {
namespace {

// Checks the estimation from the bottom up: the coefficient matrix against its inverse and its
// table entries, the fatal stop when the inversion fails, then the components and effects of a
// group of four. SmallGroup prepares the set-up constants, the scores and the means;
// varianceComponents or ESSE then works from those tables, and checkPairs compares the group and
// pooled results with exact fractions. The pooled tables gather sums over calls, so each test
// builds a SmallGroup of its own.
TEST(CoefficientMatrix, InverseTimesMatrixIsIdentity) {
  for (int recip = 0; recip <= 1; ++recip) {
    for (int n = 3; n <= 25; ++n) {
      SCOPED_TRACE("n " + std::to_string(n) + " ReciprocityOption " + std::to_string(recip));
      Inverse6 cinv;
      // ReciprocityOption 0 estimates the reciprocity component and 1 leaves it out, so n = 3 must
      // fail for 0 only; with 1 it goes through the product check below like the larger sizes.
      const bool ok = invertCoefficientMatrix(float(n), recip, cinv);
      if (n == 3 && recip == 0) {
        // With reciprocity a group of three cannot separate the six components.
        EXPECT_FALSE(ok);
        continue;
      }
      ASSERT_TRUE(ok);
      const Inverse6 K = coefficientMatrix(float(n), recip);
      for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
          double s = 0;
          // The product is summed in double, so the tolerance has to cover only the rounding of
          // the float entries of the two matrices.
          for (int r = 1; r <= 6; ++r) s += double(K(i, r)) * double(cinv(r, j));
          EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-5) << "cell " << i << "," << j;
        }
      }
    }
  }
}

TEST(CoefficientMatrix, TableEntriesForFive) {
  // a = 4, b = 19: spot checks of each kind of entry.
  const Inverse6 K = coefficientMatrix(5.0f, 0);
  // For n = 5, a is 5 - 1 and b is 5 * 4 - 1. The entries then read as -1/a = -0.25, 1/(a * a) =
  // 1/16, a * a/b = 16/19 and -a/b = -4/19.
  EXPECT_FLOAT_EQ(K(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(K(1, 2), -0.25f);
  EXPECT_FLOAT_EQ(K(1, 4), 1.0f / 16);
  EXPECT_FLOAT_EQ(K(1, 6), -1.0f / 16);
  EXPECT_FLOAT_EQ(K(2, 6), 0.25f);
  EXPECT_FLOAT_EQ(K(5, 1), 16.0f / 19);
  EXPECT_FLOAT_EQ(K(5, 2), -4.0f / 19);
  EXPECT_FLOAT_EQ(K(5, 6), -1.0f / 19);
  EXPECT_FLOAT_EQ(K(6, 2), 16.0f / 19);
  const Inverse6 noRecip = coefficientMatrix(5.0f, 1);
  // Without reciprocity the sixth component drops out of the first five equations, while K(6,6) =
  // 1 keeps the matrix invertible. Row 6 is not cleared: K(6,1) still holds -a/b.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(noRecip(i, 6), 0.0f);
  EXPECT_FLOAT_EQ(noRecip(6, 1), -4.0f / 19);
  EXPECT_EQ(noRecip(6, 6), 1.0f);
}

TEST(CoefficientMatrix, FailedInversionStopsTheRun) {
  const std::string path = ::testing::TempDir() + "kgrp_cpma." + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "." + std::to_string(::getpid()) + ".out";
  auto units = std::make_unique<Units>();
  ASSERT_TRUE(units->out.create(path));
  Inverse6 cinv;
  // Three persons with reciprocity is the singular case of the first test. Here CPMA has to turn
  // it into a message and a throw instead of handing back an inverse.
  EXPECT_THROW(CPMA(3.0f, cinv, 0, *units), engine::FatalStop);
  // The report is closed before it is read back, so that all its text is in the file.
  units->out.close();
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The two message lines with their line ends and the blank line make 42 + 21 + 2 = 65
  // characters, so this also proves that nothing was written ahead of them.
  EXPECT_EQ(text.str().substr(0, 65),
            "   SERIOUS PROBLEMS IN MATRIX INVERSION,\r\n   PROCESSING ENDED\r\n\r\n");
  EXPECT_NE(text.str().find("      FATAL ERROR ENCOUNTERED\r\n"), std::string::npos);
  in.close();
  std::remove(path.c_str());
}

// A group of four with two variables; the diagonal holds self measures.
constexpr int kScores[2][4][4] = {
    {{5, 3, 4, 6}, {2, 4, 1, 3}, {7, 6, 3, 5}, {4, 2, 5, 1}},
    {{2, 1, 3, 2}, {4, 2, 2, 5}, {1, 3, 6, 2}, {3, 4, 1, 5}},
};

struct SmallGroup {
  Problem problem;
  std::unique_ptr<Units> units = std::make_unique<Units>();
  std::unique_ptr<GroupSetup> setup = std::make_unique<GroupSetup>();
  std::unique_ptr<GroupTables> group = std::make_unique<GroupTables>();
  std::unique_ptr<PooledTables> pooled = std::make_unique<PooledTables>();

  explicit SmallGroup(int recip) {
    problem.DyadicVariableCount = 2;
    problem.GroupCount = 1;
    problem.ReciprocityOption = recip;
    // N = 4 persons in g = 1 group: the pooling divisor (N - g)/(n - 1) is 1.
    problem.TotalPersons = 4;
    problem.GroupCountReal = 1;
    setup->n = 4;
    // The counts and setup->n have to be in place before this call, which works out the constants
    // of the group size from them.
    groupConstants(problem, *units, *setup, *pooled);
    auto& X = group->RoundRobinScores;
    for (int v = 1; v <= 2; ++v) {
      for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) X(i, j, v) = float(kScores[v - 1][i - 1][j - 1]);
      for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
          if (i == j) continue;
          // The means leave out the diagonal, hence 3 partners per person and 12 cells in all, and
          // they add onto tables that start at zero. For variable 1, row 1 gives (3 + 4 + 6)/3 =
          // 13/3 and the grand mean is 48/12 = 4.
          group->RowMeans(i, v) += X(i, j, v) / 3;
          group->ColumnMeans(j, v) += X(i, j, v) / 3;
          group->GrandMeans(v) += X(i, j, v) / 12;
        }
    }
  }
};

// One pair of variables with k >= l. AP is not symmetric: c2 belongs to AP(k, l) and c3 to AP(l,
// k), so a pair with k == l has to give the same value twice.
struct PairExpectation {
  int k, l;
  double c[6];  // c1..c6
};

void checkPairs(const SmallGroup& s, const PairExpectation (&pairs)[3]) {
  const auto& G = s.group->matrices;
  const auto& P = s.pooled->matrices;
  const auto& T = s.pooled->TestSums;
  for (const auto& e : pairs) {
    SCOPED_TRACE("pair " + std::to_string(e.k) + "," + std::to_string(e.l));
    const int k = e.k, l = e.l;
    const double tol = 2e-5;
    EXPECT_NEAR(G.AA(k, l), e.c[0], tol);
    EXPECT_NEAR(G.AP(k, l), k == l ? e.c[2] : e.c[1], tol);
    EXPECT_NEAR(G.AP(l, k), e.c[2], tol);
    EXPECT_NEAR(G.PP(k, l), e.c[3], tol);
    EXPECT_NEAR(G.RR(k, l), e.c[4], tol);
    EXPECT_NEAR(G.RPrime(k, l), e.c[5], tol);
    // One group with weight 1: the pooled sums are the group's values.
    EXPECT_EQ(P.AA(k, l), G.AA(k, l));
    EXPECT_EQ(P.AP(k, l), G.AP(k, l));
    EXPECT_EQ(P.AP(l, k), G.AP(l, k));
    EXPECT_EQ(P.RPrime(k, l), G.RPrime(k, l));
    // Test sums: squared components times n - 1.
    EXPECT_NEAR(T.AA(k, l), 3 * e.c[0] * e.c[0], 1e-4);
    EXPECT_NEAR(T.AP(k, l), 3 * e.c[1] * e.c[1], 1e-4);
    if (k != l) {
      EXPECT_NEAR(T.AP(l, k), 3 * e.c[2] * e.c[2], 1e-4);
    }
    EXPECT_NEAR(T.RPrime(k, l), 3 * e.c[5] * e.c[5], 1e-4);
  }
}

TEST(VarianceComponents, SmallGroupWithReciprocity) {
  SmallGroup s(0);
  varianceComponents(s.problem, *s.setup, *s.group, *s.pooled);
  const PairExpectation pairs[3] = {
      {1, 1, {35.0 / 12, 29.0 / 24, 29.0 / 24, 1.0 / 4, 17.0 / 12, -7.0 / 6}},
      {2, 1, {-41.0 / 24, -5.0 / 8, -9.0 / 8, -1.0 / 8, -1.0 / 24, 7.0 / 24}},
      {2, 2, {1.0 / 4, 5.0 / 12, 5.0 / 12, -1.0 / 4, 23.0 / 12, -1.0 / 3}},
  };
  checkPairs(s, pairs);
}

TEST(VarianceComponents, SmallGroupWithoutReciprocity) {
  SmallGroup s(1);
  varianceComponents(s.problem, *s.setup, *s.group, *s.pooled);
  const PairExpectation pairs[3] = {
      {1, 1, {161.0 / 60, 89.0 / 120, 89.0 / 120, 1.0 / 60, 33.0 / 20, 0}},
      {2, 1, {-33.0 / 20, -61.0 / 120, -121.0 / 120, -1.0 / 15, -1.0 / 10, 0}},
      {2, 2, {11.0 / 60, 17.0 / 60, 17.0 / 60, -19.0 / 60, 119.0 / 60, 0}},
  };
  checkPairs(s, pairs);
  // The tolerance in checkPairs would let a tiny remainder pass; without reciprocity the component
  // has to be exactly zero.
  EXPECT_EQ(s.pooled->matrices.RPrime(2, 1), 0.0f);
}

TEST(VarianceComponents, JackknifeLeavesTestSumsAlone) {
  SmallGroup s(1);
  s.problem.JackknifeOption = 1;
  varianceComponents(s.problem, *s.setup, *s.group, *s.pooled);
  // With the jackknife option on, varianceComponents must add nothing here, so the sums keep the
  // zeros they started with.
  EXPECT_EQ(s.pooled->TestSums.AA(1, 1), 0.0f);
  EXPECT_EQ(s.pooled->TestSums.AP(1, 2), 0.0f);
}

TEST(Effects, ActorAndPartnerEffectsAndTheirSquares) {
  SmallGroup s(0);
  ESSE(s.problem, *s.units, *s.setup, *s.group, *s.pooled);
  // Person 2 has row mean 2, column mean 11/3 and grand mean 4. With n = 4 the actor effect is 9/8
  // * 2 + 3/8 * 11/3 - 3/2 * 4 = -2.375; the partner effect swaps the two means and gives -1.125.
  const double actor[4] = {0.5, -2.375, 2, -0.125};
  const double partner[4] = {0.5, -1.125, 0, 0.625};
  double aa = 0, pp = 0;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(s.group->ActorEffects(i, 1), actor[i - 1], 1e-5);
    EXPECT_NEAR(s.group->PartnerEffects(i, 1), partner[i - 1], 1e-5);
    aa += actor[i - 1] * actor[i - 1];
    pp += partner[i - 1] * partner[i - 1];
  }
  EXPECT_NEAR(s.pooled->ActorEffectSquares(1), aa, 1e-4);
  EXPECT_NEAR(s.pooled->PartnerEffectSquares(1), pp, 1e-4);
  // A second group adds to the sums, never replaces them.
  ESSE(s.problem, *s.units, *s.setup, *s.group, *s.pooled);
  EXPECT_NEAR(s.pooled->ActorEffectSquares(1), 2 * aa, 2e-4);
}

}  // namespace
}  // namespace kestav

#include "numeric/significance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace numeric {
namespace {

const Settings kRoundRobin{6, 1.0e-5f, 0.99999f, 9999999.0f};
const Settings kBlock{12, 0.0f, 0.9999f, 99999.0f};

TEST(Ttest, Cases) {
  struct Case {
    const Settings* settings;
    float c, va, vb, df, expected;
  };
  const Case cases[] = {
      {&kRoundRobin, 0.5f, 1.0f, 1.0f, 12.0f, 2.0f},    // r .5: .5 * sqrt(12 / .75)
      {&kRoundRobin, -0.5f, 4.0f, 0.25f, 12.0f, -2.0f},  // a negative covariance, negative t
      {&kRoundRobin, 0.5f, 0.0f, 1.0f, 12.0f, 0.0f},     // no variance
      {&kRoundRobin, 0.5f, 1.0f, 1.0e-5f, 12.0f, 0.0f},  // at the threshold: not above it
      {&kRoundRobin, 2.0f, 4.0f, 1.0f, 12.0f, 0.0f},     // r = 1
      {&kRoundRobin, -2.0f, 1.0f, 4.0f, 12.0f, 0.0f},    // r = -1
      {&kBlock, 0.0005f, 1.0e-6f, 1.0f, 12.0f, 2.0f},    // the block engine tests tiny variances
      {&kBlock, 0.5f, 0.0f, 1.0f, 12.0f, 0.0f},
      {&kBlock, 0.99996f, 1.0f, 1.0f, 1.0f, 0.0f},       // r squared .99992 reaches .9999
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(TTEST(*c.settings, c.c, c.va, c.vb, c.df), c.expected)
        << c.c << " " << c.va << " " << c.vb;
  }
  // A value that is not a number gives 0, in either engine.
  const float nan = std::nanf("");
  for (const Settings* s : {&kRoundRobin, &kBlock}) {
    EXPECT_EQ(TTEST(*s, nan, 1.0f, 1.0f, 12.0f), 0.0f);
    EXPECT_EQ(TTEST(*s, 0.5f, nan, 1.0f, 12.0f), 0.0f);
    EXPECT_EQ(TTEST(*s, 0.5f, 1.0f, nan, 12.0f), 0.0f);
  }
  // The round-robin engine still tests r squared .99992: t = r sqrt(1 / (1 - r^2)).
  EXPECT_NEAR(TTEST(kRoundRobin, 0.99996f, 1.0f, 1.0f, 1.0f), 111.8, 0.05);
}

TEST(Trtr, CriticalValuesAcrossTheBands) {
  struct Case {
    int df;
    double one, two;
  };
  const Case cases[] = {
      {1, 6.314, 12.706},
      {2, 2.920, 4.303},
      {10, 1.812, 2.228},
      {30, 1.697, 2.042},
      {31, 1.6949801, 2.0388259},
      {50, 1.676, 2.009},  // both neighbouring bands give these
      {51, 1.6752623, 2.0078473},
      {100, 1.660, 1.984},
      {101, 1.6598544, 1.9837671},
      {1000, 1.6465707, 1.9625131},
  };
  for (const Case& c : cases) {
    float t1 = 0, t2 = 0;
    TRTR(kRoundRobin, c.df, t1, t2);
    EXPECT_NEAR(t1, c.one, 2e-6) << c.df;
    EXPECT_NEAR(t2, c.two, 2e-6) << c.df;
  }
}

TEST(Trtr, NoDegreesOfFreedomGiveTheEngineValue) {
  for (int df : {0, -4}) {
    float t1 = 0, t2 = 0;
    TRTR(kRoundRobin, df, t1, t2);
    EXPECT_EQ(t1, 9999999.0f);
    EXPECT_EQ(t2, 9999999.0f);
    TRTR(kBlock, df, t1, t2);
    EXPECT_EQ(t1, 99999.0f);
    EXPECT_EQ(t2, 99999.0f);
  }
}

TEST(Trtr, TableIsStudentsTToThreeDecimals) {
  // The 0.95 and 0.975 quantiles of Student's t, to five decimals.
  const struct { int df; double q95, q975; } quantiles[] = {
      {1, 6.31375, 12.70620}, {2, 2.91999, 4.30265}, {3, 2.35336, 3.18245},
      {4, 2.13185, 2.77645}, {5, 2.01505, 2.57058}, {6, 1.94318, 2.44691},
      {7, 1.89458, 2.36462}, {8, 1.85955, 2.30600}, {9, 1.83311, 2.26216},
      {10, 1.81246, 2.22814}, {11, 1.79588, 2.20099}, {12, 1.78229, 2.17881},
      {13, 1.77093, 2.16037}, {14, 1.76131, 2.14479}, {15, 1.75305, 2.13145},
      {16, 1.74588, 2.11991}, {17, 1.73961, 2.10982}, {18, 1.73406, 2.10092},
      {19, 1.72913, 2.09302}, {20, 1.72472, 2.08596}, {21, 1.72074, 2.07961},
      {22, 1.71714, 2.07387}, {23, 1.71387, 2.06866}, {24, 1.71088, 2.06390},
      {25, 1.70814, 2.05954}, {26, 1.70562, 2.05553}, {27, 1.70329, 2.05183},
      {28, 1.70113, 2.04841}, {29, 1.69913, 2.04523}, {30, 1.69726, 2.04227},
  };
  for (const auto& q : quantiles) {
    float t1 = 0, t2 = 0;
    TRTR(kRoundRobin, q.df, t1, t2);
    EXPECT_NEAR(t1, std::round(q.q95 * 1000) / 1000, 1e-6) << q.df;
    EXPECT_NEAR(t2, std::round(q.q975 * 1000) / 1000, 1e-6) << q.df;
  }
}

TEST(Bcr, Marks) {
  struct Case {
    float crit, t;
    int kind;
    char expected;
  };
  const Case cases[] = {
      {2.042f, -2.5f, 1, ' '},    // one-tailed: a negative t is never marked
      {2.042f, -2.5f, 2, '*'},    // two-tailed on |t|
      {2.042f, -2.5f, 0, ' '},    // any kind but 2 is one-tailed
      {2.042f, 2.042f, 1, '*'},   // reaching the critical value is enough
      {2.042f, -2.042f, 2, '*'},
      {2.042f, 2.0419998f, 1, ' '},
      {9999999.0f, 1.0e6f, 2, ' '},  // no degrees of freedom: nothing reaches it
  };
  for (const Case& c : cases) {
    char mark = 'x';
    BCR(mark, c.crit, c.t, c.kind);
    EXPECT_EQ(mark, c.expected) << c.t << " kind " << c.kind;
  }
}

TEST(Corr, CorrelationsLimitedAndGuarded) {
  Matrix20 cov;
  cov(1, 1) = 1.0f;          // 1 / sqrt(4 * 1)
  cov(1, 2) = 6.0000005f;    // above sqrt(4 * 9) = 6 by rounding
  cov(1, 3) = -6.0000005f;
  cov(2, 1) = 1.0f;          // row variance at the threshold
  cov(2, 2) = 1.0f;
  cov(2, 3) = 1.0f;
  Vector20 va, vb;
  va(1) = 4.0f;
  va(2) = 1.0e-5f;
  vb(1) = 1.0f;
  vb(2) = 9.0f;
  vb(3) = 9.0f;
  vb(4) = 0.0f;
  Matrix20 r;
  r.fill(7.0f);
  CORR(cov, va.data(), vb.data(), r, 2, 3);
  EXPECT_EQ(r(1, 1), 0.5f);
  EXPECT_EQ(r(1, 2), 1.0f);
  EXPECT_EQ(r(1, 3), -1.0f);
  EXPECT_EQ(r(2, 1), 0.0f);
  EXPECT_EQ(r(2, 2), 0.0f);
  EXPECT_EQ(r(2, 3), 0.0f);
  EXPECT_EQ(r(1, 4), 7.0f);  // outside NR x NC nothing is touched
  EXPECT_EQ(r(3, 1), 7.0f);

  // A column variance of 0 gives 0 as well.
  CORR(cov, va.data(), vb.data(), r, 1, 4);
  EXPECT_EQ(r(1, 4), 0.0f);

  // A covariance or a variance that is not a number gives 0.
  cov(1, 1) = std::nanf("");
  vb(2) = std::nanf("");
  CORR(cov, va.data(), vb.data(), r, 1, 2);
  EXPECT_EQ(r(1, 1), 0.0f);
  EXPECT_EQ(r(1, 2), 0.0f);
}

}  // namespace
}  // namespace numeric

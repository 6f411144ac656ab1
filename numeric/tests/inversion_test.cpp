/*
 * Checks single-precision matrix inversion on small systems whose outcome is known: hand-worked
 * inverses, singular inputs, a block matrix and an ill-conditioned one. Matrices are held by
 * columns, and a helper runs INVRT1 in its constructor, so most tests only inspect the inverse,
 * factors, pivot order and flag it leaves. Tests that need a single stage call DECMP1 themselves,
 * and its factors and pivot order are then the input of IMPRV1. The flag must be 0 before a run,
 * because a failure shows as 1 and DECMP1 is required to leave a raised flag alone.
 */
#include "numeric/inversion.h"

#include <gtest/gtest.h>

#include <vector>

namespace numeric {
namespace {

// A square matrix of order n, column by column, built from its rows.
struct Square {
  int n;
  std::vector<float> v;
  explicit Square(int order) : n(order), v(order * order, 0.0f) {}
  Square(int order, std::initializer_list<std::initializer_list<float>> rows) : Square(order) {
    int i = 1;
    for (const auto& row : rows) {
      int j = 1;
      for (float x : row) (*this)(i, j++) = x;
      ++i;
    }
  }
  // Indices are 1-based and the column varies slowest: with n = 3, element (2, 3) is v[2 * 3 + 1]
  // = v[7].
  float& operator()(int i, int j) { return v[(j - 1) * n + (i - 1)]; }
  float operator()(int i, int j) const { return v[(j - 1) * n + (i - 1)]; }
};

struct Inverted {
  Square inverse;
  Square factors;
  std::vector<int> ips;
  float sing = 0.0f;
  explicit Inverted(const Square& a) : inverse(a.n), factors(a.n), ips(a.n, 0) {
    INVRT1(a.n, a.v.data(), inverse.v.data(), factors.v.data(), ips.data(), sing);
  }
};

Square identity(int n) {
  Square m(n);
  for (int i = 1; i <= n; ++i) m(i, i) = 1.0f;
  return m;
}

TEST(Inversion, IdentityOfBothOrdersIsItsOwnInverse) {
  for (int n : {6, 12}) {
    const Square a = identity(n);
    const Inverted r(a);
    EXPECT_EQ(r.sing, 0.0f) << n;
    EXPECT_EQ(r.inverse.v, a.v) << n;
    for (int i = 1; i <= n; ++i) EXPECT_EQ(r.ips[i - 1], i);
  }
}

TEST(Inversion, SingularMatricesSetTheFlag) {
  struct Case {
    const char* what;
    Square a;
  };
  // In the third case column 2 is twice column 1. In the last, a multiplier of 1/2 leaves 2 - 4/2
  // = 0 as the second pivot, so the zero shows up only at the final step.
  const Case cases[] = {
      {"row of zeros", Square(3, {{1, 2, 3}, {0, 0, 0}, {4, 5, 7}})},
      {"two equal rows", Square(3, {{1, 2, 3}, {4, 5, 7}, {1, 2, 3}})},
      {"dependent columns", Square(3, {{1, 2, 3}, {2, 4, 6.5f}, {3, 6, 1}})},
      {"zero last pivot", Square(2, {{2, 4}, {1, 2}})},
  };
  for (const Case& c : cases) {
    const Inverted r(c.a);
    EXPECT_EQ(r.sing, 1.0f) << c.what;
  }
}

TEST(Inversion, FlagIsNeverCleared) {
  const Square a = identity(3);
  Square ul(3);
  std::vector<int> ips(3);
  // Starts raised although the identity factors without trouble, so a 0 afterwards could only come
  // from DECMP1 clearing it.
  float sing = 1.0f;
  DECMP1(3, a.v.data(), ul.v.data(), ips.data(), sing);
  EXPECT_EQ(sing, 1.0f);
}

TEST(Inversion, ZeroInTheCornerIsPivotedAway) {
  // Inverse: 1/2 of [[-1, 1, 1], [1, -1, 1], [1, 1, -1]], exact in single precision.
  const Square a(3, {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}});
  const Square before = a;
  const Inverted r(a);
  ASSERT_EQ(r.sing, 0.0f);
  EXPECT_EQ(r.ips, (std::vector<int>{2, 1, 3}));
  const Square expected(3, {{-0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}});
  EXPECT_EQ(r.inverse.v, expected.v);
  EXPECT_EQ(a.v, before.v);  // A is not changed
}

TEST(Inversion, ScaledPivotingAndRefinement) {
  // Row scales 1/2, 1, 1/3: column 1 pivots on stored row 2 (1 > 2/3 > 0), column 2
  // keeps stored row 1 (2/2 > 1/3). Factors and inverse worked by hand.
  const Square a(3, {{0, 2, 1}, {1, 1, 1}, {2, 1, 3}});
  // Row 3 minus 2 times row 2 leaves (0, -1, 1). The multiplier against row 1 is then -1/2, and
  // the last pivot is 1 + 1/2 = 1.5.
  const Inverted r(a);
  ASSERT_EQ(r.sing, 0.0f);
  EXPECT_EQ(r.ips, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(r.factors(3, 1), 2.0f);   // multiplier of row 3 in column 1
  EXPECT_EQ(r.factors(3, 2), -0.5f);  // multiplier of row 3 in column 2
  EXPECT_EQ(r.factors(3, 3), 1.5f);   // last pivot
  const Square expected(3, {{-2.0f / 3, 5.0f / 3, -1.0f / 3},
                            {1.0f / 3, 2.0f / 3, -1.0f / 3},
                            {1.0f / 3, -4.0f / 3, 2.0f / 3}});
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(r.inverse(i, j), expected(i, j)) << i << j;
}

TEST(Inversion, OrderSixAndBlockOfOrderTwelveAgree) {
  Square a(6);
  // Entries off the diagonal lie in -4..6 and the diagonal gets 9 more, for example a(1, 1) = 10 -
  // 4 + 9 = 15.
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) a(i, j) = float((i * 7 + j * 3) % 11) - 4.0f + (i == j ? 9.0f : 0);
  Square twice(12);
  // Puts a copy of a in both diagonal blocks; the other two blocks keep the zeros from the
  // constructor, so the inverse must have the same block form.
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) twice(i, j) = twice(i + 6, j + 6) = a(i, j);
  const Inverted r6(a);
  const Inverted r12(twice);
  ASSERT_EQ(r6.sing, 0.0f);
  ASSERT_EQ(r12.sing, 0.0f);
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 6; ++j) {
      EXPECT_EQ(r12.inverse(i, j), r6.inverse(i, j));
      EXPECT_EQ(r12.inverse(i + 6, j + 6), r6.inverse(i, j));
      EXPECT_EQ(r12.inverse(i, j + 6), 0.0f);
    }
  }
  // A times its inverse is the identity to single precision.
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 6; ++j) {
      // Summed in double, where a product of two floats is exact, so the tolerance measures the
      // inverse and not this check.
      double s = 0;
      for (int k = 1; k <= 6; ++k) s += double(a(i, k)) * r6.inverse(k, j);
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-6) << i << j;
    }
  }
}

TEST(Inversion, RefinementThatDoesNotSettleFails) {
  // The Hilbert matrix of order 12 is far too ill-conditioned for single precision.
  Square h(12);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) h(i, j) = 1.0f / float(i + j - 1);
  Square ul(12);
  std::vector<int> ips(12);
  float sing = 0.0f;
  DECMP1(12, h.v.data(), ul.v.data(), ips.data(), sing);
  ASSERT_EQ(sing, 0.0f);  // it factors; only the refinement fails
  const Inverted r(h);
  EXPECT_EQ(r.sing, 1.0f);
}

TEST(Inversion, ZeroSolutionIsLeftAlone) {
  const Square a(2, {{2, 1}, {1, 3}});
  Square ul(2);
  std::vector<int> ips(2);
  float sing = 0.0f;
  // IMPRV1 works from the factors and pivot order, so they have to be filled first.
  DECMP1(2, a.v.data(), ul.v.data(), ips.data(), sing);
  const float b[2] = {0, 0};
  float x[2] = {0, 0};
  IMPRV1(2, a.v.data(), b, x, ul.v.data(), ips.data(), sing);
  EXPECT_EQ(sing, 0.0f);
  EXPECT_EQ(x[0], 0.0f);
  EXPECT_EQ(x[1], 0.0f);
}

}  // namespace
}  // namespace numeric

/*
 * Checks the indicator counts and the two pair tables built from them, case by case. Each case
 * lists construct and correlated-error numbers per variable with the expected results.
 * countIndicators runs first because buildConstructPairs takes the counts it fills in.
 */
#include "engine/construct_pairs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ConstructPairs;
using engine::ConstructVec;

struct PairCase {
  const char* what;
  std::vector<int> construct;   // per variable
  std::vector<int> correlated;  // per variable
  int constructs;
  bool valid;
  std::vector<int> indicators;  // per construct
  std::vector<std::vector<int>> stable;
  std::vector<std::vector<int>> unstable;
  // Expected return value of buildConstructPairs: 1 in the cases where two different constructs
  // share a correlated number, else 0.
  int present;
};

ConstructVec vec(const std::vector<int>& v) {
  ConstructVec out;
  // The vectors count from 1, so element 0 goes to position 1.
  for (std::size_t i = 0; i < v.size(); ++i) out(int(i) + 1) = v[i];
  return out;
}

TEST(ConstructPairs, CountsAndPairTables) {
  // In the second case the constructs form 2 x 2 = 4 cross pairs; only the pair sharing number 1
  // is unstable, leaving 3 stable. On the diagonal, three indicators give 3 x 2 = 6 stable and 3
  // unstable, while a single one gives 1 and 0.
  const std::vector<PairCase> cases = {
      {"two of two, correlated errors", {1, 1, 2, 2}, {1, 2, 1, 2}, 2, true, {2, 2},
       {{2, 2}, {2, 2}}, {{2, 2}, {2, 2}}, 1},
      {"two of two, one shared number", {1, 1, 2, 2}, {1, 2, 1, 3}, 2, true, {2, 2},
       {{2, 3}, {3, 2}}, {{2, 1}, {1, 2}}, 1},
      {"equal numbers within a construct change nothing", {1, 1, 2, 2}, {1, 1, 2, 2}, 2, true,
       {2, 2}, {{2, 4}, {4, 2}}, {{2, 0}, {0, 2}}, 0},
      {"single indicators take no part in correlated errors", {1, 2, 3}, {0, 0, 0}, 3, true,
       {1, 1, 1}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 0},
      {"a construct without indicators", {1, 1, 1}, {1, 2, 3}, 2, true, {3, 0},
       {{6, 0}, {0, 0}}, {{3, 0}, {0, 0}}, 0},
      {"a designation outside the constructs counts nowhere", {1, 1, 0, 2, 2, 5}, {1, 2, 1, 1, 2, 2},
       2, false, {2, 2}, {{2, 2}, {2, 2}}, {{2, 2}, {2, 2}}, 1},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.what);
    int variables = int(c.construct.size());
    ConstructVec count;
    ConstructPairs stable, unstable;
    // A false result is expected in the last case, where constructs 0 and 5 lie outside 1..2; the
    // tables are still built and compared.
    EXPECT_EQ(engine::countIndicators(variables, c.constructs, vec(c.construct), count), c.valid);
    int present = engine::buildConstructPairs(variables, c.constructs, vec(c.construct),
                                              vec(c.correlated), count, stable, unstable);
    EXPECT_EQ(present, c.present);
    for (int k = 1; k <= c.constructs; ++k) {
      EXPECT_EQ(count(k), c.indicators[k - 1]) << "construct " << k;
      for (int l = 1; l <= c.constructs; ++l) {
        EXPECT_EQ(stable(k, l), c.stable[k - 1][l - 1]) << k << "," << l;
        EXPECT_EQ(unstable(k, l), c.unstable[k - 1][l - 1]) << k << "," << l;
      }
    }
  }
}

}  // namespace

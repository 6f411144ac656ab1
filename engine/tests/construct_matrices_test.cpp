// The construct means and construct matrices both engines pool their variables into.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/construct_matrices.h"
#include "engine/construct_pairs.h"

namespace engine {
namespace {

struct Constructs {
  numeric::Vec<int, 20> number, correlated, count;
  numeric::Mat<int, 20, 20> stable, unstable;
  int constructs = 0, variables = 0;

  Constructs(std::initializer_list<int> numbers, std::initializer_list<int> correlatedNumbers,
             int constructCount) {
    for (int c : numbers) number(++variables) = c;
    int v = 0;
    for (int c : correlatedNumbers) correlated(++v) = c;
    constructs = constructCount;
    countIndicators(variables, constructs, number, count);
    buildConstructPairs(variables, constructs, number, correlated, count, stable, unstable);
  }
  ConstructSetup setup() const {
    return ConstructSetup{constructs, variables, number, correlated, count, stable, unstable};
  }
};

// Three variables in constructs 1, 1 and 3 of three: construct 2 has no indicators.
TEST(ConstructMeans, MeanOverTheIndicators) {
  const Constructs c({1, 1, 3}, {1, 2, 1}, 3);
  numeric::Vector20 means, result;
  means(1) = 2;
  means(2) = 5;
  means(3) = 7;
  constructMeans(c.setup(), means, result);
  EXPECT_FLOAT_EQ(result(1), 3.5f);
  EXPECT_EQ(result(2), 0.0f);
  EXPECT_EQ(result(3), 7.0f);
}

// Pair tables whose counts do not match the variables (a pair count of 0 where a
// pair falls) leave the construct value 0 instead of an infinity.
TEST(REPEL, NoPairCountOfZeroDividesAnything) {
  Constructs c({1, 1, 2, 2}, {1, 2, 1, 2}, 2);
  c.stable(1, 2) = c.stable(2, 1) = 0;
  numeric::Matrix20 M, stable, unstable;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) M(i, j) = float(i + j);
  REPEL(c.setup(), M, stable, unstable, 4, 4, false);
  for (int k = 1; k <= 2; ++k)
    for (int l = 1; l <= 2; ++l) {
      EXPECT_TRUE(std::isfinite(stable(k, l))) << k << l;
      EXPECT_TRUE(std::isfinite(unstable(k, l))) << k << l;
    }
  EXPECT_EQ(stable(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(unstable(1, 2), (M(1, 3) + M(2, 4)) / 2);
}

}  // namespace
}  // namespace engine

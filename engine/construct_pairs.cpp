/*
 * Works out the divisors for pooling variables into constructs. countIndicators must run first,
 * because buildConstructPairs starts from its counts and then corrects them for correlated errors.
 */
#include "engine/construct_pairs.h"

namespace engine {

bool countIndicators(int variables, int constructs, const ConstructVec& constructNumber,
                     ConstructVec& indicatorCount) {
  for (int k = 1; k <= constructs; ++k) indicatorCount(k) = 0;
  bool valid = true;
  for (int v = 1; v <= variables; ++v) {
    int k = constructNumber(v);
    if (k < 1 || k > constructs) {
      // The scan goes on after a bad number, so the counts of the valid variables are complete
      // even when false is returned.
      valid = false;
    } else {
      ++indicatorCount(k);
    }
  }
  return valid;
}

int buildConstructPairs(int variables, int constructs, const ConstructVec& constructNumber,
                        const ConstructVec& correlatedIndicatorNumber,
                        const ConstructVec& indicatorCount, ConstructPairs& stable,
                        ConstructPairs& unstable) {
  for (int k = 1; k <= constructs; ++k) {
    for (int l = 1; l <= constructs; ++l) {
      int nk = indicatorCount(k);
      if (k != l) {
        stable(k, l) = nk * indicatorCount(l);
        unstable(k, l) = 0;
      } else {
        // Ordered pairs: three indicators give 3 * 2 = 6 stable pairs and 3 unstable ones, each
        // indicator with itself. A lone indicator counts as one stable pair, which keeps that
        // divisor above 0.
        stable(k, k) = nk == 1 ? 1 : nk * (nk - 1);
        unstable(k, k) = nk == 1 ? 0 : nk;
      }
    }
  }
  auto inRange = [&](int k) { return k >= 1 && k <= constructs; };
  for (int a = 1; a <= variables; ++a) {
    for (int b = 1; b <= variables; ++b) {
      int ka = constructNumber(a);
      int kb = constructNumber(b);
      if (!inRange(ka) || !inRange(kb) || ka == kb) continue;
      // A single indicator has no error of its own to share.
      if (indicatorCount(ka) < 2 || indicatorCount(kb) < 2) continue;
      if (correlatedIndicatorNumber(a) != correlatedIndicatorNumber(b)) continue;
      // Both orders of a and b are visited, so the tables stay symmetric. Constructs of 2 and 3
      // indicators sharing one number once go from 6 and 0 to 5 and 1.
      --stable(ka, kb);
      ++unstable(ka, kb);
    }
  }
  int present = 0;
  for (int k = 1; k <= constructs; ++k)
    for (int l = 1; l <= constructs; ++l)
      if (k != l && unstable(k, l) > 0) present = 1;
  return present;
}

}  // namespace engine

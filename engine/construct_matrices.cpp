#include "engine/construct_matrices.h"

namespace engine {

namespace {

// The construct of variable a, or 0 when it names none of the problem's constructs.
int constructOf(const ConstructSetup& setup, int a) {
  const int c = setup.ConstructNumber(a);
  return c >= 1 && c <= setup.ConstructCount ? c : 0;
}

}  // namespace

// Means of the indicators of each construct.
void constructMeans(const ConstructSetup& setup, const numeric::Vector20& means, numeric::Vector20& result) {
  result.fill(0.0f);
  for (int c = 1; c <= setup.ConstructCount; ++c)
    for (int v = 1; v <= setup.DyadicVariableCount; ++v)
      if (setup.ConstructNumber(v) == c) result(c) += means(v) / float(setup.IndicatorCount(c));
}

// Stable and unstable construct matrices of a variable matrix. A pair count of 0
// takes no pair: the value stays 0 rather than becoming an infinity.
void REPEL(const ConstructSetup& setup, const numeric::Matrix20& M, numeric::Matrix20& stable,
           numeric::Matrix20& unstable, int C, int Rn, bool personalityRows) {
  stable.fill(0.0f);
  unstable.fill(0.0f);
  const int CC = setup.ConstructCount;

  if (personalityRows) {
    for (int p = 1; p <= Rn; ++p)
      for (int a = 1; a <= C; ++a) {
        const int l = constructOf(setup, a);
        if (l == 0 || setup.IndicatorCount(l) == 0) continue;
        stable(p, l) += M(p, a) / float(setup.IndicatorCount(l));
      }
    return;
  }

  for (int a = 1; a <= Rn; ++a)
    for (int b = 1; b <= C; ++b) {
      const int k = constructOf(setup, a);
      const int l = constructOf(setup, b);
      if (k == 0 || l == 0) continue;
      const bool sharesNoError =
          setup.IndicatorCount(k) == 1 ||
          (a != b && (setup.CorrelatedIndicatorNumber(a) != setup.CorrelatedIndicatorNumber(b) ||
                      setup.UnstablePairCount(k, l) < 1));
      const int pairs = sharesNoError ? setup.StablePairCount(k, l) : setup.UnstablePairCount(k, l);
      if (pairs == 0) continue;
      (sharesNoError ? stable : unstable)(k, l) += M(a, b) / float(pairs);
    }
  for (int k = 1; k <= CC; ++k)
    for (int l = 1; l <= CC; ++l)
      unstable(k, l) = setup.UnstablePairCount(k, l) == 0 ? 0.0f : unstable(k, l) - stable(k, l);
}

}  // namespace engine

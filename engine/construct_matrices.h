// Constructs over dyadic variables: the means of a construct's indicators, and a
// matrix of variables pooled over the indicators of each construct into a stable
// matrix (pairs that share no error variance) and an unstable one (an indicator's
// own variance, or indicators with correlated errors, less the stable mean).
#pragma once

#include "numeric/table.h"

namespace engine {

// The construct set-up of a problem, as both engines hold it after their set-up
// records: the construct of each variable, its correlated indicator number, the
// indicator counts and the pair counts the pooled (co)variances are divided by.
struct ConstructSetup {
  int ConstructCount;
  int DyadicVariableCount;
  const numeric::Vec<int, 20>& ConstructNumber;
  const numeric::Vec<int, 20>& CorrelatedIndicatorNumber;
  const numeric::Vec<int, 20>& IndicatorCount;
  const numeric::Mat<int, 20, 20>& StablePairCount;
  const numeric::Mat<int, 20, 20>& UnstablePairCount;
};

// The construct set-up of either engine's problem.
template <class Problem>
ConstructSetup constructSetup(const Problem& p) {
  return ConstructSetup{p.ConstructCount,     p.DyadicVariableCount,
                        p.ConstructNumber,    p.CorrelatedIndicatorNumber,
                        p.IndicatorCount,     p.StablePairCount,
                        p.UnstablePairCount};
}

// RESULT(k) = the mean of MEANS over the indicators of construct k, each term
// divided by the indicator count before it is added; 0 for a construct without
// indicators.
void constructMeans(const ConstructSetup& setup, const numeric::Vector20& means, numeric::Vector20& result);

// Fills the stable and unstable construct matrices of the Rn x C matrix M. With
// PERSONALITYROWS the rows are personality variables: the stable matrix holds the
// mean over each construct's indicators, row by row, and there is no unstable one.
void REPEL(const ConstructSetup& setup, const numeric::Matrix20& M, numeric::Matrix20& stable,
           numeric::Matrix20& unstable, int C, int Rn, bool personalityRows);

}  // namespace engine

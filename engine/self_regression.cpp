#include "engine/self_regression.h"

namespace engine {

namespace {

// A variance this small would make a weight meaningless; it is taken as so large
// that its predictor drops out.
constexpr float kSmallVariance = 0.0001f;
constexpr float kLargeVariance = 1.0e9f;

}  // namespace

void selfWeights(float SA, float SP, float VA, float VP, float C, float& actor, float& partner) {
  if (VA <= kSmallVariance) VA = kLargeVariance;
  if (VP <= kSmallVariance) VP = kLargeVariance;
  if (C * C / (VA * VP) >= 1.0f) C = 0.0f;
  actor = (SA - C * SP / VP) / (VA - C * C / VP);
  partner = (SP - C * SA / VA) / (VP - C * C / VA);
}

void selfResidual(const numeric::Matrix20& SS, const numeric::Matrix20& AA, const numeric::Matrix20& PP,
                  const numeric::Matrix20& AP, const numeric::Vector20& WA, const numeric::Vector20& WP,
                  const numeric::Vec<int, 20>& present, int V, numeric::Matrix20& R) {
  for (int i = 1; i <= V; ++i)
    for (int j = 1; j <= V; ++j) {
      if (present(i) != 1 || present(j) != 1) continue;
      R(i, j) = SS(i, j) - AA(i, j) * WA(i) * WA(j) - PP(i, j) * WP(i) * WP(j) -
                AP(i, j) * WA(i) * WP(j) - AP(j, i) * WA(j) * WP(i);
    }
}

}  // namespace engine

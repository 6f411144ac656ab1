/*
 * Combines the row, column and grand means into each person's actor and partner effects, then adds
 * their squares to the problem sums and passes the tables to reportEffects. The means must be
 * complete beforehand.
 */
#include "kestav/effects.h"

#include "kestav/effects_report.h"

namespace kestav {

// Estimates the group's actor and partner effects and adds their squares to the
// problem sums.
void ESSE(const Problem& problem, Units& units, const GroupSetup& setup, GroupTables& group,
          PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const int n = setup.n;
  // For n = 4 these are 9/8, 3/8 and 3/2. Since k1 + k2 = k3, a person whose row and column means
  // equal the grand mean gets zero effects.
  const float k1 = setup.nMinus1 * setup.nMinus1 / (setup.fn * setup.nMinus2);
  const float k2 = setup.nMinus1 / (setup.fn * setup.nMinus2);
  const float k3 = setup.nMinus1 / setup.nMinus2;
  for (int v = 1; v <= V; ++v) {
    for (int i = 1; i <= n; ++i) {
      group.ActorEffects(i, v) =
          k1 * group.RowMeans(i, v) + k2 * group.ColumnMeans(i, v) - k3 * group.GrandMeans(v);
      group.PartnerEffects(i, v) =
          k1 * group.ColumnMeans(i, v) + k2 * group.RowMeans(i, v) - k3 * group.GrandMeans(v);
    }
  }
  for (int v = 1; v <= V; ++v) {
    for (int i = 1; i <= n; ++i) {
      const float a = group.ActorEffects(i, v);
      const float b = group.PartnerEffects(i, v);
      pooled.ActorEffectSquares(v) += a * a;
      pooled.PartnerEffectSquares(v) += b * b;
    }
  }
  reportEffects(problem, units, setup, group, pooled);
}

}  // namespace kestav

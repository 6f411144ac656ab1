#include "kestav/jackknife.h"

#include <cmath>

namespace kestav {

namespace {

// Sums of squared deviations of the leave-one-out components, per kind.
struct Spreads {
  Matrix20 AA, PP, AP, RR, RPrime;
};

}  // namespace

// The t ratio of an estimate from the spread of its leave-one-out estimates.
float BAJ(float E, float D, float F) {
  if (D < 1.0e-7f) return 0.0f;
  return E * std::sqrt((F + 1.0f) / (F * D));
}

// Jackknife t ratios and test sums of the group's components.
void JJ(const Problem& problem, const GroupSetup& setup, GroupTables& group,
        PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const int n = setup.n;
  const auto& X = group.RoundRobinScores;
  const auto& E = group.matrices;
  const Inverse6& Cinv = setup.JackknifeCinv;
  const float nMinus1 = setup.nMinus1;
  const float nMinus2 = setup.nMinus2;
  const float reducedPairs = setup.reducedPairCount;  // (n - 1)(n - 2)
  const float reducedPairsMinus1 = reducedPairs - 1.0f;

  // Totals of the whole group.
  Vector20 Gt;
  PersonTable Rt, Ct;
  for (int v = 1; v <= V; ++v) {
    Gt(v) = setup.pairCount * group.GrandMeans(v);
    for (int i = 1; i <= n; ++i) {
      Rt(i, v) = nMinus1 * group.RowMeans(i, v);
      Ct(i, v) = nMinus1 * group.ColumnMeans(i, v);
    }
  }

  Spreads D;
  Vector20 Gk;
  PersonTable Rk, Ck;
  for (int K = 1; K <= n; ++K) {
    // Means of the group without person K.
    for (int v = 1; v <= V; ++v) {
      Gk(v) = (Gt(v) - Rt(K, v) - Ct(K, v)) / reducedPairs;
      for (int L = 1; L <= n; ++L) {
        if (L == K) continue;
        Rk(L, v) = (Rt(L, v) - X(L, K, v)) / nMinus2;
        Ck(L, v) = (Ct(L, v) - X(K, L, v)) / nMinus2;
      }
    }
    for (int v = 1; v <= V; ++v) {
      for (int w = 1; w <= v; ++w) {
        float m[7] = {};
        for (int L = 1; L <= n; ++L) {
          if (L == K) continue;
          m[1] += (Rk(L, v) - Gk(v)) * (Rk(L, w) - Gk(w)) / nMinus2;
          m[2] += (Rk(L, v) - Gk(v)) * (Ck(L, w) - Gk(w)) / nMinus2;
          m[3] += (Ck(L, v) - Gk(v)) * (Rk(L, w) - Gk(w)) / nMinus2;
          m[4] += (Ck(L, v) - Gk(v)) * (Ck(L, w) - Gk(w)) / nMinus2;
        }
        for (int L = 1; L <= n; ++L) {
          if (L == K) continue;
          for (int M = 1; M <= n; ++M) {
            if (M == K || M == L) continue;
            m[5] += (X(M, L, v) - Gk(v)) * (X(M, L, w) - Gk(w)) / reducedPairsMinus1;
            m[6] += (X(M, L, v) - Gk(v)) * (X(L, M, w) - Gk(w)) / reducedPairsMinus1;
          }
        }
        float c[7] = {};
        for (int k = 1; k <= 6; ++k)
          for (int l = 1; l <= 6; ++l) c[k] += Cinv(k, l) * m[l];
        if (problem.ReciprocityOption == 1) c[6] = 0.0f;

        const auto square = [](float x) { return x * x; };
        D.AA(v, w) += square(E.AA(v, w) - c[1]);
        D.PP(v, w) += square(E.PP(v, w) - c[4]);
        D.AP(v, w) += square(E.AP(v, w) - c[2]);
        D.RR(v, w) += square(E.RR(v, w) - c[5]);
        D.RPrime(v, w) += square(E.RPrime(v, w) - c[6]);
        if (v != w) D.AP(w, v) += square(E.AP(w, v) - c[3]);
      }
    }
  }

  // t ratios and test sums; (n - 1)^2 D is the sum of the squared deviations of
  // the pseudo-values n E - (n - 1) c from E.
  const float scale = nMinus1 * nMinus1;
  KindMatrices& T = group.JackknifeT;
  KindMatrices& S = pooled.TestSums;
  struct Kind {
    const Matrix20& estimate;
    const Matrix20& spread;
    Matrix20& sums;
    Matrix20& t;
    bool full;  // AP: both triangles are estimates of their own
  };
  Kind kinds[] = {{E.AA, D.AA, S.AA, T.AA, false},
                  {E.PP, D.PP, S.PP, T.PP, false},
                  {E.AP, D.AP, S.AP, T.AP, true},
                  {E.RR, D.RR, S.RR, T.RR, false},
                  {E.RPrime, D.RPrime, S.RPrime, T.RPrime, false}};
  for (int v = 1; v <= V; ++v) {
    for (int w = 1; w <= v; ++w) {
      for (Kind& k : kinds) {
        k.sums(v, w) += scale * k.spread(v, w);
        k.t(v, w) = BAJ(k.estimate(v, w), k.spread(v, w), nMinus1);
        if (v == w) continue;
        if (!k.full) {
          k.t(w, v) = k.t(v, w);
        } else {
          k.sums(w, v) += scale * k.spread(w, v);
          k.t(w, v) = BAJ(k.estimate(w, v), k.spread(w, v), nMinus1);
        }
      }
    }
  }
}

}  // namespace kestav

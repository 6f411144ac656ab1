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
//
// Each leave-one-out group's mean products come from the whole group's sums less the
// left-out person's row and column, all in double around the group's grand mean: a
// leave-one-out group then costs its row and column (not all its cells), and the
// differences E - c, small beside E and c, lose no digits.
void JJ(const Problem& problem, const GroupSetup& setup, GroupTables& group,
        PooledTables& pooled) {
  const int V = problem.DyadicVariableCount;
  const int n = setup.n;
  const auto& X = group.RoundRobinScores;
  const auto& E = group.matrices;
  const Inverse6& Cinv = setup.JackknifeCinv;
  const float nMinus1 = setup.nMinus1;
  const double others = double(setup.nMinus2);              // persons of a leave-one-out group, less 1
  const double cells = double(setup.reducedPairCount);      // its cells, (n - 1)(n - 2)
  const double cellsLess1 = cells - 1.0;

  // Deviations of the cells from the grand mean; their row, column and grand sums;
  // the sums of products within a dyad (same) and across it (reversed).
  double Y[kMaxPersons][kMaxPersons][kMaxVariables];
  double rowSum[kMaxPersons][kMaxVariables] = {}, columnSum[kMaxPersons][kMaxVariables] = {};
  double total[kMaxVariables] = {};
  double same[kMaxVariables][kMaxVariables] = {}, reversed[kMaxVariables][kMaxVariables] = {};
  for (int M = 0; M < n; ++M)
    for (int L = 0; L < n; ++L)
      for (int v = 0; v < V; ++v) {
        double y = M == L ? 0.0 : double(X(M + 1, L + 1, v + 1)) - double(group.GrandMeans(v + 1));
        Y[M][L][v] = y;
        rowSum[M][v] += y;
        columnSum[L][v] += y;
        total[v] += y;
      }
  for (int M = 0; M < n; ++M)
    for (int L = 0; L < n; ++L)
      for (int v = 0; v < V; ++v)
        for (int w = 0; w <= v; ++w) {
          same[v][w] += Y[M][L][v] * Y[M][L][w];
          reversed[v][w] += Y[M][L][v] * Y[L][M][w];
        }

  double D[6][kMaxVariables][kMaxVariables] = {};  // AA, PP, AP, RR, R', AP(w, v)
  double cInv[6][6];
  for (int k = 0; k < 6; ++k)
    for (int l = 0; l < 6; ++l) cInv[k][l] = double(Cinv(k + 1, l + 1));
  for (int K = 0; K < n; ++K) {
    // The leave-one-out group's grand mean (as a deviation) and the deviations of
    // its row and column means from it, for the persons other than K in their order.
    double grand[kMaxVariables], rd[kMaxPersons][kMaxVariables], cd[kMaxPersons][kMaxVariables];
    for (int v = 0; v < V; ++v) grand[v] = (total[v] - rowSum[K][v] - columnSum[K][v]) / cells;
    int kept = 0;
    for (int L = 0; L < n; ++L) {
      if (L == K) continue;
      for (int v = 0; v < V; ++v) {
        rd[kept][v] = (rowSum[L][v] - Y[L][K][v]) / others - grand[v];
        cd[kept][v] = (columnSum[L][v] - Y[K][L][v]) / others - grand[v];
      }
      ++kept;
    }
    for (int v = 0; v < V; ++v) {
      double m1[kMaxVariables] = {}, m2[kMaxVariables] = {}, m3[kMaxVariables] = {},
             m4[kMaxVariables] = {};
      for (int L = 0; L < kept; ++L)
        for (int w = 0; w <= v; ++w) {
          m1[w] += rd[L][v] * rd[L][w];
          m2[w] += rd[L][v] * cd[L][w];
          m3[w] += cd[L][v] * rd[L][w];
          m4[w] += cd[L][v] * cd[L][w];
        }
      for (int w = 0; w <= v; ++w) {
        double s = same[v][w], q = reversed[v][w];
        for (int L = 0; L < n; ++L) {
          s -= Y[K][L][v] * Y[K][L][w] + Y[L][K][v] * Y[L][K][w];
          q -= Y[K][L][v] * Y[L][K][w] + Y[L][K][v] * Y[K][L][w];
        }
        const double centre = cells * grand[v] * grand[w];
        const double m[6] = {m1[w] / others, m2[w] / others, m3[w] / others, m4[w] / others,
                             (s - centre) / cellsLess1, (q - centre) / cellsLess1};
        double c[6] = {};
        for (int k = 0; k < 6; ++k)
          for (int l = 0; l < 6; ++l) c[k] += cInv[k][l] * m[l];
        if (problem.ReciprocityOption == 1) c[5] = 0.0;

        const auto square = [](double x) { return x * x; };
        D[0][v][w] += square(double(E.AA(v + 1, w + 1)) - c[0]);
        D[1][v][w] += square(double(E.PP(v + 1, w + 1)) - c[3]);
        D[2][v][w] += square(double(E.AP(v + 1, w + 1)) - c[1]);
        D[3][v][w] += square(double(E.RR(v + 1, w + 1)) - c[4]);
        D[4][v][w] += square(double(E.RPrime(v + 1, w + 1)) - c[5]);
        if (v != w) D[5][v][w] += square(double(E.AP(w + 1, v + 1)) - c[2]);
      }
    }
  }

  Spreads spreads;
  for (int v = 0; v < V; ++v)
    for (int w = 0; w <= v; ++w) {
      spreads.AA(v + 1, w + 1) = float(D[0][v][w]);
      spreads.PP(v + 1, w + 1) = float(D[1][v][w]);
      spreads.AP(v + 1, w + 1) = float(D[2][v][w]);
      spreads.RR(v + 1, w + 1) = float(D[3][v][w]);
      spreads.RPrime(v + 1, w + 1) = float(D[4][v][w]);
      if (v != w) spreads.AP(w + 1, v + 1) = float(D[5][v][w]);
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
  Kind kinds[] = {{E.AA, spreads.AA, S.AA, T.AA, false},
                  {E.PP, spreads.PP, S.PP, T.PP, false},
                  {E.AP, spreads.AP, S.AP, T.AP, true},
                  {E.RR, spreads.RR, S.RR, T.RR, false},
                  {E.RPrime, spreads.RPrime, S.RPrime, T.RPrime, false}};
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
